/*
 * Shows a ScorerScreen model and forwards its events. Each widget, as it is built, pushes a
 * refresher onto refreshers_ that copies its model fields into it; ShowModel runs them in creation
 * order, then starts, restarts or stops the two polling timers from the model's intervals. Button,
 * timer and most combo events call a model handler through Run, which calls ShowModel after it and
 * emits Finished once the model sets returned. showing_ is true during ShowModel so tick and tab
 * signals raised by the refreshers do not write back. FrmBMSettings builds one editor per
 * ScorerOption, writes edits into its own settings model by key, and accepts once a button handler
 * sets closed.
 */
#include "ui/frm_bridgemate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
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
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "app/text.h"
#include "ui/shell.h"

namespace swiss {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Items are rebuilt only when the count differs, so a list of the same length keeps the texts
// already shown; e.g. 3 items and a 3-entry list skip the rebuild. setCurrentIndex does not raise
// activated, so refreshing never calls a handler.
void FillCombo(QComboBox* box, const std::vector<std::string>& items, int index) {
  if (box->count() != static_cast<int>(items.size())) {
    box->clear();
    for (const auto& i : items) box->addItem(Q(i));
  }
  box->setCurrentIndex(index);
}

// Row needs size() and operator[] yielding strings. Headers and row count are reset on every call,
// existing items are reused, and cells beyond the header count are not filled.
template <class Row>
void FillTable(QTableWidget* t, const std::vector<std::string>& headers, const std::vector<Row>& rows) {
  t->setColumnCount(static_cast<int>(headers.size()));
  QStringList labels;
  for (const auto& h : headers) labels << Q(h);
  t->setHorizontalHeaderLabels(labels);
  t->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const auto& row = rows[static_cast<size_t>(r)];
    for (int c = 0; c < static_cast<int>(row.size()) && c < t->columnCount(); ++c) {
      auto* item = t->item(r, c);
      if (!item) t->setItem(r, c, item = new QTableWidgetItem);
      item->setText(Q(row[static_cast<size_t>(c)]));
    }
  }
}

// A read-only, row-selecting table whose columns fit their text and whose last column stretches.
QTableWidget* List(const char* name, QWidget* parent) {
  auto* t = new QTableWidget(parent);
  t->setObjectName(name);
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  t->setSelectionBehavior(QAbstractItemView::SelectRows);
  t->verticalHeader()->hide();
  t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  t->horizontalHeader()->setStretchLastSection(true);
  return t;
}

// Buttons whose function another piece of work builds: shown, disabled, with a tooltip.
void Unbuilt(QWidget* w, const char* what) {
  w->setEnabled(false);
  // The tooltip joins the description and the suffix, e.g. "The live ranking upload is not built
  // yet".
  w->setToolTip(QString(what) + " is not built yet");
}

}  // namespace

