// Team totals end to end: entered and board-scored matches, triples, byes with adjustments,
// missing teams, carry-forward and adjustments of multi-session events, the IMP quotient, faults.
#include <gtest/gtest.h>

#include "reports/ranking_fixture.h"
#include "reports/ranking_tables.h"
#include "reports/totals.h"
#include "scoring/match_tables.h"
#include "scoring/vp_scales.h"

namespace swiss::testing {
namespace {

class TotalsTest : public ::testing::Test {
 protected:
  Workspace& ws() { return tw_.ws(); }
  RankingTables& rt() { return ws().Module<RankingTables>(); }
  MatchTables& mt() { return ws().Module<MatchTables>(); }
  std::vector<int> Order(int n) {
    std::vector<int> order;
    for (int p = 1; p <= n; ++p) order.push_back(rt().RankOrder(p));
    return order;
  }

  TestWorkspace tw_;
};

// Four teams, two rounds, HRA scale (a drawn match is 10-10). Team 2 beat team 1 in round 1 and
// both end on 20; team 3's adjustment lifts team 1's tie-break above team 2's.
class HeadToHeadTest : public TotalsTest {
 protected:
  HeadToHeadTest() : ev_(tw_, 2, 2) {
    ev_.Match(1, 1, 1, 2);
    ev_.Result(1, 1, 800, 1200);
    ev_.Match(1, 2, 3, 4);
    ev_.Result(1, 2, 1000, 1000);
    ev_.Match(2, 1, 1, 3);
    ev_.Result(2, 1, 1200, 800);
    ev_.Match(2, 2, 2, 4);
    ev_.Result(2, 2, 800, 1200);
    ev_.primary().AdjustVPs(3) = 6;  // team slot 3 of the first component is team 3
  }
  RankingEvent ev_;
};

TEST_F(HeadToHeadTest, EqualTotalsSharePlaceAndTheWinnerOfTheirMatchGoesFirst) {
  ASSERT_TRUE(GetTotals(ws(), 1, 0, false, true));
  EXPECT_FLOAT_EQ(rt().TeamScore(1), 20);
  EXPECT_FLOAT_EQ(rt().TeamScore(2), 20);
  EXPECT_FLOAT_EQ(rt().TeamScore(3), 24);
  EXPECT_FLOAT_EQ(rt().TieBreakPoints(1), 44);  // team 2 (20) + team 3 (18 + 6)
  EXPECT_FLOAT_EQ(rt().TieBreakPoints(2), 42);  // team 1 (20) + team 4 (22)
  EXPECT_EQ(rt().MatchWins(1), 1);
  EXPECT_EQ(rt().MatchWins(2), 1);
  // Team 1's key is higher, but team 2 won their match. Slots 5 and 6 hold no team.
  EXPECT_EQ(Order(6), (std::vector<int>{3, 4, 2, 1, 5, 6}));
  EXPECT_EQ(rt().TeamPlace(1), 3);
  EXPECT_EQ(rt().TeamPlace(2), 3);
  EXPECT_EQ(rt().PlaceSize(3), 2);
  EXPECT_EQ(rt().RankAfterRound(2, 4), 2);
  EXPECT_TRUE(rt().AdjustExists);
  EXPECT_TRUE(tw_.ui().messages().empty());
}

TEST_F(HeadToHeadTest, WithoutAdjustmentsTheKeyAlreadyPutsTheWinnerFirst) {
  ASSERT_TRUE(GetTotals(ws(), 1, 0, true, true));
  EXPECT_FLOAT_EQ(rt().TeamAdjust(3), 0);
  EXPECT_FALSE(rt().AdjustExists);
  EXPECT_FLOAT_EQ(rt().TieBreakPoints(1), 38);
  EXPECT_EQ(Order(4), (std::vector<int>{4, 2, 1, 3}));
  EXPECT_EQ(rt().TeamPlace(1), 2);
  EXPECT_EQ(rt().PlaceSize(2), 2);
}

TEST_F(HeadToHeadTest, RankingThroughAnEarlierRound) {
  ASSERT_TRUE(GetTotals(ws(), 1, 1, false, true));
  EXPECT_FLOAT_EQ(rt().TeamScore(2), 12);
  EXPECT_FLOAT_EQ(rt().TeamScore(3), 16);
  // Only round 1's opponent counts, with its total after round 1.
  EXPECT_FLOAT_EQ(rt().TieBreakPoints(1), 12);
  EXPECT_EQ(rt().RankAfterRound(1, 3), 1);
}

TEST_F(HeadToHeadTest, MissingTeamSortsLastAndStillCountsForItsOpponents) {
  ev_.control().MissingTeams(1) = 4;
  ev_.control().MissingTeams(2) = 0;
  ev_.control().MissingTeams(3) = 1;  // after the end of the list
  ASSERT_TRUE(GetTotals(ws(), 1, 0, false, true));
  EXPECT_EQ(rt().TeamMissing(4), -1);
  EXPECT_EQ(rt().TeamMissing(1), 0);
  EXPECT_EQ(rt().RankOrder(6), 4);
  EXPECT_EQ(rt().TeamPlace(4), 6);
  EXPECT_FLOAT_EQ(rt().TieBreakPoints(2), 42);  // team 4's 22 VPs still count
}

TEST_F(TotalsTest, EnteredScoreOf99IsNoResult) {
  RankingEvent ev(tw_, 2, 1);
  ev.Match(1, 1, 1, 2);
  ev.Result(1, 1, 1250, 750);
  ev.Match(1, 2, 3, 4);
  ev.Result(1, 2, kNoMatchScore, kNoMatchScore);
  ASSERT_TRUE(GetTotals(ws(), 1, 0, false, true));
  EXPECT_FLOAT_EQ(mt().RoundVPs(1, 1), 12.5f);
  EXPECT_FLOAT_EQ(mt().RoundVPs(1, 2), 7.5f);
  EXPECT_EQ(mt().RoundBoards(1, 1), 2);
  EXPECT_EQ(mt().BoardsPlayed[2], 2);
  EXPECT_FLOAT_EQ(mt().RoundVPs(1, 3), 0);
  EXPECT_EQ(mt().RoundBoards(1, 3), 0);
  EXPECT_EQ(mt().BoardsPlayed[4], 0);
}

// Three tables, a triple on tables 1-3 in round 1 (teams 1, 2, 3) and a match 4 v 5 at table 4.
class TripleTest : public TotalsTest {
 protected:
  TripleTest() : ev_(tw_, 4, 2) {
    ev_.Match(1, 1, 1, 2);
    ev_.Match(1, 2, 2, 3);
    ev_.Match(1, 3, 3, 1);
    ev_.Match(1, 4, 4, 5);
    ev_.Result(1, 1, 1500, 500);
    ev_.Result(1, 2, 1200, 800);
    ev_.Result(1, 3, 600, 1400);
    ev_.Result(1, 4, 1100, 900);
    ev_.control().ShortSet = 1;
    for (int slot : {ev_.PrimarySlot(), ev_.MirrorSlot()}) {
      ws().image.Event(slot).TripleFirstTable(1) = 1;
    }
  }
  void Kind(int kind) {
    for (int slot : {ev_.PrimarySlot(), ev_.MirrorSlot()}) {
      ws().image.Event(slot).TripleKind(1) = static_cast<uint8_t>(kind);
    }
  }
  RankingEvent ev_;
};

TEST_F(TripleTest, LongTripleCreditsTheAwayShareToTheNextRound) {
  Kind(1);
  ASSERT_TRUE(GetTotals(ws(), 1, 0, false, true));
  EXPECT_FLOAT_EQ(mt().RoundVPs(1, 1), 15);
  EXPECT_FLOAT_EQ(mt().RoundVPs(1, 2), 12);
  EXPECT_FLOAT_EQ(mt().RoundVPs(1, 3), 6);
  EXPECT_FLOAT_EQ(mt().RoundVPs(2, 2), 5);
  EXPECT_FLOAT_EQ(mt().RoundVPs(2, 3), 8);
  EXPECT_FLOAT_EQ(mt().RoundVPs(2, 1), 14);
  EXPECT_EQ(mt().RoundBoards(1, 1), 4);  // two matches of BoardSet boards, both in round 1
  EXPECT_FLOAT_EQ(rt().CumulativeVPs(2, 1), 29);
  EXPECT_FLOAT_EQ(mt().RoundVPs(1, 5), 9);
  EXPECT_EQ(mt().RoundBoards(1, 5), 2);
}

TEST_F(TripleTest, ShortTripleAddsBothMatchesWithShortSetBoards) {
  Kind(2);
  ASSERT_TRUE(GetTotals(ws(), 1, 0, false, true));
  EXPECT_FLOAT_EQ(mt().RoundVPs(1, 1), 15 + 14);
  EXPECT_FLOAT_EQ(mt().RoundVPs(1, 2), 5 + 12);
  EXPECT_FLOAT_EQ(mt().RoundVPs(1, 3), 8 + 6);
  EXPECT_FLOAT_EQ(mt().RoundVPs(2, 1), 0);
  EXPECT_EQ(mt().RoundBoards(1, 1), 2);  // two matches of ShortSet (1) boards
  EXPECT_EQ(mt().BoardsPlayed[3], 2);
  EXPECT_EQ(mt().RoundBoards(1, 4), 2);  // an ordinary table keeps BoardSet
}

// A bye each round with a +0.005 adjustment: 14.005 VPs a round. The running total is rounded on
// its own each round (28.01 after two rounds), not built from rounded totals (28.02).
TEST_F(TotalsTest, CumulativeTotalsRoundTheUnroundedRunningSum) {
  RankingEvent ev(tw_, 2, 3);
  ev.control().VPScale = kScaleHRA;
  for (int r = 1; r <= 3; ++r) {
    ev.Match(r, 1, 1, 0);
    MatchAdjust& adj = ev.primary().MatchAdjusts(r);
    adj = MatchAdjust{kTrue, 1, static_cast<uint8_t>(r), 0.005f, 0};
  }
  ASSERT_TRUE(GetTotals(ws(), 1, 0, false, true));
  EXPECT_FLOAT_EQ(mt().RoundVPs(2, 1), 14.005f);
  EXPECT_FLOAT_EQ(rt().CumulativeVPs(1, 1), 14.01f);
  EXPECT_FLOAT_EQ(rt().CumulativeVPs(2, 1), 28.01f);
  EXPECT_FLOAT_EQ(rt().CumulativeVPs(3, 1), 42.02f);
  EXPECT_FLOAT_EQ(rt().TeamScore(1), 42.02f);
}

// Board scores: team 1 wins board 1 by 10 IMPs and loses board 2 by 9; team 3 loses nothing.
TEST_F(TotalsTest, BoardScoresGiveMatchVPsAndTheImpQuotient) {
  RankingEvent ev(tw_, 2, 1);
  ev.control().VPScale = kScaleHRA;
  ev.Match(1, 1, 1, 2);
  ev.Scores(1, 1, 0, 420, -50);   // 470 to team 1: 10 IMPs
  ev.Scores(1, 1, 1, -100, 300);  // 400 to team 2: 9 IMPs
  ev.Match(1, 2, 3, 4);
  ev.Scores(1, 2, 0, 420, -50);   // 10 IMPs to team 3
  ev.Scores(1, 2, 1, 100, -100);  // 200 to team 3: 5 IMPs
  ASSERT_TRUE(GetTotals(ws(), 1, 0, false, true));
  EXPECT_TRUE(tw_.ui().messages().empty());
  EXPECT_FLOAT_EQ(rt().ImpQuotient(1), 1.11f);  // 10 / 9
  EXPECT_FLOAT_EQ(rt().ImpQuotient(2), 0.9f);   // 9 / 10
  EXPECT_FLOAT_EQ(rt().ImpQuotient(3), 0);      // nothing lost
  EXPECT_FLOAT_EQ(rt().ImpQuotient(4), 0);      // nothing won
  auto vps = [&](float imps) { return ImpsToVPs(ev.control(), imps, 2, false)->vps; };
  EXPECT_FLOAT_EQ(mt().RoundVPs(1, 1), vps(1));
  EXPECT_FLOAT_EQ(mt().RoundVPs(1, 3), vps(15));
  EXPECT_FLOAT_EQ(rt().TeamScore(4), vps(-15));
  EXPECT_EQ(mt().BoardsPlayed[1], 2);
  EXPECT_EQ(rt().RankOrder(1), 3);
}

// Two sessions: the first session's components carry the team properties; the second's are
// ignored, as are carry-forwards of zero or below.
TEST_F(TotalsTest, MultiSessionTakesCarryAndAdjustmentsFromSessionOne) {
  RankingEvent ev(tw_, 2, 1, 2);
  ev.Match(1, 1, 1, 2);
  ev.Result(1, 1, 1200, 800);
  ev.Match(1, 2, 3, 4);
  ev.Result(1, 2, 1000, 1000);
  ev.Match(2, 1, 1, 3);
  ev.Result(2, 1, 500, 1500);
  ev.Match(2, 2, 2, 4);
  ev.Result(2, 2, 1100, 900);
  ev.primary(1, 1).CarryForward(1) = 5.5f;
  ev.primary(1, 1).CarryForward(3) = -2;
  ev.mirror(1, 1).CarryForward(1) = 3;  // team 4: after the primary's 3 slots
  ev.primary(1, 2).CarryForward(2) = 7;
  ev.primary(1, 1).AdjustVPs(2) = 1.5f;
  ev.primary(1, 2).AdjustVPs(2) = 4;

  ASSERT_TRUE(GetTotals(ws(), 1, 0, false, true));
  EXPECT_EQ(ev.control().SectionSlotCount, 4);  // the full list is back
  EXPECT_FLOAT_EQ(rt().CumulativeVPs(2, 1), 17);
  EXPECT_FLOAT_EQ(rt().CumulativeVPs(2, 3), 25);
  EXPECT_FLOAT_EQ(rt().TeamAdjust(2), 1.5f);
  EXPECT_FLOAT_EQ(rt().TeamScore(2), 20.5f);
  EXPECT_FLOAT_EQ(rt().TeamCarry(1), 5.5f);
  EXPECT_FLOAT_EQ(rt().TeamCarry(2), 0);
  EXPECT_FLOAT_EQ(rt().TeamCarry(3), 0);
  EXPECT_FLOAT_EQ(rt().TeamCarry(4), 3);
  EXPECT_TRUE(rt().CarryExists);
  // Ranked on score + carry: 3 (25), 1 (22.5), 4 (22), 2 (20.5).
  EXPECT_EQ(Order(4), (std::vector<int>{3, 1, 4, 2}));
}

TEST_F(TotalsTest, ATeamNumberBeyondTheTablesIsAFaultThatIsShown) {
  RankingEvent ev(tw_, 2, 1);
  ev.Match(1, 1, 1, 501);
  ev.Result(1, 1, 1200, 800);
  EXPECT_FALSE(GetTotals(ws(), 1, 0, false, true));
  ASSERT_FALSE(tw_.ui().messages().empty());
  EXPECT_EQ(tw_.ui().messages().front(),
            "Error 9 (Subscript out of range) in procedure GetMatchVPs of Module modReport");
}

}  // namespace
}  // namespace swiss::testing
