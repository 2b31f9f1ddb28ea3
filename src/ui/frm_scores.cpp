/*
 * Builds the score-entry screen over a ScoresScreen model. It has lists for session, section,
 * table or Australian team and round; the score card, edited through ScoreCardGrid; a summary
 * table; adjustment lists; option checkboxes; weighted-score rows; and buttons. Most control
 * events go through forward: BoxToModel copies the weighted rows into the model, the model's
 * handler runs, and Refresh redraws the lists, grids and rows from the model. refreshing_ makes
 * signals raised during Refresh do nothing. The help and missing-scores windows are created on
 * first use and then reused.
 */
#include "ui/frm_scores.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <functional>

#include "ui/frm_missing_scores.h"
#include "ui/frm_score_table.h"
#include "ui/grid_editing.h"
#include "ui/shell.h"

namespace swiss {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

QComboBox* Combo(QWidget* parent, const char* name) {
  auto* c = new QComboBox(parent);
  c->setObjectName(name);
  return c;
}

QCheckBox* Check(QWidget* parent, const char* name, const char* caption, bool value) {
  auto* c = new QCheckBox(caption, parent);
  c->setObjectName(name);
  c->setChecked(value);
  return c;
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setFocusPolicy(Qt::NoFocus);  // the keyboard stays in the score cell
  return b;
}

// Signals are blocked for the whole call. The items are replaced only when the count differs or
// some text differs: for example, ["1","2"] against ["1","3"] is rebuilt, while an identical list
// is left alone and only its index is set. A current value of -1 leaves no item selected.
void SetItems(QComboBox* box, const QStringList& items, int current) {
  QSignalBlocker block(box);
  bool same = box->count() == items.size();
  for (int i = 0; same && i < items.size(); ++i) same = box->itemText(i) == items[i];
  if (!same) {
    box->clear();
    box->addItems(items);
  }
  box->setCurrentIndex(current);
}

QStringList Texts(const std::vector<int>& values) {
  QStringList out;
  for (int v : values) out << QString::number(v);
  return out;
}

QStringList Texts(const std::vector<std::string>& values) {
  QStringList out;
  for (const auto& v : values) out << Q(v);
  return out;
}

}  // namespace

// The card for the editing layer: the score cell of the current row is the only one that takes
// typing, and every key in it goes through the screen's key handler.
class ScoreCardGrid : public EditableGrid {
 public:
  // before runs ahead of every key or character the editor handles. FrmScores passes BoxToModel,
  // so the model sees the current weighted rows before acting on the key.
  ScoreCardGrid(ScoresScreen& model, std::function<void()> before)
      : m_(model), before_(std::move(before)) {}

  int Rows() const override { return static_cast<int>(m_.card.size()); }
  int Columns() const override { return kCardColumns; }
  // Columns beyond the model's heading list get an empty heading.
  std::string Heading(int c) const override {
    return c < static_cast<int>(m_.card_columns.size()) ? m_.card_columns[c] : std::string();
  }
  std::string Text(int r, int c) const override { return m_.card[r].cells[c]; }
  QVariant Look(int, int c, int role) const override {
    // Only the board column and the columns from kColNSPlus onward are right-aligned; every other
    // column keeps the default look.
    if (role == Qt::TextAlignmentRole && (c == kColBd || c >= kColNSPlus)) {
      return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    }
    return {};
  }
  // The model's row is 1-based and the grid's is 0-based, so model row 1 is grid row 0. Open does
  // the reverse.
  int CurrentRow() const override { return m_.row - 1; }
  int CurrentColumn() const override { return kColScore; }
  bool Editing() const override { return m_.editor_visible; }
  std::string EditText() const override { return m_.txtScore; }
  void SetEditText(const std::string& text) override { m_.txtScore = text; }
  int MaxEditLength() const override { return static_cast<int>(ScoresScreen::kMaxEntryLength); }

