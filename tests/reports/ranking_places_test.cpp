// GetRanks in team mode on scores set straight into the tables: the weighted key, places of equal
// totals, identical keys, and what the head-to-head step leaves alone.
#include <gtest/gtest.h>

#include "reports/ranking.h"
#include "reports/ranking_fixture.h"
#include "reports/ranking_sort.h"
#include "reports/ranking_tables.h"
#include "scoring/vp_scales.h"

namespace swiss::testing {
namespace {

struct Team {
  float score = 0;
  float tie_break = 0;
  float round1 = 0;  // RoundVPs of round 1 (HRA: above 10 a win, 10 a draw)
  int opponent = 0;  // first opponent in round 1
};

class PlacesTest : public ::testing::Test {
 protected:
  PlacesTest() : ev_(tw_, 3, 1) {}  // six teams (8 team slots)

  void Set(const std::vector<Team>& teams) {
    RankingTables& rt = ws().Module<RankingTables>();
    MatchTables& m = ws().Module<MatchTables>();
    ev_.control().LastAssignedRound = 1;
    for (int k = 1; k <= static_cast<int>(teams.size()); ++k) {
      const Team& t = teams[static_cast<size_t>(k - 1)];
      rt.TeamScore(k) = t.score;
      rt.TieBreakPoints(k) = t.tie_break;
      m.RoundVPs(1, k) = t.round1;
      rt.Opponent(1, k) = t.opponent;
    }
  }
  std::vector<int> Order(int n) {
    std::vector<int> order;
    for (int p = 1; p <= n; ++p) order.push_back(ws().Module<RankingTables>().RankOrder(p));
    return order;
  }
  Workspace& ws() { return tw_.ws(); }
  RankingTables& rt() { return ws().Module<RankingTables>(); }

