/*
 * Builds the names-entry window over NamesScreen. Page 0 of a stacked layout holds an editable
 * names grid, which CursorGrid drives through GridEditView, together with the options, the
 * commands, a lettered player list, the details and the partner box. Page 1 holds the
 * player-database window while it is open. Handlers that may change the grid run through Forward.
 * The view's Changed signal reaches AfterGrid, which redraws the side widgets and acts on
 * model_.leave. The player list is a VectorListModel over model_.lvwInput, and ShowPlayerList
 * resets it after each handler that refills or reorders it.
 */
#include "ui/frm_names.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStackedLayout>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/frm_members.h"
#include "ui/frm_flex.h"
#include "ui/grid_editing.h"

namespace swiss {
namespace {

using N = NamesScreen;

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

// Gives every command button the same minimum height of 28 pixels.
QPushButton* Button(QWidget* parent, const char* name, const char* caption) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setMinimumHeight(28);
  return b;
}

// Builds a read-only grid of labels and values. Column 0 holds each label on the button colour,
// and column 1 starts as an empty item that ShowSide fills. The fixed height fits every row
// without scrolling: 8 labels at 20 pixels with a 1-pixel frame give 160 + 2 = 162.
QTableWidget* TwoColumnGrid(QWidget* parent, const char* name,
                            const std::vector<std::string>& labels) {
  auto* grid = new QTableWidget(static_cast<int>(labels.size()), 2, parent);
  grid->setObjectName(name);
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
  grid->horizontalHeader()->setStretchLastSection(true);
  grid->setColumnWidth(0, 90);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionMode(QAbstractItemView::NoSelection);
  grid->setFocusPolicy(Qt::NoFocus);
  for (size_t r = 0; r < labels.size(); ++r) {
    auto* label = new QTableWidgetItem(Q(labels[r]));
    label->setBackground(parent->palette().button());
    grid->setItem(static_cast<int>(r), 0, label);
    grid->setItem(static_cast<int>(r), 1, new QTableWidgetItem);
  }
  grid->setFixedHeight(grid->verticalHeader()->defaultSectionSize() *
                           static_cast<int>(labels.size()) +
                       2 * grid->frameWidth());
  return grid;
}

}  // namespace

// Any colour other than cyan or yellow shows as white.
QColor FrmNames::Colour(CellColour colour) {
  switch (colour) {
    case CellColour::kCyan:
      return QColor(0, 255, 255);
    case CellColour::kYellow:
      return QColor(255, 255, 0);
    default:
      return QColor(255, 255, 255);
  }
}

