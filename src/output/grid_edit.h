// The editing conventions every editable grid of the program shares, without any widget: what the
// cell editor starts with, where the keys move the current cell, and the clipboard operations.
// Rows and columns count from 0; the first `fixed_rows` rows and `fixed_cols` columns are headings.
#pragma once

#include <optional>
#include <string>

#include "output/cell_keys.h"

namespace swiss {

class Grid;

// The shape of an editable grid and its current cell.
struct GridCursor {
  int rows = 0;
  int cols = 0;
  int fixed_rows = 1;
  int fixed_cols = 0;
  int row = 0;
  int col = 0;
};

// A block of cells, corners included.
struct CellRange {
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
};

// FlexEdit: what the cell editor shows when it opens over a cell and where its caret stands
// (counted in characters). `key` is the Unicode character that opened it, 0 when none did.
struct EditStart {
  std::string text;
  int caret = 0;
};
EditStart FlexEdit(const std::string& cell_text, char32_t key);

// What a key in the cell editor does: the editor closes (Escape) or the current cell moves.
struct EditMove {
  bool close_editor = false;
  int row = 0;
  int col = 0;
};
// FlexTextKeyDown: Enter, Up and Down move (wrapping as the editor always has), Escape closes the
// editor; nullopt for any other key.
std::optional<EditMove> FlexTextKeyDown(const GridCursor& at, CellKey key);
// FlexKeyDown: Up and Down on the grid itself; nullopt for any other key.
std::optional<EditMove> FlexKeyDown(const GridCursor& at, CellKey key);

// The cells an editable grid lets the clipboard operations read and write. A screen's grid
// implements it over its own rows; SetText goes through the screen's own storing rules.
class EditableCells {
 public:
  virtual ~EditableCells() = default;
  virtual int Rows() const = 0;
  virtual int Cols() const = 0;
  virtual std::string Text(int row, int col) const = 0;
  virtual void SetText(int row, int col, const std::string& text) = 0;
};

// The viewer's own grid as EditableCells.
class GridCells : public EditableCells {
 public:
  explicit GridCells(Grid& grid) : grid_(grid) {}
  int Rows() const override;
  int Cols() const override;
  std::string Text(int row, int col) const override;
  void SetText(int row, int col, const std::string& text) override;

 private:
  Grid& grid_;
};

// Copy: the selected cells as clipboard text, columns separated by tabs and rows by CR.
std::string FlexClipCopy(const EditableCells& cells, CellRange selection);
// Cut: copies, then empties the selected cells.
std::string FlexClipCut(EditableCells& cells, CellRange selection);
// Delete: empties the selected cells.
void FlexClipDelete(EditableCells& cells, CellRange selection);
// Paste: fills the block that starts at the current cell and is as large as the clipboard text
// (its first row gives the number of columns), cut at the grid's edges. Returns the block filled,
// nullopt when nothing was (empty text).
std::optional<CellRange> FlexClipPaste(EditableCells& cells, int row, int col,
                                       const std::string& clip);

}  // namespace swiss
