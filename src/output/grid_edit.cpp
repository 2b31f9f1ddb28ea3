// The shared grid editing conventions.
#include "output/grid_edit.h"

#include <algorithm>

#include "app/text.h"
#include "output/grid.h"

namespace swiss {
namespace {

// Encodes a code point as UTF-8 in one to four bytes, chosen by its range. For U+00E9 this gives
// 0xC0|(0xE9>>6) = 0xC3, then 0x80|(0xE9&0x3F) = 0xA9. It is only called for keys that Printable
// accepts, so surrogates and values past 0x10FFFF never reach it.
std::string Utf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx), so "é" (two bytes) counts as
// 1. FlexEdit uses this to put the caret after the last character rather than after the last byte.
int CharCount(const std::string& s) {
  return static_cast<int>(std::count_if(
      s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Space and everything below it, DEL, the C1 controls 0x80-0x9F, UTF-16 surrogates and values
// beyond Unicode are rejected. Such keys open the editor on the cell's own text instead of
// replacing it.
bool Printable(char32_t key) {
  return key > U' ' && key != 0x7F && !(key >= 0x80 && key < 0xA0) && key <= 0x10FFFF &&
         !(key >= 0xD800 && key < 0xE000);
}

// The selection put in order and cut to the grid.
CellRange Clamped(const EditableCells& cells, CellRange r) {
  // Corners may come in either order; swapping first lets the clamping below act on the true
  // top-left and bottom-right. A selection wholly outside the grid ends with top greater than
  // bottom or left greater than right, so the callers' loops run zero times. On an empty grid,
  // bottom and right become -1.
  if (r.top > r.bottom) std::swap(r.top, r.bottom);
  if (r.left > r.right) std::swap(r.left, r.right);
  r.top = std::max(r.top, 0);
  r.left = std::max(r.left, 0);
  r.bottom = std::min(r.bottom, cells.Rows() - 1);
  r.right = std::min(r.right, cells.Cols() - 1);
  return r;
}

// Wraps from the last row to the first row below the headings. For example, rows 5, fixed_rows 1
// and row 4 give 1.
int NextRow(const GridCursor& at) { return at.row + 1 < at.rows ? at.row + 1 : at.fixed_rows; }

// Wraps from the first body row up to the last row. For example, fixed_rows 1, row 1 and rows 5
// give 4.
int PreviousRow(const GridCursor& at) {
  return at.row - 1 >= at.fixed_rows ? at.row - 1 : at.rows - 1;
}

}  // namespace

// A printable key replaces the cell's text with that one character and puts the caret after it.
// Any other key, including 0, keeps the text and puts the caret at its end.
EditStart FlexEdit(const std::string& cell_text, char32_t key) {
  if (Printable(key)) return {Utf8(key), 1};
  return {cell_text, CharCount(cell_text)};
}

std::optional<EditMove> FlexTextKeyDown(const GridCursor& at, CellKey key) {
  switch (key) {
    case CellKey::kEscape:
      // Escape keeps the current cell and only asks for the editor to close.
      return EditMove{true, at.row, at.col};
    case CellKey::kEnter:
      if (at.row + 1 < at.rows) return EditMove{false, at.row + 1, at.col};
      // Past the last row, Enter goes to the top body row of the next column, wrapping to the
      // first non-heading column. With 5 rows, 3 columns, fixed_rows 1 and fixed_cols 0, cell
      // (4,2) moves to (1,0).
      return EditMove{false, at.fixed_rows, at.col + 1 < at.cols ? at.col + 1 : at.fixed_cols};
    case CellKey::kDown:
      return EditMove{false, NextRow(at), at.col};
    case CellKey::kUp:
      return EditMove{false, PreviousRow(at), at.col};
    default:
      return std::nullopt;
  }
}

std::optional<EditMove> FlexKeyDown(const GridCursor& at, CellKey key) {
  switch (key) {
    // Unlike NextRow, this ignores fixed_rows. A one-row grid wraps to row 0, since min(1, rows -
    // 1) is 0.
    case CellKey::kDown:
      // The grid itself wraps to row 1, as it always has, whatever its heading rows.
      return EditMove{false, at.row + 1 < at.rows ? at.row + 1 : std::min(1, at.rows - 1), at.col};
    case CellKey::kUp:
      return EditMove{false, PreviousRow(at), at.col};
    default:
      return std::nullopt;
  }
}

// Each member forwards straight to the wrapped Grid. Only a reference is kept, so that Grid must
// outlive this object.
int GridCells::Rows() const { return grid_.Rows(); }
int GridCells::Cols() const { return grid_.Cols(); }
std::string GridCells::Text(int row, int col) const { return grid_.Text(row, col); }
void GridCells::SetText(int row, int col, const std::string& text) {
  grid_.SetText(row, col, text);
}

// Separators go only between cells and between rows, with no trailing CR. A 2 by 2 block holding
// a, b, c, d gives "a\tb\rc\td"; a selection outside the grid gives an empty string.
std::string FlexClipCopy(const EditableCells& cells, CellRange selection) {
  CellRange r = Clamped(cells, selection);
  std::string out;
  for (int row = r.top; row <= r.bottom; ++row) {
    if (row > r.top) out += '\r';
    for (int col = r.left; col <= r.right; ++col) {
      if (col > r.left) out += '\t';
      out += cells.Text(row, col);
    }
  }
  return out;
}

std::string FlexClipCut(EditableCells& cells, CellRange selection) {
  // Copying must come first, since the delete empties the cells the text is read from.
  std::string text = FlexClipCopy(cells, selection);
  FlexClipDelete(cells, selection);
  return text;
}

void FlexClipDelete(EditableCells& cells, CellRange selection) {
  CellRange r = Clamped(cells, selection);
  for (int row = r.top; row <= r.bottom; ++row) {
    // Each cell is cleared through SetText with an empty string, so the implementer's storing
    // rules apply to every cleared cell.
    for (int col = r.left; col <= r.right; ++col) cells.SetText(row, col, "");
  }
}

std::optional<CellRange> FlexClipPaste(EditableCells& cells, int row, int col,
                                       const std::string& clip) {
  // LF bytes are dropped so that CR LF line ends read as single CR separators.
  std::string text;
  for (char c : clip) {
    if (c != '\n') text += c;
  }
  // One trailing CR is dropped so that a clipboard text ending in a line break does not add a
  // blank row below the block.
  if (!text.empty() && text.back() == '\r') text.pop_back();
  if (text.empty()) return std::nullopt;
  std::vector<std::string> lines = Split(text, '\r');
  const int width = static_cast<int>(Split(lines.front(), '\t').size());
  // Example: "a\tb\r\nc\r\n" pasted at (1,1) becomes lines "a\tb" and "c" with width 2, giving
  // block (1,1)-(2,2) before clamping. The second line has one piece, so cell (2,2) stays as it
  // was.
  CellRange block =
      Clamped(cells, {row, col, row + static_cast<int>(lines.size()) - 1, col + width - 1});
  // The clamp leaves top greater than bottom, or left greater than right, when the start lies past
  // the grid's edge. Nothing is written then.
  if (block.top > block.bottom || block.left > block.right) return std::nullopt;
  for (int r = block.top; r <= block.bottom; ++r) {
    std::vector<std::string> pieces = Split(lines[r - row], '\t');
    for (int c = block.left; c <= block.right; ++c) {
      // A short line leaves the rest of its row as it was.
      if (c - col < static_cast<int>(pieces.size())) cells.SetText(r, c, pieces[c - col]);
    }
  }
  return block;
}

}  // namespace swiss
