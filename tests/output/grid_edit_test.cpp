// The shared grid editing conventions: the editor's start, the key moves and the clipboard.
#include "output/grid_edit.h"

#include <gtest/gtest.h>

#include "output/grid.h"

namespace swiss {
namespace {

TEST(FlexEdit, APrintableKeyReplacesTheTextElseTheTextIsKept) {
  struct Case {
    char32_t key;
    EditStart want;
  } cases[] = {
      {U'7', {"7", 1}},       {U'é', {"é", 1}},       {U' ', {"3NT", 3}},
      {0, {"3NT", 3}},        {U'\r', {"3NT", 3}},    {0x7F, {"3NT", 3}},
  };
  for (const Case& c : cases) {
    EditStart got = FlexEdit("3NT", c.key);
    EXPECT_EQ(got.text, c.want.text) << int(c.key);
    EXPECT_EQ(got.caret, c.want.caret) << int(c.key);
  }
  EXPECT_EQ(FlexEdit("Zoë", 0).caret, 3);
}

// A 5-row grid with one heading row and one heading column: rows 1..4, columns 1..2 edit.
TEST(FlexTextKeyDown, MovesWrapAtTheGridsEdges) {
  struct Case {
    int row, col;
    CellKey key;
    EditMove want;
  } cases[] = {
      {2, 1, CellKey::kEnter, {false, 3, 1}},
      {4, 1, CellKey::kEnter, {false, 1, 2}},  // last row: next column's first row
      {4, 2, CellKey::kEnter, {false, 1, 1}},  // last cell: back to the first editable column
      {2, 2, CellKey::kDown, {false, 3, 2}},
      {4, 2, CellKey::kDown, {false, 1, 2}},
      {2, 2, CellKey::kUp, {false, 1, 2}},
      {1, 2, CellKey::kUp, {false, 4, 2}},
      {3, 2, CellKey::kEscape, {true, 3, 2}},
  };
  for (const Case& c : cases) {
    GridCursor at{5, 3, 1, 1, c.row, c.col};
    auto got = FlexTextKeyDown(at, c.key);
    ASSERT_TRUE(got) << c.row << "," << c.col;
    EXPECT_EQ(got->close_editor, c.want.close_editor);
    EXPECT_EQ(got->row, c.want.row) << c.row << "," << c.col << " key " << int(c.key);
    EXPECT_EQ(got->col, c.want.col) << c.row << "," << c.col << " key " << int(c.key);
  }
  EXPECT_FALSE(FlexTextKeyDown(GridCursor{5, 3, 1, 1, 2, 1}, CellKey::kDelete));
}

TEST(FlexKeyDown, DownWrapsToRowOneUpToTheLastRow) {
  // Two heading rows: the grid's own Down still wraps to row 1.
  GridCursor at{6, 2, 2, 0, 5, 1};
  EXPECT_EQ(FlexKeyDown(at, CellKey::kDown)->row, 1);
  at.row = 3;
  EXPECT_EQ(FlexKeyDown(at, CellKey::kDown)->row, 4);
  at.row = 2;
  EXPECT_EQ(FlexKeyDown(at, CellKey::kUp)->row, 5);
  EXPECT_FALSE(FlexKeyDown(at, CellKey::kEnter));
}

// Rows 0..3, columns 0..2, cell text "r,c".
Grid Numbered() {
  Grid g;
  g.Reset("t", 3);
  for (int r = 0; r < 4; ++r) {
    if (r > 0) g.NewRow();
    for (int c = 0; c < 3; ++c) g.AddCell(std::to_string(r) + std::to_string(c));
  }
  return g;
}

TEST(FlexClip, CopyCutAndDeleteWorkOnTheSelection) {
  Grid g = Numbered();
  GridCells cells(g);
  EXPECT_EQ(FlexClipCopy(cells, {2, 2, 1, 1}), "11\t12\r21\t22");
  EXPECT_EQ(FlexClipCut(cells, {1, 0, 1, 1}), "10\t11");
  EXPECT_EQ(g.Text(1, 0), "");
  EXPECT_EQ(g.Text(1, 1), "");
  EXPECT_EQ(g.Text(1, 2), "12");
  FlexClipDelete(cells, {3, 2, 3, 2});
  EXPECT_EQ(g.Text(3, 2), "");
  EXPECT_EQ(g.Text(3, 1), "31");
}

TEST(FlexClip, PasteOfAThreeByTwoBlockAtTheLastRowFillsOnlyCellsThatExist) {
  Grid g = Numbered();
  GridCells cells(g);
  // Three rows of two columns, as a spreadsheet puts them on the clipboard (CR LF, final CR LF).
  auto filled = FlexClipPaste(cells, 3, 1, "a\tb\r\nc\td\r\ne\tf\r\n");
  ASSERT_TRUE(filled);
  EXPECT_EQ(filled->top, 3);
  EXPECT_EQ(filled->bottom, 3);
  EXPECT_EQ(filled->left, 1);
  EXPECT_EQ(filled->right, 2);
  EXPECT_EQ(g.Text(3, 0), "30");
  EXPECT_EQ(g.Text(3, 1), "a");
  EXPECT_EQ(g.Text(3, 2), "b");
  EXPECT_EQ(g.Text(2, 1), "21");
  EXPECT_EQ(g.Rows(), 4);
}

TEST(FlexClip, PasteTakesItsWidthFromTheFirstRow) {
  Grid g = Numbered();
  GridCells cells(g);
  // The first row is one column wide: the wider second row is cut, the short third leaves 21.
  ASSERT_TRUE(FlexClipPaste(cells, 0, 0, "x\ry\tz\r"));
  EXPECT_EQ(g.Text(0, 0), "x");
  EXPECT_EQ(g.Text(1, 0), "y");
  EXPECT_EQ(g.Text(1, 1), "11");
  EXPECT_FALSE(FlexClipPaste(cells, 0, 0, "\r\n"));
  // A round trip puts a copied block back unchanged somewhere else.
  ASSERT_TRUE(FlexClipPaste(cells, 2, 1, FlexClipCopy(cells, {0, 0, 1, 1})));
  EXPECT_EQ(FlexClipCopy(cells, {2, 1, 3, 2}), FlexClipCopy(cells, {0, 0, 1, 1}));
}

}  // namespace
}  // namespace swiss