FrmNames::FrmNames(Workspace& ws, QWidget* parent) : QWidget(parent), model_(ws), ws_(ws) {
  setObjectName(N::kForm);
  // The caption, the grid, the detail labels and the list headings all come from the model after
  // Form_Load.
  model_.Form_Load();
  setWindowTitle(Q(model_.caption));

  // Page 0 is the names screen; the player-database window takes page 1 while it is open.
  pages_ = new QStackedLayout(this);
  names_page_ = new QWidget(this);
  pages_->addWidget(names_page_);
  QWidget* page = names_page_;
  auto* layout = new QHBoxLayout(page);

  // ---- left: the names grid, the options and the buttons ----
  auto* left = new QVBoxLayout;
  layout->addLayout(left, 3);
  // The grid gets the model's click, select, key and edit-key handlers. Cell text is read from
  // msgNames[r][c].text, and the cell's look comes from CellLook.
  cells_ = std::make_unique<CursorGrid<NamesScreen>>(
      model_,
      CursorGridHandlers<NamesScreen>{&N::msgNames_Click, &N::msgNames_Select,
                                      &N::msgNames_KeyPress, &N::msgNames_KeyDown,
                                      &N::txtEdit_KeyDown},
      [this](int r, int c) {
        return model_.msgNames[static_cast<size_t>(r)][static_cast<size_t>(c)].text;
      },
      [this](int r, int c, int role) { return CellLook(r, c, role); });
  msgNames_ = new GridEditView(*cells_, "msgNames", "txtEdit", page);
  msgNames_->setContextMenuPolicy(Qt::CustomContextMenu);
  // Widths are counted in average characters: the number column is fixed at 5, and the others
  // stretch.
  const int char_width = msgNames_->fontMetrics().averageCharWidth();
  msgNames_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  msgNames_->horizontalHeader()->setSectionResizeMode(N::kColNo, QHeaderView::Fixed);
  msgNames_->horizontalHeader()->resizeSection(N::kColNo, 5 * char_width);
  msgNames_->horizontalHeader()->setMinimumSectionSize(6 * char_width);
  left->addWidget(msgNames_, 1);
  connect(msgNames_, &GridEditView::Changed, this, &FrmNames::AfterGrid);
  connect(msgNames_, &QWidget::customContextMenuRequested, this, &FrmNames::GridContextMenu);

  auto* options = new QHBoxLayout;
  left->addLayout(options);
  auto check = [page](const char* name, const char* caption) {
    auto* box = new QCheckBox(caption, page);
    box->setObjectName(name);
    return box;
  };
  chkConvertPC_ = check("chkConvertPC", "Proper Case");
  chkAZOrder_ = check("chkAZOrder", "A-Z order");
  chkTeamNames_ = check("chkTeamNames", "Enable Team Names");
  chkRound1Lineup_ = check("chkRound1Lineup", "In Start Table Order");
  for (auto* box : {chkConvertPC_, chkAZOrder_, chkTeamNames_, chkRound1Lineup_}) {
    options->addWidget(box);
  }
  options->addSpacing(12);
  options->addWidget(new QLabel("Max Players per Team", page));
  cboMaxPlayers_ = new QComboBox(page);
  cboMaxPlayers_->setObjectName("cboMaxPlayers");
  // Entries run from 4 to kMaxPlayers, so entry i means i + 4 players, which is why the handler
  // adds 4 and ShowSide subtracts it.
  for (int n = 4; n <= kMaxPlayers; ++n) cboMaxPlayers_->addItem(QString::number(n));
  options->addWidget(cboMaxPlayers_);
  options->addStretch();
  // toggled also fires when ShowSide sets the box, which only writes the same value back.
  connect(chkConvertPC_, &QCheckBox::toggled, this, [this](bool on) { model_.chkConvertPC = on; });
  connect(chkAZOrder_, &QCheckBox::toggled, this, [this](bool on) { model_.chkAZOrder = on; });
  connect(chkRound1Lineup_, &QCheckBox::toggled, this,
          [this](bool on) { model_.chkRound1Lineup = on; });
  // clicked and activated fire only on user action, so ShowSide's updates do not re-run these
  // model handlers.
  connect(chkTeamNames_, &QCheckBox::clicked, this,
          [this](bool on) { Forward([this, on] { model_.chkTeamNames_Click(on); }); });
  connect(cboMaxPlayers_, &QComboBox::activated, this,
          [this](int index) { Forward([this, index] { model_.cboMaxPlayers_Click(4 + index); }); });

  auto* legend = new QHBoxLayout;
  left->addLayout(legend);
  lblPIDCheck_ = new QLabel(page);
  lblPIDCheck_->setObjectName("lblPIDCheck");
  legend->addWidget(lblPIDCheck_);
  legend->addStretch();
  // The legend uses the same Colour mapping as the player cells, so each label matches the cells
  // it explains.
  for (CellColour colour : {CellColour::kYellow, CellColour::kCyan}) {
    auto* label = new QLabel(Q(N::LegendText(colour)), page);
    label->setObjectName(colour == CellColour::kYellow ? "lblVisitor" : "lblNonMember");
    label->setFrameShape(QFrame::Box);
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumWidth(120);
    label->setAutoFillBackground(true);
    QPalette p = label->palette();
    p.setColor(QPalette::Window, Colour(colour));
    p.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(p);
    legend->addWidget(label);
  }

  auto* buttons = new QGridLayout;
  left->addLayout(buttons);
  auto* set_teams = Button(page, "cmdSetTeamNames", "Set Team Names");
  auto* update = Button(page, "cmdUpdatePlayer", "Update Player");
  auto* visitors = Button(page, "cmdAddVisitors", "Add Visitors to PlayerDB");
  auto* import = Button(page, "cmdImportNames", "Import Names");
  auto* print = Button(page, "cmdPrintNames", "Print Names");
  auto* clear = Button(page, "cmdClearNames", "Clear Names");
  auto* cancel = Button(page, "cmdCancel", "Cancel");
  auto* database = Button(page, "cmdPlayerDatabase", "Player Database");
  auto* ok = Button(page, "cmdOK", "OK");
  buttons->addWidget(set_teams, 0, 0);
  buttons->addWidget(update, 0, 1);
  buttons->addWidget(visitors, 0, 2);
  buttons->addWidget(import, 1, 0);
  buttons->addWidget(print, 1, 1);
  buttons->addWidget(clear, 1, 2);
  buttons->addWidget(cancel, 2, 0);
  buttons->addWidget(database, 2, 1);
  buttons->addWidget(ok, 2, 2);
  connect(set_teams, &QPushButton::clicked, this,
          [this] { Forward([this] { model_.cmdSetTeamNames_Click(); }); });
  // Updating a player and adding visitors can change the database list, so the list is reset after
  // them.
  connect(update, &QPushButton::clicked, this, [this] {
    Forward([this] { model_.cmdUpdatePlayer_Click(); });
    ShowPlayerList();
  });
  connect(visitors, &QPushButton::clicked, this, [this] {
    Forward([this] { model_.cmdAddVisitors_Click(); });
    ShowPlayerList();
  });
  connect(import, &QPushButton::clicked, this,
          [this] { Forward([this] { model_.cmdImportNames_Click(); }); });
  // cmdPrintNames_Click fills print_grid, which is then shown in the grid viewer.
  connect(print, &QPushButton::clicked, this, [this] {
    Forward([this] { model_.cmdPrintNames_Click(); });
    ShowGridWindow(ws_, model_.print_grid);
  });
  connect(clear, &QPushButton::clicked, this,
          [this] { Forward([this] { model_.cmdClearNames_Click(); }); });
  connect(cancel, &QPushButton::clicked, this,
          [this] { Forward([this] { model_.cmdCancel_Click(); }); });
  connect(database, &QPushButton::clicked, this,
          [this] { Forward([this] { model_.cmdPlayerDatabase_Click(); }); });
  connect(ok, &QPushButton::clicked, this, [this] { Forward([this] { model_.cmdOK_Click(); }); });

  // ---- right: the player list, the details and the partner box ----
  auto* right = new QVBoxLayout;
  layout->addLayout(right, 2);
  auto* letters = new QGridLayout;
  letters->setSpacing(2);
  QStringList captions;
  // The 27 captions are A to Z plus All, laid 14 to a row. N ends row 0, O starts row 1, and All
  // sits at row 1, column 12.
  for (char c = 'A'; c <= 'Z'; ++c) captions << QString(QChar(c));
  captions << "All";
  for (int i = 0; i < captions.size(); ++i) {
    const QString caption = captions[i];
    auto* b = new QPushButton(caption, page);
    b->setObjectName("cmdLetter" + caption);
    b->setFocusPolicy(Qt::NoFocus);
    b->setFixedHeight(24);
    b->setMinimumWidth(24);
    letters->addWidget(b, i / 14, i % 14);
    // The caption text, All included, goes to the model, and the list is reset to show the
    // filtered entries.
    connect(b, &QPushButton::clicked, this, [this, caption] {
      model_.cmdLetter_Click(S(caption));
      ShowPlayerList();
    });
  }
  right->addLayout(letters);
  lblLetter_ = new QLabel(page);
  lblLetter_->setObjectName("lblLetter");
  right->addWidget(lblLetter_);

  // Column 0 is the first name, column 1 the surname, and any other column the number.
  list_model_ = new VectorListModel<N::PlayerItem>(
      model_.lvwInput, model_.PlayerListHeadings(),
      [](const N::PlayerItem& item, int column) {
        return column == 0 ? item.first : column == 1 ? item.surname : item.number;
      },
      this);
  lvwInput_ = new QTableView(page);
  lvwInput_->setObjectName("lvwInput");
  lvwInput_->setModel(list_model_);
  lvwInput_->setSelectionBehavior(QAbstractItemView::SelectRows);
  lvwInput_->setSelectionMode(QAbstractItemView::SingleSelection);
  lvwInput_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lvwInput_->setFocusPolicy(Qt::NoFocus);
  lvwInput_->setAlternatingRowColors(true);
  lvwInput_->setWordWrap(false);
  lvwInput_->verticalHeader()->hide();
  // Fixed row heights and column widths: nothing measures all the rows of a large file.
  lvwInput_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  lvwInput_->verticalHeader()->setDefaultSectionSize(lvwInput_->fontMetrics().height() + 6);
  lvwInput_->setColumnWidth(0, 110);
  lvwInput_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  lvwInput_->setColumnWidth(2, 90);
  lvwInput_->horizontalHeader()->setSortIndicatorShown(true);
  right->addWidget(lvwInput_, 1);
  // The view does no sorting, so the clicked row is also the index into model_.lvwInput.
  connect(lvwInput_, &QTableView::clicked, this, [this](const QModelIndex& index) {
    Forward([this, row = index.row()] { model_.lvwInput_ItemClick(row); });
  });
  // The model sorts the entries itself; the reset then shows the new order and the header's
  // indicator.
  connect(lvwInput_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
    model_.lvwInput_ColumnClick(column);
    ShowPlayerList();
  });

  msgDetails_ = TwoColumnGrid(page, "msgDetails", model_.DetailLabels());
  right->addWidget(msgDetails_);

  auto* partner = new QGroupBox("Partner (click to set)", page);
  partner->setObjectName("fraPartner");
  auto* partner_layout = new QVBoxLayout(partner);
  txtPartner_ = new QLineEdit(partner);
  txtPartner_->setObjectName("txtPartner");
  txtPartner_->setReadOnly(true);
  txtPartner_->setFocusPolicy(Qt::NoFocus);
  txtPartner_->setCursor(Qt::PointingHandCursor);
  // A read-only line edit has no clicked signal, so eventFilter catches the mouse release instead.
  txtPartner_->installEventFilter(this);
  partner_layout->addWidget(txtPartner_);
  right->addWidget(partner);

  ShowModel();
  ShowPlayerList();
  // Nothing from an earlier grid is pasted by mistake.
  QApplication::clipboard()->clear();
}

