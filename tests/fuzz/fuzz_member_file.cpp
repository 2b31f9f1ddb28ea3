// The player database file: any bytes as STMembers.dat are counted, read record by record,
// indexed for look-ups and checked as the program checks a file it is pointed at.
#include "fuzz_event.h"
#include "members/member_file.h"
#include "members/member_index.h"
#include "members/members.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace swiss;
  using namespace swiss::fuzz;
  static const std::string path = MakeFolder("members") + "/STMembers.dat";
  // No event needed: settings in memory.
  static Services s("");
  static Workspace ws(s.ui, s.settings, s.clock);
  WriteBytes(path, data, size);
  const int count = MemberFileCount(path);
  // The first records, the last and one past the end: reading at any number is the same path.
  for (int n : {1, 2, 3, count, count + 1}) ReadMemberAt(path, n);
  ForEachMember(path, [](int, const MemberRecord& rec) { return !rec.Surname.Get().empty(); });
  ValidMemberFile(path);
  ws.startup.MembersFilePath = path;
  MemberIndexOf(ws).Invalidate();
  const MemberIndex& index = MemberLookup(ws);
  for (int n = 1; n <= index.count() && n <= 50; ++n) index.Entry(n).surname();
  return 0;
}