  // A click on any cell of a row opens the editor in that row's score cell, starting empty.
  void Click(int r, int) override { Open(r, {}); }
  // From the grid, only Enter and Delete open the editor, with empty text. Returning false leaves
  // every other key to the view.
  bool GridKey(CellKey key) override {
    if (key != CellKey::kEnter && key != CellKey::kDelete) return false;
    Open(m_.row - 1, {});
    return true;
  }
  // A typed character opens the editor on the current row with that character as its text: typing
  // "4" opens it holding "4".
  bool GridChar(const std::string& ch) override {
    Open(m_.row - 1, ch);
    return true;
  }
  // Enter goes to the model's key-press handler together with the 1-based row; Up, Down and Escape
  // go to its key-down handler. Delete does nothing here beyond the before callback.
  void EditorKey(CellKey key) override {
    before_();
    switch (key) {
      case CellKey::kEnter:
        m_.txtScore_KeyPress(m_.row, kKeyEnter);
        break;
      case CellKey::kUp:
        m_.txtScore_KeyDown(kKeyUp);
        break;
      case CellKey::kDown:
        m_.txtScore_KeyDown(kKeyDown);
        break;
      case CellKey::kEscape:
        m_.txtScore_KeyDown(kKeyEscape);
        break;
      case CellKey::kDelete:
        break;
    }
  }
  // Only the first byte of ch is passed, converted to unsigned char so that bytes above 127 do not
  // become negative. The model's answer is handed back to the editing layer.
  bool EditorChar(const std::string& ch) override {
    before_();
    return m_.txtScore_KeyPress(m_.row, static_cast<unsigned char>(ch[0]));
  }

 private:
  // The grid reads these three model fields back through CurrentRow, EditText and Editing.
  void Open(int r, const std::string& text) {
    m_.row = r + 1;
    m_.txtScore = text;
    m_.editor_visible = true;
  }

  ScoresScreen& m_;
  std::function<void()> before_;
};

// Build runs before Form_Load, so the adjustment lists are filled from the model as it stands
// before loading. The checkboxes are created unchecked and then set from the loaded model; their
// toggled slots write the same values back into it.
FrmScores::FrmScores(Shell& shell)
    : MainScreen(shell, ScreenId::kEnterScores), ws_(shell.ws()), model_(shell.ws()) {
  setWindowTitle(Q(ws_.EventTitle));
  Build();
  model_.Form_Load();
  chkNoTrailZeros_->setChecked(model_.chkNoTrailZeros);
  chkAutoBoard_->setChecked(model_.chkAutoBoard);
  chkOmitVulCheck_->setChecked(model_.chkOmitVulCheck);
  chkUSStyle_->setChecked(model_.chkUSStyle);
  Refresh();
}

FrmScores::~FrmScores() = default;

