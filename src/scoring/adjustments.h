// The two kinds of director's ruling kept in a section record beside the scores: match VP
// adjustments (MatchAdjusts, 20 per section) and weighted scores (SplitSlots, 5 per section,
// referred to from a score cell as 8000 + slot).
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/ui.h"
#include "store/records.h"

namespace swiss {

inline constexpr int kMatchAdjustEntries = 20;
inline constexpr int kSplitSlotCount = 5;
inline constexpr int kSplitComponents = 5;
inline constexpr int kSplitScoreBase = 8000;  // a cell holding 8001..8005 refers to slot 1..5

// ---- Match adjustments ----

// The two adjustment lists of the score-entry screen (their texts, e.g. "0", "2", "-1.5").
struct MatchAdjustLists {
  std::string cboNSAdjust = "0";
  std::string cboEWAdjust = "0";
};

// Largest value M of the adjustment lists: 30 for point-a-board and the 30-point scales (codes
// 2, 3, 5), 20 for the other scales; nullopt for an unknown scale code.
std::optional<int> AdjustListMax(int scoring_method, int vp_scale);
// The list's entries: "0" first, then +M down to -M in steps of 0.5 without repeating 0.
std::vector<std::string> AdjustListTexts(int max);
// A VP value as the lists show it: "2", "-1.5", "0.5".
std::string AdjustText(double value);

// Validates the chosen adjustment against the table's current match values (home, away) and
// stores it for (table, round), replacing any earlier one. Does nothing while `suppress` is set.
// Returns true when the section record changed and must be saved.
bool MatchAdjustSet(Ui& ui, EventRecord& section, int table, int round, int max, float home_value,
                    float away_value, MatchAdjustLists& lists, bool& suppress);
// Sets the lists to the stored adjustment of (table, round), "0" when none. `suppress` is set
// while the lists change and cleared at the end.
void MatchAdjustShow(const EventRecord& section, int table, int round, int max,
                     MatchAdjustLists& lists, bool& suppress);
// Frees the adjustment entry of (table, round), if any.
void MatchAdjustDelete(EventRecord& section, int table, int round);

// ---- Weighted scores ----

// One row of the "Weighted Scores" box: percentage ("0".."100"), North-South score and side
// ("Both", "NS", "EW").
struct WeightedScoreRow {
  std::string cboPercent = "0";
  std::string txtAssignedScore;
  std::string cboNSEWScore = "Both";
};
using WeightedScoresBox = std::array<WeightedScoreRow, kSplitComponents>;

// Legality of one component's score on the board (vulnerability respected).
using ScoreLegality = std::function<bool(int score, int board)>;

struct SplitScoreResult {
  bool stored = false;
  std::string code;   // "8001".."8005" when stored: the cell's new Score
  std::string error;  // the text to show (with a beep) when not stored
};

// Validates the box and stores it in a slot for (board, table), replacing an earlier one.
SplitScoreResult SplitScoreSet(EventRecord& section, const WeightedScoresBox& box, int board,
                               int table, const ScoreLegality& legal);
// Fills the box from the slot of (board, table); "This is not an Assigned Score" without one.
bool SplitScoreShow(Ui& ui, const EventRecord& section, int board, int table,
                    WeightedScoresBox& box);
// Frees the slot of (board, table), if any.
void SplitScoreDelete(EventRecord& section, int board, int table);
// The used slot of (board, table): 1..5, or 0.
int FindSplitSlot(const EventRecord& section, int board, int table);

}  // namespace swiss
