// Masterpoint awards of whole fields: one table of cases per scheme, built on a ranking made from
// scores set straight into the tables.
#include "masterpoints/masterpoints.h"

#include <gtest/gtest.h>

#include <functional>

#include "app/scripted_ui.h"
#include "masterpoints/mp_fixture.h"
#include "reports/ranking.h"
#include "setup/team_props.h"

namespace swiss::testing {
namespace {

// One row of the scheme table: the field to build, a function that sets the event's scheme fields,
// and the awards expected for teams 1 upward. An empty `green` or `local` list means that kind of
// award is not checked for the case.
struct SchemeCase {
  const char* what;
  Field field;
  std::function<void(EventRecord&)> settings;
  std::vector<float> green;  // teams 1.. (by team number; team 1 ranks first)
  // Whole local awards expected for teams 1 upward, in the same order as `green`.
  std::vector<int> local;
};

// The case names count boards as board set times rounds: the default field of 10 teams, board set
// 8 and 3 rounds is the "24 boards" case, and {10, 8, 9} is 72.
std::vector<SchemeCase> SchemeCases() {
  // Makes a settings function that sets only the scale code. It captures the pointer, so `c` must
  // outlive the lambda; string literals do.
  auto code = [](const char* c) { return [c](EventRecord& e) { e.MPScaleCode = c; }; };
  return {
      {"club A, 10 teams, 24 boards", {}, code("A"), {}, {40, 30, 20, 10, 0}},
      {"club A, tie for second", {10, 8, 3, {100, 90, 90, 80}}, code("A"), {}, {40, 25, 25, 10}},
      {"club A, tie across the last award",
       {10, 8, 3, {100, 90, 80, 70, 70, 60}},
       code("A"),
       {},
       {40, 30, 20, 6, 6, 0}},
      {"club A, 72 boards", {10, 8, 9}, code("A"), {}, {75, 60, 45, 30, 15, 0}},
      {"club A, 16 boards", {10, 8, 2}, code("A"), {}, {30, 20, 10, 0}},
      {"quali-final QA, 36 boards, match awards",
       {10, 12, 3, {}, {"WWW", "WWD", "", "W"}},
       code("QA"),
       {},
       {108, 81, 18, 18, 0}},
      {"special quali-final AF x2, 36 boards",
       {10, 12, 3, {}, {"W"}},
       [](EventRecord& e) {
         // With MPWinAward 2, one win takes team 1 to 116, against 40 for team 2.
         e.MPScaleCode = "AF";
         e.MPWinAward = 2;
       },
       {},
       {116, 40, 0}},
      {"national green scale HR, half the field",
       {},
       [](EventRecord& e) {
         // HRPercentA 50 gives green to half the field. Five of the ten teams get green, falling
         // from HRTopAwardA 10 to HRLowestAwardA 2, and the sixth gets 0.
         e.MPScaleCode = "HR";
         e.HRPercentA = 50;
         e.HRTopAwardA = 10;
         e.HRLowestAwardA = 2;
       },
       {10, 4.94f, 3.77f, 2.89f, 2, 0},
       {}},
      {"HR percent below 1 awards no green",
       {},
       [](EventRecord& e) {
         // HRPercentA is left unset here, so the first two teams get 0 green even though a top
         // award is given.
         e.MPScaleCode = "HR";
         e.HRTopAwardA = 10;
       },
       {0, 0},
       {}},
      {"special scale, win awards after the change to green",
       {10, 8, 3, {}, {"WWW", "WWL", "LDW"}},
       [](EventRecord& e) {
         // Scale row 1 gives 2, 1.5 and 1 to places 1–3. From match 2 on, wins add 0.25 green and
         // draws add 0.1, while match 1 still gives 10 local for a win. So WWW gives 2 + 0.5 = 2.5
         // green, WWL gives 1.75, and LDW gives 1 + 0.1 + 0.25 = 1.35 with no local.
         e.MPScaleCode = "SP";
         e.SPScale(1) = SPScaleRow{3, 2, 0.5f};
         e.MatchWonLocalAward = 10;
         e.MatchWonGreenAward = 0.25f;
         e.MatchDrawnGreenAward = 0.1f;
         e.ChangeToGreenAfterMatch = 1;
       },
       {2.5f, 1.75f, 1.35f, 0},
       {10, 10, 0, 0}},
      {"grid awards with green deducted",
       {10, 8, 3, {}, {"W"}},
       [](EventRecord& e) {
         // The grid gives local 40 and 20 over two places. Team 1, whose one win earns 0.5 green,
         // ends with 0 local while team 2 keeps 20.
         e.MPScaleCode = "G";
         e.TopLocalAward = 40;
         e.LowestLocalAward = 20;
         e.NumberOfAwards = 2;
         e.MatchWonGreenAward = 0.5f;
         e.DeductGreenAwards = -1;
       },
       {0.5f, 0, 0},
       {0, 20, 0}},
      {"county one-day CN with 9-board matches awards nothing",
       {10, 9, 4, {}, {"WWWW"}},
       code("CN"),
       {0, 0},
       {0, 0}},
      {"county one-day CG", {12, 7, 6, {}, {"WWWWWW", "WWWWWD"}}, code("CG"), {2.5f, 1.63f, 0}, {}},
      {"inter-county I2, 16-board matches",
       {12, 16, 2, {}, {"WW", "", "W"}},
       code("I2"),
       {2, 0.5f, 0.5f, 0},
       {}},
      {"unknown code awards nothing", {}, code("ZZ"), {0}, {0}},
      {"Ireland, club factor 5",
       {},
       [](EventRecord& e) {
         // Ten teams under Ireland with factor 5 get five local awards falling by 9 a place from
         // 45.
         e.Country = "Ireland";
         e.ClubFactor = 5;
       },
       {},
       {45, 36, 27, 18, 9, 0}},
      {"Cyprus, no event code",
       {},
       [](EventRecord& e) { e.Country = "Cyprus"; },
       {0},
       {30, 20, 14, 10, 0}},
      {"Cyprus, event code 3 with win awards",
       {10, 8, 3, {}, {"WWW", "", "", "", "W"}},
       [](EventRecord& e) {
         // Event code 3 gives team 1 both green (6) and local (102), and team 5's single win still
         // earns 4 local.
         e.Country = "Cyprus";
         e.EventCode = 3;
       },
       {6, 2, 1, 0},
       {102, 60, 42, 30, 4}},
  };
}

// Each case gets a fresh Scenario. The settings run after Build because Build resets MPScaleCode
// to "A" and DeductGreenAwards to 0. Rank runs before the awards are computed.
TEST(MasterpointsTest, EverySchemeAwardsItsTable) {
  for (const SchemeCase& c : SchemeCases()) {
    Scenario s;
    s.Build(c.field);
    c.settings(s.control());
    s.Rank();
    GetMasterpoints(s.ws(), 1, s.control().TeamCount);
    if (!c.green.empty()) {
      EXPECT_EQ(s.Green(static_cast<int>(c.green.size())), c.green) << c.what;
    }
    if (!c.local.empty()) {
      EXPECT_EQ(s.Local(static_cast<int>(c.local.size())), c.local) << c.what;
    }
    // No scheme in the table may raise a message. Any message means the case broke a precondition
    // rather than testing its scale.
    EXPECT_EQ(s.ui().messages(), std::vector<std::string>{}) << c.what;
  }
}

// Each case fails the awards call, shows exactly its one message, and leaves team 1 with 0 local.
TEST(MasterpointsTest, PreconditionsAwardNothingAndSayWhy) {
  struct Case {
    const char* what;
    Field field;
    const char* country;
    const char* code;
    const char* message;
  };
  const Case cases[] = {
      {"too few boards",
       {10, 4, 2},
       "England",
       "A",
       "Competitors must play at least 12 boards for Masterpoints"},
      {"Scotland wants 20 boards",
       {10, 8, 2},
       "Scotland",
       "A",
       "Competitors must play at least 20 boards for Masterpoints"},
      {"two teams",
       {2, 8, 3},
       "England",
       "A",
       "Masterpoint awards only on Special Scale for Teams events with less than 3 complete "
       "tables"},
      {"three teams in Cyprus",
       {3, 8, 3},
       "Cyprus",
       "A",
       "Masterpoint awards only on Special Scale for Teams events with less than 4 complete "
       "tables"},
  };
  // {10, 4, 2} plays 8 boards, under 12 for England. {10, 8, 2} plays 16 boards, which is enough
  // for England but under Scotland's 20.
  for (const Case& c : cases) {
    Scenario s;
    s.Build(c.field);
    s.control().Country = c.country;
    s.control().MPScaleCode = c.code;
    s.Rank();
    EXPECT_FALSE(GetMasterpoints(s.ws(), 1, s.control().TeamCount)) << c.what;
    EXPECT_EQ(s.ui().messages(), std::vector<std::string>{c.message}) << c.what;
    EXPECT_EQ(s.Local(1), std::vector<int>{0}) << c.what;
  }
  // The special scale has no lower limit on the field.
  Scenario sp;
  sp.Build({2, 8, 3});
  sp.control().MPScaleCode = "SP";
  sp.control().SPScale(1) = SPScaleRow{1, 1.5f, 0};
  sp.Rank();
  EXPECT_TRUE(GetMasterpoints(sp.ws(), 1, 2));
  EXPECT_EQ(sp.Green(2), (std::vector<float>{1.5f, 0}));
}

// Team 2 is marked missing in both the control and the ranking tables, which removes it from the
// count and the awards.
TEST(MasterpointsTest, MissingTeamsLeaveTheFieldAndTheAwards) {
  Scenario s;
  s.Build({10, 8, 3, {}, {"", "W"}});
  s.control().MissingTeams(1) = 2;
  s.rt().TeamMissing(2) = -1;
  s.Rank();
  // Nine competitors over 24 boards: three places.
  EXPECT_TRUE(GetMasterpoints(s.ws(), 1, 10));
  // Team 2 gets 0 and the others shift down: team 3 takes the second award and team 4 the third.
  EXPECT_EQ(s.Local(4), (std::vector<int>{30, 0, 20, 10}));
  // MPNumTables overrides the count.
  s.control().MPNumTables = 12;
  GetMasterpoints(s.ws(), 1, 10);
  // With 12 tables the awards are those of a larger field: four places from 40, so teams 3 and 4
  // get 30 and 20.
  EXPECT_EQ(s.Local(4), (std::vector<int>{40, 0, 30, 20}));
}

// The scale gives 5.5 to place 1 and 2.5 to place 2. Only the award of 5 or more is also stored in
// hundredths, as 550.
TEST(MasterpointsTest, GreenOfFiveOrMoreIsAlsoKeptInHundredths) {
  Scenario s;
  s.Build({});
  s.control().MPScaleCode = "SP";
  s.control().SPScale(1) = SPScaleRow{2, 5.5f, 3};
  s.Rank();
  GetMasterpoints(s.ws(), 1, 10);
  EXPECT_FLOAT_EQ(s.mp().GreenHundredthsOver5(1), 550);
  EXPECT_FLOAT_EQ(s.mp().GreenHundredthsOver5(2), 0);  // 2.5
}

TEST(MasterpointsTest, StratifiedEventsAwardEachStratAndKeepTheBest) {
  Scenario s;
  s.Build({});
  s.control().Stratified = -1;
  // Teams 5–7 are strat B and teams 8–10 are strat C; teams 1–4 keep the default level.
  for (int t = 5; t <= 7; ++t) s.SetStrat(t, "B");
  for (int t = 8; t <= 10; ++t) s.SetStrat(t, "C");
  s.Rank();
  EXPECT_TRUE(GetMasterpoints(s.ws(), 1, 10));
  // A over all ten: 36, 27, 18, 9; B over the six below A: 14, 7; C over the three: 5.
  EXPECT_EQ(s.Local(10), (std::vector<int>{36, 27, 18, 9, 14, 7, 0, 5, 0, 0}));
  // Team 5 ranks fifth overall, past A's four awards, so its local comes from its B award of 14.
  EXPECT_EQ(s.mp().LocalPointsA(5), 0);
  EXPECT_EQ(s.mp().LocalPointsB(5), 14);
  EXPECT_EQ(s.mp().LocalPointsC(8), 5);
  // B places count from team 5 (1) to team 10 (6), so C teams also hold a B place. A-only teams
  // such as team 4 have B place 0.
  EXPECT_EQ(s.mp().StratPlaceB(5), 1);
  EXPECT_EQ(s.mp().StratPlaceB(10), 6);
  EXPECT_EQ(s.mp().StratPlaceB(4), 0);
  EXPECT_EQ(s.mp().StratPlaceC(10), 3);
  EXPECT_EQ(s.mp().StratPlaceD(10), 0);
  // The ranking and the missing list are as before.
  EXPECT_EQ(s.rt().TeamPlace(5), 5);
  EXPECT_EQ(s.rt().TeamMissing(1), 0);
}

// With only one team in B and one in C, strat B awards no one: only the four A awards from 36
// remain.
TEST(MasterpointsTest, TwoTeamsBelowStratAGetNoStratBAwards) {
  Scenario s;
  s.Build({});
  s.control().Stratified = -1;
  s.SetStrat(9, "B");
  s.SetStrat(10, "C");
  s.Rank();
  GetMasterpoints(s.ws(), 1, 10);
  EXPECT_EQ(s.Local(5), (std::vector<int>{36, 27, 18, 9, 0}));
  for (int t = 1; t <= 10; ++t) {
    EXPECT_EQ(s.mp().StratPlaceB(t), 0);
    EXPECT_EQ(s.mp().LocalPointsB(t), 0);
  }
}

// SetMPs reports which award columns the ranking shows. B has a value for some team, while C is
// empty and scale A gave no green.
TEST(MasterpointsTest, RankingColumnsShowWhereSomeTeamHasAValue) {
  Scenario s;
  s.Build({});
  s.control().Stratified = -1;
  s.control().StratsFixed = -1;
  for (int t = 5; t <= 10; ++t) s.SetStrat(t, "B");
  s.Rank();
  MasterpointColumns cols = SetMPs(s.ws(), 1, 10);
  EXPECT_TRUE(cols.local);
  EXPECT_TRUE(cols.local_b);
  EXPECT_FALSE(cols.local_c);
  EXPECT_FALSE(cols.green);
}

}  // namespace
}  // namespace swiss::testing
