// The pairing of one section: triple from the bottom, pairs with backtracking, home and away,
// sitters, placement.
#include "movement/pairing.h"

#include <gtest/gtest.h>

#include <random>

#include "app/scripted_ui.h"

namespace swiss {
namespace {

using Pairs = std::vector<std::pair<int, int>>;

// The pair search step by step as the rules describe it, with ruled-out partners per slot.
std::optional<Pairs> LiteralPairSlots(int m, const std::function<bool(int, int)>& may_meet,
                                      bool fix) {
  const int slots = m / 2;
  std::vector<std::vector<char>> ruled(slots, std::vector<char>(m, 0));
  std::vector<int> first(slots, -1), partner(slots, -1);
  std::vector<char> paired(m, 0);
  int k = 0;
  while (k < slots) {
    int a = 0;
    while (paired[a]) ++a;
    first[k] = a;
    int p = a + 1;
    while (p < m && (paired[p] || !may_meet(a, p) || ruled[k][p])) ++p;
    if (p < m) {
      partner[k] = p;
      paired[a] = paired[p] = 1;
      ++k;
      continue;
    }
    if (k == 0 || (k <= 3 && !fix)) return std::nullopt;
    std::fill(ruled[k].begin(), ruled[k].end(), 0);
    --k;
    paired[first[k]] = paired[partner[k]] = 0;
    ruled[k][partner[k]] = 1;
  }
  Pairs out;
  for (int i = 0; i < slots; ++i) out.emplace_back(first[i], partner[i]);
  return out;
}

struct Field {
  int m;
  std::vector<std::vector<char>> met;
  explicit Field(int size) : m(size), met(size, std::vector<char>(size, 0)) {}
  void Meet(int a, int b) { met[a][b] = met[b][a] = 1; }
  std::function<bool(int, int)> MayMeet() const {
    return [this](int a, int b) { return !met[a][b]; };
  }
};

TEST(PairSlots, FindsThePairingTheStepByStepSearchFindsOnRandomFields) {
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 rng(seed);
  for (int iteration = 0; iteration < 3000; ++iteration) {
    const int m = 2 * std::uniform_int_distribution<int>(1, 7)(rng);
    const double density = std::uniform_real_distribution<double>(0.1, 0.8)(rng);
    Field field(m);
    for (int a = 0; a < m; ++a) {
      for (int b = a + 1; b < m; ++b) {
        if (std::bernoulli_distribution(density)(rng)) field.Meet(a, b);
      }
    }
    for (bool fix : {false, true}) {
      auto expected = LiteralPairSlots(m, field.MayMeet(), fix);
      auto got = PairSlots(m, field.MayMeet(), fix);
      ASSERT_EQ(expected.has_value(), got.has_value()) << "m " << m << " fix " << fix;
      if (expected) {
        ASSERT_EQ(*expected, *got);
      }
    }
  }
}

// Ten teams; team 9 (position 9) may meet only team 0, the top team. The failure at the fifth
// slot backtracks into the fourth; only with the fix does it reach the first slot.
TEST(PairSlots, BacktrackingReachesTheTopThreeOnlyWithTheFix) {
  Field field(10);
  for (int a = 1; a < 9; ++a) field.Meet(a, 9);
  EXPECT_FALSE(PairSlots(10, field.MayMeet(), false).has_value());
  auto pairs = PairSlots(10, field.MayMeet(), true);
  ASSERT_TRUE(pairs.has_value());
  EXPECT_EQ((*pairs)[0], std::pair(0, 9));
  EXPECT_EQ((*pairs)[1], std::pair(1, 2));
}

// Team 9 may meet team 3 or team 8 only: the fifth slot fails, the fourth slot (3 v ...) is
// tried again, and the draw completes without the fix.
TEST(PairSlots, FailureAtTheFifthSlotBacktracksIntoTheFourth) {
  Field field(10);
  for (int a = 0; a < 9; ++a) {
    if (a != 6 && a != 7 && a != 8) field.Meet(a, 9);
  }
  field.Meet(8, 9);
  field.Meet(7, 9);
  // Now only team 6 can take team 9: slots 1-3 take (0,1) (2,3) (4,5); slot 4 takes 6 v 7 first,
  // which leaves 8 v 9, met; backtracking makes slot 4 take 6 v 8... until 6 v 9.
  auto expected = LiteralPairSlots(10, field.MayMeet(), false);
  auto got = PairSlots(10, field.MayMeet(), false);
  ASSERT_TRUE(expected.has_value());
  EXPECT_EQ(*expected, *got);
  EXPECT_EQ((*got)[3], std::pair(6, 9));
}

TEST(PairSlots, ManyEarlierMeetingsAtThirtyTeamsStillPairQuickly) {
  // The bottom three have met everybody but one another: no pairing exists, and the plain
  // search would walk every pairing of the other 27 teams before saying so.
  Field field(30);
  for (int a = 0; a < 27; ++a) {
    for (int b = 27; b < 30; ++b) field.Meet(a, b);
  }
  EXPECT_FALSE(PairSlots(30, field.MayMeet(), true).has_value());
  EXPECT_FALSE(PairSlots(30, field.MayMeet(), false).has_value());
}

class AssignTest : public ::testing::Test {
 protected:
  ScriptedUi ui;
  DrawTables tables;
  SlotTable slots{40};
  AssignFlags flags;

