// The ranking list ("Ranks"): ReportRanks writes the report file around PrintRanks, which writes
// one ranking table in text, CSV or HTML, with the columns the options ask for. Also the first part
// of Club Print and of the default results page.
#pragma once

#include <optional>
#include <string>

#include "app/workspace.h"
#include "reports/report_writer.h"

namespace swiss {

// The Ranks options of the report screen.
struct RankOptions {
  bool boards_played = false;
  bool imp_quotient = false;
  bool latest_match = false;
  bool masterpoints = false;
  bool match_scores = false;
  bool nbo_numbers = false;
  bool next_assigns = false;
  bool prizes = false;
  bool session_scores = false;
  bool session_cf = false;
  bool strat_awards = false;
  bool tie_break = false;
  bool wins_draws = false;
  bool team_name_only = false;
  bool team_order = false;
  bool exclude_adjusts = false;
  bool include_missing = false;
  bool omit_unfinished = false;
  std::string filter;  // "Category": teams whose category occurs in this text
  // "Ranks Note": replaces the stored note (an empty text clears it); none leaves it.
  std::optional<std::string> note;
};

struct RankRequest {
  std::string path;
  int format = 1;  // output format code (report_files.h)
  bool headings = true;
  int session = 0;  // 0 = all
  int section = 0;  // position on the screen's section list, 0 = all
  int round = 0;    // 0 = last assigned round
  RankOptions options;
  bool club_print = false;
  bool refresh = false;
  bool line_print = false;
  bool append = false;
  bool ximp_pairs = false;  // the players' cross-IMP ranking follows the teams'
};

// Writes the ranking report; faults are shown ("... in procedure ReportRanks of Form
// frmReports") and the file closed. Returns false after a fault.
bool ReportRanks(Workspace& ws, const RankRequest& request);

// Writes the ranking table(s) into an open writer (the body of ReportRanks). `at` is the reported
// round; `section` the screen's section (0 = all).
void PrintRanks(Workspace& ws, ReportWriter& out, const RankRequest& request, int at);

}  // namespace swiss
