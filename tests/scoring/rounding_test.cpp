// Half-away-from-zero rounding on the decimal a value stands for.
#include "scoring/rounding.h"

#include <gtest/gtest.h>

namespace swiss {
namespace {

// The expectations follow the decimal each double stands for, not its binary value: 2.675 and
// 1.005 are stored just below the half yet still round up to 2.68 and 1.01. Negative places round
// to tens and hundreds, so 12350 at -2 gives 12400 while 12345 gives 12300.
TEST(RoundHalfAway, DoublesRoundOnTheirDecimalDigits) {
  struct {
    double value;
    int places;
    double expected;
  } cases[] = {
      {2.5, 0, 3},         {-2.5, 0, -3},         {1.5, 0, 2},          {0.5, 0, 1},
      {-0.5, 0, -1},       {2.4999, 0, 2},        {2.675, 2, 2.68},     {1.005, 2, 1.01},
      {-1.005, 2, -1.01},  {0.125, 2, 0.13},      {-0.125, 2, -0.13},   {1.1 + 2.2, 1, 3.3},
      {0.1 + 0.2, 2, 0.3}, {12345.0, -2, 12300},  {12350.0, -2, 12400}, {0, 2, 0},
      {1e-9, 2, 0},        {-3.333333, 2, -3.33}, {19.995, 2, 20},      {7.0, 0, 7},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RoundHalfAway(c.value, c.places), c.expected) << c.value << " @" << c.places;
  }
}

TEST(RoundHalfAway, FloatsRoundOnTheirSevenDigits) {
  EXPECT_EQ(RoundHalfAway(1.005f, 2), 1.01f);  // the float is 1.00499999523...
  EXPECT_EQ(RoundHalfAway(-2.5f, 0), -3.0f);
  EXPECT_EQ(RoundHalfAway(13.345f, 2), 13.35f);
  EXPECT_EQ(RoundHalfAway(0.1f + 0.2f, 1), 0.3f);
}

TEST(RoundHalfAway, WholeNumbersAndQuotients) {
  EXPECT_EQ(RoundHalfAway(3, 0), 3.0);
  // The integer overload takes negative places too: -1250 at -2 sits on a half, so it moves away
  // from zero to -1300.
  EXPECT_EQ(RoundHalfAway(-1250, -2), -1300.0);
  struct {
    // Quotients round num/den to a whole number with halves going away from zero: 5/2 gives 3 and
    // -5/2 gives -3, while 149/100 gives 1 and 7/3 gives 2.
    int64_t num, den, expected;
  } cases[] = {{5, 2, 3},       {-5, 2, -3},   {7, 3, 2},       {-7, 3, -2}, {150, 100, 2},
               {-150, 100, -2}, {149, 100, 1}, {-149, 100, -1}, {0, 7, 0},   {20, 20, 1}};
  for (const auto& c : cases) {
    EXPECT_EQ(RoundHalfAwayQuotient(c.num, c.den), c.expected) << c.num << "/" << c.den;
  }
}

}  // namespace
}  // namespace swiss
