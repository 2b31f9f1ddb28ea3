/*
 * Builds the four-tab printer-settings dialog over a PrinterSettingsScreen and keeps the two in
 * step in both directions: Refresh copies model values into the widgets, and Collect reads the
 * editable widgets back into the model. Most button handlers call Collect first, so pending
 * spin-box and combo edits reach the model, then call the model's handler, then Refresh to show
 * its result. The printer list is filled from QtPrintService when the dialog is built, and picking
 * a row makes that printer current at once. Every tab ends with a Return button that collects,
 * notifies the model and accepts the dialog.
 */
#include "ui/frm_printer.h"

#include <QColorDialog>
#include <QComboBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/print_service_qt.h"

namespace swiss {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Sets the object name and hands back the same pointer, so a widget can be created, named and
// stored in one expression and later found by that name with findChild.
template <class W>
W* Named(W* w, const QString& name) {
  w->setObjectName(name);
  return w;
}

// Items are added in list order, so index i in the box is element i of `items`; the model's index
// fields rely on this.
QComboBox* Combo(const QString& name, const std::vector<std::string>& items) {
  auto* box = Named(new QComboBox, name);
  for (const auto& s : items) box->addItem(Q(s));
  return box;
}

// For example, a FontChoice of Arial at size 10 reads "Arial, 10".
QString FontText(const FontChoice& f) { return Q(f.name) + ", " + QString::number(f.size); }

// Index of `value` in a list of numbers, or 0.
int IndexOf(QComboBox* box, int value) {
  // findText needs an exact text match, so on a list stepping by 5, a stored value of 12 matches
  // no item and the box falls back to its first entry.
  int i = box->findText(QString::number(value));
  return i < 0 ? 0 : i;
}

}  // namespace

// Form_Load runs before the printer names are appended, and all four tabs are built before
// Refresh, because Refresh dereferences every widget pointer the tab builders assign.
FrmPrinter::FrmPrinter(Workspace& ws, QtPrintService& printer, QWidget* parent)
    : QDialog(parent), model_(ws), printer_(printer) {
  setObjectName("frmPrinter");
  setWindowTitle("Set Printer Properties");
  model_.Form_Load();
  for (const QString& name : QtPrintService::Printers())
    model_.printers.push_back(name.toStdString());
  // indexOf gives -1 when the current printer is not in the list; Refresh's bounds check then
  // leaves the list with no selected row.
  model_.printer_index =
      static_cast<int>(QtPrintService::Printers().indexOf(printer_.CurrentPrinter()));
  auto* layout = new QVBoxLayout(this);
  tabs_ = Named(new QTabWidget, "tabPrinter");
  tabs_->addTab(ReportsTab(), "Report Printing");
  tabs_->addTab(HtmlTab(), "Web Reports");
  tabs_->addTab(EditorScrollTab(), "NotePad and Scrolling");
  tabs_->addTab(PrinterTab(), "Printer");
  layout->addWidget(tabs_);
  Refresh();
}

// Each tab gets its own copy. Collect runs before cmdReturn_Click so values typed but not yet
// stored are included; accept then closes the dialog as Accepted.
QPushButton* FrmPrinter::ReturnButton() {
  auto* b = Named(new QPushButton("Return to Display Reports"), "cmdReturn");
  connect(b, &QPushButton::clicked, this, [this] {
    Collect();
    model_.cmdReturn_Click();
    accept();
  });
  return b;
}