FrmBridgemate::FrmBridgemate(Workspace& ws, QWidget* parent)
    : QWidget(parent), ws_(ws), model_(ws) {
  // The form's object name comes from the model class's kForm constant.
  setObjectName(ScorerScreen::kForm);
  auto* layout = new QVBoxLayout(this);

  auto* top = new QHBoxLayout;
  layout->addLayout(top);
  auto label = [this](const char* text) { return new QLabel(text, this); };
  top->addWidget(label("Scorer"));
  auto* unit = Combo("cboUnit");
  top->addWidget(unit);
  // activated fires only on a user's choice, never on setCurrentIndex, so a refresher filling the
  // combo does not call back into the model.
  connect(unit, &QComboBox::activated, this, [this](int i) { Run([=, this] { model_.cboUnit_Click(i); }); });
  refreshers_.push_back([this, unit] { FillCombo(unit, model_.cboUnit, model_.unit_index); });
  top->addWidget(label("Session"));
  auto* session = Combo("cboSession");
  top->addWidget(session);
  connect(session, &QComboBox::activated, this,
          [this](int i) { Run([=, this] { model_.cboSession_Click(i); }); });
  refreshers_.push_back([this, session] {
    FillCombo(session, model_.cboSession, model_.session_index);
    session->setEnabled(model_.session_enabled);
  });
  top->addWidget(label("Sections"));
  auto* section = Combo("cboSection");
  top->addWidget(section);
  // The section choice is only stored: no handler runs and nothing is redrawn until the next
  // event.
  connect(section, &QComboBox::activated, this, [this](int i) { model_.section_index = i; });
  refreshers_.push_back([this, section] { FillCombo(section, model_.cboSection, model_.section_index); });
  top->addWidget(label("Receive up to"));
  auto* receive = Combo("cboReceiveRound");
  top->addWidget(receive);
  connect(receive, &QComboBox::activated, this,
          [this](int i) { Run([=, this] { model_.cboReceiveRound_Click(i); }); });
  refreshers_.push_back([this, receive] {
    FillCombo(receive, model_.cboReceiveRound, model_.receive_round_index);
  });
  top->addStretch();
  auto* status = new QLabel(this);
  status->setObjectName("lblStatus");
  status->setFrameShape(QFrame::Panel);
  status->setMinimumWidth(90);
  status->setAlignment(Qt::AlignCenter);
  top->addWidget(status);
  refreshers_.push_back([this, status] {
    status->setText(Q(model_.lblStatus));
    // The status panel turns green only when the text is exactly "Active".
    status->setStyleSheet(model_.lblStatus == "Active" ? "background: #9be59b" : "");
  });

  auto* body = new QHBoxLayout;
  layout->addLayout(body, 1);
  body->addWidget(BuildControl());
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName("tabMain");
  body->addWidget(tabs_, 1);

  auto* results = List("lvwResults", this);
  // Turns off the last-column stretch that List set.
  results->horizontalHeader()->setStretchLastSection(false);
  tabs_->addTab(results, "Results Received");
  refreshers_.push_back([this, results] {
    // Headers come from the model, so the column set can change between refreshes.
    FillTable(results, model_.results_columns, model_.lvwResults);
    // A result that replaced an earlier one is shown by the list's colour.
    results->setStyleSheet(model_.results_recolour ? "QTableWidget { background: #fff3c4; }" : "");
  });

  auto* missing_page = new QWidget(this);
  auto* missing_layout = new QVBoxLayout(missing_page);
  auto* missing_top = new QHBoxLayout;
  missing_layout->addLayout(missing_top);
  auto* optMissing = new QRadioButton("Missing Scores", missing_page);
  optMissing->setObjectName("optMissingScores");
  auto* optRound = new QRadioButton("Round Data", missing_page);
  optRound->setObjectName("optRoundData");
  auto* missing_round = Combo("cboMissingRound");
  missing_top->addWidget(optMissing);
  missing_top->addWidget(optRound);
  missing_top->addWidget(missing_round);
  missing_top->addStretch();
  connect(optMissing, &QRadioButton::clicked, this,
          [this] { Run([this] { model_.optMissingScores = true; model_.Refresh(); }); });
  connect(optRound, &QRadioButton::clicked, this,
          [this] { Run([this] { model_.optMissingScores = false; model_.Refresh(); }); });
  connect(missing_round, &QComboBox::activated, this, [this](int i) {
    Run([=, this] { model_.missing_round_index = i; model_.Refresh(); });
  });
  auto* lvwMissing = List("lvwMissing", missing_page);
  missing_layout->addWidget(lvwMissing, 2);
  missing_layout->addWidget(new QLabel("Suspicious results", missing_page));
  auto* anomalies = new QListWidget(missing_page);
  anomalies->setObjectName("lstAnomalies");
  anomalies->setFont(QFont("Monospace"));
  missing_layout->addWidget(anomalies, 1);
  tabs_->addTab(missing_page, "Missing Scores / Anomalies");
  refreshers_.push_back([=, this] {
    optMissing->setChecked(model_.optMissingScores);
    optRound->setChecked(!model_.optMissingScores);
    FillCombo(missing_round, model_.cboMissingRound, model_.missing_round_index);
    // Copied into a vector because FillTable takes its headers as std::vector<std::string>.
    std::vector<std::string> headers(kMissingColumns.begin(), kMissingColumns.end());
    FillTable(lvwMissing, headers, model_.lvwMissing);
    // The anomaly list is cleared and refilled on every ShowModel.
    anomalies->clear();
    for (const auto& a : model_.lstAnomalies) anomalies->addItem(Q(a));
  });

  auto* players = List("lvwPlayers", this);
  tabs_->addTab(players, "Player Names");
  refreshers_.push_back([this, players] {
    FillTable(players, {"Section", "Table", "Seat", "Team", "Name", "Number"}, model_.lvwPlayers);
  });
  // "&&" shows one literal ampersand; a single & would mark a keyboard mnemonic.
  tabs_->addTab(BuildDisplay(), "Rankings && Display");
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int i) {
    // The refresher below sets the current tab, which raises currentChanged; the showing_ test
    // keeps that from calling tab_Click.
    if (!showing_) Run([=, this] { model_.tab_Click(i); });
  });
  refreshers_.push_back([this] { tabs_->setCurrentIndex(model_.tab); });

  // Both timers start stopped; ShowModel starts them from the model's intervals.
  tmrResults_ = new QTimer(this);
  tmrResults_->setObjectName("tmrResults");
  tmrNumbers_ = new QTimer(this);
  tmrNumbers_->setObjectName("tmrNumbers");
  connect(tmrResults_, &QTimer::timeout, this, [this] { Run([this] { model_.tmrResults_Timer(); }); });
  connect(tmrNumbers_, &QTimer::timeout, this, [this] { Run([this] { model_.tmrNumbers_Timer(); }); });

  // Loading through Run gives the first ShowModel, so widgets are filled and timers started before
  // the caption is read.
  Run([this] { model_.Form_Load(); });
  setWindowTitle(Q(model_.caption));
}

