/*
 * Builds the Administration screen on top of an AdminScreen model, which holds the data-file
 * paths, prefix, recipient and option flags. The model is loaded before any widget exists, and
 * ShowModel copies it into the widgets once the layout is built. Every button goes through Run:
 * Run copies the editable text into the model, calls the model's handler, then acts on the model's
 * leave value by showing the main menu, ending the program, or redisplaying the model. The two
 * check boxes skip Run and update the model directly.
 */
#include "ui/frm_admin.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/shell.h"

namespace swiss {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Sets the object name and returns the same pointer, so a widget can be created, named and stored
// in one expression.
template <class W>
W* Named(W* w, const char* name) {
  w->setObjectName(name);
  return w;
}

// Indexed with the same i as AdminScreen::kChangeCaptions and model_.txtDataFile, so entry i of
// each array belongs to one data file; reordering one array alone pairs a box or button with the
// wrong file.
constexpr const char* kChangeNames[4] = {"cmdChangeEvents", "cmdChangeBoards",
                                         "cmdChangeContracts", "cmdChangeNames"};
constexpr const char* kFileBoxNames[4] = {"txtEventsFile", "txtBoardsFile", "txtContractsFile",
                                          "txtNamesFile"};

}  // namespace

FrmAdmin::FrmAdmin(Shell& shell)
    : MainScreen(shell, ScreenId::kAdministration), model_(shell.ws()) {
  setWindowTitle("Administration");
  // Runs before the widgets exist; its values reach the screen only through the ShowModel call at
  // the end of the constructor.
  model_.Form_Load();
  auto* layout = new QVBoxLayout(this);

  auto* files = new QGroupBox("Data Files");
  auto* grid = new QGridLayout(files);
  for (int i = 0; i < 4; ++i) {
    txtDataFile_[static_cast<size_t>(i)] = Named(new QLineEdit, kFileBoxNames[i]);
    // File paths change only through the Change buttons, and ReadModel never copies these boxes
    // back, so edits typed here would be lost anyway.
    txtDataFile_[static_cast<size_t>(i)]->setReadOnly(true);
    grid->addWidget(txtDataFile_[static_cast<size_t>(i)], i, 0, 1, 2);
    auto* change = Named(new QPushButton(AdminScreen::kChangeCaptions[i]), kChangeNames[i]);
    grid->addWidget(change, i, 2);
    connect(change, &QPushButton::clicked, this,
            [this, i] { Run([&] { model_.cmdChangeFile_Click(i); }); });
  }
  grid->addWidget(new QLabel("Prefix"), 4, 0);
  txtPrefix_ = Named(new QLineEdit, "txtPrefix");
  grid->addWidget(txtPrefix_, 4, 1);
  auto* set_folder =
      Named(new QPushButton("Set Folder with files (Prefix set)"), "cmdSetFolder");
  grid->addWidget(set_folder, 4, 2);
  auto* note = Named(new QLabel(AdminScreen::kNote), "lblNote");
  note->setWordWrap(true);
  grid->addWidget(note, 5, 0, 1, 3);
  grid->setColumnStretch(1, 1);
  layout->addWidget(files);
  connect(set_folder, &QPushButton::clicked, this,
          [this] { Run([&] { model_.cmdSetFolder_Click(); }); });

  auto* middle = new QHBoxLayout;
  auto* tasks = new QGroupBox("Data Maintenance");
  auto* task_grid = new QGridLayout(tasks);
  auto* options = new QGroupBox("Options and Support");
  auto* option_layout = new QVBoxLayout(options);
  middle->addWidget(tasks);
  middle->addWidget(options, 1);
  layout->addLayout(middle);

  // run is a plain function pointer, so the captureless lambdas below convert to it and the table
  // can be static constexpr.
  struct Task {
    const char* name;
    const char* caption;
    void (*run)(AdminScreen&);
  };
  static constexpr Task kTasks[] = {
      {"cmdBackup", "Backup Data", [](AdminScreen& m) { m.cmdBackup_Click(); }},
      {"cmdRestore", "Restore Data", [](AdminScreen& m) { m.cmdRestore_Click(); }},
      {"cmdCompress", "Compress Event Data", [](AdminScreen& m) { m.cmdCompress_Click(); }},
      {"cmdClearFolders", "Clear Folders", [](AdminScreen& m) { m.cmdClearFolders_Click(); }},
      {"cmdPrintLog", "Print Log", [](AdminScreen& m) { m.cmdPrintLog_Click(); }},
      {"cmdResetReg", "Reset Reg Defaults", [](AdminScreen& m) { m.cmdResetReg_Click(); }},
      {"cmdCheckUpdate", "Check for Updates", [](AdminScreen& m) { m.cmdCheckUpdate_Click(); }},
      {"cmdReleaseDetails", "Release Details",
       [](AdminScreen& m) { m.cmdReleaseDetails_Click(); }},
      {"cmdReleaseVersions", "Release Versions",
       [](AdminScreen& m) { m.cmdReleaseVersions_Click(); }},
  };
  int n = 0;
  for (const Task& t : kTasks) {
    auto* b = Named(new QPushButton(t.caption), t.name);
    b->setMinimumWidth(b->sizeHint().width() + 24);
    // Fills down columns of three rows: the nine tasks make a 3×3 grid, e.g. Clear Folders (n = 3)
    // lands at row 0, column 1.
    task_grid->addWidget(b, n % 3, n / 3);
    ++n;
    // Copies the pointer out of the loop's reference so the connected lambda keeps the value after
    // the loop ends.
    auto run = t.run;
    connect(b, &QPushButton::clicked, this, [this, run] { Run([&] { run(model_); }); });
  }

  chkMAPI_ = Named(new QCheckBox("Use MAPI based Email (non Web Based)"), "chkMAPI");
  chkPCBrowser_ = Named(new QCheckBox("Use PCs default Browser for Reports"), "chkPCBrowser");
  option_layout->addWidget(chkMAPI_);
  option_layout->addWidget(chkPCBrowser_);
  auto* recipient = new QHBoxLayout;
  recipient->addWidget(new QLabel("Fault report recipient"));
  txtRecipient_ = Named(new QLineEdit, "txtRecipient");
  txtRecipient_->setMinimumWidth(
      fontMetrics().horizontalAdvance("scoring@harrowmere.org.uk") + 12);
  recipient->addWidget(txtRecipient_, 1);
  option_layout->addLayout(recipient);
  auto* fault = Named(new QPushButton("Email Fault Report"), "cmdEmailFault");
  option_layout->addWidget(fault, 0, Qt::AlignLeft);
  connect(fault, &QPushButton::clicked, this,
          [this] { Run([&] { model_.cmdEmailFault_Click(); }); });
  option_layout->addStretch(1);
  // Clicks reach the model at once, without ReadModel, a leave check or a redisplay.
  connect(chkMAPI_, &QCheckBox::clicked, this, [this](bool on) { model_.chkMAPI_Click(on); });
  connect(chkPCBrowser_, &QCheckBox::clicked, this,
          [this](bool on) { model_.chkPCBrowser_Click(on); });

  auto* bottom = new QHBoxLayout;
  bottom->addStretch(1);
  auto* ok = Named(new QPushButton("OK"), "cmdOK");
  auto* cancel = Named(new QPushButton("Cancel"), "cmdCancel");
  bottom->addWidget(ok);
  bottom->addWidget(cancel);
  // The stretch sits above the button row, so extra height goes there and OK and Cancel stay at
  // the bottom.
  layout->addStretch(1);
  layout->addLayout(bottom);
  connect(ok, &QPushButton::clicked, this, [this] { Run([&] { model_.cmdOK_Click(); }); });
  connect(cancel, &QPushButton::clicked, this, [this] { Run([&] { model_.cmdCancel_Click(); }); });

  ShowModel();
}

