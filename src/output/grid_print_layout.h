// How a grid is cut into printed pages: bands of whole rows that fit the page height and sections
// of whole columns that fit its width, the heading rows (and caption columns) repeated at the top
// (and left) of every page. Measuring is the printer's job; this only arranges the measures.
#pragma once

#include <string>
#include <vector>

namespace swiss {

struct GridPrintMeasures {
  std::vector<double> col_widths;  // printer units
  std::vector<double> row_heights;
  double page_width = 0;   // printable width
  double page_height = 0;  // printable height less the title and page-number lines
  int repeat_rows = 0;     // rows 0.. of the grid printed at the top of every page
  int repeat_cols = 0;     // columns 0.. printed at the left of every page
  int row_limit = 0;       // most body rows a page takes; 0 = as many as fit
};

// One printed page: the grid rows and columns it shows, in order (repeated ones first).
struct GridPage {
  std::vector<int> rows;
  std::vector<int> cols;
  int across = 0;  // 0-based position among the pages across
  int down = 0;
};

struct GridPageLayout {
  std::vector<GridPage> pages;  // down first, then across
  int pages_across = 0;
  int pages_down = 0;
  // Empty when the grid could be laid out; else the caption of the check that failed
  // ("Invalid Grid Row Height", "Invalid Grid Column Width").
  std::string problem;
  // The repeats had to be left out: they leave no room for one more row or column.
  bool rows_not_repeated = false;
  bool cols_not_repeated = false;
};

GridPageLayout LayGridPages(const GridPrintMeasures& m);

// Parses a page list such as "1, 3-5 7": the pages chosen among 1..total, in order, each once.
// False when the text cannot be read or names a page outside 1..total.
bool ParsePageList(const std::string& text, int total, std::vector<int>& pages);

}  // namespace swiss
