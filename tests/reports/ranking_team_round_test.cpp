// Opponents per round and the per-team round records, at ordinary and triple tables and with a
// second section whose tables are numbered on from the first's.
#include <gtest/gtest.h>

#include "reports/ranking_fixture.h"
#include "reports/ranking_tables.h"
#include "reports/team_round_info.h"

namespace swiss::testing {
namespace {

// Two sections of three tables. Round 1 of section 1 is a triple on tables 1-3 (teams 1, 2, 3);
// section 2 plays 7 v 8 at its table 1.
class TeamRoundTest : public ::testing::Test {
 protected:
  TeamRoundTest() : ev_(tw_, 3, 2, 1, 2) {
    ev_.Match(1, 1, 1, 2);
    ev_.Match(1, 2, 2, 3);
    ev_.Match(1, 3, 3, 1);
    ev_.Match(1, 1, 7, 8, 2);
    for (int slot : {ev_.PrimarySlot(), ev_.MirrorSlot()}) {
      ws().image.Event(slot).TripleFirstTable(1) = 1;
      ws().image.Event(slot).TripleKind(1) = 1;
    }
  }
  Workspace& ws() { return tw_.ws(); }
  RankingTables& rt() { return ws().Module<RankingTables>(); }

  TestWorkspace tw_;
  RankingEvent ev_;
};

TEST_F(TeamRoundTest, OpponentsOfATripleAreFirstAndSecond) {
  ASSERT_TRUE(SetOpponents(ws()));
  EXPECT_EQ(rt().Opponent(1, 1), 2);
  EXPECT_EQ(rt().Opponent2(1, 1), 3);  // home in the mirror at table 3
  EXPECT_EQ(rt().Opponent(1, 3), 1);
  EXPECT_EQ(rt().Opponent2(1, 3), 2);
  EXPECT_EQ(rt().Opponent(1, 8), 7);
  EXPECT_EQ(rt().Opponent2(1, 8), 0);
  EXPECT_EQ(rt().Opponent(2, 1), 0);
}

TEST_F(TeamRoundTest, TripleRecordsTheNextTableAndTheSecondMatch) {
  ASSERT_TRUE(SetArrayTeam(ws(), 1));
  struct Want {
    int team, table, next, opponent2, table2;
  };
  for (const Want& w : {Want{1, 1, 2, 3, 2}, Want{2, 2, 3, 1, 3}, Want{3, 3, 1, 2, 1}}) {
    const TeamRound& info = rt().TeamRoundInfo(1, w.team);
    EXPECT_EQ(info.Table, w.table) << w.team;
    EXPECT_EQ(info.NextTripleTable, w.next) << w.team;
    EXPECT_EQ(info.Opponent2, w.opponent2) << w.team;
    EXPECT_EQ(info.Table2, w.table2) << w.team;
    EXPECT_TRUE(info.Triple);
    EXPECT_EQ(info.Section, 1);
    EXPECT_EQ(info.MatchSection, "A");
    EXPECT_EQ(info.Section2, "B");
    EXPECT_EQ(info.Component, 1);
    EXPECT_EQ(info.Component2, 2);
  }
  const TeamRound& other = rt().TeamRoundInfo(1, 8);
  EXPECT_EQ(other.Opponent, 7);
  EXPECT_EQ(other.Section, 3);
  EXPECT_EQ(other.SectionName, "D");
  EXPECT_FALSE(other.Triple);

  const auto& pairs = rt().RoundTablePairs[1];
  ASSERT_GE(pairs.size(), 5u);
  EXPECT_EQ(pairs[3].home, 3);
  EXPECT_EQ(pairs[3].away, 1);
  EXPECT_EQ(pairs[4].home, 7);  // section 2's table 1 is table 4
  EXPECT_EQ(pairs[4].away, 8);
}

TEST_F(TeamRoundTest, ARoundNotYetAssignedLeavesEverythingAsItWas) {
  ASSERT_TRUE(SetArrayTeam(ws(), 1));
  ASSERT_TRUE(SetArrayTeam(ws(), 2));
  EXPECT_EQ(rt().TeamRoundInfo(1, 1).Opponent, 2);
  EXPECT_EQ(rt().TeamRoundInfo(2, 1).Opponent, 0);
}

}  // namespace
}  // namespace swiss::testing
