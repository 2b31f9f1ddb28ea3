// The WBF 2013 formula scales: the tables they build and their corrections.
#include "scoring/vp_wbf.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/error.h"
#include "scoring/vp_threshold.h"

namespace swiss {
namespace {

// The discrete table is built first and then corrected in place; the tables below are compared
// against this build-then-correct order.
std::vector<int> CorrectedDiscrete(float boards, int steps) {
  auto bounds = WBFDiscrete(boards, steps);
  WBFDiscreteCC(bounds, steps);
  return bounds;
}

// Three match lengths, each with ten bounds that rise from left to right.
TEST(WBFDiscrete, ReproducesThePublishedTables) {
  EXPECT_EQ(CorrectedDiscrete(8, 10), (std::vector<int>{0, 3, 6, 9, 12, 16, 20, 25, 30, 38}));
  EXPECT_EQ(CorrectedDiscrete(16, 10), (std::vector<int>{1, 4, 8, 12, 17, 22, 28, 35, 43, 53}));
  EXPECT_EQ(CorrectedDiscrete(32, 10), (std::vector<int>{2, 7, 12, 18, 24, 32, 40, 50, 61, 76}));
}

TEST(WBFDiscreteCC, LowersABoundUntilNoBandIsNarrowerThanTheOneBefore) {
  std::vector<int> bounds = {2, 4, 9};  // the second band (2 wide) is narrower than the draw (5)
  WBFDiscreteCC(bounds, 3);
  // The correction lowers only the first bound, from 2 to 1, and leaves the others unchanged.
  EXPECT_EQ(bounds, (std::vector<int>{1, 4, 9}));
  bounds = {0, 3, 5, 9};  // band widths 1, 3, 2, 4: the third must widen by lowering t(1)
  WBFDiscreteCC(bounds, 4);
  EXPECT_EQ(bounds, (std::vector<int>{0, 2, 5, 9}));
}

// The expected VP for a margin m on this 10-VP scale is 10 above the fifth bound, 0 below its
// negative, and otherwise 5 plus or minus the VPIndex of |m|. The function is called with 8 boards
// but checked against the table built for 4.
TEST(WBFDiscrete, TripleUsesHalfTheShortMatchOverFiveSteps) {
  auto bounds = CorrectedDiscrete(4, 5);
  for (float m = -40; m <= 40; m += 1) {
    float expected = m > bounds[4]    ? 10
                     : m < -bounds[4] ? 0
                     : m >= 0         ? 5 + VPIndex(bounds, m, 5)
                                      : 5 - VPIndex(bounds, m, 5);
    EXPECT_EQ(ImpsToWBFDTVPs(m, 8), expected) << m;
  }
}

// The entries are indexed by IMP margin in hundredths of a VP, so entries[0] = 1000 is 10.00 VPs
// and 2000 is the 20-VP maximum. The correction moves `last` from 61 back to 60.
TEST(WBFContinuous, SixteenBoardsEndsAtSixtyAfterTheCorrection) {
  auto table = WBFContinuous(16, 10);
  EXPECT_EQ(table.last, 61);
  WBFContinuousCC(table.entries, table.last);
  EXPECT_EQ(table.last, 60);
  EXPECT_EQ(table.entries[59], 1993);
  EXPECT_EQ(table.entries[60], 2000);
  const float first[] = {1000, 1031, 1061, 1091, 1120, 1148, 1176, 1203};
  for (int k = 0; k < 8; ++k) EXPECT_EQ(table.entries[k], first[k]) << k;
}

// The steps 10, 20, 10 grow at the middle entry, so it is raised from 1010 to 1015 and the steps
// become 15, 15, 10.
TEST(WBFContinuousCC, RaisesEntriesUntilTheStepsNeverGrow) {
  std::vector<float> entries = {1000, 1010, 1030, 1040};
  int last = 3;
  WBFContinuousCC(entries, last);
  EXPECT_EQ(entries, (std::vector<float>{1000, 1015, 1030, 1040}));
  EXPECT_EQ(last, 3);
  // The steps 60, 40, 0 never grow, so no entry changes; only `last` is cut back to 2, the first
  // index holding 2000.
  entries = {1900, 1960, 2000, 2000};
  WBFContinuousCC(entries, last);
  EXPECT_EQ(last, 2);
}

// For a margin m the test looks up k = |m|; a negative margin takes the mirror value, 1000 minus
// the entry, on 10 VPs. Beyond `last` the result is 10 or 0.
TEST(WBFContinuous, TripleUsesHalfTheShortMatchAndTenVPs) {
  auto table = WBFContinuous(4, 5);
  WBFContinuousCC(table.entries, table.last);
  EXPECT_EQ(table.last, 31);  // 15 * 2 + 1; the 2000 test never drops a triple entry
  for (int m = -35; m <= 35; ++m) {
    int k = std::abs(m);
    float expected = k > table.last ? (m > 0 ? 10 : 0)
                     : m >= 0       ? table.entries[k] / 100.0f
                                    : (1000 - table.entries[k]) / 100.0f;
    EXPECT_FLOAT_EQ(ImpsToWBFCTVPs(static_cast<float>(m), 8), expected) << m;
  }
  // At a zero margin the result is the midpoint, so entries[0] must be 500.
  EXPECT_EQ(ImpsToWBFCTVPs(0, 8), 5);
}

// Each of these three functions throws AppError when the board count is 0.
TEST(WBFScales, NoBoardsIsAFault) {
  EXPECT_THROW(ImpsToWBFCVPs(3, 0), AppError);
  EXPECT_THROW(ImpsToWBFDVPs(3, 0), AppError);
  EXPECT_THROW(ImpsToWBFCTVPs(3, 0), AppError);
}

// With one board, a level match still gives the midpoint, 5, and a 100-IMP margin reaches the
// 10-VP cap.
TEST(WBFScales, OneBoardShortMatchStillWorks) {
  EXPECT_EQ(ImpsToWBFDTVPs(0, 1), 5);
  EXPECT_EQ(ImpsToWBFDTVPs(100, 1), 10);
  EXPECT_FLOAT_EQ(ImpsToWBFCTVPs(0, 1), 5);
}

}  // namespace
}  // namespace swiss
