/*
 * Builds the masterpoint-scale window over MPScaleScreen: the event drop-downs and check boxes,
 * the club-factor frame, three editable grids of awards, and the command buttons. The widgets hold
 * the user's edits between clicks, so most handlers follow one pattern. ReadModel copies every
 * widget into the model, the model handler runs, and ShowModel copies the model back. The print
 * buttons pass the model's optional Grid to the grid viewer. OK emits Finished only when the model
 * sets leave to kEventDetails, while Cancel always emits it.
 */
#include "ui/frm_mp_scale.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/frm_flex.h"

namespace swiss {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The position of each entry is the index that ShowModel and ReadModel exchange with the model's
// field.
QComboBox* Combo(QWidget* parent, const char* name, const std::vector<std::string>& items) {
  auto* box = new QComboBox(parent);
  box->setObjectName(name);
  for (const auto& i : items) box->addItem(Q(i));
  return box;
}

QStringList Strings(const std::vector<std::string>& v) {
  QStringList list;
  for (const auto& s : v) list << Q(s);
  return list;
}

}  // namespace

// Fills every cell with an empty right-aligned item, so ShowModel and ReadModel can call item(r,
// c) for any r below rows and c below the column count. An empty row_titles list keeps Qt's
// numbered row headers.
QTableWidget* FrmMPScale::NewGrid(const char* name, int rows, const QStringList& columns,
                                  const QStringList& row_titles) {
  auto* grid = new QTableWidget(rows, static_cast<int>(columns.size()), this);
  grid->setObjectName(name);
  grid->setHorizontalHeaderLabels(columns);
  if (!row_titles.isEmpty()) grid->setVerticalHeaderLabels(row_titles);
  grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns.size(); ++c) {
      auto* item = new QTableWidgetItem;
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      grid->setItem(r, c, item);
    }
  }
  return grid;
}

