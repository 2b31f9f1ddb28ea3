// The threshold rows: which row serves which match length, and the index of a margin.
#include "scoring/vp_threshold.h"

#include <gtest/gtest.h>

#include <vector>

namespace swiss {
namespace {

using TS = ThresholdScale;

// Each row's first board count, its first and its last bound: pins the ranges, which is where a
// row is most easily misplaced.
struct RangeCase {
  // The scale selects which family of rows ThresholdRow looks up for each board count in the
  // range.
  TS scale;
  // Both ends are inclusive, because the loop below runs from `from` to `to` with <=.
  int from, to;  // boards
  // These are the expected row.front() and row.back() for every board count in the range, not just
  // at its ends.
  int first, last;
};

// Within each scale the ranges abut with no gap or overlap, so every board count from 1 to the
// scale's last `to` is checked exactly once. kIRL differs from kWBF in two places: it keeps 9-12
// as one range (last 61) where kWBF splits it into 9-10 (55) and 11-12 (61), and it adds 49-60.
std::vector<RangeCase> Ranges() {
  return {
      {TS::kHRA, 1, 4, 0, 20},         {TS::kHRA, 5, 6, 0, 24},
      {TS::kHRA, 7, 9, 0, 29},         {TS::kHRA, 10, 13, 0, 35},
      {TS::kHRA, 14, 19, 1, 42},       {TS::kHRA, 20, 27, 1, 50},
      {TS::kHRA, 28, 39, 1, 60},       {TS::kHRA, 40, 55, 2, 72},
      {TS::kHRATriple, 1, 3, 0, 9},    {TS::kHRATriple, 4, 4, 0, 11},
      {TS::kHRATriple, 5, 6, 0, 13},   {TS::kHRATriple, 7, 9, 1, 15},
      {TS::kHRATriple, 10, 13, 1, 19}, {TS::kHRATriple, 14, 19, 1, 23},
      {TS::kHRATriple, 20, 27, 2, 27}, {TS::kSBU, 1, 4, 0, 19},
      {TS::kSBU, 5, 6, 0, 24},         {TS::kSBU, 7, 9, 0, 29},
      {TS::kSBU, 10, 13, 0, 34},       {TS::kSBU, 14, 19, 1, 39},
      {TS::kSBU, 20, 27, 1, 49},       {TS::kSBU, 28, 39, 1, 59},
      {TS::kSBU, 40, 55, 1, 69},       {TS::kSBUTriple, 1, 3, 0, 11},
      {TS::kSBUTriple, 4, 4, 0, 13},   {TS::kSBUTriple, 5, 6, 1, 15},
      {TS::kSBUTriple, 7, 9, 1, 17},   {TS::kSBUTriple, 10, 13, 1, 23},
      {TS::kSBUTriple, 14, 19, 2, 27}, {TS::kACBL20, 1, 8, 0, 27},
      {TS::kACBL20, 9, 11, 0, 35},     {TS::kACBL20, 12, 15, 0, 41},
      {TS::kACBL20, 16, 20, 1, 55},    {TS::kACBL20, 21, 27, 2, 71},
      {TS::kACBL20, 28, 36, 3, 84},    {TS::kACBL30, 1, 8, 0, 27},
      {TS::kACBL30, 9, 11, 0, 35},     {TS::kACBL30, 12, 15, 0, 41},
      {TS::kACBL30, 16, 20, 1, 55},    {TS::kACBL30, 21, 27, 2, 71},
      {TS::kACBL30, 28, 36, 2, 95},    {TS::kWBF, 1, 5, 1, 41},
      {TS::kWBF, 6, 8, 1, 50},         {TS::kWBF, 9, 10, 1, 55},
      {TS::kWBF, 11, 12, 1, 61},       {TS::kWBF, 13, 14, 2, 66},
      {TS::kWBF, 15, 16, 2, 71},       {TS::kWBF, 17, 20, 2, 79},
      {TS::kWBF, 21, 24, 3, 87},       {TS::kWBF, 25, 28, 3, 94},
      {TS::kWBF, 29, 32, 3, 100},      {TS::kWBF, 33, 36, 3, 106},
      {TS::kWBF, 37, 40, 3, 112},      {TS::kWBF, 41, 48, 4, 123},
      {TS::kIRL, 1, 5, 1, 41},         {TS::kIRL, 6, 8, 1, 50},
      {TS::kIRL, 9, 12, 1, 61},        {TS::kIRL, 13, 14, 2, 66},
      {TS::kIRL, 15, 16, 2, 71},       {TS::kIRL, 17, 20, 2, 79},
      {TS::kIRL, 21, 24, 3, 87},       {TS::kIRL, 25, 28, 3, 94},
      {TS::kIRL, 29, 32, 3, 100},      {TS::kIRL, 33, 36, 3, 106},
      {TS::kIRL, 37, 40, 3, 112},      {TS::kIRL, 41, 48, 4, 123},
      {TS::kIRL, 49, 60, 4, 135},
  };
}

// Every board count inside a range is tried, so a range edge shifted by one fails on the board
// count that moved across it.
TEST(ThresholdRow, EachRangeOfBoardsHasItsRow) {
  for (const RangeCase& c : Ranges()) {
    for (int boards = c.from; boards <= c.to; ++boards) {
      auto row = ThresholdRow(c.scale, boards);
      SCOPED_TRACE(::testing::Message()
                   << "scale " << static_cast<int>(c.scale) << " boards " << boards);
      // The size is checked first with ASSERT, so front() and back() are never reached on a short
      // or empty row; a failure ends the whole test, not just this case.
      ASSERT_EQ(static_cast<int>(row.size()), ScaleInfo(c.scale).bound_count);
      EXPECT_EQ(row.front(), c.first);
      EXPECT_EQ(row.back(), c.last);
    }
  }
}

TEST(ThresholdRow, LongerMatchesUseTheLastRowAndNoBoardsTheFirst) {
  for (TS scale : {TS::kHRA, TS::kHRATriple, TS::kSBU, TS::kSBUTriple, TS::kWBF, TS::kIRL,
                   TS::kACBL20, TS::kACBL30}) {
    int largest = ScaleInfo(scale).largest_boards;
    auto last = ThresholdRow(scale, largest);
    // largest + 1 checks the edge just past the table, and 255 checks a far value.
    for (int boards : {largest + 1, largest + 9, 255}) {
      auto row = ThresholdRow(scale, boards);
      EXPECT_TRUE(std::equal(row.begin(), row.end(), last.begin())) << boards;
    }
    // A board count of 0 must give the same row as 1.
    auto zero = ThresholdRow(scale, 0);
    auto one = ThresholdRow(scale, 1);
    EXPECT_TRUE(std::equal(zero.begin(), zero.end(), one.begin()));
  }
}

// Two orderings are checked: within one row each bound is at least the one before it, and from
// each board count to the next the bound at the same position never drops.
TEST(ThresholdRow, BoundsNeverFallAlongARowNorFromOneRangeToTheNext) {
  for (TS scale : {TS::kHRA, TS::kHRATriple, TS::kSBU, TS::kSBUTriple, TS::kWBF, TS::kIRL,
                   TS::kACBL20, TS::kACBL30}) {
    // previous starts as the row for 1 board, so the first pass compares that row with itself and
    // always passes.
    auto previous = ThresholdRow(scale, 1);
    for (int boards = 1; boards <= ScaleInfo(scale).largest_boards; ++boards) {
      auto row = ThresholdRow(scale, boards);
      for (size_t i = 0; i < row.size(); ++i) {
        if (i > 0) {
          EXPECT_LE(row[i - 1], row[i]) << boards;
        }
        // previous is indexed with the current row's positions, which relies on every row of a
        // scale having the same length, as the first test pins against bound_count.
        EXPECT_LE(previous[i], row[i]) << boards;
      }
      previous = row;
    }
  }
}

// The expected results show that VPIndex returns the position of the first of the first n bounds
// that the margin's magnitude does not exceed, or n if it exceeds them all.
TEST(VPIndex, FirstBoundTheMarginDoesNotExceed) {
  const std::vector<int> row = {0, 0, 0, 1, 2, 3, 4, 6, 8, 10, 13, 16, 19, 23, 27};
  // 0 does not exceed the bound at position 0 (0), so the result is 0.
  EXPECT_EQ(VPIndex(row, 0, 15), 0);
  // 0.5 exceeds the three leading 0s but not the 1 at position 3.
  EXPECT_EQ(VPIndex(row, 0.5f, 15), 3);
  // An equal margin does not exceed its bound, so 1 stops at the 1 at position 3.
  EXPECT_EQ(VPIndex(row, 1, 15), 3);
  // The sign of the margin is ignored: -1 gives the same result as 1.
  EXPECT_EQ(VPIndex(row, -1, 15), 3);
  // 27 equals the last bound, so the result is its position, 14; 27.5 exceeds every bound and
  // gives the count, 15.
  EXPECT_EQ(VPIndex(row, 27, 15), 14);
  EXPECT_EQ(VPIndex(row, 27.5f, 15), 15);
  // Over the whole row, 5 would exceed 0, 0, 0, 1, 2, 3 and 4 and give 7; with n = 5 only {0, 0,
  // 0, 1, 2} are looked at, so the result is 5.
  EXPECT_EQ(VPIndex(row, 5, 5), 5);  // only the first n bounds count
}

}  // namespace
}  // namespace swiss