QComboBox* FrmBridgemate::Combo(const char* name) {
  auto* box = new QComboBox(this);
  box->setObjectName(name);
  // The combo widens to its longest item.
  box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  return box;
}

QPushButton* FrmBridgemate::Button(const char* name, const char* caption,
                                   void (ScorerScreen::*handler)()) {
  auto* b = new QPushButton(caption, this);
  b->setObjectName(name);
  // With a null handler no click is connected, leaving the caller to wire the button or disable
  // it; otherwise the click runs the member through Run.
  if (handler) connect(b, &QPushButton::clicked, this, [this, handler] { Run([=, this] { (model_.*handler)(); }); });
  return b;
}

// Binds a checkbox to a bool member both ways: toggled writes the member unless showing_ is set,
// and the refresher writes the box from the member. Ticks do not go through Run, so nothing is
// redrawn after one.
QCheckBox* FrmBridgemate::Tick(const char* name, const char* caption, bool ScorerScreen::*member) {
  auto* c = new QCheckBox(caption, this);
  c->setObjectName(name);
  connect(c, &QCheckBox::toggled, this, [this, member](bool on) {
    if (!showing_) model_.*member = on;
  });
  refreshers_.push_back([this, c, member] { c->setChecked(model_.*member); });
  return c;
}

QWidget* FrmBridgemate::BuildControl() {
  auto* box = new QGroupBox("Session", this);
  auto* v = new QVBoxLayout(box);
  // Pairs a button with the model flag that decides whether it is enabled.
  struct Enabled {
    QPushButton* button;
    bool ScorerScreen::*flag;
  };
  std::vector<Enabled> enabled = {
      {Button("cmdCreate", "Create Database", &ScorerScreen::cmdCreate_Click), &ScorerScreen::cmdCreate_enabled},
      {Button("cmdLaunch", "Launch BCS", &ScorerScreen::cmdLaunch_Click), &ScorerScreen::cmdLaunch_enabled},
      {Button("cmdReadAll", "Read All Results", &ScorerScreen::cmdReadAll_Click), &ScorerScreen::cmdReadAll_enabled},
      {Button("cmdReadNumbers", "Read Player Numbers from BCS", &ScorerScreen::cmdReadNumbers_Click),
       &ScorerScreen::cmdReadNumbers_enabled},
      {Button("cmdWriteNames", "Write Names to BCS", &ScorerScreen::cmdWriteNames_Click),
       &ScorerScreen::cmdWriteNames_enabled},
  };
  for (const Enabled& e : enabled) {
    v->addWidget(e.button);
    // e is captured by value, so each refresher keeps its own pair after the local vector is gone.
    refreshers_.push_back([this, e] { e.button->setEnabled(model_.*e.flag); });
  }
  auto* update_row = new QHBoxLayout;
  auto* update_round = Combo("cboUpdateRound");
  // The update round is only stored; cmdUpdate_Click reads it when clicked.
  connect(update_round, &QComboBox::activated, this, [this](int i) { model_.update_round_index = i; });
  refreshers_.push_back([this, update_round] {
    FillCombo(update_round, model_.cboUpdateRound, model_.update_round_index);
  });
  update_row->addWidget(Button("cmdUpdate", "Update Movement", &ScorerScreen::cmdUpdate_Click));
  update_row->addWidget(update_round);
  v->addLayout(update_row);
  v->addWidget(Tick("chkAddVisitors", "Add Visitors to Player Database", &ScorerScreen::chkAddVisitors));
  auto* settings = Button("cmdSettings", "Set BCS Options", nullptr);
  // This button has no model handler; it opens the options dialog.
  connect(settings, &QPushButton::clicked, this, &FrmBridgemate::OpenSettings);
  v->addWidget(settings);
  auto* import_names = Button("cmdImportNames", "Copy BCS Player Names Table to Scorer Database", nullptr);
  Unbuilt(import_names, "Importing names into the player database");
  v->addWidget(import_names);
  auto* import_db = Button("cmdImportBMPlayerDB", "", nullptr);
  // The caption is built once from the startup's national body code and no refresher updates it.
  import_db->setText(Q("Copy " + ws_.startup.NationalBodyCode + " BCS-Database to Scorer Database"));
  Unbuilt(import_db, "Importing names into the player database");
  v->addWidget(import_db);
  v->addWidget(Button("cmdRestart", "Restart", &ScorerScreen::cmdRestart_Click));
  v->addStretch();
  auto* path_label = new QLabel(box);
  path_label->setObjectName("txtDatabase");
  path_label->setWordWrap(true);
  path_label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  v->addWidget(path_label);
  auto* bm_file = new QLabel(box);
  bm_file->setObjectName("txtBMFile");
  bm_file->setWordWrap(true);
  v->addWidget(bm_file);
  refreshers_.push_back([this, path_label, bm_file] {
    // An empty database path shows a placeholder instead of a blank line.
    path_label->setText(model_.txtDatabase.empty() ? "No database yet" : Q(model_.txtDatabase));
    bm_file->setText("Control program: " + Q(model_.txtBMFile));
  });
  auto* ret = Button("cmdReturn", "Return", &ScorerScreen::cmdReturn_Click);
  // Return shares displays_enabled with the Ranks, Matches and Travellers buttons.
  refreshers_.push_back([this, ret] { ret->setEnabled(model_.displays_enabled); });
  v->addWidget(ret);
  return box;
}

