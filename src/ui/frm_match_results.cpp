/*
 * Builds the match results entry screen over a MatchResultsScreen model. On the left is a results
 * grid, edited through the ResultsGrid adapter. Beside it are entry boxes for team, result and
 * split results, an info grid, an awaiting list and a totals grid, plus an optional big-screen
 * window. User actions go through Forward, which copies the boxes into the model, runs the model
 * handler, redraws everything with Refresh and then moves the keyboard focus where the model asks.
 * Two flags, refreshing_ and forwarding_, stop redraws and forwarded handlers from nesting. An
 * event filter on the entry boxes turns Enter, and leaving the team box, into model calls.
 */
#include "ui/frm_match_results.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <functional>

#include "ui/forms.h"
#include "entry/scores_screen.h"
#include "ui/grid_editing.h"
#include "ui/shell.h"

namespace swiss {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Read-only boxes also refuse focus, so the keyboard moves only between the boxes a scorer can
// type in.
QLineEdit* Box(QWidget* parent, const char* name, bool read_only = false) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setReadOnly(read_only);
  box->setMaximumWidth(80);
  if (read_only) box->setFocusPolicy(Qt::NoFocus);
  return box;
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setFocusPolicy(Qt::NoFocus);  // the keyboard stays in the entry boxes
  return b;
}

// Makes a display-only table: no cell editing, one selected row at a time and no row numbers.
QTableWidget* Grid(QWidget* parent, const char* name, const QStringList& headers) {
  auto* g = new QTableWidget(0, static_cast<int>(headers.size()), parent);
  g->setObjectName(name);
  g->setHorizontalHeaderLabels(headers);
  g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  g->setSelectionMode(QAbstractItemView::SingleSelection);
  g->verticalHeader()->hide();
  g->horizontalHeader()->setStretchLastSection(true);
  return g;
}

// Puts `text` into cell (r, c), creating the item on first use.
void SetCell(QTableWidget* grid, int r, int c, const std::string& text,
             Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
  // The alignment is applied only when the item is first created. Later calls change the text but
  // keep the first alignment.
  auto* item = grid->item(r, c);
  if (!item) {
    item = new QTableWidgetItem;
    item->setTextAlignment(align);
    grid->setItem(r, c, item);
  }
  item->setText(Q(text));
}

void SetText(QLineEdit* box, const std::string& text) {
  // Writing only when the text differs leaves the box's cursor and undo history alone, because
  // QLineEdit::setText resets both.
  if (box->text() != Q(text)) box->setText(Q(text));
}

}  // namespace

// The results grid for the editing layer: only the home result of a row with both teams takes
// typing; the editor opens with a key or a double click and follows Enter, Up and Down.
class ResultsGrid : public EditableGrid {
 public:
  // before is called just before an edit is committed; FrmMatchResults passes BoxesToModel, so the
  // commit sees the current box texts.
  ResultsGrid(MatchResultsScreen& model, std::function<void()> before)
      : m_(model), before_(std::move(before)) {}

  int Rows() const override { return static_cast<int>(m_.msgResults.size()); }
  int Columns() const override { return kResultColumns; }
  std::string Heading(int c) const override { return m_.result_columns[c]; }
  std::string Text(int r, int c) const override { return m_.msgResults[r].cells[c]; }
  // Only alignment is supplied: the Section and VPs columns are left-aligned, and all others are
  // right-aligned.
  QVariant Look(int, int c, int role) const override {
    if (role != Qt::TextAlignmentRole) return {};
    return c == kResSection || c == kResVPs ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                            : QVariant(Qt::AlignRight | Qt::AlignVCenter);
  }
  int CurrentRow() const override { return m_.grid_row; }
  // Editing always targets the home result column, whichever cell was clicked.
  int CurrentColumn() const override { return kResHomeResult; }
  // The editor counts as open only while the current row is still editable, even when editing_ is
  // set.
  bool Editing() const override { return editing_ && Editable(); }
  std::string EditText() const override { return text_; }
  void SetEditText(const std::string& text) override { text_ = text; }