  TestWorkspace tw_;
  RankingEvent ev_;
};

TEST_F(PlacesTest, TheKeyIsOneWeightedSumSoTieBreakCanOutweighAWin) {
  // Team 2 has one win more (+0.001), team 1 200 tie-break points more (+0.002).
  Set({{30, 300, 0, 0}, {30, 100, 15, 0}, {20, 0, 0, 0}});
  ASSERT_TRUE(GetRanks(ws(), 1, 3));
  EXPECT_EQ(rt().MatchWins(2), 1);
  EXPECT_EQ(Order(3), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(rt().TeamPlace(2), 1);
  EXPECT_EQ(rt().PlaceSize(1), 2);
  EXPECT_EQ(rt().TeamPlace(3), 3);
  EXPECT_EQ(rt().PlaceSize(3), 1);
}

TEST_F(PlacesTest, ThreeEqualTotalsStayInKeyOrderWithoutHeadToHead) {
  // Team 1 beat team 3 (8 - 2, both below a draw), but a tie of three is not reordered.
  Set({{40, 50, 8, 3}, {40, 70, 0, 0}, {40, 60, 2, 1}, {10, 0, 0, 0}});
  ASSERT_TRUE(GetRanks(ws(), 1, 4));
  EXPECT_EQ(Order(4), (std::vector<int>{2, 3, 1, 4}));
  for (int team : {1, 2, 3}) EXPECT_EQ(rt().TeamPlace(team), 1);
  EXPECT_EQ(rt().PlaceSize(1), 3);
  EXPECT_EQ(rt().PlaceSize(2), 1);
  EXPECT_EQ(rt().TeamPlace(4), 4);
}

TEST_F(PlacesTest, IdenticalKeysStandInTeamNumberOrder) {
  Set({{10, 0, 0, 0}, {25, 5, 0, 0}, {30, 0, 0, 0}, {10, 0, 0, 0}, {25, 5, 0, 0}});
  ASSERT_TRUE(GetRanks(ws(), 1, 5));
  EXPECT_EQ(Order(5), (std::vector<int>{3, 2, 5, 1, 4}));
  EXPECT_EQ(rt().TeamPlace(5), 2);
  EXPECT_EQ(rt().TeamPlace(4), 4);
  EXPECT_EQ(rt().PlaceSize(4), 2);
}

TEST_F(PlacesTest, HeadToHeadLooksOnlyAtMeetingsAndLowerScores) {
  // Teams 1 and 2 tie; team 1 is ahead on the key. They did not meet: no change.
  Set({{40, 90, 5, 3}, {40, 80, 9, 4}});
  ASSERT_TRUE(GetRanks(ws(), 1, 2));
  EXPECT_EQ(Order(2), (std::vector<int>{1, 2}));
  // They met and team 1 scored more: no change either.
  Set({{40, 90, 9, 2}, {40, 80, 5, 1}});
  ASSERT_TRUE(GetRanks(ws(), 1, 2));
  EXPECT_EQ(Order(2), (std::vector<int>{1, 2}));
  // They met and team 1 scored less: team 2 goes first, the place stays shared.
  Set({{40, 90, 5, 2}, {40, 80, 9, 1}});
  ASSERT_TRUE(GetRanks(ws(), 1, 2));
  EXPECT_EQ(Order(2), (std::vector<int>{2, 1}));
  EXPECT_EQ(rt().TeamPlace(1), 1);
  EXPECT_EQ(rt().TeamPlace(2), 1);
}

TEST_F(PlacesTest, CarryForwardCountsInTheTotal) {
  ev_.primary().CarryForward(2) = 15;
  Set({{30, 0, 0, 0}, {20, 0, 0, 0}});
  ASSERT_TRUE(GetRanks(ws(), 1, 2));
  EXPECT_EQ(Order(2), (std::vector<int>{2, 1}));
  EXPECT_FLOAT_EQ(rt().TeamScore(2), 20);  // the score itself is left alone
}

TEST_F(PlacesTest, DrawValueFollowsTheScale) {
  struct Case {
    int method, scale, board_set;
    float draw;
  };
  for (const Case& c :
       {Case{kScoringImpsToVPs, kScaleWBF, 3, 15}, Case{kScoringImpsToVPs, kScaleACBL30, 3, 15},
        Case{kScoringImpsToVPs, kScaleIRL, 3, 15},
        Case{kScoringImpsToVPs, kScaleWBFContinuous, 3, 10},
        Case{kScoringImpsToVPs, kScaleHRA, 3, 10}, Case{kScoringImpsToVPs, 8, 3, 0},
        Case{kScoringPointABoard, kScaleWBF, 7, 7}, Case{kScoringButler, kScaleWBF, 7, 0}}) {
    EventRecord& c2 = ev_.control();
    c2.ScoringMethod = static_cast<uint8_t>(c.method);
    c2.VPScale = static_cast<uint8_t>(c.scale);
    c2.BoardSet = static_cast<uint8_t>(c.board_set);
    EXPECT_EQ(DrawValue(c2), c.draw) << c.method << "/" << c.scale;
  }
}

TEST_F(PlacesTest, AMatchNotPlayedCountsAsADrawWhenTheDrawIsZero) {
  ev_.control().VPScale = 8;
  Set({{0, 0, 0, 0}, {0, 0, 3, 0}});
  ASSERT_TRUE(GetMatchWins(ws()));
  EXPECT_EQ(rt().MatchDraws(1), 1);
  EXPECT_EQ(rt().MatchWins(2), 1);
}

TEST(RankingSortTest, SortsValuesEitherWayAndKeepsNaNOutOfTheWay) {
  std::vector<float> v{3, -1, std::numeric_limits<float>::quiet_NaN(), 7, 3};
  QuickSortDown(std::span<float>(v));
  EXPECT_EQ(v[1], 7);
  EXPECT_EQ(v[2], 3);
  EXPECT_EQ(v[4], -1);
  std::vector<int> w{5, 1, 4};
  QuickSortUp(std::span<int>(w));
  EXPECT_EQ(w, (std::vector<int>{1, 4, 5}));
}

}  // namespace
}  // namespace swiss::testing
