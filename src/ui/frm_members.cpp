/*
 * Builds and runs the player-database screen over a MembersScreen model. The controls are a filter
 * row of letter buttons, a player list backed by a VectorListModel, a details grid, command
 * buttons, print options and two more tabs for national member lists and events. Each control
 * event calls the matching model handler, then ShowList, ShowLists or ShowModel copies the model's
 * state back into the widgets. The showing_ flag is raised while those copies run, so the signals
 * they trigger are not fed back into the model. CreatePlayerDatabaseScreen hosts the form in a
 * HostedScreen and returns to the main menu when the form emits Finished.
 */
#include "ui/frm_members.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ui/frm_flex.h"
#include "ui/hosted_screen.h"

namespace swiss {
namespace {

using M = MembersScreen;

// Converts between std::string and QString through Qt's UTF-8 conversions, so model text and
// widget text round-trip through these two helpers.
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

}  // namespace

// Form_Load runs before any widget is built because the list rows, headings, row labels and
// drop-down choices read below all come from the loaded model.
FrmMembers::FrmMembers(Workspace& ws, QWidget* parent) : QWidget(parent), model_(ws) {
  setObjectName(M::kForm);
  setWindowTitle(M::kCaption);
  model_.Form_Load();

  auto* layout = new QVBoxLayout(this);

  // Letter buttons: "A".."Z" and "All".
  auto* letters = new QHBoxLayout;
  letters->setSpacing(2);
  QStringList captions;
  for (char c = 'A'; c <= 'Z'; ++c) captions << QString(QChar(c));
  captions << "All";
  for (const QString& caption : captions) {
    auto* b = new QPushButton(caption, this);
    // Object names are "cmdLetterA" through "cmdLetterZ" plus "cmdLetterAll".
    b->setObjectName("cmdLetter" + caption);
    b->setFixedWidth(caption.size() == 1 ? 26 : 40);
    // Letter buttons never take focus, so clicking one leaves the keyboard on the list or the
    // details grid.
    b->setFocusPolicy(Qt::NoFocus);
    letters->addWidget(b);
    // The model gets the caption text itself ("A" or "All"), and the list is reset because the
    // filter changes which rows exist.
    connect(b, &QPushButton::clicked, this, [this, caption] {
      model_.cmdLetter_Click(S(caption));
      ShowList(true);
    });
  }
  letters->addStretch();
  layout->addLayout(letters);

  auto* body = new QHBoxLayout;
  layout->addLayout(body, 1);

  // The player list, the member lists and the events, each on a tab.
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName("tabPlayers");
  auto* players_tab = new QWidget(tabs_);
  auto* left = new QVBoxLayout(players_tab);
  tabs_->addTab(players_tab, "Players");
  tabs_->addTab(BuildListsTab(), "Member Lists");
  tabs_->addTab(BuildEventsTab(), "Events");
  body->addWidget(tabs_, 3);
  // The model's player rows are shown through this adapter, which asks ListItem::Column for each
  // cell's text.
  list_model_ = new VectorListModel<M::ListItem>(
      model_.lvwPlayers, model_.ListHeadings(),
      [](const M::ListItem& item, int column) { return item.Column(column); }, this);
  list_model_->SetRightAligned(M::kColPID);
  lvwPlayers_ = new QTableView(this);
  lvwPlayers_->setObjectName("lvwPlayers");
  lvwPlayers_->setModel(list_model_);
  lvwPlayers_->setSelectionBehavior(QAbstractItemView::SelectRows);
  lvwPlayers_->setSelectionMode(QAbstractItemView::SingleSelection);
  lvwPlayers_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lvwPlayers_->setAlternatingRowColors(true);
  lvwPlayers_->setWordWrap(false);
  lvwPlayers_->verticalHeader()->hide();
  // Fixed row heights and column widths: nothing measures all the rows of a large file.
  lvwPlayers_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // Fixed row height of the font height plus 6 pixels; for a 14-pixel font each row is 20 pixels.
  lvwPlayers_->verticalHeader()->setDefaultSectionSize(lvwPlayers_->fontMetrics().height() + 6);
  QHeaderView* header = lvwPlayers_->horizontalHeader();
  header->setSectionResizeMode(QHeaderView::Interactive);
  header->setSortIndicatorShown(true);
  header->setSortIndicator(-1, Qt::AscendingOrder);
  header->setStretchLastSection(false);
  // One width per visible column; the loop covers columns 0 up to kColSortKey, so kColSortKey must
  // not exceed the six entries here.
  const int widths[] = {56, 110, 130, 56, 90, 40};
  for (int c = 0; c < M::kColSortKey; ++c) lvwPlayers_->setColumnWidth(c, widths[c]);
  // Set after the fixed widths so the surname column alone absorbs the remaining width.
  header->setSectionResizeMode(M::kColSurname, QHeaderView::Stretch);
  lvwPlayers_->setColumnHidden(M::kColSortKey, true);
  left->addWidget(lvwPlayers_, 1);
  // The model decides the new sort column and direction; the list is reset and ShowList copies the
  // model's sort indicator back into the header.
  connect(header, &QHeaderView::sectionClicked, this, [this](int column) {
    model_.lvwPlayers_ColumnClick(column);
    ShowList(true);
  });
  connect(lvwPlayers_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) {
            // Ignored while showing_ is set, because ShowModel moves the current row itself and
            // would otherwise re-enter lvwPlayers_ItemClick.
            if (showing_ || !current.isValid()) return;
            model_.lvwPlayers_ItemClick(current.row());
            // Refresh rather than reset: picking a player changes the details, not the rows, so
            // the selection and scroll position are kept.
            ShowList(false);
          });