  // Clicking moves the model's row and closes any open editor without committing it.
  void Click(int r, int) override {
    m_.grid_row = r;
    editing_ = false;
  }
  // Delete is consumed even when the row is not editable. Enter opens the editor with the cell's
  // current text, and any other key returns false so that the view can handle it.
  bool GridKey(CellKey key) override {
    if (key == CellKey::kDelete) {
      if (Editable()) m_.msgResults_Delete(m_.grid_row);
      return true;
    }
    if (key != CellKey::kEnter) return false;
    Open(Text(m_.grid_row, kResHomeResult));
    return true;
  }
  // A typed character opens the editor with that character as its whole text. Typing 5 starts the
  // entry as "5" and replaces the old value.
  bool GridChar(const std::string& ch) override {
    Open(ch);
    return true;
  }
  void EditorKey(CellKey key) override {
    const int code = key == CellKey::kEnter  ? kKeyEnter
                     : key == CellKey::kUp   ? kKeyUp
                     : key == CellKey::kDown ? kKeyDown
                                             : 0;
    // The editor is closed before the commit, and is reopened only if the model moves to another
    // row.
    editing_ = false;
    if (code == 0) return;  // Escape closes the editor
    const int row = m_.grid_row;
    before_();
    // The key code tells the model which way to move after the commit. For example, Enter on row 4
    // that moves the row to 5 reopens the editor on row 5 with that row's text.
    m_.msgResults_Commit(row, text_, code);
    // The editor follows the row it moved to; it stays closed on a refused entry.
    if (m_.grid_row != row) Open(Text(m_.grid_row, kResHomeResult));
  }

 private:
  bool Editable() const {
    // The bounds check comes before CanEdit, so a row of -1, or one past the end, is never passed
    // to the model.
    return m_.grid_row >= 0 && m_.grid_row < Rows() && m_.CanEdit(m_.grid_row, kResHomeResult);
  }
  void Open(const std::string& text) {
    // The text is kept even when the row cannot be edited, but the editor stays closed.
    editing_ = Editable();
    text_ = text;
  }

  MatchResultsScreen& m_;
  std::function<void()> before_;
  bool editing_ = false;
  std::string text_;
};

// Build runs before Form_Load so that every widget exists. Setting the Big Screen box here emits
// toggled if its value changes, and because refreshing_ is still false, the checkbox handler runs.
FrmMatchResults::FrmMatchResults(Shell& shell)
    : MainScreen(shell, ScreenId::kMatchResults), ws_(shell.ws()), model_(shell.ws()) {
  setWindowTitle(Q(ws_.EventTitle));
  Build();
  model_.Form_Load();
  chkBigScreen_->setChecked(model_.chkBigScreen);
  Refresh();
  PlaceFocus();
}

// The destructor is defined here, after ResultsGrid's full definition, so the owned grid can be
// destroyed.
FrmMatchResults::~FrmMatchResults() = default;

