#include "ui/grid_editing.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>

namespace swiss {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

std::optional<CellKey> GridCellKey(int qt_key) {
  switch (qt_key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return CellKey::kEnter;
    case Qt::Key_Up:
      return CellKey::kUp;
    case Qt::Key_Down:
      return CellKey::kDown;
    case Qt::Key_Escape:
      return CellKey::kEscape;
    case Qt::Key_Delete:
      return CellKey::kDelete;
    default:
      return std::nullopt;
  }
}

std::string PrintableText(const QKeyEvent& key) {
  if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return {};
  const QString text = key.text();
  if (text.size() != 1 || !text.at(0).isPrint()) return {};
  return text.toStdString();
}

// ---- model ----

// The view sees the shape of the last Refresh, so a screen model that grows or shrinks its grid
// in a handler never shows the view rows it has not been told about.
int GridTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : rows_;
}

int GridTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : columns_;
}

QVariant GridTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= std::min(rows_, grid_.Rows()) ||
      index.column() >= std::min(columns_, grid_.Columns())) {
    return {};
  }
  if (role == Qt::DisplayRole || role == Qt::EditRole) {
    return Q(grid_.Text(index.row(), index.column()));
  }
  return grid_.Look(index.row(), index.column(), role);
}

QVariant GridTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
      section < std::min(columns_, grid_.Columns())) {
    return Q(grid_.Heading(section));
  }
  return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags GridTableModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (grid_.Editing() && index.row() == grid_.CurrentRow() &&
      index.column() == grid_.CurrentColumn()) {
    f |= Qt::ItemIsEditable;
  }
  return f;
}

bool GridTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
  grid_.SetEditText(value.toString().toStdString());
  return true;
}

void GridTableModel::Refresh() {
  const int rows = std::max(grid_.Rows(), 0), columns = std::max(grid_.Columns(), 0);
  if (rows_ != rows || columns_ != columns) {
    beginResetModel();
    rows_ = rows;
    columns_ = columns;
    endResetModel();
    return;
  }
  if (rows_ > 0 && columns_ > 0) {
    emit dataChanged(index(0, 0), index(rows_ - 1, columns_ - 1));
    emit headerDataChanged(Qt::Horizontal, 0, columns_ - 1);
  }
}

// ---- delegate ----

QWidget* GridCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                        const QModelIndex&) const {
  auto* editor = new QLineEdit(parent);
  editor->setObjectName(editor_name_);
  editor->setFrame(false);
  if (grid_.MaxEditLength() > 0) editor->setMaxLength(grid_.MaxEditLength());
  // The same yellow as the cell editor always had, so the typing cell stands out.
  editor->setStyleSheet("QLineEdit { background-color: #ffff80; color: black; }");
  return editor;
}

void GridCellDelegate::setEditorData(QWidget* editor, const QModelIndex&) const {
  auto* box = static_cast<QLineEdit*>(editor);
  const QString text = Q(grid_.EditText());
  if (box->text() != text) {
    box->setText(text);
    box->end(false);
  }
}

void GridCellDelegate::setModelData(QWidget* editor, QAbstractItemModel*,
                                    const QModelIndex&) const {
  grid_.SetEditText(static_cast<QLineEdit*>(editor)->text().toStdString());
}

void GridCellDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                            const QModelIndex&) const {
  editor->setGeometry(option.rect);
}

bool GridCellDelegate::eventFilter(QObject* watched, QEvent* event) {
  auto* box = qobject_cast<QLineEdit*>(watched);
  if (!box || event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  // Tab would move a second highlight through the grid; the cell keys do the moving here.
  if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) return true;
  std::optional<CellKey> cell_key = GridCellKey(key->key());
  if (cell_key && *cell_key != CellKey::kDelete) {
    grid_.SetEditText(box->text().toStdString());
    grid_.EditorKey(*cell_key);
    emit Handled();
    return true;
  }
  const std::string ch = PrintableText(*key);
  if (ch.empty()) return false;
  grid_.SetEditText(box->text().toStdString());
  if (!grid_.EditorChar(ch)) return false;  // plain typing: the editor inserts it
  emit Handled();
  return true;
}

// ---- view ----

GridEditView::GridEditView(EditableGrid& grid, const QString& name, const QString& editor_name,
                           QWidget* parent)
    : QTableView(parent), grid_(grid) {
  setObjectName(name);
  model_ = new GridTableModel(grid, this);
  delegate_ = new GridCellDelegate(grid, editor_name, this);
  // The grid's shape is known at once, so screens can size its columns before they show it.
  model_->Refresh();
  setModel(model_);
  setItemDelegate(delegate_);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setWordWrap(false);
  setTabKeyNavigation(false);
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 10);
  connect(delegate_, &GridCellDelegate::Handled, this, [this] {
    Sync();
    emit Changed();
  });
}

