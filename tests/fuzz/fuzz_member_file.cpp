// The player database file: any bytes as STMembers.dat are counted, read record by record,
// indexed for look-ups and checked as the program checks a file it is pointed at.
#include <fstream>

#include "fuzz_event.h"
#include "members/member_file.h"
#include "members/member_index.h"
#include "members/members.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace swiss;
  using namespace swiss::fuzz;
  static const std::string folder = MakeFolder("members");
  static const std::string path = folder + "/STMembers.dat";
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  const int count = MemberFileCount(path);
  for (int n = 1; n <= count && n <= 50; ++n) ReadMemberAt(path, n);
  ForEachMember(path, [](int, const MemberRecord& rec) { return !rec.Surname.Get().empty(); });
  ValidMemberFile(path);
  Services s(Event().settings_path);
  Workspace ws(s.ui, s.settings, s.clock);
  ws.startup = Event().startup;
  ws.startup.MembersFilePath = path;
  const MemberIndex& index = MemberLookup(ws);
  for (int n = 1; n <= index.count() && n <= 50; ++n) index.Entry(n).surname();
  return 0;
}