void FrmMatchResults::Build() {
  auto* layout = new QHBoxLayout(this);

  auto* left = new QVBoxLayout;
  auto* top = new QHBoxLayout;
  cboRound_ = new QComboBox(this);
  cboRound_->setObjectName("cboRound");
  cboRound_->setFocusPolicy(Qt::NoFocus);
  top->addWidget(cboRound_);
  top->addStretch();
  left->addLayout(top);
  // The grid adapter gets BoxesToModel as its before-commit callback, so grid commits also see the
  // entry boxes.
  results_ = std::make_unique<ResultsGrid>(model_, [this] { BoxesToModel(); });
  msgResults_ = new GridEditView(*results_, "msgResults", "txtEdit", this);
  msgResults_->setSelectionMode(QAbstractItemView::SingleSelection);
  // Every column shows its whole text ("-15" included) and the grid takes the room left.
  msgResults_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  // The minimum column width fits "-15.00" plus 12 pixels of padding.
  msgResults_->horizontalHeader()->setMinimumSectionSize(
      msgResults_->fontMetrics().horizontalAdvance("-15.00") + 12);
  left->addWidget(msgResults_, 1);
  // Grid changes trigger a redraw unless a Refresh or Forward is already running, because each of
  // those redraws on its own.
  connect(msgResults_, &GridEditView::Changed, this, [this] {
    if (refreshing_ || forwarding_) return;
    Refresh();
  });
  connect(msgResults_, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
    // A double click selects the clicked row and then acts as Enter, which opens the editor on
    // that row's home result.
    msgResults_->Run([this, index] {
      results_->Click(index.row(), index.column());
      results_->GridKey(CellKey::kEnter);
    });
  });
  auto* note = new QLabel(MatchResultsScreen::kNote, this);
  note->setObjectName("lblNote");
  left->addWidget(note);
  layout->addLayout(left, 3);

  auto* side = new QVBoxLayout;
  auto* entry = new QGroupBox("Enter Results", this);
  auto* form = new QGridLayout(entry);
  txtTeam_ = Box(entry, "txtTeam");
  txtResult_ = Box(entry, "txtResult");
  txtSplit1_ = Box(entry, "txtSplit1");
  txtSplit2_ = Box(entry, "txtSplit2");
  txtTeamTotal_ = Box(entry, "txtTeamTotal", true);
  txtOppTotal_ = Box(entry, "txtOppTotal", true);
  lblOpponent_ = new QLabel(entry);
  lblOpponent_->setObjectName("lblOpponent");
  lblWarning_ = new QLabel(entry);
  lblWarning_->setObjectName("lblWarning");
  lblWarning_->setStyleSheet("color: #c00000; font-weight: bold;");
  form->addWidget(new QLabel("Team", entry), 0, 1);
  form->addWidget(new QLabel("Opponent", entry), 0, 2);
  form->addWidget(new QLabel("Number", entry), 1, 0);
  form->addWidget(txtTeam_, 1, 1);
  form->addWidget(lblOpponent_, 1, 2);
  form->addWidget(new QLabel("Result", entry), 2, 0);
  form->addWidget(txtResult_, 2, 1);
  form->addWidget(new QLabel("Split Res", entry), 3, 0);
  form->addWidget(txtSplit1_, 3, 1);
  form->addWidget(txtSplit2_, 3, 2);
  form->addWidget(new QLabel("Total", entry), 4, 0);
  form->addWidget(txtTeamTotal_, 4, 1);
  form->addWidget(txtOppTotal_, 4, 2);
  form->addWidget(lblWarning_, 5, 0, 1, 3);
  for (QLineEdit* box : {txtTeam_, txtResult_, txtSplit1_, txtSplit2_}) {
    box->installEventFilter(this);
  }
  side->addWidget(entry);

  // msgInfo has two headerless columns: a label in column 0 and a right-aligned value in column 1.
  msgInfo_ = Grid(this, "msgInfo", {"", ""});
  msgInfo_->horizontalHeader()->hide();
  msgInfo_->setFocusPolicy(Qt::NoFocus);
  msgInfo_->setColumnWidth(0, 120);
  side->addWidget(msgInfo_);

  lblAwaiting_ = new QLabel(this);
  lblAwaiting_->setObjectName("lblAwaiting");
  side->addWidget(lblAwaiting_);
  msgAwaiting_ = Grid(this, "msgAwaiting", {"Section", "Table"});
  msgAwaiting_->setFocusPolicy(Qt::NoFocus);
  side->addWidget(msgAwaiting_, 1);

  chkBigScreen_ = new QCheckBox("Big Screen", this);
  chkBigScreen_->setObjectName("chkBigScreen");
  chkBigScreen_->setFocusPolicy(Qt::NoFocus);
  side->addWidget(chkBigScreen_);
  auto* cmdPrint = Button(this, "cmdPrint", "Print Scores");
  auto* cmdOK = Button(this, "cmdOK", "OK");
  auto* cmdCancel = Button(this, "cmdCancel", "Cancel");
  for (QPushButton* b : {cmdPrint, cmdOK, cmdCancel}) side->addWidget(b);
  layout->addLayout(side, 2);

  msgTotals_ = Grid(this, "msgTotals", {"Team", "Total VPs"});
  msgTotals_->setFocusPolicy(Qt::NoFocus);
  msgTotals_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  msgTotals_->setColumnWidth(0, 56);
  // The fixed width is 56 for the team column, 90 for the total column, the vertical scrollbar's
  // width and 4 pixels of frame, so no horizontal scrolling is needed.
  msgTotals_->setFixedWidth(56 + 90 + msgTotals_->verticalScrollBar()->sizeHint().width() + 4);
  layout->addWidget(msgTotals_, 1);

  // activated fires only on a user choice, not when Refresh sets the index.
  connect(cboRound_, &QComboBox::activated, this,
          [this](int i) { Forward([this, i] { model_.cboRound_Click(i); }); });
  // This handler bypasses Forward: the boxes are not copied and only the big screen is redrawn.
  connect(chkBigScreen_, &QCheckBox::toggled, this, [this](bool on) {
    if (refreshing_) return;
    model_.chkBigScreen_Click(on);
    ShowBigScreen();
  });
  connect(cmdPrint, &QPushButton::clicked, this, [this] { model_.cmdPrint_Click(); });
  // The shell returns to the event menu only when the model reports that the screen has closed,
  // for example after a refused OK, the screen stays.
  connect(cmdOK, &QPushButton::clicked, this, [this] {
    Forward([this] { model_.cmdOK_Click(); });
    if (model_.closed) shell_.Show(ScreenId::kEventMenu);
  });
  connect(cmdCancel, &QPushButton::clicked, this, [this] {
    Forward([this] { model_.cmdCancel_Click(); });
    if (model_.closed) shell_.Show(ScreenId::kEventMenu);
  });
  resize(1060, 640);
}

