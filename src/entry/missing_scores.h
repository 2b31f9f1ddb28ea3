// The missing-scores view (frmMissingScores) and its listing BMShowScores, which the table-scorer
// session screen shares: board by board, the results still to be entered (or every board in
// play) for one round or all rounds.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/workspace.h"

namespace swiss {

// Columns "Table", "Rd", "NS", "EW", "Bd", "Triple".
inline constexpr std::array<const char*, 6> kMissingColumns = {"Table", "Rd", "NS",
                                                               "EW",    "Bd", "Triple"};
using MissingRow = std::array<std::string, 6>;

// Fills `list` (emptied first) and returns the count for the label. round_choice 0 = all rounds;
// section_pair 0 = all sections, k = entries 2k - 1 and 2k of SectionSlots; all_boards false =
// only unscored boards. On a run-time fault the rows added so far stay.
int BMShowScores(Workspace& ws, std::vector<MissingRow>& list, int round_choice, int section_pair,
                 bool all_boards);

class MissingScoresScreen {
 public:
  explicit MissingScoresScreen(Workspace& ws) : ws_(ws) {}

  // Fills the round list ("Round All", "Round 1" .. "Round 20"), selects "Round All" and lists.
  void Form_Load();

  // Controls.
  bool optMissing = true;  // "Missing Scores"; false: "Round Data"
  std::vector<std::string> cboRound;
  int round_index = 0;
  std::vector<MissingRow> lvwScores;
  std::string lblEntries = "0";
  std::string caption;

  void optMissing_Click();
  void optRoundData_Click();
  void cboRound_Click(int index);
  // Sorts by the column's text, ascending and descending in turn.
  void lvwScores_ColumnClick(int column);

 private:
  void List();

  Workspace& ws_;
  bool descending_ = true;  // the first click sorts ascending
};

}  // namespace swiss
