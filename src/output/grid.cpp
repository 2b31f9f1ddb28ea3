// The shared grid model and its building operations.
#include "output/grid.h"

#include <algorithm>

#include "app/text.h"

namespace swiss {

void Grid::Reset(std::string new_title, int columns) {
  title = std::move(new_title);
  // A column count below 1 becomes 1; the cursor goes back to row 0, column 0.
  cols_ = std::max(columns, 1);
  cells_.assign(1, std::vector<GridCell>(cols_));
  merged_.assign(1, false);
  col_align_.assign(cols_, GridAlign::kLeft);
  row_ = 0;
  col_ = 0;
}

void Grid::AddTitle(const std::string& text) {
  // Every cell of the row gets the same text and the row is marked merged, so the viewer shows it
  // as one.
  for (GridCell& cell : cells_[row_]) {
    cell.text = text;
    cell.bold = true;
    cell.role = CellRole::kTitle;
  }
  merged_[row_] = true;
}

void Grid::AddHeading(const std::string& text) {
  GridCell& cell = cells_[row_][col_];
  cell.text = text;
  cell.bold = true;
  cell.role = CellRole::kHeading;
  // The cursor stops at the last column, so with three columns a fourth entry overwrites column 2.
  if (col_ < cols_ - 1) ++col_;
}

void Grid::NewRow() {
  cells_.emplace_back(cols_);
  merged_.push_back(false);
  row_ = Rows() - 1;
  col_ = 0;
}

void Grid::AddCell(const std::string& text) {
  cells_[row_][col_].text = text;
  if (col_ < cols_ - 1) ++col_;
}

GridAlign Grid::CellAlign(int row, int col) const {
  const GridCell& cell = Cell(row, col);
  return cell.align ? *cell.align : ColAlign(col);
}

void Grid::DeleteEmptyColumns() {
  // Working from the right means erasing a column never shifts one that is still to be checked;
  // the last remaining column is never removed.
  for (int c = cols_ - 1; c >= 0 && cols_ > 1; --c) {
    bool empty = true;
    for (const auto& row : cells_) {
      if (!Trim(row[c].text).empty()) {
        empty = false;
        break;
      }
    }
    if (!empty) continue;
    for (auto& row : cells_) row.erase(row.begin() + c);
    col_align_.erase(col_align_.begin() + c);
    --cols_;
  }
  // Keeps the cursor inside the narrower grid.
  col_ = std::min(col_, cols_ - 1);
}

}  // namespace swiss