template <class F>
void FrmMatchResults::Forward(F&& handler) {
  // A nested Forward is dropped. This covers a focus change or a signal raised while a handler or
  // redraw is running.
  if (refreshing_ || forwarding_) return;
  forwarding_ = true;
  BoxesToModel();
  handler();
  Refresh();
  PlaceFocus();
  forwarding_ = false;
}

void FrmMatchResults::BoxesToModel() {
  model_.txtTeam = txtTeam_->text().toStdString();
  model_.txtResult = txtResult_->text().toStdString();
  model_.txtSplit1 = txtSplit1_->text().toStdString();
  model_.txtSplit2 = txtSplit2_->text().toStdString();
}

void FrmMatchResults::Refresh() {
  // refreshing_ makes the grid's Changed signal, the checkbox handler and the team box's focus-out
  // ignore the widget updates made below.
  refreshing_ = true;
  {
    // Signals are blocked while the round list is rebuilt, so clear() and addItem() produce no
    // change notifications.
    QSignalBlocker block(cboRound_);
    cboRound_->clear();
    for (const auto& r : model_.cboRound) cboRound_->addItem(Q(r));
    cboRound_->setCurrentIndex(model_.round_index);
  }
  ShowGrids();
  ShowBoxes();
  ShowBigScreen();
  refreshing_ = false;
}

