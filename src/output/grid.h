// The grid model the program's grids share: a title row, a heading row and data rows of text
// cells, with merged rows (equal neighbouring cells show as one), column and cell alignment and
// bold cells. Screens fill it with the building operations; the writers turn it into files.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace swiss {

enum class GridAlign { kLeft, kCentre, kRight };

// What a cell is for; the viewer gives title and heading cells their background colours.
enum class CellRole { kData, kTitle, kHeading };

struct GridCell {
  std::string text;
  bool bold = false;
  CellRole role = CellRole::kData;
  std::optional<GridAlign> align;  // unset: the column's alignment
};

// Rows and columns count from 0 (row 0 the title row).
class Grid {
 public:
  Grid() { Reset({}, 1); }

  // FlexReset: one empty row of `columns` left-aligned columns, captioned `title`.
  void Reset(std::string title, int columns);

  // Building at the current position.
  void AddTitle(const std::string& text);    // every cell of the row, bold, merged
  void AddHeading(const std::string& text);  // one bold heading cell, then the next column
  void NewRow();                             // append a row and go to its first column
  void AddCell(const std::string& text);     // write and go to the next column (not past the last)

  int Rows() const { return static_cast<int>(cells_.size()); }
  int Cols() const { return cols_; }
  GridCell& Cell(int row, int col) { return cells_.at(row).at(col); }
  const GridCell& Cell(int row, int col) const { return cells_.at(row).at(col); }
  const std::string& Text(int row, int col) const { return Cell(row, col).text; }
  void SetText(int row, int col, std::string text) { Cell(row, col).text = std::move(text); }

  bool Merged(int row) const { return merged_.at(row); }
  void SetMerged(int row, bool merged) { merged_.at(row) = merged; }

  GridAlign ColAlign(int col) const { return col_align_.at(col); }
  void SetColAlign(int col, GridAlign align) { col_align_.at(col) = align; }
  // The cell's own alignment, else its column's.
  GridAlign CellAlign(int row, int col) const;

  // Removes the columns whose cells are all blank (keeps at least one column).
  void DeleteEmptyColumns();

  int CurrentRow() const { return row_; }
  int CurrentCol() const { return col_; }

  std::string title;        // the viewer's caption
  std::string layout_name;  // base name of the viewer's export files

 private:
  int cols_ = 1;
  std::vector<std::vector<GridCell>> cells_;
  std::vector<bool> merged_;
  std::vector<GridAlign> col_align_;
  int row_ = 0;
  int col_ = 0;
};

}  // namespace swiss
