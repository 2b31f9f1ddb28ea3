/*
 * Turns one ReportRun into a finished report file. ProduceReport checks that the asked round is
 * assigned and asks the operator where needed. It then rebuilds the name and seating tables, picks
 * the extension and format with TargetOf and builds the path. Next it dispatches to the writer for
 * the kind, through small builders that copy the run's fields into that writer's request. Text
 * output of the paginated kinds then goes through FilePaginate, Finish turns the file into the
 * scrolling page or the PDF, and HandOn opens the result. ReportClubPrint and ReportDefault chain
 * the ranks, travellers and match-score writers on one path with the club-print flag set.
 */
#include "reports/report_run.h"

#include "admin/settings_catalogue.h"
#include "app/error.h"
#include "app/text.h"
#include "movement/round_status.h"
#include "output/grid_writers.h"
#include "output/print_text.h"
#include "publish/scroll_page.h"
#include "reports/assigns_report.h"
#include "reports/check_slips_report.h"
#include "reports/collect_chart_report.h"
#include "reports/history_report.h"
#include "reports/lineup_report.h"
#include "reports/match_score_report.h"
#include "reports/movement_report.h"
#include "reports/ranking_tables.h"
#include "reports/report_text.h"
#include "reports/table_scores_report.h"
#include "reports/travellers_report.h"
#include "scoring/vp_scale_print.h"

