// The report screen (frmReports): shows ReportsScreen and forwards its events. Lines per printed
// page come from the printer font's metrics.
#pragma once

#include <QWidget>
#include <map>
#include <vector>

#include "reports/reports_screen.h"
#include "ui/forms.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QGroupBox;
class QLabel;

namespace swiss {

// Lines a page of the current printer holds for a font, from the font's metrics on the printer.
class QtLinesPerPage : public LinesPerPage {
 public:
  explicit QtLinesPerPage(Workspace& ws) : ws_(ws) {}
  int Lines(const std::string& font, int size, int orientation) const override;

 private:
  Workspace& ws_;
};

class FrmReports : public MainScreen {
  Q_OBJECT
 public:
  explicit FrmReports(Shell& shell);
  ReportsScreen& model() { return model_; }
  void Refresh();

 private:
  void Collect();
  template <class F>
  void Run(F&& handler);
  void OpenPrinterSettings();

  QtLinesPerPage lines_;
  ReportsScreen model_;
  bool refreshing_ = false;
  std::vector<QRadioButton*> optKinds_;
  std::vector<QCheckBox*> checks_;
  std::map<PrintTo, QRadioButton*> targets_;
  QLineEdit *txtNote_, *txtFilter_, *txtPlayer_;
  QLabel *lblNote_, *lblFilter_, *lblTeam_, *lblLowBoard_, *lblHighBoard_, *lblSession_;
  QComboBox *cboTeam_, *cboRound_, *cboSession_, *cboSection_, *cboLowBoard_, *cboHighBoard_;
  QCheckBox* chkXImps_;
  QTableWidget* msfInfo_;
  QPushButton* cmdDisplay_;
};

}  // namespace swiss