void FrmMatchResults::ShowGrids() {
  msgResults_->Sync();
  // The VPs column is hidden whenever the model says it is not visible.
  msgResults_->setColumnHidden(kResVPs, !model_.vps_column_visible);

  msgInfo_->setRowCount(static_cast<int>(model_.msgInfo.size()));
  // The info grid's height is the row count times the default row height plus two frames, for
  // example 4 × 30 + 2 × 1 = 122, so all rows show without scrolling.
  msgInfo_->setFixedHeight(msgInfo_->rowCount() * msgInfo_->verticalHeader()->defaultSectionSize() +
                           2 * msgInfo_->frameWidth());
  for (int r = 0; r < msgInfo_->rowCount(); ++r) {
    SetCell(msgInfo_, r, 0, model_.msgInfo[static_cast<size_t>(r)].label);
    SetCell(msgInfo_, r, 1, model_.msgInfo[static_cast<size_t>(r)].value,
            Qt::AlignRight | Qt::AlignVCenter);
  }

  lblAwaiting_->setText(Q(model_.awaiting_heading));
  msgAwaiting_->setHorizontalHeaderLabels(
      {"Section", IsTrue(ws_.Current().Australian) ? "Teams" : "Table"});
  msgAwaiting_->setRowCount(static_cast<int>(model_.msgAwaiting.size()));
  for (int r = 0; r < msgAwaiting_->rowCount(); ++r) {
    SetCell(msgAwaiting_, r, 0, model_.msgAwaiting[static_cast<size_t>(r)].section);
    SetCell(msgAwaiting_, r, 1, model_.msgAwaiting[static_cast<size_t>(r)].table);
  }

  msgTotals_->setRowCount(static_cast<int>(model_.msgTotals.size()));
  for (int r = 0; r < msgTotals_->rowCount(); ++r) {
    const TotalRow& t = model_.msgTotals[static_cast<size_t>(r)];
    SetCell(msgTotals_, r, 0, std::to_string(t.team), Qt::AlignRight | Qt::AlignVCenter);
    SetCell(msgTotals_, r, 1, t.total, Qt::AlignRight | Qt::AlignVCenter);
  }
}

void FrmMatchResults::ShowBoxes() {
  SetText(txtTeam_, model_.txtTeam);
  SetText(txtResult_, model_.txtResult);
  SetText(txtSplit1_, model_.txtSplit1);
  SetText(txtSplit2_, model_.txtSplit2);
  SetText(txtTeamTotal_, model_.txtTeamTotal);
  SetText(txtOppTotal_, model_.txtOppTotal);
  lblOpponent_->setText(Q(model_.lblOpponent));
  lblWarning_->setText(Q(model_.lblWarning));
  {
    // Blocking signals keeps this programmatic tick from running the Big Screen handler.
    QSignalBlocker block(chkBigScreen_);
    chkBigScreen_->setChecked(model_.chkBigScreen);
  }
}

void FrmMatchResults::ShowBigScreen() {
  // The big screen shows only when it is ticked and the model has lines; otherwise an existing
  // window is hidden, not destroyed.
  bool show = model_.chkBigScreen && !model_.big_screen.empty();
  if (!show) {
    if (bigScreen_) bigScreen_->hide();
    return;
  }
  if (!bigScreen_) {
    // The window is created on first use and then reused. Qt::Window makes it a separate top-level
    // window that this screen still owns.
    bigScreen_ = new QWidget(this, Qt::Window);
    bigScreen_->setObjectName("frmBigScreen");
    bigScreen_->setWindowTitle(Q(ws_.EventTitle));
    auto* box = new QVBoxLayout(bigScreen_);
    bigGrid_ = new QTableWidget(bigScreen_);
    bigGrid_->setObjectName("msgBigScreen");
    bigGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    bigGrid_->setFocusPolicy(Qt::NoFocus);
    bigGrid_->verticalHeader()->hide();
    QFont font = bigGrid_->font();
    font.setPointSize(28);
    font.setBold(true);
    bigGrid_->setFont(font);
    bigGrid_->horizontalHeader()->setFont(font);
    bigGrid_->verticalHeader()->setDefaultSectionSize(64);
    bigGrid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    bigGrid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->addWidget(bigGrid_);
    bigScreen_->resize(720, 230);
    FitToScreen(*bigScreen_);
  }
  // There are three columns normally, or four in imp mode, where an Imps column sits after Team.
  // The cells are built in the same order as the headings.
  bool imps = model_.ImpMode();
  QStringList headers = {"Team"};
  if (imps) headers << "Imps";
  headers << "VPs"
          << "Total";
  bigGrid_->setColumnCount(static_cast<int>(headers.size()));
  bigGrid_->setHorizontalHeaderLabels(headers);
  bigGrid_->setRowCount(static_cast<int>(model_.big_screen.size()));
  for (int r = 0; r < bigGrid_->rowCount(); ++r) {
    const BigScreenLine& l = model_.big_screen[static_cast<size_t>(r)];
    std::vector<std::string> cells = {std::to_string(l.team)};
    if (imps) cells.push_back(l.imps);
    cells.push_back(l.vps);
    cells.push_back(l.total);
    for (int c = 0; c < static_cast<int>(cells.size()); ++c) {
      SetCell(bigGrid_, r, c, cells[static_cast<size_t>(c)], Qt::AlignCenter);
    }
  }
  bigScreen_->show();
}

