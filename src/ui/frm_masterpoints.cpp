/*
 * Builds the Electronic Masterpoints screen over a MasterpointsScreen model. It shows club
 * details, the event list, member and non-member lists, direct-credit files and their events, and
 * the certificate options. Almost every event goes through Run: ReadModel copies the editable
 * boxes into the model, the model handler runs, and ShowModel rebuilds every widget from the
 * model. showing_ is set while ShowModel fills widgets, so row changes caused by that refill do
 * not call the DC file handler. Form_Load runs only after all widgets and connections exist, and
 * it is followed by a first ShowModel.
 */
#include "ui/frm_masterpoints.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ui/shell.h"

namespace swiss {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

template <class W>
W* Named(W* w, const char* name) {
  w->setObjectName(name);
  return w;
}

// Makes a flat list-style tree with no root decoration, where each column sizes to its contents.
QTreeWidget* Tree(const char* name, const QStringList& columns) {
  auto* tree = Named(new QTreeWidget, name);
  tree->setHeaderLabels(columns);
  tree->setRootIsDecorated(false);
  tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  return tree;
}

// Wraps one widget in a titled group box; the box takes ownership through its layout.
QGroupBox* Box(const char* title, QWidget* content) {
  auto* box = new QGroupBox(title);
  auto* layout = new QVBoxLayout(box);
  layout->addWidget(content);
  return box;
}

}  // namespace

FrmMasterpoints::FrmMasterpoints(Shell& shell)
    : MainScreen(shell, ScreenId::kMasterpoints), model_(shell.ws()) {
  setWindowTitle("Electronic Masterpoints");
  auto* layout = new QVBoxLayout(this);

  auto* top = new QHBoxLayout;
  auto* club = new QFormLayout;
  txtClubName_ = Named(new QLineEdit, "txtClubName");
  txtClubNo_ = Named(new QLineEdit, "txtClubNo");
  txtSerialNo_ = Named(new QLineEdit, "txtSerialNo");
  txtDCFileName_ = Named(new QLineEdit, "txtDCFileName");
  // The model alone sets the DC filename. ReadModel never reads this box back.
  txtDCFileName_->setReadOnly(true);
  club->addRow("Club Name", txtClubName_);
  club->addRow("Club No", txtClubNo_);
  club->addRow("Serial No", txtSerialNo_);
  club->addRow("Direct Credit (DC) Filename", txtDCFileName_);
  top->addLayout(club, 2);
  auto* note = Named(new QLabel("Confirm Serial No or Start No changes using the Enter/Return key"),
                     "lblNote");
  note->setWordWrap(true);
  top->addWidget(note, 1);
  layout->addLayout(top);

  auto* lists = new QHBoxLayout;
  QStringList columns;
  // The event headers come from the model. ShowModel fills six cells per row in this order: no,
  // date, event, sess, section, rev_date.
  for (const auto& c : MasterpointsScreen::EventColumns()) columns << Q(c);
  lvwEvents_ = Tree("lvwEvents", columns);
  lists->addWidget(Box("Events", lvwEvents_), 3);
  auto* players = new QVBoxLayout;
  lstMembers_ = Tree("lstMembers", {"Member", "Number"});
  lstNonMembers_ = Named(new QListWidget, "lstNonMembers");
  players->addWidget(Box("Members", lstMembers_));
  players->addWidget(Box("NonMember", lstNonMembers_));
  lists->addLayout(players, 2);
  auto* files = new QVBoxLayout;
  lstDCFiles_ = Named(new QListWidget, "lstDCFiles");
  lstDCEvents_ = Tree("lstDCEvents", {"Date", "Event", "RevDate"});
  files->addWidget(Box("Direct Credit Files", lstDCFiles_));
  files->addWidget(Box("DC File Events", lstDCEvents_));
  lists->addLayout(files, 2);
  layout->addLayout(lists, 1);

  auto* bottom = new QHBoxLayout;
  auto* cert = new QGroupBox("Print MP Certificate Options");
  auto* cert_form = new QFormLayout(cert);
  txtPrefix_ = Named(new QLineEdit, "txtPrefix");
  // The certificate prefix is limited to 3 characters at the widget.
  txtPrefix_->setMaxLength(3);
  txtStartNo_ = Named(new QLineEdit, "txtStartNo");
  chkNonHRA_ = Named(new QCheckBox("Non HRA "), "chkNonHRA");
  optScreen_ = Named(new QRadioButton("Screen"), "optScreen");
  optPrinter_ = Named(new QRadioButton("Printer"), "optPrinter");
  auto* output = new QHBoxLayout;
  output->addWidget(optScreen_);
  output->addWidget(optPrinter_);
  cert_form->addRow("Prefix", txtPrefix_);
  cert_form->addRow("Start No", txtStartNo_);
  cert_form->addRow(chkNonHRA_);
  cert_form->addRow("Output To", output);
  bottom->addWidget(cert);

  auto* buttons = new QGridLayout;
  auto button = [&](const char* name, const char* caption, int row, int col) {
    auto* b = Named(new QPushButton(caption), name);
    buttons->addWidget(b, row, col);
    return b;
  };
  cmdSet_ = button("cmdSetDCFileName", "Set DC FileName", 0, 0);
  cmdAdd_ = button("cmdAddToDCFile", "Add to DC File", 0, 1);
  cmdDelete_ = button("cmdDeleteFromDCFile", "Delete from DC File", 1, 0);
  cmdFinalise_ = button("cmdFinalise", "Finalise DC File", 1, 1);
  auto* print = button("cmdPrintCertificates", "Print MP Certificates", 2, 0);
  auto* ret = button("cmdReturn", "Return to Main Menu", 2, 1);
  bottom->addLayout(buttons);
  layout->addLayout(bottom);

  // Each button runs its model handler through Run, so typed values reach the model first and the
  // results are shown afterwards.
  connect(cmdSet_, &QPushButton::clicked, this,
          [this] { Run([&] { model_.cmdSetDCFileName_Click(); }); });
  connect(cmdAdd_, &QPushButton::clicked, this,
          [this] { Run([&] { model_.cmdAddToDCFile_Click(); }); });
  connect(cmdDelete_, &QPushButton::clicked, this,
          [this] { Run([&] { model_.cmdDeleteFromDCFile_Click(); }); });
  connect(cmdFinalise_, &QPushButton::clicked, this,
          [this] { Run([&] { model_.cmdFinalise_Click(); }); });
  connect(print, &QPushButton::clicked, this,
          [this] { Run([&] { model_.cmdPrintCertificates_Click(); }); });
  // Return reads the boxes into the model before cmdReturn_Click but does not redraw, because the
  // shell switches to the main menu.
  connect(ret, &QPushButton::clicked, this, [this] {
    ReadModel();
    model_.cmdReturn_Click();
    shell_.Show(ScreenId::kMainMenu);
  });
  // Pressing Enter in Serial No or Start No confirms the value, as the note beside the club fields
  // says.
  connect(txtSerialNo_, &QLineEdit::returnPressed, this,
          [this] { Run([&] { model_.txtSerialNo_Enter(); }); });
  connect(txtStartNo_, &QLineEdit::returnPressed, this,
          [this] { Run([&] { model_.txtStartNo_Enter(); }); });
  connect(lvwEvents_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
    const int row = lvwEvents_->indexOfTopLevelItem(item);
    // Run calls the handler before returning, so capturing the local row by reference is valid.
    Run([&] { model_.lvwEvents_Click(row); });
  });
  connect(lvwEvents_->header(), &QHeaderView::sectionClicked, this,
          [this](int column) { Run([&] { model_.lvwEvents_ColumnClick(column); }); });
  // currentRowChanged also fires for clear() and setCurrentRow() inside ShowModel; showing_
  // filters those out so only user changes call lstDCFiles_Click.
  connect(lstDCFiles_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (!showing_) Run([&] { model_.lstDCFiles_Click(row); });
  });
  connect(lstDCEvents_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
    // Clicking a DC file event only records the selection. Nothing is read back or redrawn until
    // the next Run.
    model_.selected_dc_event = lstDCEvents_->indexOfTopLevelItem(item);
  });

  model_.Form_Load();
  ShowModel();
}

