// Cutting a grid into printed pages, and reading a page list.
#include "output/grid_print_layout.h"

#include <gtest/gtest.h>

namespace swiss {
namespace {

// Returns from..to inclusive; for example Range(4, 6) gives {4, 5, 6}.
std::vector<int> Range(int from, int to) {
  std::vector<int> v;
  for (int i = from; i <= to; ++i) v.push_back(i);
  return v;
}

TEST(GridPrintLayout, HeadingRowsStartEveryPageAndRowsAreWhole) {
  // 2 heading rows and 10 body rows of height 10; a page holds 60: 2 + 4 rows.
  GridPrintMeasures m;
  m.row_heights.assign(12, 10);
  m.col_widths = {30, 30};
  m.page_width = 100;
  m.page_height = 65;
  m.repeat_rows = 2;
  // A page height of 65 fits only 6 rows of 10, because rows are never split. The 10 body rows
  // then go 4, 4 and 2, so page 3 holds rows 10 and 11.
  GridPageLayout l = LayGridPages(m);
  ASSERT_TRUE(l.problem.empty());
  ASSERT_EQ(l.pages.size(), 3u);
  EXPECT_EQ(l.pages[0].rows, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(l.pages[1].rows, (std::vector<int>{0, 1, 6, 7, 8, 9}));
  EXPECT_EQ(l.pages[2].rows, (std::vector<int>{0, 1, 10, 11}));
  // Both columns (30 + 30) fit in the width of 100, so every page has both.
  EXPECT_EQ(l.pages[2].cols, (std::vector<int>{0, 1}));
}

TEST(GridPrintLayout, WideGridsGoAcrossWithTheCaptionColumnRepeated) {
  GridPrintMeasures m;
  m.row_heights.assign(3, 10);
  m.col_widths = {20, 40, 40, 40};
  m.page_width = 100;
  m.page_height = 100;
  // Column 0 repeats on every page across. Page 1 takes 20 + 40 + 40 = 100 exactly, and page 2
  // takes 20 + 40 for column 3.
  m.repeat_cols = 1;
  GridPageLayout l = LayGridPages(m);
  ASSERT_EQ(l.pages_across, 2);
  ASSERT_EQ(l.pages_down, 1);
  EXPECT_EQ(l.pages[0].cols, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(l.pages[1].cols, (std::vector<int>{0, 3}));
  EXPECT_EQ(l.pages[1].across, 1);
}

TEST(GridPrintLayout, ChecksAndLimits) {
  struct Case {
    const char* name;
    std::vector<double> rows, cols;
    int repeat_rows, row_limit;
    std::string problem;
    size_t pages;
    bool rows_dropped;
  } cases[] = {
      {"row too high", {10, 200}, {10}, 0, 0, "Invalid Grid Row Height", 0, false},
      {"column too wide", {10}, {10, 300}, 0, 0, "Invalid Grid Column Width", 0, false},
      {"headings leave no room", {60, 50, 10}, {10}, 1, 0, "", 2, true},
      {"row limit", std::vector<double>(7, 1), {10}, 1, 2, "", 3, false},
      {"only headings", {10, 10}, {10}, 2, 0, "", 1, false},
  };
  // Cases: a row higher or a column wider than the page gives a problem and no pages. In "headings
  // leave no room", 60 + 50 overflows, so the headings are not repeated and the rows go on 2
  // pages. In "row limit", 6 body rows at 2 per page make 3 pages. In "only headings", 2 heading
  // rows make 1 page.
  for (const Case& c : cases) {
    GridPrintMeasures m;
    m.row_heights = c.rows;
    m.col_widths = c.cols;
    m.page_width = 100;
    m.page_height = 100;
    m.repeat_rows = c.repeat_rows;
    m.row_limit = c.row_limit;
    GridPageLayout l = LayGridPages(m);
    EXPECT_EQ(l.problem, c.problem) << c.name;
    EXPECT_EQ(l.pages.size(), c.pages) << c.name;
    EXPECT_EQ(l.rows_not_repeated, c.rows_dropped) << c.name;
  }
}

TEST(GridPrintLayout, PageLists) {
  struct Case {
    const char* text;
    bool ok;
    std::vector<int> pages;
  } cases[] = {
      {"1, 3-5 7", true, {1, 3, 4, 5, 7}}, {"2,2 1", true, {1, 2}}, {"4 - 6", true, Range(4, 6)},
      {"", false, {}},  {"0", false, {}},  {"3-1", false, {}},    {"8", false, {}},
      {"1;2", false, {}}, {"a", false, {}}, {"2-", false, {}},
  };
  // Pages may be at most 7. Duplicates and order are normalised into a sorted list. Empty text, 0,
  // reversed or open ranges, pages past 7, semicolons and letters are all rejected.
  for (const Case& c : cases) {
    std::vector<int> pages;
    EXPECT_EQ(ParsePageList(c.text, 7, pages), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(pages, c.pages) << c.text;
    }
  }
}

}  // namespace
}  // namespace swiss
