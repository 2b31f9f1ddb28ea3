// ImpsToVPs over every scale: the worked margins, the not-played marker, byes, and the properties
// every scale keeps for every match length.
#include "scoring/vp_scales.h"

#include <gtest/gtest.h>

#include <cmath>

#include "scoring/vp_threshold.h"

namespace swiss {
namespace {

struct Case {
  int scale;
  int boards;
  float margin;
  float vps;
  float opp;
};

class ImpsToVPsExamples : public ::testing::TestWithParam<Case> {};

TEST_P(ImpsToVPsExamples, GiveBothTeamsTheirVPs) {
  const Case& c = GetParam();
  auto split = ImpsToVPs(kScoringImpsToVPs, c.scale, c.margin, c.boards, false);
  ASSERT_TRUE(split.has_value());
  EXPECT_FLOAT_EQ(split->vps, c.vps);
  EXPECT_NEAR(split->opp_vps, c.opp, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(
    Worked, ImpsToVPsExamples,
    ::testing::Values(
        // HRA, 8 boards, and a losing margin of 3 (index 2).
        Case{0, 8, 0, 10, 10}, Case{0, 8, 1, 11, 9}, Case{0, 8, 2, 11, 9}, Case{0, 8, 24, 19, 1},
        Case{0, 8, 30, 20, 0}, Case{0, 8, -3, 8, 12},
        // HRA, 4 boards.
        Case{0, 4, 20, 19, 1}, Case{0, 4, 21, 20, 0},
        // Beyond the last range: HRA 60 boards uses the 40-55 row.
        Case{0, 60, 72, 19, 1}, Case{0, 60, 73, 20, 0}, Case{0, 200, 2, 10, 10},
        Case{0, 200, 3, 11, 9},
        // WBF pre-2013, 16 boards: the winner stops at 25 while the loser goes on down.
        Case{2, 16, 70, 25, 1}, Case{2, 16, 72, 25, 0}, Case{2, 16, -70, 1, 25},
        Case{2, 16, 36, 23, 7}, Case{2, 16, 41, 24, 6}, Case{2, 16, 46, 25, 5},
        Case{2, 16, 52, 25, 4},
        // IRL has a row of its own for 49-60 boards.
        Case{3, 60, 135, 25, 1}, Case{3, 60, 136, 25, 0}, Case{2, 60, 123, 25, 1},
        // ACBL30, 8 boards: the three leading bounds of 0.
        Case{5, 8, 0, 15, 15}, Case{5, 8, 1, 18, 12}, Case{5, 8, 28, 30, 0},
        // ACBL20 and SBU.
        Case{4, 16, 55, 19, 1}, Case{4, 16, 56, 20, 0}, Case{1, 4, 19, 19, 1},
        // WBF continuous, 16 boards: 0..7 IMPs, the top of the table, beyond it.
        Case{6, 16, 0, 10.00f, 10.00f}, Case{6, 16, 1, 10.31f, 9.69f},
        Case{6, 16, 2, 10.61f, 9.39f}, Case{6, 16, 3, 10.91f, 9.09f}, Case{6, 16, 4, 11.20f, 8.80f},
        Case{6, 16, 5, 11.48f, 8.52f}, Case{6, 16, 6, 11.76f, 8.24f}, Case{6, 16, 7, 12.03f, 7.97f},
        Case{6, 16, 59, 19.93f, 0.07f}, Case{6, 16, 60, 20, 0}, Case{6, 16, 61, 20, 0},
        Case{6, 16, 500, 20, 0}, Case{6, 16, -59, 0.07f, 19.93f}, Case{6, 16, -61, 0, 20},
        // Margins between whole IMPs round to the nearest, halves to even.
        Case{6, 16, 2.5f, 10.61f, 9.39f}, Case{6, 16, 3.5f, 11.20f, 8.80f},
        Case{6, 16, 60.5f, 20, 0},
        // WBF continuous, 8 boards.
        Case{6, 8, 1, 10.44f, 9.56f}, Case{6, 8, 2, 10.86f, 9.14f}, Case{6, 8, 3, 11.27f, 8.73f},
        Case{6, 8, 4, 11.67f, 8.33f},
        // WBF discrete at the bounds of 8 boards (0 3 6 9 12 16 20 25 30 38).
        Case{7, 8, 0, 10, 10}, Case{7, 8, 1, 11, 9}, Case{7, 8, 3, 11, 9}, Case{7, 8, 4, 12, 8},
        Case{7, 8, 38, 19, 1}, Case{7, 8, 39, 20, 0}, Case{7, 8, -16, 5, 15},
        // ... of 16 boards (1 4 8 12 17 22 28 35 43 53) and 32 (2 7 12 18 24 32 40 50 61 76).
        Case{7, 16, 1, 10, 10}, Case{7, 16, 2, 11, 9}, Case{7, 16, 53, 19, 1},
        Case{7, 16, 54, 20, 0}, Case{7, 32, 2, 10, 10}, Case{7, 32, 3, 11, 9},
        Case{7, 32, 76, 19, 1}, Case{7, 32, 77, 20, 0}));

TEST(ImpsToVPs, NotPlayedGivesNothingToEitherTeamOnEveryScale) {
  for (int scale = 0; scale <= 9; ++scale) {
    for (int method : {0, 1}) {
      for (bool triple : {false, true}) {
        for (float m : {29999.0f, -29999.0f}) {
          auto split = ImpsToVPs(method, scale, m, 16, triple);
          ASSERT_TRUE(split.has_value()) << scale;
          EXPECT_EQ(split->vps, 0);
          EXPECT_EQ(split->opp_vps, 0);
        }
      }
    }
  }
}

TEST(ImpsToVPs, PointABoardPassesTheMarginThrough) {
  auto split = ImpsToVPs(kScoringPointABoard, 7, 3.5f, 8, false);
  ASSERT_TRUE(split.has_value());
  EXPECT_EQ(split->vps, 3.5f);
  EXPECT_EQ(split->opp_vps, -3.5f);
}

TEST(ImpsToVPs, NothingToConvertWithLeavesTheCallersValues) {
  EXPECT_FALSE(ImpsToVPs(0, 8, 5, 16, false).has_value());   // unknown scale
  EXPECT_FALSE(ImpsToVPs(0, 255, 5, 16, true).has_value());  // unknown scale, triple
  EXPECT_FALSE(ImpsToVPs(2, 0, 5, 16, false).has_value());   // no scale for method 2
  for (int scale : {2, 3, 4, 5}) {
    EXPECT_FALSE(ImpsToVPs(0, scale, 5, 8, true).has_value()) << scale;  // no triple variant
  }
}

TEST(ImpsToVPs, TakesTheEventsMethodAndScale) {
  EventRecord ev;
  ev.ScoringMethod = 0;
  ev.VPScale = 5;
  auto split = ImpsToVPs(ev, 1, 8, false);
  ASSERT_TRUE(split.has_value());
  EXPECT_EQ(split->vps, 18);
  EXPECT_EQ(split->opp_vps, 12);
}

struct TripleCase {
  int scale;
  int boards;
  float margin;
  float vps;
};

class TripleExamples : public ::testing::TestWithParam<TripleCase> {};

TEST_P(TripleExamples, ShareTenVPs) {
  const TripleCase& c = GetParam();
  auto split = ImpsToVPs(kScoringImpsToVPs, c.scale, c.margin, c.boards, true);
  ASSERT_TRUE(split.has_value());
  EXPECT_FLOAT_EQ(split->vps, c.vps);
  EXPECT_NEAR(split->opp_vps, 10 - c.vps, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(
    Worked, TripleExamples,
    ::testing::Values(
        // HRA triple, 4 boards (0 2 4 7 11), and beyond its last range (27).
        TripleCase{0, 4, 7, 8}, TripleCase{0, 4, 8, 9}, TripleCase{0, 4, 12, 10},
        TripleCase{0, 40, 27, 9}, TripleCase{0, 40, 28, 10},
        // SBU triple, 3 boards (0 2 4 7 11) and 19 (2 7 13 20 27).
        TripleCase{1, 3, -5, 2}, TripleCase{1, 19, 2, 5}, TripleCase{1, 19, 28, 10},
        // WBF discrete with 8 boards per short match: the 4-board bounds over 5 steps.
        TripleCase{7, 8, 1, 5}, TripleCase{7, 8, 2, 6}, TripleCase{7, 8, 24, 9},
        TripleCase{7, 8, 25, 10}, TripleCase{7, 8, -25, 0}));

TEST(ByeVPs, EighteenWhereADrawIsFifteenAll) {
  const int expected[] = {14, 14, 18, 18, 14, 18, 14, 14};
  for (int code = 0; code < 8; ++code) EXPECT_EQ(ByeVPs(code), expected[code]) << code;
}

TEST(VPScaleName, NamesEveryCode) {
  const char* names[] = {"HRA", "SBU", "WBF", "IRL", "ACBL20", "ACBL30", "WBF-C", "WBF-D"};
  for (int code = 0; code < 8; ++code) EXPECT_EQ(VPScaleName(code), names[code]);
  EXPECT_EQ(VPScaleName(8), "");
}

// Properties every scale keeps, for every match length 1..64 and margins over the whole range.
struct ScaleShape {
  int scale;
  bool triple;
  float total;  // this team + opponents; 0 for the 25-point scales
  float most;   // most VPs one team can get
};

std::string ShapeName(const ::testing::TestParamInfo<ScaleShape>& info) {
  const char* names[] = {"HRA", "SBU", "WBF", "IRL", "ACBL20", "ACBL30", "WBFC", "WBFD"};
  return std::string(names[info.param.scale]) + (info.param.triple ? "Triple" : "");
}

class EveryBoardCount : public ::testing::TestWithParam<ScaleShape> {};

TEST_P(EveryBoardCount, VPsNeverFallAsTheMarginGrowsAndMirrorTheOpponents) {
  const ScaleShape& s = GetParam();
  for (int boards = 1; boards <= 64; ++boards) {
    SCOPED_TRACE(::testing::Message() << "boards " << boards);
    float previous = -1;
    for (float m = -200; m <= 200; m += 0.5f) {
      auto split = ImpsToVPs(kScoringImpsToVPs, s.scale, m, boards, s.triple);
      ASSERT_TRUE(split.has_value());
      auto mirror = ImpsToVPs(kScoringImpsToVPs, s.scale, -m, boards, s.triple);
      ASSERT_GE(split->vps, previous) << "margin " << m;
      ASSERT_GE(split->vps, 0);
      ASSERT_LE(split->vps, s.most);
      ASSERT_NEAR(mirror->vps, split->opp_vps, 1e-4) << "margin " << m;
      if (s.total > 0) {
        ASSERT_NEAR(split->vps + split->opp_vps, s.total, 1e-4) << "margin " << m;
      } else {
        // 25-point scales: 15-15 for a draw, the winner at most 25, the loser at most 15.
        float win = std::max(split->vps, split->opp_vps);
        float lose = std::min(split->vps, split->opp_vps);
        ASSERT_LE(lose, 15);
        ASSERT_TRUE(m != 0 || (split->vps == 15 && split->opp_vps == 15));
        ASSERT_TRUE(win < 25 || lose <= 5) << "margin " << m;
      }
      // Hundredths at most.
      ASSERT_NEAR(split->vps * 100, std::round(split->vps * 100), 1e-3);
      previous = split->vps;
    }
    auto top = ImpsToVPs(kScoringImpsToVPs, s.scale, 10000, boards, s.triple);
    EXPECT_EQ(top->vps, s.most);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Scales, EveryBoardCount,
    ::testing::Values(ScaleShape{0, false, 20, 20}, ScaleShape{1, false, 20, 20},
                      ScaleShape{2, false, 0, 25}, ScaleShape{3, false, 0, 25},
                      ScaleShape{4, false, 20, 20}, ScaleShape{5, false, 30, 30},
                      ScaleShape{6, false, 20, 20}, ScaleShape{7, false, 20, 20},
                      ScaleShape{0, true, 10, 10}, ScaleShape{1, true, 10, 10},
                      ScaleShape{6, true, 10, 10}, ScaleShape{7, true, 10, 10}),
    ShapeName);

}  // namespace
}  // namespace swiss
