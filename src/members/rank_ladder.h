// The names of the masterpoint rank levels shown by the player database and the names screen.
// The ladders belong to the masterpoint rules of the selected national body; that module installs
// its source here (SetRankLadderSource). Until one is installed the levels show as numbers, so a
// stored level always survives a round trip through the screens.
#pragma once

#include <string>
#include <vector>

namespace swiss {

class Workspace;

// Returns the names of levels 0, 1, 2, ... for the body selected in the settings.
using RankLadderFn = std::vector<std::string> (*)(Workspace& ws);

void SetRankLadderSource(Workspace& ws, RankLadderFn source);
std::vector<std::string> RankLadder(Workspace& ws);
// The name of one level; empty outside the ladder.
std::string RankName(Workspace& ws, int level);

}  // namespace swiss
