// The grid viewer window (frmFlex): the viewer's grid with its title and heading rows, sorting by
// a click on a heading, every export button, the print layout and the plain grid print.
#pragma once

#include <QDialog>

#include "app/workspace.h"
#include "output/flex_viewer.h"

class QTableWidget;
class QPrinter;

namespace swiss {

class FrmFlex : public QDialog {
  Q_OBJECT
 public:
  explicit FrmFlex(Workspace& ws, QWidget* parent = nullptr);
  // Shows the viewer's grid again (after a sort, a font change or new content).
  void Fill();
  QFont GridFont() const;
  // "Printer ": the print layout on `printer`, set up by the caller; false when nothing printed.
  bool PrintTo(QPrinter& printer);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void cmdPrinter_Click();
  void cmdGridPrint_Click();
  void PrinterProblem(const QPrinter& printer);

  Workspace& ws_;
  FlexScreen model_;
  QTableWidget* msgFlex_;
};

// Makes Flex(ws) open and close one FrmFlex window (a top-level window); calling it again does
// nothing. Views with a print button call it, so a screen opened on its own still shows its grid.
void InstallFlexViewer(Workspace& ws);
// Shows a grid a screen model built (title and heading rows included) in the viewer.
void ShowGridWindow(Workspace& ws, const Grid& grid, const std::string& layout_name = {});

}  // namespace swiss
