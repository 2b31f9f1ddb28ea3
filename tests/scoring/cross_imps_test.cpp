// Cross-IMP averages of one table against the field.
#include "scoring/cross_imps.h"

#include <gtest/gtest.h>

#include "support/test_workspace.h"

namespace swiss {
namespace {

constexpr float kNP = kNoImps;

// Event 1 with sections 1 and 2 (slots 2 and 3), 4 boards a round from round 1.
class CrossImpsTest : public ::testing::Test {
 protected:
  CrossImpsTest() {
    ws().CurrentEvent = 1;
    ws().Current().BoardSet = 4;
    ws().Current().ShortSet = 2;
    ws().Current().SectionSlots(1) = 2;
    ws().Current().SectionSlots(2) = 3;
    section().FirstRound = 1;
    section().TripleStyle = 1;
    lists_.resize(13);
  }
  Workspace& ws() { return tw_.ws(); }
  EventRecord& section() { return ws().image.Event(2); }
  // Table 1 of section 1, teams 1 v 2, scoring `here` on stored board `board`.
  BoardResult Cross(int board, int here, int table = 1) {
    return PairCrossImps(ws(), board, table, lists_, 1, 2, 1, here);
  }

  testing::TestWorkspace tw_{false};
  BoardResultLists lists_;
};

TEST_F(CrossImpsTest, AveragesOverComparableTables) {
  lists_[1] = {
      {1, 1, 2, 420},    // this table: same teams, skipped
      {1, 3, 4, 620},    // -5
      {2, 2, 1, -100},   // +11 (the other table of the match counts too)
      {2, 4, 3, 420},    // 0
      {1, 5, 6, 16040},  // artificial: left out
      {1, 0, 7, 400},    // a team missing: left out
      {1, 7, 8, 1},      // unscored: not comparable
      {1, 9, 2, 400},    // same EW team: left out
  };
  EXPECT_EQ(Cross(1, 420), (BoardResult{2, -2}));  // 6 / 3
  lists_[1].push_back({2, 10, 11, 400});           // +1
  EXPECT_EQ(Cross(1, 420), (BoardResult{1.75f, -1.75f}));
}

TEST_F(CrossImpsTest, RoundsToTwoDecimalsHalfAway) {
  lists_[2] = {{1, 3, 4, 400}, {1, 5, 6, 400}, {1, 7, 8, 420}};  // 1 + 1 + 0
  EXPECT_EQ(Cross(2, 420), (BoardResult{0.67f, -0.67f}));
  lists_[2] = {{1, 3, 4, 400}, {1, 5, 6, 440}, {1, 7, 8, 440}};  // 1 - 1 - 1
  EXPECT_EQ(Cross(2, 420), (BoardResult{-0.33f, 0.33f}));
  lists_[2] = {{1, 3, 4, 440},   {1, 5, 6, 430},   {1, 7, 8, 430},   {1, 9, 10, 430},
               {1, 11, 12, 430}, {1, 13, 14, 430}, {1, 15, 16, 430}, {1, 17, 18, 430}};
  EXPECT_EQ(Cross(2, 420), (BoardResult{-0.13f, 0.13f}));  // -1 / 8 = -0.125
}

TEST_F(CrossImpsTest, WeightedEntriesUseTheirOwnSection) {
  SplitSlot& s = ws().image.Event(3).SplitSlots(1);
  s.Entries(1).Weight = 100;
  s.Entries(1).Score = -100;
  s.Entries(1).Side = "Both";
  lists_[1] = {{2, 3, 4, 8001}, {1, 5, 6, 420}};  // +11 and 0
  EXPECT_EQ(Cross(1, 420), (BoardResult{5.5f, -5.5f}));
}

TEST_F(CrossImpsTest, ArtificialHereAndNothingToCompare) {
  lists_[1] = {{1, 3, 4, 620}};
  EXPECT_EQ(Cross(1, 16040), (BoardResult{2, -2}));  // 2 IMPs per 10 percent
  EXPECT_EQ(Cross(1, 15545), (BoardResult{1, -1}));
  EXPECT_EQ(Cross(1, 1), (BoardResult{kNP, kNP}));
  lists_[1] = {{1, 1, 2, 620}, {1, 3, 4, 16040}};
  EXPECT_EQ(Cross(1, 420), (BoardResult{kNP, kNP}));
  ws().CurrentEvent = 0;
  EXPECT_EQ(Cross(1, 420), (BoardResult{kNP, kNP}));
}

// Triple in round 2 on tables 5-7: the table that plays the next set looks the board up there;
// the one that plays its own set is not compared.
TEST_F(CrossImpsTest, TripleTablesLookUpTheBoardAsPlayed) {
  section().TripleFirstTable(2) = 5;
  section().TripleKind(2) = 1;
  lists_[5] = {{1, 3, 4, 400}};   // board 5 as stored: +1
  lists_[9] = {{1, 3, 4, 620}};   // next set (BoardSet 4): -5
  lists_[7] = {{1, 3, 4, -100}};  // next set at a short triple (ShortSet 2): +11
  struct {
    int style, kind, t3low, table;
    float ns;
  } cases[] = {
      {1, 1, 0, 4, 1},   {1, 1, 0, 5, 1},  {1, 1, 0, 6, -5}, {1, 1, 0, 7, 1},
      {1, 1, 9, 7, kNP}, {1, 2, 0, 6, 11}, {2, 1, 0, 5, -5}, {2, 1, 9, 6, kNP},
      {2, 1, 0, 6, 1},   {2, 1, 9, 7, 1},  {1, 1, 0, 8, 1},
  };
  for (const auto& c : cases) {
    section().TripleStyle = static_cast<uint8_t>(c.style);
    section().TripleKind(2) = static_cast<uint8_t>(c.kind);
    section().Triple3LowBoard = static_cast<uint8_t>(c.t3low);
    EXPECT_EQ(Cross(5, 420, c.table).ns, c.ns)
        << "style " << c.style << " kind " << c.kind << " t3 " << c.t3low << " table " << c.table;
  }
  // Round 1 has no triple.
  lists_[1] = {{1, 3, 4, 400}};
  EXPECT_EQ(Cross(1, 420, 6).ns, 1);
}

}  // namespace
}  // namespace swiss
