// The Butler player ranking: cross-IMPs and boards per player and partnership from the seating,
// averages with banker's rounding, players without boards left out, and ScoringMethod restored.
#include <gtest/gtest.h>

#include <stdexcept>

#include "reports/ranking.h"
#include "reports/ranking_fixture.h"
#include "reports/ranking_tables.h"
#include "reports/totals.h"

namespace swiss::testing {
namespace {

// Two tables, one round of 8 boards. At table 1 team 1 (players 1, 2 NS in the primary, 3, 4 NS...
// EW in the mirror) meets team 2; table 2 (teams 3, 4) has no scores. Board results are set as
// they stand after a cross-IMP computation.
class ButlerTest : public ::testing::Test {
 protected:
  ButlerTest() : ev_(tw_, 2, 1) {
    ev_.control().BoardSet = 8;
    for (int slot : {ev_.PrimarySlot(), ev_.MirrorSlot()}) {
      ws().image.Event(slot).BoardSet = 8;
      ws().image.Event(slot).SessionBoards = 8;
    }
    ev_.Match(1, 1, 1, 2);
    ev_.Match(1, 2, 3, 4);
    // Primary: team 1 NS (players 1, 2), team 2 EW (players 3, 4); 1 IMP to team 1 on board 1.
    // Mirror: team 2 NS (players 1, 2), team 1 EW (players 3, 4); 3 IMPs to team 2.
    for (int slot : {ev_.PrimarySlot(), ev_.MirrorSlot()}) {
      for (int b = 1; b <= 8; ++b) {
        Seat(slot, 1, b, {1, 2, 3, 4});
        ws().image.Contracts(slot).Cell(b, 1).Score = 100;
        Result(slot, b, 1, 0);
      }
    }
    Result(ev_.PrimarySlot(), 1, 1, 1);
    for (int b = 1; b <= 3; ++b) Result(ev_.MirrorSlot(), b, 1, 1);
  }

  void Seat(int slot, int table, int board, std::array<uint8_t, 4> players) {
    SeatTable& seats = ws().Module<SeatingTables>().SeatPlayers(slot);
    for (int s = 1; s <= 4; ++s) seats(s, table, board) = players[static_cast<size_t>(s - 1)];
  }
  void Result(int slot, int board, int table, float home) {
    ws().Module<MatchTables>().BoardImps(slot)(board, table) = ImpPair{home, -home};
  }
  Workspace& ws() { return tw_.ws(); }
  RankingTables& rt() { return ws().Module<RankingTables>(); }

