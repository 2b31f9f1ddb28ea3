// The fixed victory-point scales: one row of IMP bounds per range of match lengths. A margin's
// index is the number of bounds it exceeds; the team gets the drawn value plus or minus it.
#pragma once

#include <span>

namespace swiss {

enum class ThresholdScale { kHRA, kHRATriple, kSBU, kSBUTriple, kWBF, kIRL, kACBL20, kACBL30 };

struct ThresholdScaleInfo {
  int middle;          // VPs of a drawn match (M)
  int bound_count;     // bounds per row (n)
  int winner_cap;      // most VPs a winner gets: 25 on the 25-point scales, else 2M
  int largest_boards;  // board count of the last row; longer matches use that row
};

const ThresholdScaleInfo& ScaleInfo(ThresholdScale scale);

// The bounds t(0)..t(n-1) for a match of `boards` boards. Longer matches than the last range use
// the last row; 0 boards uses the first.
std::span<const int> ThresholdRow(ThresholdScale scale, int boards);

// The first i with |margin| <= row[i], or n when the margin exceeds every bound.
int VPIndex(std::span<const int> row, float margin, int n);

// This team's VPs for its IMP margin: M + i when the margin is 0 or more (at most the winner's
// cap), M - i when it is negative.
int ImpsToThresholdVPs(ThresholdScale scale, float margin, int boards);

inline int ImpsToHRAVPs(float m, int boards) {
  return ImpsToThresholdVPs(ThresholdScale::kHRA, m, boards);
}
inline int ImpsToSBUVPs(float m, int boards) {
  return ImpsToThresholdVPs(ThresholdScale::kSBU, m, boards);
}
inline int ImpsToACBL20VPs(float m, int boards) {
  return ImpsToThresholdVPs(ThresholdScale::kACBL20, m, boards);
}
inline int ImpsToACBL30VPs(float m, int boards) {
  return ImpsToThresholdVPs(ThresholdScale::kACBL30, m, boards);
}
inline int ImpsToWBFVPs(float m, int boards) {
  return ImpsToThresholdVPs(ThresholdScale::kWBF, m, boards);
}
inline int ImpsToIRLVPs(float m, int boards) {
  return ImpsToThresholdVPs(ThresholdScale::kIRL, m, boards);
}
inline int ImpsToHRAVPTriple(float m, int boards) {
  return ImpsToThresholdVPs(ThresholdScale::kHRATriple, m, boards);
}
inline int ImpsToSBUVPTriple(float m, int boards) {
  return ImpsToThresholdVPs(ThresholdScale::kSBUTriple, m, boards);
}

}  // namespace swiss
