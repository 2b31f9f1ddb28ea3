/*
 * Builds the assignments window, connects widget events to AssignmentsScreen handlers and shows
 * the model's state in the widgets. Most events go through Run: Collect copies the ticks, the
 * radio choices and any entry still open in the NS/EW grid into the model, the model's handler
 * runs, and Refresh rewrites the widgets from the model. Refresh sets refreshing_ while it works,
 * so signals raised by its own clear and setCurrentIndex calls return without reaching the model.
 * The NS/EW grid is an AssignsGrid over model.msgAssigns shown through GridEditView; it keeps the
 * cursor and the text being typed itself and writes to the model only when an entry is stored or a
 * cell is cleared.
 */
#include "ui/frm_assignments.h"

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
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/grid_editing.h"

namespace swiss {
namespace {

// Converts model strings for Qt, reading them as UTF-8 as QString::fromStdString does.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// Sets the object name and hands back the same pointer, so a widget can be created, named and
// stored in one expression.
template <class W>
W* Named(W* w, const char* name) {
  w->setObjectName(name);
  return w;
}

// A read-only table that selects whole rows and hides row numbers; the three sitters-tab lists use
// it, and Refresh sets their row counts and cells.
QTableWidget* Grid(const char* name, const QStringList& headers) {
  auto* grid = Named(new QTableWidget(0, static_cast<int>(headers.size())), name);
  grid->setHorizontalHeaderLabels(headers);
  grid->verticalHeader()->hide();
  grid->horizontalHeader()->setStretchLastSection(true);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  return grid;
}

// A new item is made on every call; QTableWidget::setItem deletes any item already at that cell,
// so Refresh can rewrite every cell each time.
void SetCell(QTableWidget* grid, int row, int column, const std::string& text, bool editable) {
  auto* item = new QTableWidgetItem(Q(text));
  if (!editable) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
  grid->setItem(row, column, item);
}

}  // namespace

// The assignment grid for the editing layer: the NS and EW cells of a table take typing (a key or
// Enter opens the editor, Enter stores and moves down); Delete clears a cell.
class AssignsGrid : public EditableGrid {
 public:
  // Holds a reference to the model, so rows, texts and edits always act on the live msgAssigns
  // list.
  explicit AssignsGrid(AssignmentsScreen& model) : m_(model) {}

  // Follows msgAssigns, so the row count changes as soon as a handler rebuilds the list.
  int Rows() const override { return static_cast<int>(m_.msgAssigns.size()); }
  int Columns() const override { return 3; }
  // Valid for c from 0 to 2, the three columns that Columns reports.
  std::string Heading(int c) const override {
    static const char* kHeadings[] = {"Section - Table", "NS", "EW"};
    return kHeadings[c];
  }
  // Column 0 is the read-only label, 1 the NS entry and 2 the EW entry.
  std::string Text(int r, int c) const override {
    const AssignRow& row = m_.msgAssigns[static_cast<size_t>(r)];
    return c == 0 ? row.label : c == 1 ? row.ns : row.ew;
  }
  // Clamps the stored row to the last row, so a list shortened by a handler still gives an
  // in-range row: row_ 7 with 5 rows gives 4. With no rows it gives -1, which is why GridKey and
  // Store test Rows() before touching Cell.
  int CurrentRow() const override { return std::min(row_, Rows() - 1); }
  int CurrentColumn() const override { return col_; }
  // An edit left open reports as closed once the list has no rows.
  bool Editing() const override { return editing_ && Rows() > 0; }
  std::string EditText() const override { return text_; }
  void SetEditText(const std::string& text) override { text_ = text; }

