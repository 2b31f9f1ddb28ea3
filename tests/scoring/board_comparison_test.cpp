// Two-table board comparison: IMPs, board-a-match, and the special score codes.
#include "scoring/board_comparison.h"

#include <gtest/gtest.h>

#include "support/test_workspace.h"

namespace swiss {
namespace {

constexpr float kNP = kNoImps;

struct Component {
  int weight;
  int score;
  const char* side;
};

// Current event 1 with sections 1 and 2 in slots 2 and 3; weighted scores are put straight into
// the sections' slots.
class BoardComparisonTest : public ::testing::Test {
 protected:
  BoardComparisonTest() {
    ws().CurrentEvent = 1;
    ws().Current().SectionSlots(1) = 2;
    ws().Current().SectionSlots(2) = 3;
  }
  Workspace& ws() { return tw_.ws(); }
  void SetSlot(int section, int slot, std::initializer_list<Component> components) {
    SplitSlot& s = ws().image.Event(section + 1).SplitSlots(slot);
    s = SplitSlot{};
    s.InUse = kTrue;
    int i = 1;
    for (const auto& c : components) {
      s.Entries(i).Weight = static_cast<uint8_t>(c.weight);
      s.Entries(i).Score = static_cast<int16_t>(c.score);
      s.Entries(i).Side = c.side;
      ++i;
    }
  }
  BoardResult Imps(int here, int other) { return Teamof4Imps(ws(), 1, here, 2, other); }
  BoardResult Pab(int here, int other) { return Teamof4Pab(ws(), 1, here, 2, other); }

  testing::TestWorkspace tw_{false};
};

struct Case {
  int here, other;
  float ns, ew;
};

TEST_F(BoardComparisonTest, ImpsOrdinaryArtificialAndUnscored) {
  const Case cases[] = {
      {620, 620, 0, 0},      {620, -100, 12, -12},   {-100, 620, -12, 12},
      {0, 10, 0, 0},         {1, 420, kNP, kNP},     {420, 1, kNP, kNP},
      {16040, 1, kNP, kNP},  {1, 1, kNP, kNP},       {16040, 420, 3, -3},
      {420, 15545, -2, 2},   {16040, 14060, 3, -3},  {7700, 420, kNP, kNP},
      {8006, 420, kNP, kNP}, {8001, 8002, kNP, kNP}, {8001, 1, kNP, kNP},
      {8001, 16040, -3, 3},  // an artificial score wins over a weighted one
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Imps(c.here, c.other), (BoardResult{c.ns, c.ew})) << c.here << " v " << c.other;
  }
}

TEST_F(BoardComparisonTest, WeightedImpsFromEitherTable) {
  // Section 1, slot 1: NS get 420, EW are charged -50.
  SetSlot(1, 1, {{100, 420, "NS"}, {100, -50, "EW  "}});
  EXPECT_EQ(Imps(8001, 0), (BoardResult{9, 2}));
  // Seen from the other table: its NS team is the weighted table's EW team.
  EXPECT_EQ(Teamof4Imps(ws(), 2, 0, 1, 8001), (BoardResult{2, 9}));

  // Halves round away from zero: 0.5 x 9 + 0.5 x 10 = 9.5.
  SetSlot(1, 2, {{50, 420, "Both"}, {50, 430, "Both"}});
  EXPECT_EQ(Imps(8002, 0), (BoardResult{10, -10}));

  // 60 % NS 420, 40 % Both -50, 60 % EW 420 against a pass-out: 4.6 each way.
  SetSlot(1, 3, {{60, 420, "NS"}, {40, -50, "Both"}, {60, 420, "EW"}});
  EXPECT_EQ(Imps(8003, 0), (BoardResult{5, -5}));
  EXPECT_EQ(Imps(8003, 420), (BoardResult{-4, 4}));

  // A side that is none of the three counts for nobody; weight 0 is unused.
  SetSlot(1, 4, {{100, 420, "Both"}, {100, 1000, "XX"}, {0, -2000, "Both"}});
  EXPECT_EQ(Imps(8004, 0), (BoardResult{9, -9}));

  // The weighted score is looked up in the section of the table that holds it.
  SetSlot(2, 1, {{100, -100, "Both"}});
  EXPECT_EQ(Teamof4Imps(ws(), 1, 420, 2, 8001), (BoardResult{11, -11}));
}

TEST_F(BoardComparisonTest, WeightedWithoutAnEventIsNotPlayed) {
  ws().CurrentEvent = 0;
  EXPECT_EQ(Imps(8001, 0), BoardResult{});
  EXPECT_EQ(Pab(8001, 0), BoardResult{});
  ws().CurrentEvent = 1;
  ws().Current().SectionSlots(1) = 0;
  EXPECT_EQ(Imps(8001, 0), BoardResult{});
}

TEST_F(BoardComparisonTest, BoardAMatch) {
  const Case cases[] = {
      {420, 420, 1, 1},       {430, 420, 2, 0},       {420, 430, 0, 2},
      {-50, -100, 2, 0},      {1, 420, kNP, kNP},     {16040, 1, kNP, kNP},
      {16040, 420, 1.5, 0.5}, {18020, 420, 2, 0},     {12080, 420, 0, 2},
      {16040, 14060, 2, 0},   {15050, 15050, 1, 1},   {15545, 420, 1.25, 0.75},
      {420, 16040, 0.5, 1.5}, {8001, 8002, kNP, kNP}, {7700, 420, kNP, kNP},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Pab(c.here, c.other), (BoardResult{c.ns, c.ew})) << c.here << " v " << c.other;
  }
  EXPECT_EQ(Teamof4Pab(ws(), 1, 450, 2, 420, 30), (BoardResult{1, 1}));
  EXPECT_EQ(Teamof4Pab(ws(), 1, 460, 2, 420, 30), (BoardResult{2, 0}));
}

TEST_F(BoardComparisonTest, WeightedBoardAMatch) {
  // A 10-point margin is a tie against a weighted component, a win between ordinary scores.
  SetSlot(1, 1, {{100, 430, "Both"}});
  EXPECT_EQ(Pab(8001, 420), (BoardResult{1, 1}));
  EXPECT_EQ(Pab(8001, 400), (BoardResult{2, 0}));
  EXPECT_EQ(Pab(8001, 440), (BoardResult{1, 1}));
  EXPECT_EQ(Pab(8001, 450), (BoardResult{0, 2}));

  SetSlot(1, 2, {{50, 430, "Both"}, {50, 500, "Both"}});
  EXPECT_EQ(Pab(8002, 420), (BoardResult{1.5, 0.5}));
  // From the other table the two values swap.
  EXPECT_EQ(Teamof4Pab(ws(), 2, 420, 1, 8002), (BoardResult{0.5, 1.5}));

  // First value the NS sum, second 2 minus the EW sum.
  SetSlot(1, 3, {{100, 500, "NS"}, {100, 420, "EW"}});
  EXPECT_EQ(SplitScorePab(ws(), 1, 8003, 420), (BoardResult{2, 1}));
  EXPECT_EQ(SplitScorePab(ws(), 1, 8009, 420), BoardResult{});
}

}  // namespace
}  // namespace swiss
