// The threshold rows of the fixed VP scales, and the look-up that turns a margin into VPs.
#include "scoring/vp_threshold.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace swiss {
namespace {

// The widest rows, on the 25- and 30-point scales, have 15 bounds. Shorter rows are padded with
// zeros, and only their first bound_count entries are read.
constexpr int kMaxBounds = 15;
using Bounds = std::array<int, kMaxBounds>;

struct RangeRow {
  int max_boards;  // the row serves match lengths up to this (from the previous row's + 1)
  Bounds bounds;
};

struct ScaleData {
  ThresholdScaleInfo info;
  std::span<const RangeRow> rows;
};

// A margin up to bounds[i] scores middle + i. For example, 12 IMPs over 8 boards uses the row up
// to 9, stops at i = 5 (12 <= 12) and gives 15 VPs.
constexpr RangeRow kHRA[] = {
    {4, {0, 1, 2, 4, 6, 8, 10, 13, 16, 20}},      {6, {0, 2, 4, 6, 8, 10, 12, 15, 19, 24}},
    {9, {0, 2, 4, 6, 9, 12, 15, 18, 23, 29}},     {13, {0, 3, 6, 9, 12, 15, 18, 22, 27, 35}},
    {19, {1, 4, 7, 10, 14, 18, 22, 27, 33, 42}},  {27, {1, 4, 8, 12, 16, 21, 26, 32, 39, 50}},
    {39, {1, 5, 10, 15, 20, 25, 31, 38, 47, 60}}, {55, {2, 7, 12, 18, 24, 30, 37, 46, 56, 72}},
};

constexpr RangeRow kHRATriple[] = {
    {3, {0, 2, 4, 6, 9}},     {4, {0, 2, 4, 7, 11}},   {6, {0, 2, 5, 9, 13}},
    {9, {1, 4, 7, 11, 15}},   {13, {1, 4, 8, 13, 19}}, {19, {1, 5, 10, 16, 23}},
    {27, {2, 7, 13, 20, 27}},
};

constexpr RangeRow kSBU[] = {
    {4, {0, 2, 4, 6, 8, 10, 12, 14, 16, 19}},    {6, {0, 2, 4, 6, 8, 11, 14, 17, 20, 24}},
    {9, {0, 2, 4, 6, 9, 12, 16, 20, 24, 29}},    {13, {0, 2, 5, 8, 11, 15, 19, 24, 29, 34}},
    {19, {1, 4, 8, 12, 16, 20, 24, 28, 33, 39}}, {27, {1, 4, 8, 12, 17, 22, 28, 34, 41, 49}},
    {39, {1, 4, 8, 13, 19, 25, 32, 40, 49, 59}}, {55, {1, 5, 10, 16, 23, 31, 39, 48, 58, 69}},
};

constexpr RangeRow kSBUTriple[] = {
    {3, {0, 2, 4, 7, 11}},  {4, {0, 2, 5, 9, 13}},    {6, {1, 4, 7, 11, 15}},
    {9, {1, 4, 8, 12, 17}}, {13, {1, 5, 10, 16, 23}}, {19, {2, 7, 13, 20, 27}},
};

constexpr RangeRow kACBL20[] = {
    {8, {0, 2, 4, 7, 10, 13, 16, 19, 23, 27}},    {11, {0, 2, 5, 9, 13, 17, 21, 25, 30, 35}},
    {15, {0, 3, 6, 10, 14, 19, 24, 29, 35, 41}},  {20, {1, 4, 8, 13, 18, 24, 31, 38, 46, 55}},
    {27, {2, 6, 11, 17, 24, 32, 41, 50, 60, 71}}, {36, {3, 8, 14, 21, 29, 38, 48, 59, 71, 84}},
};

// The repeated leading bounds leave bands that no margin can reach. In the first row, 0 IMPs gives
// index 0 (15-15), but 1 IMP already gives index 3, which is 18 VPs.
constexpr RangeRow kACBL30[] = {
    {8, {0, 0, 0, 1, 2, 3, 4, 6, 8, 10, 13, 16, 19, 23, 27}},
    {11, {0, 0, 0, 1, 2, 4, 6, 8, 11, 14, 17, 21, 25, 30, 35}},
    {15, {0, 0, 0, 2, 4, 6, 8, 11, 14, 18, 22, 26, 31, 36, 41}},
    {20, {1, 1, 1, 3, 6, 9, 12, 16, 20, 24, 29, 34, 40, 47, 55}},
    {27, {2, 2, 2, 5, 8, 12, 16, 21, 26, 31, 37, 44, 52, 61, 71}},
    {36, {2, 2, 2, 6, 10, 15, 20, 26, 33, 41, 50, 60, 71, 83, 95}},
};

// The 25-point rows, shared by the WBF pre-2013 and IRL scales over different board ranges.
constexpr Bounds k25[] = {
    {1, 4, 6, 8, 10, 12, 14, 16, 19, 22, 25, 29, 33, 37, 41},
    {1, 5, 8, 11, 14, 17, 20, 23, 26, 29, 33, 37, 41, 45, 50},
    {1, 6, 9, 12, 15, 18, 21, 25, 29, 33, 37, 41, 45, 50, 55},
    {1, 6, 9, 12, 16, 20, 24, 28, 32, 36, 40, 45, 50, 55, 61},
    {2, 7, 10, 14, 18, 22, 26, 30, 34, 38, 43, 48, 54, 60, 66},
    {2, 7, 11, 15, 19, 23, 27, 31, 36, 41, 46, 52, 58, 64, 71},
    {2, 8, 12, 16, 21, 26, 31, 36, 41, 47, 53, 59, 65, 72, 79},
    {3, 9, 14, 19, 24, 29, 34, 39, 45, 51, 57, 64, 71, 79, 87},
    {3, 10, 15, 20, 25, 31, 37, 43, 49, 55, 61, 68, 76, 85, 94},
    {3, 10, 16, 22, 28, 34, 40, 46, 52, 58, 65, 73, 82, 91, 100},
    {3, 11, 17, 23, 29, 36, 43, 50, 57, 64, 71, 79, 88, 97, 106},
    {3, 11, 18, 25, 32, 39, 46, 53, 60, 68, 76, 84, 93, 102, 112},
    {4, 12, 20, 28, 36, 44, 52, 60, 68, 76, 84, 93, 102, 112, 123},
    {4, 13, 21, 29, 37, 45, 53, 61, 70, 79, 89, 99, 110, 122, 135},
};

// Past 48 boards the last row still serves, because ThresholdRow falls back to it.
constexpr RangeRow kWBF[] = {
    {5, k25[0]},   {8, k25[1]},   {10, k25[2]},  {12, k25[3]}, {14, k25[4]},
    {16, k25[5]},  {20, k25[6]},  {24, k25[7]},  {28, k25[8]}, {32, k25[9]},
    {36, k25[10]}, {40, k25[11]}, {48, k25[12]},
};

// IRL skips k25[2] and spreads the rows differently, so 9..12 boards use k25[3], and 49..60 boards
// use k25[13].
constexpr RangeRow kIRL[] = {
    {5, k25[0]},   {8, k25[1]},   {12, k25[3]},  {14, k25[4]}, {16, k25[5]},
    {20, k25[6]},  {24, k25[7]},  {28, k25[8]},  {32, k25[9]}, {36, k25[10]},
    {40, k25[11]}, {48, k25[12]}, {60, k25[13]},
};

// Indexed by ThresholdScale.
const ScaleData kScales[] = {
    {{10, 10, 20, 55}, kHRA},     {{5, 5, 10, 27}, kHRATriple}, {{10, 10, 20, 55}, kSBU},
    {{5, 5, 10, 19}, kSBUTriple}, {{15, 15, 25, 48}, kWBF},     {{15, 15, 25, 60}, kIRL},
    {{10, 10, 20, 36}, kACBL20},  {{15, 15, 30, 36}, kACBL30},
};

const ScaleData& Data(ThresholdScale scale) { return kScales[static_cast<int>(scale)]; }

}  // namespace