  auto* counts = new QHBoxLayout;
  lblFilter_ = new QLabel(this);
  lblFilter_->setObjectName("lblFilter");
  counts->addWidget(lblFilter_);
  counts->addStretch();
  counts->addWidget(new QLabel("Entries", this));
  txtCount_ = new QLineEdit(this);
  txtCount_->setObjectName("txtCount");
  txtCount_->setReadOnly(true);
  txtCount_->setFixedWidth(70);
  txtCount_->setAlignment(Qt::AlignRight);
  counts->addWidget(txtCount_);
  left->addLayout(counts);
  auto* file = new QHBoxLayout;
  file->addWidget(new QLabel("File", this));
  txtFileName_ = new QLineEdit(this);
  txtFileName_->setObjectName("txtFileName");
  txtFileName_->setReadOnly(true);
  file->addWidget(txtFileName_, 1);
  left->addLayout(file);

  // The details grid: labels, then the values (text rows edited in place, drop-downs).
  auto* right = new QVBoxLayout;
  body->addLayout(right, 2);
  // RowLabels must hold at least kRowCount entries; it is indexed by row here and again in
  // Relabel.
  const auto labels = model_.RowLabels();
  // Column 0 holds the row labels and column 1 holds the values.
  msgPlayer_ = new QTableWidget(M::kRowCount, 2, this);
  msgPlayer_->setObjectName("msgPlayer");
  msgPlayer_->horizontalHeader()->hide();
  msgPlayer_->verticalHeader()->hide();
  msgPlayer_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  msgPlayer_->verticalHeader()->setDefaultSectionSize(msgPlayer_->fontMetrics().height() + 8);
  msgPlayer_->horizontalHeader()->setStretchLastSection(true);
  msgPlayer_->setColumnWidth(0, 110);
  msgPlayer_->setSelectionMode(QAbstractItemView::SingleSelection);
  // AnyKeyPressed lets typing on a selected value cell start an edit straight away.
  msgPlayer_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                              QAbstractItemView::AnyKeyPressed |
                              QAbstractItemView::SelectedClicked);
  msgPlayer_->setContextMenuPolicy(Qt::CustomContextMenu);
  // Lets eventFilter see Delete pressed on the grid itself.
  msgPlayer_->installEventFilter(this);
  for (int r = 0; r < M::kRowCount; ++r) {
    auto* label = new QTableWidgetItem(Q(labels[static_cast<size_t>(r)]));
    // Label cells are enabled only, so they can be neither selected nor edited.
    label->setFlags(Qt::ItemIsEnabled);
    label->setBackground(palette().button());
    msgPlayer_->setItem(r, 0, label);
    auto* value = new QTableWidgetItem;
    // Only rows after kRowClubMember without a drop-down are edited in place; the club-member row
    // changes by clicking it, and drop-down rows change through their combo box.
    const bool text_row = r > M::kRowClubMember && !model_.DropDown(r);
    value->setFlags(text_row ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable
                             : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    if (r == M::kRowClubMember) {
      QFont f = value->font();
      f.setPointSize(f.pointSize() + 3);
      value->setFont(f);
    }
    msgPlayer_->setItem(r, 1, value);
    // Drop-down rows keep a plain item under the combo box, so item(r, 1) stays valid for every
    // row while ShowModel drives these rows through the combo.
    if (const auto* choices = model_.DropDown(r)) {
      auto* combo = new QComboBox(msgPlayer_);
      combo->setObjectName(QString("cboRow%1").arg(r));
      for (const auto& choice : *choices) combo->addItem(Q(choice));
      msgPlayer_->setCellWidget(r, 1, combo);
      // activated fires only on a user's choice, not on setCurrentIndex, so ShowModel updating the
      // combo does not loop back into msgPlayer_SetChoice.
      connect(combo, &QComboBox::activated, this, [this, r](int position) {
        model_.msgPlayer_SetChoice(r, position);
        ShowModel();
      });
    }
  }
  msgPlayer_->setMinimumWidth(360);
  // Height fits every row exactly with no scroll bar; with 22-pixel rows and 20 rows that is 440
  // pixels plus the top and bottom frames.
  msgPlayer_->setFixedHeight(msgPlayer_->verticalHeader()->defaultSectionSize() * M::kRowCount +
                             2 * msgPlayer_->frameWidth());
  right->addWidget(msgPlayer_);
  connect(msgPlayer_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    // itemChanged also fires when ShowModel sets values and when Relabel sets labels; the showing_
    // flag skips the first case and the column check skips the second.
    if (showing_ || item->column() != 1) return;
    model_.msgPlayer_SetText(item->row(), S(item->text()));
  });
  connect(msgPlayer_, &QTableWidget::cellClicked, this, [this](int r, int) {
    // Only the club-member row reacts to a single click; the model works out its new value and
    // ShowModel displays it.
    if (r != M::kRowClubMember) return;
    model_.msgPlayer_Click(r);
    ShowModel();
  });
  connect(msgPlayer_, &QWidget::customContextMenuRequested, this, &FrmMembers::ContextMenu);

  // Commands.
  auto button = [this](const char* name, const char* caption) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    b->setMinimumHeight(28);
    return b;
  };
  auto* commands = new QGridLayout;
  right->addLayout(commands);
  auto* add = button("cmdNewPlayer", "New Player");
  auto* save = button("cmdSavePlayer", "Save Player");
  auto* del = button("cmdDeletePlayer", "Delete Player");
  auto* change_pid = button("cmdChangePID", "Change PID");
  auto* assign = button("cmdAssignPIDs", "Assign PIDs on Surname");
  auto* change_db = button("cmdChangeDatabase", "Change Database");
  commands->addWidget(add, 0, 0);
  commands->addWidget(save, 0, 1);
  commands->addWidget(del, 0, 2);
  commands->addWidget(change_pid, 1, 0);
  commands->addWidget(assign, 1, 1);
  commands->addWidget(change_db, 1, 2);
  right->addStretch();

  auto* lower = new QHBoxLayout;
  layout->addLayout(lower);
  auto* print_box = new QGroupBox("Print Player Database", this);
  print_box->setObjectName("fraPrint");
  auto* print_row = new QHBoxLayout(print_box);
  // Pairs each print check box with a pointer to the MembersScreen bool it mirrors.
  struct Option {
    const char* name;
    const char* caption;
    bool M::*value;
  };
  const Option options[] = {
      {"chkNonMembers", "-NonMembers", &M::chkNonMembers}, {"chkRank", "+Rank", &M::chkRank},
      {"chkHouseTel", "+House/Tel", &M::chkHouseTel},      {"chkEmail", "+Email", &M::chkEmail},
      {"chkPartner", "+Partner", &M::chkPartner},          {"chkNotes", "+Notes", &M::chkNotes}};
  for (const Option& option : options) {
    auto* box = new QCheckBox(option.caption, print_box);
    box->setObjectName(option.name);
    // Each box starts from the model's value, and every toggle writes straight back with no
    // redisplay.
    box->setChecked(model_.*option.value);
    print_row->addWidget(box);
    connect(box, &QCheckBox::toggled, this,
            [this, value = option.value](bool on) { model_.*value = on; });
  }
  auto* print = button("cmdPrint", "Print");
  print_row->addWidget(print);
  lower->addWidget(print_box);
  lower->addStretch();
  chkNBOInput_ = new QCheckBox("Disable PID check", this);
  chkNBOInput_->setObjectName("chkNBOInput");
  chkNBOInput_->setChecked(model_.chkNBOInput);
  lower->addWidget(chkNBOInput_);
  auto* ret = button("cmdReturn", "Return");
  ret->setMinimumWidth(120);
  lower->addWidget(ret);

  connect(chkNBOInput_, &QCheckBox::toggled, this, [this](bool on) { model_.chkNBOInput = on; });
  connect(add, &QPushButton::clicked, this, [this] {
    model_.cmdNewPlayer_Click();
    ShowModel();
  });
  connect(save, &QPushButton::clicked, this, [this] {
    // The list is reset only when saving changed the row count, for example 50 rows becoming 51
    // for a new player; otherwise a refresh keeps the selection.
    const size_t before = model_.lvwPlayers.size();
    model_.cmdSavePlayer_Click();
    ShowList(model_.lvwPlayers.size() != before);
  });
  connect(del, &QPushButton::clicked, this, [this] {
    model_.cmdDeletePlayer_Click();
    ShowList(true);
  });
  connect(change_pid, &QPushButton::clicked, this, [this] {
    model_.cmdChangePID_Click();
    ShowList(true);
  });
  connect(assign, &QPushButton::clicked, this, [this] {
    model_.cmdAssignPIDs_Click();
    ShowList(true);
  });
  connect(change_db, &QPushButton::clicked, this, [this] {
    model_.cmdChangeDatabase_Click();
    ShowList(true);
  });
  connect(print, &QPushButton::clicked, this, [this, &ws] {
    model_.cmdPrint_Click();
    // The print handler fills model_.print_grid, which is then shown in its own window.
    ShowGridWindow(ws, model_.print_grid);
  });
  connect(ret, &QPushButton::clicked, this, [this] {
    model_.cmdReturn_Click();
    // Finished is what CreatePlayerDatabaseScreen listens for to switch back to the main menu.
    emit Finished();
  });

  // Relabel runs last because it touches widgets from every tab, all of which now exist.
  Relabel();
  ShowList(true);
  ShowLists();
  resize(1100, 700);
}