QWidget* FrmBridgemate::BuildDisplay() {
  auto* page = new QWidget(this);
  auto* grid = new QGridLayout(page);
  auto* display = new QGroupBox("Display", page);
  auto* dv = new QVBoxLayout(display);
  auto* notepad = new QRadioButton("Notepad", display);
  notepad->setObjectName("optNotepad");
  auto* htm = new QRadioButton("Web Table", display);
  htm->setObjectName("optHTM");
  auto* scroll = new QRadioButton("Scroll", display);
  scroll->setObjectName("optScroll");
  Unbuilt(scroll, "The scrolling display page");
  dv->addWidget(notepad);
  dv->addWidget(htm);
  dv->addWidget(scroll);
  // Each handler sets both flags directly, leaving one of the pair true; these clicks do not go
  // through Run, so nothing is redrawn.
  connect(notepad, &QRadioButton::clicked, this, [this] { model_.optNotepad = true; model_.optHTM = false; });
  connect(htm, &QRadioButton::clicked, this, [this] { model_.optNotepad = false; model_.optHTM = true; });
  refreshers_.push_back([=, this] {
    notepad->setChecked(model_.optNotepad);
    htm->setChecked(model_.optHTM);
  });
  grid->addWidget(display, 0, 0);

  auto* options = new QGroupBox("Ranking", page);
  auto* ov = new QVBoxLayout(options);
  ov->addWidget(Tick("chkNextAssigns", "Ranks + Next Round Assigns", &ScorerScreen::chkNextAssigns));
  ov->addWidget(Tick("chkBoardsPlayed", "Ranks + Boards Played", &ScorerScreen::chkBoardsPlayed));
  ov->addWidget(Tick("chkCurrentMatch", "Ranks + Current Match Score", &ScorerScreen::chkCurrentMatch));
  ov->addWidget(Tick("chkOmitUnfinished", "Ranks - Omit Unfinished Matches", &ScorerScreen::chkOmitUnfinished));
  ov->addWidget(Tick("chkTeamNamesOnly", "Ranks - TeamNames Only ", &ScorerScreen::chkTeamNamesOnly));
  ov->addWidget(Tick("chkTeamOrder", "Ranks in Team Order", &ScorerScreen::chkTeamOrder));
  ov->addWidget(Tick("chkRoundOneCorrection", "Treat Round One Correction as original ",
                     &ScorerScreen::chkRoundOneCorrection));
  grid->addWidget(options, 0, 1);

  auto* show = new QGroupBox("Show", page);
  auto* sv = new QGridLayout(show);
  auto* ranks = Button("cmdRanks", "Ranks", &ScorerScreen::cmdRanks_Click);
  auto* matches = Button("cmdMatches", "Matches", &ScorerScreen::cmdMatches_Click);
  auto* travellers = Button("cmdTravellers", "Travellers", &ScorerScreen::cmdTravellers_Click);
  sv->addWidget(ranks, 0, 0);
  sv->addWidget(matches, 1, 0);
  sv->addWidget(travellers, 2, 0);
  sv->addWidget(Tick("chkRanksCycle", "Ranks after each batch", &ScorerScreen::chkRanksCycle), 0, 1);
  auto* matches_cycle = Tick("chkMatchesCycle", "Matches after each batch", &ScorerScreen::chkMatchesCycle);
  Unbuilt(matches_cycle, "The scrolling display page");
  sv->addWidget(matches_cycle, 1, 1);
  refreshers_.push_back([=, this] {
    for (QPushButton* b : {ranks, matches, travellers}) b->setEnabled(model_.displays_enabled);
  });
  grid->addWidget(show, 1, 0);

  auto* web = new QGroupBox("Live ranking upload", page);
  auto* form = new QFormLayout(web);
  // The four fields are created disabled and are not bound to any model field.
  for (const auto& [name, caption] : std::vector<std::pair<const char*, const char*>>{
           {"txtHostName", "Host"}, {"txtUserName", "User"}, {"txtPassword", "Password"}, {"txtWebPage", "Web page"}}) {
    auto* edit = new QLineEdit(web);
    edit->setObjectName(name);
    // Only the password field hides its text.
    if (std::string(name) == "txtPassword") edit->setEchoMode(QLineEdit::Password);
    Unbuilt(edit, "The live ranking upload");
    form->addRow(caption, edit);
  }
  auto* web_update = new QCheckBox("Web Update", web);
  web_update->setObjectName("chkWebUpdate");
  Unbuilt(web_update, "The live ranking upload");
  auto* test_upload = Button("cmdTestUpload", "Test Upload", nullptr);
  Unbuilt(test_upload, "The live ranking upload");
  form->addRow(web_update, test_upload);
  auto* log = new QListWidget(web);
  log->setObjectName("lstLog");
  form->addRow(log);
  form->addRow(Button("cmdClearLog", "Clear Log", &ScorerScreen::cmdClearLog_Click));
  refreshers_.push_back([this, log] {
    log->clear();
    for (const auto& l : model_.lstLog) log->addItem(Q(l));
  });
  grid->addWidget(web, 1, 1);

  auto* scroll_row = new QHBoxLayout;
  auto* folder = new QLabel(page);
  folder->setObjectName("txtScrollFolder");
  scroll_row->addWidget(new QLabel("Scroll folder:", page));
  scroll_row->addWidget(folder, 1);
  auto* change = Button("cmdScrollFolder", "Change Location of Scroll File", &ScorerScreen::cmdScrollFolder_Click);
  Unbuilt(change, "The scrolling display page");
  scroll_row->addWidget(change);
  refreshers_.push_back([this, folder] { folder->setText(Q(model_.txtScrollFolder)); });
  grid->addLayout(scroll_row, 2, 0, 1, 2);
  // The empty fourth row takes the spare height, keeping the groups at the top.
  grid->setRowStretch(3, 1);
  return page;
}