// Runs the handler through the grid view's Run rather than calling it directly. Every handler here
// that may change the grid goes this way.
void FrmNames::Forward(const std::function<void()>& handler) { msgNames_->Run(handler); }

// The side widgets are redrawn first, then leave decides the next step: kEventMenu emits Finished,
// kPlayerDatabase switches to page 1, and kStay leaves the window as it is.
void FrmNames::AfterGrid() {
  ShowSide();
  switch (model_.leave) {
    case N::Leave::kEventMenu:
      emit Finished();
      break;
    case N::Leave::kPlayerDatabase:
      OpenPlayerDatabase();
      break;
    case N::Leave::kStay:
      break;
  }
}

QLineEdit* FrmNames::editBox() const { return msgNames_->editor(); }

// For the background, the number and team-name columns take the button colour, and player cells
// take the model's colour. Any other cell takes the window colour darkened by darker(112). Text is
// always black, the number column is bold and centred, and every other role gets an empty
// QVariant.
QVariant FrmNames::CellLook(int r, int c, int role) const {
  switch (role) {
    case Qt::BackgroundRole:
      // Fixed columns, and the team-name column, have the button face; a seat beyond the
      // team's size takes no player.
      if (c == N::kColNo || c == N::kColTeamName) return palette().button();
      if (model_.IsPlayerCell(r, c)) {
        return QBrush(
            Colour(model_.msgNames[static_cast<size_t>(r)][static_cast<size_t>(c)].colour));
      }
      return QBrush(palette().color(QPalette::Window).darker(112));
    case Qt::ForegroundRole:
      return QBrush(Qt::black);
    case Qt::FontRole:
      if (c == N::kColNo) {
        QFont f = font();
        f.setBold(true);
        return f;
      }
      return {};
    case Qt::TextAlignmentRole:
      return c == N::kColNo ? QVariant(Qt::AlignCenter) : QVariant();
    default:
      return {};
  }
}

