// Who sat in a pair at a board, from the seating line-up (kept apart from the report cells: the
// seating and the reports each name their own team-slot reference).
#pragma once

#include <utility>

#include "app/workspace.h"

namespace swiss {

// Rebuilds the seating of every component from the line-ups and the assignments.
void RefreshSeating(Workspace& ws);
// Squad members (1..8, 0 = not recorded) in N and S (ns) or E and W at a board and table.
std::pair<int, int> SeatedPlayers(Workspace& ws, int slot, int table, int board, bool ns);

}  // namespace swiss
