/*
 * Handles the assignments screen's events over the workspace. Form_Load builds the table labels,
 * sitter tables and team lists, then SetAssignDetails works out the next round, the triple and
 * section defaults, and the status text. The draw handlers confirm with the user and keep an undo
 * snapshot when a redraw would lose data. They then call DrawRound with the ticks gathered by
 * Options and refresh the shown round and the details. Missing-team and sitter clicks save through
 * SaveMissingDetails and SaveSitterDetails and rebuild the affected lists. Ticks are kept in the
 * AssignmentsMemory module or in the "ST"/"Assigns" settings, and most handlers run under Guard or
 * RunHandler so faults are reported with the handler's name.
 */
#include "movement/assignments_screen.h"

#include <algorithm>

#include "admin/settings_catalogue.h"
#include "app/console_ui.h"
#include "app/error.h"
#include "app/handler_error.h"
#include "app/scripted_ui.h"
#include "app/text.h"
#include "movement/redraw_loss.h"
#include "movement/round_status.h"
#include "movement/section_layout.h"
#include "movement/team_lists.h"
#include "output/flex_viewer.h"
#include "reports/assigns_report.h"
#include "reports/report_run.h"
#include "store/lifecycle.h"
#include "store/undo.h"

namespace swiss {
namespace {

// Form name reported with run-time faults; ZigZag, InSection and Danish are stored in the
// ST/Assigns settings.
constexpr const char* kForm = "frmAssignments";
constexpr const char* kSettingsApp = "ST";
constexpr const char* kSettingsSection = "Assigns";

// Runs a handler body; a run-time fault is shown with the handler's name. A question nobody can
// answer (command line without --yes/--no, a test not expecting it) goes on to the caller.
template <class F>
void Guard(Workspace& ws, const char* procedure, F&& body) {
  RunHandler(ws.ui, procedure, kForm, body);
}

}  // namespace

DrawOptions AssignmentsScreen::Options() const {
  // Reads the controls at the moment of the draw, so a tick changed just before drawing takes
  // effect.
  DrawOptions o;
  o.danish = chkDanish;
  o.zigzag = chkZigZag;
  o.start_section = chkInSection;
  o.allow_rematch = chkAllowRematch;
  o.remove_top3_fix = chkRemoveTop3Fix;
  o.triples_again = chkTriples;
  o.sitters_in_triple = chkSitters;
  o.long_triple = optLongTriple;
  o.within_section = optInSection;
  return o;
}

// Only these three ticks are kept; SetAssignDetails reads them back when the screen is next
// filled.
void AssignmentsScreen::Remember() {
  auto& memory = ws_.Module<AssignmentsMemory>();
  memory.allow_rematch = chkAllowRematch;
  memory.triples = chkTriples;
  memory.sitters = chkSitters;
}

std::string AssignmentsScreen::TableText(int global_table) const {
  // Index 0 of table_labels_ is an empty placeholder. A number outside the labels falls back to
  // its plain digits.
  return global_table >= 1 && global_table < static_cast<int>(table_labels_.size())
             ? table_labels_[global_table]
             : std::to_string(global_table);
}

void AssignmentsScreen::Form_Load() {
  Guard(ws_, "Form_Load", [&] {
    RestoreFullSessionList(ws_);
    const EventRecord& control = ws_.Current();
    Caption = ws_.EventTitle.empty() ? "Assignments" : ws_.EventTitle;
    const bool australian = IsTrue(control.Australian);
    SittersTabVisible = !australian;
    lblNote = australian
                  ? "Australian - All teams have their Home Table as a Sitter Table, so this is "
                    "only used to prevent Sitters playing in the Triple "
                  : "UK/US - Sitters placed in Primary Section for Odd Numbered Teams, Mirror "
                    "Section for Even Numbered Teams";
    const EventLayout layout = EventLayout::Build(ws_);
    // The empty slot 0 makes each label's index equal its global table number, 1 .. TableCount.
    table_labels_.assign(1, "");
    for (int g = 1; g <= layout.TableCount(); ++g) {
      const GlobalTable& t = layout.tables()[g];
      table_labels_.push_back(std::to_string(t.table) + " " + t.label);
    }
    // Sitter tables are loaded before FillTeamLists and SetSitterGrid, which both read them.
    sitter_table_ = SitterTables(ws_);
    FillTeamLists();
    cboInRound_List.clear();
    for (int r = 1; r <= control.RoundCount; ++r) {
      cboInRound_List.push_back("Round " + std::to_string(r));
    }
    // Danish and InSection come from the settings; the remembered ticks are set by
    // SetAssignDetails.
    chkDanish = ws_.settings.GetInt(setting::kDanish) != 0;
    chkInSection = ws_.settings.GetInt(setting::kInSection) != 0;
    SetAssignDetails();
    // The shown round is the last assigned round capped at the round count. It is 0 when nothing
    // is assigned, which leaves the grid empty.
    cboInRound = std::min<int>(control.LastAssignedRound, control.RoundCount);
    cboInRound_Click();
    SetSitterGrid();
  });
}

void AssignmentsScreen::SetAssignDetails() {
  Guard(ws_, "SetAssignDetails", [&] {
    EventRecord& control = ws_.Current();
    NumberOfTeams = control.TeamCount - static_cast<int>(MissingTeamList(ws_).size());
    const int assigned = control.LastAssignedRound;
    // Example: with round 3 assigned and started, the next round is 4. If round 3 is not yet
    // started, round 3 is offered again so it can be redrawn.
    const int round = assigned == 0 ? 1 : RoundStarted(ws_, assigned) ? assigned + 1 : assigned;
    NextRound = round;

    const auto& memory = ws_.Module<AssignmentsMemory>();
    chkAllowRematch = memory.allow_rematch;
    chkTriples = memory.triples;
    chkSitters = memory.sitters;
    // ZigZag is reloaded only for round 1 of an Australian event; otherwise the tick keeps its
    // value.
    if (round == 1 && IsTrue(control.Australian)) {
      chkZigZag = ws_.settings.GetInt(setting::kZigZag) != 0;
    }

    const EventLayout layout = EventLayout::Build(ws_);
    optLongTriple = IsTrue(control.LongTriple);
    // Starts from the event's flag and is forced short when the next round opens a new session or
    // is the last. Otherwise each primary record with a triple in this round overrides it: kind 1
    // sets long, kind 2 sets short, and the last such record wins.
    if (NewSession(ws_, round + 1) || round == control.RoundCount) {
      optLongTriple = false;
    } else if (round <= kMaxRounds) {
      for (const auto& rec : layout.RecordsContaining(ws_, round)) {
        const EventRecord& ev = ws_.image.Event(rec.slot);
        if (!rec.primary || ev.TripleFirstTable(round) < 1) continue;
        if (ev.TripleKind(round) == 1) optLongTriple = true;
        if (ev.TripleKind(round) == 2) optLongTriple = false;
      }
    }

    const bool new_session = NewSession(ws_, round);
    const bool one_section = layout.PrimaryCount() <= 1;
    // Drawing within sections is offered only inside a session with more than one primary section.
    optInSection_Enabled = !(new_session || one_section);
    const int scope = round >= 1 && round <= kMaxRounds ? control.RoundDrawScope(round) : 0;
    // Round 1, a new session, a single section or a round scope of 1 all draw across all sections.
    if (round == 1) {
      optInSection = false;
      ModeText = " over all Sections";
    } else if (new_session || one_section || scope == 1) {
      optInSection = false;
      ModeText = std::string(" over all Sections") + (new_session ? " (New Session)" : "");
    } else {
      optInSection = true;
      ModeText = " within Sections";
    }
    cmdDraw_Caption = "Do Round " + std::to_string(round) + " Draw";

    const int completed = LastCompletedRound(ws_);
    LastCompleted = completed;
    TotalRounds = control.RoundCount;
    LastAssigned = std::min<int>(assigned, control.RoundCount);
    // The early return leaves cmdDraw_Enabled and StatusText with their previous values.
    if (round < completed) {
      ws_.ui.Message("Inconsistency? NextAssignRd = " + std::to_string(round) +
                     " LastCompleteRound = " + std::to_string(completed));
      return;
    }
    // Past the last round the draw is disabled and the status shows completion, or the round still
    // being played.
    cmdDraw_Enabled = round <= control.RoundCount;
    if (round > control.RoundCount) {
      StatusText = completed == control.RoundCount
                       ? "Competition Complete"
                       : "Round " + std::to_string(completed + 1) + " in progress";
    } else if (RoundStarted(ws_, completed + 1)) {
      StatusText = "Round " + std::to_string(completed + 1) + " in progress" + " awaiting " +
                   std::to_string(RoundComplete(ws_, completed + 1).outstanding) + " scores";
    } else if (round > assigned) {
      StatusText = "Round " + std::to_string(round) + " awaiting " + " Assignments" + ModeText;
    } else {
      StatusText = "Round " + std::to_string(round) + " Assigned" + ModeText;
    }
  });
}

void AssignmentsScreen::Draw(int round) {
  // Reset first, so a cancel or a failure reads as not completed. The ticks are remembered before
  // drawing.
  last_draw_ok_ = false;
  Remember();
  // A redraw that wipes results or later rounds says so, and keeps the event for "Undo".
  const std::string loss = RedrawLoss(ws_, round);
  if (!loss.empty()) {
    if (ws_.ui.YesNo(loss + ": redrawing clears them. Continue?", DefaultButton::kSecond) !=
        kAnswerYes) {
      return;
    }
    // A snapshot is kept only when something would be lost and the user agreed.
    SaveUndoSnapshot(ws_, ws_.CurrentEvent, "Redraw of Round " + std::to_string(round));
  }
  last_draw_ok_ = DrawRound(ws_, ranking_, round, Options());
  if (!last_draw_ok_) return;
  // After a successful draw the grid switches to the drawn round before the details are refreshed.
  cboInRound = round;
  cboInRound_Click();
  SetAssignDetails();
}

void AssignmentsScreen::cmdDraw_Click() {
  Guard(ws_, "cmdDraw_Click", [&] {
    // The main button always draws NextRound, and only while it is enabled.
    if (cmdDraw_Enabled) Draw(NextRound);
  });
}

void AssignmentsScreen::cmdDrawNextRound_Click() {
  Guard(ws_, "cmdDrawNextRound_Click", [&] {
    last_draw_ok_ = false;
    const int round = cboInRound;
    // The round must be between 1 and the smaller of RoundCount and kMaxRounds.
    if (round < 1 || round > std::min<int>(ws_.Current().RoundCount, kMaxRounds)) {
      ws_.ui.Message("Pls set Round number");
      return;
    }
    // Checked before the confirmation, so a refused draw asks nothing.
    if (NewSession(ws_, round) && optInSection) {
      ws_.ui.Message("You may not assign within Sections at start of a new Session");
      return;
    }
    if (ws_.ui.YesNo("Confirm you wish to do a Round " + std::to_string(round) + " Draw ?",
                     DefaultButton::kSecond) != kAnswerYes) {
      return;
    }
    Draw(round);
  });
}

void AssignmentsScreen::cboInRound_Click() {
  Guard(ws_, "cboInRound_Click", [&] {
    msgAssigns.clear();
    // Rows are loaded only for a valid round; otherwise the grid stays empty.
    if (cboInRound >= 1 && cboInRound <= std::min<int>(ws_.Current().RoundCount, kMaxRounds)) {
      msgAssigns = AssignmentRows(ws_, cboInRound);
    }
  });
}

void AssignmentsScreen::cmdChangeAssigns_Click() {
  Guard(ws_, "cmdChangeAssigns_Click", [&] {
    // Reset first, so a refused or failed change is never read as written.
    last_report_.clear();
    last_report_written_ = last_assign_ok_ = false;
    if (cboInRound < 1) {
      ws_.ui.Message("Pls set Round number");
      return;
    }
    last_assign_ok_ = SetManualAssignments(ws_, ranking_, cboInRound, msgAssigns, &last_report_,
                                           &last_report_written_);
    // The details refresh only after a stored change, but the grid is always reloaded from the
    // event, which replaces the edited rows.
    if (last_assign_ok_) SetAssignDetails();
    cboInRound_Click();
  });
}

void AssignmentsScreen::FillTeamLists() {
  const EventRecord& control = ws_.Current();
  const std::vector<int> missing = MissingTeamList(ws_);
  lstPresent.clear();
  lstMissing.clear();
  // Present teams are 1 .. TeamCount minus the missing ones. The missing list keeps the stored
  // order, and adding more is blocked once kMaxMissing is reached.
  for (int team = 1; team <= control.TeamCount; ++team) {
    if (std::find(missing.begin(), missing.end(), team) == missing.end()) {
      lstPresent.push_back(TeamListLine(ws_, team));
    }
  }
  for (int team : missing) lstMissing.push_back(TeamListLine(ws_, team));
  lstPresentEnabled = static_cast<int>(missing.size()) < kMaxMissing;
}

void AssignmentsScreen::MissingChanged(std::vector<int> missing) {
  // Sorted before saving. The refreshes then update both lists, drop missing teams from the sitter
  // choices and recount NumberOfTeams.
  std::sort(missing.begin(), missing.end());
  SaveMissingDetails(ws_, missing);
  FillTeamLists();
  SetSitterGrid();
  SetAssignDetails();
}

void AssignmentsScreen::lstPresent_Click(int index) {
  Guard(ws_, "lstPresent_Click", [&] {
    if (!lstPresentEnabled || index < 0 || index >= static_cast<int>(lstPresent.size())) return;
    std::vector<int> missing = MissingTeamList(ws_);
    // The present list never holds a missing team, so this cannot add a duplicate.
    missing.push_back(TeamOfListLine(lstPresent[index]));
    MissingChanged(missing);
  });
}

void AssignmentsScreen::lstMissing_Click(int index) {
  Guard(ws_, "lstMissing_Click", [&] {
    if (index < 0 || index >= static_cast<int>(lstMissing.size())) return;
    const int team = TeamOfListLine(lstMissing[index]);
    std::vector<int> missing = MissingTeamList(ws_);
    missing.erase(std::remove(missing.begin(), missing.end(), team), missing.end());
    MissingChanged(missing);
  });
}

void AssignmentsScreen::SetSitterGrid() {
  const EventRecord& control = ws_.Current();
  // The table is reloaded whenever its size is not kMaxTeams + 1, for example before Form_Load has
  // filled it.
  if (sitter_table_.size() != kMaxTeams + 1) sitter_table_ = SitterTables(ws_);
  msgTeams.clear();
  msgTables.clear();
  msgSitters.clear();
  // Table numbers at or beyond the size of taken are not marked, so they cannot hide a free table.
  std::vector<char> taken(table_labels_.size() + 1, 0);
  int sitters = 0;
  // Every team with a sitter table of 1 or more is listed and counted, even if it is missing or
  // above TeamCount.
  for (int team = 1; team <= kMaxTeams; ++team) {
    const int table = sitter_table_[team];
    if (table < 1) continue;
    ++sitters;
    if (table < static_cast<int>(taken.size())) taken[table] = 1;
    msgSitters.push_back({team, TeamListLine(ws_, team), TableText(table)});
  }
  for (int team = 1; team <= control.TeamCount && team <= kMaxTeams; ++team) {
    // Only teams with no sitter table that are not missing can be chosen as new sitters.
    if (sitter_table_[team] == 0 && !MissingTeam(ws_, team)) {
      msgTeams.push_back({team, TeamListLine(ws_, team)});
    }
  }
  for (int g = 1; g < static_cast<int>(table_labels_.size()); ++g) {
    if (!taken[g]) msgTables.push_back({g, TableText(g)});
  }
  // New sitters can be chosen only while fewer than kMaxSitters are set.
  msgTeams_Enabled = sitters < kMaxSitters;
}

void AssignmentsScreen::msgTeams_Click(int row) {
  Guard(ws_, "msgTeams_Click", [&] {
    if (msgTeams_Enabled && row >= 0 && row < static_cast<int>(msgTeams.size())) {
      // Choosing a sitter takes two clicks: this one stores the team, and a table click in
      // msgTables assigns it.
      PendingSitterTeam = msgTeams[row].key;
    }
  });
}

void AssignmentsScreen::msgTables_Click(int row) {
  Guard(ws_, "msgTables_Click", [&] {
    if (PendingSitterTeam < 1 || row < 0 || row >= static_cast<int>(msgTables.size())) return;
    // Assigns the table, clears the pending team, saves the whole array and rebuilds all three
    // grids.
    sitter_table_[PendingSitterTeam] = msgTables[row].key;
    PendingSitterTeam = 0;
    SaveSitterDetails(ws_, sitter_table_);
    SetSitterGrid();
  });
}

void AssignmentsScreen::msgSitters_Click(int row) {
  Guard(ws_, "msgSitters_Click", [&] {
    if (row < 0 || row >= static_cast<int>(msgSitters.size())) return;
    // Frees that team's sitter table, which puts the team and the table back into the choice
    // grids.
    sitter_table_[msgSitters[row].team] = 0;
    SaveSitterDetails(ws_, sitter_table_);
    SetSitterGrid();
  });
}

void AssignmentsScreen::chkZigZag_Click() {
  // Saved as 1 or 0 at once, not only when the screen is left.
  ws_.settings.SaveInt(kSettingsApp, kSettingsSection, "ZigZag", chkZigZag ? 1 : 0);
}

void AssignmentsScreen::chkInSection_Click() {
  ws_.settings.SaveInt(kSettingsApp, kSettingsSection, "InSection", chkInSection ? 1 : 0);
}

void AssignmentsScreen::optLongTriple_Click() {
  optLongTriple = true;
  // Writes the event's LongTriple flag directly, so the choice holds until SetAssignDetails works
  // it out again.
  ws_.Current().LongTriple = kTrue;
}

void AssignmentsScreen::optShortTriple_Click() {
  optLongTriple = false;
  ws_.Current().LongTriple = kFalse;
}

void AssignmentsScreen::cmdShowAssigns_Click() {
  // Uses the selected round, or else the last assigned one. An empty path means nothing was
  // written, so the viewer is not opened.
  int round = cboInRound > 0 ? cboInRound : ws_.Current().LastAssignedRound;
  if (round < 1) {
    ws_.ui.Message("No assignments yet made");
    return;
  }
  std::string path = WriteCurrentAssigns(ws_, round);
  if (!path.empty()) ws_.ui.OpenInViewer(path);
}

void AssignmentsScreen::cmdShowAllAssigns_Click() {
  if (ws_.Current().LastAssignedRound == 0) {
    ws_.ui.Message("No assignments yet made");
    return;
  }
  std::string path = WriteAllAssigns(ws_);
  if (!path.empty()) ws_.ui.OpenInViewer(path);
}

void AssignmentsScreen::cmdShowRanks_Click() {
  if (cboInRound < 1) {
    ws_.ui.Message("Pls set Round number");
    return;
  }
  // Runs the ranks report for the selected round, with a fixed number of lines per page.
  ReportRun run;
  run.kind = ReportKind::kRanks;
  run.round = cboInRound;
  FixedLinesPerPage lines;
  ProduceReport(ws_, run, lines);
}

namespace {

std::string* AssignCell(std::vector<AssignRow>& rows, int row, int column) {
  if (row < 0 || row >= static_cast<int>(rows.size())) return nullptr;
  AssignRow& r = rows[static_cast<size_t>(row)];
  // Column 1 is NS and column 2 is EW. Any other column, including the read-only label column 0,
  // gives null, so edits there are ignored.
  return column == 1 ? &r.ns : column == 2 ? &r.ew : nullptr;
}

}  // namespace

void AssignmentsScreen::msgAssigns_Delete(int row, int column) {
  if (std::string* cell = AssignCell(msgAssigns, row, column)) cell->clear();
}

std::string AssignmentsScreen::mnuCopy_Click(int row, int column) const {
  if (row < 0 || row >= static_cast<int>(msgAssigns.size())) return {};
  const AssignRow& r = msgAssigns[static_cast<size_t>(row)];
  return column == 1 ? r.ns : column == 2 ? r.ew : std::string();
}

std::string AssignmentsScreen::mnuCut_Click(int row, int column) {
  // Copies first and then clears, so the returned text is the cell's value before the cut.
  std::string text = mnuCopy_Click(row, column);
  msgAssigns_Delete(row, column);
  return text;
}

void AssignmentsScreen::mnuPaste_Click(int row, int column, const std::string& text) {
  std::string clip = text;
  // CR becomes LF, so a CR LF line end makes an empty line that is skipped. Cells outside the rows
  // or past column 2 are dropped. Example: "3\t4\r\n5" pasted at row 0, column 1 sets row 0 NS "3"
  // and EW "4", then row 1 NS "5".
  std::replace(clip.begin(), clip.end(), '\r', '\n');
  int r = row;
  for (const std::string& line : Split(clip, '\n')) {
    if (line.empty()) continue;
    int c = column;
    for (const std::string& value : Split(line, '\t')) {
      if (std::string* cell = AssignCell(msgAssigns, r, c++)) *cell = Trim(value);
    }
    ++r;
  }
}

void AssignmentsScreen::cmdPrintGrid_Click() {
  RunHandler(ws_.ui, "cmdPrintGrid_Click", "frmAssignments", [&] {
    ScreenGrid grid{{"Section - Table", "NS", "EW"}, {}};
    for (const AssignRow& r : msgAssigns) grid.rows.push_back({r.label, r.ns, r.ew});
    GridToFlex(ws_, grid, "Assignments", "Assignments");
  });
}

void AssignmentsScreen::cmdPrintSitters_Click() {
  RunHandler(ws_.ui, "cmdPrintSitters_Click", "frmAssignments", [&] {
    ScreenGrid grid{{"Sitter", "Table"}, {}};
    for (const SitterLine& s : msgSitters) grid.rows.push_back({s.text, s.table});
    GridToFlex(ws_, grid, "List of Sitters and their Tables", "Sitters");
  });
}

bool AssignmentsScreen::cmdReturn_Click() {
  // Returns false when the backup fails or a fault was caught. InSection is not saved here because
  // its click already saved it.
  bool saved = false;
  Guard(ws_, "cmdReturn_Click", [&] {
    ws_.settings.SaveInt(kSettingsApp, kSettingsSection, "ZigZag", chkZigZag ? 1 : 0);
    ws_.settings.SaveInt(kSettingsApp, kSettingsSection, "Danish", chkDanish ? 1 : 0);
    Remember();
    saved = BackupEvent(ws_, ws_.CurrentEvent);
  });
  return saved;
}

}  // namespace swiss