void FrmNames::ShowModel() {
  if (showing_) return;
  // Sync redraws the grid cells; ShowSide does the rest, but the player list is left alone.
  msgNames_->Sync();
  ShowSide();
}

// Everything but the grid's cells and the player list.
void FrmNames::ShowSide() {
  // The flag makes a nested call, caused by a signal from a widget being set, return without doing
  // anything.
  if (showing_) return;
  showing_ = true;
  for (int r = 0; r < static_cast<int>(model_.msgDetails.size()); ++r) {
    msgDetails_->item(r, 1)->setText(Q(model_.msgDetails[static_cast<size_t>(r)]));
  }
  txtPartner_->setText(Q(model_.txtPartner));
  txtPartner_->setCursorPosition(0);
  chkConvertPC_->setChecked(model_.chkConvertPC);
  chkAZOrder_->setChecked(model_.chkAZOrder);
  chkTeamNames_->setChecked(model_.chkTeamNames);
  chkRound1Lineup_->setChecked(model_.chkRound1Lineup);
  // For example, a team size of 6 selects index 2.
  cboMaxPlayers_->setCurrentIndex(model_.cboMaxPlayers - 4);
  lblPIDCheck_->setText(Q(model_.lblPIDCheck));
  showing_ = false;
}

// Reset rebuilds the rows from model_.lvwInput. The sort indicator copies the model's column and
// direction. With letter M and 1234 entries the label reads "Surnames M (1234)"; with an empty
// letter it reads "All players (n)".
void FrmNames::ShowPlayerList() {
  list_model_->Reset();
  lvwInput_->horizontalHeader()->setSortIndicator(
      model_.SortColumn(), model_.SortAscending() ? Qt::AscendingOrder : Qt::DescendingOrder);
  lblLetter_->setText(
      (model_.letter.empty() ? QString("All players") : "Surnames " + Q(model_.letter)) +
      QString(" (%1)").arg(model_.lvwInput.size()));
}

