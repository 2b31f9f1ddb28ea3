/*
 * Builds the event history window over an EventListScreen model: a multi-select tree of event rows
 * above a row of buttons, each button bound to a model handler. Every action goes to the model
 * first. ShowRows then rebuilds the tree from model_.rows(), ShowSelection copies the model's
 * selection and cursor back, and FollowNext acts on model_.next() by switching screens or
 * printing. While the view writes to the tree, showing_ is raised, so the selection and cursor
 * signals Qt emits then are not fed back into the model. Enter, Delete and double clicks go
 * through ClickButton just as the buttons do.
 */
#include "ui/frm_event_list.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "output/flex_viewer.h"
#include "ui/frm_flex.h"
#include "ui/shell.h"

namespace swiss {
namespace {

// Ties a control name, used as the lookup key in ClickButton, to its caption and the model member
// it calls.
struct ButtonDef {
  const char* name;
  const char* caption;
  void (EventListScreen::*handler)();
};

// Buttons are laid out left to right in this order.
constexpr ButtonDef kButtons[] = {
    {"cmdCreateEvent", "Create New Event", &EventListScreen::cmdCreateEvent_Click},
    {"cmdRetrieveEvent", "Retrieve Event", &EventListScreen::cmdRetrieveEvent_Click},
    {"cmdDeleteEvent", "Delete Event", &EventListScreen::cmdDeleteEvent_Click},
    {"cmdCombineSections", "Merge Sections", &EventListScreen::cmdCombineSections_Click},
    {"cmdCombineSessions", "Combine Sessions", &EventListScreen::cmdCombineSessions_Click},
    {"cmdPrintEvents", "Print Event List", &EventListScreen::cmdPrintEvents_Click},
    {"cmdReturn", "Return to Main Menu", &EventListScreen::cmdReturn_Click},
};

// Character widths of the visible columns.
constexpr int kColumnChars[EventListScreen::kVisibleColumnCount] = {4, 26, 9, 5, 10, 4, 4,
                                                                    4, 4,  4, 4, 4,  16};

}  // namespace

FrmEventList::FrmEventList(Shell& shell)
    : MainScreen(shell, ScreenId::kEventList), model_(shell.ws()) {
  setWindowTitle("Event History");

  lvwEvents_ = new QTreeWidget(this);
  lvwEvents_->setObjectName("lvwEvents");
  lvwEvents_->setRootIsDecorated(false);
  lvwEvents_->setUniformRowHeights(true);
  lvwEvents_->setAlternatingRowColors(true);
  // A click selects one row; Ctrl and Shift extend the selection for merging and combining.
  lvwEvents_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  lvwEvents_->setSelectionBehavior(QAbstractItemView::SelectRows);
  lvwEvents_->installEventFilter(this);
  QStringList headers;
  for (const auto& h : EventListScreen::kHeaders) headers << QString::fromUtf8(h.data(), h.size());
  lvwEvents_->setHeaderLabels(headers);
  // Model column numbers start at 1 and tree columns at 0, hence the -1 wherever they meet. The
  // reverse-date column stays hidden; when the model sorts by it, ShowRows puts the indicator on
  // the date column.
  lvwEvents_->setColumnHidden(EventListScreen::kRevDate - 1, true);
  QHeaderView* header = lvwEvents_->header();
  header->setSectionsClickable(true);
  header->setSortIndicatorShown(true);
  header->setStretchLastSection(false);
  // Widths are counted in digit widths. With a 7 px '0', a 26-character column gets 26 * 7 + 12 =
  // 194 px, unless its heading plus three characters is wider.
  const int char_width = fontMetrics().horizontalAdvance('0');
  int width = 0;
  for (int c = 0; c < EventListScreen::kVisibleColumnCount; ++c) {
    // The heading's own text plus three characters of room, so no heading is cut off. For example,
    // a 40 px heading on a 4-character column gives max(4 * 7 + 12, 40 + 21) = 61 px.
    const int header_width = fontMetrics().horizontalAdvance(headers[c]) + 3 * char_width;
    lvwEvents_->setColumnWidth(c, std::max(kColumnChars[c] * char_width + 12, header_width));
    // The running total sets the starting window width below.
    width += lvwEvents_->columnWidth(c);
  }
  // "Components" takes the room left, so the list needs no sideways scrolling.
  header->setSectionResizeMode(EventListScreen::kComponents - 1, QHeaderView::Stretch);
  // Sorting belongs to the model: the 0-based section becomes a 1-based model column, the model
  // picks the column and direction, and ShowRows redraws the rows in the model's new order.
  connect(header, &QHeaderView::sectionClicked, this, [this](int section) {
    model_.lvwEvents_ColumnClick(section + 1);
    ShowRows();
  });
  connect(lvwEvents_, &QTreeWidget::itemSelectionChanged, this, [this] {
    // Ignores the selection changes that ShowRows and ShowSelection cause themselves.
    if (showing_) return;
    // Copies the selected state of every row, so the model matches the tree after any Ctrl or
    // Shift click.
    for (int i = 0; i < lvwEvents_->topLevelItemCount(); ++i) {
      model_.SetSelected(i, lvwEvents_->topLevelItem(i)->isSelected());
    }
  });
  connect(lvwEvents_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    if (!showing_) model_.SetCurrent(lvwEvents_->indexOfTopLevelItem(item));
  });
  connect(lvwEvents_, &QTreeWidget::itemDoubleClicked, this,
          [this] { ClickButton("cmdRetrieveEvent"); });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lvwEvents_, 1);
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(6);
  for (const auto& b : kButtons) {
    auto* button = new QPushButton(b.caption, this);
    button->setObjectName(b.name);
    button->setMinimumHeight(34);
    // The stretch pushes the return button to the right edge, apart from the event actions.
    if (std::string_view(b.name) == "cmdReturn") buttons->addStretch(1);
    buttons->addWidget(button);
    const std::string name = b.name;
    // The lambda captures the name by value and runs the same path as a keyboard or test click.
    connect(button, &QPushButton::clicked, this, [this, name] { ClickButton(name); });
  }
  layout->addLayout(buttons);
  // Width is the columns' total plus 60 px, but never narrower than the button row needs.
  resize(std::max(width + 60, layout->sizeHint().width()), 520);

  // Form_Load fills the model before the first ShowRows reads its rows.
  model_.Form_Load();
  ShowRows();
  lvwEvents_->setFocus();
}

