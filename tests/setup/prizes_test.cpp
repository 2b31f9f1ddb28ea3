// Prize assignment from the prize list and the ranking, and the prizes screen.
#include "setup/prizes.h"

#include <gtest/gtest.h>

#include "reports/ranking_tables.h"
#include "setup/prizes_screen.h"
#include "setup/props_fixture.h"
#include "setup/team_props.h"

namespace swiss::testing {
namespace {

// A ranking given position by position: team at the position and its place.
struct Ranked {
  // Both vectors are indexed by position minus one, so element 0 is position 1.
  std::vector<int> teams;   // by position
  std::vector<int> places;  // by position
};

// MakeRanking turns position lists into the three lookups a PrizeRanking holds: the place of a
// team, the team at a position, and how many teams share a place.
PrizeRanking MakeRanking(const Ranked& r) {
  const int n = static_cast<int>(r.teams.size());
  // The vectors have n + 1 elements so they can be indexed from 1 by team and by place. They are
  // held by shared_ptr so the lambdas keep them alive after this function returns.
  auto place_of = std::make_shared<std::vector<int>>(n + 1, 0);
  // Every place starts with a size of 1.
  auto size_at = std::make_shared<std::vector<int>>(n + 1, 1);
  for (int pos = 1; pos <= n; ++pos) {
    (*place_of)[r.teams[pos - 1]] = r.places[pos - 1];
    // A position whose place is not its own number is a team tied into an earlier place, so that
    // place grows by one. For example, places {1, 2, 3, 3, 5} give place 3 a size of 2 when
    // position 4 is reached.
    if (r.places[pos - 1] != pos) ++(*size_at)[r.places[pos - 1]];
  }
  auto teams = std::make_shared<std::vector<int>>(r.teams);
  return {n, [place_of](int t) { return (*place_of)[t]; },
          [teams](int p) { return (*teams)[p - 1]; }, [size_at](int p) { return (*size_at)[p]; }};
}

// One parameterised case: the prize rows to store, each team's category flags, the ranking, the
// prize code expected for each team, and the last UI message expected, empty when none is shown.
struct PrizeCase {
  const char* name;
  // Each pair is a PrizeCategory and its Places, stored in prize rows 1, 2, ... in the order
  // given.
  std::vector<std::pair<std::string, int>> rows;
  std::vector<std::string> categories;  // by team number
  Ranked ranking;
  std::vector<std::string> expected;  // by team number
  std::string message;
};

class SetPrizesTest : public ::testing::TestWithParam<PrizeCase> {};

TEST_P(SetPrizesTest, GivesTheExpectedCodes) {
  const PrizeCase& c = GetParam();
  PropsFixture f;
  // One session-1 component with one team slot per category, starting at round 1 and running 3
  // rounds.
  f.MakeEvent({{1, static_cast<int>(c.categories.size()), 1, 3}});
  EventRecord& ev = f.ws().Current();
  for (size_t i = 0; i < c.rows.size(); ++i) {
    ev.Prizes(static_cast<int>(i) + 1).PrizeCategory = c.rows[i].first;
    ev.Prizes(static_cast<int>(i) + 1).Places = static_cast<uint8_t>(c.rows[i].second);
  }
  for (size_t t = 0; t < c.categories.size(); ++t) {
    // The categories go into slot 2 because MakeEvent places the first component there.
    f.Section(2).Category(static_cast<int>(t) + 1) = c.categories[t];
  }
  // SetArrayCategory runs first so the team category table is filled from the section before
  // prizes are given.
  SetArrayCategory(f.ws());
  std::vector<std::string> prize = SetPrizes(f.ws(), MakeRanking(c.ranking));
  // SetPrizes returns one code per team number plus an unused element 0, which is dropped before
  // comparing.
  EXPECT_EQ(std::vector<std::string>(prize.begin() + 1, prize.end()), c.expected);
  EXPECT_EQ(f.ui().LastMessage(), c.message);
}

// In kInOrder the team at position p is team p, and in kNoTies the place at position p is p.
const std::vector<int> kInOrder = {1, 2, 3, 4, 5, 6};
const std::vector<int> kNoTies = {1, 2, 3, 4, 5, 6};
const std::vector<std::string> kNone(6, "");

// Two worked cases. In the first, "P" for 3 places with places {1, 2, 3, 3, 5} reaches positions
// 1–4, because teams 3 and 4 share third, so team 5 gets nothing. In the last, teams 1 and 2 take
// "P" and the two "J" prizes pass team 1, going to teams 4 and 6. The "X" row, placed after a
// blank row, gives team 5 nothing.
INSTANTIATE_TEST_SUITE_P(Prizes, SetPrizesTest,
                         ::testing::Values(PrizeCase{"TiedTeamsAtTheLastLeadingPlaceAllGetP",
                                                     {{"P", 3}},
                                                     {"", "", "", "", ""},
                                                     {{1, 2, 3, 4, 5}, {1, 2, 3, 3, 5}},
                                                     {"P", "P", "P", "P", ""},
                                                     ""},
                                           PrizeCase{"QualifiersReplaceLeadingPlaces",
                                                     {{"P", 1}, {"1", 2}, {"2", 2}},
                                                     kNone,
                                                     {{6, 5, 4, 3, 2, 1}, kNoTies},
                                                     {"", "", "2", "2", "1", "1"},
                                                     ""},
                                           PrizeCase{"SecondFlightWithoutFirstGivesOnlyP",
                                                     {{"P", 2}, {"2", 2}},
                                                     kNone,
                                                     {kInOrder, kNoTies},
                                                     {"P", "P", "", "", "", ""},
                                                     "Full qualifiers for Q1,Q2,Q3 undefined"},
                                           PrizeCase{"ThirdFlightWithoutSecondGivesOnlyP",
                                                     {{"P", 1}, {"1", 2}, {"3", 2}},
                                                     kNone,
                                                     {kInOrder, kNoTies},
                                                     {"P", "", "", "", "", ""},
                                                     "Full qualifiers for Q1,Q2,Q3 undefined"},
                                           PrizeCase{"FlightListedTwiceGivesOnlyP",
                                                     {{"P", 1}, {"1", 2}, {"2", 1}, {"1", 3}},
                                                     kNone,
                                                     {kInOrder, kNoTies},
                                                     {"P", "", "", "", "", ""},
                                                     "Q1 defined more than once"},
                                           PrizeCase{"RowOrderSetsTheCategoryPriority",
                                                     {{"S", 1}, {"V", 1}},
                                                     {"", "VS", "V", "s", "", ""},
                                                     {kInOrder, kNoTies},
                                                     {"", "S", "V", "", "", ""},
                                                     ""},
                                           PrizeCase{"CategoryTieAtTheBoundaryIsGivenWhole",
                                                     {{"P", 1}, {"V", 1}},
                                                     {"V", "", "V", "VJ", "V", ""},
                                                     {kInOrder, {1, 2, 3, 3, 5, 6}},
                                                     {"P", "", "V", "V", "", ""},
                                                     ""},
                                           PrizeCase{"CategoryPrizesStartAfterTheLeadingPlaces",
                                                     {{"P", 2}, {"J", 2}, {"", 0}, {"X", 5}},
                                                     {"J", "", "", "J", "X", "J"},
                                                     {kInOrder, kNoTies},
                                                     {"P", "P", "", "J", "", "J"},
                                                     ""}),
                         [](const ::testing::TestParamInfo<PrizeCase>& info) {
                           // The case name becomes part of the test name, so it may hold only
                           // letters, digits and underscores.
                           return info.param.name;
                         });

// This overload of SetPrizes takes a team count and reads the ranking from RankingTables, not from
// a PrizeRanking.
TEST(SetPrizes, ReadsTheRankingTables) {
  PropsFixture f;
  f.MakeEvent({{1, 3, 1, 3}});
  f.ws().Current().Prizes(1).PrizeCategory = "P";
  f.ws().Current().Prizes(1).Places = 2;
  RankingTables& r = f.ws().Module<RankingTables>();
  const int order[] = {3, 1, 2}, place[] = {2, 2, 1};  // teams 1 and 2 tie for second
  // RankOrder is indexed by position, TeamPlace by team and PlaceSize by place. Team 3 ranks
  // first, and "P" for 2 places covers place 1 plus both teams tied at place 2, so all three teams
  // win.
  for (int i = 1; i <= 3; ++i) {
    r.RankOrder(i) = order[i - 1];
    r.TeamPlace(i) = place[i - 1];
    r.PlaceSize(i) = i == 2 ? 2 : 1;
  }
  SetArrayCategory(f.ws());
  EXPECT_EQ(SetPrizes(f.ws(), 3), (std::vector<std::string>{"", "P", "P", "P"}));
}

// ---- the prizes screen ----

class PrizesScreenTest : public ::testing::Test {
 protected:
  // One component with four team slots and three rounds.
  void SetUp() override { f.MakeEvent({{1, 4, 1, 3}}); }
  // Type clicks a cell, clears it and then presses each character, so the cell ends up holding
  // exactly the given text.
  void Type(int r, int c, const std::string& text) {
    screen.msgPrizes_Click(r, c);
    screen.msgPrizes_Delete();
    // Iterating as unsigned char passes bytes above 127 as positive key codes.
    for (unsigned char ch : text) screen.msgPrizes_KeyPress(ch);
  }
  PropsFixture f;
  PrizesScreen screen{f.ws()};
};

TEST_F(PrizesScreenTest, LeadingPlacesAreStoredFirstUpperCased) {
  screen.Form_Load();
  Type(1, 0, "v");
  Type(1, 1, "2");
  Type(2, 0, " p ");
  Type(2, 1, "3");
  screen.cmdOK_Click();
  // leave tells the caller which screen comes next, and OK leads to the event details.
  EXPECT_EQ(screen.leave, PrizesScreen::Leave::kEventDetails);
  const EventRecord& ev = f.ws().Current();
  EXPECT_EQ(ev.Prizes(1).PrizeCategory.Get(), "P");
  EXPECT_EQ(ev.Prizes(1).Places, 3);
  EXPECT_EQ(ev.Prizes(2).PrizeCategory.Get(), "V");
  EXPECT_EQ(ev.Prizes(2).Places, 2);
  EXPECT_TRUE(ev.Prizes(3).PrizeCategory.Blank());

  PrizesScreen again(f.ws());
  again.Form_Load();
  EXPECT_EQ(again.msgPrizes[1], (std::array<std::string, 2>{"P", "3"}));
  EXPECT_EQ(again.msgPrizes[2], (std::array<std::string, 2>{"V", "2"}));
}

TEST_F(PrizesScreenTest, FaultyNumbersAreRefusedWithTheirLine) {
  struct Case {
    std::string places, message;
  };
  // The second line's places are tested: an empty or non-digit value counts as non-numeric, while
  // 0, a negative number and 256 count as invalid.
  for (const Case& c : {Case{"", "NonNumeric Number of Prizes on line 2"},
                        Case{"x1", "NonNumeric Number of Prizes on line 2"},
                        Case{"0", "Invalid Number of Prizes on line 2"},
                        Case{"-3", "Invalid Number of Prizes on line 2"},
                        Case{"256", "Invalid Number of Prizes on line 2"}}) {
    // Form_Load runs again on each pass, reloading the grid from the still-blank stored prizes.
    screen.Form_Load();
    Type(1, 0, "P");
    Type(1, 1, "3");
    Type(2, 0, "J");
    Type(2, 1, c.places);
    screen.cmdOK_Click();
    EXPECT_EQ(f.ui().LastMessage(), c.message) << c.places;
    EXPECT_EQ(screen.leave, PrizesScreen::Leave::kStay);
    // A refused line stores nothing, not even the valid first line.
    EXPECT_TRUE(f.ws().Current().Prizes(1).PrizeCategory.Blank());
  }
}

TEST_F(PrizesScreenTest, KeysEditTheCurrentCell) {
  screen.Form_Load();
  screen.msgPrizes_Click(20, 0);
  // Backspace removes the "X" typed just before it, so only "V" and the 31 remain.
  for (int ch : std::initializer_list<int>{'V', 'X', PrizesScreen::kKeyBackspace, 200, 31})
    screen.msgPrizes_KeyPress(ch);
  EXPECT_EQ(screen.msgPrizes[20][0], "V\x1f");  // 31 is typed, 200 is not
  screen.msgPrizes_KeyPress(PrizesScreen::kKeyEnter);
  EXPECT_EQ(screen.row, 1);
  screen.msgPrizes_Click(20, 0);
  screen.msgPrizes_Delete();
  EXPECT_EQ(screen.msgPrizes[20][0], "");
}

TEST_F(PrizesScreenTest, ClearAsksAndCancelStoresNothing) {
  f.ws().Current().Prizes(1).PrizeCategory = "P";
  f.ws().Current().Prizes(1).Places = 4;
  screen.Form_Load();
  // The scripted UI answers the clear question. "No" leaves the grid as loaded, and "Yes" empties
  // it.
  f.ui().Expect("Clear out all the entries in the grid?", kAnswerNo);
  screen.cmdClear_Click();
  EXPECT_EQ(screen.msgPrizes[1][1], "4");
  f.ui().Expect("Clear out all the entries in the grid?", kAnswerYes);
  screen.cmdClear_Click();
  EXPECT_EQ(screen.msgPrizes[1][0], "");
  // Cancel leaves to the event details without storing the cleared grid, so the stored Places is
  // still 4.
  screen.cmdCancel_Click();
  EXPECT_EQ(screen.leave, PrizesScreen::Leave::kEventDetails);
  EXPECT_EQ(f.ws().Current().Prizes(1).Places, 4);
}

}  // namespace
}  // namespace swiss::testing
