/*
 * Builds a read-only QTableWidget copy of a Grid in a dialog: each cell keeps its text, bold flag
 * and alignment, non-data cells get the button colour, merged rows span the full width, and
 * columns fit their contents.
 */
#include "ui/grid_window.h"

#include <QDialog>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "output/grid.h"

namespace swiss {

QWidget* ShowGridWindow(QWidget* parent, const Grid& grid) {
  // A grid of fewer than two rows gets no window, and the caller gets nullptr.
  if (grid.Rows() < 2) return nullptr;
  auto* window = new QDialog(parent);
  window->setObjectName("frmFlex");
  // Closing deletes the dialog and its table, so the caller owns nothing.
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setWindowTitle(QString::fromStdString(grid.title));
  auto* table = new QTableWidget(grid.Rows(), grid.Cols(), window);
  table->setObjectName("msgFlex");
  table->horizontalHeader()->hide();
  table->verticalHeader()->hide();
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  for (int row = 0; row < grid.Rows(); ++row) {
    for (int col = 0; col < grid.Cols(); ++col) {
      const GridCell& cell = grid.Cell(row, col);
      auto* item = new QTableWidgetItem(QString::fromStdString(cell.text));
      QFont font = item->font();
      font.setBold(cell.bold);
      item->setFont(font);
      if (cell.role != CellRole::kData) item->setBackground(table->palette().button());
      const GridAlign align = grid.CellAlign(row, col);
      item->setTextAlignment(Qt::AlignVCenter | (align == GridAlign::kRight    ? Qt::AlignRight
                                                 : align == GridAlign::kCentre ? Qt::AlignHCenter
                                                                               : Qt::AlignLeft));
      table->setItem(row, col, item);
    }
    // Only the first column's item shows under the span; a one-column grid needs none.
    if (grid.Merged(row) && grid.Cols() > 1) table->setSpan(row, 0, 1, grid.Cols());
  }
  table->resizeColumnsToContents();
  auto* layout = new QVBoxLayout(window);
  layout->addWidget(table);
  window->resize(900, 560);
  window->show();
  return window;
}

}  // namespace swiss
