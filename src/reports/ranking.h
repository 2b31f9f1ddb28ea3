// Ranking: wins and draws, and the order and places of the teams (or, in Butler mode, of the
// players) from the TeamScore computed by the totals (totals.h).
#pragma once

#include "app/workspace.h"
#include "reports/ranking_tables.h"

namespace swiss {

// Ranks entries low..high of TeamScore into RankOrder, TeamPlace and PlaceSize.
// Teams (ScoringMethod 0 or 1): by the weighted key total + tie-break / 100000 + wins / 1000 +
// draws / 2000 (single precision, compared exactly), equal keys in team-number order; equal totals
// share a place, and of two teams sharing one the winner of their match stands first.
// Butler (ScoringMethod 2): entries (team - 1) x 8 + player by average cross-IMPs per board.
// Faults are shown as "... in procedure GetRanks of Form frmReports"; returns false then.
bool GetRanks(Workspace& ws, int low, int high);

// MatchWins and MatchDraws of every team slot over the assigned rounds.
bool GetMatchWins(Workspace& ws);

// The score a drawn match gives, against which round scores count as wins and draws.
float DrawValue(const EventRecord& control);

}  // namespace swiss
