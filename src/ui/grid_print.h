// Printing a grid through Qt Print Support: the page layout (title, heading rows repeated on every
// page, pages across and down, page numbers, grid lines, shaded headings) and FlexPrint, the plain
// picture of the grid sent one page per print job.
#pragma once

#include <QFont>
#include <string>
#include <vector>

class QPrinter;

namespace swiss {

class Grid;

struct GridPrintSettings {
  std::string title;  // printed above the grid; empty = none
  std::vector<std::string> sub_headings;
  double title_factor = 1.5;  // title size as a factor of the grid font, 1..3
  bool title_all_pages = true;
  int repeat_rows = 2;  // the title and heading rows of a viewer grid
  double left_mm = 5, right_mm = 5, top_mm = 5, bottom_mm = 5;
  bool grid_lines = true;
  bool shade_headings = true;
  bool number_after_first = true;  // page numbers, top right, from page 2 on
  std::vector<int> pages;          // 1-based pages to print; empty = all
};

// Prints the grid in `font` on the printer, which is set up already (one job). Returns the caption
// of the check that stopped it ("Invalid Grid Row Height", ...) or empty; `pages_printed` gets the
// count.
std::string PrintGridPages(QPrinter& printer, const Grid& grid, const QFont& font,
                           const GridPrintSettings& settings, int* pages_printed = nullptr);

// FlexPrint: as many rows as fit the page less twice the top offset, the first `repeat_rows` rows
// again on every page, each page its own print job. Offsets are in twips; orientation 1 portrait,
// 2 landscape; row_limit 0 = as many as fit. False when the printer refused a page.
bool FlexPrint(QPrinter& printer, const Grid& grid, const QFont& font, int orientation,
               int row_limit, int top_twips, int left_twips, int repeat_rows);

}  // namespace swiss
