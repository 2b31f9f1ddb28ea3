// The one cell-editing layer of every editable grid: a table model over a screen model's grid, a
// delegate whose editor is the grid's current cell and carries the screen's key rules, and a
// table view that keeps Qt's current cell where the screen model says the cursor is. Because the
// editor is Qt's own item editor on the current index, the highlighted cell is the one that
// receives typing, whatever the scrolling, resizing or focus.
#pragma once

#include <QAbstractTableModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVariant>
#include <optional>
#include <string>

#include "output/cell_keys.h"

class QKeyEvent;
class QLineEdit;

namespace swiss {

// A screen model's editable grid as the editing layer sees it. Rows and columns are 0-based
// here; each adapter converts to its screen model's own numbering.
class EditableGrid {
 public:
  virtual ~EditableGrid() = default;

  virtual int Rows() const = 0;
  virtual int Columns() const = 0;
  virtual std::string Heading(int c) const = 0;
  virtual std::string Text(int r, int c) const = 0;
  // Extra looks of a cell (background, font, alignment) for a Qt item role; null for none.
  virtual QVariant Look(int /*r*/, int /*c*/, int /*role*/) const { return {}; }

  // The screen model's cursor, and whether its editor is open there with what text.
  virtual int CurrentRow() const = 0;
  virtual int CurrentColumn() const = 0;
  virtual bool Editing() const = 0;
  virtual std::string EditText() const = 0;
  // The editor's text handed to the screen model before any handler runs.
  virtual void SetEditText(const std::string& text) = 0;

  // A click (or the grid's own cursor keys) moved the current cell.
  virtual void Click(int r, int c) = 0;
  // A drag extended the selection from the current cell to (r, c).
  virtual void Select(int /*r*/, int /*c*/) {}
  // A key on the grid while no editor is open; false leaves it to the grid.
  virtual bool GridKey(CellKey key) = 0;
  // A printable character typed on the grid while no editor is open.
  virtual bool GridChar(const std::string& ch) = 0;
  // Enter, Up, Down or Escape in the open editor.
  virtual void EditorKey(CellKey key) = 0;
  // A printable character typed in the open editor; true when the screen's rules used it (the
  // editor then shows EditText()), false to let the editor insert it.
  virtual bool EditorChar(const std::string& /*ch*/) { return false; }
  // The longest text the editor takes; 0 for no limit.
  virtual int MaxEditLength() const { return 0; }
};

// The grid's cells for Qt: display texts, the adapter's looks, and editable flags on the current
// cell while the screen model edits it.
class GridTableModel : public QAbstractTableModel {
 public:
  explicit GridTableModel(EditableGrid& grid, QObject* parent = nullptr)
      : QAbstractTableModel(parent), grid_(grid) {}

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

  // The screen model changed: a reset when the shape changed, else one repaint signal.
  void Refresh();

 private:
  EditableGrid& grid_;
  int rows_ = 0, columns_ = 0;
};

// Makes the cell editor (a line edit named like the screen's edit box) and routes its keys to the
// screen model's rules.
class GridCellDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  GridCellDelegate(EditableGrid& grid, QString editor_name, QObject* parent = nullptr)
      : QStyledItemDelegate(parent), grid_(grid), editor_name_(std::move(editor_name)) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override;
  // The editor covers the whole cell, so the typing cell is plainly the highlighted one.
  void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const override;

 signals:
  // A key the screen's rules handled: the view shows the model again.
  void Handled();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  EditableGrid& grid_;
  QString editor_name_;
};

// The grid widget: a table view with the model and delegate above. After every handler it puts
// Qt's current cell and the editor where the screen model has its cursor and emits Changed().
class GridEditView : public QTableView {
  Q_OBJECT
 public:
  // `editor_name` is the object name of the cell editor ("txtEdit", "txtScore").
  GridEditView(EditableGrid& grid, const QString& name, const QString& editor_name,
               QWidget* parent = nullptr);

  GridTableModel* gridModel() const { return model_; }
  // The open cell editor, or null.
  QLineEdit* editor() const;
  // Shows the screen model again: cells, current cell, editor.
  void Sync();
  // Runs a handler with the editor's text handed to the screen model first, then shows it.
  template <class F>
  void Run(F&& handler) {
    HandOver();
    handler();
    Sync();
    emit Changed();
  }

 signals:
  // A click or key went to the screen model (the screen may act on what it left behind).
  void Changed();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
  void focusInEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void HandOver();
  void PlaceEditor();
  void KeepSelectionOnCurrent();

  EditableGrid& grid_;
  GridTableModel* model_;
  GridCellDelegate* delegate_;
  QPersistentModelIndex open_;  // the cell whose editor is open
  bool syncing_ = false;
  bool forwarding_ = false;
};

// The cell key of a Qt key on a grid or its editor, if it is one the screen models take.
std::optional<CellKey> GridCellKey(int qt_key);
// The printable text of a key press (one character), or empty.
std::string PrintableText(const QKeyEvent& key);

}  // namespace swiss
