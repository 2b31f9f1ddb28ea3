// Cross-IMPs: one table's result on a board compared with every other table that played it, for
// the outputs that show each pair's cross-IMPs. Values are seen from this table's two teams, as
// in board_comparison.h; 29999 in both halves means not played.
#pragma once

#include <vector>

#include "app/workspace.h"
#include "scoring/imps.h"
#include "store/records.h"

namespace swiss {

// One table's result on a board: its section number, its two teams and its score.
struct CrossEntry {
  int section = 0;
  int ns_team = 0;
  int ew_team = 0;
  int score = kUnscored;
};

// Every table's result, by board as played (index 0 unused), over all sections.
using BoardResultLists = std::vector<std::vector<CrossEntry>>;

// The average IMPs of this table (board as stored, table, its teams, section and score) against
// every comparable table of the board as played, rounded half away to two decimals. Tables of
// either of this table's teams, with a team missing, or with an artificial score do not count;
// an artificial score here gives its own IMPs at 2 per 10 percent. Not played when nothing could
// be compared, and at a triple table that plays a board set of its own.
BoardResult PairCrossImps(Workspace& ws, int board, int table, const BoardResultLists& lists,
                          int ns_team, int ew_team, int section, int here);

}  // namespace swiss