// The handler runs first, then the widgets are refreshed, and only then is Finished emitted when
// the model set returned.
void FrmBridgemate::Run(const std::function<void()>& handler) {
  handler();
  ShowModel();
  if (model_.returned) emit Finished();
}

void FrmBridgemate::ShowModel() {
  showing_ = true;
  for (const auto& r : refreshers_) r();
  // An interval of 0 or less stops the timer. A running timer with an unchanged interval is left
  // alone, because start would reset its countdown; e.g. running at 5000 with a model value of
  // 5000 keeps going, 2000 restarts it at 2000.
  auto sync = [](QTimer* t, int interval) {
    if (interval <= 0) {
      t->stop();
    } else if (!t->isActive() || t->interval() != interval) {
      t->start(interval);
    }
  };
  sync(tmrResults_, model_.tmrResults_interval);
  sync(tmrNumbers_, model_.tmrNumbers_interval);
  showing_ = false;
}

// The options dialog gets its own settings model built from the same workspace; ShowModel
// afterwards restarts the timers from this model's intervals.
void FrmBridgemate::OpenSettings() {
  // No polling while the options are edited: the dialog is modal.
  tmrResults_->stop();
  tmrNumbers_->stop();
  FrmBMSettings dialog(ws_, this);
  dialog.exec();
  ShowModel();
}