namespace {

// Builds a named combo box filled with the given items in order, so an item's index matches its
// position in the vector.
QComboBox* Choices(QWidget* parent, const char* name, const std::vector<std::string>& items) {
  auto* combo = new QComboBox(parent);
  combo->setObjectName(name);
  for (const auto& item : items) combo->addItem(Q(item));
  return combo;
}

}  // namespace

// The tab is built without a parent; addTab in the constructor reparents it into tabs_.
QWidget* FrmMembers::BuildListsTab() {
  auto* tab = new QWidget;
  auto* layout = new QVBoxLayout(tab);
  auto* body = new QHBoxLayout;
  body->addWidget(new QLabel("National Body", tab));
  std::vector<std::string> bodies;
  // The combo's index is the national body's position in NationalBodies, and that index is what
  // cboNBO_Click receives.
  for (const auto& b : NationalBodies()) bodies.push_back(b.name);
  cboNBO_ = Choices(tab, "cboNBO", bodies);
  body->addWidget(cboNBO_, 1);
  layout->addLayout(body);

  auto* files = new QGroupBox("Member List Files", tab);
  auto* files_grid = new QGridLayout(files);
  struct FileButton {
    const char* name;
    const char* caption;
    void (MembersScreen::*handler)();
  };
  const FileButton file_buttons[] = {
      {"cmdImportCSV", "Import CSV File", &M::cmdImportCSV_Click},
      {"cmdImportXML", "Import XML File", &M::cmdImportXML_Click},
      {"cmdExportCSV", "Export PD to CSV File", &M::cmdExportCSV_Click},
      {"cmdExportXML", "Export PD to XML File", &M::cmdExportXML_Click},
  };
  int i = 0;
  for (const FileButton& b : file_buttons) {
    auto* button = new QPushButton(b.caption, files);
    button->setObjectName(b.name);
    // Two buttons per row: i of 0 and 1 go to row 0, i of 2 and 3 go to row 1.
    files_grid->addWidget(button, i / 2, i % 2);
    ++i;
    // Each button captures its own member-function pointer, so a single lambda serves all four
    // file commands.
    connect(button, &QPushButton::clicked, this, [this, handler = b.handler] {
      (model_.*handler)();
      ShowList(true);
    });
  }
  layout->addWidget(files);

  auto* national = new QGroupBox("National Member List", tab);
  auto* nat = new QGridLayout(national);
  cmdDownload_ = new QPushButton(national);
  cmdDownload_->setObjectName("cmdDownload");
  cmdSetAll_ = new QPushButton(national);
  cmdSetAll_->setObjectName("cmdSetAllDetails");
  chkAppendWBU_ = new QCheckBox("Append WBU", national);
  chkAppendWBU_->setObjectName("Check1");
  // Relabel shows this box only when the national body code is "HRA".
  chkAppendWBU_->setToolTip("Check this box to append WBU database when downloading HRA database");
  nat->addWidget(cmdDownload_, 0, 0);
  nat->addWidget(chkAppendWBU_, 0, 1);
  nat->addWidget(cmdSetAll_, 1, 0, 1, 2);

  optRank_ = new QRadioButton("Strat by MP Rank", national);
  optRank_->setObjectName("optRank");
  optGradeBand_ = new QRadioButton("Strat by Grade Band", national);
  optGradeBand_->setObjectName("optGradeBand");
  nat->addWidget(optRank_, 2, 0);
  nat->addWidget(optGradeBand_, 2, 1);
  const char* const levels[] = {"B", "C", "D"};
  // Pointers to the member fields, so the loop can store each new combo box in its named field.
  QComboBox** ranks[] = {&cboStratB_, &cboStratC_, &cboStratD_};
  QComboBox** bands[] = {&cboBandB_, &cboBandC_, &cboBandD_};
  // Levels B, C and D occupy grid rows 3 to 5, leaving rows 6 and 7 free for the check boxes.
  for (int k = 0; k < 3; ++k) {
    auto* label = new QLabel(QString("Strat Level %1 from").arg(levels[k]), national);
    *ranks[k] = Choices(national, ("cboStrat" + std::string(levels[k])).c_str(), model_.rank_list);
    *bands[k] = Choices(national, ("cboGradeBand" + std::string(levels[k])).c_str(),
                        model_.grade_band_list);
    nat->addWidget(label, 3 + k, 0);
    auto* pair = new QHBoxLayout;
    pair->addWidget(*ranks[k], 1);
    pair->addWidget(*bands[k], 1);
    nat->addLayout(pair, 3 + k, 1);
  }
  chkExcNonMembers_ = new QCheckBox("Omit Non-Members", national);
  chkExcNonMembers_->setObjectName("chkExcNonMembers");
  chkReportOnly_ = new QCheckBox("Non-Interactive - Only show Final Report", national);
  chkReportOnly_->setObjectName("chkReportOnly");
  chkSetHandicaps_ = new QCheckBox("Handicaps by Grade", national);
  chkSetHandicaps_->setObjectName("chkSetHandicaps");
  nat->addWidget(chkExcNonMembers_, 6, 0);
  nat->addWidget(chkSetHandicaps_, 6, 1);
  nat->addWidget(chkReportOnly_, 7, 0, 1, 2);
  layout->addWidget(national);
  layout->addStretch();

  // A new national body changes captions, headings and rank lists, so Relabel runs before the list
  // is reset.
  connect(cboNBO_, &QComboBox::activated, this, [this](int index) {
    model_.cboNBO_Click(index);
    Relabel();
    ShowList(true);
  });
  connect(cmdDownload_, &QPushButton::clicked, this, [this] { model_.cmdDownload_Click(); });
  connect(cmdSetAll_, &QPushButton::clicked, this, [this] {
    model_.cmdSetAllDetails_Click();
    ShowList(true);
  });
  connect(chkAppendWBU_, &QCheckBox::toggled, this, [this](bool on) { model_.chkAppendWBU = on; });
  // Only the grade-band button is connected: both radio buttons share a parent and are
  // auto-exclusive, so this toggle fires whichever one the user picks. ShowLists' own setChecked
  // calls can also fire it, but they only write back the value the model already holds.
  connect(optGradeBand_, &QRadioButton::toggled, this, [this](bool on) {
    model_.strat.by_grade = on;
    ShowLists();
  });
  struct Tick {
    QCheckBox* box;
    bool StratSettings::*value;
  };
  // Each check box writes its own StratSettings flag through the captured member pointer.
  for (const Tick t : {Tick{chkExcNonMembers_, &StratSettings::exclude_non_members},
                       Tick{chkReportOnly_, &StratSettings::report_only},
                       Tick{chkSetHandicaps_, &StratSettings::set_handicaps}}) {
    connect(t.box, &QCheckBox::toggled, this,
            [this, value = t.value](bool on) { model_.strat.*value = on; });
  }
  struct Threshold {
    QComboBox* combo;
    int StratSettings::*value;
  };
  for (const Threshold t :
       {Threshold{cboStratB_, &StratSettings::strat_b},
        Threshold{cboStratC_, &StratSettings::strat_c},
        Threshold{cboStratD_, &StratSettings::strat_d},
        Threshold{cboBandB_, &StratSettings::band_b}, Threshold{cboBandC_, &StratSettings::band_c},
        Threshold{cboBandD_, &StratSettings::band_d}}) {
    // The combo's index itself is stored as the threshold, so it only stays meaningful while the
    // combo lists rank_list or grade_band_list in model order.
    connect(t.combo, &QComboBox::activated, this,
            [this, value = t.value](int i) { model_.strat.*value = i; });
  }
  return tab;
}

