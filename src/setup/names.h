// Player names (modNames): turning an entry typed by the scorer (a name, a player-database number,
// a membership number or a tag) into a display name, finding the player record behind an entry,
// splitting and capitalising names, the national-list maps, and the combined name tables of the
// current event that rankings, reports and exports read.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <utility>

#include "app/workspace.h"
#include "members/member_record.h"
#include "store/fixed.h"
#include "store/records.h"

namespace swiss {

inline constexpr const char* kNamesModule = "modNames";
// Appended to an entry that was found nowhere.
inline constexpr const char* kNotFoundMarker = "...???";

// The names module's tables: the combined names of the current event (CombineNames) and the
// national-list maps (SetDictNBOList). Team numbers k count the team slots of the components.
struct NamesTables {
  Arr<std::string, kMaxTeams> EventTeamName;
  Arr2<std::string, kMaxPlayers, kMaxTeams> EventPlayerEntry;  // (player, team)
  Arr2<std::string, kMaxPlayers, kMaxTeams> EventPlayerName;
  Arr2<float, kMaxPlayers, kMaxTeams> EventPlayerNumber;  // numeric entries, else 0
  int EventTeamCount = 0;
  int filled_rows = 0;  // rows the last combine wrote to (more than the count if it failed)

  // National list: membership number as it stands in the file -> first name / surname, keyed
  // case-insensitively (FoldKey). Cleared by a new download.
  bool nbo_valid = false;
  std::unordered_map<std::string, std::string> nbo_first, nbo_surname;

  // Told each record read while the member index is built (the event menu's progress bar).
  std::function<void(int n, int count)> index_progress;
};

NamesTables& Names(Workspace& ws);

struct DecodedName {
  std::string display;
  std::string number;  // the entry to store instead of the display; empty: store the display
};

// A just-typed entry -> display text and the number to store (see the names screen).
DecodedName DecodeName(Workspace& ws, const std::string& text, bool proper_case,
                       bool add_to_database);
// A stored entry -> the text to show.
std::string DecodeNumber(Workspace& ws, const std::string& entry);
// The player record behind an entry; PID 0 when the player is not in the player database.
MemberRecord GetNameDetails(Workspace& ws, const std::string& text);

// "John A Smith" -> {"John A", "Smith"}; "Mary Anne Smith" -> {"Mary", "Anne Smith"}.
std::pair<std::string, std::string> SplitName(const std::string& name);
std::string FirstNamePart(const std::string& name);
std::string SurnamePart(const std::string& name);
// Proper case with the Celtic surname rules: mcdonald -> McDonald, o'neill -> O'Neill.
std::string ProperCelt(const std::string& text);

// Builds the member lookup index afresh from the member file.
void SetDictPDList(Workspace& ws);
// Builds the national-list maps from ws.startup.MemberListPath when the file exists.
void SetDictNBOList(Workspace& ws);
// Fills the combined name tables from the current event's components.
void CombineNames(Workspace& ws);

}  // namespace swiss
