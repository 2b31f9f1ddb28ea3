/*
 * Shows the grid viewer's grid in a dialog. FlexScreen model_ holds the grid and does the exports.
 * Fill copies the grid into a QTableWidget, colours title and heading cells from the workspace
 * startup settings, merges runs of equal text on merged rows, and sizes the columns and the
 * window. Buttons either call a model export, change the font and refill, or print.
 * InstallFlexViewer wires the workspace viewer's show, close and release callbacks to one window,
 * created on demand and tracked by a QPointer, so a window deleted on close is built again on the
 * next show.
 */
#include "ui/frm_flex.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>
#include <memory>

#include "app/handler_error.h"
#include "ui/forms.h"
#include "ui/grid_print.h"

namespace swiss {
namespace {

// The same settings section is used for restoring and saving, so the window reopens where it was
// closed.
constexpr const char* kPositionSection = "FormFlexPosition";

QString Q(const std::string& s) { return QString::fromStdString(s); }

// QColor parses the colour string; an empty or unparsable setting falls back to the given colour.
QColor Colour(const std::string& hex, const QColor& fallback) {
  QColor c(Q(hex));
  return c.isValid() ? c : fallback;
}

// kLeft, and any value not matched above, fall through to left alignment.
Qt::Alignment Align(GridAlign a) {
  switch (a) {
    case GridAlign::kRight:
      return Qt::AlignRight | Qt::AlignVCenter;
    case GridAlign::kCentre:
      return Qt::AlignHCenter | Qt::AlignVCenter;
    case GridAlign::kLeft:
      break;
  }
  return Qt::AlignLeft | Qt::AlignVCenter;
}

}  // namespace

FrmFlex::FrmFlex(Workspace& ws, QWidget* parent) : QDialog(parent), ws_(ws), model_(ws) {
  setObjectName("frmFlex");
  // Closing deletes the dialog; the QPointer held by InstallFlexViewer then reads null, and the
  // next show builds a new window.
  setAttribute(Qt::WA_DeleteOnClose);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Colour(ws.startup.HTMBackgroundColour, pal.window().color()));
  setPalette(pal);

  msgFlex_ = new QTableWidget(this);
  msgFlex_->setObjectName("msgFlex");
  msgFlex_->horizontalHeader()->hide();
  msgFlex_->verticalHeader()->hide();
  msgFlex_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  msgFlex_->setWordWrap(false);
  connect(msgFlex_, &QTableWidget::cellClicked, this, [this](int row, int col) {
    // The model returns true only when the click changed the grid, for example by sorting on a
    // heading, and only then is the grid redrawn.
    if (model_.msgFlex_Click(row, col)) Fill();
  });

  auto* buttons = new QHBoxLayout;
  auto add = [&](const char* name, const char* caption, auto slot) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    // Without auto-default, no button becomes the dialog's default, so Enter presses nothing.
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, slot);
    buttons->addWidget(b);
    return b;
  };
  add("cmdCSV", "CSV File", [this] { model_.cmdCSV_Click(); });
  add("cmdText", "Text File", [this] { model_.cmdText_Click(); });
  add("cmdHTM", "Web Table", [this] { model_.cmdHTM_Click(); });
  add("cmdHTMW", "Web Text", [this] { model_.cmdHTMW_Click(); });
  add("cmdExcel", "Excel File", [this] { model_.cmdExcel_Click(); });
  add("cmdXlsx", "Excel Workbook", [this] { model_.cmdXlsx_Click(); });
  add("cmdPDF", "PDF", [this] { model_.cmdPDF_Click(); });
  add("cmdPrinter", "Printer ", [this] { cmdPrinter_Click(); });
  add("cmdGridPrint", "Grid Print", [this] { cmdGridPrint_Click(); });
  // The font size lives in the viewer state, so the refill picks it up and resizes everything to
  // it.
  add("cmdFontUp", "+ FontSize", [this] {
    model_.cmdFontUp_Click();
    Fill();
  });
  add("cmdFontDown", "- FontSize", [this] {
    model_.cmdFontDown_Click();
    Fill();
  });
  buttons->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(msgFlex_, 1);
  layout->addLayout(buttons);
  // Fill sizes the window first, then the saved position is applied.
  Fill();
  RestoreFormPosition(ws_, *this, kPositionSection);
}

QFont FrmFlex::GridFont() const {
  QFont f = font();
  // The point size comes from the shared viewer state, so the table and both print paths use the
  // same size.
  f.setPointSize(Flex(ws_).font_size);
  return f;
}

