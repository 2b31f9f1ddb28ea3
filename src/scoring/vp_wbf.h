// The WBF 2013 victory-point scales, computed from the number of boards: the continuous scale
// (VPs to two decimals) and the discrete scale (whole VPs), each with its triple variant.
#pragma once

#include <vector>

namespace swiss {

// VPs x 100 for each whole IMP margin 0..last (index = IMPs); beyond `last` the winner gets 2H.
struct WBFContinuousTable {
  std::vector<float> entries;
  int last = 0;
  float half = 10;  // H: 10 for the 20-point scale, 5 for the triple variant
};

// Builds the uncorrected table for N boards (N is half the short-match boards for the triple
// variant). Throws AppError when N is not positive (the formula divides by it).
WBFContinuousTable WBFContinuous(float boards, float half);
// Convexity correction: raises entries by one hundredth until no step is larger than the one
// before it, then drops a final entry that only repeats the maximum.
void WBFContinuousCC(std::vector<float>& entries, int& last);

// VPs 0..20 (two decimals) for a match of `boards` boards.
float ImpsToWBFCVPs(float margin, float boards);
// VPs 0..10 (two decimals) for a short triple match of `boards` boards.
float ImpsToWBFCTVPs(float margin, float boards);

// The S bounds of the discrete scale for N boards (S = 10, or 5 for the triple variant), before
// correction. Throws AppError when N is not positive.
std::vector<int> WBFDiscrete(float boards, int steps);
// Band-width correction: lowers bounds until no band is narrower than the one before it.
void WBFDiscreteCC(std::vector<int>& bounds, int rows_to_check);

// Whole VPs 0..20 for a match of `boards` boards.
float ImpsToWBFDVPs(float margin, float boards);
// Whole VPs 0..10 for a short triple match of `boards` boards.
float ImpsToWBFDTVPs(float margin, float boards);

}  // namespace swiss
