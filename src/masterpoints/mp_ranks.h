// The national bodies' masterpoint rank ladders (level -> rank name) and the national body's rank
// codes used in its member lists.
#pragma once

#include <string>
#include <vector>

namespace swiss {

class Workspace;

// The rank names of levels 0, 1, 2, ... of a body ("HRA", "WBU", "SBU", "ACBL", "CBF", "FSB",
// "FVB", "PBF", "SAF", "ABF", "CBAI"); empty for an unknown body.
const std::vector<std::string>& RankLadderOf(const std::string& body);
// The second spelling of the ladders, as the national member lists write some names.
const std::vector<std::string>& RankListOf(const std::string& body);

// The rank name of a level for the body chosen in the settings; empty outside the ladder (the
// CBF and SBU ladders say "Unranked").
std::string MasterPointLevel(Workspace& ws, int level);
// The national rank code of a level (HRA and WBU); other bodies: the level, empty from 500 up.
std::string MPCode(Workspace& ws, int level);
// The rank name of a national rank code (HRA and WBU only).
std::string MPLevel(Workspace& ws, int code);
// The level of a national rank code (other bodies: the code when below 500, else 0).
int MPLIndex(Workspace& ws, int code);

// The body chosen in the settings ("RMT" / "Members" / "NBO", default "HRA").
std::string RankBody(Workspace& ws);

// Installs the ladders as the player database's rank names (at start-up).
void InitialiseMPRanks(Workspace& ws);

}  // namespace swiss
