// The match scores of a round ("Match Scores"): per table either the detailed block (board
// scores at both tables, board IMPs, the match result) or, for match-result events and "Results
// only", one line per match.
#pragma once

#include <string>

#include "app/workspace.h"
#include "reports/report_writer.h"

namespace swiss {

struct MatchScoresRequest {
  std::string path;
  int format = 1;
  int session = 0;  // 0 = all
  int section = 0;  // position on the screen's section list, 0 = all
  int round = 0;    // 0 = every assigned round
  int team = 0;     // 0 = all teams (detailed form only)
  bool results_only = false;
  bool omit_long_triples = false;
  bool club_print = false;
  bool line_print = false;
};

// Faults are shown ("... in procedure ReportMatchScores of Form frmReports"); false then.
bool ReportMatchScores(Workspace& ws, const MatchScoresRequest& request);

// One section pair (primary at `position` in SectionSlots) in round r.
void PrintMatchScores(Workspace& ws, ReportWriter& out, int position, int r, int team,
                      bool results_only, bool omit_long_triples, bool line_print);

// A board score as the match block shows it: from NS ("Pass", "--", "PP/QQ", "Art", the number)
// or from EW (sides swapped, blank for the unused codes, the negated number).
std::string NsScoreText(int score);
std::string EwScoreText(int score);

}  // namespace swiss