QWidget* FrmMembers::BuildEventsTab() {
  auto* tab = new QWidget;
  auto* layout = new QVBoxLayout(tab);
  lstEvents_ = new QListWidget(tab);
  lstEvents_->setObjectName("lstEvents");
  layout->addWidget(lstEvents_, 1);
  auto* lists = new QHBoxLayout;
  lvwMembers_ = new QTreeWidget(tab);
  lvwMembers_->setObjectName("lvwMembers");
  lvwMembers_->setRootIsDecorated(false);
  lvwNonMembers_ = new QTreeWidget(tab);
  lvwNonMembers_->setObjectName("lvwNonMembers");
  lvwNonMembers_->setRootIsDecorated(false);
  lists->addWidget(lvwMembers_);
  lists->addWidget(lvwNonMembers_);
  layout->addLayout(lists, 2);
  auto* prints = new QHBoxLayout;
  auto* print_members = new QPushButton("Print Member List", tab);
  print_members->setObjectName("cmdPrintMembers");
  auto* print_non = new QPushButton("Print Non-Member List", tab);
  print_non->setObjectName("cmdPrintNonMembers");
  prints->addWidget(print_members);
  prints->addWidget(print_non);
  prints->addStretch();
  layout->addLayout(prints);

  // The event list is reloaded every time the Events tab is opened.
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
    if (index != 2) return;
    model_.LoadEventList();
    // clear() moves the current row to -1, which fires currentRowChanged with -1; the guard in the
    // next handler skips it.
    lstEvents_->clear();
    for (const auto& e : model_.lstEvents) lstEvents_->addItem(Q(e.text));
  });
  connect(lstEvents_, &QListWidget::currentRowChanged, this, [this](int row) {
    // Skips -1 from a cleared list and any row beyond the loaded events.
    if (row < 0 || row >= static_cast<int>(model_.lstEvents.size())) return;
    // The model is given the event's stored slot, not the list row.
    model_.lstEvents_Click(model_.lstEvents[static_cast<size_t>(row)].slot);
    lvwMembers_->clear();
    for (const auto& p : model_.lvwMembers) {
      lvwMembers_->addTopLevelItem(
          new QTreeWidgetItem({QString::number(p.team), Q(p.name), Q(p.number)}));
    }
    lvwNonMembers_->clear();
    for (const auto& p : model_.lvwNonMembers) {
      lvwNonMembers_->addTopLevelItem(new QTreeWidgetItem({QString::number(p.team), Q(p.name)}));
    }
  });
  connect(print_members, &QPushButton::clicked, this, [this] {
    model_.cmdPrintMembers_Click();
    ShowGridWindow(model_.ws(), model_.print_grid);
  });
  connect(print_non, &QPushButton::clicked, this, [this] {
    model_.cmdPrintNonMembers_Click();
    ShowGridWindow(model_.ws(), model_.print_grid);
  });
  return tab;
}

