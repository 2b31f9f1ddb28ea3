/*
 * Implements the player-database operations of members.h on top of the member file's record reads
 * and writes and the shared lookup index. Every write goes through PutMember, which writes the
 * record and then updates the index in place, but only when the index is valid and was built from
 * the current file; so scans for a free record or a clashing number or tag read the index rather
 * than the file. Each public operation runs inside Trapped, which reports any exception under the
 * operation's name and returns a fallback. Renumbering and switching files invalidate the index
 * instead, so the next MemberLookup rebuilds it.
 */
#include "members/members.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <utility>

#include "admin/settings_catalogue.h"
#include "app/atomic_file.h"
#include "app/error.h"
#include "app/handler_error.h"
#include "app/text.h"
#include "members/member_file.h"

namespace swiss {
namespace fs = std::filesystem;
namespace {

// Indexed by grade code, so 17 entries: "None" at 0 stands for any code outside 1..16, and
// GradeBandCode searches from 1 so that "None" maps back to 0 through its not-found return.
constexpr std::array<const char*, 17> kGradeBands = {
    "None", "Ace-S", "Ace-H", "Ace-D", "Ace-C", "King", "Queen", "Jack", "Ten",
    "Nine", "Eight", "Seven", "Six",   "Five",  "Four", "Three", "Two"};

// Searched one by one by CountyName; a code that is not in the table is shown as it was typed.
constexpr std::pair<const char*, const char*> kCounties[] = {
    {"AVN", "Avon"},
    {"BED", "Bedfordshire"},
    {"BRB", "Berks & Bucks"},
    {"CAH", "Cambridge & Hunts"},
    {"CHG", "Guernsey"},
    {"CHJ", "Jersey"},
    {"CRN", "Cornwall"},
    {"CUM", "Cumbria"},
    {"DER", "Derbyshire"},
    {"DEV", "Devon"},
    {"DIO", "Direct Overseas"},
    {"DIU", "Direct UK"},
    {"DOR", "Dorset"},
    {"ESX", "Essex"},
    {"GLO", "Gloucestershire"},
    {"HIW", "Hants & I.O.W."},
    {"HIX", "Isle of Wight"},
    {"HRT", "Herts"},
    {"HRF", "Herefordshire"},
    {"IOM", "Isle of Man"},
    {"KEN", "Kent"},
    {"LEI", "Leicestershire"},
    {"LAN", "Lancashire"},
    {"LIN", "Lincolnshire"},
    {"LON", "London"},
    {"MAN", "Manchester"},
    {"MER", "Merseyside/Cheshire"},
    {"MID", "Middlesex"},
    {"NFK", "Norfolk"},
    {"NHM", "Northants"},
    {"NOE", "North East"},
    {"NOT", "Notts"},
    {"OXF", "Oxford"},
    {"SOM", "Somerset"},
    {"STA", "Staffs & Shropshire"},
    {"SUF", "Suffolk"},
    {"SUR", "Surrey"},
    {"SUS", "Sussex"},
    {"WAR", "Warwickshire"},
    {"WES", "Westmoreland"},
    {"WIL", "Wiltshire"},
    {"WOR", "Worcester"},
    {"YOR", "Yorkshire"},
};

const std::string& FilePath(Workspace& ws) { return ws.startup.MembersFilePath; }

// Writes record n and keeps the lookup index in step with it.
void PutMember(Workspace& ws, int n, const MemberRecord& rec) {
  // The file is written before the index is touched, so if the write throws, the index still
  // matches the file.
  WriteMemberAt(FilePath(ws), n, rec);
  MemberIndex& index = MemberIndexOf(ws);
  // An index that is invalid or was built from another file is left alone; the next MemberLookup
  // rebuilds it from the current path.
  if (index.valid() && index.path() == FilePath(ws)) index.Update(n, rec);
}

// Runs an operation; a fault is shown in the program-wide form and the default returned.
template <class T, class F>
T Trapped(Workspace& ws, const char* procedure, T fallback, F&& body) {
  // catch (...) takes every exception type, so no fault leaves an operation; the caller gets the
  // fallback by value and must treat it as "failed".
  try {
    return body();
  } catch (...) {
    ReportHandlerError(ws.ui, procedure, kMembersModule);
    return fallback;
  }
}

DetailsCheck MakeCheck(int code) {
  DetailsCheck check;
  check.code = code;
  return check;
}

std::string TwoDigits(int v) { return fmt::format("{:02d}", v); }

}  // namespace

MemberRecord GetMember(Workspace& ws, int pid) {
  // On a fault the caller gets a default MemberRecord, whose blank Deleted makes InUse false.
  return Trapped(ws, "GetMember", MemberRecord{}, [&] { return ReadMemberAt(FilePath(ws), pid); });
}

void SaveMember(Workspace& ws, MemberRecord& rec) {
  Trapped(ws, "SaveMember", 0, [&] {
    // A PID below 1 is reported through Trapped and nothing is written.
    if (rec.PID < 1) throw AppError(63, "Bad record number");
    // Forcing "N" puts the record in use even when it was read from a freed slot.
    rec.Deleted = "N";
    PutMember(ws, rec.PID, rec);
    return 0;
  });
}

int FreeRecord(Workspace& ws) {
  return Trapped(ws, "FreeRecord", 0, [&] {
    const MemberIndex& index = MemberLookup(ws);
    // The lowest free number wins: with records 1..5 and record 3 deleted, 3 is returned.
    for (int n = 1; n <= index.count(); ++n) {
      if (!index.Entry(n).in_use()) return n;
    }
    // With no free record the file grows by one; a full file of 349,999 records gives next
    // 350,000, which is past kMaxMemberRecords, so -1.
    int next = index.count() + 1;
    if (next > kMaxMemberRecords) return -1;
    PutMember(ws, next, PlaceholderMember(next));
    return next;
  });
}

int AddMember(Workspace& ws, MemberRecord& rec) {
  // Only a positive number is saved under; -1 (full) and 0 (fault, already reported) are returned
  // unchanged.
  int n = FreeRecord(ws);
  if (n > 0) {
    rec.PID = n;
    SaveMember(ws, rec);
  }
  return n;
}

void DeleteMember(Workspace& ws, int pid) {
  Trapped(ws, "DeleteMember", 0, [&] {
    // A number outside the file is ignored without any message.
    if (pid < 1 || pid > MemberFileCount(FilePath(ws))) return 0;
    MemberRecord rec = ReadMemberAt(FilePath(ws), pid);
    // Only Deleted changes, so the old details stay in the slot until FreeRecord hands it out
    // again.
    rec.Deleted = "Y";
    PutMember(ws, pid, rec);
    return 0;
  });
}

DetailsCheck ValidDetails(Workspace& ws, const std::string& first_name, const std::string& surname,
                          const std::string& tag, const std::string& number, int pid) {
  return Trapped(ws, "ValidDetails", MakeCheck(-1), [&] {
    if (Trim(first_name).empty() || Trim(surname).empty()) {
      ws.ui.Message("Please supply Surname and Firstname");
      return MakeCheck(-1);
    }
    // The typed number is cleaned before folding, so " 00123 " becomes "123"; each entry is
    // compared through its trimmed stored number.
    const std::string number_key = FoldKey(Clean(number));
    const std::string tag_key = FoldKey(Trim(tag));
    // A blank number or the placeholder skips the number check, so any number of players may share
    // the placeholder.
    const bool check_number = !number_key.empty() && number_key != kPlaceholderNumber;
    const MemberIndex& index = MemberLookup(ws);
    for (int n = 1; n <= index.count(); ++n) {
      const MemberEntry& e = index.Entry(n);
      // Skipping the player's own PID lets a player be saved again with its own number and tag.
      if (!e.in_use() || e.pid() == pid) continue;
      int code = 0;
      // The number is tested before the tag, so a record that matches both reports code 1, and the
      // first clashing record in record order is the one returned.
      if (check_number && number_key == FoldKey(e.number())) {
        code = 1;
      } else if (!tag_key.empty() && tag_key == FoldKey(e.tag())) {
        code = 3;
      }
      if (code != 0) {
        return DetailsCheck{code, std::string(e.first()), std::string(e.surname()), e.pid()};
      }
    }
    return MakeCheck(0);
  });
}

bool DuplicatedName(Workspace& ws, const std::string& first_name, const std::string& surname,
                    int pid) {
  return Trapped(ws, "DuplicatedName", false, [&] {
    const std::string first_key = FoldKey(Trim(first_name));
    const std::string surname_key = FoldKey(Trim(surname));
    const MemberIndex& index = MemberLookup(ws);
    for (int n = 1; n <= index.count(); ++n) {
      const MemberEntry& e = index.Entry(n);
      // Surname is compared first; the first-name fold runs only for records whose surname already
      // matches.
      if (e.in_use() && e.pid() != pid && FoldKey(e.surname()) == surname_key &&
          FoldKey(e.first()) == first_key) {
        return true;
      }
    }
    return false;
  });
}

std::string GradeBand(int code) {
  if (code < 1 || code > 16) return kGradeBands[0];
  return kGradeBands[static_cast<size_t>(code)];
}

uint8_t GradeBandCode(const std::string& name) {
  for (size_t i = 1; i < kGradeBands.size(); ++i) {
    if (name == kGradeBands[i]) return static_cast<uint8_t>(i);
  }
  return 0;
}

std::string CountyName(const std::string& code) {
  for (const auto& [c, name] : kCounties) {
    if (code == c) return name;
  }
  return code;
}

// The grade is always empty and the error always the not-set-up text.
GradeReply ReadGrade(Workspace&, const std::string&) {
  // The member service's address is configuration that this installation does not have.
  return GradeReply{{}, kMemberServiceNotSetUp};
}

// Always shows the not-set-up message and returns kAborted; no record changes.
UpdateOutcome UpdatePlayer(Workspace& ws, int) {
  ws.ui.Message(kMemberServiceNotSetUp);
  return UpdateOutcome::kAborted;
}

RenumberResult RenumberOnSurname(Workspace& ws) {
  return Trapped(ws, "RenumberOnSurname", RenumberResult{}, [&] {
    const std::string path = FilePath(ws);
    const DateTime now = ws.clock.Now();
    fs::create_directories(ws.startup.BackupsFolder);
    RenumberResult result;
    // The backup name is "Members", the ISO date, "-" and hour and minute as two digits each, so
    // 9:05 gives "-0905"; a second run in the same minute overwrites that backup.
    result.backup_path = ws.startup.BackupsFolder + "Members" + FormatDateIso(now) + "-" +
                         TwoDigits(now.hour) + TwoDigits(now.minute) + ".dat";
    // A missing file is not copied, yet backup_path stays set; the screen treats a non-empty
    // backup_path as success.
    if (fs::exists(path)) {
      fs::copy_file(path, result.backup_path, fs::copy_options::overwrite_existing);
    }

    const MemberIndex& index = MemberLookup(ws);
    struct Item {
      std::string key;
      int n;
    };
    std::vector<Item> items;
    for (int n = 1; n <= index.count(); ++n) {
      const MemberEntry& e = index.Entry(n);
      if (!e.in_use()) continue;
      // The key is surname, blank, first name, folded; stable_sort keeps two equal keys such as
      // "SMITH JOHN" in their old record order.
      items.push_back({FoldKey(std::string(e.surname()) + " " + std::string(e.first())), n});
    }
    std::stable_sort(items.begin(), items.end(),
                     [](const Item& a, const Item& b) { return a.key < b.key; });
    std::vector<int> order;
    for (const Item& item : items) {
      order.push_back(item.n);
      // old_pids[k-1] is the old PID of the player who becomes number k.
      result.old_pids.push_back(index.Entry(item.n).pid());
    }

    // Written beside the file and renamed over it: a crash never leaves half a sorted file.
    const std::string temp = TempPathFor(path);
    // A temp file left by an earlier run is removed before writing.
    fs::remove(temp);
    WriteRenumbered(path, temp, order);
    ReplaceWithFile(temp, path);
    // Every record number has moved, so the index is dropped and rebuilt on the next lookup.
    MemberIndexOf(ws).Invalidate();
    return result;
  });
}

void ChangePlayerNumber(Workspace& ws, int from, int to) {
  Trapped(ws, "ChangePlayerNumber", 0, [&] {
    // The new copy is written before the old one is freed, so a failure between the two writes
    // leaves the player under both numbers rather than under neither.
    MemberRecord rec = ReadMemberAt(FilePath(ws), from);
    rec.PID = to;
    rec.Deleted = "N";
    PutMember(ws, to, rec);
    rec.PID = from;
    // The freed record keeps the player's details, with PID set back to its own record number.
    rec.Deleted = "Y";
    PutMember(ws, from, rec);
    return 0;
  });
}

bool ValidMemberFile(const std::string& path) {
  bool valid = true;
  // valid holds the result for the last record visited; a file with no records leaves it true.
  ForEachMember(path, [&](int n, const MemberRecord& rec) {
    valid = rec.PID == n;
    return valid;
  });
  return valid;
}

std::string NationalBodyCode(Workspace& ws) {
  return ws.settings.Get(setting::kNationalBody);
}

void SetMembersFile(Workspace& ws, const std::string& path) {
  // The setting, the start-up path and the index are changed in this order, so the next
  // MemberLookup rebuilds from the new file.
  ws.settings.Save(ws.startup.DataFolder, "Members", "MembersFile", path);
  ws.startup.MembersFilePath = path;
  MemberIndexOf(ws).Invalidate();
}

}  // namespace swiss
