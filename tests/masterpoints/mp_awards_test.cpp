// Award lists on their own: rounding to a unit, tie sharing, the national green-point curve, the
// special scale and the local awards of the awards grid.
#include "masterpoints/mp_awards.h"

#include <gtest/gtest.h>

#include "app/scripted_ui.h"
#include "masterpoints/mp_rounding.h"

namespace swiss::testing {
namespace {

TEST(MpRoundingTest, RoundsUpAndDownToTheUnitOnDecimals) {
  struct Case {
    double x, unit, up, down;
  };
  const Case cases[] = {
      {12.5, 1, 13, 12},
      {12, 1, 12, 12},
      {0.35, 0.01, 0.35, 0.35},
      {0.125, 0.01, 0.13, 0.12},
      {7 / 29.0, 0.01, 0.25, 0.24},
      {1.01, 0.25, 1.25, 1},
      {0.5, 0.5, 0.5, 0.5},
      {-0.5, 1, 0, -1},
      {9.0, 1, 9, 9},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(RoundUpTo(c.x, c.unit), c.up) << c.x << " / " << c.unit;
    EXPECT_DOUBLE_EQ(RoundDownTo(c.x, c.unit), c.down) << c.x << " / " << c.unit;
  }
  // A float reads as the decimal it stands for: 0.35f is not pushed to 0.36.
  EXPECT_DOUBLE_EQ(RoundUpTo(0.35f, 0.01), 0.35);
}

// `sizes_` maps each place to the size of the tie group starting there, and SetUp resets every
// place to 1 (no tie). `List` fills an award list from index 1, the first place.
class AwardListTest : public ::testing::Test {
 protected:
  // Ties: place -> size of the group starting there.
  void Tie(int place, int size) { sizes_(place) = size; }
  TieRule Rule(bool australia = false) { return TieRule{sizes_, australia}; }
  AwardList List(std::initializer_list<float> awards) {
    AwardList l = NewAwards();
    size_t k = 1;
    for (float a : awards) l[k++] = a;
    return l;
  }
  void SetUp() override {
    for (int k = 1; k <= kMaxTeams; ++k) sizes_(k) = 1;
  }

