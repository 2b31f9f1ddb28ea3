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
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/frm_flex.h"
#include "ui/hosted_screen.h"

namespace swiss {
namespace {

using M = MembersScreen;

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

}  // namespace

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
    b->setObjectName("cmdLetter" + caption);
    b->setFixedWidth(caption.size() == 1 ? 26 : 40);
    b->setFocusPolicy(Qt::NoFocus);
    letters->addWidget(b);
    connect(b, &QPushButton::clicked, this, [this, caption] {
      model_.cmdLetter_Click(S(caption));
      ShowList(true);
    });
  }
  letters->addStretch();
  layout->addLayout(letters);

  auto* body = new QHBoxLayout;
  layout->addLayout(body, 1);

  // The player list.
  auto* left = new QVBoxLayout;
  body->addLayout(left, 3);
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
  lvwPlayers_->verticalHeader()->setDefaultSectionSize(lvwPlayers_->fontMetrics().height() + 6);
  QHeaderView* header = lvwPlayers_->horizontalHeader();
  header->setSectionResizeMode(QHeaderView::Interactive);
  header->setSortIndicatorShown(true);
  header->setSortIndicator(-1, Qt::AscendingOrder);
  header->setStretchLastSection(false);
  const int widths[] = {56, 110, 130, 56, 90, 40};
  for (int c = 0; c < M::kColSortKey; ++c) lvwPlayers_->setColumnWidth(c, widths[c]);
  header->setSectionResizeMode(M::kColSurname, QHeaderView::Stretch);
  lvwPlayers_->setColumnHidden(M::kColSortKey, true);
  left->addWidget(lvwPlayers_, 1);
  connect(header, &QHeaderView::sectionClicked, this, [this](int column) {
    model_.lvwPlayers_ColumnClick(column);
    ShowList(true);
  });
  connect(lvwPlayers_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) {
            if (showing_ || !current.isValid()) return;
            model_.lvwPlayers_ItemClick(current.row());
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
  const auto labels = model_.RowLabels();
  msgPlayer_ = new QTableWidget(M::kRowCount, 2, this);
  msgPlayer_->setObjectName("msgPlayer");
  msgPlayer_->horizontalHeader()->hide();
  msgPlayer_->verticalHeader()->hide();
  msgPlayer_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  msgPlayer_->verticalHeader()->setDefaultSectionSize(msgPlayer_->fontMetrics().height() + 8);
  msgPlayer_->horizontalHeader()->setStretchLastSection(true);
  msgPlayer_->setColumnWidth(0, 110);
  msgPlayer_->setSelectionMode(QAbstractItemView::SingleSelection);
  msgPlayer_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                              QAbstractItemView::AnyKeyPressed |
                              QAbstractItemView::SelectedClicked);
  msgPlayer_->setContextMenuPolicy(Qt::CustomContextMenu);
  msgPlayer_->installEventFilter(this);
  for (int r = 0; r < M::kRowCount; ++r) {
    auto* label = new QTableWidgetItem(Q(labels[static_cast<size_t>(r)]));
    label->setFlags(Qt::ItemIsEnabled);
    label->setBackground(palette().button());
    msgPlayer_->setItem(r, 0, label);
    auto* value = new QTableWidgetItem;
    const bool text_row = r > M::kRowClubMember && !model_.DropDown(r);
    value->setFlags(text_row ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable
                             : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    if (r == M::kRowClubMember) {
      QFont f = value->font();
      f.setPointSize(f.pointSize() + 3);
      value->setFont(f);
    }
    msgPlayer_->setItem(r, 1, value);
    if (const auto* choices = model_.DropDown(r)) {
      auto* combo = new QComboBox(msgPlayer_);
      combo->setObjectName(QString("cboRow%1").arg(r));
      for (const auto& choice : *choices) combo->addItem(Q(choice));
      msgPlayer_->setCellWidget(r, 1, combo);
      connect(combo, &QComboBox::activated, this, [this, r](int position) {
        model_.msgPlayer_SetChoice(r, position);
        ShowModel();
      });
    }
  }
  msgPlayer_->setMinimumWidth(360);
  msgPlayer_->setFixedHeight(msgPlayer_->verticalHeader()->defaultSectionSize() * M::kRowCount +
                             2 * msgPlayer_->frameWidth());
  right->addWidget(msgPlayer_);
  connect(msgPlayer_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    if (showing_ || item->column() != 1) return;
    model_.msgPlayer_SetText(item->row(), S(item->text()));
  });
  connect(msgPlayer_, &QTableWidget::cellClicked, this, [this](int r, int) {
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
    ShowGridWindow(ws, model_.print_grid);
  });
  connect(ret, &QPushButton::clicked, this, [this] {
    model_.cmdReturn_Click();
    emit Finished();
  });

  ShowList(true);
  resize(1100, 700);
}