FrmMPScale::FrmMPScale(Workspace& ws, QWidget* parent) : QWidget(parent), ws_(ws), model_(ws) {
  InstallFlexViewer(ws);
  setObjectName(MPScaleScreen::kForm);
  // Form_Load must come before ShowModel at the end of the constructor, which reads the values it
  // loads.
  model_.Form_Load();
  setWindowTitle("MP Scale");

  auto* layout = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  layout->addLayout(left, 3);

  auto* info = new QGroupBox("HRA Masterpoints Information", this);
  auto* form = new QFormLayout(info);
  cboMPScale_ = Combo(info, "cboMPScale", MPScaleScreen::ScaleList());
  cboMPEventType_ = Combo(info, "cboMPEventType", MPScaleScreen::EventTypeList());
  cboMPNumTables_ = Combo(info, "cboMPNumTables", MPScaleScreen::NumTablesList());
  cboMPWinAward_ = Combo(info, "cboMPWinAward", MPScaleScreen::WinAwardList());
  chkBluePointed_ = new QCheckBox("Blue Pointed Event", info);
  chkBluePointed_->setObjectName("chkBluePointed");
  chkStratified_ = new QCheckBox("Stratified Event", info);
  chkStratified_->setObjectName("chkStratified");
  form->addRow("Masterpoint Scale", cboMPScale_);
  form->addRow("Event Type", cboMPEventType_);
  form->addRow("Number of Tables", cboMPNumTables_);
  form->addRow("Match Win Award", cboMPWinAward_);
  form->addRow(chkBluePointed_);
  form->addRow(chkStratified_);
  left->addWidget(info);

  fraClubFactor_ = new QGroupBox("CBAI Club Factor", this);
  fraClubFactor_->setObjectName("fraClubFactor");
  auto* factor = new QHBoxLayout(fraClubFactor_);
  // The factors 4, 5 and 6 are held in the model as indices 0 to 2.
  cboClubFactor_ = Combo(fraClubFactor_, "cboClubFactor", {"4", "5", "6"});
  factor->addWidget(cboClubFactor_);
  left->addWidget(fraClubFactor_);

  auto* awards = new QGroupBox("Local Rank / Match Win Awards", this);
  auto* awards_layout = new QVBoxLayout(awards);
  auto* title = new QLabel("MP AWARDS UPDATE", awards);
  title->setAlignment(Qt::AlignCenter);
  awards_layout->addWidget(title);
  // ShowModel and ReadModel touch kAwardRows rows of this one column.
  msgAwards_ = NewGrid("msgAwards", MPScaleScreen::kAwardRows, {"AWARD"},
                       Strings(MPScaleScreen::AwardRowTitles()));
  awards_layout->addWidget(msgAwards_);
  left->addWidget(awards, 1);

  auto* sp = new QGroupBox("SP Scale GP Rank Award", this);
  auto* sp_layout = new QVBoxLayout(sp);
  // No row titles are given, so the SP rows keep Qt's row numbers.
  msgSP_ = NewGrid("msgSP", MPScaleScreen::kSPRows, {"Low Place", "Top", "Decrement"}, {});
  sp_layout->addWidget(msgSP_);
  chkRoundUp_ = new QCheckBox("Round Up to 0.25", sp);
  chkRoundUp_->setObjectName("chkRoundUp");
  sp_layout->addWidget(chkRoundUp_);
  layout->addWidget(sp, 3);

  auto* right = new QVBoxLayout;
  layout->addLayout(right, 3);
  auto* hr = new QGroupBox("HRA Scale GP Rank Award", this);
  auto* hr_layout = new QVBoxLayout(hr);
  // The four rows are labelled A to D; ShowModel and ReadModel use kHRRows rows and three columns.
  msgHRA_ = NewGrid("msgHRA", MPScaleScreen::kHRRows,
                    {"Top Award", "Lowest Award", "Percent of Field"}, {"A", "B", "C", "D"});
  msgHRA_->verticalHeader()->setToolTip("Strat Level");
  msgHRA_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // The short grids show every row without scrolling.
  for (QTableWidget* grid : {msgAwards_, msgHRA_}) {
    // The minimum height adds the rows' total height, the heading and the frame on both sides. For
    // example, four 30-pixel rows, a 25-pixel heading and a 1-pixel frame give 120 + 25 + 2 = 147
    // pixels.
    grid->setMinimumHeight(grid->verticalHeader()->length() + grid->horizontalHeader()->height() +
                           2 * grid->frameWidth());
  }
  hr_layout->addWidget(msgHRA_);
  right->addWidget(hr);

  auto* note =
      new QLabel("NB Events with Match Won/Drawn Awards should be set to Quali-Final Scale", this);
  note->setObjectName("lblNote");
  note->setWordWrap(true);
  right->addWidget(note);

  auto button = [this](const char* name, const char* caption) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    return b;
  };
  auto* tables_row = new QHBoxLayout;
  tables_row->addWidget(new QLabel("Tables", this));
  std::vector<std::string> tables;
  // Entry i holds the number i + 1, so ShowModel subtracts 1 from cboTables and ReadModel adds it
  // back.
  for (int i = 1; i <= MPScaleScreen::kMaxPrintTables; ++i) tables.push_back(std::to_string(i));
  cboTables_ = Combo(this, "cboTables", tables);
  tables_row->addWidget(cboTables_);
  right->addLayout(tables_row);
  auto* show_sp = button("cmdShowSPGP", "Print Special Awards");
  auto* show_hr = button("cmdShowHRGP", "Print HRA Scale GP Rank Awards");
  auto* show_county = button("cmdShowCountyGP", "Print County One Day GP Swiss Event Awards");
  auto* clear = button("cmdClearAwards", "Clear All Grid Entries");
  auto* store = button("cmdStoreClubDefaults", "Store as Club Defaults");
  auto* restore = button("cmdRestoreClubDefaults", "Restore Club Defaults");
  auto* ok = button("cmdOK", "OK");
  auto* cancel = button("cmdCancel", "Cancel");
  for (auto* b : {show_sp, show_hr, show_county, clear, store, restore}) right->addWidget(b);
  right->addStretch();
  auto* ok_row = new QHBoxLayout;
  ok_row->addWidget(ok);
  ok_row->addWidget(cancel);
  right->addLayout(ok_row);

  // The edits are read before cmdOK_Click, and Finished is emitted only for kEventDetails.
  // ShowModel runs in both cases, so a window that stays open shows what the model changed.
  connect(ok, &QPushButton::clicked, this, [this] {
    ReadModel();
    model_.cmdOK_Click();
    if (model_.leave == MPScaleScreen::Leave::kEventDetails) emit Finished();
    ShowModel();
  });
  // Cancel skips ReadModel, so any unsaved edits in the widgets never reach the model.
  connect(cancel, &QPushButton::clicked, this, [this] {
    model_.cmdCancel_Click();
    emit Finished();
  });
  // Storing only saves the current values, so nothing is redrawn afterwards.
  connect(store, &QPushButton::clicked, this, [this] {
    ReadModel();
    model_.cmdStoreClubDefaults_Click();
  });
  // ShowModel puts the restored defaults back into every widget.
  connect(restore, &QPushButton::clicked, this, [this] {
    ReadModel();
    model_.cmdRestoreClubDefaults_Click();
    ShowModel();
  });
  connect(clear, &QPushButton::clicked, this, [this] {
    ReadModel();
    model_.cmdClearAwards_Click();
    ShowModel();
  });
  // Reading first means the printout uses edits that have not yet been confirmed with OK.
  connect(show_sp, &QPushButton::clicked, this, [this] {
    ReadModel();
    ShowGrid(model_.cmdShowSPGP_Click());
  });
  connect(show_hr, &QPushButton::clicked, this, [this] {
    ReadModel();
    ShowGrid(model_.cmdShowHRGP_Click());
  });
  connect(show_county, &QPushButton::clicked, this, [this] {
    ReadModel();
    ShowGrid(model_.cmdShowCountyGP_Click());
  });
  ShowModel();
}