  TeamArray<int> sizes_;
  ScriptedUi ui_;
};

TEST_F(AwardListTest, TiedPlacesShareRoundedUpToTheUnitAndRaisedToTheMinimum) {
  struct Case {
    const char* what;
    std::initializer_list<float> awards;
    int place, size, n;
    double minimum, unit;
    float shared;
  };
  const Case cases[] = {
      {"green, unit 0.01", {15, 10, 5}, 1, 2, 3, 0, 0.01, 12.5f},
      {"local, unit 1", {15, 10, 5}, 1, 2, 3, 0, 1, 13},
      {"three-way", {40, 30, 20, 10}, 2, 3, 4, 0, 1, 20},
      {"across the last awarded place", {40, 30, 20, 10}, 4, 2, 4, 6, 1, 6},
      {"thirds rounded up", {10, 0, 0}, 1, 3, 3, 0, 0.01, 3.34f},
  };
  for (const Case& c : cases) {
    // SetUp is called again by hand so each case starts with no ties. The framework runs it only
    // once per test.
    SetUp();
    Tie(c.place, c.size);
    AwardList l = List(c.awards);
    AdjustForTies(l, c.n, c.minimum, c.unit, Rule());
    // Worked shares: (15 + 10) / 2 = 12.5 green, but 13 at unit 1. (30 + 20 + 10) / 3 = 20. Places
    // 4–5 share (10 + 0) / 2 = 5, which is raised to the minimum 6. 10 / 3 rounds up to 3.34.
    EXPECT_FLOAT_EQ(l[static_cast<size_t>(c.place)], c.shared) << c.what;
  }
}

// The same tie across place 4 that shares to 6 above keeps its full 10 here.
TEST_F(AwardListTest, AustraliaDoesNotShareATieAtTheLastAwardedPlace) {
  Tie(4, 2);
  AwardList l = List({40, 30, 20, 10});
  AdjustForTies(l, 4, 6, 1, Rule(true));
  EXPECT_FLOAT_EQ(l[4], 10);
}

TEST_F(AwardListTest, NationalCurveRunsFromTopToLowest) {
  AwardList l = NewAwards();
  // Five places run from a top of 10 to a lowest of 2. In the two-place list, the end values are
  // rounded to hundredths: 3.456 gives 3.46 and 1.234 gives 1.23.
  SetAwardsHRs(l, 5, 10, 2);
  EXPECT_EQ(std::vector<float>(l.begin() + 1, l.begin() + 6),
            (std::vector<float>{10, 4.94f, 3.77f, 2.89f, 2}));
  AwardList two = NewAwards();
  SetAwardsHRs(two, 2, 3.456f, 1.234f);
  EXPECT_FLOAT_EQ(two[1], 3.46f);
  EXPECT_FLOAT_EQ(two[2], 1.23f);
}

TEST_F(AwardListTest, SpecialScaleBlocks) {
  struct Case {
    const char* what;
    std::vector<SPScaleRow> rows;
    int competitors;
    std::vector<float> awards;  // places 1..
    const char* message;
  };
  const Case cases[] = {
      {"second block four places on", {{1, 5, 0}, {5, 2, 0.5f}}, 10, {5, 2, 1.5f, 1, 0.5f}, ""},
      {"a zero Top ends the scale", {{2, 3, 1}, {4, 0, 0}}, 10, {3, 2, 0}, ""},
      {"award below zero",
       {{3, 1, 0.6f}},
       10,
       {1, 0.4f, 0},
       "Invalid Masterpoint Scale - GP award less than 0?"},
      {"more places than competitors",
       {{5, 5, 1}},
       4,
       {5, 4, 3, 2, 1},
       "Invalid Masterpoint Scale - NumPlaces too large"},
  };
  for (const Case& c : cases) {
    ScriptedUi ui;
    AwardList l = NewAwards();
    // Places past the listed awards are not checked; only the first `awards.size()` places are
    // compared.
    SetAwardsSP(ui, l, c.rows, c.competitors, false, Rule());
    for (size_t k = 0; k < c.awards.size(); ++k) {
      EXPECT_FLOAT_EQ(l[k + 1], c.awards[k]) << c.what << " place " << k + 1;
    }
    if (*c.message) {
      ASSERT_EQ(ui.messages().size(), 1u) << c.what;
      EXPECT_EQ(ui.messages()[0], c.message);
    } else {
      EXPECT_TRUE(ui.messages().empty()) << c.what;
    }
  }
}

TEST_F(AwardListTest, GridLocalAwardsFallEvenlyToTheLowest) {
  AwardList l = NewAwards();
  // Returns false when the list is set. The even fall from 40 to 15 over three places puts 27.5 in
  // the middle, which is held as 27.
  EXPECT_FALSE(SetAwardsLocal(ui_, l, 10, 40, 15, 3, Rule()));
  EXPECT_EQ(std::vector<float>(l.begin() + 1, l.begin() + 4), (std::vector<float>{40, 27, 15}));
  AwardList few = NewAwards();
  // Two competitors cannot take three awards, so the call returns true and raises a message.
  EXPECT_TRUE(SetAwardsLocal(ui_, few, 2, 40, 15, 3, Rule()));
  EXPECT_EQ(ui_.messages().back(), "Invalid Masterpoint Scale - NumPlaces too large");
}

// The number of places awarded grows with the field: 10 competitors give two awards, 15 give
// three, and 24 give four, all in quarter points.
TEST_F(AwardListTest, CountyOneDayTableInQuarterPoints) {
  struct Case {
    int n;
    std::vector<float> awards;
  };
  const Case cases[] = {
      {24, {1.25f, 0.75f, 0.5f, 0.25f, 0}},
      {10, {0.75f, 0.25f, 0}},
      {15, {1, 0.75f, 0.25f, 0}},
  };
  for (const Case& c : cases) {
    AwardList l = NewAwards();
    SetAwardsSwissTeamsCG(ui_, l, c.n, Rule());
    for (size_t k = 0; k < c.awards.size(); ++k) {
      EXPECT_FLOAT_EQ(l[k + 1], c.awards[k]) << c.n << " place " << k + 1;
    }
  }
}

}  // namespace
}  // namespace swiss::testing