// Grid row 0 holds the headings, so report i sits on grid row i + 1. Its widgets are kept in
// rows_[i], which Refresh and Collect pair with model_.rows[i].
QWidget* FrmPrinter::ReportsTab() {
  auto* page = new QWidget;
  auto* v = new QVBoxLayout(page);
  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel("<b>Report</b>"), 0, 0);
  grid->addWidget(new QLabel("<b>Font</b>"), 0, 1);
  grid->addWidget(new QLabel("<b>Size</b>"), 0, 2);
  grid->addWidget(new QLabel("<b>Orientation</b>"), 0, 3);
  for (int i = 0; i < kPrinterRowCount; ++i) {
    const PrinterRow& r = model_.rows[static_cast<size_t>(i)];
    RowWidgets& w = rows_[static_cast<size_t>(i)];
    grid->addWidget(new QLabel(Q(r.caption)), i + 1, 0);
    w.font = Named(new QLabel, "lblFont" + Q(r.key));
    grid->addWidget(w.font, i + 1, 1);
    w.size = Named(new QSpinBox, "txtSize" + Q(r.key));
    // A model size outside 5 to 72 is clamped by the spin box when Refresh sets it, and Collect
    // then writes the clamped value back.
    w.size->setRange(5, 72);
    grid->addWidget(w.size, i + 1, 2);
    // The orientation is stored as the box index: 0 is Portrait, 1 is Landscape.
    w.orientation = Combo("cboOrt" + Q(r.key), {"Portrait", "Landscape"});
    grid->addWidget(w.orientation, i + 1, 3);
    auto* set = Named(new QPushButton("Set Font"), "cmdFont" + Q(r.key));
    // Collect comes first so sizes typed in other rows survive the Refresh at the end. The
    // dialog's size then replaces this row's spin-box value.
    connect(set, &QPushButton::clicked, this, [this, i] {
      Collect();
      PrinterRow& row = model_.rows[static_cast<size_t>(i)];
      FontChoice f{row.font, row.size};
      ChooseFont(f);
      row.font = f.name;
      row.size = f.size;
      Refresh();
    });
    grid->addWidget(set, i + 1, 4);
  }
  v->addLayout(grid);

  auto* defaults = new QHBoxLayout;
  const std::pair<const char*, PaperDefaults> kPapers[] = {
      {"Set A4 Defaults", PaperDefaults::kA4},
      {"Set A3 Defaults", PaperDefaults::kA3},
      {"Set Fan-Fold Paper Defaults  (14.5 x 11 )", PaperDefaults::kFanFold}};
  // Parallel to kPapers by position; n steps through both arrays together.
  const char* kNames[] = {"cmdA4", "cmdA3", "cmdFanFold"};
  int n = 0;
  for (const auto& [caption, paper] : kPapers) {
    auto* b = Named(new QPushButton(caption), kNames[n++]);
    // The init-capture copies the binding, because a C++17 lambda cannot capture a structured
    // binding by name.
    connect(b, &QPushButton::clicked, this, [this, paper = paper] {
      Collect();
      model_.cmdDefaults_Click(paper);
      Refresh();
    });
    defaults->addWidget(b);
  }
  v->addLayout(defaults);

  auto* bottom = new QHBoxLayout;
  auto* per_page = Named(new QGroupBox("Entries Per Page"), "fraPerPage");
  auto* form = new QFormLayout(per_page);
  // These boxes and the margin box store their current index in the model, unlike the scroll
  // boxes, which store the number shown.
  cboCheckPerPage_ = Combo("cboCheckPerPage", PrinterSettingsScreen::PerPageList(20));
  cboAssignsPerPage_ = Combo("cboAssignsPerPage", PrinterSettingsScreen::PerPageList(60));
  form->addRow("CheckSlips", cboCheckPerPage_);
  form->addRow("Assignment groups", cboAssignsPerPage_);
  form->addRow(new QLabel("Automatic Paging otherwise"));
  bottom->addWidget(per_page);
  auto* margin = Named(new QGroupBox("Left Margin (inches)"), "fraMargin");
  auto* ml = new QVBoxLayout(margin);
  cboLeftMargin_ = Combo("cboLeftMargin", PrinterSettingsScreen::MarginList());
  ml->addWidget(cboLeftMargin_);
  ml->addStretch();
  bottom->addWidget(margin);
  v->addLayout(bottom);
  v->addStretch();
  v->addWidget(ReturnButton(), 0, Qt::AlignRight);
  return page;
}