  // Moving to a cell drops any open text without storing it. A click on the label column lands on
  // NS: c = 0 becomes col_ = 1.
  void Click(int r, int c) override {
    row_ = r;
    col_ = std::max(c, 1);  // the label column takes no typing
    editing_ = false;
  }
  // Delete empties the model's NS or EW string at once; Enter opens the editor seeded with the
  // cell's current text. Other keys, and any key on an empty grid, return false to report that
  // they were not handled here.
  bool GridKey(CellKey key) override {
    if (Rows() == 0) return false;
    if (key == CellKey::kDelete) {
      Cell().clear();
    } else if (key == CellKey::kEnter) {
      Open(Cell());
    } else {
      return false;
    }
    return true;
  }
  // The typed character becomes the whole editor text, so the old value is replaced when the entry
  // is stored.
  bool GridChar(const std::string& ch) override {
    Open(ch);
    return true;
  }
  // An entry still open in the editor counts as typed when a button is clicked.
  void Store() {
    // Open text reaches the model only here or in EditorKey; Click and Open never write it.
    if (editing_ && Rows() > 0) Cell() = text_;
    editing_ = false;
  }
  // Any editor key closes the edit. Escape drops the text; any other key stores it, then Up moves
  // one row up stopping at row 0 and every other key moves one row down stopping at the last row,
  // e.g. Enter on row 4 of 5 rows stores and stays on row 4.
  void EditorKey(CellKey key) override {
    editing_ = false;
    if (key == CellKey::kEscape) return;
    Cell() = text_;
    row_ = key == CellKey::kUp ? std::max(row_ - 1, 0) : std::min(row_ + 1, Rows() - 1);
  }

 private:
  // Returns a reference into msgAssigns, so writes land in the model directly. col_ is 1 or 2
  // after Click, so 1 picks NS and anything else EW.
  std::string& Cell() {
    AssignRow& row = m_.msgAssigns[static_cast<size_t>(CurrentRow())];
    return col_ == 1 ? row.ns : row.ew;
  }
  void Open(const std::string& text) {
    editing_ = true;
    text_ = text;
  }

