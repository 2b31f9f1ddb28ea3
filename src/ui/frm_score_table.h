// The score-entry help table (frmScoreTable): a read-only grid of the entry forms, modeless
// beside the score-entry screen.
#pragma once

#include <QWidget>

#include "app/workspace.h"

class QTableWidget;

namespace swiss {

class FrmScoreTable : public QWidget {
  Q_OBJECT
 public:
  explicit FrmScoreTable(Workspace& ws, QWidget* parent = nullptr);
  QTableWidget* grid() const { return grid_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  Workspace& ws_;
  QTableWidget* grid_ = nullptr;
};

}  // namespace swiss