FrmBMSettings::FrmBMSettings(Workspace& ws, QWidget* parent) : QDialog(parent), model_(ws) {
  setObjectName(ScorerSettingsScreen::kForm);
  // The option list must be loaded before the editors are built from it.
  model_.Form_Load();
  setWindowTitle(Q(model_.caption));
  auto* layout = new QVBoxLayout(this);
  auto* area = new QScrollArea(this);
  area->setWidgetResizable(true);
  auto* inner = new QWidget(area);
  auto* grid = new QGridLayout(inner);
  // Options fill three column pairs top to bottom: per_column is the size divided by 3, rounded
  // up. With 10 options it is 4, so options 0 to 3 use grid column 0, 4 to 7 column 2 and 8 to 9
  // column 4.
  const int per_column = static_cast<int>((model_.options.size() + 2) / 3);
  for (size_t i = 0; i < model_.options.size(); ++i) {
    ScorerOption& o = model_.options[i];
    const int row = static_cast<int>(i) % per_column, col = static_cast<int>(i) / per_column * 2;
    // The key is copied so each lambda keeps its own string instead of pointing into options.
    const std::string key = o.key;
    QWidget* editor = nullptr;
    switch (o.kind) {
      case ScorerOption::Kind::kCheck: {
        auto* c = new QCheckBox(Q(o.caption), inner);
        // A check is stored as "1" or "0", and the refresher reads "1" as checked.
        connect(c, &QCheckBox::toggled, this, [this, key](bool on) { model_.SetValue(key, on ? "1" : "0"); });
        refreshers_.push_back([this, c, key] { c->setChecked(model_.Option(key)->value == "1"); });
        grid->addWidget(c, row, col, 1, 2);
        editor = c;
        break;
      }
      case ScorerOption::Kind::kNumber: {
        auto* s = new QSpinBox(inner);
        s->setRange(0, 999);
        // setValue from the refresher also raises valueChanged, which stores the shown number back
        // through SetValue; a non-numeric value shows as 0.
        connect(s, &QSpinBox::valueChanged, this, [this, key](int v) { model_.SetValue(key, std::to_string(v)); });
        refreshers_.push_back([this, s, key] {
          const std::string v = model_.Option(key)->value;
          s->setValue(IsNumeric(v) ? std::stoi(v) : 0);
        });
        editor = s;
        break;
      }
      case ScorerOption::Kind::kList: {
        auto* b = new QComboBox(inner);
        for (const auto& item : o.items) b->addItem(Q(item));
        // The chosen index is stored as a decimal string; activated fires only on a user's choice.
        connect(b, &QComboBox::activated, this, [this, key](int v) { model_.SetValue(key, std::to_string(v)); });
        refreshers_.push_back([this, b, key] {
          const std::string v = model_.Option(key)->value;
          b->setCurrentIndex(IsNumeric(v) ? std::stoi(v) : 0);
        });
        editor = b;
        break;
      }
      case ScorerOption::Kind::kText: {
        auto* e = new QLineEdit(inner);
        // textEdited fires only on typing, not on setText, so the refresher does not write back.
        connect(e, &QLineEdit::textEdited, this, [this, key](const QString& v) { model_.SetValue(key, v.toStdString()); });
        refreshers_.push_back([this, e, key] { e->setText(Q(model_.Option(key)->value)); });
        editor = e;
        break;
      }
    }
    editor->setObjectName(Q(o.key));
    // A check carries its own caption across both columns; every other kind gets a label and an
    // editor side by side.
    if (o.kind != ScorerOption::Kind::kCheck) {
      grid->addWidget(new QLabel(Q(o.caption), inner), row, col);
      grid->addWidget(editor, row, col + 1);
    }
  }
  area->setWidget(inner);
  layout->addWidget(area, 1);
  auto* buttons = new QHBoxLayout;
  layout->addLayout(buttons);
  // Each button runs its handler, redraws every editor, and accepts the dialog once the model sets
  // closed.
  auto add = [&](const char* name, const QString& caption, void (ScorerSettingsScreen::*handler)()) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    buttons->addWidget(b);
    connect(b, &QPushButton::clicked, this, [this, handler] {
      (model_.*handler)();
      ShowModel();
      if (model_.closed) accept();
    });
    return b;
  };
  add("cmdStoreClub", "Store Options as Club Defaults", &ScorerSettingsScreen::cmdStoreClub_Click);
  add("cmdRestoreClub", "Restore Options to Club Defaults", &ScorerSettingsScreen::cmdRestoreClub_Click);
  add("cmdNational", Q(model_.cmdNational_caption), &ScorerSettingsScreen::cmdNational_Click);
  auto* reset = add("cmdResetBM", "Reset Bridgemates when BCS running", &ScorerSettingsScreen::cmdResetBM_Click);
  // Whether reset is offered is read once, when the dialog is built.
  reset->setVisible(model_.cmdResetBM_visible);
  buttons->addStretch();
  // Enter activates OK.
  add("cmdOK", "OK", &ScorerSettingsScreen::cmdOK_Click)->setDefault(true);
  add("cmdCancel", "Cancel", &ScorerSettingsScreen::cmdCancel_Click);
  // Fills the editors before the dialog first shows, then widens it by 200 pixels at a fixed
  // height of 600.
  ShowModel();
  resize(sizeHint().width() + 200, 600);
}

void FrmBMSettings::ShowModel() {
  // There is no showing_ flag here, so editor signals raised by these refreshers still reach the
  // model.
  for (const auto& r : refreshers_) r();
}

}  // namespace swiss