// Rewrites every caption that depends on the selected national body's code, such as "HRA No." in
// the member list heading.
void FrmMembers::Relabel() {
  const QString code = Q(model_.Code());
  cmdDownload_->setText(Q(model_.DownloadCaption()));
  cmdSetAll_->setText(Q(model_.SetAllCaption()));
  chkAppendWBU_->setVisible(model_.Code() == "HRA");
  lvwMembers_->setHeaderLabels({"Team", "Member", code + " No."});
  lvwNonMembers_->setHeaderLabels({"Team", "Non-" + code + " Member"});
  const auto headings = model_.ListHeadings();
  list_model_->SetHeadings(headings);
  const auto labels = model_.RowLabels();
  for (int r = 0; r < M::kRowCount; ++r) {
    msgPlayer_->item(r, 0)->setText(Q(labels[static_cast<size_t>(r)]));
  }
  // Refilling the rank combos leaves their selection on the first item; ShowLists is what restores
  // the model's indices.
  for (QComboBox* combo : {cboStratB_, cboStratC_, cboStratD_}) {
    combo->clear();
    for (const auto& rank : model_.rank_list) combo->addItem(Q(rank));
  }
  // The rank row of the details grid is refilled only if that row carries a drop-down; dropDown
  // returns null otherwise.
  if (QComboBox* rank = dropDown(M::kRowRank)) {
    rank->clear();
    for (const auto& r : model_.rank_list) rank->addItem(Q(r));
  }
}

