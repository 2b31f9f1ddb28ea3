/*
 * Builds the report screen in three columns and keeps it in step with a ReportsScreen model: the
 * report kinds on the left, the chosen report's options and the round, session and section it
 * covers in the middle, and the event figures, output targets and buttons on the right. A user
 * action goes Collect, then a model handler, then Refresh. Collect copies every widget's value
 * into the model, and Refresh writes the model's lists, choices and visibility back to the
 * widgets. Refresh sets refreshing_ so that the toggled signals it causes itself are not taken as
 * clicks. The model asks for the printer settings or internet dialog through flags, which this
 * screen clears before opening them.
 */
#include "ui/frm_reports.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/frm_internet.h"
#include "ui/frm_printer.h"
#include "ui/print_service_qt.h"
#include "ui/shell.h"

namespace swiss {

namespace {

// Gives the widget an object name so it can be looked up by its control name, and returns the same
// pointer so that creating and naming fit in one expression.
template <class W>
W* Named(W* w, const QString& name) {
  w->setObjectName(name);
  return w;
}

// The table is indexed by the enum's integer value, so its order must follow ReportKind's order
// and k must be below kReportKindCount.
const char* KindControl(ReportKind k) {
  static const char* kNames[kReportKindCount] = {
      "optRanks",      "optMatchScores",  "optCheckSlips",  "optTableScores",
      "optTravellers", "optLineup",       "optAssignments", "optMovement",
      "optHistory",    "optCollectChart", "optClubPrint",   "optVPScale"};
  return kNames[static_cast<int>(k)];
}

// Rebuilds the list each time it is called. An index past the end falls back to the first item:
// for example, index 5 with three items selects item 0.
void Fill(QComboBox* box, const std::vector<std::string>& items, int index) {
  box->clear();
  for (const auto& s : items) box->addItem(QString::fromStdString(s));
  box->setCurrentIndex(index < box->count() ? index : 0);
}

}  // namespace

// A QtPrinter is built for the workspace on every call and asked for the count, so nothing is
// cached between calls.
int QtLinesPerPage::Lines(const std::string& font, int size, int orientation) const {
  return QtPrinter(ws_).LinesPerPage(font, size, orientation);
}

// lines_ is declared before model_ in the class, so it exists by the time model_ takes a reference
// to it. Form_Load runs before any widget is built because the caption, the option checkboxes and
// the info table's row count all come from the loaded model.
FrmReports::FrmReports(Shell& shell)
    : MainScreen(shell, ScreenId::kReports), lines_(shell.ws()), model_(shell.ws(), lines_) {
  model_.Form_Load();
  setWindowTitle(QString::fromStdString(model_.caption));
  auto* top = new QHBoxLayout(this);

  // Left: the reports.
  auto* menu = Named(new QGroupBox("Print Menu"), "fraPrintMenu");
  auto* menuLayout = new QVBoxLayout(menu);
  // There is one radio button per report kind, added in enum order, so optKinds_[i] matches kind
  // i; Refresh relies on that match.
  for (int i = 0; i < kReportKindCount; ++i) {
    auto k = static_cast<ReportKind>(i);
    auto* opt = Named(new QRadioButton(QString::fromStdString(ReportsScreen::KindCaption(k))),
                      KindControl(k));
    menuLayout->addWidget(opt);
    optKinds_.push_back(opt);
    // toggled fires both for the button turned on and for the one turned off, and only the "on"
    // side runs. While Refresh is setting the checks nothing runs, so Refresh cannot re-enter
    // opt_Click.
    connect(opt, &QRadioButton::toggled, this, [this, k](bool on) {
      if (on && !refreshing_) Run([this, k] { model_.opt_Click(k); });
    });
  }
  menuLayout->addStretch();
  top->addWidget(menu);

  // Middle: the chosen report's options (scrolling when a report has many, so the window keeps
  // its size), its labelled fields, and the round, session and section it covers.
  auto* middle = new QVBoxLayout;
  auto* options = Named(new QGroupBox("Options"), "fraOptions");
  auto* optLayout = new QVBoxLayout(options);
  auto* checks = new QWidget;
  auto* checksLayout = new QVBoxLayout(checks);
  checksLayout->setContentsMargins(0, 0, 0, 0);
  // The checkboxes are created once from the loaded options. checks_[i] stays paired with
  // options[i] in Collect and Refresh, so the option list must not become shorter than checks_.
  for (const auto& o : model_.options) {
    auto* box =
        Named(new QCheckBox(QString::fromStdString(o.caption)), QString::fromStdString(o.name));
    checksLayout->addWidget(box);
    checks_.push_back(box);
  }
  checksLayout->addStretch();
  auto* scroll = Named(new QScrollArea, "scrOptions");
  scroll->setWidget(checks);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // As wide as the longest option, so no caption is cut.
  scroll->setMinimumWidth(checks->sizeHint().width() +
                          scroll->verticalScrollBar()->sizeHint().width());
  optLayout->addWidget(scroll, 1);
  auto* fields = new QFormLayout;
  lblNote_ = new QLabel("Ranks Note");
  txtNote_ = Named(new QLineEdit, "txtNote");
  txtNote_->setMaxLength(54);
  lblFilter_ = new QLabel("Category");
  txtFilter_ = Named(new QLineEdit, "txtFilter");
  lblTeam_ = new QLabel("Team");
  cboTeam_ = Named(new QComboBox, "cboTeam");
  lblLowBoard_ = new QLabel("From Board");
  cboLowBoard_ = Named(new QComboBox, "cboLowBoard");
  lblHighBoard_ = new QLabel("To Board");
  cboHighBoard_ = Named(new QComboBox, "cboHighBoard");
  fields->addRow(lblNote_, txtNote_);
  fields->addRow(lblFilter_, txtFilter_);
  fields->addRow(lblTeam_, cboTeam_);
  fields->addRow(lblLowBoard_, cboLowBoard_);
  fields->addRow(lblHighBoard_, cboHighBoard_);
  optLayout->addLayout(fields);
  middle->addWidget(options, 1);

  auto* cover = Named(new QGroupBox("Report On"), "fraRound");
  auto* coverLayout = new QFormLayout(cover);
  cboRound_ = Named(new QComboBox, "cboRound");
  cboSession_ = Named(new QComboBox, "cboSession");
  cboSection_ = Named(new QComboBox, "cboSection");
  lblSession_ = new QLabel("Session");
  coverLayout->addRow("Round", cboRound_);
  coverLayout->addRow(lblSession_, cboSession_);
  coverLayout->addRow("Section", cboSection_);
  middle->addWidget(cover);
  top->addLayout(middle, 1);

  // Right: the event's figures, where the report goes, and the buttons.
  auto* right = new QVBoxLayout;
  // The row count is fixed from the model at load time, and Refresh fills that many rows.
  msfInfo_ = Named(new QTableWidget(static_cast<int>(model_.msfInfo.size()), 2), "msfInfo");
  msfInfo_->horizontalHeader()->hide();
  msfInfo_->verticalHeader()->hide();
  msfInfo_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  msfInfo_->setFocusPolicy(Qt::NoFocus);
  msfInfo_->setWordWrap(false);
  msfInfo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  msfInfo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  msfInfo_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  msfInfo_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  // Each row is the font height plus 6 pixels. The fixed height is rows × row height plus the top
  // and bottom frame, so every row shows with the scroll bars off. For example, 5 rows of 20
  // pixels with a 1-pixel frame give 102.
  msfInfo_->verticalHeader()->setDefaultSectionSize(msfInfo_->fontMetrics().height() + 6);
  msfInfo_->setFixedHeight(msfInfo_->rowCount() * msfInfo_->verticalHeader()->defaultSectionSize() +
                           2 * msfInfo_->frameWidth());
  right->addWidget(msfInfo_);
  auto* printTo = Named(new QGroupBox("Print To"), "fraPrintTo");
  auto* ptLayout = new QGridLayout(printTo);
  // kTargets and kCaptions are parallel arrays that n indexes together. Buttons are placed two per
  // row at row n/2 and column n%2, so the seven targets fill rows 0 to 3, and the last one sits
  // alone in row 3, column 0.
  const std::pair<PrintTo, const char*> kTargets[] = {
      {PrintTo::kNotepad, "optNotepad"},  {PrintTo::kCsvFile, "optCSV"},
      {PrintTo::kXlsFile, "optXLS"},      {PrintTo::kWebTable, "optHTM"},
      {PrintTo::kWebText, "optHTMW"},     {PrintTo::kDataGrid, "optDataGrid"},
      {PrintTo::kScreenText, "optScreen"}};
  const char* kCaptions[] = {"Notepad",  "CSV File",  "Excel (XLS) File", "Web Table",
                             "Web Text", "Data Grid", "Screen Text"};
  int n = 0;
  for (const auto& [target, name] : kTargets) {
    auto* opt = Named(new QRadioButton(kCaptions[n]), name);
    ptLayout->addWidget(opt, n / 2, n % 2);
    targets_[target] = opt;
    ++n;
  }
  // The Screen Text button is hidden but stays in targets_, so a model target of kScreenText can
  // still be checked by Refresh.
  targets_[PrintTo::kScreenText]->hide();
  chkXImps_ = Named(new QCheckBox("Ximp Pairs"), "chkXImps");
  // After the loop n is 7, so the checkbox goes on row (7+1)/2 = 4, the row below the last target,
  // and spans both columns.
  ptLayout->addWidget(chkXImps_, (n + 1) / 2, 0, 1, 2);
  right->addWidget(printTo);

  // handler is a pointer to a ReportsScreen member function. Each click goes through Run, so it is
  // Collect, the handler, Refresh and then the printer-dialog check.
  auto button = [&](const char* name, const char* caption, auto handler) {
    auto* b = Named(new QPushButton(caption), name);
    connect(b, &QPushButton::clicked, this,
            [this, handler] { Run([this, handler] { (model_.*handler)(); }); });
    right->addWidget(b);
    return b;
  };
  // Only the Display button is kept, because Refresh enables or disables it from the model.
  cmdDisplay_ = button("cmdDisplay", "Display On Screen", &ReportsScreen::cmdDisplay_Click);
  button("cmdPreview", "Printer Preview", &ReportsScreen::cmdPreview_Click);
  button("cmdLinePrint", "Send To Printer", &ReportsScreen::cmdLinePrint_Click);
  button("cmdPDF", "PDF", &ReportsScreen::cmdPDF_Click);
  button("cmdScroll", "Scroll Report", &ReportsScreen::cmdScroll_Click);
  auto* internet = Named(new QPushButton("Internet Functions"), "cmdInternet");
  // This button does not go through Run. The widgets are collected and the model is asked, and the
  // dialog opens only when the model sets open_internet. The flag is cleared first so that a later
  // click starts from false. The dialog is modal, and Refresh runs once it closes.
  connect(internet, &QPushButton::clicked, this, [this] {
    Collect();
    model_.cmdInternet_Click();
    if (!model_.open_internet) return;
    model_.open_internet = false;
    FrmInternet screen(shell_.ws(), this);
    screen.exec();
    Refresh();
  });
  right->addWidget(internet);
  button("cmdPrinter", "Printer Settings", &ReportsScreen::cmdPrinter_Click);
  auto* find = new QHBoxLayout;
  auto* findLabel = new QLabel("Player name");
  txtPlayer_ = Named(new QLineEdit, "txtPlayer");
  findLabel->setBuddy(txtPlayer_);
  find->addWidget(findLabel);
  find->addWidget(txtPlayer_, 1);
  right->addLayout(find);
  button("cmdFindPlayer", "Find Player", &ReportsScreen::cmdFindPlayer_Click);
  right->addStretch();
  auto* ret = Named(new QPushButton("Return"), "cmdReturn");
  // Collect runs first so that cmdReturn_Click sees the final widget values. The shell then
  // switches to the event menu whatever the model did.
  connect(ret, &QPushButton::clicked, this, [this] {
    Collect();
    model_.cmdReturn_Click();
    shell_.Show(ScreenId::kEventMenu);
  });
  right->addWidget(ret);
  top->addLayout(right);
  // This first Refresh sets every widget from the loaded model.
  Refresh();
}

// A combo box with no selection reports -1, and std::max turns that into 0, so the model never
// receives a negative index. For the target, the checked button wins; if none is checked, the
// model keeps its previous target.
void FrmReports::Collect() {
  for (size_t i = 0; i < checks_.size(); ++i) model_.options[i].value = checks_[i]->isChecked();
  model_.txtNote = txtNote_->text().toStdString();
  model_.txtFilter = txtFilter_->text().toStdString();
  model_.txtPlayer = txtPlayer_->text().toStdString();
  model_.cboTeam_index = std::max(0, cboTeam_->currentIndex());
  model_.cboRound_index = std::max(0, cboRound_->currentIndex());
  model_.cboSession_index = std::max(0, cboSession_->currentIndex());
  model_.cboSection_index = std::max(0, cboSection_->currentIndex());
  model_.cboLowBoard_index = std::max(0, cboLowBoard_->currentIndex());
  model_.cboHighBoard_index = std::max(0, cboHighBoard_->currentIndex());
  for (const auto& [target, opt] : targets_) {
    if (opt->isChecked()) model_.target = target;
  }
  model_.chkXImps = chkXImps_->isChecked();
}

// refreshing_ stays true across all the changes below, so the toggled signals raised by setChecked
// do not run handlers. It is cleared only at the end.
void FrmReports::Refresh() {
  refreshing_ = true;
  for (int i = 0; i < kReportKindCount; ++i) {
    optKinds_[static_cast<size_t>(i)]->setEnabled(model_.kind_enabled[static_cast<size_t>(i)]);
    optKinds_[static_cast<size_t>(i)]->setChecked(static_cast<int>(model_.kind) == i);
  }
  for (size_t i = 0; i < checks_.size(); ++i) {
    checks_[i]->setVisible(model_.options[i].visible);
    checks_[i]->setChecked(model_.options[i].value);
  }
  txtNote_->setText(QString::fromStdString(model_.txtNote));
  txtFilter_->setText(QString::fromStdString(model_.txtFilter));
  lblNote_->setVisible(model_.txtNote_visible);
  txtNote_->setVisible(model_.txtNote_visible);
  lblFilter_->setVisible(model_.txtFilter_visible);
  txtFilter_->setVisible(model_.txtFilter_visible);
  lblTeam_->setVisible(model_.cboTeam_visible);
  cboTeam_->setVisible(model_.cboTeam_visible);
  // Every list is rebuilt from the model on each refresh, and Fill falls back to item 0 when the
  // stored index is out of range.
  Fill(cboTeam_, model_.cboTeam, model_.cboTeam_index);
  Fill(cboRound_, model_.cboRound, model_.cboRound_index);
  Fill(cboSession_, model_.cboSession, model_.cboSession_index);
  Fill(cboSection_, model_.cboSection, model_.cboSection_index);
  Fill(cboLowBoard_, model_.cboLowBoard, model_.cboLowBoard_index);
  Fill(cboHighBoard_, model_.cboHighBoard, model_.cboHighBoard_index);
  for (QWidget* w : {static_cast<QWidget*>(lblLowBoard_), static_cast<QWidget*>(cboLowBoard_),
                     static_cast<QWidget*>(lblHighBoard_), static_cast<QWidget*>(cboHighBoard_)}) {
    w->setVisible(model_.boards_visible);
  }
  lblSession_->setVisible(model_.session_visible);
  cboSession_->setVisible(model_.session_visible);
  // Each refresh puts fresh items in the table; setItem replaces and deletes the item that was in
  // the cell.
  for (int r = 0; r < static_cast<int>(model_.msfInfo.size()); ++r) {
    const auto& [label, value] = model_.msfInfo[static_cast<size_t>(r)];
    msfInfo_->setItem(r, 0, new QTableWidgetItem(QString::fromStdString(label)));
    msfInfo_->setItem(r, 1, new QTableWidgetItem(QString::number(value)));
  }
  targets_[PrintTo::kDataGrid]->setVisible(model_.optDataGrid_visible);
  // Checking the model's target clears the other target buttons, since they share the group box as
  // their parent and radio buttons there are mutually exclusive.
  targets_[model_.target]->setChecked(true);
  chkXImps_->setChecked(model_.chkXImps);
  cmdDisplay_->setEnabled(model_.cmdDisplay_enabled);
  refreshing_ = false;
}

// The order matters. Collect comes first so the handler sees the current widget values, and
// Refresh comes after so the widgets show the result. The printer dialog opens last, over a screen
// that is already up to date.
template <class F>
void FrmReports::Run(F&& handler) {
  Collect();
  handler();
  Refresh();
  if (model_.printer_settings_requested) OpenPrinterSettings();
}

// The flag is cleared before the modal dialog opens, so the next Run does not open it again.
void FrmReports::OpenPrinterSettings() {
  model_.printer_settings_requested = false;
  FrmPrinter settings(shell_.ws(), QtPrinter(shell_.ws()), this);
  settings.exec();
}

}  // namespace swiss
