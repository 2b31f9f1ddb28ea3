// The event list view (frmEventList, "Event History"): shows the EventListScreen model and
// forwards clicks, header clicks and F9 to it. A click selects one row, Ctrl and Shift extend the
// selection, Enter or a double click retrieves the current row and Delete deletes the selection.
#pragma once

#include "store/event_list_screen.h"
#include "ui/forms.h"

class QTreeWidget;
class QKeyEvent;

namespace swiss {

class FrmEventList : public MainScreen {
  Q_OBJECT
 public:
  explicit FrmEventList(Shell& shell);
  EventListScreen& model() { return model_; }
  QTreeWidget* list() const { return lvwEvents_; }

  // Clicks a button by its control name, as the user would (used by the buttons and by tests).
  void ClickButton(const std::string& name);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowRows();
  void ShowSelection();
  void FollowNext();
  void PrintEventList();

  EventListScreen model_;
  QTreeWidget* lvwEvents_ = nullptr;
  bool showing_ = false;
};

}  // namespace swiss
