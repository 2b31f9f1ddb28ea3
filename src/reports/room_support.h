// What the room reports (assignments, travellers, table scores, check slips, collect chart,
// line-up, movement) share: the sessions a run covers with the component list narrowed to one of
// them, the section pairs of the current list, squad names as the room sees them and the match
// adjustment of a table.
#pragma once

#include <string>
#include <vector>

#include "app/workspace.h"

namespace swiss {

// Narrows a multi-session event's component list to one session for the life of the object (does
// nothing for other events or session 0) and puts the full list back, also when a fault unwinds.
class SessionScope {
 public:
  SessionScope(Workspace& ws, int session);
  ~SessionScope();
  SessionScope(const SessionScope&) = delete;
  SessionScope& operator=(const SessionScope&) = delete;

 private:
  Workspace& ws_;
  bool narrowed_ = false;
};

// The sessions a report covers: the chosen one; every part of a multi-session event; else the
// event's own part (0 when the event keeps none).
std::vector<int> ReportSessions(Workspace& ws, int chosen);
// The session holding round r (1 when no component holds it).
int SessionHoldingRound(Workspace& ws, int r);

// Positions in SectionSlots of the primaries of the current list, or only the chosen section of
// the report screen's list (1-based; 0 = all).
std::vector<int> SectionPositions(Workspace& ws, int section);

// A squad member's name as the room sees it: a membership number becomes the member's name.
std::string DisplayPlayerName(Workspace& ws, int team, int player);
// Display names of the squad members 1..8 that have one.
std::vector<std::string> SquadNames(Workspace& ws, int team);
// The team's name in capitals, or its first player's name when it has none.
std::string TeamLabel(Workspace& ws, int team);

// The match adjustments of table t in round r: from the primary's entries in use (NS to home, EW
// to away), else from the mirror's, sides swapped.
struct TableAdjust {
  float home = 0;
  float away = 0;
};
TableAdjust MatchAdjustOf(const EventRecord& primary, const EventRecord& mirror, int r, int t);

// The table of the other room for table t of round r: at a triple table the mirror pairs the
// teams one table on (primary T with mirror T + 2, T + 1 with T, T + 2 with T + 1). `sec` holds
// the round's triple; `from_mirror` goes the other way.
int OtherRoomTable(const EventRecord& sec, int r, int t, bool from_mirror = false);

}  // namespace swiss
