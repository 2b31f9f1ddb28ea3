/*
 * Builds the hand-records window over a HandRecordsScreen it owns: a two-column list of sessions
 * and deal files, a radio group for the file type, and five buttons. Widget events write the
 * chosen row and type into the model and call its click handlers, and ShowModel then redraws the
 * list and the checked type from the model. Finished is emitted only when OK or Cancel leaves the
 * model pointing back to the event details screen.
 */
#include "ui/frm_deals.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace swiss {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

FrmDeals::FrmDeals(Workspace& ws, QWidget* parent) : QWidget(parent), model_(ws) {
  setObjectName(HandRecordsScreen::kForm);
  setWindowTitle("Hand Records");
  // The model is loaded before any widget is built, since the folder label and the final ShowModel
  // read from it.
  model_.Form_Load();

  auto* layout = new QVBoxLayout(this);
  lvwDeals_ = new QTreeWidget(this);
  lvwDeals_->setObjectName("lvwDeals");
  lvwDeals_->setRootIsDecorated(false);
  lvwDeals_->setHeaderLabels({"Session", "Deal"});
  lvwDeals_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  lvwDeals_->header()->setStretchLastSection(true);
  connect(lvwDeals_, &QTreeWidget::currentItemChanged, this, [this] {
    // showing_ is checked because clearing and refilling the list in ShowModel can fire this
    // signal; with no current item the stored row is -1.
    if (!showing_) model_.current = lvwDeals_->indexOfTopLevelItem(lvwDeals_->currentItem());
  });
  layout->addWidget(lvwDeals_);

  auto* note = new QLabel(HandRecordsScreen::kNote, this);
  note->setObjectName("lblNote");
  note->setWordWrap(true);
  layout->addWidget(note);
  auto* folder = new QLabel(Q(model_.lblFolder), this);
  folder->setObjectName("lblFolder");
  folder->setWordWrap(true);
  layout->addWidget(folder);

  auto* types = new QHBoxLayout;
  optType_ = new QButtonGroup(this);
  const auto captions = HandRecordsScreen::TypeCaptions();
  for (size_t i = 0; i < captions.size(); ++i) {
    auto* b = new QRadioButton(Q(captions[i]), this);
    b->setObjectName(QString("optType%1").arg(i));
    // Each button's id is its caption index, so model_.optType and the checked button share one
    // numbering: id 2 is the third caption.
    optType_->addButton(b, static_cast<int>(i));
    types->addWidget(b);
  }
  types->addStretch();
  connect(optType_, &QButtonGroup::idClicked, this, [this](int id) { model_.optType = id; });
  layout->addLayout(types);

  auto* buttons = new QHBoxLayout;
  auto button = [&](const char* name, const char* caption) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    buttons->addWidget(b);
    return b;
  };
  auto* import = button("cmdImportDeal", "Import Deal");
  auto* remove = button("cmdDeleteDeal", "Delete Deal");
  auto* print = button("cmdPrintDeal", "Print Deal");
  auto* ok = button("cmdOK", "OK");
  auto* cancel = button("cmdCancel", "Cancel");
  layout->addLayout(buttons);
  connect(import, &QPushButton::clicked, this, [this] {
    model_.cmdImportDeal_Click();
    ShowModel();
  });
  connect(remove, &QPushButton::clicked, this, [this] {
    model_.cmdDeleteDeal_Click();
    ShowModel();
  });
  connect(print, &QPushButton::clicked, this, [this] { model_.cmdPrintDeal_Click(); });
  connect(ok, &QPushButton::clicked, this, [this] {
    model_.cmdOK_Click();
    Leave();
  });
  connect(cancel, &QPushButton::clicked, this, [this] {
    model_.cmdCancel_Click();
    Leave();
  });
  ShowModel();
}

void FrmDeals::Leave() {
  if (model_.leave == HandRecordsScreen::Leave::kEventDetails) emit Finished();
}

void FrmDeals::ShowModel() {
  showing_ = true;
  lvwDeals_->clear();
  for (const auto& row : model_.lvwDeals) {
    new QTreeWidgetItem(lvwDeals_, {QString::number(row.session), Q(row.deal)});
  }
  // An out-of-range current, such as -1, yields no item, and nothing is selected.
  if (auto* item = lvwDeals_->topLevelItem(model_.current)) lvwDeals_->setCurrentItem(item);
  if (auto* b = optType_->button(model_.optType)) b->setChecked(true);
  showing_ = false;
}

}  // namespace swiss
