// The internet screen (frmInternet): shows InternetScreen and forwards its buttons. It opens over
// the report screen, which "Return" shows again.
#pragma once

#include <QDialog>

#include "net/internet_screen.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace swiss {

class FrmInternet : public QDialog {
  Q_OBJECT
 public:
  explicit FrmInternet(Workspace& ws, QWidget* parent = nullptr);
  InternetScreen& model() { return model_; }

 protected:
  void reject() override;  // the close box and Escape act as "Return"

 private:
  void Collect();
  void Refresh();
  template <class F>
  void Run(F&& handler);

  InternetScreen model_;
  QRadioButton *optBWXML_, *optBWCSV_;
  QCheckBox *chkNoMP_, *chkBWTest_, *chkKamtor12_, *chkSectionName_, *chkPrizeCategory_,
      *chkPrizeAwards_, *chkP2PTest_;
  QGroupBox* fraP2P_;
  QPushButton *cmdP2P_, *cmdEmailEvent_, *cmdClubSite_;
  QLabel* lblSession_;
  QComboBox* cboSession_;
};

}  // namespace swiss
