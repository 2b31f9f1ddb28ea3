// The match-result entry screen (frmMatchResults) without Qt: for events whose captains report
// match IMPs or match VPs. The scorer types a team and its result (or both teams' results), the
// screen finds the match in the round's draw, shows the opponents' share and the running totals
// and asks for confirmation. The round's grid is written into the section records only when the
// round changes or on OK; Cancel reloads the event as it was saved when the screen opened.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/workspace.h"

namespace swiss {

// Columns of the results grid. In VP mode the VP-split column is hidden.
enum ResultColumn {
  kResSection,
  kResTable,
  kResHome,
  kResAway,
  kResVPs,
  kResHomeResult,
  kResAwayResult,
  kResultColumns
};

// One table of the round: what the grid shows and what the screen keeps about the match.
struct ResultRow {
  std::array<std::string, kResultColumns> cells;
  int primary = 0;  // slot of the primary section record
  int mirror = 0;   // slot of its mirror (0 when the section has none)
  int table = 0;
  int home = 0;  // teams of Assigns
  int away = 0;
  int boards = 0;  // BoardSet, or ShortSet at a short-triple table
  bool short_triple = false;
  bool HasBothTeams() const { return home > 0 && away > 0; }
};

// One line of the information grid.
struct InfoRow {
  std::string label;
  std::string value;
};

// A match still awaiting its result: section and table (the two teams in Australian events).
struct AwaitingRow {
  std::string section;
  std::string table;
};

struct TotalRow {
  int team = 0;
  std::string total;
};

// One team on the audience ("Big Screen") display.
struct BigScreenLine {
  int team = 0;
  std::string imps;  // IMP mode only
  std::string vps;
  std::string total;
};

// Where the keyboard goes next.
enum class ResultFocus { kTeam, kResult, kSplit2, kGrid };

class MatchResultsScreen {
 public:
  explicit MatchResultsScreen(Workspace& ws);

  // Saves the event (so that Cancel can return to it; not for a read-only look), reads the
  // "Big Screen" setting, fills the round list and shows the last assigned round. False when the
  // current event has no assigned round or does not take match results.
  bool Form_Load(bool save_first = true);

  static constexpr const char* kNote =
      "Minimum Scoring Unit: 0.5 at VPs, 1 at IMPs or Point-a-board";

  // ---- Controls ----
  std::vector<std::string> cboRound;  // "Round 1" .. "Round " + LastAssignedRound
  int round_index = -1;

  std::array<std::string, kResultColumns> result_columns;
  bool vps_column_visible = true;  // the VP split, IMP mode only
  std::vector<ResultRow> msgResults;
  int top_row = 0;   // 0-based row scrolled to the top
  int grid_row = 0;  // 0-based row of the cell editor

  std::vector<InfoRow> msgInfo;
  std::string awaiting_heading = "Awaiting Results";
  std::vector<AwaitingRow> msgAwaiting;
  std::vector<TotalRow> msgTotals;

  std::string txtTeam;
  std::string txtResult;
  std::string txtSplit1, txtSplit2;       // "Split Res": the typed team's and its opponent's
  std::string lblOpponent;                // the opponent found for the typed team
  std::string lblWarning;                 // "Warning - Team score already entered"
  std::string txtTeamTotal, txtOppTotal;  // running totals of the two teams
  bool chkBigScreen = false;
  std::vector<BigScreenLine> big_screen;  // shown while chkBigScreen is ticked

  ResultFocus focus = ResultFocus::kTeam;
  // The text of the last refusal; empty after an accepted step.
  std::string last_error;
  // Set by OK or a confirmed Cancel: the view goes back to the event menu.
  bool closed = false;

  // ---- Handlers ----
  void cboRound_Click(int index);
  // Enter in the team box, or leaving it without Enter.
  void txtTeam_KeyPress(int key);
  void txtTeam_LostFocus();
  void txtResult_KeyPress(int key);
  void txtSplit1_KeyPress(int key);
  void txtSplit2_KeyPress(int key);
  // The grid's cell editor: only the home result of a row with both teams takes typing.
  bool CanEdit(int row, int column) const;
  // Enter, Up or Down in the editor over the home result of `row` (0-based) with `text`.
  void msgResults_Commit(int row, const std::string& text, int key);
  // Delete on a home result: the row's result is gone.
  void msgResults_Delete(int row);
  void chkBigScreen_Click(bool on);
  void cmdOK_Click();
  void cmdCancel_Click();
  void cmdPrint_Click();

  // ---- Operations ----
  // Checks one typed result for the row (0-based); shows the message and returns false if wrong.
  bool ValidResult(int row, const std::string& text);
  // Checks a row typed in the grid and applies it; empties its results when it is not valid.
  bool ValidEntry(int row);
  // Completes a row from its home result (keep_split: the away result stays as typed) and
  // refreshes the totals.
  void SetResult(int row, bool keep_split);
  void StoreResults();
  void ShowResults();
  void SetMissingScores();
  void SetRoundDisplay();

  // ---- What is shown ----
  int round() const;
  bool ImpMode() const;
  // The row (0-based) of the match being entered by team, -1 when none.
  int entry_row() const { return entry_row_; }
  bool entry_home() const { return entry_home_; }

 private:
  struct MatchVPs {
    float home = 0;
    float away = 0;
  };

  template <class F>
  void Guard(const char* procedure, F&& f);
  EventRecord& Control() { return ws_.Current(); }
  const EventRecord& Control() const { return const_cast<Workspace&>(ws_).Current(); }
  void ChooseRound(int index);
  void BuildGrid();
  // The VPs of both teams from the row's result columns.
  MatchVPs RowVPs(const ResultRow& row) const;
  float SideVPs(const ResultRow& row, float imps) const;
  // Writes the row's results into the two section records (or "none").
  void WriteRow(const ResultRow& row);
  // Recomputes the running totals with the shown grid in place of the round's stored results;
  // the records are left as they were.
  void ComputeTotals();
  float Cumulative(int round, int team) const;
  float Adjustment(int team) const;
  void ShowTotals();
  void ShowBigScreen(const ResultRow& row);
  void FindTeam();
  void EnterResult();
  void EnterSplit();
  // Asks the confirmation for the typed team and its opponent; restores the totals on Cancel.
  bool Confirm(float team_vps, float opp_vps, const std::string& ending);
  void ClearEntry();
  // Empties the row's results and refreshes the totals and the awaiting list.
  void ClearRow(int index);
  bool Refuse(const std::string& text);
  // Opponent's VPs in VP mode for the home result: T - result, capped at 25 on the 25-point
  // scales.
  float OppShare(const ResultRow& row, float vps) const;
  float MaxVPs(const ResultRow& row) const;

  Workspace& ws_;
  bool visible_ = false;
  int shown_round_ = 0;
  int entry_row_ = -1;
  bool entry_home_ = true;
  bool team_entered_ = false;  // the team box was handled by Enter
  std::string entered_team_;   // ... with this text
  float team_previous_ = 0, opp_previous_ = 0;
};

}  // namespace swiss
