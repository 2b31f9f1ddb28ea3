// Who meets whom: the opponents of every team in every round (SetOpponents, also run by the Swiss
// draw after each draw) and the per-team round records of one round for the reports
// (SetArrayTeam). Both read Assigns of the components listed in the current event.
#pragma once

#include "app/workspace.h"
#include "reports/ranking_tables.h"

namespace swiss {

// Opponent and Opponent2 for rounds 1..20 and teams 1..500.
bool SetOpponents(Workspace& ws);

// TeamRoundInfo and RoundTablePairs of `round`; does nothing for a round not yet assigned.
bool SetArrayTeam(Workspace& ws, int round);

}  // namespace swiss
