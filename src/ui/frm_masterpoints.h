// The "Electronic Masterpoints" screen: shows MasterpointsScreen and forwards its events. No
// rules live here.
#pragma once

#include "masterpoints/masterpoints_screen.h"
#include "ui/forms.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTreeWidget;

namespace swiss {

class FrmMasterpoints : public MainScreen {
  Q_OBJECT
 public:
  explicit FrmMasterpoints(Shell &shell);
  MasterpointsScreen &model() { return model_; }
  void ShowModel();

 private:
  // Copies the editable boxes, the Non HRA tick and the output choice into the model. The
  // read-only DC filename box is not read.
  void ReadModel();
  template <class F>
  void Run(F &&handler);

  MasterpointsScreen model_;
  // This is true while ShowModel refills the widgets. The DC file list's row-change handler checks
  // it and ignores changes that the refill itself causes.
  bool showing_ = false;
  QLineEdit *txtClubName_, *txtClubNo_, *txtSerialNo_, *txtDCFileName_, *txtPrefix_, *txtStartNo_;
  QTreeWidget *lvwEvents_, *lstMembers_, *lstDCEvents_;
  QListWidget *lstNonMembers_, *lstDCFiles_;
  QCheckBox *chkNonHRA_;
  QRadioButton *optScreen_, *optPrinter_;
  QPushButton *cmdSet_, *cmdAdd_, *cmdDelete_, *cmdFinalise_;
};

}  // namespace swiss
