// The IMP scale and artificial-score IMPs.
#include "scoring/imps.h"

#include <gtest/gtest.h>

#include <climits>

namespace swiss {
namespace {

TEST(Imps, EveryStepOfTheScale) {
  // Largest difference of each IMP value.
  const int kBounds[] = {10,  40,  80,   120,  160,  210,  260,  310,  360,  420,  490,  590,
                         740, 890, 1090, 1290, 1490, 1740, 1990, 2240, 2490, 2990, 3490, 3990};
  for (int imps = 0; imps < 24; ++imps) {
    const int top = kBounds[imps];
    EXPECT_EQ(Imps(top), imps) << top;
    EXPECT_EQ(Imps(-top), -imps) << top;
    EXPECT_EQ(Imps(top + 10), imps + 1) << top + 10;
    EXPECT_EQ(Imps(-(top + 10)), -(imps + 1)) << top + 10;
  }
  const std::pair<int, int> cases[] = {{0, 0},         {10, 0},      {19, 0},     {20, 1},
                                       {-20, -1},      {41, 2},      {3991, 24},  {4000, 24},
                                       {-4000, -24},   {7600, 24},   {15200, 24}, {-15200, -24},
                                       {INT_MIN, -24}, {INT_MAX, 24}};
  for (auto [d, imps] : cases) EXPECT_EQ(Imps(d), imps) << d;
}

TEST(AdjImps, ArtificialScoresAtEitherOrBothTables) {
  struct {
    int x, here, other;
    float ns, ew;
  } cases[] = {
      {3, 16040, 420, 3, -3},   {3, 15545, 420, 2, -2},  // 1.5 rounds away from zero
      {3, 14555, 420, -2, 2},   {3, 15050, -1430, 0, 0},
      {3, 420, 16040, -3, 3},    // the other table's NS 60 % belongs to this table's EW team
      {3, 16040, 14060, 3, -3},  // NS 60 % here, EW 60 % there: (3 + 3) / 2
      {3, 16040, 15050, 2, -2},  // (3 + 0) / 2 = 1.5
      {3, 16040, 16040, 0, 0},  {3, 18020, 1, 9, -9},
      {2, 16040, 0, 2, -2},     {2, 15545, 0, 1, -1},
      {2, 14060, 0, -2, 2},     {3, 420, -100, 0, 0},  // no artificial score: nothing
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AdjImps(c.x, c.here, c.other), (BoardResult{c.ns, c.ew}))
        << c.x << " " << c.here << " " << c.other;
  }
}

}  // namespace
}  // namespace swiss
