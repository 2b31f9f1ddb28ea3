/*
 * Builds the event-details main screen over a DetailsScreen it owns: a three-tab notebook of club,
 * event and movement fields, a note label and a row of buttons. ReadModel copies every widget into
 * the model before a handler that needs them, and ShowModel copies the model back and sets what is
 * visible and enabled; showing_ stops signals raised during that redraw from reaching the model.
 * Most handlers return a DetailsNext, which Act turns into a dialog, a printout or a move to
 * another screen. Masterpoints, prizes and hand records open in dialogs over this screen, so its
 * unsaved entries survive.
 */
#include "ui/frm_details.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "scoring/vp_scale_print.h"
#include "setup/details_lists.h"
#include "ui/frm_club.h"
#include "ui/frm_deals.h"
#include "ui/frm_event_list.h"
#include "ui/frm_mp_scale.h"
#include "ui/frm_prizes.h"
#include "ui/frm_flex.h"
#include "ui/shell.h"

namespace swiss {
namespace {

// Opens `screen` in a dialog over `owner`, which keeps its unsaved entries; the screen's
// Finished (OK or Cancel) closes it.
template <class F>
void OpenOver(QWidget* owner, F* screen) {
  // The dialog is parented to owner and deletes itself on close, which also deletes the screen
  // once it has been reparented below.
  auto* window = new QDialog(owner);
  window->setObjectName(screen->objectName());
  window->setAttribute(Qt::WA_DeleteOnClose);
  screen->setParent(window);
  window->setWindowTitle(screen->windowTitle());
  auto* layout = new QVBoxLayout(window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(screen);
  window->resize(screen->size());
  QObject::connect(screen, &F::Finished, window, &QDialog::close);
  // open() returns at once, so the caller carries on while the dialog stays up.
  window->open();
}

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

template <class W>
W* Named(W* w, const char* name) {
  w->setObjectName(name);
  return w;
}

QLineEdit* Text(const char* name, int max_length) {
  auto* box = Named(new QLineEdit, name);
  // A max_length of 0 or less leaves Qt's default limit in place, as for the web site box.
  if (max_length > 0) box->setMaxLength(max_length);
  return box;
}

QComboBox* Combo(const char* name, const std::vector<std::string>& items) {
  auto* combo = Named(new QComboBox, name);
  for (const auto& item : items) combo->addItem(Q(item));
  return combo;
}

// Number lists hold values; the position is value - first.
void SetNumber(QComboBox* combo, int value) {
  // A value missing from the list makes findText return -1, which leaves the box with no current
  // item.
  combo->setCurrentIndex(combo->findText(QString::number(value)));
}
// An empty box or non-numeric text converts to 0.
int Number(QComboBox* combo) { return combo->currentText().toInt(); }

QString Cell(QTableWidget* grid, int row, int col) {
  // Cells never written have no item, so Cell treats a null item as empty and SetCell creates one
  // on first write.
  auto* item = grid->item(row, col);
  return item ? item->text() : QString();
}
void SetCell(QTableWidget* grid, int row, int col, const std::string& text) {
  auto* item = grid->item(row, col);
  if (!item) grid->setItem(row, col, item = new QTableWidgetItem);
  item->setText(Q(text));
}

}  // namespace

FrmDetails::FrmDetails(Shell& shell)
    : MainScreen(shell, ScreenId::kEventDetails), ws_(shell.ws()), model_(shell.ws()) {
  auto* layout = new QVBoxLayout(this);
  tabs_ = Named(new QTabWidget, "tabDetails");
  auto* club_page = new QWidget;
  auto* movement_page = new QWidget;
  BuildClubTab(club_page);
  BuildMovementTab(movement_page);
  tabs_->addTab(club_page, "Club and Event");
  tabs_->addTab(movement_page, "Scoring and Movement");
  // The Masterpoints tab is an empty page; selecting it is intercepted below and opens the
  // masterpoints dialog instead.
  tabs_->addTab(new QWidget, "Masterpoints");
  layout->addWidget(tabs_);

  lblNote_ = Named(new QLabel, "lblNote");
  lblNote_->setStyleSheet("color: darkred");
  layout->addWidget(lblNote_);

  auto* buttons = new QHBoxLayout;
  auto button = [&](const char* name, const char* caption) {
    auto* b = Named(new QPushButton(caption), name);
    buttons->addWidget(b);
    return b;
  };
  auto* ok = button("cmdOK", "OK");
  auto* cancel = button("cmdCancel", "Cancel");
  auto* store = button("cmdStoreDefaults", "Store as Club Defaults");
  auto* restore = button("cmdRestoreDefaults", "Restore Club Defaults");
  auto* vp = button("cmdPrintVPScale", "Print VP Scale");
  cmdMasterpoints_ = button("cmdMasterpoints", "Masterpoints");
  cmdSetPrizes_ = button("cmdSetPrizes", "Set Prizes");
  cmdImportDeal_ = button("cmdImportDeal", "Import Deal");
  layout->addLayout(buttons);

  // OK first copies the widgets into the model, so cmdOK_Click works on what is on screen.
  connect(ok, &QPushButton::clicked, this, [this] {
    ReadModel();
    Act(model_.cmdOK_Click());
  });
  // Cancel does not call ReadModel, so the model sees none of the unsaved edits.
  connect(cancel, &QPushButton::clicked, this, [this] { Act(model_.cmdCancel_Click()); });
  connect(store, &QPushButton::clicked, this, [this] {
    ReadModel();
    model_.cmdStoreDefaults_Click();
  });
  connect(restore, &QPushButton::clicked, this, [this] {
    ReadModel();
    model_.cmdRestoreDefaults_Click();
    ShowModel();
  });
  connect(vp, &QPushButton::clicked, this, [this] {
    ReadModel();
    Act(model_.cmdPrintVPScale_Click());
  });
  // Masterpoints, Set Prizes and Import Deal act without ReadModel, and ShowModel enables these
  // buttons only when LaterScreensEnabled is true.
  connect(cmdMasterpoints_, &QPushButton::clicked, this,
          [this] { Act(model_.cmdMasterpoints_Click()); });
  connect(cmdSetPrizes_, &QPushButton::clicked, this, [this] { Act(model_.cmdSetPrizes_Click()); });
  connect(cmdImportDeal_, &QPushButton::clicked, this,
          [this] { Act(model_.cmdImportDeal_Click()); });
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
    // Index 2 is the empty Masterpoints tab: the notebook jumps back to the first tab and, when
    // later screens are enabled, opens the masterpoints dialog as the button would. The showing_
    // check keeps redraws from triggering it.
    if (index != 2 || showing_) return;
    tabs_->setCurrentIndex(0);
    if (model_.LaterScreensEnabled()) Act(model_.cmdMasterpoints_Click());
  });

