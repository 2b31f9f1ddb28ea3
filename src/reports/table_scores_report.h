// Table scores: each match of a round with its two rooms side by side, board by board - the
// contract, declarer, lead and score at both tables and the IMPs of both teams.
#pragma once

#include <string>

#include "app/workspace.h"
#include "reports/report_writer.h"

namespace swiss {

struct TableScoresRequest {
  std::string path;
  int format = 1;
  int session = 0;  // 0 = all
  int section = 0;  // position on the report screen's list, 0 = all
  int round = 0;    // 0 = every assigned round
  int team = 0;     // 0 = every table
  bool omit_long_triples = false;
  bool line_print = false;
};

// Faults are shown ("... in procedure ReportTableScores of Form frmReports"); false then.
bool ReportTableScores(Workspace& ws, const TableScoresRequest& request);

// The tables of the section pair whose primary is at `position` in SectionSlots, round r.
void PrintTableScores(Workspace& ws, ReportWriter& out, int position, int r, int team,
                      bool omit_long_triples, bool line_print);

}  // namespace swiss
