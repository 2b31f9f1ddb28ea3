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
  // A workspace of its own, so that every allocation of the input is freed by its end: the
  // fuzzer's leak check then has nothing to look at (it scans the whole heap on an imbalance).
  Services s(Event().settings_path);
  Workspace ws(s.ui, s.settings, s.clock);
  ws.startup = Event().startup;
  ws.startup.MembersFilePath = path;
  ws.startup.ReportsFolder = folder + "/";
  WriteBytes(path, seed.data(), seed.size());
  std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  if (data[0] % 2 == 0) {
    ImportCSV(ws, bytes);
  } else {
    ImportMemberXml(ws, bytes);
  }
  return 0;
}