void FrmEventList::ShowRows() {
  // Saving and restoring the flag, rather than clearing it, keeps it raised when an outer caller
  // had already set it.
  const bool was = showing_;
  showing_ = true;
  // Clearing deletes every item, so the selection is gone until ShowSelection restores it from the
  // model.
  lvwEvents_->clear();
  for (const auto& row : model_.rows()) {
    auto* item = new QTreeWidgetItem;
    for (int c = 0; c < EventListScreen::kColumnCount; ++c) {
      // All kColumnCount cells are written, the hidden column included.
      item->setText(c, QString::fromStdString(row.cells[static_cast<size_t>(c)]));
    }
    item->setTextAlignment(EventListScreen::kNo - 1, Qt::AlignRight | Qt::AlignVCenter);
    lvwEvents_->addTopLevelItem(item);
  }
  int column = model_.sort_column();
  if (column == EventListScreen::kRevDate) column = EventListScreen::kDate;
  if (column >= 1) {
    lvwEvents_->header()->setSortIndicator(
        column - 1, model_.sort_ascending() ? Qt::AscendingOrder : Qt::DescendingOrder);
  } else {
    // A section of -1 removes the indicator when the model has no sort column.
    lvwEvents_->header()->setSortIndicator(-1, Qt::AscendingOrder);
  }
  showing_ = was;
  ShowSelection();
}

void FrmEventList::ShowSelection() {
  const bool was = showing_;
  showing_ = true;
  const auto& rows = model_.rows();
  // Cursor choice: the model's current row, else the first selected row, else row 0. An empty list
  // gets no cursor.
  QTreeWidgetItem* current = lvwEvents_->topLevelItem(model_.current_row());
  // Bounded by both counts, so a tree and row list of different lengths cannot index past either.
  for (int i = 0; i < lvwEvents_->topLevelItemCount() && i < static_cast<int>(rows.size()); ++i) {
    QTreeWidgetItem* item = lvwEvents_->topLevelItem(i);
    item->setSelected(rows[static_cast<size_t>(i)].selected);
    if (rows[static_cast<size_t>(i)].selected && !current) current = item;
  }
  if (!current) current = lvwEvents_->topLevelItem(0);
  // The cursor goes with the selection (or the first row) without changing what is selected.
  if (current) {
    lvwEvents_->setCurrentItem(current, 0, QItemSelectionModel::NoUpdate);
    lvwEvents_->scrollToItem(current);
  }
  showing_ = was;
}

// Catches key presses in the tree itself. Enter retrieves and Delete deletes; returning true keeps
// the tree from handling those keys.
bool FrmEventList::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lvwEvents_ && event->type() == QEvent::KeyPress) {
    switch (static_cast<QKeyEvent*>(event)->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
        ClickButton("cmdRetrieveEvent");
        return true;
      case Qt::Key_Delete:
        ClickButton("cmdDeleteEvent");
        return true;
      default:
        break;
    }
  }
  return MainScreen::eventFilter(watched, event);
}

// Finds the button by name; an unknown name does nothing. After the handler, the rows are redrawn
// before FollowNext, so the list is current even when another screen opens.
void FrmEventList::ClickButton(const std::string& name) {
  for (const auto& b : kButtons) {
    if (name != b.name) continue;
    (model_.*b.handler)();
    ShowRows();
    FollowNext();
    return;
  }
}

void FrmEventList::FollowNext() {
  using Next = EventListScreen::Next;
  // Each Next value maps to one step; kStay only leaves the redrawn list.
  switch (model_.next()) {
    case Next::kStay:
      break;
    case Next::kEventDetails:
      shell_.Show(ScreenId::kEventDetails);
      break;
    case Next::kEventMenu:
      shell_.Show(ScreenId::kEventMenu);
      break;
    case Next::kMainMenu:
      shell_.Show(ScreenId::kMainMenu);
      break;
    case Next::kPrintGrid:
      PrintEventList();
      break;
  }
}

// The list as the grid viewer shows it, without the hidden last column.
void FrmEventList::PrintEventList() {
  // The model fills the print request in the same handler that sets kPrintGrid.
  const EventListScreen::PrintRequest& rq = model_.print_request();
  // Makes sure a grid viewer exists even when this screen was opened on its own.
  InstallFlexViewer(shell_.ws());
  ListViewToFlex(shell_.ws(), {rq.headers, rq.rows}, 0, rq.title, rq.layout);
}

void FrmEventList::keyPressEvent(QKeyEvent* event) {
  // F9 goes to the model alone, with no redraw or next step afterwards.
  if (event->key() == Qt::Key_F9) {
    model_.Form_KeyDown(EventListScreen::kKeyF9);
    return;
  }
  MainScreen::keyPressEvent(event);
}

}  // namespace swiss