  // Enter in a text box moves on to the next field; Delete clears a grid cell.
  for (auto* box : findChildren<QLineEdit*>()) {
    connect(box, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
  }
  // msgSession_ and msgSection_ exist here because the constructor ran BuildMovementTab above.
  for (auto* grid : {msgSession_, msgSection_}) {
    // Qt::WidgetShortcut makes each Delete shortcut fire only while its own grid has focus, so
    // Delete in a text box still edits text.
    auto* del = new QShortcut(QKeySequence::Delete, grid, nullptr, nullptr, Qt::WidgetShortcut);
    connect(del, &QShortcut::activated, grid, [grid] {
      // Only editable cells are cleared, so the fixed session numbers in row 0 of msgSession_
      // survive.
      if (auto* item = grid->currentItem(); item && (item->flags() & Qt::ItemIsEditable)) {
        item->setText({});
      }
    });
  }

  // Form_Load runs after every widget and connection exists and before the first ShowModel, which
  // draws what it loaded.
  model_.Form_Load();
  ShowModel();
}

void FrmDetails::BuildClubTab(QWidget* page) {
  auto* layout = new QVBoxLayout(page);

  auto* club = Named(new QGroupBox("Club"), "fraClub");
  auto* cf = new QFormLayout(club);
  txtClubName_ = Text("txtClubName", 30);
  auto* lookup = Named(new QPushButton("Club Lookup"), "cmdClubLookup");
  auto* name_row = new QHBoxLayout;
  name_row->addWidget(txtClubName_);
  name_row->addWidget(lookup);
  cf->addRow("Club Name", name_row);
  txtClubHRANumber_ = Text("txtClubHRANumber", 8);
  cf->addRow("Club Number", txtClubHRANumber_);
  cboCountry_ = Combo("cboCountry", DetailsCountries());
  cf->addRow("Country (NBO)", cboCountry_);
  txtContactName_ = Text("txtContactName", 30);
  cf->addRow("Contact Name", txtContactName_);
  txtContactPhone_ = Text("txtContactPhone", 30);
  cf->addRow("Contact Phone", txtContactPhone_);
  txtContactEmail_ = Text("txtContactEmail", 60);
  cf->addRow("Contact Email", txtContactEmail_);
  txtWebSite_ = Text("txtWebSite", 0);
  cf->addRow("Web Site", txtWebSite_);
  layout->addWidget(club);

  auto* event = Named(new QGroupBox("Event"), "fraEvent");
  auto* ef = new QFormLayout(event);
  txtEventName_ = Text("txtEventName", 30);
  ef->addRow("Event Name", txtEventName_);
  cboDay_ = Combo("cboDay", DayList());
  cboMonth_ = Combo("cboMonth", MonthList());
  cboYear_ = Combo("cboYear", YearList());
  auto* date = new QHBoxLayout;
  date->addWidget(cboDay_);
  date->addWidget(cboMonth_);
  date->addWidget(cboYear_);
  date->addStretch();
  ef->addRow("Date of Event", date);
  txtDirector_ = Text("txtDirector", 30);
  ef->addRow("Director", txtDirector_);
  txtScorer_ = Text("txtScorer", 30);
  ef->addRow("Scorer", txtScorer_);
  lblEventCode_ = Named(new QLabel, "lblEventCode");
  // The event code list is filled by ShowEventCodes from the model and refilled whenever the
  // country changes.
  cboEventCode_ = Named(new QComboBox, "cboEventCode");
  ef->addRow(lblEventCode_, cboEventCode_);
  layout->addWidget(event);

  auto* bw = Named(new QGroupBox("BridgeWebs"), "fraBridgeWebs");
  auto* bf = new QFormLayout(bw);
  txtBWClub_ = Text("txtBWClub", 30);
  bf->addRow("Club Code", txtBWClub_);
  txtBWCode_ = Text("txtBWCode", 20);
  // The password box only masks its text; ShowModel and ReadModel pass it to and from the model as
  // plain text.
  txtBWCode_->setEchoMode(QLineEdit::Password);
  bf->addRow("Password", txtBWCode_);
  layout->addWidget(bw);
  layout->addStretch();

  // ReadModel runs first so the model holds the current entries when the lookup starts.
  connect(lookup, &QPushButton::clicked, this, [this] {
    ReadModel();
    Act(model_.cmdClubLookup_Click());
  });
  connect(cboCountry_, &QComboBox::currentIndexChanged, this, [this] {
    // A country picked by the user is read into the model and only the event code list is redrawn,
    // so other widgets keep their entries; changes made by ShowModel are skipped through showing_.
    if (showing_) return;
    ReadModel();
    model_.cboCountry_Click();
    ShowEventCodes();
  });
}

void FrmDetails::BuildMovementTab(QWidget* page) {
  auto* layout = new QGridLayout(page);

  auto* scoring = Named(new QGroupBox("Scoring"), "fraScoring");
  auto* sf = new QFormLayout(scoring);
  cboScoring_ = Combo("cboScoring", {"Imps->VPs", "PointaBoard (BAM)"});
  sf->addRow("Method", cboScoring_);
  std::vector<std::string> scales;
  // Only each scale's caption is shown and cboVPScale stores the position, so the box order
  // follows VPScaleList.
  for (const auto& e : VPScaleList()) scales.emplace_back(e.caption);
  cboVPScale_ = Combo("cboVPScale", scales);
  sf->addRow("VP Scale", cboVPScale_);
  optScores_ = Named(new QRadioButton("Board Scores"), "optScores");
  optIMPs_ = Named(new QRadioButton("Imps"), "optIMPs");
  optVPs_ = Named(new QRadioButton("VPs"), "optVPs");
  auto* results = new QHBoxLayout;
  results->addWidget(optScores_);
  results->addWidget(optIMPs_);
  results->addWidget(optVPs_);
  sf->addRow("Results", results);
  layout->addWidget(scoring, 0, 0);

  fraMovement_ = Named(new QGroupBox("Movement"), "fraMovement");
  auto* mv = new QVBoxLayout(fraMovement_);
  optUK_ = Named(new QRadioButton("UK"), "optUK");
  optAmerican_ = Named(new QRadioButton("USA"), "optAmerican");
  optAust_ = Named(new QRadioButton("Australian"), "optAust");
  optAustMulti_ = Named(new QRadioButton("Australian MultiSection"), "optAustMulti");
  auto* styles = new QHBoxLayout;
  for (auto* o : {optUK_, optAmerican_, optAust_, optAustMulti_}) styles->addWidget(o);
  mv->addLayout(styles);
  chkRoundRobin_ = Named(new QCheckBox("Round Robin"), "chkRoundRobin");
  mv->addWidget(chkRoundRobin_);
  auto* boards = new QGroupBox("Boards per Round");
  auto* bf = new QFormLayout(boards);
  // These boxes hold numbers as text and are read and set by value through Number and SetNumber,
  // not by position.
  cboBoardSet_ = Combo("cboBoardSet", NumberList(1, 32));
  bf->addRow("Normal", cboBoardSet_);
  cboShortSet_ = Combo("cboShortSet", NumberList(1, 32));
  bf->addRow("Short Triple", cboShortSet_);
  mv->addWidget(boards);
  fraUS_ = Named(new QGroupBox("US Swiss Teams"), "fraUS");
  auto* uf = new QFormLayout(fraUS_);
  cboHighBoard_ = Combo("cboHighBoard", NumberList(20, 56));
  uf->addRow("High Board", cboHighBoard_);
  cboT1LowBoard_ = Combo("cboT1LowBoard", NumberList(1, 48));
  uf->addRow("Triple Table 1 Low Board", cboT1LowBoard_);
  mv->addWidget(fraUS_);
  fraTriple_ = Named(new QGroupBox("UK/Australian Triple"), "fraTriple");
  auto* tf = new QFormLayout(fraTriple_);
  // Unlike the number lists, the T3 box is stored by position in cboT3LowBoard.
  cboT3LowBoard_ = Combo("cboT3LowBoard", T3LowBoardList());
  tf->addRow("First Board for TripleTable 3", cboT3LowBoard_);
  mv->addWidget(fraTriple_);
  layout->addWidget(fraMovement_, 1, 0);

  fraSection_ = Named(new QGroupBox("Sessions and Sections"), "fraSection");
  auto* gv = new QVBoxLayout(fraSection_);
  // Row 0 holds session numbers 1 to kSessionColumns; row 1 holds each session's rounds and is the
  // only row read into the model.
  msgSession_ = Named(new QTableWidget(2, kSessionColumns), "msgSession");
  msgSession_->setVerticalHeaderLabels({"Session", "Rounds"});
  msgSession_->horizontalHeader()->hide();
  msgSession_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  for (int s = 0; s < kSessionColumns; ++s) {
    auto* number = new QTableWidgetItem(QString::number(s + 1));
    // Only ItemIsEnabled is set, so the number shows but cannot be edited, and the Delete shortcut
    // skips it.
    number->setFlags(Qt::ItemIsEnabled);
    msgSession_->setItem(0, s, number);
  }
  msgSession_->setFixedHeight(msgSession_->verticalHeader()->length() + 6);
  gv->addWidget(msgSession_);
  msgSection_ = Named(new QTableWidget(kSectionRows, 3), "msgSection");
  msgSection_->setHorizontalHeaderLabels(
      {"Primary Section", "Mirror Section", "Tables per Section"});
  msgSection_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  gv->addWidget(msgSection_);
  layout->addWidget(fraSection_, 0, 1, 2, 1);

  fraSectionDetails_ = Named(new QGroupBox("Section Details"), "fraSectionDetails");
  auto* df = new QFormLayout(fraSectionDetails_);
  txtSection_ = Text("txtSection", 30);
  df->addRow("Section", txtSection_);
  cboNumTables_ = Combo("cboNumTables", NumberList(0, 100));
  df->addRow("No. of Tables", cboNumTables_);
  layout->addWidget(fraSectionDetails_, 2, 0, 1, 2);
  layout->setRowStretch(3, 1);

  // style_clicked wraps a model handler into a toggled slot. The unchecked toggle of the previous
  // button is ignored, so each style change calls the model once, and changes made under showing_
  // call it not at all.
  auto style_clicked = [this](void (DetailsScreen::*handler)()) {
    return [this, handler](bool checked) {
      if (!checked || showing_) return;
      (model_.*handler)();
      // Only visibility is refreshed, not the whole screen, so unsaved entries in other widgets
      // are not overwritten from the model.
      ShowMovementVisibility();
    };
  };
  connect(optUK_, &QRadioButton::toggled, this, style_clicked(&DetailsScreen::optUK_Click));
  connect(optAmerican_, &QRadioButton::toggled, this,
          style_clicked(&DetailsScreen::optAmerican_Click));
  connect(optAust_, &QRadioButton::toggled, this, style_clicked(&DetailsScreen::optAust_Click));
  connect(optAustMulti_, &QRadioButton::toggled, this,
          style_clicked(&DetailsScreen::optAustMulti_Click));
}

void FrmDetails::ShowEventCodes() {
  // The previous showing_ is restored rather than cleared, because ShowModel calls this while
  // already showing and must stay guarded until it ends.
  const bool was = showing_;
  showing_ = true;
  cboEventCode_->clear();
  for (const auto& item : model_.cboEventCodeItems) cboEventCode_->addItem(Q(item));
  cboEventCode_->setCurrentIndex(model_.cboEventCode);
  lblEventCode_->setText(Q(model_.lblEventCode));
  showing_ = was;
}

void FrmDetails::ShowMovementVisibility() {
  // Column 1 is the mirror column; rows from SectionRowsShown onward are hidden, so a value of 3
  // shows rows 0 to 2.
  msgSection_->setColumnHidden(1, !model_.MirrorColumnVisible());
  for (int r = 0; r < kSectionRows; ++r)
    msgSection_->setRowHidden(r, r >= model_.SectionRowsShown());
  fraUS_->setVisible(model_.USFrameVisible());
  fraTriple_->setVisible(model_.TripleFrameVisible());
}

void FrmDetails::ShowModel() {
  showing_ = true;
  const auto& m = model_;
  setWindowTitle(m.Caption.empty() ? QString("Enter Details") : Q(m.Caption));
  txtClubName_->setText(Q(m.txtClubName));
  txtClubHRANumber_->setText(Q(m.txtClubHRANumber));
  // The country is stored by name and mapped back to its position here.
  cboCountry_->setCurrentIndex(CountryPosition(m.cboCountry));
  txtContactName_->setText(Q(m.txtContactName));
  txtContactPhone_->setText(Q(m.txtContactPhone));
  txtContactEmail_->setText(Q(m.txtContactEmail));
  txtWebSite_->setText(Q(m.txtWebSite));
  txtEventName_->setText(Q(m.txtEventName));
  // Day, month and year are stored as positions in their lists, not as values.
  cboDay_->setCurrentIndex(m.cboDay);
  cboMonth_->setCurrentIndex(m.cboMonth);
  cboYear_->setCurrentIndex(m.cboYear);
  txtDirector_->setText(Q(m.txtDirector));
  txtScorer_->setText(Q(m.txtScorer));
  ShowEventCodes();
  txtBWClub_->setText(Q(m.txtBWClub));
  txtBWCode_->setText(Q(m.txtBWCode));
  cboScoring_->setCurrentIndex(m.cboScoring);
  cboVPScale_->setCurrentIndex(m.cboVPScale);
  (m.ResultsMode == 1 ? optIMPs_ : m.ResultsMode == 2 ? optVPs_ : optScores_)->setChecked(true);
  QRadioButton* styles[] = {optUK_, optAmerican_, optAust_, optAustMulti_};
  // Movement's integer value indexes this array in the order UK, USA, Australian, Australian
  // MultiSection, so it must be in 0..3.
  styles[static_cast<int>(m.Movement)]->setChecked(true);
  chkRoundRobin_->setChecked(m.chkRoundRobin);
  SetNumber(cboBoardSet_, m.cboBoardSet);
  SetNumber(cboShortSet_, m.cboShortSet);
  SetNumber(cboHighBoard_, m.cboHighBoard);
  SetNumber(cboT1LowBoard_, m.cboT1LowBoard);
  cboT3LowBoard_->setCurrentIndex(m.cboT3LowBoard);
  // Only row 1 of the session grid is written; row 0 keeps its fixed numbers.
  for (int s = 0; s < kSessionColumns; ++s)
    SetCell(msgSession_, 1, s, m.msgSession[static_cast<size_t>(s)]);
  for (int r = 0; r < kSectionRows; ++r) {
    const auto& row = m.msgSection[static_cast<size_t>(r)];
    SetCell(msgSection_, r, 0, row.primary);
    SetCell(msgSection_, r, 1, row.mirror);
    SetCell(msgSection_, r, 2, row.tables);
  }
  txtSection_->setText(Q(m.txtSection));
  SetNumber(cboNumTables_, m.cboNumTables);

  fraMovement_->setVisible(m.MovementFrameVisible());
  fraMovement_->setEnabled(m.MovementFrameEnabled());
  fraSection_->setVisible(m.MovementFrameVisible());
  fraSection_->setEnabled(m.MovementFrameEnabled());
  fraSectionDetails_->setVisible(m.SectionDetailsVisible());
  cboNumTables_->setEnabled(m.NumTablesEnabled());
  // The three later-screen buttons share one enabled state; the tab handler checks
  // LaterScreensEnabled itself because the Masterpoints tab is never disabled.
  for (auto* b : {cmdImportDeal_, cmdMasterpoints_, cmdSetPrizes_}) {
    b->setEnabled(m.LaterScreensEnabled());
  }
  lblNote_->setText(Q(m.NoteText()));
  lblNote_->setVisible(!m.NoteText().empty());
  ShowMovementVisibility();
  showing_ = false;
}

void FrmDetails::ReadModel() {
  auto& m = model_;
  m.txtClubName = S(txtClubName_->text());
  m.txtClubHRANumber = S(txtClubHRANumber_->text());
  m.cboCountry = S(cboCountry_->currentText());
  m.txtContactName = S(txtContactName_->text());
  m.txtContactPhone = S(txtContactPhone_->text());
  m.txtContactEmail = S(txtContactEmail_->text());
  m.txtWebSite = S(txtWebSite_->text());
  m.txtEventName = S(txtEventName_->text());
  m.cboDay = cboDay_->currentIndex();
  m.cboMonth = cboMonth_->currentIndex();
  m.cboYear = cboYear_->currentIndex();
  m.txtDirector = S(txtDirector_->text());
  m.txtScorer = S(txtScorer_->text());
  // An empty event code list gives index -1, which is stored as 0.
  m.cboEventCode = std::max(cboEventCode_->currentIndex(), 0);
  m.txtBWClub = S(txtBWClub_->text());
  m.txtBWCode = S(txtBWCode_->text());
  m.cboScoring = cboScoring_->currentIndex();
  m.cboVPScale = cboVPScale_->currentIndex();
  m.ResultsMode = optIMPs_->isChecked() ? 1 : optVPs_->isChecked() ? 2 : 0;
  m.chkRoundRobin = chkRoundRobin_->isChecked();
  // Number boxes are read by value: a box showing "24" stores 24 whatever its position.
  m.cboBoardSet = Number(cboBoardSet_);
  m.cboShortSet = Number(cboShortSet_);
  m.cboHighBoard = Number(cboHighBoard_);
  m.cboT1LowBoard = Number(cboT1LowBoard_);
  m.cboT3LowBoard = cboT3LowBoard_->currentIndex();
  for (int s = 0; s < kSessionColumns; ++s)
    m.msgSession[static_cast<size_t>(s)] = S(Cell(msgSession_, 1, s));
  for (int r = 0; r < kSectionRows; ++r) {
    // Every row is read, including rows hidden by ShowMovementVisibility, so hidden rows keep
    // their text in the model.
    m.msgSection[static_cast<size_t>(r)] = {S(Cell(msgSection_, r, 0)), S(Cell(msgSection_, r, 1)),
                                            S(Cell(msgSection_, r, 2))};
  }
  m.txtSection = S(txtSection_->text());
  m.cboNumTables = Number(cboNumTables_);
}

// Each DetailsNext value maps to one action; kStay does nothing, and the three later screens open
// in dialogs over this form.
void FrmDetails::Act(DetailsNext next) {
  switch (next) {
    case DetailsNext::kStay:
      return;
    case DetailsNext::kClubLookup:
      OpenClubLookup();
      return;
    case DetailsNext::kVPScale:
      ShowVPScale();
      return;
    case DetailsNext::kEventList:
      ShowEventList(model_.select_slot());
      return;
    case DetailsNext::kEventMenu:
      shell_.Show(ScreenId::kEventMenu);
      return;
    case DetailsNext::kMasterpoints:
      OpenOver(this, new FrmMPScale(ws_));
      return;
    case DetailsNext::kPrizes:
      OpenOver(this, new FrmPrizes(ws_));
      return;
    case DetailsNext::kImportDeal:
      OpenOver(this, new FrmDeals(ws_));
      return;
  }
}


void FrmDetails::ShowEventList(int select_slot) {
  // After Show returns, only the local shell and select_slot are used, never a member.
  Shell& shell = shell_;  // this form is unloaded by Show
  shell.Show(ScreenId::kEventList);
  if (select_slot == 0) return;
  auto* list = qobject_cast<FrmEventList*>(shell.current());
  if (!list) return;
  // The slot is turned into a row; a slot not in the list gives a negative row and nothing is
  // selected.
  const int row = list->model().RowOfSlot(select_slot);
  if (row < 0) return;
  list->model().SetSelected(row, true);
  if (auto* item = list->list()->topLevelItem(row)) {
    item->setSelected(true);
    list->list()->scrollToItem(item);
  }
}

void FrmDetails::OpenClubLookup() {
  // A null picker from the model means no lookup is possible, and nothing opens.
  ClubScreen* picker = model_.club_lookup();
  if (!picker) return;
  FrmClub dialog(*picker, this);
  // exec() blocks until the dialog ends; only a result of 1, a chosen club, is copied into the
  // model and redrawn, while Cancel returns 2 and changes nothing.
  if (dialog.exec() == 1) {
    model_.ClubChosen(*picker);
    ShowModel();
  }
}

void FrmDetails::ShowVPScale() {
  const VPScaleRequest& r = model_.vp_scale_request();
  // The scale is built from the model's request; an empty result shows no window.
  std::optional<Grid> grid =
      DisplayVPScalesTM(ws_, r.scoring_method, r.vp_scale, r.board_set, r.short_set);
  if (grid) ShowGridWindow(ws_, *grid, "VPScale");
}

}  // namespace swiss
