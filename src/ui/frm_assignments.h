// The assignments screen (frmAssignments): shows AssignmentsScreen and forwards its events.
#pragma once

#include <QWidget>
#include <memory>

#include "movement/assignments_screen.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;

namespace swiss {

class AssignsGrid;
class GridEditView;

class FrmAssignments : public QWidget {
  Q_OBJECT
 public:
  FrmAssignments(AssignmentsScreen& model, QWidget* parent = nullptr);
  ~FrmAssignments() override;
  GridEditView* assigns() const { return msgAssigns_; }

  AssignmentsScreen& model() { return model_; }
  // Shows the model's values in the widgets.
  void Refresh();

 signals:
  void returned();  // "Return to Event Menu" saved the event

 private:
  // Copies what the user may have changed in the widgets into the model.
  void Collect();
  // Collect, run the handler, Refresh.
  template <class F>
  void Run(F&& handler);

  AssignmentsScreen& model_;
  bool refreshing_ = false;
  QLabel *lblNumTeams_, *lblTotalRounds_, *lblLastAssigned_, *lblLastCompleted_, *lblStatus_,
      *lblNote_;
  QPushButton *cmdDraw_, *cmdDrawNextRound_;
  QCheckBox *chkDanish_, *chkZigZag_, *chkInSection_, *chkAllowRematch_, *chkRemoveTop3Fix_,
      *chkTriples_, *chkSitters_;
  QRadioButton *optLongTriple_, *optShortTriple_, *optAcrossField_, *optInSection_;
  QTabWidget* tabs_;
  QWidget* sittersTab_;
  QComboBox* cboInRound_;
  std::unique_ptr<AssignsGrid> assigns_;
  GridEditView* msgAssigns_;
  QListWidget *lstPresent_, *lstMissing_;
  QTableWidget *msgTeams_, *msgTables_, *msgSitters_;
};

}  // namespace swiss
