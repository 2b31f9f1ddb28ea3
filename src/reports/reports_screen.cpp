/*
 * Drives the report screen. Form_Load fills the tick boxes from a fixed table, builds the round,
 * session, section, team and board lists from the current event, and restores any choices kept in
 * the workspace memory. opt_Click then decides which boxes and lists the chosen report kind shows.
 * Each run button gathers the controls into a ReportRun through Collect and hands it to
 * ProduceReport, and cmdReturn_Click saves the controls back to memory. The options vector must be
 * in OptionDefs order, because opt_Click and the saved values match them by index, so Form_Load
 * must run before any other call.
 */
#include "reports/reports_screen.h"

#include <fstream>

#include "app/error.h"
#include "app/text.h"
#include "movement/round_status.h"
#include "reports/history_report.h"
#include "reports/report_text.h"
#include "store/lifecycle.h"

namespace swiss {

namespace {

// Form name passed to ReportCurrentError with every caught exception.
constexpr const char* kForm = "frmReports";

// Every tick box: name, caption and the reports that show it.
struct OptionDef {
  const char* name;
  const char* caption;
  // A box is visible only for the kinds listed here; Club Print appears in both the Ranks and the
  // Travellers entries, so its screen carries both sets of boxes.
  std::vector<ReportKind> kinds;
};

using K = ReportKind;
// Built once, on first call; the entry order is also the order of the screen's options and of the
// remembered values, so inserting or moving an entry shifts which box a saved value lands in.
const std::vector<OptionDef>& OptionDefs() {
  static const std::vector<OptionDef> defs{
      {"chkRKBoardsPlayed", "Ranks + Boards Played", {K::kRanks, K::kClubPrint}},
      {"chkRKImpQuotient", "Ranks + Imp Quotient", {K::kRanks, K::kClubPrint}},
      {"chkRKLatestMatchVPs", "Ranks + Latest Match Score", {K::kRanks, K::kClubPrint}},
      {"chkRKMasterpoints", "Ranks + Masterpoints", {K::kRanks, K::kClubPrint}},
      {"chkRKMatchVPs", "Ranks + Match Scores", {K::kRanks, K::kClubPrint}},
      {"chkRKNBONumbers", "Ranks + NBO Numbers", {K::kRanks, K::kClubPrint}},
      {"chkRKAssigns", "Ranks + Next Round Assigns", {K::kRanks, K::kClubPrint}},
      {"chkRKPrizes", "Ranks + Prizes/Qualifiers", {K::kRanks, K::kClubPrint}},
      {"chkRKSessionScores", "Ranks + Session Scores", {K::kRanks, K::kClubPrint}},
      {"chkRKSessionCFScores", "Ranks + SessionCF + Match Scores", {K::kRanks, K::kClubPrint}},
      {"chkRKStratDetail", "Ranks + Stratified Awards", {K::kRanks, K::kClubPrint}},
      {"chkRKSwissPoints", "Ranks + Tie Break Points", {K::kRanks, K::kClubPrint}},
      {"chkRKWinsDraws", "Ranks + Wins/Draws", {K::kRanks, K::kClubPrint}},
      {"chkRKTeamOnly", "Ranks / Team Name Only", {K::kRanks, K::kClubPrint}},
      {"chkRKTeamOrder", "Ranks / Team Number Order", {K::kRanks, K::kClubPrint}},
      {"chkRKExcAdjusts", "Ranks / Exc Adjusts", {K::kRanks, K::kClubPrint}},
      {"chkRKIncMissing", "Ranks / Inc Missing Teams", {K::kRanks, K::kClubPrint}},
      {"chkRKOmitMatchInPlay", "Ranks / Omit Unfinished Matches", {K::kRanks, K::kClubPrint}},
      {"chkTRHandRecords", "Travellers + Hand Records", {K::kTravellers, K::kClubPrint}},
      {"chkTRNSOrder", "Travellers in NS Order", {K::kTravellers, K::kClubPrint}},
      {"chkTRSuitOrder", "Travellers in Suit/Declarer Order", {K::kTravellers, K::kClubPrint}},
      {"chkMSResultsOnly", "Match Scores / Results only", {K::kMatchScores}},
      {"chkMSOmitLongTriple", "Match Scores / Omit Long Triples", {K::kMatchScores}},
      {"chkCKCollated", "CheckSlips Collated (for Guillotine)", {K::kCheckSlips}},
      {"chkCKExpanded", "Checkslips Expanded", {K::kCheckSlips}},
      {"chkCKExcRanks", "Checkslips / Exc Leaders Info", {K::kCheckSlips}},
      {"chkCKTeamOrder", "CheckSlips / Team Number Order ", {K::kCheckSlips}},
      {"chkTSOmitLongTriples", "Table Scores / Omit Long Triples", {K::kTableScores}},
      {"chkASCondensed", "Assigns Condensed", {K::kAssignments}},
      {"chkASTeamOnly", "Assigns / Team Name Only", {K::kAssignments}},
      {"chkSLTeamsList", "Start Lineup / Teams/Cat List", {K::kLineup}},
  };
  return defs;
}

bool Shows(const OptionDef& d, ReportKind kind) {
  for (ReportKind k : d.kinds) {
    if (k == kind) return true;
  }
  return false;
}

// The board-by-board reports: Form_Load disables them, and opt_Click hides their boxes, when the
// event's ResultsMode is non-zero.
bool BoardReport(ReportKind k) {
  return k == K::kTableScores || k == K::kCheckSlips || k == K::kTravellers;
}

}  // namespace

// Indexed by the enum value, so the captions must stay in ReportKind order, and kind must be below
// kReportKindCount.
std::string ReportsScreen::KindCaption(ReportKind kind) {
  static const std::array<const char*, kReportKindCount> kCaptions{
      "Ranks",       "Match Scores", "CheckSlips", "Table Scores",  "Travellers", "Start Lineup",
      "Assignments", "Movement",     "History",    "Collect Chart", "Club Print", "VP Scale"};
  return kCaptions[static_cast<size_t>(kind)];
}

// Lookup by control name: an unknown name throws AppError 9, and so does any lookup made before
// Form_Load has filled options.
ReportOption& ReportsScreen::Option(const std::string& name) {
  for (auto& o : options) {
    if (o.name == name) return o;
  }
  throw AppError(9, "Subscript out of range");
}

void ReportsScreen::Form_Load() {
  try {
    EventRecord& ev = ws_.Current();
    caption = ws_.EventTitle;
    PrepareReportTables(ws_);
    // Every kind starts enabled; a non-zero ResultsMode then switches off the three board reports.
    kind_enabled.fill(true);
    if (ev.ResultsMode != 0) {
      for (ReportKind k : {K::kTableScores, K::kCheckSlips, K::kTravellers}) {
        kind_enabled[static_cast<size_t>(k)] = false;
      }
    }
    options.clear();
    // Each box starts hidden and unticked; remembered values are applied further down.
    for (const auto& d : OptionDefs()) options.push_back({d.name, d.caption, false, false});
    // The caption gains the scale code and suffixes: code X, stratified and blue-pointed, gives
    // "Ranks + Masterpoints(X-St-Blue)".
    std::string mp = "Ranks + Masterpoints(" + ev.MPScaleCode.Get();
    if (IsTrue(ev.Stratified)) mp += "-St";
    if (IsTrue(ev.BluePointed)) mp += "-Blue";
    Option("chkRKMasterpoints").caption = mp + ")";
    txtNote = ev.RanksNote.Get();

    // Only the information grid is capped by RoundCount; the round list below runs to
    // LastAssignedRound uncapped.
    int last = std::min<int>(ev.LastAssignedRound, ev.RoundCount);
    cboRound = {"All"};
    // "All" sits at index 0, so index r is round r.
    for (int r = 1; r <= ev.LastAssignedRound; ++r) cboRound.push_back(std::to_string(r));
    session_visible = ev.EventKind == kKindMultiSession;
    // Index 0 is "Unused"; Collect sends session 0 whenever this list is hidden.
    cboSession = {"Unused"};
    for (int s = 1; s <= ev.PartCount; ++s) cboSession.push_back(std::to_string(s));
    cboSection = {"All"};
    // Components come in pairs (i, i + 1), primary then mirror, and each pair makes one
    // "primary/mirror" entry: 6 components give entries at i = 1, 3 and 5. In multi-session events
    // only part-1 pairs are listed, so each section appears once.
    for (int i = 1, n = ComponentCount(ws_); i + 1 <= n; i += 2) {
      const EventRecord& p = ws_.image.Event(ComponentAt(ws_, i));
      if (session_visible && p.PartNumber != 1) continue;
      cboSection.push_back(p.SectionName.Get() + "/" +
                           ws_.image.Event(ComponentAt(ws_, i + 1)).SectionName.Get());
    }
    cboTeam = {"All"};
    for (int k = 1; k <= ev.TeamCount && k <= kMaxTeams; ++k) {
      cboTeam.push_back(std::to_string(k) + "  " + ReportPlayerName(ws_, k, 1) + "...");
    }
    cboLowBoard = {"All"};
    cboHighBoard.clear();
    // The low list has "All" at index 0, so index b is board b; the high list has no "All", so
    // index b - 1 is board b, which is why Collect adds 1.
    for (int b = 1; b <= kMaxBoards; ++b) {
      cboLowBoard.push_back(std::to_string(b));
      cboHighBoard.push_back(std::to_string(b));
    }
    msfInfo = {{"Number of Rds", ev.RoundCount},
               {"Last Complete Rd", LastCompletedRound(ws_)},
               {"Last Assigned Rd", last}};

    auto& memory = ws_.Module<ReportsScreenMemory>();
    if (memory.saved) {
      target = memory.target;
      chkXImps = memory.ximp_pairs;
      // Copies only as many values as both vectors hold; a longer OptionDefs leaves the new boxes
      // unticked.
      for (size_t i = 0; i < options.size() && i < memory.values.size(); ++i) {
        options[i].value = memory.values[i];
      }
      // Round and section indexes are restored only while they still fall inside the rebuilt
      // lists.
      if (memory.round < static_cast<int>(cboRound.size())) cboRound_index = memory.round;
      if (memory.section < static_cast<int>(cboSection.size())) cboSection_index = memory.section;
      cboLowBoard_index = memory.low_board;
      cboHighBoard_index = memory.high_board;
      // A remembered kind that is now disabled falls back to Ranks.
      opt_Click(kind_enabled[static_cast<size_t>(memory.kind)] ? memory.kind : K::kRanks);
    } else {
      opt_Click(K::kRanks);
    }
  } catch (...) {
    ReportCurrentError(ws_.ui, "Form_Load", kForm, true);
  }
}

void ReportsScreen::opt_Click(ReportKind k) {
  kind = k;
  // Every box is hidden first, so only the boxes of the new kind remain visible.
  for (auto& o : options) o.visible = false;
  optDataGrid_visible = false;
  txtNote_visible = txtFilter_visible = cboTeam_visible = false;
  const EventRecord& ev = ws_.Current();
  for (size_t i = 0; i < options.size(); ++i) {
    // Relies on options[i] and OptionDefs()[i] describing the same box.
    const OptionDef& d = OptionDefs()[i];
    if (!Shows(d, k)) continue;
    std::string name = d.name;
    if (name == "chkRKStratDetail" && !IsTrue(ev.Stratified)) continue;
    // Club Print shows the traveller options only for board-score events.
    if (k == K::kClubPrint && StartsWith(name, "chkTR") && ev.ResultsMode != 0) continue;
    options[i].visible = true;
  }
  if (k == K::kRanks || k == K::kClubPrint) txtNote_visible = txtFilter_visible = true;
  if (k == K::kMatchScores || k == K::kCheckSlips || k == K::kTableScores) cboTeam_visible = true;
  if (k == K::kCollectChart) optDataGrid_visible = true;
  // The board range is visible exactly when the NS-order traveller box is, that is for Travellers
  // and for Club Print of board-score events.
  boards_visible = Option("chkTRNSOrder").visible;
  // Board reports on events with a non-zero ResultsMode show no boxes and no board range, even
  // when opt_Click is called directly for one of them.
  if (BoardReport(k) && ev.ResultsMode != 0) {
    for (auto& o : options) o.visible = false;
    boards_visible = false;
  }
}

// Reads every box whether visible or not; a hidden box sends whatever value it last held.
ReportRun ReportsScreen::Collect(RunMode mode) {
  ReportRun run;
  run.kind = kind;
  run.target = target;
  run.mode = mode;
  run.round = cboRound_index;
  run.session = session_visible ? cboSession_index : 0;
  run.section = cboSection_index;
  run.team = cboTeam_index;
  run.ximp_pairs = chkXImps;
  RankOptions& o = run.ranks;
  auto v = [&](const char* name) { return Option(name).value; };
  o.boards_played = v("chkRKBoardsPlayed");
  o.imp_quotient = v("chkRKImpQuotient");
  o.latest_match = v("chkRKLatestMatchVPs");
  o.masterpoints = v("chkRKMasterpoints");
  o.match_scores = v("chkRKMatchVPs");
  o.nbo_numbers = v("chkRKNBONumbers");
  o.next_assigns = v("chkRKAssigns");
  o.prizes = v("chkRKPrizes");
  o.session_scores = v("chkRKSessionScores");
  o.session_cf = v("chkRKSessionCFScores");
  o.strat_awards = v("chkRKStratDetail");
  o.tie_break = v("chkRKSwissPoints");
  o.wins_draws = v("chkRKWinsDraws");
  o.team_name_only = v("chkRKTeamOnly");
  o.team_order = v("chkRKTeamOrder");
  o.exclude_adjusts = v("chkRKExcAdjusts");
  o.include_missing = v("chkRKIncMissing");
  o.omit_unfinished = v("chkRKOmitMatchInPlay");
  o.note = Cut(txtNote, 54);
  o.filter = txtFilter;
  run.results_only = v("chkMSResultsOnly");
  // Table Scores and Match Scores each have their own long-triple box; the one belonging to the
  // chosen kind is sent.
  run.omit_long_triples =
      kind == K::kTableScores ? v("chkTSOmitLongTriples") : v("chkMSOmitLongTriple");
  run.hand_records = v("chkTRHandRecords");
  run.ns_order = v("chkTRNSOrder");
  run.suit_order = v("chkTRSuitOrder");
  run.low_board = cboLowBoard_index;  // "All" is 0
  // Turns the To Board index into a board number: index 0 gives board 1, and the default index
  // kMaxBoards - 1 gives the last board.
  run.high_board = cboHighBoard_index + 1;
  run.collated = v("chkCKCollated");
  run.expanded = v("chkCKExpanded");
  run.exclude_leaders = v("chkCKExcRanks");
  run.team_order = v("chkCKTeamOrder");
  run.condensed = v("chkASCondensed");
  run.team_names_only = v("chkASTeamOnly");
  run.teams_list = v("chkSLTeamsList");
  return run;
}

void ReportsScreen::Run(RunMode mode) {
  // The button is re-enabled after the run even when ProduceReport throws, because the catch
  // handles the exception here.
  cmdDisplay_enabled = false;
  try {
    auto file = ProduceReport(ws_, Collect(mode), lines_);
    // When ProduceReport names no file, last_file keeps the file of the previous run.
    if (file) last_file = *file;
  } catch (...) {
    ReportCurrentError(ws_.ui, "cmdDisplay_Click", kForm, true);
  }
  cmdDisplay_enabled = true;
}

void ReportsScreen::cmdDisplay_Click() { Run(RunMode::kDisplay); }
void ReportsScreen::cmdLinePrint_Click() { Run(RunMode::kLinePrint); }
void ReportsScreen::cmdScroll_Click() { Run(RunMode::kScroll); }
void ReportsScreen::cmdPDF_Click() { Run(RunMode::kPdf); }

void ReportsScreen::cmdPreview_Click() {
  if (MessBox2(ws_.ui,
               "Do you want to preview the Line Printer Output?\nThis shows the page layout on "
               "the printer with dotted lines marking a new page.") != kAnswerYes) {
    return;
  }
  Run(RunMode::kPreview);
}

// Case-insensitive substring search over every squad member. Each team with a match gets its
// history for the last assigned round in Player.txt, followed by a blank line. An empty search
// returns before any file is opened.
void ReportsScreen::cmdFindPlayer_Click() {
  try {
    std::string wanted = ToLower(Trim(txtPlayer));
    if (wanted.empty()) return;
    std::string path = ws_.startup.ReportsFolder + "Player.txt";
    ReportWriter out(ReportFormat::kText);
    // Opened without append, so each search replaces the previous Player.txt.
    out.Open(path);
    int round = ws_.Current().LastAssignedRound;
    for (int k = 1; k <= ws_.Current().TeamCount && k <= kMaxTeams; ++k) {
      bool found = false;
      // Stops at the team's first matching player; one match is enough.
      for (int p = 1; p <= kMaxPlayers && !found; ++p) {
        found = ToLower(ReportPlayerName(ws_, k, p)).find(wanted) != std::string::npos;
      }
      if (!found) continue;
      PrintHistoryMove(ws_, out, round, k);
      out.Line();
    }
    out.Close();
    ws_.ui.OpenInViewer(path);
  } catch (...) {
    ReportCurrentError(ws_.ui, "cmdFindPlayer_Click", kForm, true);
  }
}

// Stays false when no event is current.
void ReportsScreen::cmdInternet_Click() { open_internet = ws_.CurrentEvent > 0; }

void ReportsScreen::cmdPrinter_Click() { printer_settings_requested = true; }

void ReportsScreen::cmdReturn_Click() {
  auto& memory = ws_.Module<ReportsScreenMemory>();
  memory.saved = true;
  memory.kind = kind;
  memory.target = target;
  memory.round = cboRound_index;
  memory.section = cboSection_index;
  memory.low_board = cboLowBoard_index;
  memory.high_board = cboHighBoard_index;
  memory.ximp_pairs = chkXImps;
  memory.values.clear();
  for (const auto& o : options) memory.values.push_back(o.value);
  // Multi-session events get their full session list put back before the screen closes.
  if (ws_.Current().EventKind == kKindMultiSession) RestoreFullSessionList(ws_);
  closed = true;
}

}  // namespace swiss
