/*
 * Shows PrizesScreen's grid in a read-only QTableWidget and feeds its keys and clicks to the
 * model, redrawing every cell after each one. Model rows start at 1 and map to table row r - 1,
 * while columns map unchanged. ShowModel sets showing_ while it moves the table's cursor, so the
 * currentCellChanged that this causes is not sent back to the model as a click. OK and Cancel call
 * the model, and Leave emits Finished only when the model's leave field asks to return to event
 * details.
 */
#include "ui/frm_prizes.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/text.h"

namespace swiss {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

FrmPrizes::FrmPrizes(Workspace& ws, QWidget* parent) : QWidget(parent), model_(ws) {
  setObjectName(PrizesScreen::kForm);
  model_.Form_Load();
  setWindowTitle(Q(model_.caption));

  auto* layout = new QHBoxLayout(this);
  msgPrizes_ = new QTableWidget(PrizesScreen::kRows, PrizesScreen::kColCount, this);
  msgPrizes_->setObjectName("msgPrizes");
  QStringList headings;
  for (const auto& h : PrizesScreen::Headings()) headings << Q(h);
  msgPrizes_->setHorizontalHeaderLabels(headings);
  // The table never opens its own editor; typed characters reach the model through eventFilter
  // instead.
  msgPrizes_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  msgPrizes_->setSelectionMode(QAbstractItemView::SingleSelection);
  msgPrizes_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  msgPrizes_->setMinimumWidth(320);
  msgPrizes_->installEventFilter(this);
  for (int r = 0; r < PrizesScreen::kRows; ++r) {
    for (int c = 0; c < PrizesScreen::kColCount; ++c) {
      // Every cell gets an item up front, so ShowModel can call setText on item(r, c) without a
      // null check.
      auto* item = new QTableWidgetItem;
      item->setTextAlignment(Qt::AlignCenter);
      msgPrizes_->setItem(r, c, item);
    }
  }
  // Clicks and arrow keys move the model's current cell with the grid's.
  connect(msgPrizes_, &QTableWidget::currentCellChanged, this, [this](int r, int c) {
    // Table row 0 is model row 1; for example, a click on table row 2, column 1 becomes
    // msgPrizes_Click(3, 1).
    if (!showing_ && r >= 0 && c >= 0) model_.msgPrizes_Click(r + 1, c);
  });
  layout->addWidget(msgPrizes_, 2);

  auto* side = new QVBoxLayout;
  layout->addLayout(side, 3);
  const auto labels = PrizesScreen::Labels();
  for (size_t i = 0; i < labels.size(); ++i) {
    auto* label = new QLabel(Q(labels[i]), this);
    label->setObjectName(QString("lblPrize%1").arg(i + 1));
    label->setWordWrap(true);
    if (i == 0) {
      QFont f = label->font();
      f.setBold(true);
      label->setFont(f);
    }
    side->addWidget(label);
  }
  side->addStretch();
  auto button = [this](const char* name, const char* caption) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    b->setMinimumHeight(30);
    return b;
  };
  auto* clear = button("cmdClear", "Clear Prize Grid Entries");
  auto* ok = button("cmdOK", "OK");
  auto* cancel = button("cmdCancel", "Cancel");
  side->addWidget(clear);
  auto* row = new QHBoxLayout;
  row->addWidget(ok);
  row->addWidget(cancel);
  side->addLayout(row);
  connect(clear, &QPushButton::clicked, this, [this] {
    model_.cmdClear_Click();
    ShowModel();
  });
  connect(ok, &QPushButton::clicked, this, [this] {
    model_.cmdOK_Click();
    Leave();
  });
  connect(cancel, &QPushButton::clicked, this, [this] {
    model_.cmdCancel_Click();
    Leave();
  });

  ShowModel();
  resize(820, 560);
}

void FrmPrizes::Leave() {
  // Any other leave value keeps the window open.
  if (model_.leave == PrizesScreen::Leave::kEventDetails) emit Finished();
}

void FrmPrizes::ShowModel() {
  // Also stops a nested call while a redraw is already in progress.
  if (showing_) return;
  showing_ = true;
  for (int r = 1; r <= PrizesScreen::kRows; ++r) {
    for (int c = 0; c < PrizesScreen::kColCount; ++c) {
      msgPrizes_->item(r - 1, c)->setText(
          Q(model_.msgPrizes[static_cast<size_t>(r)][static_cast<size_t>(c)]));
    }
  }
  // model_.row is 1-based, so model row 3 selects table row 2.
  msgPrizes_->setCurrentCell(model_.row - 1, model_.col);
  showing_ = false;
}

bool FrmPrizes::eventFilter(QObject* watched, QEvent* event) {
  // Only key presses on the grid are taken over; everything else goes on as normal.
  if (watched != msgPrizes_ || event->type() != QEvent::KeyPress) {
    return QWidget::eventFilter(watched, event);
  }
  auto* key = static_cast<QKeyEvent*>(event);
  switch (key->key()) {
    case Qt::Key_Backspace:
      model_.msgPrizes_KeyPress(PrizesScreen::kKeyBackspace);
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      model_.msgPrizes_KeyPress(PrizesScreen::kKeyEnter);
      break;
    case Qt::Key_Delete:
      model_.msgPrizes_Delete();
      break;
    default: {
      const QString text = key->text();
      // Keys with no single-character text, such as the arrows, go on to the table, so its cursor
      // moves and the model hears of the move through currentCellChanged.
      if (text.size() != 1) return QWidget::eventFilter(watched, event);
      // Characters reach the grid as their Windows-1252 codes.
      const std::string code = Utf8ToCp1252(text.toStdString());
      // A character with no single Windows-1252 byte is swallowed without reaching the model and
      // without a redraw.
      if (code.size() != 1) return true;
      model_.msgPrizes_KeyPress(static_cast<unsigned char>(code[0]));
    }
  }
  // Every key handled here ends with a full redraw of the grid.
  ShowModel();
  return true;
}

}  // namespace swiss
