// The two-table comparison of one board, IMPs and board-a-match, with the special score codes.
#include "scoring/board_comparison.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "scoring/rounding.h"
#include "scoring/score_codes.h"

namespace swiss {
namespace {

// kNobody covers any side text other than the three known ones; such a component counts for
// neither side.
enum class Side { kNobody, kBoth, kNS, kEW };

Side SideOf(const SplitEntry& e) {
  const std::string side = e.Side.Get();
  if (side == "Both") return Side::kBoth;
  if (side == "NS") return Side::kNS;
  if (side == "EW") return Side::kEW;
  return Side::kNobody;
}

const SplitSlot* SlotOf(const SplitSlots& slots, int code) {
  if (!IsWeightedScore(code)) return nullptr;
  // Codes 8001..8005 map to slots 1..5.
  return &slots(code - 8000);
}

// Sums of weight x points over the used components, per side (hundredths of the points).
template <class Points>
void WeighComponents(const SplitSlot& slot, Points points, int64_t& ns_sum, int64_t& ew_sum) {
  ns_sum = 0;
  ew_sum = 0;
  for (int i = 1; i <= decltype(SplitSlot::Entries)::kCount; ++i) {
    const SplitEntry& e = slot.Entries(i);
    if (e.Weight == 0) continue;
    // Weights are percentages, so the sums are in hundredths: a weight of 60 on 5 IMPs adds 300,
    // which is 3.00.
    const int64_t weighted = int64_t{e.Weight} * points(e.Score);
    const Side side = SideOf(e);
    if (side == Side::kNS || side == Side::kBoth) ns_sum += weighted;
    if (side == Side::kEW || side == Side::kBoth) ew_sum += weighted;
  }
}

// Board points, in twentieths, of an artificial percentage: 30 % or less 0, 50 % 1, 70 % or
// more 2, straight in between.
int PabTwentieths(int percent) { return std::clamp(percent, 30, 70) - 30; }

}  // namespace

const SplitSlots* SectionSplitSlots(Workspace& ws, int section) {
  // Each index is range-checked before use, so a bad event, section or slot number gives null
  // instead of reading outside the image.
  if (ws.CurrentEvent < 1 || ws.CurrentEvent > kMaxSlots) return nullptr;
  if (section < 1 || section > kMaxComponents) return nullptr;
  const int slot = ws.Current().SectionSlots(section);
  if (slot < 1 || slot > kMaxSlots) return nullptr;
  return &ws.image.Event(slot).SplitSlots;
}

BoardResult SplitScoreImps(const SplitSlots& slots, int code, int compare, bool weighted_here) {
  const SplitSlot* slot = SlotOf(slots, code);
  if (slot == nullptr) return {};
  int64_t ns_sum;
  int64_t ew_sum;
  WeighComponents(
      *slot, [&](int v) { return Imps(weighted_here ? compare + v : compare - v); }, ns_sum,
      ew_sum);
  // At the other table, its East-West pair is this table's North-South team.
  const int64_t ns = weighted_here ? ns_sum : ew_sum;
  // East-West's IMPs are the negative of North-South's from the same comparison, so the East-West
  // sum is negated.
  const int64_t ew = weighted_here ? -ew_sum : -ns_sum;
  return {static_cast<float>(RoundHalfAwayQuotient(ns, 100)),
          static_cast<float>(RoundHalfAwayQuotient(ew, 100))};
}

BoardResult SplitScoreImps(Workspace& ws, int section, int code, int compare, bool weighted_here) {
  const SplitSlots* slots = SectionSplitSlots(ws, section);
  return slots ? SplitScoreImps(*slots, code, compare, weighted_here) : BoardResult{};
}

BoardResult SplitScorePab(const SplitSlots& slots, int code, int compare) {
  const SplitSlot* slot = SlotOf(slots, code);
  if (slot == nullptr) return {};
  int64_t ns_sum;
  int64_t ew_sum;
  WeighComponents(
      *slot,
      [&](int v) {
        const int d = v - compare;
        // A component more than 10 points above the other table's score wins 2, a component within
        // 10 either way ties for 1, and anything lower gets 0. At compare 420, a component of 450
        // gives 2 and 410 gives 1.
        return d > 10 ? 2 : d >= -10 ? 1 : 0;
      },
      ns_sum, ew_sum);
  // For example, two Both components of 50 %, one worth 2 and one worth 1, give sums of 150 each,
  // so ns is 1.5 and ew is (200 - 150) / 100 = 0.5.
  return {static_cast<float>(ns_sum) / 100.0f, static_cast<float>(200 - ew_sum) / 100.0f};
}

BoardResult SplitScorePab(Workspace& ws, int section, int code, int compare) {
  const SplitSlots* slots = SectionSplitSlots(ws, section);
  return slots ? SplitScorePab(*slots, code, compare) : BoardResult{};
}

BoardResult Teamof4Imps(Workspace& ws, int section, int here, int partner_section, int other) {
  // An unscored table ends the comparison at once, before any code is inspected.
  if (here == kUnscored || other == kUnscored) return {};
  if (IsOrdinaryScore(here) && IsOrdinaryScore(other)) {
    const float v = static_cast<float>(Imps(here - other));
    return {v, -v};
  }
  // Artificial scores are checked before weighted ones, so an artificial score against a weighted
  // one goes to AdjImps.
  if (IsArtificialScore(here) || IsArtificialScore(other)) return AdjImps(3, here, other);
  if (IsWeightedScore(here) && IsOrdinaryScore(other)) {
    // Passing -other makes SplitScoreImps compute each component minus the other table's score.
    return SplitScoreImps(ws, section, here, -other, true);
  }
  if (IsWeightedScore(other) && IsOrdinaryScore(here)) {
    // The slot lives in the other table's section, which is why partner_section is used.
    return SplitScoreImps(ws, partner_section, other, here, false);
  }
  // Every other pairing, such as weighted against weighted, gives not played.
  return {};
}

BoardResult Teamof4Pab(Workspace& ws, int section, int here, int partner_section, int other,
                       int margin) {
  if (here == kUnscored || other == kUnscored) return {};
  if (IsOrdinaryScore(here) && IsOrdinaryScore(other)) {
    // With margin 10, 420 against 400 differs by 20 and wins, while 405 against 400 ties.
    if (here - other > margin) return {2, 0};
    if (other - here > margin) return {0, 2};
    return {1, 1};
  }
  if (!IsArtificialScore(here) && !IsArtificialScore(other)) {
    if (IsWeightedScore(here) && IsOrdinaryScore(other)) {
      return SplitScorePab(ws, section, here, other);
    }
    if (IsWeightedScore(other) && IsOrdinaryScore(here)) {
      const BoardResult r = SplitScorePab(ws, partner_section, other, here);
      return {r.ew, r.ns};  // the other table's North-South team is this table's East-West team
    }
    return {};
  }
  // Totals are kept in twentieths so that fractions stay exact until the final division.
  int ns = 0;  // twentieths of a board point
  int ew = 0;
  if (IsArtificialScore(here)) {
    ns += PabTwentieths(ArtificialNSPercent(here));
    ew += PabTwentieths(ArtificialEWPercent(here));
  }
  if (IsArtificialScore(other)) {
    // The other table's North-South pair is this table's East-West team, so its percentages cross
    // over.
    ew += PabTwentieths(ArtificialNSPercent(other));
    ns += PabTwentieths(ArtificialEWPercent(other));
  }
  if (IsArtificialScore(here) && IsArtificialScore(other)) {
    // With both tables artificial, each team gets two contributions of 0..40, and subtracting 20
    // brings the total back into range: 50 % at both tables gives 20 + 20 - 20 = 20, one board
    // point each. When only one table is artificial, the other table's score adds nothing.
    ns -= 20;
    ew -= 20;
  }
  return {static_cast<float>(ns) / 20.0f, static_cast<float>(ew) / 20.0f};
}

}  // namespace swiss
