// Small helpers the window tests share: screenshots, clicks on grid cells and list rows, and
// typing into a grid cell's in-place editor.
#pragma once

#include <QLineEdit>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>
#include <filesystem>

namespace swiss::uitest {

// Saves the widget's picture when SWISSTEAMS_SHOTS names a folder.
inline void Shot(QWidget* w, const char* name) {
  const QByteArray dir = qgetenv("SWISSTEAMS_SHOTS");
  if (dir.isEmpty() || !w) return;
  std::filesystem::create_directories(dir.toStdString());
  w->grab().save(QString(dir) + "/" + name + ".png");
}

inline void ClickCell(QTableWidget* grid, int row, int col) {
  grid->scrollToItem(grid->item(row, col));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                    grid->visualItemRect(grid->item(row, col)).center());
}

inline void ClickRow(QTableView* list, int row, int col = 1) {
  const QModelIndex index = list->model()->index(row, col);
  list->scrollTo(index);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
}

inline QString Text(QTableWidget* grid, int row, int col) { return grid->item(row, col)->text(); }

// The same on a grid shown through a model (the editable grids).
inline void ClickCell(QTableView* grid, int row, int col) {
  const QModelIndex index = grid->model()->index(row, col);
  grid->scrollTo(index);
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
}

inline QString Text(QTableView* grid, int row, int col) {
  return grid->model()->index(row, col).data().toString();
}

inline QColor Background(QTableView* grid, int row, int col) {
  return grid->model()->index(row, col).data(Qt::BackgroundRole).value<QBrush>().color();
}

inline int CurrentRow(QTableView* grid) { return grid->currentIndex().row(); }
inline int CurrentColumn(QTableView* grid) { return grid->currentIndex().column(); }

// Opens the cell's in-place editor, types `text` over what it holds and presses Enter.
// Returns false when the cell has no editor.
inline bool EditCell(QTableWidget* grid, int row, int col, const QString& text) {
  grid->setCurrentCell(row, col);
  grid->editItem(grid->item(row, col));
  QLineEdit* editor = nullptr;
  for (auto* e : grid->viewport()->findChildren<QLineEdit*>()) {
    if (e->isVisible()) editor = e;
  }
  if (!editor) return false;
  editor->selectAll();
  QTest::keyClicks(editor, text);
  QTest::keyClick(editor, Qt::Key_Return);
  QCoreApplication::processEvents();  // the delegate commits Enter through a queued call
  return true;
}

}  // namespace swiss::uitest