const ThresholdScaleInfo& ScaleInfo(ThresholdScale scale) { return Data(scale).info; }

std::span<const int> ThresholdRow(ThresholdScale scale, int boards) {
  const ScaleData& data = Data(scale);
  // The search starts from the last row, so lengths beyond every max_boards use it. Otherwise the
  // first row in increasing max_boards that covers the length wins; for example, HRA with 10
  // boards takes the row up to 13.
  const RangeRow* row = &data.rows.back();
  for (const RangeRow& r : data.rows) {
    if (boards <= r.max_boards) {
      row = &r;
      break;
    }
  }
  // Only bound_count entries are exposed, which hides the zero padding of the shorter rows.
  return std::span<const int>(row->bounds.data(), data.info.bound_count);
}

// Returns the first index whose bound is at least |margin|, or n when the margin exceeds every
// bound. Margins are compared as floats, so 2.5 lies past a bound of 2.
int VPIndex(std::span<const int> row, float margin, int n) {
  float m = std::fabs(margin);
  for (int i = 0; i < n; ++i) {
    if (m <= static_cast<float>(row[i])) return i;
  }
  return n;
}

int ImpsToThresholdVPs(ThresholdScale scale, float margin, int boards) {
  const ThresholdScaleInfo& info = ScaleInfo(scale);
  int i = VPIndex(ThresholdRow(scale, boards), margin, info.bound_count);
  // A winner or a draw gets middle + i, capped at winner_cap; only WBF and IRL reach the cap
  // before the last index, where index 12 gives min(27, 25) = 25. A loser gets middle - i with no
  // cap, so the two shares there total 28.
  if (margin >= 0) return std::min(info.middle + i, info.winner_cap);
  return info.middle - i;
}

}  // namespace swiss