  AssignmentsScreen& m_;
  // The cursor starts on the first row's NS cell.
  int row_ = 0, col_ = 1;
  bool editing_ = false;
  std::string text_;
};

FrmAssignments::FrmAssignments(AssignmentsScreen& model, QWidget* parent)
    : QWidget(parent), model_(model) {
  setObjectName("frmAssignments");
  auto* root = new QHBoxLayout(this);

  // Status, draw buttons, ticks and options.
  auto* left = new QVBoxLayout;
  auto* status = new QGroupBox("Status");
  auto* sg = new QGridLayout(status);
  const char* captions[] = {"Number Of Teams", "Total Number Of Rounds", "Last Assigned Round",
                            "Last Completed Round"};
  // Holds the addresses of the label members, so the loop below creates each label and stores it
  // in its member in one step.
  QLabel** values[] = {&lblNumTeams_, &lblTotalRounds_, &lblLastAssigned_, &lblLastCompleted_};
  const char* names[] = {"lblNumTeams", "lblTotalRounds", "lblLastAssigned", "lblLastCompleted"};
  for (int i = 0; i < 4; ++i) {
    sg->addWidget(new QLabel(captions[i]), i, 0);
    *values[i] = Named(new QLabel, names[i]);
    sg->addWidget(*values[i], i, 1);
  }
  lblStatus_ = Named(new QLabel, "lblStatus");
  lblStatus_->setWordWrap(true);
  // The status line spans both columns under the four counts.
  sg->addWidget(lblStatus_, 4, 0, 1, 2);
  left->addWidget(status);

  // Created without a caption; Refresh sets both its text and its enabled state from the model.
  cmdDraw_ = Named(new QPushButton, "cmdDraw");
  cmdDrawNextRound_ = Named(new QPushButton("Do Selected Round Draw"), "cmdDrawNextRound");
  left->addWidget(cmdDraw_);
  left->addWidget(cmdDrawNextRound_);

  auto* ticks = new QGroupBox("Draw Options");
  auto* tl = new QVBoxLayout(ticks);
  chkDanish_ = Named(new QCheckBox("Danish Draw"), "chkDanish");
  chkZigZag_ = Named(new QCheckBox("Australian Rd 1 Zigzag Draw (one Section)"), "chkZigZag");
  chkInSection_ =
      Named(new QCheckBox("Ensure Teams remain in their Start Section"), "chkInSection");
  chkAllowRematch_ =
      Named(new QCheckBox("Allow Re-Match in different sessions"), "chkAllowRematch");
  chkRemoveTop3Fix_ = Named(new QCheckBox("Remove Top 3 Match Fix"), "chkRemoveTop3Fix");
  chkTriples_ = Named(new QCheckBox("Allow Teams in Triple more than once"), "chkTriples");
  chkSitters_ = Named(new QCheckBox("Allow Sitters to play in a Triple"), "chkSitters");
  for (auto* c : {chkDanish_, chkZigZag_, chkInSection_, chkAllowRematch_, chkRemoveTop3Fix_,
                  chkTriples_, chkSitters_}) {
    tl->addWidget(c);
  }
  auto* triple = new QGroupBox("Triple");
  auto* tr = new QHBoxLayout(triple);
  optLongTriple_ = Named(new QRadioButton("LONG Triple"), "optLongTriple");
  optShortTriple_ = Named(new QRadioButton("SHORT Triple"), "optShortTriple");
  tr->addWidget(optLongTriple_);
  tr->addWidget(optShortTriple_);
  tl->addWidget(triple);
  auto* scope = new QGroupBox("Draw");
  auto* sc = new QHBoxLayout(scope);
  optAcrossField_ = Named(new QRadioButton("Across the Field"), "optAcrossField");
  optInSection_ = Named(new QRadioButton("Within Section"), "optInSection");
  sc->addWidget(optAcrossField_);
  sc->addWidget(optInSection_);
  tl->addWidget(scope);
  left->addWidget(ticks);
  left->addStretch();
  // Kept only as a local because its click handler is the only code that uses it.
  auto* cmdReturn = Named(new QPushButton("Return to Event Menu"), "cmdReturn");
  left->addWidget(cmdReturn);
  root->addLayout(left);

  // Tabs: assignments, missing teams, sitters.
  tabs_ = Named(new QTabWidget, "tabAssigns");
  auto* assignTab = new QWidget;
  auto* al = new QVBoxLayout(assignTab);
  cboInRound_ = Named(new QComboBox, "cboInRound");
  al->addWidget(cboInRound_);
  // The adapter must exist before the view that takes a reference to it; it is owned here through
  // the unique_ptr.
  assigns_ = std::make_unique<AssignsGrid>(model_);
  msgAssigns_ = new GridEditView(*assigns_, "msgAssigns", "txtEdit");
  msgAssigns_->setSelectionMode(QAbstractItemView::SingleSelection);
  msgAssigns_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  // Every column stretches except the label column, which is sized to its text.
  msgAssigns_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  al->addWidget(msgAssigns_, 1);
  auto* buttons = new QGridLayout;
  auto* cmdChangeAssigns = Named(new QPushButton("Set Manual Assignments"), "cmdChangeAssigns");
  auto* cmdShowAssigns = Named(new QPushButton("Show Current Assigns"), "cmdShowAssigns");
  auto* cmdShowAllAssigns = Named(new QPushButton("Show All Assignments"), "cmdShowAllAssigns");
  auto* cmdShowRanks = Named(new QPushButton("Show Ranks at Selected Round"), "cmdShowRanks");
  auto* cmdPrintGrid = Named(new QPushButton("Print Grid"), "cmdPrintGrid");
  buttons->addWidget(cmdChangeAssigns, 0, 0);
  buttons->addWidget(cmdShowAssigns, 0, 1);
  buttons->addWidget(cmdShowAllAssigns, 1, 0);
  buttons->addWidget(cmdShowRanks, 1, 1);
  buttons->addWidget(cmdPrintGrid, 2, 0);
  al->addLayout(buttons);
  tabs_->addTab(assignTab, "Assignments");

  auto* missingTab = new QWidget;
  auto* ml = new QGridLayout(missingTab);
  ml->addWidget(new QLabel("Present"), 0, 0);
  ml->addWidget(new QLabel("Missing"), 0, 1);
  lstPresent_ = Named(new QListWidget, "lstPresent");
  lstMissing_ = Named(new QListWidget, "lstMissing");
  ml->addWidget(lstPresent_, 1, 0);
  ml->addWidget(lstMissing_, 1, 1);
  // The note spans both list columns below them.
  ml->addWidget(new QLabel("For Round 1, missing teams MUST be the highest numbered teams"), 2, 0,
                1, 2);
  tabs_->addTab(missingTab, "Missing Teams");

  // Kept as a member so Refresh can look up its tab index and show or hide it.
  sittersTab_ = new QWidget;
  auto* stl = new QGridLayout(sittersTab_);
  msgTeams_ = Grid("msgTeams", {"Team"});
  msgTables_ = Grid("msgTables", {"Table", "No"});
  msgSitters_ = Grid("msgSitters", {"Sitter", "Table"});
  stl->addWidget(msgTeams_, 0, 0);
  stl->addWidget(msgTables_, 0, 1);
  stl->addWidget(msgSitters_, 0, 2);
  stl->addWidget(new QLabel("Sitters only applicable for Round 2 onwards"), 1, 0, 1, 2);
  auto* cmdPrintSitters = Named(new QPushButton("Print Sitters"), "cmdPrintSitters");
  stl->addWidget(cmdPrintSitters, 1, 2);
  tabs_->addTab(sittersTab_, "Sitters");
  auto* right = new QVBoxLayout;
  right->addWidget(tabs_);
  lblNote_ = Named(new QLabel, "lblNote");
  lblNote_->setWordWrap(true);
  right->addWidget(lblNote_);
  root->addLayout(right, 1);

  // Events.
  connect(cmdDraw_, &QPushButton::clicked, this,
          [this] { Run([this] { model_.cmdDraw_Click(); }); });
  connect(cmdDrawNextRound_, &QPushButton::clicked, this,
          [this] { Run([this] { model_.cmdDrawNextRound_Click(); }); });
  connect(cmdChangeAssigns, &QPushButton::clicked, this,
          [this] { Run([this] { model_.cmdChangeAssigns_Click(); }); });
  connect(cmdShowAssigns, &QPushButton::clicked, this,
          [this] { Run([this] { model_.cmdShowAssigns_Click(); }); });
  connect(cmdShowAllAssigns, &QPushButton::clicked, this,
          [this] { Run([this] { model_.cmdShowAllAssigns_Click(); }); });
  connect(cmdShowRanks, &QPushButton::clicked, this,
          [this] { Run([this] { model_.cmdShowRanks_Click(); }); });
  connect(cmdPrintGrid, &QPushButton::clicked, this,
          [this] { Run([this] { model_.cmdPrintGrid_Click(); }); });
  connect(cmdPrintSitters, &QPushButton::clicked, this,
          [this] { Run([this] { model_.cmdPrintSitters_Click(); }); });
  // Not routed through Run: it collects, then asks the model, and emits returned only when
  // cmdReturn_Click returns true. No Refresh follows.
  connect(cmdReturn, &QPushButton::clicked, this, [this] {
    Collect();
    if (model_.cmdReturn_Click()) emit returned();
  });
  // The combo index is 0-based and the model's round is 1-based: index 2 sets round 3, matching
  // the cboInRound - 1 in Refresh. The refreshing_ test stops the signals that Refresh's clear,
  // addItem and setCurrentIndex raise.
  connect(cboInRound_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (refreshing_) return;
    Run([this, index] {
      model_.cboInRound = index + 1;
      model_.cboInRound_Click();
    });
  });
  connect(chkZigZag_, &QCheckBox::clicked, this,
          [this] { Run([this] { model_.chkZigZag_Click(); }); });
  connect(chkInSection_, &QCheckBox::clicked, this,
          [this] { Run([this] { model_.chkInSection_Click(); }); });
  connect(chkAllowRematch_, &QCheckBox::clicked, this,
          [this] { Run([this] { model_.chkAllowRematch_Click(); }); });
  connect(chkTriples_, &QCheckBox::clicked, this,
          [this] { Run([this] { model_.chkTriples_Click(); }); });
  connect(chkSitters_, &QCheckBox::clicked, this,
          [this] { Run([this] { model_.chkSitters_Click(); }); });
  connect(optLongTriple_, &QRadioButton::clicked, this,
          [this] { Run([this] { model_.optLongTriple_Click(); }); });
  connect(optShortTriple_, &QRadioButton::clicked, this,
          [this] { Run([this] { model_.optShortTriple_Click(); }); });
  connect(lstPresent_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    // The row is read before Run, since Refresh clears and refills the list and deletes the
    // clicked item.
    const int row = lstPresent_->row(item);
    Run([this, row] { model_.lstPresent_Click(row); });
  });
  connect(lstMissing_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    const int row = lstMissing_->row(item);
    Run([this, row] { model_.lstMissing_Click(row); });
  });
  // Delete clears the current cell; the right-click menu cuts, copies and pastes.
  auto* del =
      new QShortcut(QKeySequence::Delete, msgAssigns_, nullptr, nullptr, Qt::WidgetShortcut);
  // Qt::WidgetShortcut fires only while the grid has focus. The row and column come from the
  // view's current index and go to the model's own delete handler.
  connect(del, &QShortcut::activated, this, [this] {
    const QModelIndex cur = msgAssigns_->currentIndex();
    const int row = cur.row(), column = cur.column();
    Run([this, row, column] { model_.msgAssigns_Delete(row, column); });
  });
  // Right-clicks raise customContextMenuRequested instead of a default menu.
  msgAssigns_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(msgAssigns_, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
    const QModelIndex at = msgAssigns_->indexAt(pos);
    // A right-click outside any cell shows no menu.
    if (!at.isValid()) return;
    msgAssigns_->setCurrentIndex(at);
    QMenu menu(this);
    QAction* cut = menu.addAction("Cut");
    QAction* copy = menu.addAction("Copy");
    QAction* paste = menu.addAction("Paste");
    // exec blocks until the menu closes and returns nullptr when it is dismissed; no branch below
    // matches then, but Run still collects and refreshes.
    QAction* chosen = menu.exec(msgAssigns_->viewport()->mapToGlobal(pos));
    const int row = at.row(), column = at.column();
    // Capturing by reference holds because Run calls the handler before this lambda returns.
    Run([&] {
      if (chosen == cut) {
        QApplication::clipboard()->setText(Q(model_.mnuCut_Click(row, column)));
      } else if (chosen == copy) {
        QApplication::clipboard()->setText(Q(model_.mnuCopy_Click(row, column)));
      } else if (chosen == paste) {
        model_.mnuPaste_Click(row, column, QApplication::clipboard()->text().toStdString());
      }
    });
  });
  // Only the clicked row is passed; the column is ignored for all three sitters lists.
  connect(msgTeams_, &QTableWidget::cellClicked, this,
          [this](int row, int) { Run([this, row] { model_.msgTeams_Click(row); }); });
  connect(msgTables_, &QTableWidget::cellClicked, this,
          [this](int row, int) { Run([this, row] { model_.msgTables_Click(row); }); });
  connect(msgSitters_, &QTableWidget::cellClicked, this,
          [this](int row, int) { Run([this, row] { model_.msgSitters_Click(row); }); });

  // The model fills itself before the first Refresh; nothing is collected first, so the widgets'
  // initial states never reach the model.
  model_.Form_Load();
  Refresh();
}