// Does nothing when the model returns no grid; otherwise it opens the viewer with the layout named
// GPLayout.
void FrmMPScale::ShowGrid(const std::optional<Grid>& grid) {
  if (grid) ShowGridWindow(ws_, *grid, "GPLayout");
}

// Every drop-down field is an index except cboTables, which is the table count: 3 tables selects
// index 2. The grid loops rely on the items that NewGrid created.
void FrmMPScale::ShowModel() {
  const MPScaleScreen& m = model_;
  cboMPScale_->setCurrentIndex(m.cboMPScale);
  cboMPEventType_->setCurrentIndex(m.cboMPEventType);
  cboMPNumTables_->setCurrentIndex(m.cboMPNumTables);
  cboMPWinAward_->setCurrentIndex(m.cboMPWinAward);
  cboClubFactor_->setCurrentIndex(m.cboClubFactor);
  cboTables_->setCurrentIndex(m.cboTables - 1);
  // The club-factor frame is shown or hidden as the model decides.
  fraClubFactor_->setVisible(m.club_factor_visible);
  chkBluePointed_->setChecked(m.chkBluePointed);
  chkStratified_->setChecked(m.chkStratified);
  chkRoundUp_->setChecked(m.chkRoundUp);
  for (int r = 0; r < MPScaleScreen::kAwardRows; ++r) {
    msgAwards_->item(r, 0)->setText(Q(m.msgAwards[static_cast<size_t>(r)]));
  }
  for (int r = 0; r < MPScaleScreen::kSPRows; ++r) {
    for (int c = 0; c < 3; ++c) {
      msgSP_->item(r, c)->setText(Q(m.msgSP[static_cast<size_t>(r)][static_cast<size_t>(c)]));
    }
  }
  for (int r = 0; r < MPScaleScreen::kHRRows; ++r) {
    for (int c = 0; c < 3; ++c) {
      msgHRA_->item(r, c)->setText(Q(m.msgHRA[static_cast<size_t>(r)][static_cast<size_t>(c)]));
    }
  }
}

// The reverse of ShowModel. The cell texts are stored as typed, with no parsing here.
void FrmMPScale::ReadModel() {
  MPScaleScreen& m = model_;
  m.cboMPScale = cboMPScale_->currentIndex();
  m.cboMPEventType = cboMPEventType_->currentIndex();
  m.cboMPNumTables = cboMPNumTables_->currentIndex();
  m.cboMPWinAward = cboMPWinAward_->currentIndex();
  m.cboClubFactor = cboClubFactor_->currentIndex();
  // Index 2 is stored as 3 tables.
  m.cboTables = cboTables_->currentIndex() + 1;
  m.chkBluePointed = chkBluePointed_->isChecked();
  m.chkStratified = chkStratified_->isChecked();
  m.chkRoundUp = chkRoundUp_->isChecked();
  for (int r = 0; r < MPScaleScreen::kAwardRows; ++r) {
    m.msgAwards[static_cast<size_t>(r)] = msgAwards_->item(r, 0)->text().toStdString();
  }
  for (int r = 0; r < MPScaleScreen::kSPRows; ++r) {
    for (int c = 0; c < 3; ++c) {
      m.msgSP[static_cast<size_t>(r)][static_cast<size_t>(c)] =
          msgSP_->item(r, c)->text().toStdString();
    }
  }
  for (int r = 0; r < MPScaleScreen::kHRRows; ++r) {
    for (int c = 0; c < 3; ++c) {
      m.msgHRA[static_cast<size_t>(r)][static_cast<size_t>(c)] =
          msgHRA_->item(r, c)->text().toStdString();
    }
  }
}

}  // namespace swiss
