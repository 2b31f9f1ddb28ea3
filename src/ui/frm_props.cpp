/*
 * Shows PropertiesScreen in a GridEditView driven by a CursorGrid, which routes clicks,
 * selections, key presses and edit-box keys to the model's own handlers. Row 0 is drawn from the
 * model's heading row and every other cell comes from Cell, with colours, fonts and alignment
 * coming from CellLook. Whenever the grid reports Changed, the form redraws and then checks the
 * model's leave field, so a grid action can close the window. The check boxes write straight into
 * the model, and the buttons call their model handler and then redraw, open the print grid or
 * leave.
 */
#include "ui/frm_props.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/frm_flex.h"
#include "ui/grid_editing.h"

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
  cells_ = std::make_unique<CursorGrid<PropertiesScreen>>(
      model_,
      CursorGridHandlers<PropertiesScreen>{&P::msgProps_Click, &P::msgProps_Select,
                                           &P::msgProps_KeyPress, &P::msgProps_KeyDown,
                                           &P::txtEdit_KeyDown},
      [this](int r, int c) {
        // Row 0 is taken from msgProps' first row as headings; all other rows come from Cell.
        return r == 0 ? model_.msgProps[0][static_cast<size_t>(c)] : model_.Cell(r, c);
      },
      [this](int r, int c, int role) { return CellLook(r, c, role); });
  msgProps_ = new GridEditView(*cells_, "msgProps", "txtEdit", this);
  msgProps_->setContextMenuPolicy(Qt::CustomContextMenu);
  layout->addWidget(msgProps_, 1);
  // ShowModel comes before Leave so the check boxes match the model even when Finished is emitted.
  connect(msgProps_, &GridEditView::Changed, this, [this] {
    ShowModel();
    Leave();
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
  // setChecked in ShowModel also fires toggled when the value changes, which only writes the
  // model's own value back.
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
  connect(ok, &QPushButton::clicked, this,
          [this] { msgProps_->Run([this] { model_.cmdOK_Click(); }); });
  connect(cancel, &QPushButton::clicked, this, [this] {
    model_.cmdCancel_Click();
    Leave();
  });

  // Redrawing before resizing lets the short columns fit the loaded contents rather than empty
  // cells.
  ShowModel();
  // Names take the room the window has; the short columns fit their contents.
  msgProps_->resizeColumnsToContents();
  // Every column from kColPlayer1 to kColPlayer4 stretches to share the remaining width.
  for (int c = P::kColPlayer1; c <= P::kColPlayer4; ++c) {
    msgProps_->horizontalHeader()->setSectionResizeMode(c, QHeaderView::Stretch);
  }
}

QLineEdit* FrmProps::editBox() const { return msgProps_->editor(); }

// Fixed columns use the window background, the LRx column gets a centred 16-point font, and the
// Adj and CF columns are right-aligned. An empty QVariant leaves the view's default.
QVariant FrmProps::CellLook(int, int c, int role) const {
  switch (role) {
    case Qt::BackgroundRole:
      return c < P::kFixedCols ? QVariant(palette().window()) : QVariant();
    case Qt::FontRole:
      if (c == P::kColLRx) {
        QFont tick = font();
        tick.setPointSize(16);
        return tick;
      }
      return {};
    case Qt::TextAlignmentRole:
      if (c == P::kColLRx) return QVariant(Qt::AlignCenter);
      if (c == P::kColAdj || c == P::kColCF) return QVariant(Qt::AlignRight | Qt::AlignVCenter);
      return {};
    default:
      return {};
  }
}

void FrmProps::Leave() {
  if (model_.leave == P::Leave::kEventMenu) emit Finished();
}

void FrmProps::ShowModel() {
  // Stops ShowModel from running again inside itself while a redraw is already under way.
  if (showing_) return;
  showing_ = true;
  msgProps_->Sync();
  chkRank_->setChecked(model_.chkRank);
  chkStrat_->setChecked(model_.chkStrat);
  showing_ = false;
}

void FrmProps::ContextMenu(const QPoint& pos) {
  QMenu menu(this);
  QAction* cut = menu.addAction("Cut");
  QAction* copy = menu.addAction("Copy");
  QAction* paste = menu.addAction("Paste");
  // exec blocks until the menu closes and returns null when it is dismissed, in which case no
  // action matches but the grid is still redrawn.
  QAction* chosen = menu.exec(msgProps_->viewport()->mapToGlobal(pos));
  if (chosen == cut) {
    // Cut and Copy get the text from the model and put it on the clipboard; Paste hands the
    // clipboard text to the model.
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
