// The printer-settings screen (frmPrinter, "Set Printer Properties"): shows
// PrinterSettingsScreen in four tabs and forwards its buttons; the font and colour buttons use
// the platform's dialogs; choosing a printer in the list makes it current.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <vector>

#include "output/printer_settings_screen.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace swiss {

class QtPrintService;

class FrmPrinter : public QDialog {
  Q_OBJECT
 public:
  FrmPrinter(Workspace& ws, QtPrintService& printer, QWidget* parent = nullptr);
  PrinterSettingsScreen& model() { return model_; }
  // Puts the model's values into the widgets / the widgets' values into the model.
  void Refresh();
  void Collect();

  // Tests replace the font and colour dialogs.
  std::function<bool(FontChoice&)> choose_font;
  std::function<bool(std::string&)> choose_colour;

 private:
  QWidget* ReportsTab();
  QWidget* HtmlTab();
  QWidget* EditorScrollTab();
  QWidget* PrinterTab();
  QPushButton* ReturnButton();
  void ChooseFont(FontChoice& font);
  void ChooseColour(std::string& colour);

  PrinterSettingsScreen model_;
  QtPrintService& printer_;
  QTabWidget* tabs_;
  struct RowWidgets {
    QLabel* font;
    QSpinBox* size;
    QComboBox* orientation;
  };
  std::array<RowWidgets, kPrinterRowCount> rows_{};
  QComboBox *cboCheckPerPage_, *cboAssignsPerPage_, *cboLeftMargin_;
  QLabel *lblRanksFont_, *lblNormalFont_, *lblNotePadFont_;
  std::vector<std::pair<QLabel*, std::string PrinterSettingsScreen::*>> swatches_;
  QComboBox *cboScrollLines_, *cboScrollSpeed_, *cboScrollWait_, *cboScrollTime_;
  QListWidget* lstPrinters_;
};

}  // namespace swiss
