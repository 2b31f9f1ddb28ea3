// Team totals: the stored results of the current event turned into round scores, running totals,
// adjustments, carry-forward, missing teams, tie-break points and the IMP quotient, then ranked
// (ranking.h). Everything lands in RankingTables and in match scoring's round tables.
//
// Every operation traps its own faults: it shows "Error n (...) in procedure <name> of Module
// modReport" (the team-property loaders: modProperties), keeps what it had computed and returns
// false. Nested operations report for themselves, as the steps after them still run.
#pragma once

#include "app/workspace.h"
#include "reports/ranking_tables.h"

namespace swiss {

inline constexpr const char* kReportModule = "modReport";
inline constexpr const char* kPropertiesModule = "modProperties";

// Recomputes the totals through round `at_round` (0 = all rounds) and ranks them. `low_round`
// matters only to the Butler totals; `exclude_adjustments` leaves TeamAdjust at zero;
// `recompute_imps` first recomputes the board results from the board scores. In Butler mode
// (ButlerMode, ranking_tables.h) it fills the player tables and ranks nothing: the caller then
// runs GetRanks over the players.
bool GetTotals(Workspace& ws, int low_round, int at_round, bool exclude_adjustments,
               bool recompute_imps);
// The two paths of GetTotals: one session, or a multi-session event part by part.
bool GetSingleTotals(Workspace& ws, int low_round, int at_round, bool recompute_imps);
bool GetMultiTotals(Workspace& ws, int low_round, int at_round, bool recompute_imps);

// RoundVPs, RoundBoards, BoardsPlayed and CumulativeVPs of the listed components.
bool GetMatchVPs(Workspace& ws);
// TeamScore over rounds from_round..at_round (0 = all), tie-break points, IMP quotient, ranks, and
// RankAfterRound[at_round].
bool GetRankVPs(Workspace& ws, int from_round, int at_round);
// ImpQuotient from the side-1 board results of every component.
bool GetImpQuotient(Workspace& ws);
// The Butler tables: boards and (in Butler mode) cross-IMPs per player and partnership, for the
// components whose rounds overlap low_round..at_round (0 = all).
bool GetPairTotals(Workspace& ws, int low_round, int at_round);

// Team properties: adjustments (of the components of `part` in a multi-session event),
// carry-forward above zero (session 1) and the missing list.
bool SetArrayAdjust(Workspace& ws, int part, bool exclude);
bool SetArrayCarry(Workspace& ws);
bool SetArrayMissing(Workspace& ws);

}  // namespace swiss
