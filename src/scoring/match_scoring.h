// Match scoring of a round: the board results of every table on a board, and one table's match
// totals, victory points and adjustments, kept in MatchTables (ws.Module<MatchTables>()) and
// written back as BoardTablesScored and MatchScoreX100. Works on the current (control) event and
// the components in its SectionSlots; a section number is a position in SectionSlots.
#pragma once

#include "app/workspace.h"
#include "scoring/match_tables.h"

namespace swiss {

// Fills TeamBoardScore for one board (stored index), or for all 64 when board is 0.
void SetScoresPerBoard(Workspace& ws, int board);

// Computes BoardImps of every table of every section on one board (1..64) and each section's
// BoardTablesScored for it.
void SetBoardIMPs(Workspace& ws, int board);

// The two values the score screen shows for a match: the home and the away team's VPs (or
// points), adjustments included.
struct MatchValues {
  float home = 0;
  float away = 0;
};

// Scores the match at `table` of `round` in primary section `section`: match IMPs, VPs (byes,
// long and short triples, unfinished matches) and adjustments, into the round tables and the
// two sections' MatchScoreX100.
MatchValues SetMatchVPs(Workspace& ws, int section, int table, int round);

}  // namespace swiss
