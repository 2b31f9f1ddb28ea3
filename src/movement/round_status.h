// Where a round stands: complete (no result outstanding) or started (some result entered). Also
// read by the score screens, the reports and the table-scorer screen.
#pragma once

#include "app/workspace.h"

namespace swiss {

struct RoundCompletion {
  bool complete = false;
  int outstanding = 0;  // unscored boards (board scores) or missing match results
};

// False at once for a round beyond LastAssignedRound.
RoundCompletion RoundComplete(Workspace& ws, int round);
bool RoundStarted(Workspace& ws, int round);
// The highest n such that rounds 1 .. n are all complete.
int LastCompletedRound(Workspace& ws);
// Boards of a table's set in a round: ShortSet at a short-triple table, else BoardSet.
int BoardsAtTable(const EventRecord& ev, int table, int round);
// True when the team is in the current event's MissingTeams.
bool MissingTeam(Workspace& ws, int team);

}  // namespace swiss