template <class F>
void FrmMasterpoints::Run(F&& handler) {
  ReadModel();
  handler();
  ShowModel();
}

// Only the Printer radio button is read; any other state counts as Screen.
void FrmMasterpoints::ReadModel() {
  MasterpointsScreen& m = model_;
  m.txtClubName = txtClubName_->text().toStdString();
  m.txtClubNo = txtClubNo_->text().toStdString();
  m.txtSerialNo = txtSerialNo_->text().toStdString();
  m.txtPrefix = txtPrefix_->text().toStdString();
  m.txtStartNo = txtStartNo_->text().toStdString();
  m.chkNonHRA = chkNonHRA_->isChecked();
  m.output = optPrinter_->isChecked() ? MasterpointsScreen::Output::kPrinter
                                      : MasterpointsScreen::Output::kScreen;
}

void FrmMasterpoints::ShowModel() {
  // showing_ stays set until every list is rebuilt, including the DC file row change made below.
  showing_ = true;
  const MasterpointsScreen& m = model_;
  txtClubName_->setText(Q(m.txtClubName));
  txtClubNo_->setText(Q(m.txtClubNo));
  txtSerialNo_->setText(Q(m.txtSerialNo));
  txtDCFileName_->setText(Q(m.txtDCFileName));
  txtPrefix_->setText(Q(m.txtPrefix));
  txtStartNo_->setText(Q(m.txtStartNo));
  chkNonHRA_->setChecked(m.chkNonHRA);
  (m.output == MasterpointsScreen::Output::kPrinter ? optPrinter_ : optScreen_)->setChecked(true);
  cmdSet_->setEnabled(m.set_enabled);
  cmdAdd_->setEnabled(m.add_enabled);
  cmdFinalise_->setEnabled(m.finalise_enabled);
  cmdDelete_->setEnabled(m.delete_enabled);

  // Every list is cleared and rebuilt from scratch on each redraw, and the selections are restored
  // from the model's indexes.
  lvwEvents_->clear();
  for (const auto& r : m.lvwEvents) {
    auto* item = new QTreeWidgetItem(
        {Q(r.no), Q(r.date), Q(r.event), Q(r.sess), Q(r.section), Q(r.rev_date)});
    lvwEvents_->addTopLevelItem(item);
  }
  // A negative selected_event means no event row is selected.
  if (m.selected_event >= 0) lvwEvents_->setCurrentItem(lvwEvents_->topLevelItem(m.selected_event));
  lstMembers_->clear();
  for (const auto& p : m.lstMembers) {
    lstMembers_->addTopLevelItem(new QTreeWidgetItem({Q(p.name), Q(p.number)}));
  }
  lstNonMembers_->clear();
  for (const auto& n : m.lstNonMembers) lstNonMembers_->addItem(Q(n));
  lstDCFiles_->clear();
  for (const auto& f : m.lstDCFiles) lstDCFiles_->addItem(Q(f));
  lstDCFiles_->setCurrentRow(m.selected_dc_file);
  lstDCEvents_->clear();
  for (const auto& e : m.lstDCEvents) {
    lstDCEvents_->addTopLevelItem(new QTreeWidgetItem({Q(e.date), Q(e.event), Q(e.rev_date)}));
  }
  showing_ = false;
}

}  // namespace swiss