QLineEdit* GridEditView::editor() const {
  return open_.isValid() ? qobject_cast<QLineEdit*>(indexWidget(open_)) : nullptr;
}

void GridEditView::HandOver() {
  if (QLineEdit* box = editor()) grid_.SetEditText(box->text().toStdString());
}

void GridEditView::Sync() {
  const bool was = syncing_;
  syncing_ = true;
  model_->Refresh();
  const QModelIndex at = model_->index(grid_.CurrentRow(), grid_.CurrentColumn());
  if (at.isValid()) {
    if (currentIndex() != at) {
      selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect);
    }
    scrollTo(at);
  }
  PlaceEditor();
  KeepSelectionOnCurrent();
  syncing_ = was;
}

void GridEditView::KeepSelectionOnCurrent() {
  // A click the screen moved elsewhere (a fixed column, another column of the row) must not
  // leave a second highlight where the mouse was.
  const QModelIndex at = model_->index(grid_.CurrentRow(), grid_.CurrentColumn());
  if (!at.isValid() || (currentIndex() == at && selectionModel()->isSelected(at))) return;
  const bool was = syncing_;
  syncing_ = true;
  selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect);
  syncing_ = was;
}

void GridEditView::mousePressEvent(QMouseEvent* event) {
  QTableView::mousePressEvent(event);
  KeepSelectionOnCurrent();
}

void GridEditView::mouseMoveEvent(QMouseEvent* event) {
  QTableView::mouseMoveEvent(event);
  KeepSelectionOnCurrent();
}

void GridEditView::PlaceEditor() {
  const QModelIndex at = model_->index(grid_.CurrentRow(), grid_.CurrentColumn());
  const bool want = grid_.Editing() && at.isValid();
  if (open_.isValid() && (!want || QModelIndex(open_) != at)) {
    const bool had_focus = editor() && editor()->hasFocus();
    closePersistentEditor(open_);
    open_ = QPersistentModelIndex();
    if (had_focus) setFocus();
  }
  if (!want) return;
  // The editor takes the keyboard when it opens and whenever the grid has it, never from
  // another box of the screen.
  bool take_focus = hasFocus() || (editor() && editor()->hasFocus());
  const bool opening = !open_.isValid();
  if (opening) {
    openPersistentEditor(at);
    open_ = at;
    take_focus = true;
  }
  if (QLineEdit* box = editor()) {
    delegate_->setEditorData(box, at);
    // Qt selects an opened editor's text; here the typing carries on after what is there.
    if (opening) box->end(false);
    if (take_focus) box->setFocus();
  }
}

void GridEditView::keyPressEvent(QKeyEvent* event) {
  // With the editor open the keys are the editor's, whichever of the two has the focus. A key
  // the editor itself passed on (Shift, Left at its start) stops here.
  if (QLineEdit* box = editor()) {
    // The editor takes every character and cell key itself, so only the keys it passes on reach
    // here with the editor focused.
    const bool editor_key = GridCellKey(event->key()) || !PrintableText(*event).empty();
    if (forwarding_ || (box->hasFocus() && !editor_key)) {
      event->ignore();
      return;
    }
    forwarding_ = true;
    box->setFocus();
    QCoreApplication::sendEvent(box, event);
    forwarding_ = false;
    return;
  }
  if (std::optional<CellKey> key = GridCellKey(event->key());
      key && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    bool used = false;
    Run([&] { used = grid_.GridKey(*key); });
    if (!used) QTableView::keyPressEvent(event);
    return;
  }
  if (const std::string ch = PrintableText(*event); !ch.empty()) {
    Run([&] { grid_.GridChar(ch); });
    return;
  }
  QTableView::keyPressEvent(event);
}

void GridEditView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
  if (syncing_ || !current.isValid()) return;
  Run([&] { grid_.Click(current.row(), current.column()); });
}

void GridEditView::selectionChanged(const QItemSelection& selected,
                                    const QItemSelection& deselected) {
  QTableView::selectionChanged(selected, deselected);
  if (syncing_) return;
  const QItemSelection all = selectionModel()->selection();
  if (all.size() != 1) return;
  const QItemSelectionRange& range = all.front();
  // The selection runs from the current cell to its far corner.
  const int far_row = range.top() == grid_.CurrentRow() ? range.bottom() : range.top();
  const int far_col = range.left() == grid_.CurrentColumn() ? range.right() : range.left();
  grid_.Select(far_row, far_col);
}

void GridEditView::focusInEvent(QFocusEvent* event) {
  QTableView::focusInEvent(event);
  // The keyboard belongs to the open editor: typing goes to the highlighted cell.
  if (QLineEdit* box = editor()) box->setFocus();
}

}  // namespace swiss
