/*
 * Binds the adjustment functions to the card on show. SetScale sizes the lists, while SetTable and
 * SetMatchValues fix the section slot, table, round and match values. Each handler then works on
 * ws_.image.Event(slot_) and calls on_changed when the record changed. Until SetTable gives a
 * non-zero slot, every handler does nothing.
 */
#include "scoring/adjustments_model.h"

#include "scoring/table_score.h"

namespace swiss {

ScoreAdjustmentsModel::ScoreAdjustmentsModel(Workspace& ws)
    : legal([](int score, int board) { return Legal(score, board, false); }), ws_(ws) {
  // The lists use the 20-point range until SetScale is called.
  adjust_list = AdjustListTexts(max_);
}

bool ScoreAdjustmentsModel::SetScale(int scoring_method, int vp_scale) {
  auto m = AdjustListMax(scoring_method, vp_scale);
  if (!m) ws_.ui.Message("Unrecognised VP Scale?");
  // An unknown scale falls back to 20, so the lists are never left empty.
  max_ = m.value_or(20);
  adjust_list = AdjustListTexts(max_);
  return m.has_value();
}

void ScoreAdjustmentsModel::SetTable(int slot, int table, int round) {
  slot_ = slot;
  table_ = table;
  round_ = round;
}

void ScoreAdjustmentsModel::SetMatchValues(float home, float away) {
  home_value_ = home;
  away_value_ = away;
}

void ScoreAdjustmentsModel::StoreAdjust() {
  // A zero slot means no card has been set, so there is no section record to change.
  if (suppress || slot_ == 0) return;
  if (MatchAdjustSet(ws_.ui, Section(), table_, round_, max_, home_value_, away_value_, lists,
                     suppress)) {
    Changed();
  }
}

void ScoreAdjustmentsModel::ShowAdjust() {
  if (slot_ == 0) return;
  MatchAdjustShow(Section(), table_, round_, max_, lists, suppress);
}

SplitScoreResult ScoreAdjustmentsModel::StoreWeightedScore(int board) {
  SplitScoreResult r;
  // With no card, an empty result is returned: stored is false and there is no error text.
  if (slot_ == 0) return r;
  r = SplitScoreSet(Section(), box, board, table_, legal);
  if (r.stored) Changed();
  return r;
}

bool ScoreAdjustmentsModel::ShowWeightedScore(int board) {
  return slot_ != 0 && SplitScoreShow(ws_.ui, Section(), board, table_, box);
}

void ScoreAdjustmentsModel::ReleaseWeightedScore(int board) {
  if (slot_ != 0) SplitScoreDelete(Section(), board, table_);
}

}  // namespace swiss