namespace swiss {

namespace {

// The form name passed with every error shown from this file.
constexpr const char* kForm = "frmReports";

// Linear search over the listed kinds; an empty list gives false.
bool OneOf(ReportKind k, std::initializer_list<ReportKind> kinds) {
  for (ReportKind x : kinds) {
    if (k == x) return true;
  }
  return false;
}

// Runs whose text file is laid out for paper.
bool IsPrinted(RunMode mode) {
  return mode == RunMode::kLinePrint || mode == RunMode::kPreview || mode == RunMode::kPdf;
}

// The extension appended to the report path and the format code handed to the writer; the data
// grid gets an empty extension.
struct Target {
  std::string extension;
  int format = kFormatText;
};

// The mode decides before the target: any printed mode writes plain text whatever target was
// picked, so a web-table run sent to the printer still gives a .txt. Scrolling always writes .htm,
// in the scroll-assigns format only for assignments to a web table. Only the display mode reaches
// the target switch, where an XLS file is written in the HTML format under the .xls extension.
Target TargetOf(const ReportRun& run) {
  if (IsPrinted(run.mode)) return {".txt", kFormatText};
  if (run.mode == RunMode::kScroll) {
    return {".htm", run.kind == ReportKind::kAssignments && run.target == PrintTo::kWebTable
                        ? kFormatScrollAssigns
                        : kFormatScrollText};
  }
  switch (run.target) {
    case PrintTo::kWebTable:
      return {".htm", kFormatHtml};
    case PrintTo::kCsvFile:
      return {".csv", kFormatCsv};
    case PrintTo::kXlsFile:
      return {".xls", kFormatHtml};
    case PrintTo::kDataGrid:
      return {"", kFormatGrid};
    default:
      return {".txt", kFormatText};
  }
}

// The fields every report request has: where, in which format, and whether for the printer.
template <class Request>
Request Requested(const std::string& path, int format, const ReportRun& run) {
  // Default-constructed, so any field a builder below does not set keeps its default; club_print
  // is one of these, set afterwards by ReportClubPrint and ReportDefault.
  Request rq;
  rq.path = path;
  rq.format = format;
  rq.line_print = IsPrinted(run.mode);
  return rq;
}

MatchScoresRequest MatchRequest(const std::string& path, int format, const ReportRun& run) {
  auto rq = Requested<MatchScoresRequest>(path, format, run);
  rq.session = run.session;
  rq.section = run.section;
  rq.round = run.round;
  rq.team = run.team;
  rq.results_only = run.results_only;
  rq.omit_long_triples = run.omit_long_triples;
  return rq;
}

TravellersRequest TravRequest(Workspace& ws, const std::string& path, int format,
                              const ReportRun& run) {
  auto rq = Requested<TravellersRequest>(path, format, run);
  rq.session = run.session;
  rq.section = run.section;
  rq.low_board = run.low_board;
  rq.high_board = run.high_board;
  rq.hand_records = run.hand_records;
  rq.pair_names = run.pair_names;
  rq.ns_order = run.ns_order;
  rq.suit_order = run.suit_order;
  // Match-result events have no board results to list.
  rq.contracts = ws.Current().ResultsMode == 0;
  return rq;
}

TableScoresRequest TableRequest(const std::string& path, int format, const ReportRun& run) {
  auto rq = Requested<TableScoresRequest>(path, format, run);
  rq.session = run.session;
  rq.section = run.section;
  rq.round = run.round;
  rq.team = run.team;
  rq.omit_long_triples = run.omit_long_triples;
  return rq;
}

CheckSlipsRequest CheckRequest(Workspace& ws, const std::string& path, int format,
                               const ReportRun& run) {
  auto rq = Requested<CheckSlipsRequest>(path, format, run);
  rq.section = run.section;
  rq.round = run.round;
  rq.collated = run.collated;
  rq.expanded = run.expanded;
  rq.exclude_leaders = run.exclude_leaders;
  rq.team_order = run.team_order;
  rq.team = run.team;
  // Read from the settings on each run; ProduceReport has already refused collated output when
  // this is 0.
  rq.per_page = ws.settings.GetInt(setting::kCheckPerPage);
  return rq;
}

AssignsRequest AssignRequest(const std::string& path, int format, const ReportRun& run) {
  auto rq = Requested<AssignsRequest>(path, format, run);
  rq.section = run.section;
  rq.round = run.round;
  rq.condensed = run.condensed;
  rq.team_names_only = run.team_names_only;
  return rq;
}

RankRequest RanksRequest(const std::string& path, int format, const ReportRun& run) {
  auto rq = Requested<RankRequest>(path, format, run);
  rq.session = run.session;
  rq.section = run.section;
  rq.round = run.round;
  rq.options = run.ranks;
  // Only the scrolling display asks the ranks writer for a refreshing page.
  rq.refresh = run.mode == RunMode::kScroll;
  // Passed only for the ranks kind, so Club Print and the results page, which also build a
  // RankRequest, never get it; for travellers ProduceReport builds the Butler and cross-IMP lists
  // itself instead.
  rq.ximp_pairs = run.ximp_pairs && run.kind == ReportKind::kRanks;
  return rq;
}

// The mode is checked first, and only kDisplay falls through to the target switch. The print
// values are computed for the kind even when the branch taken does not use them. A data grid is
// handed to nothing, and any target not listed, such as the default kNotepad, opens in the editor.
void HandOn(Workspace& ws, const ReportRun& run, const std::string& path) {
  PrintValues pv = SetPrintValues(ws, run.kind);
  switch (run.mode) {
    case RunMode::kLinePrint:
      PrintTXTFile(ws, path, PrintMode::kPrinter, pv.font, pv.size, pv.orientation);
      return;
    case RunMode::kPreview:
      PrintTXTFile(ws, path, PrintMode::kPreview, pv.font, pv.size, pv.orientation);
      return;
    case RunMode::kScroll:
      ws.ui.OpenInBrowser(path);
      return;
    case RunMode::kPdf:
      OpenFile(ws.ui, path);
      return;
    case RunMode::kDisplay:
      break;
  }
  switch (run.target) {
    case PrintTo::kWebTable:
    case PrintTo::kWebText:
      ws.ui.OpenInBrowser(path);
      return;
    case PrintTo::kXlsFile:
    case PrintTo::kCsvFile:
      OpenFile(ws.ui, path);
      return;
    case PrintTo::kDataGrid:
      return;
    case PrintTo::kScreenText:
      PrintTXTFile(ws, path, PrintMode::kScreen, pv.font, pv.size, pv.orientation);
      return;
    default:
      ws.ui.OpenInEditor(path);
  }
}

// After the writer: the scrolling page or the PDF made from the text. Empty after a fault.
std::string Finish(Workspace& ws, const ReportRun& run, int format, const std::string& path) {
  // Scroll text is rewritten as the JavaScript page, and that page's name is returned in place of
  // the report path; a PDF is converted from the text using the kind's print size.
  if (format == kFormatScrollText) return WriteJavaScript(ws, path, true);
  if (run.mode == RunMode::kPdf) {
    return ConvertReportToPdf(ws, path, SetPrintValues(ws, run.kind).size);
  }
  return path;
}

}  // namespace

// The grid comes from the event's scoring method, VP scale and board sets. A missing grid returns
// false with no message from this function, while any exception in building or writing is shown
// through ReportCurrentError and also gives false.
bool ReportVPScale(Workspace& ws, const std::string& path, int format) {
  try {
    const EventRecord& ev = ws.Current();
    auto grid = DisplayVPScalesTM(ws, ev.ScoringMethod, ev.VPScale, ev.BoardSet, ev.ShortSet);
    if (!grid) return false;
    switch (WritingMode(format)) {
      case ReportFormat::kHtml:
        FlexToHTM(ws.startup, path, *grid, false);
        break;
      case ReportFormat::kCsv:
        FlexToCSV(path, *grid);
        break;
      case ReportFormat::kText:
        FlexToTxt(path, *grid, 2);
        break;
    }
    return true;
  } catch (...) {
    ReportCurrentError(ws.ui, "ReportVPScale", kForm, true);
    return false;
  }
}

// The three writers run in this order on the same path, and the first one to fail ends the call
// with false.
bool ReportClubPrint(Workspace& ws, const std::string& path, int format, const ReportRun& run) {
  RankRequest ranks = RanksRequest(path, format, run);
  ranks.club_print = true;
  if (!ReportRanks(ws, ranks)) return false;
  TravellersRequest trav = TravRequest(ws, path, format, run);
  trav.club_print = true;
  if (!ReportTravellers(ws, trav)) return false;
  MatchScoresRequest match = MatchRequest(path, format, run);
  match.club_print = true;
  if (!ReportMatchScores(ws, match)) return false;
  try {
    // Only text output goes through FileJoinBreaks; HTML and CSV are left as the writers made
    // them.
    if (WritingMode(format) == ReportFormat::kText) FileJoinBreaks(path);
    return true;
  } catch (...) {
    ReportCurrentError(ws.ui, "ReportClubPrint", kForm, true);
    return false;
  }
}

// Builds a fresh run rather than using the screen's. Only the traveller and match-score display
// flags are copied, the boards run from 1 to kMaxBoards, and the output is always HTML at the
// results page path. A failure in any writer returns an empty name, with no further message from
// this function.
std::string ReportDefault(Workspace& ws, const ReportRun& screen) {
  std::string path = ResultsPagePath(ws, ws.CurrentEvent);
  ReportRun run;
  run.ranks.latest_match = true;
  run.results_only = screen.results_only;
  run.omit_long_triples = screen.omit_long_triples;
  run.hand_records = screen.hand_records;
  run.ns_order = screen.ns_order;
  run.suit_order = screen.suit_order;
  run.low_board = 1;
  run.high_board = kMaxBoards;
  // Round 0 ("All") for the travellers and the match scores; only the ranks request gets the last
  // assigned round, set below whatever round the screen showed.
  run.round = 0;
  RankRequest ranks = RanksRequest(path, kFormatHtml, run);
  ranks.club_print = true;
  ranks.round = ws.Current().LastAssignedRound;
  if (!ReportRanks(ws, ranks)) return {};
  TravellersRequest trav = TravRequest(ws, path, kFormatHtml, run);
  trav.club_print = true;
  if (!ReportTravellers(ws, trav)) return {};
  MatchScoresRequest match = MatchRequest(path, kFormatHtml, run);
  match.club_print = true;
  if (!ReportMatchScores(ws, match)) return {};
  return path;
}

// Every check that needs no file comes before the path is built, so a refused or stopped run
// writes nothing.
std::optional<std::string> ProduceReport(Workspace& ws, const ReportRun& run,
                                         const LinesPerPage& lines) {
  EventRecord& ev = ws.Current();
  // 0 means no round has been drawn yet, and every report kind is refused, even the VP scale.
  if (ev.LastAssignedRound == 0) {
    ws.ui.Message("Please assign Round 1");
    return std::nullopt;
  }
  // Round 0 ("All") always passes; for example round 5 with round 3 last assigned is refused with
  // the RoundNotAssignedText message.
  if (run.round > ev.LastAssignedRound) {
    ws.ui.Message(RoundNotAssignedText(run.round, ev.LastAssignedRound));
    return std::nullopt;
  }
  // Names and seating may have changed since they were last built (the Butler figures and the
  // pair names read the seating).
  PrepareReportTables(ws);
  // Emplaced only for travellers with cross-IMP pairs and kept alive until this function returns,
  // which spans the travellers writer call below.
  std::optional<ButlerMode> butler;
  std::optional<CrossImpLists> lists;
  // The ranks report runs the players' ranking itself, after the teams'.
  if (run.ximp_pairs && run.kind == ReportKind::kTravellers) {
    butler.emplace(ws);
    lists.emplace(ws);
  }
  // Only line printing of all rounds for these kinds asks; any answer other than Yes stops the
  // run.
  if (run.mode == RunMode::kLinePrint && run.round == 0 &&
      OneOf(run.kind, {ReportKind::kMatchScores, ReportKind::kTableScores, ReportKind::kAssignments,
                       ReportKind::kLineup, ReportKind::kClubPrint})) {
    if (MessBox(ws.ui, "Warning... Are you sure you want to print for <ALL> rounds?") !=
        kAnswerYes) {
      return std::nullopt;
    }
  }
  if (run.kind == ReportKind::kCheckSlips) {
    // "All" (round 0) prints every assigned round: nothing to ask.
    int r = run.round;
    // For example, slips for round 4 ask first when round 3 is incomplete; round 1 has no earlier
    // round to check.
    if (r > 1 && !RoundComplete(ws, r - 1).complete &&
        ws.ui.YesNo("Round " + std::to_string(r - 1) +
                    " not yet finished - Confirm you still want to display ?") != kAnswerYes) {
      return std::nullopt;
    }
    // Collated output needs the CheckPerPage setting that CheckRequest copies, so a zero setting
    // is refused here.
    if (run.collated && ws.settings.GetInt(setting::kCheckPerPage) == 0) {
      ws.ui.Message("Please specify CheckSlips per page (Printer Settings) for collated output!");
      return std::nullopt;
    }
  }
  // Only the display mode is checked: a printed or scrolling run with a data-grid target gets .txt
  // or .htm from TargetOf instead.
  if (run.target == PrintTo::kDataGrid && run.mode == RunMode::kDisplay &&
      run.kind != ReportKind::kCollectChart) {
    ws.ui.Message("Data Grid Output only valid for Collect Chart");
    return std::nullopt;
  }
  Target target = TargetOf(run);
  // Club Print's base name depends on the session; every other kind has one base name per kind.
  std::string base = run.kind == ReportKind::kClubPrint ? ClubPrintBaseName(ev, run.session)
                                                        : std::string(ReportBaseName(run.kind));
  std::string path = ReportPath(ws, base, ws.CurrentEvent, target.extension);
  bool ok = false;
  switch (run.kind) {
    case ReportKind::kRanks:
      ok = ReportRanks(ws, RanksRequest(path, target.format, run));
      break;
    case ReportKind::kMatchScores:
      ok = ReportMatchScores(ws, MatchRequest(path, target.format, run));
      break;
    case ReportKind::kHistory:
      ok = ReportHistory(ws, path, target.format, run.round);
      break;
    case ReportKind::kVPScale:
      ok = ReportVPScale(ws, path, target.format);
      break;
    case ReportKind::kClubPrint:
      ok = ReportClubPrint(ws, path, target.format, run);
      break;
    case ReportKind::kTravellers:
      ok = ReportTravellers(ws, TravRequest(ws, path, target.format, run));
      break;
    case ReportKind::kTableScores:
      ok = ReportTableScores(ws, TableRequest(path, target.format, run));
      break;
    case ReportKind::kCheckSlips:
      ok = ReportCheckSlips(ws, CheckRequest(ws, path, target.format, run));
      break;
    case ReportKind::kAssignments:
      ok = ReportAssigns(ws, AssignRequest(path, target.format, run));
      break;
    case ReportKind::kLineup:
      ok = ReportLineUp(ws, path, target.format, run.round, run.section, run.teams_list);
      break;
    case ReportKind::kMovement:
      ok = ReportMovement(ws, path, target.format, run.section, IsPrinted(run.mode));
      break;
    case ReportKind::kCollectChart:
      ok = ReportCollectChart(ws, path, target.format, run.round, IsPrinted(run.mode));
      break;
  }
  // A false from any writer ends the run with nullopt; nothing is paginated or handed on.
  if (!ok) return std::nullopt;
  // Club Print is paginated too: printed as written, its must-break markers would come out as
  // lines of commas and every may-break would start a page.
  if (WritingMode(target.format) == ReportFormat::kText &&
      OneOf(run.kind, {ReportKind::kMatchScores, ReportKind::kTableScores, ReportKind::kTravellers,
                       ReportKind::kCheckSlips, ReportKind::kClubPrint})) {
    // Lines per page come from the kind's print font, size and orientation through LinesPerPage.
    PrintValues pv = SetPrintValues(ws, run.kind);
    try {
      // The PDF writer puts a fixed number of lines on a page whatever the font.
      int per_page = run.mode == RunMode::kPdf ? kPdfLinesPerPage
                                               : lines.Lines(pv.font, pv.size, pv.orientation);
      FilePaginate(path, ws.startup.ReportsFolder, per_page);
    } catch (...) {
      // The report stays as written, unpaginated.
      ReportCurrentError(ws.ui, "FilePaginate", kForm, true);
    }
  }
  std::string result = Finish(ws, run, target.format, path);
  if (result.empty()) return std::nullopt;
  // Command-line runs set hand_on to false and only get the path back. HandOn is given the
  // finished file, so PDF and scrolling runs open the converted file rather than the text report.
  if (run.hand_on) HandOn(ws, run, result);
  return result;
}

}  // namespace swiss