bool FrmNames::eventFilter(QObject* watched, QEvent* event) {
  // Only a mouse release on the partner box counts as a click. It is consumed, and every other
  // event takes the normal path.
  if (watched == txtPartner_ && event->type() == QEvent::MouseButtonRelease) {
    Forward([this] { model_.txtPartner_Click(); });
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

// Cut and paste change the grid, so they run through Forward; copy only reads, so it calls the
// model directly.
void FrmNames::GridContextMenu(const QPoint& pos) {
  QMenu menu(this);
  QAction* cut = menu.addAction("Cut");
  QAction* copy = menu.addAction("Copy");
  QAction* paste = menu.addAction("Paste");
  QAction* chosen = menu.exec(msgNames_->viewport()->mapToGlobal(pos));
  if (chosen == cut) {
    Forward([this] { QApplication::clipboard()->setText(Q(model_.mnuCut_Click())); });
  } else if (chosen == copy) {
    QApplication::clipboard()->setText(Q(model_.mnuCopy_Click()));
  } else if (chosen == paste) {
    Forward([this] { model_.mnuPaste_Click(S(QApplication::clipboard()->text())); });
  }
}

void FrmNames::OpenPlayerDatabase() {
  // Does nothing while the database window is already open, so it is never created twice.
  if (members_) return;
  members_ = new FrmMembers(ws_, this);
  pages_->addWidget(members_);
  pages_->setCurrentWidget(members_);
  // The top-level window takes the database window's title while page 1 is shown.
  window()->setWindowTitle(members_->windowTitle());
  connect(members_, &FrmMembers::Finished, this, &FrmNames::ClosePlayerDatabase);
}

// Switches back to page 0 before removing the database window. deleteLater is used because this
// slot runs from the window's own Finished signal, and deleting its sender at once would destroy
// it mid-emission. The caption is then restored, the model is told, and the grid and list are
// redrawn.
void FrmNames::ClosePlayerDatabase() {
  if (!members_) return;
  pages_->setCurrentWidget(names_page_);
  pages_->removeWidget(members_);
  members_->deleteLater();
  members_ = nullptr;
  window()->setWindowTitle(Q(model_.caption));
  model_.ReturnFromPlayerDatabase();
  ShowModel();
  ShowPlayerList();
}

}  // namespace swiss
