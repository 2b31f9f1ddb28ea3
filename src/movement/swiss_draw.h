// The Swiss draw of one round over every section of the current event: met and triple history,
// long-triple exclusions, the ranking, each team's section, the pairing of every primary section
// and the placement into the section records (mirror sections seated the other way round).
#pragma once

#include <vector>

#include "app/workspace.h"
#include "movement/pairing.h"
#include "movement/ranking_source.h"
#include "movement/section_layout.h"

namespace swiss {

// The ticks and options of the assignments screen that steer a draw.
struct DrawOptions {
  bool danish = false;             // chkDanish
  bool zigzag = true;              // chkZigZag (round 1 of a single-section Australian event)
  bool start_section = false;      // chkInSection: teams remain in their start section
  bool allow_rematch = false;      // chkAllowRematch: only this session's meetings count
  bool remove_top3_fix = false;    // chkRemoveTop3Fix
  bool triples_again = false;      // chkTriples
  bool sitters_in_triple = false;  // chkSitters
  bool long_triple = true;         // optLongTriple (else optShortTriple)
  bool within_section = false;     // optInSection (else optAcrossField)
};

// Draws `round` of the current event and saves it (unless save is false: generators and
// benchmarks that keep the event in memory). False when a check refused, the pairing failed (the
// reason has been shown; sections already placed then keep their new draw) or the save failed.
bool DrawRound(Workspace& ws, RankingSource& ranking, int round, const DrawOptions& options,
               bool save = true);

// Marks who met whom (and who played in a triple) in rounds 1 .. round - 1; session 0 = all.
void BuildMetTables(Workspace& ws, int round, int session, DrawTables& tables);
// The per-team sitter tables from the current event's SitterTeams / SitterValues.
void LoadSitters(Workspace& ws, DrawTables& tables);
// Round-1 zigzag order of a block of `count` teams from team number `first`.
std::vector<int> ZigzagOrder(int count, int first);

}  // namespace swiss
