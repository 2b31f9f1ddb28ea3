// The editing-layer adapter of the screens whose grid keeps its own cursor and edit box (names,
// properties): row 0 of the screen's grid holds the headings, rows 1.. the cells, and a table of
// the screen's handlers says which one each click and key goes to.
#pragma once

#include <algorithm>
#include <functional>
#include <string>

#include "ui/grid_editing.h"

namespace swiss {

template <class Screen>
struct CursorGridHandlers {
  void (Screen::*click)(int r, int c);
  void (Screen::*select)(int r, int c);
  void (Screen::*key_press)(const std::string& ch);
  void (Screen::*key_down)(CellKey key);
  void (Screen::*edit_key_down)(CellKey key);
};

template <class Screen>
class CursorGrid : public EditableGrid {
 public:
  // `text`(r, c) of the screen's grid, r = 0 the headings; `look` gives a cell's extra looks.
  using TextOf = std::function<std::string(int r, int c)>;
  using LookOf = std::function<QVariant(int r, int c, int role)>;

  CursorGrid(Screen& screen, CursorGridHandlers<Screen> handlers, TextOf text, LookOf look = {})
      : s_(screen), h_(handlers), text_(std::move(text)), look_(std::move(look)) {}

  int Rows() const override { return std::max(s_.LastRow(), 0); }
  int Columns() const override { return Screen::kColCount; }
  std::string Heading(int c) const override { return text_(0, c); }
  std::string Text(int r, int c) const override { return text_(r + 1, c); }
  QVariant Look(int r, int c, int role) const override {
    return look_ ? look_(r + 1, c, role) : QVariant();
  }
  int CurrentRow() const override { return s_.row - 1; }
  int CurrentColumn() const override { return s_.col; }
  bool Editing() const override { return s_.editing; }
  std::string EditText() const override { return s_.txtEdit; }
  void SetEditText(const std::string& text) override { s_.txtEdit = text; }

  void Click(int r, int c) override { (s_.*h_.click)(r + 1, c); }
  void Select(int r, int c) override { (s_.*h_.select)(r + 1, c); }
  bool GridKey(CellKey key) override {
    if (key == CellKey::kEscape) return false;
    (s_.*h_.key_down)(key);
    return true;
  }
  bool GridChar(const std::string& ch) override {
    (s_.*h_.key_press)(ch);
    return true;
  }
  void EditorKey(CellKey key) override { (s_.*h_.edit_key_down)(key); }

 private:
  Screen& s_;
  CursorGridHandlers<Screen> h_;
  TextOf text_;
  LookOf look_;
};

}  // namespace swiss