void FrmMembers::ShowLists() {
  const StratSettings& s = model_.strat;
  cboNBO_->setCurrentIndex(model_.cboNBO);
  optRank_->setChecked(!s.by_grade);
  optGradeBand_->setChecked(s.by_grade);
  cboStratB_->setCurrentIndex(s.strat_b);
  cboStratC_->setCurrentIndex(s.strat_c);
  cboStratD_->setCurrentIndex(s.strat_d);
  cboBandB_->setCurrentIndex(s.band_b);
  cboBandC_->setCurrentIndex(s.band_c);
  cboBandD_->setCurrentIndex(s.band_d);
  // Only the set matching the strat mode is enabled: rank thresholds when by_grade is false, grade
  // bands when it is true.
  for (QComboBox* c : {cboStratB_, cboStratC_, cboStratD_}) c->setEnabled(!s.by_grade);
  for (QComboBox* c : {cboBandB_, cboBandC_, cboBandD_}) c->setEnabled(s.by_grade);
  chkExcNonMembers_->setChecked(s.exclude_non_members);
  chkReportOnly_->setChecked(s.report_only);
  chkSetHandicaps_->setChecked(s.set_handicaps);
  chkAppendWBU_->setChecked(model_.chkAppendWBU);
}

// qobject_cast yields null when the cell has no widget or the widget is not a QComboBox.
QComboBox* FrmMembers::dropDown(int row) const {
  return qobject_cast<QComboBox*>(msgPlayer_->cellWidget(row, 1));
}

