#include "ui/frm_props.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/cell_editor_keys.h"
#include "ui/frm_flex.h"

namespace swiss {
namespace {

using P = PropertiesScreen;

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

}  // namespace

FrmProps::FrmProps(Workspace& ws, QWidget* parent) : QWidget(parent), ws_(ws), model_(ws) {
  setObjectName(P::kForm);
  model_.Form_Load();
  setWindowTitle(Q(model_.caption));

  auto* layout = new QVBoxLayout(this);
  msgProps_ = new QTableWidget(model_.LastRow(), P::kColCount, this);
  msgProps_->setObjectName("msgProps");
  QStringList headings;
  for (const auto& h : model_.msgProps[0]) headings << Q(h);
  msgProps_->setHorizontalHeaderLabels(headings);
  msgProps_->verticalHeader()->hide();
  msgProps_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  msgProps_->setContextMenuPolicy(Qt::CustomContextMenu);
  msgProps_->installEventFilter(this);
  QFont tick = msgProps_->font();
  tick.setPointSize(16);
  for (int r = 0; r < model_.LastRow(); ++r) {
    for (int c = 0; c < P::kColCount; ++c) {
      auto* item = new QTableWidgetItem;
      if (c < P::kFixedCols) item->setBackground(palette().window());
      if (c == P::kColLRx) {
        item->setTextAlignment(Qt::AlignCenter);
        item->setFont(tick);
      } else if (c == P::kColAdj || c == P::kColCF) {
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      }
      msgProps_->setItem(r, c, item);
    }
  }
  layout->addWidget(msgProps_, 1);

  txtEdit_ = new QLineEdit(msgProps_->viewport());
  txtEdit_->setObjectName("txtEdit");
  txtEdit_->hide();
  txtEdit_->installEventFilter(this);

  connect(msgProps_, &QTableWidget::cellClicked, this, [this](int r, int c) {
    model_.msgProps_Click(r + 1, c);
    ShowModel();
  });
  connect(msgProps_, &QTableWidget::itemSelectionChanged, this, [this] {
    if (showing_) return;
    const auto ranges = msgProps_->selectedRanges();
    if (ranges.size() != 1) return;
    const auto& range = ranges.front();
    // The selection runs from the model's current cell to the far corner.
    const int far_row = range.topRow() + 1 == model_.row ? range.bottomRow() : range.topRow();
    const int far_col = range.leftColumn() == model_.col ? range.rightColumn() : range.leftColumn();
    model_.msgProps_Select(far_row + 1, far_col);
  });
  connect(msgProps_, &QWidget::customContextMenuRequested, this, &FrmProps::ContextMenu);

  auto* lower = new QHBoxLayout;
  layout->addLayout(lower);
  auto* legend = new QVBoxLayout;
  for (const auto& line : P::Legend()) {
    auto* label = new QLabel(Q(line), this);
    label->setObjectName("lblLegend");
    legend->addWidget(label);
  }
  lower->addLayout(legend);
  auto* options = new QVBoxLayout;
  chkRank_ = new QCheckBox("+ Masterpoint Rank", this);
  chkRank_->setObjectName("chkRank");
  chkStrat_ = new QCheckBox("+ Player Strat Levels", this);
  chkStrat_->setObjectName("chkStrat");
  options->addWidget(chkRank_);
  options->addWidget(chkStrat_);
  lower->addLayout(options);
  connect(chkRank_, &QCheckBox::toggled, this, [this](bool on) { model_.chkRank = on; });
  connect(chkStrat_, &QCheckBox::toggled, this, [this](bool on) { model_.chkStrat = on; });

  auto* buttons = new QGridLayout;
  lower->addLayout(buttons, 1);
  auto button = [this](const char* name, const char* caption) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    b->setMinimumHeight(30);
    return b;
  };
  auto* strats = button("cmdDefaultStrats", "Set Default Strat Levels");
  auto* carry = button("cmdCarryForward", "Set Carry-Forward (from XML File)");
  auto* print = button("cmdPrint", "Print Properties");
  auto* ok = button("cmdOK", "OK");
  auto* cancel = button("cmdCancel", "Cancel");
  buttons->addWidget(strats, 0, 0);
  buttons->addWidget(carry, 1, 0);
  buttons->addWidget(print, 2, 0);
  buttons->addWidget(ok, 0, 1);
  buttons->addWidget(cancel, 1, 1);
  connect(strats, &QPushButton::clicked, this, [this] {
    model_.cmdDefaultStrats_Click();
    ShowModel();
  });
  connect(carry, &QPushButton::clicked, this, [this] {
    model_.cmdCarryForward_Click();
    ShowModel();
  });
  connect(print, &QPushButton::clicked, this, [this] {
    model_.cmdPrint_Click();
    ShowPrintGrid();
  });
  connect(ok, &QPushButton::clicked, this, [this] {
    if (model_.editing) model_.txtEdit = S(txtEdit_->text());
    model_.cmdOK_Click();
    ShowModel();
    Leave();
  });
  connect(cancel, &QPushButton::clicked, this, [this] {
    model_.cmdCancel_Click();
    Leave();
  });