  SectionToPair Section(std::vector<int> ranked, int first_table = 1) {
    SectionToPair s;
    s.ranked = std::move(ranked);
    s.first_table = first_table;
    s.section_label = "A/B";
    s.section_of_table = [](int table) { return table <= 20 ? 0 : 1; };
    return s;
  }
  std::vector<std::pair<int, int>> Slots(int from, int to) {
    std::vector<std::pair<int, int>> out;
    for (int t = from; t <= to; ++t) out.push_back(slots.get(t));
    return out;
  }
};

using P = std::pair<int, int>;

TEST_F(AssignTest, OneTeamIsTooFew) {
  EXPECT_FALSE(Assign(ui, Section({4}), flags, tables, slots).ok);
  EXPECT_EQ(ui.LastMessage(), "Error: Too few teams (minimum 2) in assignment");
}

TEST_F(AssignTest, TwoTeamsPlayAtTheFirstTable) {
  ASSERT_TRUE(Assign(ui, Section({7, 3}, 5), flags, tables, slots).ok);
  EXPECT_EQ(Slots(5, 6), (std::vector<P>{{3, 7}, {0, 0}}));
}

TEST_F(AssignTest, ThreeTeamsFormTheTripleRotatingOverThreeTables) {
  auto result = Assign(ui, Section({9, 2, 5}), flags, tables, slots);
  ASSERT_TRUE(result.ok);
  EXPECT_EQ(result.triple_first, 1);
  EXPECT_EQ(Slots(1, 3), (std::vector<P>{{2, 9}, {5, 2}, {9, 5}}));
}

TEST_F(AssignTest, FiveTeamsPairTheTopTwoAndTripleTheBottomThree) {
  auto result = Assign(ui, Section({1, 2, 3, 4, 5}), flags, tables, slots);
  ASSERT_TRUE(result.ok);
  EXPECT_EQ(result.triple_first, 2);
  EXPECT_EQ(Slots(1, 4), (std::vector<P>{{1, 2}, {3, 5}, {4, 3}, {5, 4}}));
}

TEST_F(AssignTest, TripleSkipsTeamsThatPlayedInATripleAndPairsThatMet) {
  // Counted from the bottom: 7 has played in a triple and 6 met 5, so no triple ends at team 5
  // or team 4; the first one ends at team 3: 6, 4, 3.
  tables.tripled[7] = 1;
  tables.met.Mark(6, 5);
  auto result = Assign(ui, Section({1, 2, 3, 4, 5, 6, 7}), flags, tables, slots);
  ASSERT_TRUE(result.ok);
  EXPECT_EQ(Slots(3, 5), (std::vector<P>{{3, 6}, {4, 3}, {6, 4}}));
  EXPECT_EQ(Slots(1, 2), (std::vector<P>{{1, 2}, {5, 7}}));
}

TEST_F(AssignTest, TripleFailsWhenNoThreeTeamsAreEligible) {
  for (int t : {1, 2, 3, 4, 5}) tables.tripled[t] = 1;
  EXPECT_FALSE(Assign(ui, Section({1, 2, 3, 4, 5}), flags, tables, slots).ok);
  EXPECT_EQ(ui.LastMessage(),
            "Triple Assign failed - You must allow teams to play in Triples more than once");
  ui.ClearMessages();
  flags.triples_again = true;
  EXPECT_TRUE(Assign(ui, Section({1, 2, 3, 4, 5}), flags, tables, slots).ok);
}

TEST_F(AssignTest, TopTeamThatMetEveryoneFailsWithTheWorkrounds) {
  for (int t = 2; t <= 6; ++t) tables.met.Mark(1, t);
  EXPECT_FALSE(Assign(ui, Section({1, 2, 3, 4, 5, 6}), flags, tables, slots).ok);
  EXPECT_EQ(ui.LastMessage(),
            "Sorry - Unable to do an Assignment. Suggested workrounds are:\r\n"
            "[1]  Tick 'Remove Top 3 Match Fix' box\r\n"
            "[2]  Tick 'Allow Teams in Triple more than once box\r\n"
            "[3]  Tick 'Allow Sitters to play in Triple (non-Australian)\r\n"
            "[4]  Tick 'Danish Draw' box");
}

TEST_F(AssignTest, DanishPairsDownTheRankingIgnoringMeetings) {
  tables.met.Mark(1, 2);
  tables.met.Mark(3, 4);
  tables.met.Mark(5, 6);
  tables.met.Mark(6, 7);
  flags.danish = true;
  ASSERT_TRUE(Assign(ui, Section({1, 2, 3, 4, 5, 6, 7}), flags, tables, slots).ok);
  EXPECT_EQ(Slots(1, 5), (std::vector<P>{{1, 2}, {3, 4}, {5, 7}, {6, 5}, {7, 6}}));
}

TEST_F(AssignTest, PairsPutTheLowerTeamNumberAtHome) {
  ASSERT_TRUE(Assign(ui, Section({8, 3, 6, 1}), flags, tables, slots).ok);
  EXPECT_EQ(Slots(1, 2), (std::vector<P>{{3, 8}, {1, 6}}));
}

TEST_F(AssignTest, SitterTakesItsTableOddAtHomeEvenAway) {
  tables.sitter_table[3] = 1;  // odd: home at table 1
  tables.sitter_table[6] = 4;  // even: away at table 4
  ASSERT_TRUE(Assign(ui, Section({1, 2, 3, 4, 5, 6, 7, 8}), flags, tables, slots).ok);
  // Pairs 1-2, 3-4, 5-6, 7-8: 3-4 to table 1, 5-6 to table 4, others fill 2 and 3.
  EXPECT_EQ(Slots(1, 4), (std::vector<P>{{3, 4}, {1, 2}, {7, 8}, {5, 6}}));
}

TEST_F(AssignTest, RoundOneIgnoresSitterTables) {
  tables.sitter_table[3] = 2;
  flags.round1 = true;
  ASSERT_TRUE(Assign(ui, Section({1, 2, 3, 4}), flags, tables, slots).ok);
  EXPECT_EQ(Slots(1, 2), (std::vector<P>{{1, 2}, {3, 4}}));
}

TEST_F(AssignTest, SitterInTheOtherSectionMustBeReseated) {
  tables.sitter_table[4] = 25;
  EXPECT_FALSE(Assign(ui, Section({1, 2, 3, 4}), flags, tables, slots).ok);
  EXPECT_EQ(ui.LastMessage(), "Please reseat Sitter Team 4 at a table in the A/B Section");
}

TEST_F(AssignTest, SitterOnATripleTableStopsTheDraw) {
  tables.sitter_table[1] = 3;
  EXPECT_FALSE(Assign(ui, Section({1, 2, 3, 4, 5}), flags, tables, slots).ok);
  EXPECT_EQ(ui.LastMessage(),
            "Sitter Table 3 is within Triple Tables 2 - 4! Please reseat the Sitter");
}

TEST_F(AssignTest, SitterNumberedAboveSixtyOnATripleTableStopsTheDrawToo) {
  tables.sitter_table[75] = 4;
  EXPECT_FALSE(Assign(ui, Section({71, 72, 73, 74, 75}), flags, tables, slots).ok);
}

TEST_F(AssignTest, SittersAreKeptOutOfTheTripleUnlessAllowed) {
  tables.sitter_table[5] = 1;
  ASSERT_TRUE(Assign(ui, Section({1, 2, 3, 4, 5}), flags, tables, slots).ok);
  EXPECT_EQ(Slots(2, 4), (std::vector<P>{{2, 4}, {3, 2}, {4, 3}}));
  EXPECT_EQ(slots.get(1), P(5, 1));  // an odd sitter plays at home
}

TEST_F(AssignTest, TwoSittersMeetingAreReassignedOnYes) {
  tables.sitter_table[1] = 1;
  tables.sitter_table[2] = 2;
  ui.Expect("Match 1 is between two Sitter Teams 1 , 2. Do you wish to reassign ?", kAnswerYes);
  ASSERT_TRUE(Assign(ui, Section({1, 2, 3, 4}), flags, tables, slots).ok);
  EXPECT_TRUE(ui.AllAnswered());
  EXPECT_TRUE(tables.met.Met(1, 2));
  EXPECT_EQ(Slots(1, 2), (std::vector<P>{{1, 3}, {4, 2}}));
}

TEST_F(AssignTest, TwoSittersMeetingOnNoPlayAtTheFirstSittersTable) {
  tables.sitter_table[1] = 2;
  tables.sitter_table[2] = 1;
  ui.Expect("Match 1 is between two Sitter Teams 1 , 2. Do you wish to reassign ?", kAnswerNo);
  ASSERT_TRUE(Assign(ui, Section({1, 2, 3, 4}), flags, tables, slots).ok);
  EXPECT_EQ(Slots(1, 2), (std::vector<P>{{3, 4}, {1, 2}}));
}

// Danish ignores meetings, so reassigning would give the same pairs and ask again for ever: a Yes
// is taken as No.
TEST_F(AssignTest, TwoSittersMeetingInADanishDrawAreNotReassigned) {
  tables.sitter_table[1] = 2;
  tables.sitter_table[2] = 1;
  flags.danish = true;
  ui.Expect("Match 1 is between two Sitter Teams 1 , 2. Do you wish to reassign ?", kAnswerYes);
  ASSERT_TRUE(Assign(ui, Section({1, 2, 3, 4}), flags, tables, slots).ok);
  EXPECT_TRUE(ui.AllAnswered());
  EXPECT_EQ(Slots(1, 2), (std::vector<P>{{3, 4}, {1, 2}}));
}

}  // namespace
}  // namespace swiss
