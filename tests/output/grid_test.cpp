// The grid model's building operations.
#include "output/grid.h"

#include <gtest/gtest.h>

namespace swiss {
namespace {

TEST(Grid, BuildingFillsTitleHeadingsAndCells) {
  Grid g;
  g.Reset("Caption", 3);
  g.AddTitle("Title");
  g.NewRow();
  g.AddHeading("A");
  g.AddHeading("B");
  g.NewRow();
  g.AddCell("1");
  g.AddCell("2");
  g.AddCell("3");
  // A cell added past the last column overwrites that column, so "3" is replaced by "4".
  g.AddCell("4");  // stays on the last column
  EXPECT_EQ(g.title, "Caption");
  ASSERT_EQ(g.Rows(), 3);
  EXPECT_TRUE(g.Merged(0));
  // A merged title row puts the same text into every cell, each bold and with the title role.
  for (int c = 0; c < 3; ++c) {
    EXPECT_EQ(g.Text(0, c), "Title");
    EXPECT_TRUE(g.Cell(0, c).bold);
    EXPECT_EQ(g.Cell(0, c).role, CellRole::kTitle);
  }
  EXPECT_FALSE(g.Merged(1));
  EXPECT_EQ(g.Cell(1, 1).role, CellRole::kHeading);
  EXPECT_TRUE(g.Cell(1, 1).bold);
  // Only two headings were added for three columns, so the third heading cell stays empty.
  EXPECT_EQ(g.Text(1, 2), "");
  EXPECT_EQ(g.Text(2, 2), "4");
  EXPECT_FALSE(g.Cell(2, 0).bold);
}

TEST(Grid, ResetClearsToOneRowOfLeftAlignedColumns) {
  Grid g;
  g.Reset("x", 2);
  g.AddTitle("t");
  g.NewRow();
  g.SetColAlign(1, GridAlign::kRight);
  // Reset drops all rows, merges and column alignments and puts the cursor back on row 0.
  g.Reset("y", 4);
  EXPECT_EQ(g.Rows(), 1);
  EXPECT_EQ(g.Cols(), 4);
  EXPECT_FALSE(g.Merged(0));
  EXPECT_EQ(g.ColAlign(1), GridAlign::kLeft);
  EXPECT_EQ(g.CurrentRow(), 0);
}

TEST(Grid, CellAlignmentOverridesTheColumns) {
  Grid g;
  g.Reset("x", 2);
  g.SetColAlign(1, GridAlign::kRight);
  EXPECT_EQ(g.CellAlign(0, 1), GridAlign::kRight);
  // A cell's own alignment takes precedence over its column's.
  g.Cell(0, 1).align = GridAlign::kCentre;
  EXPECT_EQ(g.CellAlign(0, 1), GridAlign::kCentre);
}

TEST(Grid, DeleteEmptyColumnsKeepsTheRest) {
  Grid g;
  g.Reset("x", 4);
  g.AddCell("a");
  // A blank-only cell counts as empty.
  g.AddCell(" ");
  g.AddCell("c");
  g.SetColAlign(2, GridAlign::kRight);
  g.DeleteEmptyColumns();
  ASSERT_EQ(g.Cols(), 2);
  EXPECT_EQ(g.Text(0, 1), "c");
  // Column alignment moves with the surviving column: the right alignment set on column 2 is now
  // on column 1.
  EXPECT_EQ(g.ColAlign(1), GridAlign::kRight);
  g.Reset("x", 3);
  // A grid whose columns are all empty still keeps one column.
  g.DeleteEmptyColumns();
  EXPECT_EQ(g.Cols(), 1);
}

}  // namespace
}  // namespace swiss