void FrmScores::Build() {
  auto* layout = new QVBoxLayout(this);
  auto* lists = new QHBoxLayout;
  cboSession_ = Combo(this, "cboSession");
  cboSection_ = Combo(this, "cboSection");
  cboTable_ = Combo(this, "cboTable");
  cboRound_ = Combo(this, "cboRound");
  cboAustralian_ = Combo(this, "cboAustralian");
  lblTable_ = new QLabel("Table", this);
  lblAustralian_ = new QLabel("Initial  Australian Team No.", this);
  lists->addWidget(new QLabel("Session", this));
  lists->addWidget(cboSession_);
  lists->addWidget(new QLabel("Section", this));
  lists->addWidget(cboSection_);
  lists->addWidget(lblTable_);
  lists->addWidget(cboTable_);
  lists->addWidget(lblAustralian_);
  lists->addWidget(cboAustralian_);
  lists->addWidget(new QLabel("Round", this));
  lists->addWidget(cboRound_);
  lists->addStretch();
  layout->addLayout(lists);

  auto* body = new QHBoxLayout;
  // BoxToModel is passed as the before callback, so keys typed in the score cell see the current
  // weighted rows.
  card_ = std::make_unique<ScoreCardGrid>(model_, [this] { BoxToModel(); });
  msgScores_ = new GridEditView(*card_, "msgScores", "txtScore", this);
  msgScores_->setSelectionMode(QAbstractItemView::SingleSelection);
  msgScores_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  msgScores_->horizontalHeader()->setMinimumSectionSize(
      msgScores_->fontMetrics().averageCharWidth() * 5);
  body->addWidget(msgScores_, 3);
  // Refresh is skipped when it is already running, so a change signal raised while the card is
  // being synced does not start a second refresh.
  connect(msgScores_, &GridEditView::Changed, this, [this] {
    if (!refreshing_) Refresh();
  });

  auto* side = new QVBoxLayout;
  msgSummary_ = new QTableWidget(2, 5, this);
  msgSummary_->setObjectName("msgSummary");
  msgSummary_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  msgSummary_->setFocusPolicy(Qt::NoFocus);
  msgSummary_->verticalHeader()->hide();
  QStringList summary_headers;
  for (const char* h : ScoresScreen::kSummaryColumns) summary_headers << h;
  msgSummary_->setHorizontalHeaderLabels(summary_headers);
  msgSummary_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  msgSummary_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  msgSummary_->setColumnWidth(0, 34);
  for (int c = 1; c < 5; ++c) msgSummary_->setColumnWidth(c, 50);
  // Width is the column widths, 34 + 4 × 50 = 234, plus 4, which gives 238 pixels. Height is the
  // header plus two rows plus 4, so the 2×5 table fits with its scroll bars off.
  msgSummary_->setFixedSize(34 + 4 * 50 + 4,
                            msgSummary_->horizontalHeader()->sizeHint().height() +
                                2 * msgSummary_->verticalHeader()->defaultSectionSize() + 4);
  side->addWidget(msgSummary_);

  auto* adjust = new QGridLayout;
  cboNSAdjust_ = Combo(this, "cboNSAdjust");
  cboEWAdjust_ = Combo(this, "cboEWAdjust");
  lblNSAdjust_ = new QLabel("NS", this);
  lblEWAdjust_ = new QLabel("EW", this);
  // Both adjustment boxes get the same list. Later, SetItems replaces it only if the model's list
  // differs.
  for (const auto& t : model_.adjust.adjust_list) {
    cboNSAdjust_->addItem(Q(t));
    cboEWAdjust_->addItem(Q(t));
  }
  adjust->addWidget(lblNSAdjust_, 0, 0);
  adjust->addWidget(cboNSAdjust_, 0, 1);
  adjust->addWidget(lblEWAdjust_, 1, 0);
  adjust->addWidget(cboEWAdjust_, 1, 1);
  side->addLayout(adjust);

  chkNoTrailZeros_ = Check(this, "chkNoTrailZeros", "Omit LastZero", false);
  chkAutoBoard_ = Check(this, "chkAutoBoard", "Auto Next Table", false);
  chkOmitVulCheck_ = Check(this, "chkOmitVulCheck", "Omit Vulny Check", false);
  chkUSStyle_ = Check(this, "chkUSStyle", "US Style", false);
  for (QCheckBox* c : {chkNoTrailZeros_, chkAutoBoard_, chkOmitVulCheck_, chkUSStyle_}) {
    c->setFocusPolicy(Qt::NoFocus);
    side->addWidget(c);
  }

  fraWeighted_ = new QGroupBox("Weighted Scores", this);
  fraWeighted_->setObjectName("fraWeighted");
  auto* box = new QGridLayout(fraWeighted_);
  box->addWidget(new QLabel("%     NS Score     To", fraWeighted_), 0, 0, 1, 3);
  // Each weighted row has a percent list from 0 to 100 in steps of 5 (21 items), a score field of
  // up to 5 characters, and a side list. All rows share the same object names.
  for (int i = 0; i < kSplitComponents; ++i) {
    cboPercent_[i] = Combo(fraWeighted_, "cboPercent");
    for (int p = 0; p <= 100; p += 5) cboPercent_[i]->addItem(QString::number(p));
    txtAssignedScore_[i] = new QLineEdit(fraWeighted_);
    txtAssignedScore_[i]->setObjectName("txtAssignedScore");
    txtAssignedScore_[i]->setMaxLength(5);
    cboNSEWScore_[i] = Combo(fraWeighted_, "cboNSEWScore");
    cboNSEWScore_[i]->addItems({"Both", "NS", "EW"});
    box->addWidget(cboPercent_[i], i + 1, 0);
    box->addWidget(txtAssignedScore_[i], i + 1, 1);
    box->addWidget(cboNSEWScore_[i], i + 1, 2);
  }
  side->addWidget(fraWeighted_);

  auto* cmdClear = Button(this, "cmdClear", "Clear Scores");
  auto* cmdPrint = Button(this, "cmdPrint", "Print Scores");
  auto* cmdHelp = Button(this, "cmdHelp", "Score Entry Help");
  auto* cmdMissing = Button(this, "cmdMissing", "Missing Scores");
  auto* cmdReturn = Button(this, "cmdReturn", "Return to Event Menu");
  for (QPushButton* b : {cmdClear, cmdPrint, cmdHelp, cmdMissing, cmdReturn}) side->addWidget(b);
  side->addStretch();
  body->addLayout(side, 1);
  layout->addLayout(body);

  // Forward the controls' events to the model, then show its state.
  auto forward = [this](auto handler) {
    return [this, handler](auto... args) {
      if (refreshing_) return;
      BoxToModel();
      handler(args...);
      Refresh();
    };
  };
  connect(cboSession_, &QComboBox::activated, this,
          forward([this](int i) { model_.cboSession_Click(i); }));
  connect(cboSection_, &QComboBox::activated, this,
          forward([this](int i) { model_.cboSection_Click(i); }));
  connect(cboTable_, &QComboBox::activated, this,
          forward([this](int i) { model_.cboTable_Click(i); }));
  connect(cboRound_, &QComboBox::activated, this,
          forward([this](int i) { model_.cboRound_Click(i); }));
  // The index is checked against the model's list, and the model is given the team number at that
  // index, not the index itself.
  connect(cboAustralian_, &QComboBox::activated, this, forward([this](int i) {
            if (i >= 0 && i < static_cast<int>(model_.cboAustralian.size())) {
              model_.cboAustralian_Click(model_.cboAustralian[static_cast<size_t>(i)]);
            }
          }));
  // The chosen text is stored in the model before its click handler runs.
  connect(cboNSAdjust_, &QComboBox::activated, this, forward([this](int) {
            model_.adjust.lists.cboNSAdjust = cboNSAdjust_->currentText().toStdString();
            model_.cboNSAdjust_Click();
          }));
  connect(cboEWAdjust_, &QComboBox::activated, this, forward([this](int) {
            model_.adjust.lists.cboEWAdjust = cboEWAdjust_->currentText().toStdString();
            model_.cboEWAdjust_Click();
          }));
  // The checkboxes write straight into the model, with no Refresh and no refreshing_ check.
  connect(chkNoTrailZeros_, &QCheckBox::toggled, this,
          [this](bool on) { model_.chkNoTrailZeros = on; });
  connect(chkAutoBoard_, &QCheckBox::toggled, this, [this](bool on) { model_.chkAutoBoard = on; });
  connect(chkOmitVulCheck_, &QCheckBox::toggled, this,
          [this](bool on) { model_.chkOmitVulCheck = on; });
  connect(chkUSStyle_, &QCheckBox::toggled, this, [this](bool on) { model_.chkUSStyle = on; });
  connect(cmdClear, &QPushButton::clicked, this,
          forward([this](bool) { model_.cmdClear_Click(); }));
  connect(cmdPrint, &QPushButton::clicked, this,
          forward([this](bool) { model_.cmdPrint_Click(); }));
  // The help window is created once as a child of this form and reused afterwards. Focus goes back
  // to the score grid so typing can go on.
  connect(cmdHelp, &QPushButton::clicked, this, [this] {
    if (!help_) help_ = new FrmScoreTable(ws_, this);
    help_->show();
    help_->raise();
    msgScores_->setFocus();
  });
  connect(cmdMissing, &QPushButton::clicked, this, [this] {
    // The missing-scores window is reloaded on every open, and Refresh also reloads it while it is
    // visible.
    if (!missing_) missing_ = new FrmMissingScores(ws_, this);
    missing_->Reload();
    missing_->show();
    missing_->raise();
    msgScores_->setFocus();
  });
  // Return does not go through forward: there is no BoxToModel and no Refresh. The screen switches
  // only if the model sets returned.
  connect(cmdReturn, &QPushButton::clicked, this, [this] {
    model_.cmdReturn_Click();
    if (model_.returned) shell_.Show(ScreenId::kEventMenu);
  });
  resize(1000, 640);
}

