// Raw access to a member file by path: count, read and write records, and walk the whole file in
// large chunks. Each call opens the file and closes it again. A missing file reads as empty.
// Screens and operations go through members.h, which also keeps the lookup index in step.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "members/member_record.h"

namespace swiss {

// Number of whole records in the file (0 when it does not exist).
int MemberFileCount(const std::string& path);

// Record n (1-based). A record past the end reads as a blank record (free, PID 0).
MemberRecord ReadMemberAt(const std::string& path, int n);

// Writes record n, creating the file when missing. A write past the end first fills the gap with
// free placeholder records that carry their own number, so the file stays a valid member file.
void WriteMemberAt(const std::string& path, int n, const MemberRecord& rec);

// Writes many records with one open: `records` sorted on their number, each written at it, gaps
// past the end filled as WriteMemberAt does.
void WriteMembers(const std::string& path,
                  const std::vector<std::pair<int, MemberRecord>>& records);
// The same over records held elsewhere.
void WriteMembers(const std::string& path,
                  const std::vector<std::pair<int, const MemberRecord*>>& records);

// Calls visit(n, record) for records 1..count in order; visit returns false to stop early.
void ForEachMember(const std::string& path,
                   const std::function<bool(int n, const MemberRecord& rec)>& visit);
// The same over the stored bytes: visit(n, bytes, records) for runs of whole records in order,
// `bytes` holding records n, n+1, ... (kMemberRecordLength bytes each).
void ForEachMemberRun(const std::string& path,
                      const std::function<bool(int n, const uint8_t* bytes, int records)>& visit);

// Writes a new file `to` whose record k is record order[k-1] of `from` with PID k (replacing `to`).
void WriteRenumbered(const std::string& from, const std::string& to, const std::vector<int>& order);

// A free record that reserves number n: fresh values, Deleted "Y", PID n.
MemberRecord PlaceholderMember(int n);

}  // namespace swiss