QWidget* FrmPrinter::HtmlTab() {
  auto* page = new QWidget;
  auto* v = new QVBoxLayout(page);
  auto* fonts = new QGroupBox("Web Report Fonts");
  auto* fg = new QGridLayout(fonts);
  // Each entry gives the button name, the caption, the model font it edits and the address of the
  // member that must receive the new label; the loop writes through that address so Refresh can
  // reach the label.
  const std::tuple<const char*, const char*, FontChoice PrinterSettingsScreen::*, QLabel**>
      kFontRows[] = {
          {"cmdRanksFont", "Ranks Font", &PrinterSettingsScreen::ranks_font, &lblRanksFont_},
          {"cmdNormalFont", "Normal Font", &PrinterSettingsScreen::normal_font, &lblNormalFont_}};
  int row = 0;
  for (const auto& [name, caption, member, label] : kFontRows) {
    auto* b = Named(new QPushButton(caption), name);
    *label = new QLabel;
    connect(b, &QPushButton::clicked, this, [this, member = member] {
      ChooseFont(model_.*member);
      Refresh();
    });
    fg->addWidget(b, row, 0);
    fg->addWidget(*label, row++, 1);
  }
  auto* restore_fonts = Named(new QPushButton("Restore Fonts"), "cmdRestoreFonts");
  connect(restore_fonts, &QPushButton::clicked, this, [this] {
    model_.cmdRestoreFonts_Click();
    Refresh();
  });
  fg->addWidget(restore_fonts, row, 0);
  v->addWidget(fonts);

  auto* colours = new QGroupBox("Colours");
  auto* cg = new QGridLayout(colours);
  // Every swatch is recorded in swatches_ with the model string it shows, so one loop in Refresh
  // repaints them all.
  const std::tuple<const char*, const char*, std::string PrinterSettingsScreen::*> kColourRows[] = {
      {"cmdHTMTable", "HTM Table Title", &PrinterSettingsScreen::htm_table},
      {"cmdHTMCol", "HTM Table Header", &PrinterSettingsScreen::htm_col},
      {"cmdHTMRow", "HTM Table Row", &PrinterSettingsScreen::htm_row},
      {"cmdHTMBgd", "HTM Background", &PrinterSettingsScreen::htm_bgd},
      {"cmdMoveCard", "Set Movement Card Background", &PrinterSettingsScreen::move_card}};
  row = 0;
  for (const auto& [name, caption, member] : kColourRows) {
    auto* b = Named(new QPushButton(caption), name);
    // The swatch name follows the button name, so cmdHTMRow gives shpHTMRow.
    auto* swatch = Named(new QLabel, QString(name).replace("cmd", "shp"));
    swatch->setAutoFillBackground(true);
    swatch->setFrameShape(QFrame::Box);
    // Wide enough for nine characters of colour text.
    swatch->setMinimumWidth(fontMetrics().horizontalAdvance("#XXXXXXXX"));
    swatches_.emplace_back(swatch, member);
    connect(b, &QPushButton::clicked, this, [this, member = member] {
      ChooseColour(model_.*member);
      Refresh();
    });
    cg->addWidget(b, row, 0);
    cg->addWidget(swatch, row++, 1);
  }
  auto* restore_colours = Named(new QPushButton("Restore HTM Colors"), "cmdRestoreColors");
  connect(restore_colours, &QPushButton::clicked, this, [this] {
    model_.cmdRestoreColors_Click();
    Refresh();
  });
  cg->addWidget(restore_colours, row, 0);
  v->addWidget(colours);
  v->addStretch();
  v->addWidget(ReturnButton(), 0, Qt::AlignRight);
  return page;
}

QWidget* FrmPrinter::EditorScrollTab() {
  auto* page = new QWidget;
  auto* v = new QVBoxLayout(page);
  auto* editor = new QGroupBox("Text Editor");
  auto* eh = new QHBoxLayout(editor);
  auto* b = Named(new QPushButton("NotePad Font/FontSize"), "cmdNotePadFont");
  lblNotePadFont_ = new QLabel;
  connect(b, &QPushButton::clicked, this, [this] {
    ChooseFont(model_.notepad_font);
    Refresh();
  });
  eh->addWidget(b);
  eh->addWidget(lblNotePadFont_, 1);
  v->addWidget(editor);

  auto* scroll = new QGroupBox("Scrolling Display");
  auto* form = new QFormLayout(scroll);
  // The boxes list numbers as text. Collect stores currentText() as an int and Refresh looks the
  // number up again with IndexOf, so the model holds values, not indices.
  cboScrollLines_ = Combo("cboScrollLines", PrinterSettingsScreen::ScrollList(1, 5, 1));
  cboScrollSpeed_ = Combo("cboScrollSpeed", PrinterSettingsScreen::ScrollList(1, 40, 1));
  cboScrollWait_ = Combo("cboScrollWait", PrinterSettingsScreen::ScrollList(5, 100, 5));
  cboScrollTime_ = Combo("cboScrollTime", PrinterSettingsScreen::ScrollList(5, 65, 5));
  form->addRow("Lines Per Second", cboScrollLines_);
  form->addRow("Speed", cboScrollSpeed_);
  form->addRow("Delay before Scroll (re)starts (secs)", cboScrollWait_);
  form->addRow("Minimum Scrolling Time (secs)", cboScrollTime_);
  auto* restore = Named(new QPushButton("Restore Scroll defaults"), "cmdRestoreScroll");
  // Collect first so edits made on the other tabs are not lost when Refresh redraws everything.
  connect(restore, &QPushButton::clicked, this, [this] {
    Collect();
    model_.cmdRestoreScroll_Click();
    Refresh();
  });
  form->addRow(restore);
  v->addWidget(scroll);
  v->addStretch();
  v->addWidget(ReturnButton(), 0, Qt::AlignRight);
  return page;
}

