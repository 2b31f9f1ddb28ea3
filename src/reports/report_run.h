// Producing one report, as the report screen's four buttons and the command line do it: the
// checks and questions, the file name and format for the target, the report writer, pagination,
// and handing the file on. Also Club Print, the VP scale report and the default results page.
#pragma once

#include <optional>
#include <string>

#include "app/workspace.h"
#include "reports/paginate.h"
#include "reports/rank_report.h"
#include "reports/report_files.h"

namespace swiss {

// How a run ends: the target's viewer, the printer, the print preview, the scrolling display or a
// PDF file beside the text report.
enum class RunMode { kDisplay, kLinePrint, kPreview, kScroll, kPdf };

struct ReportRun {
  ReportKind kind = ReportKind::kRanks;
  PrintTo target = PrintTo::kNotepad;
  RunMode mode = RunMode::kDisplay;
  int round = 0;    // 0 = "All"
  int session = 0;  // 0 = all
  int section = 0;  // 0 = all
  int team = 0;     // 0 = all
  RankOptions ranks;
  bool ximp_pairs = false;
  bool results_only = false;
  bool omit_long_triples = false;  // match scores, or table scores
  // Travellers (and the travellers of Club Print and the results page).
  bool hand_records = false;
  bool ns_order = false;
  bool suit_order = false;
  bool pair_names = false;
  int low_board = 0;  // 0 = "All"
  int high_board = kMaxBoards;
  // Check slips.
  bool collated = false;
  bool expanded = false;
  bool exclude_leaders = false;
  bool team_order = false;
  // Assignments and the start line-up.
  bool condensed = false;
  bool team_names_only = false;
  bool teams_list = false;
  // false: write the file only (the command line), never open a viewer.
  bool hand_on = true;
};

// Runs the report; returns the file written (the PDF for RunMode::kPdf, "ScrollFile.htm" for
// RunMode::kScroll), or nullopt when the run was refused, stopped by the
// operator or failed (the reason has been shown).
std::optional<std::string> ProduceReport(Workspace& ws, const ReportRun& run,
                                         const LinesPerPage& lines);

// "VP Scale": the event's VP scale grid exported as HTML, CSV or text.
bool ReportVPScale(Workspace& ws, const std::string& path, int format);

// Club Print: ranks with the club-print flag, then the travellers and the match scores appended to
// the same file.
bool ReportClubPrint(Workspace& ws, const std::string& path, int format, const ReportRun& run);

// The default results page for e-mail and the web site; returns its file name (empty after a
// fault).
std::string ReportDefault(Workspace& ws, const ReportRun& screen_options);

}  // namespace swiss
