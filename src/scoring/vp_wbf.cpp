// The WBF 2013 formula scales: VP(m) = H + H (1 - tau^(m/B)) / (1 - tau) with B = 15 sqrt(N).
#include "scoring/vp_wbf.h"

#include <algorithm>
#include <cmath>

#include "app/error.h"
#include "scoring/vp_threshold.h"

namespace swiss {
namespace {

// tau = ((sqrt 5 - 1) / 2)^3, held in single precision as the published scale does.
const float kTau = static_cast<float>(std::pow((std::sqrt(5.0) - 1.0) / 2.0, 3.0));

double BoardFactor(float boards) {
  if (!(boards > 0)) throw AppError(11, "Division by zero");
  return 15.0 * std::sqrt(static_cast<double>(boards));
}

// Nearest whole number, halves to the even one.
float RoundHalfEven(float x) {
  float r = std::round(x);  // halves away from zero
  if (std::fabs(x - std::trunc(x)) == 0.5f) r = 2.0f * std::round(x / 2.0f);
  return r;
}

float WBFCLookUp(float margin, float boards, float half) {
  WBFContinuousTable table = WBFContinuous(boards, half);
  WBFContinuousCC(table.entries, table.last);
  if (margin > static_cast<float>(table.last)) return 2 * half;
  if (margin < -static_cast<float>(table.last)) return 0;
  int k = static_cast<int>(RoundHalfEven(std::fabs(margin)));
  // Entries are whole hundredths, so the two-decimal rounding is exact: divide once.
  float x100 = margin >= 0 ? table.entries[k] : 200 * half - table.entries[k];
  return x100 / 100.0f;
}

float WBFDLookUp(float margin, float boards, int steps) {
  std::vector<int> bounds = WBFDiscrete(boards, steps);
  WBFDiscreteCC(bounds, steps);
  float top = static_cast<float>(bounds[steps - 1]);
  if (margin > top) return static_cast<float>(2 * steps);
  if (margin < -top) return 0;
  int i = VPIndex(bounds, margin, steps);
  return static_cast<float>(margin >= 0 ? steps + i : steps - i);
}

}  // namespace

WBFContinuousTable WBFContinuous(float boards, float half) {
  double b = BoardFactor(boards);
  WBFContinuousTable table;
  table.half = half;
  table.last = static_cast<int>(b) + 1;
  table.entries.resize(table.last + 1);
  const double tau = kTau;
  for (int k = 0; k <= table.last; ++k) {
    double v = half + half * (1.0 - std::pow(tau, k / b)) / (1.0 - tau);
    float entry = RoundHalfEven(static_cast<float>(v * 100.0));
    table.entries[k] = std::min(entry, 200 * half);
  }
  return table;
}

void WBFContinuousCC(std::vector<float>& entries, int& last) {
  // Raising entry k only changes the tests at k - 1, k and k + 1, and every test before k - 1
  // already held, so resuming at k - 1 finds the same next entry as a rescan from 1 would.
  int k = 1;
  while (k <= last - 1) {
    if (entries[k + 1] - entries[k] > entries[k] - entries[k - 1]) {
      entries[k] += 1;
      k = std::max(1, k - 1);
    } else {
      ++k;
    }
  }
  // The cap test uses the 20-point maximum for the triple variant as well.
  if (last >= 1 && entries[last] == 2000 && entries[last - 1] == 2000) --last;
}

float ImpsToWBFCVPs(float margin, float boards) { return WBFCLookUp(margin, boards, 10); }

float ImpsToWBFCTVPs(float margin, float boards) { return WBFCLookUp(margin, boards / 2, 5); }

std::vector<int> WBFDiscrete(float boards, int steps) {
  double b = BoardFactor(boards);
  const double tau = kTau;
  std::vector<int> bounds(steps);
  for (int i = 0; i < steps; ++i) {
    double vps = (steps + i + 0.5) / steps;  // the half point, as a fraction of H
    bounds[i] = static_cast<int>(b * std::log(1.0 - (1.0 - tau) * (vps - 1.0)) / std::log(tau));
  }
  return bounds;
}

void WBFDiscreteCC(std::vector<int>& bounds, int rows_to_check) {
  int i = 0;
  while (i < rows_to_check - 1) {
    int width = bounds[i + 1] - bounds[i];
    int before = i == 0 ? 2 * bounds[0] + 1 : bounds[i] - bounds[i - 1];
    if (width < before) {
      --bounds[i];
      i = 0;
    } else {
      ++i;
    }
  }
}

float ImpsToWBFDVPs(float margin, float boards) { return WBFDLookUp(margin, boards, 10); }

float ImpsToWBFDTVPs(float margin, float boards) { return WBFDLookUp(margin, boards / 2, 5); }

}  // namespace swiss
