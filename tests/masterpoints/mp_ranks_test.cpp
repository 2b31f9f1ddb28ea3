// The rank ladders of the national bodies and the national body's rank codes.
#include "masterpoints/mp_ranks.h"

#include <gtest/gtest.h>

#include "members/rank_ladder.h"
#include "support/test_workspace.h"

namespace swiss::testing {
namespace {

// The body comes from the saved "NBO" setting, so each case uses a fresh workspace. Out of range,
// bodies differ: HRA 49 and ABF 21 give an empty name, while SBU 22 and CBF 99 give "Unranked".
TEST(MpRanksTest, LaddersNameEveryLevelOfEveryBody) {
  struct Case {
    const char* body;
    int level;
    const char* name;
  };
  const Case cases[] = {
      {"HRA", 0, "Unranked"},
      {"HRA", 8, "1* Master"},
      {"HRA", 18, "5*+ Tournament Master"},
      {"HRA", 25, "Premier Tournament Master"},
      {"HRA", 42, "5*+ Premier Regional Master"},
      {"HRA", 48, "Premier Grand Master"},
      {"HRA", 49, ""},
      {"WBU", 13, "Tournament Master"},
      {"SBU", 10, "5* Master"},
      {"SBU", 11, "Senior Master"},
      {"SBU", 21, "Grand Master"},
      {"SBU", 22, "Unranked"},
      {"CBF", 9, "Tornament Master"},
      {"CBF", 99, "Unranked"},
      {"ABF", 20, "Diamond Grand"},
      {"ACBL", 13, "Grand Life Master"},
      {"CBAI", 7, "Regional Life Master"},
      {"FSB", 3, "Maitre National"},
      {"FVB", 6, "Gran Maestro"},
      {"PBF", 12, "1S"},
      {"SAF", 10, "GrandMaster"},
      {"ABF", 21, ""},
  };
  for (const Case& c : cases) {
    TestWorkspace tw;
    tw.settings().Save("RMT", "Members", "NBO", c.body);
    EXPECT_EQ(MasterPointLevel(tw.ws(), c.level), c.name) << c.body << " " << c.level;
  }
  // The ladder sizes count level 0, so HRA levels run 0–48 and SBU levels 0–21.
  EXPECT_EQ(RankLadderOf("HRA").size(), 49u);
  EXPECT_EQ(RankLadderOf("SBU").size(), 22u);
}

// The member-list names differ from the ladder names for the same level. For example, HRA 18 is
// "5+* Tournament Master" here against "5*+ Tournament Master" on the ladder.
TEST(MpRanksTest, MemberListSpellingsDiffer) {
  EXPECT_EQ(RankListOf("HRA")[18], "5+* Tournament Master");
  EXPECT_EQ(RankListOf("HRA")[24], "5* Premier Master");
  EXPECT_EQ(RankListOf("HRA")[27], "2* Premier Tourn Master");
  EXPECT_EQ(RankListOf("CBAI")[3], "Intermdiate 'B1'");
  EXPECT_EQ(RankListOf("CBAI")[7], "Regional Master");
  EXPECT_EQ(RankListOf("CBF")[1], "Club Master");
  EXPECT_EQ(RankListOf("SAF")[10], "Grandmaster");
}

// No body is saved in this workspace. MPCode and MPLIndex are inverses over every listed level:
// level 8 is 11999, codes then fall by one to 11995 at level 12, and level 13 jumps to 11000.
TEST(MpRanksTest, NationalRankCodesMapBothWays) {
  TestWorkspace tw;
  Workspace& ws = tw.ws();
  struct Case {
    int level, code;
  };
  const Case cases[] = {{0, 18000}, {1, 17500}, {7, 13000}, {8, 11999}, {12, 11995}, {13, 11000},
                        {14, 9999}, {18, 9995}, {19, 9500}, {20, 9399}, {24, 9395},  {25, 9300},
                        {26, 9199}, {30, 9195}, {31, 9000}, {32, 7999}, {36, 7995},  {37, 7000},
                        {38, 5999}, {42, 5995}, {43, 5000}, {47, 1000}, {48, 500}};
  for (const Case& c : cases) {
    EXPECT_EQ(MPCode(ws, c.level), std::to_string(c.code)) << c.level;
    EXPECT_EQ(MPLIndex(ws, c.code), c.level) << c.code;
  }
  // A level past the table gives code "0", and a code not in the table, such as 12345, gives no
  // level name.
  EXPECT_EQ(MPCode(ws, 60), "0");
  EXPECT_EQ(MPLevel(ws, 5997), "3 * Premier Regional Master");
  EXPECT_EQ(MPLevel(ws, 11996), "4 * Master");
  EXPECT_EQ(MPLevel(ws, 7000), "Premier Regional");
  EXPECT_EQ(MPLevel(ws, 17500), "Local Master");
  EXPECT_EQ(MPLevel(ws, 12345), "");
  // Under ACBL the code is the level itself: 7 maps to "7" and back to 7. Values past the ladder
  // give "" or 0.
  tw.settings().Save("RMT", "Members", "NBO", "ACBL");
  EXPECT_EQ(MPCode(ws, 7), "7");
  EXPECT_EQ(MPCode(ws, 500), "");
  EXPECT_EQ(MPLIndex(ws, 7), 7);
  EXPECT_EQ(MPLIndex(ws, 600), 0);
  EXPECT_EQ(MPLevel(ws, 5000), "");
}

// Before InitialiseMPRanks, or under an unknown body, RankName shows the bare number.
TEST(MpRanksTest, ThePlayerDatabaseShowsRankNamesOnceInstalled) {
  TestWorkspace tw;
  EXPECT_EQ(RankName(tw.ws(), 2), "2");
  InitialiseMPRanks(tw.ws());
  EXPECT_EQ(RankName(tw.ws(), 2), "Club Master");
  tw.settings().Save("RMT", "Members", "NBO", "NOBODY");
  EXPECT_EQ(RankName(tw.ws(), 2), "2");
}

}  // namespace
}  // namespace swiss::testing