void FrmMatchResults::PlaceFocus() {
  // Nothing is focused once the model has closed, because the shell is about to switch screens.
  if (model_.closed) return;
  switch (model_.focus) {
    case ResultFocus::kTeam:
      txtTeam_->setFocus();
      break;
    case ResultFocus::kResult:
      txtResult_->setFocus();
      break;
    case ResultFocus::kSplit2:
      txtSplit2_->setFocus();
      break;
    case ResultFocus::kGrid:
      msgResults_->setFocus();
      break;
  }
  // r stays -1 when the model has no entry row. top_row is also checked against the grid's size
  // before it is used.
  int r = model_.entry_row() >= 0 ? model_.top_row : -1;
  if (r >= 0 && r < static_cast<int>(model_.msgResults.size())) {
    // The grid's cursor goes to the row just entered, shown at the top.
    model_.grid_row = r;
    msgResults_->Sync();
    msgResults_->scrollTo(msgResults_->gridModel()->index(r, 0), QAbstractItemView::PositionAtTop);
  }
}

// Gives access to the grid view's cell editor.
QLineEdit* FrmMatchResults::editor() const { return msgResults_->editor(); }

bool FrmMatchResults::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut && watched == txtTeam_) {
    auto reason = static_cast<QFocusEvent*>(event)->reason();
    // A message box or the round list taking the focus is not the scorer leaving the box.
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || refreshing_) {
      return MainScreen::eventFilter(watched, event);
    }
    // Forward would drop this call while forwarding_ is set, so the model is called directly and
    // the running Forward redraws afterwards.
    if (forwarding_) {
      model_.txtTeam_LostFocus();  // the handler itself moved on from the team box
    } else {
      Forward([this] { model_.txtTeam_LostFocus(); });
    }
    return MainScreen::eventFilter(watched, event);
  }
  if (event->type() != QEvent::KeyPress) return MainScreen::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  // Both Return and keypad Enter count as Enter; every other key passes through unchanged.
  if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) {
    return MainScreen::eventFilter(watched, event);
  }
  if (watched == txtTeam_) {
    Forward([this] { model_.txtTeam_KeyPress(kKeyEnter); });
  } else if (watched == txtResult_) {
    Forward([this] { model_.txtResult_KeyPress(kKeyEnter); });
  } else if (watched == txtSplit1_) {
    Forward([this] { model_.txtSplit1_KeyPress(kKeyEnter); });
  } else if (watched == txtSplit2_) {
    Forward([this] { model_.txtSplit2_KeyPress(kKeyEnter); });
  } else {
    return MainScreen::eventFilter(watched, event);
  }
  // The Enter key is consumed here, so the line edit does not handle it as well.
  return true;
}

}  // namespace swiss
