/*
 * Fills award lists indexed by place 1..kMaxTeams, with index 0 unused, using four schemes. A
 * curve falls from a top award to a lowest one. A scale is built from rows, each giving a top
 * award and a decrement per place down to its LowPlace. A linear local scale falls in whole steps.
 * A Swiss teams scale is derived from the field size. Scale-based schemes then pass through
 * AdjustForTies. Writes to places outside the table are ignored.
 */
#include "masterpoints/mp_awards.h"

#include <algorithm>
#include <cmath>

#include "masterpoints/mp_rounding.h"
#include "scoring/rounding.h"

namespace swiss {
namespace {

// Places beyond the table are never written (a scale may name places up to 32768).
bool InTable(int place) { return place >= 1 && place <= kMaxTeams; }

float Award(const AwardList& awards, int place) {
  return InTable(place) ? awards[static_cast<size_t>(place)] : 0.0f;
}

void SetAward(AwardList& awards, int place, double value) {
  if (InTable(place)) awards[static_cast<size_t>(place)] = static_cast<float>(value);
}

constexpr const char* kTooManyPlaces = "Invalid Masterpoint Scale - NumPlaces too large";

}  // namespace

AwardList NewAwards() { return AwardList(static_cast<size_t>(kMaxTeams) + 1, 0.0f); }

// For each place k with a positive award and a tie group larger than one, this averages the awards
// of places k..k+size-1 and writes the share to k only. The share is taken up to `unit` and raised
// to at least `minimum`. For example, tied places at 2.00 and 1.50 with unit 0.25 give 3.50/2 =
// 1.75.
void AdjustForTies(AwardList& awards, int n, double minimum, double unit, const TieRule& ties) {
  for (int k = 1; k <= std::min(n, kMaxTeams); ++k) {
    int size = ties.PlaceSize(k);
    if (Award(awards, k) <= 0 || size <= 1) continue;
    if (ties.australia && k == n) continue;  // each tied team keeps the last place's award
    double sum = 0;
    for (int j = k; j < k + size; ++j) sum += FloatDecimal(Award(awards, j));
    double share = RoundUpTo(RoundHalfAway(sum, 2) / size, unit);
    SetAward(awards, k, std::max(share, minimum));
  }
}

void SetAwardsHRs(AwardList& awards, int n, float top, float lowest) {
  const double t = FloatDecimal(top), l = FloatDecimal(lowest);
  // With two places, the top and lowest awards are used directly.
  if (n == 2) {
    SetAward(awards, 1, RoundHalfAway(t, 2));
    SetAward(awards, 2, RoundHalfAway(l, 2));
    return;
  }
  // For n=8: r=2, h=0, lambda=4 and m=a/4, with a=t-l. Place 1 gets t. Place 4 gets l+a/4 from
  // both formulas, so the curve is continuous there. Place 8 gets l.
  const double r = std::sqrt(n / 2.0);
  const double a = (t - l) * (r - 1), h = r - 2, lambda = (n - r + 2) / 2;
  const double m = a / (h + lambda);
  for (int k = 1; k <= std::min(n, kMaxTeams); ++k) {
    double award = k <= lambda ? l + a / (k + h) : l + m * (n - k) / (n - lambda);
    SetAward(awards, k, RoundHalfAway(award, 2));
  }
}

bool SetAwardsSP(Ui& ui, AwardList& awards, const std::vector<SPScaleRow>& rows, int competitors,
                 bool quarter, const TieRule& ties) {
  // q is the next place to fill. A row with LowPlace below 1 or with Top 0 ends the scale, and a
  // row whose LowPlace is already covered is skipped. A row (3, 2.0, 0.5) starting from q=1 gives
  // 2.0, 1.5 and 1.0.
  int q = 1;
  for (const SPScaleRow& row : rows) {
    if (row.LowPlace < 1) break;
    if (row.LowPlace < q) continue;
    if (row.Top == 0) break;
    SetAward(awards, q, row.Top);
    float award = row.Top;
    for (++q; q <= row.LowPlace; ++q) {
      award -= row.Decrement;
      if (award < 0) {
        ui.Message("Invalid Masterpoint Scale - GP award less than 0?");
        return false;
      }
      SetAward(awards, q, award);
    }
  }
  const int places = q - 1;
  if (competitors < places) {
    ui.Message(kTooManyPlaces);
    return false;
  }
  // The last scale place's award is the floor for tied shares, and quarter-point scales share in
  // steps of 0.25.
  AdjustForTies(awards, places, FloatDecimal(Award(awards, places)), quarter ? 0.25 : 0.001, ties);
  return true;
}

bool SetAwardsLocal(Ui& ui, AwardList& awards, int competitors, int top, int lowest, int n,
                    const TieRule& ties) {
  if (top <= 0) return false;
  for (int k = 1; k <= std::min(n, kMaxTeams); ++k) {
    // For top=12 and n=4 this gives 12, 9, 6 and 3, each raised to at least `lowest`.
    double award = RoundUpTo(top - (k - 1) * static_cast<double>(top) / n, 1);
    SetAward(awards, k, std::max(award, static_cast<double>(lowest)));
  }
  if (competitors < n) {
    ui.Message(kTooManyPlaces);
    return true;
  }
  AdjustForTies(awards, n, lowest, 1, ties);
  return false;
}

void SetAwardsSwissTeamsCG(Ui& ui, AwardList& awards, int competitors, const TieRule& ties) {
  const int n = competitors;
  // For n=24: d=1, f=2, e=4 and m=3. The rows then give place 1 1.25, place 2 0.75, place 3 0.5
  // and place 4 0.25.
  const double d = RoundUpTo(n / 24.0, 0.25);
  const int f = (n + 11) / 12, e = (n + 5) / 6;
  const int m = n < 19 ? f + 1 : f + (e - f) / 2;
  auto row = [](int low, double top, double dec) {
    return SPScaleRow{static_cast<int16_t>(low), static_cast<float>(top), static_cast<float>(dec)};
  };
  std::vector<SPScaleRow> rows;
  if (n >= 19) {
    rows = {row(f - 1, d + 0.25, 0.5), row(f, 0.75, 0), row(m, 0.5, 0), row(e, 0.25, 0)};
  } else if (n >= 13) {
    rows = {row(f - 1, d + 0.25, 0.5), row(f, 0.75, 0), row(m, 0.25, 0)};
  } else {
    rows = {row(f, d + 0.25, 0.5), row(e, 0.25, 0)};
  }
  SetAwardsSP(ui, awards, rows, competitors, true, ties);
}

}  // namespace swiss