// Defined here, where AssignsGrid is complete, because destroying the unique_ptr needs its full
// type.
FrmAssignments::~FrmAssignments() = default;

template <class F>
void FrmAssignments::Run(F&& handler) {
  // Events raised while Refresh rewrites the widgets are dropped.
  if (refreshing_) return;
  // Collect must come first so the handler sees the latest ticks and any typed entry; Refresh
  // comes last so the widgets show what the handler changed.
  Collect();
  handler();
  Refresh();
}

// Writes back only what the user can change; counts, captions and lists flow from the model alone.
// Each radio pair becomes one bool: SHORT Triple is optLongTriple false, Across the Field is
// optInSection false.
void FrmAssignments::Collect() {
  model_.chkDanish = chkDanish_->isChecked();
  model_.chkZigZag = chkZigZag_->isChecked();
  model_.chkInSection = chkInSection_->isChecked();
  model_.chkAllowRematch = chkAllowRematch_->isChecked();
  model_.chkRemoveTop3Fix = chkRemoveTop3Fix_->isChecked();
  model_.chkTriples = chkTriples_->isChecked();
  model_.chkSitters = chkSitters_->isChecked();
  model_.optLongTriple = optLongTriple_->isChecked();
  model_.optInSection = optInSection_->isChecked();
  // Called by Run and by the Return button, so both see a grid entry that is still open.
  msgAssigns_->Run([this] { assigns_->Store(); });
}