// Only the texts are copied; nothing in the weighted rows is parsed or checked here.
void FrmScores::BoxToModel() {
  for (int i = 0; i < kSplitComponents; ++i) {
    auto& row = model_.adjust.box[static_cast<size_t>(i)];
    row.cboPercent = cboPercent_[i]->currentText().toStdString();
    row.txtAssignedScore = txtAssignedScore_[i]->text().toStdString();
    row.cboNSEWScore = cboNSEWScore_[i]->currentText().toStdString();
  }
}

// ShowLists and ShowGrids run first, and then the weighted rows. On these non-editable combos,
// setCurrentText selects a matching item, and a text that matches no item leaves the selection as
// it is.
void FrmScores::Refresh() {
  refreshing_ = true;
  ShowLists();
  ShowGrids();
  for (int i = 0; i < kSplitComponents; ++i) {
    const auto& row = model_.adjust.box[static_cast<size_t>(i)];
    cboPercent_[i]->setCurrentText(Q(row.cboPercent));
    txtAssignedScore_[i]->setText(Q(row.txtAssignedScore));
    cboNSEWScore_[i]->setCurrentText(Q(row.cboNSEWScore));
  }
  if (missing_ && missing_->isVisible()) missing_->Reload();
  refreshing_ = false;
}

void FrmScores::ShowLists() {
  SetItems(cboSession_, Texts(model_.cboSession), model_.session_index);
  cboSession_->setEnabled(model_.session_enabled);
  SetItems(cboSection_, Texts(model_.cboSection), model_.section_index);
  SetItems(cboTable_, Texts(model_.cboTable), model_.table_index);
  SetItems(cboRound_, Texts(model_.cboRound), model_.round_index);
  auto& aus = model_.cboAustralian;
  // The team is found by value. A team that is not in the list gives -1, so nothing is selected.
  auto at = std::find(aus.begin(), aus.end(), model_.australian_team);
  SetItems(cboAustralian_, Texts(aus), at == aus.end() ? -1 : static_cast<int>(at - aus.begin()));
  lblTable_->setVisible(!model_.australian);
  cboTable_->setVisible(!model_.australian);
  lblAustralian_->setVisible(model_.australian);
  cboAustralian_->setVisible(model_.australian);
  for (QWidget* w :
       std::initializer_list<QWidget*>{cboNSAdjust_, cboEWAdjust_, lblNSAdjust_, lblEWAdjust_}) {
    w->setVisible(model_.adjustments_visible);
  }
  // The selection is found by text among the box's current items; a text that is not there gives
  // -1, which means no selection.
  SetItems(cboNSAdjust_, Texts(model_.adjust.adjust_list),
           cboNSAdjust_->findText(Q(model_.adjust.lists.cboNSAdjust)));
  SetItems(cboEWAdjust_, Texts(model_.adjust.adjust_list),
           cboEWAdjust_->findText(Q(model_.adjust.lists.cboEWAdjust)));
}

// Syncs the card view from the model. The 2×5 summary items are created on the first call and
// reused afterwards, with only their text changing.
void FrmScores::ShowGrids() {
  msgScores_->Sync();
  for (int r = 0; r < 2; ++r) {
    for (int c = 0; c < 5; ++c) {
      auto* item = msgSummary_->item(r, c);
      if (!item) {
        item = new QTableWidgetItem;
        msgSummary_->setItem(r, c, item);
      }
      item->setText(Q(model_.summary[static_cast<size_t>(r)][static_cast<size_t>(c)]));
    }
  }
}

QLineEdit* FrmScores::editor() const { return msgScores_->editor(); }

}  // namespace swiss
