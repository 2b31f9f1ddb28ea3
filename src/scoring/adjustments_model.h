// The match-adjustment lists and the "Weighted Scores" box of the score-entry screen, without
// Qt: the view shows these members and forwards the lists' events to the handlers.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/workspace.h"
#include "scoring/adjustments.h"

namespace swiss {

class ScoreAdjustmentsModel {
 public:
  explicit ScoreAdjustmentsModel(Workspace& ws);

  // Builds the adjustment lists for the event's scale; false (after "Unrecognised VP Scale?")
  // for an unknown scale, when the lists keep the 20-point range.
  bool SetScale(int scoring_method, int vp_scale);
  // The card on show: section slot, table and round, and the two match values it shows (home
  // and away team's VPs or points, adjustments included).
  void SetTable(int slot, int table, int round);
  void SetMatchValues(float home, float away);

  // Controls.
  std::vector<std::string> adjust_list;  // the entries of both lists
  MatchAdjustLists lists;
  WeightedScoresBox box;
  bool suppress = false;  // set while the model itself changes the lists

  // Handlers of the two lists: store the adjustment, then on_changed.
  void cboNSAdjust_Click() { StoreAdjust(); }
  void cboEWAdjust_Click() { StoreAdjust(); }
  // Shows the stored adjustment of the displayed table and round.
  void ShowAdjust();

  // Weighted score of a board (stored index) at the displayed table. StoreWeightedScore leaves
  // the cell to the caller (it writes result.code as the cell's Score) and calls on_changed.
  SplitScoreResult StoreWeightedScore(int board);
  bool ShowWeightedScore(int board);
  void ReleaseWeightedScore(int board);

  // Called after the section record changed; the screen saves the event and redraws the card.
  std::function<void()> on_changed;
  // Legality of a component score on a board: the bridge rule, vulnerability respected.
  ScoreLegality legal;

  int max() const { return max_; }
  int table() const { return table_; }
  int round() const { return round_; }

 private:
  void StoreAdjust();
  EventRecord& Section() { return ws_.image.Event(slot_); }
  void Changed() {
    if (on_changed) on_changed();
  }

  Workspace& ws_;
  int max_ = 20;
  int slot_ = 0, table_ = 0, round_ = 0;
  float home_value_ = 0, away_value_ = 0;
};

}  // namespace swiss