  TestWorkspace tw_;
  RankingEvent ev_;
};

int Entry(int team, int player) { return (team - 1) * kMaxPlayers + player; }

TEST_F(ButlerTest, PlayersRankedByAverageWithBankersRounding) {
  {
    ButlerMode butler(ws());
    EXPECT_EQ(ev_.control().ScoringMethod, kScoringButler);
    ASSERT_TRUE(GetTotals(ws(), 1, 0, false, false));
    ASSERT_TRUE(GetRanks(ws(), 1, ev_.control().TeamCount * kMaxPlayers));
  }
  EXPECT_EQ(ev_.control().ScoringMethod, 0);

  EXPECT_EQ(rt().PlayerBoards(1, 1), 8);
  EXPECT_FLOAT_EQ(rt().PlayerIMPs(1, 1), 1);
  EXPECT_FLOAT_EQ(rt().PlayerIMPs(3, 1), -3);
  EXPECT_FLOAT_EQ(rt().PlayerPartIMPs(1, 2, 1), 3);
  EXPECT_EQ(rt().PairBoards(2, 1, 1), 8);
  EXPECT_FLOAT_EQ(rt().PairIMPs(4, 3, 2), -1);
  EXPECT_TRUE(rt().SeatingComplete);

  // 3 / 8 = 0.375 -> 0.38; 1 / 8 = 0.125 -> 0.12 (halves to the even hundredth).
  EXPECT_FLOAT_EQ(rt().TeamScore(Entry(2, 1)), 0.38f);
  EXPECT_FLOAT_EQ(rt().TeamScore(Entry(1, 1)), 0.12f);
  EXPECT_FLOAT_EQ(rt().TeamScore(Entry(2, 3)), -0.12f);
  EXPECT_FLOAT_EQ(rt().TeamScore(Entry(1, 4)), -0.38f);
  EXPECT_FLOAT_EQ(rt().TeamScore(Entry(1, 5)), kUnrankedScore);
  EXPECT_FLOAT_EQ(rt().TeamScore(Entry(3, 1)), kUnrankedScore);

  std::vector<int> top;
  for (int p = 1; p <= 8; ++p) top.push_back(rt().RankOrder(p));
  EXPECT_EQ(top, (std::vector<int>{Entry(2, 1), Entry(2, 2), Entry(1, 1), Entry(1, 2), Entry(2, 3),
                                   Entry(2, 4), Entry(1, 3), Entry(1, 4)}));
  EXPECT_EQ(rt().TeamPlace(Entry(2, 2)), 1);
  EXPECT_EQ(rt().PlaceSize(1), 2);
  EXPECT_EQ(rt().TeamPlace(Entry(1, 4)), 7);
  EXPECT_EQ(rt().PlaceSize(9), 32 - 8);  // everyone without boards shares the last place
}

TEST_F(ButlerTest, OutsideButlerModeBoardsAreCountedButNoIMPs) {
  ASSERT_TRUE(GetPairTotals(ws(), 1, 0));
  EXPECT_EQ(rt().PlayerBoards(1, 1), 8);
  EXPECT_FLOAT_EQ(rt().PlayerIMPs(1, 1), 0);
}

TEST_F(ButlerTest, AnUnknownSeatClearsTheSeatingCompleteFlag) {
  Seat(ev_.PrimarySlot(), 1, 5, {1, 0, 3, 4});
  ButlerMode butler(ws());
  ASSERT_TRUE(GetPairTotals(ws(), 1, 0));
  EXPECT_FALSE(rt().SeatingComplete);
  EXPECT_EQ(rt().PlayerBoards(1, 1), 8);
  EXPECT_EQ(rt().PlayerBoards(2, 1), 7);
  EXPECT_EQ(rt().PairBoards(2, 1, 1), 7);
}

TEST_F(ButlerTest, TheUncountedTripleTableAddsPairBoardsOnly) {
  // Style 1 leaves the third triple table out of the players' boards.
  for (int slot : {ev_.PrimarySlot(), ev_.MirrorSlot()}) {
    EventRecord& e = ws().image.Event(slot);
    e.TripleStyle = 1;
    e.TripleFirstTable(1) = 1;
    e.TeamSlots = 3;
  }
  for (int b = 1; b <= 8; ++b) {
    Seat(ev_.PrimarySlot(), 3, b, {5, 6, 7, 8});
    ws().image.Boards(ev_.PrimarySlot()).Cell(b, 3) = BoardCell{1, 2, 0};
    ws().image.Contracts(ev_.PrimarySlot()).Cell(b, 3).Score = 100;
    Result(ev_.PrimarySlot(), b, 3, 2);
  }
  ButlerMode butler(ws());
  ASSERT_TRUE(GetPairTotals(ws(), 1, 0));
  EXPECT_EQ(rt().PlayerBoards(5, 1), 0);
  EXPECT_EQ(rt().PairBoards(6, 5, 1), 8);
  EXPECT_FLOAT_EQ(rt().PlayerIMPs(5, 1), 16);
}

TEST_F(ButlerTest, ComponentsOutsideTheRoundsAreSkipped) {
  ButlerMode butler(ws());
  ASSERT_TRUE(GetPairTotals(ws(), 2, 3));
  EXPECT_EQ(rt().PlayerBoards(1, 1), 0);
}

TEST_F(ButlerTest, ScoringMethodIsRestoredWhenAFaultUnwinds) {
  ev_.control().ScoringMethod = 1;
  try {
    ButlerMode butler(ws());
    throw std::runtime_error("fault");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(ev_.control().ScoringMethod, 1);
}

}  // namespace
}  // namespace swiss::testing
