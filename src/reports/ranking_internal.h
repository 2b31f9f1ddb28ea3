// Helpers shared by the totals and ranking files (not for other modules).
#pragma once

#include <cmath>

#include "app/error.h"
#include "app/workspace.h"
#include "scoring/match_tables.h"
#include "scoring/rounding.h"

namespace swiss::ranking_detail {

// The round the totals were last ranked at (GetRankVPs); wins, draws, head-to-head and the IMP
// quotient look no further. 0: not ranked since the last GetTotals (the last assigned round
// counts).
struct RankedRound {
  int round = 0;
};

// Runs `body`; a fault is shown with the procedure's name and gives false.
template <class F>
bool Trapped(Workspace& ws, const char* procedure, const char* module, F&& body,
             bool is_form = false) {
  try {
    return body();
  } catch (...) {
    ReportCurrentError(ws.ui, procedure, module, is_form);
    return false;
  }
}

// The slot of entry i of the current event's SectionSlots (checked).
inline int ComponentSlot(const EventRecord& control, int i) {
  if (i < 1 || i > kMaxComponents) ThrowSubscriptOutOfRange();
  int slot = control.SectionSlots(i);
  if (slot < 1 || slot > kMaxSlots) ThrowSubscriptOutOfRange();
  return slot;
}

// A count read from a record used as an upper loop bound over a fixed array.
inline int Bound(int value, int limit) {
  if (value > limit) ThrowSubscriptOutOfRange();
  return value < 0 ? 0 : value;
}

// RoundHalfAway(value, 2) with a shortcut: away from a half-hundredth the decimal reading cannot
// change the result, which is then the nearest hundredth; only near a half does the exact decimal
// rounding run. Totals are summed on every round of every team, so this matters.
inline double RoundTo2(double value) {
  double scaled = value * 100.0;
  if (std::isfinite(scaled) && std::fabs(scaled) < 1e9) {
    double whole = std::floor(scaled);
    double frac = scaled - whole;
    if (std::fabs(frac - 0.5) > 1e-3) return std::round(scaled) / 100.0;
  }
  return RoundHalfAway(value, 2);
}

}  // namespace swiss::ranking_detail