QWidget* FrmPrinter::PrinterTab() {
  auto* page = new QWidget;
  auto* v = new QVBoxLayout(page);
  v->addWidget(new QLabel("Installed printers (the chosen one prints the reports):"));
  lstPrinters_ = Named(new QListWidget, "lstPrinters");
  // List rows follow model_.printers order, so a row number can be used directly as printer_index.
  for (const auto& p : model_.printers) lstPrinters_->addItem(Q(p));
  if (model_.printers.empty()) {
    v->addWidget(new QLabel("No printer is installed: printing offers a PDF file instead."));
  }
  connect(lstPrinters_, &QListWidget::currentRowChanged, this, [this](int row) {
    // A row of -1 means no current item and is ignored.
    if (row < 0) return;
    model_.printer_index = row;
    // The choice takes effect on the print service right away, not when Return is pressed.
    printer_.PrinterSetOld(lstPrinters_->item(row)->text());
  });
  v->addWidget(lstPrinters_, 1);
  v->addWidget(ReturnButton(), 0, Qt::AlignRight);
  return page;
}

void FrmPrinter::ChooseFont(FontChoice& font) {
  // When the hook is set it replaces the dialog entirely, and its bool result is not looked at.
  if (choose_font) {
    choose_font(font);
    return;
  }
  bool ok = false;
  QFont chosen = QFontDialog::getFont(&ok, QFont(Q(font.name), font.size), this);
  // A cancelled dialog leaves the font unchanged.
  if (!ok) return;
  font.name = chosen.family().toStdString();
  // pointSize() is -1 for a font sized in pixels, in which case the previous size is kept.
  font.size = chosen.pointSize() > 0 ? chosen.pointSize() : font.size;
}

void FrmPrinter::ChooseColour(std::string& colour) {
  if (choose_colour) {
    choose_colour(colour);
    return;
  }
  QColor chosen = QColorDialog::getColor(QColor(Q(colour)), this);
  // getColor returns an invalid colour when the dialog is cancelled, and the stored text then
  // stays as it was.
  if (!chosen.isValid()) return;
  colour = PrinterSettingsScreen::ColourText(chosen.red(), chosen.green(), chosen.blue());
}

// Font names are shown as labels; sizes and orientations go to the spin and combo boxes.
void FrmPrinter::Refresh() {
  for (size_t i = 0; i < rows_.size(); ++i) {
    const PrinterRow& r = model_.rows[i];
    rows_[i].font->setText(Q(r.font));
    rows_[i].size->setValue(r.size);
    rows_[i].orientation->setCurrentIndex(r.orientation);
  }
  cboCheckPerPage_->setCurrentIndex(model_.cboCheckPerPage);
  cboAssignsPerPage_->setCurrentIndex(model_.cboAssignsPerPage);
  cboLeftMargin_->setCurrentIndex(model_.cboLeftMargin);
  lblRanksFont_->setText(FontText(model_.ranks_font));
  lblNormalFont_->setText(FontText(model_.normal_font));
  lblNotePadFont_->setText(FontText(model_.notepad_font));
  for (const auto& [swatch, member] : swatches_) {
    const QString text = Q(model_.*member);
    swatch->setText(text);
    QPalette pal = swatch->palette();
    pal.setColor(QPalette::Window, QColor(text));
    // The text colour depends on how light the swatch is: "#000080" has lightness (128 + 0) / 2 =
    // 64, which is below 128, so its text is drawn white.
    pal.setColor(QPalette::WindowText, QColor(text).lightness() < 128 ? Qt::white : Qt::black);
    swatch->setPalette(pal);
  }
  cboScrollLines_->setCurrentIndex(IndexOf(cboScrollLines_, model_.scroll_lines));
  cboScrollSpeed_->setCurrentIndex(IndexOf(cboScrollSpeed_, model_.scroll_speed));
  cboScrollWait_->setCurrentIndex(IndexOf(cboScrollWait_, model_.scroll_wait));
  cboScrollTime_->setCurrentIndex(IndexOf(cboScrollTime_, model_.scroll_time));
  if (model_.printer_index >= 0 && model_.printer_index < lstPrinters_->count()) {
    // Without the blocker, selecting the row here would fire currentRowChanged and set the printer
    // on the service again during every Refresh.
    QSignalBlocker block(lstPrinters_);
    lstPrinters_->setCurrentRow(model_.printer_index);
  }
}

// Font names and colours are absent because they are only changed by the dialogs, which write
// straight into the model.
void FrmPrinter::Collect() {
  for (size_t i = 0; i < rows_.size(); ++i) {
    model_.rows[i].size = rows_[i].size->value();
    model_.rows[i].orientation = rows_[i].orientation->currentIndex();
  }
  model_.cboCheckPerPage = cboCheckPerPage_->currentIndex();
  model_.cboAssignsPerPage = cboAssignsPerPage_->currentIndex();
  model_.cboLeftMargin = cboLeftMargin_->currentIndex();
  model_.scroll_lines = cboScrollLines_->currentText().toInt();
  model_.scroll_speed = cboScrollSpeed_->currentText().toInt();
  model_.scroll_wait = cboScrollWait_->currentText().toInt();
  model_.scroll_time = cboScrollTime_->currentText().toInt();
}

}  // namespace swiss
