/*
 * Opens a separate top-level window with a read-only two-column grid of score forms and their
 * meanings, taken from SetScoreEntryTable, plus a footer and a Return button that closes the
 * window. Its position is restored through the workspace when it is built and saved whenever it
 * closes.
 */
#include "ui/frm_score_table.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "entry/score_entry_help.h"
#include "ui/forms.h"

namespace swiss {

FrmScoreTable::FrmScoreTable(Workspace& ws, QWidget* parent)
    : QWidget(parent, Qt::Window), ws_(ws) {
  setObjectName("frmScoreTable");
  setWindowTitle(QString::fromStdString(ws.EventTitle));
  auto* layout = new QVBoxLayout(this);
  // The table's row count is taken from this list.
  const auto& rows = SetScoreEntryTable();
  grid_ = new QTableWidget(static_cast<int>(rows.size()), 2, this);
  grid_->setObjectName("msgScoreTable");
  grid_->setHorizontalHeaderLabels({kScoreTableHeader[0], kScoreTableHeader[1]});
  QFont bold = grid_->horizontalHeader()->font();
  bold.setBold(true);
  grid_->horizontalHeader()->setFont(bold);
  grid_->verticalHeader()->hide();
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Widths are divided by 15 twips per pixel: a width of 1500 becomes 100 pixels.
  for (int c = 0; c < 2; ++c) grid_->setColumnWidth(c, kScoreTableWidths[c] / 15);  // twips
  for (size_t r = 0; r < rows.size(); ++r) {
    int row = static_cast<int>(r);
    grid_->setItem(row, 0, new QTableWidgetItem(QString::fromStdString(rows[r].score)));
    grid_->setItem(row, 1, new QTableWidgetItem(QString::fromStdString(rows[r].meaning)));
  }
  layout->addWidget(grid_);
  layout->addWidget(new QLabel(kScoreTableFooter, this));
  auto* ret = new QPushButton("Return", this);
  ret->setObjectName("cmdReturn");
  connect(ret, &QPushButton::clicked, this, &QWidget::close);
  layout->addWidget(ret);
  // The default size is set before RestoreFormPosition, so whatever the restore sets takes
  // precedence over it.
  resize(700, 640);
  RestoreFormPosition(ws, *this);
}

// The position is saved on every close, whether it comes from Return or from the window frame.
void FrmScoreTable::closeEvent(QCloseEvent* event) {
  SaveFormPosition(ws_, *this);
  QWidget::closeEvent(event);
}

}  // namespace swiss