void FrmMembers::ShowList(bool reset) {
  // Reset or Refresh can move the list's current row; showing_ keeps that move out of
  // lvwPlayers_ItemClick.
  showing_ = true;
  if (reset) {
    list_model_->Reset();
  } else {
    list_model_->Refresh();
  }
  const int sort = model_.SortColumn();
  if (sort >= 0) {
    // The hidden sort-key column cannot show an arrow, so sorting by it marks the surname column
    // instead.
    lvwPlayers_->horizontalHeader()->setSortIndicator(
        sort == M::kColSortKey ? M::kColSurname : sort,
        model_.SortAscending() ? Qt::AscendingOrder : Qt::DescendingOrder);
  }
  // Cleared before ShowModel, which returns at once while showing_ is set.
  showing_ = false;
  ShowModel();
}

void FrmMembers::ShowModel() {
  // Also guards nested calls, such as a combo or list signal fired while values are being shown.
  if (showing_) return;
  showing_ = true;
  for (int r = 0; r < M::kRowCount; ++r) {
    const std::string& value = model_.msgPlayer[static_cast<size_t>(r)];
    if (QComboBox* combo = dropDown(r)) {
      // Drop-down rows show the model's Choice index rather than the text in msgPlayer.
      combo->setCurrentIndex(model_.Choice(r));
    } else {
      msgPlayer_->item(r, 1)->setText(Q(value));
    }
  }
  txtCount_->setText(Q(model_.txtCount));
  txtFileName_->setText(Q(model_.txtFileName));
  // Puts the cursor back at the start so a long file path shows from its beginning.
  txtFileName_->setCursorPosition(0);
  lblFilter_->setText(model_.letter.empty() ? QString("All players")
                                            : "Surnames " + Q(model_.letter));
  chkNBOInput_->setChecked(model_.chkNBOInput);
  // With no selection (-1), both the selection and the current index are cleared, so clicking any
  // row next fires currentRowChanged.
  if (model_.selected >= 0) {
    const QModelIndex index = list_model_->index(model_.selected, 0);
    lvwPlayers_->selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    lvwPlayers_->scrollTo(index);
  } else {
    lvwPlayers_->selectionModel()->clearSelection();
    lvwPlayers_->selectionModel()->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
  }
  showing_ = false;
}