void FrmFlex::Fill() {
  const Grid& grid = model_.grid();
  setWindowTitle(Q(grid.title));
  const QFont base = GridFont();
  const QColor title_bg = Colour(ws_.startup.HTMTableColour, palette().button().color());
  const QColor heading_bg = Colour(ws_.startup.HTMColColour, palette().button().color());
  // Spans from a previous grid would stay on the wrong rows, so they are cleared before the new
  // grid is written.
  msgFlex_->clearSpans();
  msgFlex_->setFont(base);
  msgFlex_->setRowCount(grid.Rows());
  msgFlex_->setColumnCount(grid.Cols());
  for (int row = 0; row < grid.Rows(); ++row) {
    for (int col = 0; col < grid.Cols(); ++col) {
      const GridCell& cell = grid.Cell(row, col);
      // Each cell gets a new item; setItem gives ownership to the table and deletes any item it
      // replaces.
      auto* item = new QTableWidgetItem(Q(cell.text));
      QFont f = base;
      f.setBold(cell.bold);
      item->setFont(f);
      if (cell.role == CellRole::kTitle) item->setBackground(title_bg);
      if (cell.role == CellRole::kHeading) item->setBackground(heading_bg);
      item->setTextAlignment(Align(grid.CellAlign(row, col)));
      msgFlex_->setItem(row, col, item);
    }
    // Equal neighbours of a merged row show as one cell.
    for (int col = 0; grid.Merged(row) && col < grid.Cols();) {
      // Example: a merged row with texts "A", "A", "A", "B" gives a span of 3 from column 0, then
      // column 3 alone.
      int span = 1;
      while (col + span < grid.Cols() && grid.Text(row, col + span) == grid.Text(row, col)) ++span;
      if (span > 1) msgFlex_->setSpan(row, col, 1, span);
      col += span;
    }
  }
  // FlexResize: columns as wide as their widest text outside merged rows, the window as large as
  // the grid up to the screen.
  // Titles of merged rows run across the columns and do not widen them.
  QFont bold = base;
  bold.setBold(true);
  const QFontMetrics plain_fm(base), bold_fm(bold);
  for (int col = 0; col < grid.Cols(); ++col) {
    // Each column is at least two digits wide, even when it is empty.
    int w = plain_fm.horizontalAdvance("00");
    for (int row = 0; row < grid.Rows(); ++row) {
      if (grid.Merged(row)) continue;
      const GridCell& cell = grid.Cell(row, col);
      w = std::max(w, (cell.bold ? bold_fm : plain_fm).horizontalAdvance(Q(cell.text)));
    }
    // Two average character widths of padding are added to the widest text.
    msgFlex_->setColumnWidth(col, w + plain_fm.averageCharWidth() * 2);
  }
  msgFlex_->resizeRowsToContents();
  // Sums the column widths and row heights, plus the frame on both sides and fixed margins.
  int width = msgFlex_->frameWidth() * 2 + 24;
  for (int c = 0; c < grid.Cols(); ++c) width += msgFlex_->columnWidth(c);
  int height = msgFlex_->frameWidth() * 2 + 80;
  for (int r = 0; r < grid.Rows(); ++r) height += msgFlex_->rowHeight(r);
  // Caps the size at the available screen area less 40 px wide and 80 px high. For example, 1920 x
  // 1040 available allows at most 1880 x 960.
  QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  if (screen) {
    QRect avail = screen->availableGeometry();
    width = std::min(width, avail.width() - 40);
    height = std::min(height, avail.height() - 80);
  }
  // The window is never smaller than 240 px high, or narrower than its layout needs for the button
  // row.
  resize(std::max(width, sizeHint().width()), std::max(height, 240));
}

void FrmFlex::PrinterProblem(const QPrinter& printer) {
  // Reports the printer's state enum as a plain number.
  ws_.ui.Message(
      "This program encountered a problem when checking\non the default printer for your "
      "system.\nThe Error Code was: " +
          std::to_string(static_cast<int>(printer.printerState())),
      "Printer Problems");
}

bool FrmFlex::PrintTo(QPrinter& printer) {
  GridPrintSettings s;
  s.title = model_.grid().title;
  std::string problem = PrintGridPages(printer, model_.grid(), GridFont(), s);
  // An empty result means pages printed. "Printer Problems" gets the printer-state message; any
  // other text is shown with itself as the title.
  if (problem == "Printer Problems") {
    PrinterProblem(printer);
  } else if (!problem.empty()) {
    ws_.ui.Message(problem, problem);
  }
  return problem.empty();
}

void FrmFlex::cmdPrinter_Click() {
  RunHandler(ws_.ui, "cmdPrinter_Click", "frmFlex", [&] {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle("Print Options");
    // Cancelling the dialog prints nothing.
    if (dialog.exec() != QDialog::Accepted) return;
    PrintTo(printer);
  });
}

void FrmFlex::cmdGridPrint_Click() {
  RunHandler(ws_.ui, "cmdGridPrint_Click", "frmFlex", [&] {
    // Returning false from the model stops the print before a printer is made.
    if (!model_.cmdGridPrint_Click()) return;
    QPrinter printer(QPrinter::HighResolution);
    if (!FlexPrint(printer, model_.grid(), GridFont(), 1, 0, 200, 200, 2)) PrinterProblem(printer);
  });
}

void FrmFlex::closeEvent(QCloseEvent* event) {
  // Saves the position before the close, which also deletes the dialog.
  SaveFormPosition(ws_, *this, kPositionSection);
  QDialog::closeEvent(event);
}

void InstallFlexViewer(Workspace& ws) {
  FlexViewer& v = Flex(ws);
  // An existing show callback means the viewer is already installed.
  if (v.show) return;
  // The three callbacks share one QPointer. It goes null when the window is deleted, so they never
  // touch a deleted dialog.
  auto window = std::make_shared<QPointer<FrmFlex>>();
  v.show = [&ws, window] {
    // Created with no parent, so the window is top-level, and built only when first needed or
    // after a close deleted it.
    if (!*window) *window = new FrmFlex(ws);
    (*window)->Fill();
    (*window)->show();
    (*window)->raise();
    (*window)->activateWindow();
  };
  // New content reuses the window: hidden now, shown again with the new grid.
  v.close = [window] {
    if (*window) (*window)->hide();
  };
  // Deletes the window if it is still alive; deleting a null pointer does nothing.
  v.release = [window] { delete window->data(); };
}

void ShowGridWindow(Workspace& ws, const Grid& grid, const std::string& layout_name) {
  // Installing first means a grid can be shown from any screen without setup.
  InstallFlexViewer(ws);
  ShowFlexGrid(ws, grid, layout_name);
}

}  // namespace swiss
