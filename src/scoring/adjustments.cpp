/*
 * Keeps two kinds of director's ruling in fixed tables of a section record: match adjustments,
 * found by table and round, and weighted scores, found by board and table. SplitScoreSet checks
 * every row before it touches the record, while MatchAdjustSet replaces an out-of-range value with
 * 0 and still stores. Both Set functions free any earlier entry for the same key and then take the
 * first free entry. The Show functions copy an entry back into the screen's controls, and the
 * suppress flag stops the list changes made by MatchAdjustShow from being stored again through
 * MatchAdjustSet.
 */
#include "scoring/adjustments.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>

#include "app/text.h"

namespace swiss {
namespace {

// These are the side texts a weighted-score row accepts; any other text, including an empty one,
// leaves the row out.
constexpr const char* kSides[] = {"Both", "NS", "EW"};

// Text that is not numeric after trimming reads as 0, which means no adjustment.
double ListValue(const std::string& text) {
  std::string t = Trim(text);
  return IsNumeric(t) ? std::strtod(t.c_str(), nullptr) : 0.0;
}

bool KnownSide(const std::string& side) {
  for (const char* s : kSides) {
    if (side == s) return true;
  }
  return false;
}

// A row takes part only when its score is a number and both lists hold a choice.
struct RowValues {
  bool complete = false;
  int weight = 0;
  int score = 0;
  std::string side;
};

RowValues ReadRow(const WeightedScoreRow& row) {
  RowValues v;
  std::string score = Trim(row.txtAssignedScore);
  std::string percent = Trim(row.cboPercent);
  v.side = Trim(row.cboNSEWScore);
  // A row with a non-numeric score or percent, or an unknown side, stays incomplete and
  // SplitScoreSet skips it, so blank rows need no special case.
  if (!IsNumeric(score) || !IsNumeric(percent) || !KnownSide(v.side)) return v;
  // Both values are rounded to whole numbers, so a percent of "12.6" becomes a weight of 13.
  double s = std::nearbyint(std::strtod(score.c_str(), nullptr));
  double p = std::nearbyint(std::strtod(percent.c_str(), nullptr));
  // Out-of-range values can never be legal scores or weights; treat them as such.
  v.score = std::fabs(s) > 32767 ? 32767 : static_cast<int>(s);
  // After this every weight lies in 0..255 and none is negative, so a row at 255 pushes its side's
  // total past 100 and SplitScoreSet rejects the box.
  v.weight = p < 0 || p > 255 ? 255 : static_cast<int>(p);
  v.complete = true;
  return v;
}

}  // namespace

// ---- Match adjustments ----

std::optional<int> AdjustListMax(int scoring_method, int vp_scale) {
  if (scoring_method == 1) return 30;
  switch (vp_scale) {
    case 2:
    case 3:
    case 5:
      return 30;
    case 0:
    case 1:
    case 4:
    case 6:
    case 7:
      return 20;
    default:
      return std::nullopt;
  }
}

std::string AdjustText(double value) {
  // Whole values print without a decimal point and halves print with one decimal, so the texts
  // match the list entries: 2.0 gives "2" and -1.5 gives "-1.5".
  if (value == std::floor(value)) return fmt::format("{}", static_cast<long>(value));
  return fmt::format("{:.1f}", value);
}

std::vector<std::string> AdjustListTexts(int max) {
  std::vector<std::string> texts{"0"};
  // Counting in half-points keeps the loop in integers. For max 20 it runs from 40 down to -40 and
  // gives "20", "19.5" … "-20": 80 entries after the leading "0".
  for (int half = 2 * max; half >= -2 * max; --half) {
    if (half != 0) texts.push_back(AdjustText(half / 2.0));
  }
  return texts;
}

void MatchAdjustDelete(EventRecord& section, int table, int round) {
  // Only the first in-use entry for the table and round is freed.
  for (int i = 1; i <= kMatchAdjustEntries; ++i) {
    MatchAdjust& m = section.MatchAdjusts(i);
    if (IsTrue(m.InUse) && m.Table == table && m.Round == round) {
      m.InUse = kFalse;
      return;
    }
  }
}

bool MatchAdjustSet(Ui& ui, EventRecord& section, int table, int round, int max, float home_value,
                    float away_value, MatchAdjustLists& lists, bool& suppress) {
  // While suppress is set, the list change came from MatchAdjustShow or from a reset below, so
  // nothing is stored.
  if (suppress) return false;
  double ns = ListValue(lists.cboNSAdjust);
  double ew = ListValue(lists.cboEWAdjust);
  // The match values shown carry the adjustment being replaced: check against the match alone.
  for (int i = 1; i <= kMatchAdjustEntries; ++i) {
    const MatchAdjust& m = section.MatchAdjusts(i);
    // For example, a home value of 18 that includes a stored +2 becomes 16 before the new choice
    // is added.
    if (IsTrue(m.InUse) && m.Table == table && m.Round == round) {
      home_value -= m.NSAdjust;
      away_value -= m.EWAdjust;
      break;
    }
  }
  // Each side's match value plus its adjustment must stay within 0..max. With max 20, a base of 16
  // and a chosen +5 gives 21, which is refused.
  if (home_value + ns > max || home_value + ns < 0) {
    ui.Message("Invalid NS Adjust");
    // suppress stays set after a refusal, so later list events are ignored until MatchAdjustShow
    // clears it. The refused side is stored as 0.
    suppress = true;
    lists.cboNSAdjust = "0";
    ns = 0;
  }
  if (away_value + ew > max || away_value + ew < 0) {
    ui.Message("Invalid EW Adjust");
    suppress = true;
    lists.cboEWAdjust = "0";
    ew = 0;
  }
  // The old entry is freed before a free entry is sought, so a replacement can reuse its place.
  MatchAdjustDelete(section, table, round);
  if (ns == 0 && ew == 0) return true;  // the freed entry still has to be saved
  for (int i = 1; i <= kMatchAdjustEntries; ++i) {
    MatchAdjust& m = section.MatchAdjusts(i);
    if (IsTrue(m.InUse)) continue;
    m.InUse = kTrue;
    m.Table = static_cast<int16_t>(table);
    m.Round = static_cast<uint8_t>(round);
    m.NSAdjust = static_cast<float>(ns);
    m.EWAdjust = static_cast<float>(ew);
    return true;
  }
  // When every entry is in use, the new values are not kept. Any earlier entry for this table and
  // round has already been freed, so true is still returned.
  ui.Message("Exceeded maximum Match adjusts per Section - " + std::to_string(kMatchAdjustEntries));
  return true;
}

void MatchAdjustShow(const EventRecord& section, int table, int round, int max,
                     MatchAdjustLists& lists, bool& suppress) {
  // Setting suppress first stops the list changes below from reaching MatchAdjustSet.
  suppress = true;
  lists.cboNSAdjust = "0";
  lists.cboEWAdjust = "0";
  auto shown = [max](float v, std::string& list) {
    double d = v;
    // A stored value is shown only when it is within ±max and a multiple of 0.5, so that
    // AdjustText gives a text the list holds; otherwise the list keeps "0".
    if (d >= -max && d <= max && d * 2 == std::floor(d * 2)) list = AdjustText(d);
  };
  for (int i = 1; i <= kMatchAdjustEntries; ++i) {
    const MatchAdjust& m = section.MatchAdjusts(i);
    if (IsTrue(m.InUse) && m.Table == table && m.Round == round) {
      shown(m.NSAdjust, lists.cboNSAdjust);
      shown(m.EWAdjust, lists.cboEWAdjust);
      break;
    }
  }
  suppress = false;
}

// ---- Weighted scores ----

int FindSplitSlot(const EventRecord& section, int board, int table) {
  // Slots are numbered 1..kSplitSlotCount, so 0 can stand for no slot.
  for (int k = 1; k <= kSplitSlotCount; ++k) {
    const SplitSlot& s = section.SplitSlots(k);
    if (IsTrue(s.InUse) && s.Board == board && s.Table == table) return k;
  }
  return 0;
}

void SplitScoreDelete(EventRecord& section, int board, int table) {
  if (int k = FindSplitSlot(section, board, table)) section.SplitSlots(k).InUse = kFalse;
}

SplitScoreResult SplitScoreSet(EventRecord& section, const WeightedScoresBox& box, int board,
                               int table, const ScoreLegality& legal) {
  SplitScoreResult result;
  std::array<RowValues, kSplitComponents> rows;
  int ns_total = 0, ew_total = 0;
  // Every complete row is checked for legality before the totals are judged, and the section is
  // not changed until all the checks pass.
  for (int r = 0; r < kSplitComponents; ++r) {
    rows[r] = ReadRow(box[r]);
    if (!rows[r].complete) continue;
    if (!legal(rows[r].score, board)) {
      result.error = "Illegal Score";
      return result;
    }
    // A "Both" row counts toward both totals, and an "NS" or "EW" row toward one. For example,
    // rows of 60 Both, 40 NS and 40 EW give totals of 100 and 100.
    if (rows[r].side != "EW") ns_total += rows[r].weight;
    if (rows[r].side != "NS") ew_total += rows[r].weight;
  }
  if (ns_total != 100 || ew_total != 100) {
    result.error = "Please assign NS/EW Percents to 100% in the Weighted Scores box";
    return result;
  }
  SplitScoreDelete(section, board, table);
  int k = 1;
  while (k <= kSplitSlotCount && IsTrue(section.SplitSlots(k).InUse)) ++k;
  if (k > kSplitSlotCount) {
    result.error = "Maximum of 5 artificial scores";
    return result;
  }
  SplitSlot& slot = section.SplitSlots(k);
  for (int r = 0; r < kSplitComponents; ++r) {
    SplitEntry& e = slot.Entries(r + 1);
    // Each entry is reset first, so components left from the slot's earlier use are cleared and
    // incomplete rows stay at weight 0.
    e = SplitEntry{};
    if (!rows[r].complete) continue;
    e.Weight = static_cast<uint8_t>(rows[r].weight);
    e.Score = static_cast<int16_t>(rows[r].score);
    e.Side = rows[r].side;
  }
  slot.Board = static_cast<uint8_t>(board);
  slot.Table = static_cast<uint8_t>(table);
  slot.InUse = kTrue;
  result.stored = true;
  // Slot k gives the cell code 8000 + k; for example, slot 3 gives "8003".
  result.code = std::to_string(kSplitScoreBase + k);
  return result;
}

bool SplitScoreShow(Ui& ui, const EventRecord& section, int board, int table,
                    WeightedScoresBox& box) {
  int k = FindSplitSlot(section, board, table);
  if (k == 0) {
    ui.Message("This is not an Assigned Score");
    return false;
  }
  for (int r = 0; r < kSplitComponents; ++r) {
    const SplitEntry& e = section.SplitSlots(k).Entries(r + 1);
    box[r].cboPercent = std::to_string(e.Weight);
    // A zero weight marks an unused component: its score is shown blank and its side as "Both".
    bool used = e.Weight != 0;
    box[r].txtAssignedScore = used ? std::to_string(e.Score) : std::string();
    box[r].cboNSEWScore = used ? e.Side.Get() : std::string("Both");
  }
  return true;
}

}  // namespace swiss
