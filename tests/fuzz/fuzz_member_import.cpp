// Member lists from other club systems: the first byte picks CSV or the member XML file, the rest
// is the file, imported into a player database of two players that every input starts from
// afresh.
#include <string_view>

#include "fuzz_event.h"
#include "members/member_exchange.h"
#include "members/member_index.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace swiss;
  using namespace swiss::fuzz;
  if (size == 0) return 0;
  static const std::string folder = MakeFolder("import");
  static const std::string path = folder + "/STMembers.dat";
  static const std::string seed = [] {
    std::ifstream in(Event().startup.MembersFilePath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();
  Workspace& ws = SharedWorkspace().ws;
  ws.startup.MembersFilePath = path;
  ws.startup.ReportsFolder = folder + "/";
  WriteBytes(path, seed.data(), seed.size());
  MemberIndexOf(ws).Invalidate();
  std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  if (data[0] % 2 == 0) {
    ImportCSV(ws, bytes);
  } else {
    ImportMemberXml(ws, bytes);
  }
  return 0;
}
