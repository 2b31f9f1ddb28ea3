// Operations on the player database (the member file at ws.startup.MembersFilePath): reading and
// writing players, finding room for a new one, the checks made before a save, renumbering, and
// the code tables (grade bands, counties). Each operation opens the file and closes it again;
// run-time faults are shown in the program-wide form and the operation returns its default.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/workspace.h"
#include "members/member_index.h"
#include "members/member_record.h"

namespace swiss {

inline constexpr const char* kMembersModule = "modMembers";
inline constexpr const char* kMemberServiceNotSetUp =
    "The national member service is not set up on this computer.";

// Record `pid` (a blank, free record when it is past the end of the file).
MemberRecord GetMember(Workspace& ws, int pid);
// Sets Deleted to "N" and writes the record at its PID.
void SaveMember(Workspace& ws, MemberRecord& rec);
// The first free record (reused), else a new record at the end reserved with a placeholder;
// -1 when the file is full.
int FreeRecord(Workspace& ws);
// FreeRecord, then saves the record under the number found. Returns the number (-1 full, 0 fault).
int AddMember(Workspace& ws, MemberRecord& rec);
// Marks record `pid` free ("Y"); every other field stays.
void DeleteMember(Workspace& ws, int pid);

// Result of ValidDetails: code -1 names missing (message shown), 0 valid, 1 the membership number
// is another player's, 3 the tag is another player's; the other player's names and number.
struct DetailsCheck {
  int code = 0;
  std::string first_name, surname;
  int pid = 0;
};
DetailsCheck ValidDetails(Workspace& ws, const std::string& first_name, const std::string& surname,
                          const std::string& tag, const std::string& number, int pid);
// Another in-use record (PID different from `pid`) with the same first name and surname,
// compared trimmed and case-insensitively.
bool DuplicatedName(Workspace& ws, const std::string& first_name, const std::string& surname,
                    int pid);

// Grade-band name for a code ("None" outside 1..16) and back (0 for an unknown name).
std::string GradeBand(int code);
uint8_t GradeBandCode(const std::string& name);
// County name of a national-list county code; any other text is returned unchanged.
std::string CountyName(const std::string& code);

// One player's grade from the national member service.
struct GradeReply {
  std::string grade;
  std::string error;
};
GradeReply ReadGrade(Workspace& ws, const std::string& number);

// The single-player national-details run for one player.
enum class UpdateOutcome { kUpdated, kSkipped, kAborted };
UpdateOutcome UpdatePlayer(Workspace& ws, int pid);

// Renumbers the in-use players 1..n in order of surname + blank + first name, after copying the
// file to the backups folder; free records are dropped. Returns the old PIDs in their new order
// (element k-1 is now player k) and the backup's path.
struct RenumberResult {
  std::vector<int> old_pids;
  std::string backup_path;
};
RenumberResult RenumberOnSurname(Workspace& ws);

// Moves player `from` to number `to` (overwriting whoever held it); `from` becomes free.
void ChangePlayerNumber(Workspace& ws, int from, int to);

// True when every record of the file carries its own record number in PID (an empty or missing
// file passes).
bool ValidMemberFile(const std::string& path);

// The selected national body's code ("RMT" / "Members" / "NBO", default "HRA").
std::string NationalBodyCode(Workspace& ws);

// Makes `path` the player database: the setting, the start-up state and the index.
void SetMembersFile(Workspace& ws, const std::string& path);

}  // namespace swiss