QComboBox* FrmMembers::dropDown(int row) const {
  return qobject_cast<QComboBox*>(msgPlayer_->cellWidget(row, 1));
}

void FrmMembers::ShowList(bool reset) {
  showing_ = true;
  if (reset) {
    list_model_->Reset();
  } else {
    list_model_->Refresh();
  }
  const int sort = model_.SortColumn();
  if (sort >= 0) {
    lvwPlayers_->horizontalHeader()->setSortIndicator(
        sort == M::kColSortKey ? M::kColSurname : sort,
        model_.SortAscending() ? Qt::AscendingOrder : Qt::DescendingOrder);
  }
  showing_ = false;
  ShowModel();
}

void FrmMembers::ShowModel() {
  if (showing_) return;
  showing_ = true;
  for (int r = 0; r < M::kRowCount; ++r) {
    const std::string& value = model_.msgPlayer[static_cast<size_t>(r)];
    if (QComboBox* combo = dropDown(r)) {
      combo->setCurrentIndex(model_.Choice(r));
    } else {
      msgPlayer_->item(r, 1)->setText(Q(value));
    }
  }
  txtCount_->setText(Q(model_.txtCount));
  txtFileName_->setText(Q(model_.txtFileName));
  txtFileName_->setCursorPosition(0);
  lblFilter_->setText(model_.letter.empty() ? QString("All players")
                                            : "Surnames " + Q(model_.letter));
  chkNBOInput_->setChecked(model_.chkNBOInput);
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

void FrmMembers::SetDetailText(int row, const std::string& text) {
  model_.msgPlayer_SetText(row, text);
  ShowModel();
}

bool FrmMembers::eventFilter(QObject* watched, QEvent* event) {
  // While a cell is being edited its editor has the keys, so this is Delete on the grid itself.
  if (watched == msgPlayer_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
    SetDetailText(msgPlayer_->currentRow(), {});
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void FrmMembers::ContextMenu(const QPoint& pos) {
  const int row = msgPlayer_->rowAt(pos.y());
  if (row < 0) return;
  QMenu menu(this);
  QAction* cut = menu.addAction("Cut");
  QAction* copy = menu.addAction("Copy");
  QAction* paste = menu.addAction("Paste");
  QAction* chosen = menu.exec(msgPlayer_->viewport()->mapToGlobal(pos));
  const std::string text = model_.msgPlayer[static_cast<size_t>(row)];
  if (chosen == cut || chosen == copy) QApplication::clipboard()->setText(Q(text));
  if (chosen == cut) SetDetailText(row, {});
  if (chosen == paste) SetDetailText(row, S(QApplication::clipboard()->text()));
}

MainScreen* CreatePlayerDatabaseScreen(Shell& shell) {
  auto* screen = new HostedScreen(shell, ScreenId::kPlayerDatabase);
  auto* view = new FrmMembers(shell.ws(), screen);
  screen->setWindowTitle(view->windowTitle());
  screen->layout()->addWidget(view);
  screen->resize(view->size());
  QObject::connect(view, &FrmMembers::Finished, screen,
                   [&shell] { shell.Show(ScreenId::kMainMenu); });
  return screen;
}

}  // namespace swiss