// Rewrites every widget from the model; lists and the round combo are cleared and refilled, so
// their selection follows the model and not what was clicked.
void FrmAssignments::Refresh() {
  refreshing_ = true;
  const AssignmentsScreen& m = model_;
  setWindowTitle(Q(m.Caption));
  lblNumTeams_->setText(QString::number(m.NumberOfTeams));
  lblTotalRounds_->setText(QString::number(m.TotalRounds));
  lblLastAssigned_->setText(QString::number(m.LastAssigned));
  lblLastCompleted_->setText(QString::number(m.LastCompleted));
  lblStatus_->setText(Q(m.StatusText));
  lblNote_->setText(Q(m.lblNote));
  cmdDraw_->setText(Q(m.cmdDraw_Caption));
  cmdDraw_->setEnabled(m.cmdDraw_Enabled);
  chkDanish_->setChecked(m.chkDanish);
  chkZigZag_->setChecked(m.chkZigZag);
  chkInSection_->setChecked(m.chkInSection);
  chkAllowRematch_->setChecked(m.chkAllowRematch);
  chkRemoveTop3Fix_->setChecked(m.chkRemoveTop3Fix);
  chkTriples_->setChecked(m.chkTriples);
  chkSitters_->setChecked(m.chkSitters);
  (m.optLongTriple ? optLongTriple_ : optShortTriple_)->setChecked(true);
  (m.optInSection ? optInSection_ : optAcrossField_)->setChecked(true);
  optInSection_->setEnabled(m.optInSection_Enabled);
  tabs_->setTabVisible(tabs_->indexOf(sittersTab_), m.SittersTabVisible);

  cboInRound_->clear();
  for (const auto& r : m.cboInRound_List) cboInRound_->addItem(Q(r));
  // Round 0 gives index -1, which leaves the combo with no selection.
  cboInRound_->setCurrentIndex(m.cboInRound - 1);
  msgAssigns_->Sync();

  lstPresent_->clear();
  for (const auto& line : m.lstPresent) lstPresent_->addItem(Q(line));
  lstPresent_->setEnabled(m.lstPresentEnabled);
  lstMissing_->clear();
  for (const auto& line : m.lstMissing) lstMissing_->addItem(Q(line));

  // Setting the row count first drops rows when the model's list shrinks; the cells are then
  // rewritten from the model.
  msgTeams_->setRowCount(static_cast<int>(m.msgTeams.size()));
  for (int r = 0; r < static_cast<int>(m.msgTeams.size()); ++r) {
    SetCell(msgTeams_, r, 0, m.msgTeams[r].text, false);
  }
  msgTeams_->setEnabled(m.msgTeams_Enabled);
  msgTables_->setRowCount(static_cast<int>(m.msgTables.size()));
  for (int r = 0; r < static_cast<int>(m.msgTables.size()); ++r) {
    SetCell(msgTables_, r, 0, m.msgTables[r].text, false);
    // The table's key is shown as a decimal number.
    SetCell(msgTables_, r, 1, std::to_string(m.msgTables[r].key), false);
  }
  msgSitters_->setRowCount(static_cast<int>(m.msgSitters.size()));
  for (int r = 0; r < static_cast<int>(m.msgSitters.size()); ++r) {
    SetCell(msgSitters_, r, 0, m.msgSitters[r].text, false);
    SetCell(msgSitters_, r, 1, m.msgSitters[r].table, false);
  }
  // Cleared last, so every signal raised above is ignored.
  refreshing_ = false;
}

}  // namespace swiss