  ShowModel();
  msgProps_->resizeColumnsToContents();
  for (int c = P::kColPlayer1; c <= P::kColPlayer4; ++c) {
    msgProps_->setColumnWidth(c, std::max(msgProps_->columnWidth(c), 120));
  }
  for (int c = P::kColAdj; c < P::kColCount; ++c) {
    msgProps_->setColumnWidth(c, std::max(msgProps_->columnWidth(c), 56));
  }
  resize(1040, 620);
}

void FrmProps::Leave() {
  if (model_.leave == P::Leave::kEventMenu) emit Finished();
}

void FrmProps::ShowModel() {
  if (showing_) return;
  showing_ = true;
  for (int r = 1; r <= model_.LastRow(); ++r) {
    for (int c = 0; c < P::kColCount; ++c) msgProps_->item(r - 1, c)->setText(Q(model_.Cell(r, c)));
  }
  chkRank_->setChecked(model_.chkRank);
  chkStrat_->setChecked(model_.chkStrat);
  if (model_.LastRow() >= 1) {
    msgProps_->setCurrentCell(model_.row - 1, model_.col);
    if (model_.editing) {
      const QRect cell = msgProps_->visualItemRect(msgProps_->item(model_.row - 1, model_.col));
      txtEdit_->setGeometry(cell.adjusted(0, 0, -1, 0));
      txtEdit_->setText(Q(model_.txtEdit));
      txtEdit_->show();
      txtEdit_->setFocus();
      txtEdit_->end(false);
    } else if (txtEdit_->isVisible()) {
      txtEdit_->hide();
      msgProps_->setFocus();
    }
  }
  showing_ = false;
}

bool FrmProps::GridKey(int key, const QString& text) {
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      model_.msgProps_KeyDown(PropsKey::kEnter);
      break;
    case Qt::Key_Up:
      model_.msgProps_KeyDown(PropsKey::kUp);
      break;
    case Qt::Key_Down:
      model_.msgProps_KeyDown(PropsKey::kDown);
      break;
    case Qt::Key_Delete:
      model_.msgProps_KeyDown(PropsKey::kDelete);
      break;
    default:
      if (text.isEmpty() || !text.at(0).isPrint()) return false;
      model_.msgProps_KeyPress(S(text));
  }
  ShowModel();
  return true;
}

bool FrmProps::EditKey(int key) {
  std::optional<CellKey> k = CellEditorKey(key);
  if (!k) return false;
  model_.txtEdit = S(txtEdit_->text());
  model_.txtEdit_KeyDown(*k);
  ShowModel();
  return true;
}

bool FrmProps::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == msgProps_ && GridKey(key->key(), key->text())) return true;
    if (watched == txtEdit_ && EditKey(key->key())) return true;
  }
  return QWidget::eventFilter(watched, event);
}

void FrmProps::ContextMenu(const QPoint& pos) {
  QMenu menu(this);
  QAction* cut = menu.addAction("Cut");
  QAction* copy = menu.addAction("Copy");
  QAction* paste = menu.addAction("Paste");
  QAction* chosen = menu.exec(msgProps_->viewport()->mapToGlobal(pos));
  if (chosen == cut) {
    QApplication::clipboard()->setText(Q(model_.mnuCut_Click()));
  } else if (chosen == copy) {
    QApplication::clipboard()->setText(Q(model_.mnuCopy_Click()));
  } else if (chosen == paste) {
    model_.mnuPaste_Click(S(QApplication::clipboard()->text()));
  }
  ShowModel();
}

// A plain window over the report grid until the shared grid viewer takes it.
void FrmProps::ShowPrintGrid() { ShowGridWindow(ws_, model_.print_grid); }

}  // namespace swiss