void FrmAdmin::ShowModel() {
  for (size_t i = 0; i < txtDataFile_.size(); ++i) {
    txtDataFile_[i]->setText(Q(model_.txtDataFile[i]));
  }
  txtPrefix_->setText(Q(model_.txtPrefix));
  txtRecipient_->setText(Q(model_.txtRecipient));
  chkMAPI_->setChecked(model_.chkMAPI);
  chkPCBrowser_->setChecked(model_.chkPCBrowser);
}

// Only the prefix and recipient are editable text; the file boxes are read-only and the check
// boxes already update the model on click.
void FrmAdmin::ReadModel() {
  model_.txtPrefix = txtPrefix_->text().toStdString();
  model_.txtRecipient = txtRecipient_->text().toStdString();
}

// ReadModel runs first so the handler sees what is typed now; kStay redisplays the model so any
// change the handler made shows. The switch has no default, so a leave value outside the three
// cases does nothing.
template <class F>
void FrmAdmin::Run(F&& handler) {
  ReadModel();
  handler();
  switch (model_.leave) {
    case AdminScreen::Leave::kMainMenu:
      shell_.Show(ScreenId::kMainMenu);
      return;
    case AdminScreen::Leave::kEndProgram:
      shell_.EndProgram();
      return;
    case AdminScreen::Leave::kStay:
      ShowModel();
      return;
  }
}

}  // namespace swiss