// Every external edit of a detail goes through the model first, then the whole form is redisplayed
// from it.
void FrmMembers::SetDetailText(int row, const std::string& text) {
  model_.msgPlayer_SetText(row, text);
  ShowModel();
}

bool FrmMembers::eventFilter(QObject* watched, QEvent* event) {
  // While a cell is being edited its editor has the keys, so this is Delete on the grid itself.
  if (watched == msgPlayer_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
    SetDetailText(msgPlayer_->currentRow(), {});
    // Consumes the key so the grid does not also handle it.
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void FrmMembers::ContextMenu(const QPoint& pos) {
  // Clicks below the last row give -1 and open no menu.
  const int row = msgPlayer_->rowAt(pos.y());
  if (row < 0) return;
  QMenu menu(this);
  QAction* cut = menu.addAction("Cut");
  QAction* copy = menu.addAction("Copy");
  QAction* paste = menu.addAction("Paste");
  QAction* chosen = menu.exec(msgPlayer_->viewport()->mapToGlobal(pos));
  // The text comes from the model, not the cell, and is copied before a cut clears it.
  const std::string text = model_.msgPlayer[static_cast<size_t>(row)];
  if (chosen == cut || chosen == copy) QApplication::clipboard()->setText(Q(text));
  if (chosen == cut) SetDetailText(row, {});
  if (chosen == paste) SetDetailText(row, S(QApplication::clipboard()->text()));
}

// The form is parented to the hosted screen, and that screen is what the shell shows and switches
// away from.
MainScreen* CreatePlayerDatabaseScreen(Shell& shell) {
  auto* screen = new HostedScreen(shell, ScreenId::kPlayerDatabase);
  auto* view = new FrmMembers(shell.ws(), screen);
  screen->setWindowTitle(view->windowTitle());
  screen->layout()->addWidget(view);
  screen->resize(view->size());
  // When the form emits Finished, the shell shows the main menu in place of this screen.
  QObject::connect(view, &FrmMembers::Finished, screen,
                   [&shell] { shell.Show(ScreenId::kMainMenu); });
  return screen;
}

}  // namespace swiss
