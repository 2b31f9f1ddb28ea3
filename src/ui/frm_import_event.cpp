/*
 * Builds the import and export window over ImportEventScreen: two event lists side by side, one
 * for the selected folder's events and one for the current file's, with a grid of buttons below.
 * Each handler runs through Run, which then calls ShowModel to copy every model field back into
 * the widgets. ShowModel raises showing_, so the cursor signals the trees emit while they are
 * refilled do not overwrite model_.selected or current. Sorting is done by the model on header
 * clicks, never by the trees.
 */
#include "ui/frm_import_event.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ui/shell.h"

namespace swiss {
namespace {

using M = ImportEventScreen;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Returns the same pointer it was given, so a widget can be created and named in one expression.
template <class W>
W* Named(W* w, const char* name) {
  w->setObjectName(name);
  return w;
}

// Both lists share this setup. The name column takes the spare width, the others fit their
// contents, and the reverse-date column is hidden.
QTreeWidget* EventList(const char* name) {
  auto* tree = Named(new QTreeWidget, name);
  QStringList columns;
  for (const auto& c : M::Headings()) columns << Q(c);
  tree->setHeaderLabels(columns);
  tree->setRootIsDecorated(false);
  tree->setSortingEnabled(false);  // the model sorts
  tree->header()->setSectionsClickable(true);
  tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  tree->header()->setSectionResizeMode(M::kColName, QHeaderView::Stretch);
  tree->setColumnHidden(M::kColRevDate, true);
  return tree;
}

// Rebuilds the tree from the model rows. A current index below 0 leaves the tree with no current
// item.
void Fill(QTreeWidget* tree, const std::vector<M::Row>& rows, int current) {
  tree->clear();
  for (const auto& r : rows) {
    QStringList cells;
    for (int c = 0; c < M::kColCount; ++c) cells << Q(r.Column(c));
    auto* item = new QTreeWidgetItem(cells);
    item->setTextAlignment(M::kColNo, Qt::AlignRight | Qt::AlignVCenter);
    tree->addTopLevelItem(item);
  }
  if (current >= 0) tree->setCurrentItem(tree->topLevelItem(current));
}

}  // namespace

FrmImportEvent::FrmImportEvent(Shell& shell)
    : MainScreen(shell, ScreenId::kImportExport), model_(shell.ws()) {
  setWindowTitle(M::kCaption);
  auto* layout = new QVBoxLayout(this);

  auto* lists = new QHBoxLayout;
  auto* left = new QGroupBox(M::kSelectedHeading);
  auto* left_layout = new QVBoxLayout(left);
  txtSelectedFolder_ = Named(new QLineEdit, "txtSelectedFolder");
  txtSelectedFolder_->setReadOnly(true);
  lvwSelected_ = EventList("lvwSelected");
  left_layout->addWidget(txtSelectedFolder_);
  left_layout->addWidget(lvwSelected_, 1);
  lblRule_ = Named(new QLabel, "lblRule");
  lblRule_->setWordWrap(true);
  left_layout->addWidget(lblRule_);
  lists->addWidget(left, 1);

  auto* right = new QGroupBox(M::kCurrentHeading);
  auto* right_layout = new QVBoxLayout(right);
  txtCurrentFile_ = Named(new QLineEdit, "txtCurrentFile");
  txtCurrentFile_->setReadOnly(true);
  lvwCurrent_ = EventList("lvwCurrent");
  lblFull_ = Named(new QLabel, "lblFull");
  right_layout->addWidget(txtCurrentFile_);
  right_layout->addWidget(lvwCurrent_, 1);
  right_layout->addWidget(lblFull_);
  lists->addWidget(right, 1);
  layout->addLayout(lists, 1);

  auto* buttons = new QGridLayout;
  auto button = [&](const char* name, const char* caption, int row, int col) {
    auto* b = Named(new QPushButton(caption), name);
    b->setMinimumHeight(28);
    buttons->addWidget(b, row, col);
    return b;
  };
  // Layout: row 0 holds folder, add, copies and replace; row 1 holds export, BridgeWebs and, in
  // column 3, return, leaving column 2 empty.
  auto* set_folder = button("cmdSetFolder", "Set Selected Events Folder", 0, 0);
  cmdAdd_ = button("cmdAddEvent", "Add Event", 0, 1);
  cboCopies_ = Named(new QComboBox, "cboCopies");
  for (const auto& c : M::CopyChoices()) cboCopies_->addItem(Q(c));
  buttons->addWidget(cboCopies_, 0, 2);
  cmdReplace_ = button("cmdReplaceEvent", "Replace Event", 0, 3);
  auto* export_data = button("cmdExportData", "Export Event Data", 1, 0);
  auto* bridgewebs = button("cmdBridgeWebs", "Export to BridgeWebs File", 1, 1);
  auto* ret = button("cmdReturn", "Return to Main Menu", 1, 3);
  layout->addLayout(buttons);

  connect(set_folder, &QPushButton::clicked, this,
          [this] { Run([&] { model_.cmdSetFolder_Click(); }); });
  connect(cmdAdd_, &QPushButton::clicked, this,
          [this] { Run([&] { model_.cmdAddEvent_Click(); }); });
  connect(cmdReplace_, &QPushButton::clicked, this,
          [this] { Run([&] { model_.cmdReplaceEvent_Click(); }); });
  connect(export_data, &QPushButton::clicked, this,
          [this] { Run([&] { model_.cmdExportData_Click(); }); });
  connect(bridgewebs, &QPushButton::clicked, this,
          [this] { Run([&] { model_.cmdBridgeWebs_Click(); }); });
  // Returning skips Run, since the window is left and needs no redraw.
  connect(ret, &QPushButton::clicked, this, [this] { shell_.Show(ScreenId::kMainMenu); });
  // activated fires only on a user choice, not on ShowModel's setCurrentIndex, so the model value
  // is not written back during a redraw.
  connect(cboCopies_, &QComboBox::activated, this, [this](int i) { model_.cboCopies = i; });
  connect(lvwSelected_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    // Only user cursor moves update the model; moves made during ShowModel are ignored.
    if (!showing_) model_.selected = lvwSelected_->indexOfTopLevelItem(item);
  });
  connect(lvwCurrent_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    if (!showing_) model_.current = lvwCurrent_->indexOfTopLevelItem(item);
  });
  // Header sections go to the model unchanged, counted from 0; Run then redraws the lists in the
  // model's new order.
  connect(lvwSelected_->header(), &QHeaderView::sectionClicked, this,
          [this](int c) { Run([&] { model_.lvwSelected_ColumnClick(c); }); });
  connect(lvwCurrent_->header(), &QHeaderView::sectionClicked, this,
          [this](int c) { Run([&] { model_.lvwCurrent_ColumnClick(c); }); });

  // Form_Load fills the model before the first ShowModel reads it.
  model_.Form_Load();
  ShowModel();
  resize(1100, 640);
}

// Every handler is followed by a full redraw, whatever it changed.
template <class F>
void FrmImportEvent::Run(F&& handler) {
  handler();
  ShowModel();
}

void FrmImportEvent::ShowModel() {
  // The flag is cleared at the end rather than restored, so ShowModel must not be called while it
  // is already raised.
  showing_ = true;
  txtSelectedFolder_->setText(Q(model_.txtSelectedFolder));
  txtCurrentFile_->setText(Q(model_.txtCurrentFile));
  lblRule_->setText(Q(model_.lblRule));
  lblFull_->setText(Q(model_.lblFull));
  Fill(lvwSelected_, model_.lvwSelected, model_.selected);
  Fill(lvwCurrent_, model_.lvwCurrent, model_.current);
  cboCopies_->setCurrentIndex(model_.cboCopies);
  // The model decides when adding or replacing an event is allowed.
  cmdAdd_->setEnabled(model_.cmdAddEnabled);
  cmdReplace_->setEnabled(model_.cmdReplaceEnabled);
  showing_ = false;
}

}  // namespace swiss
