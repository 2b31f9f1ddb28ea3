// The "Import Event" screen: shows ImportEventScreen and forwards its events. No rules live here.
#pragma once

#include "store/import_event_screen.h"
#include "ui/forms.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace swiss {

class FrmImportEvent : public MainScreen {
  Q_OBJECT
 public:
  explicit FrmImportEvent(Shell &shell);
  ImportEventScreen &model() { return model_; }
  void ShowModel();

 private:
  template <class F>
  void Run(F &&handler);

  ImportEventScreen model_;
  bool showing_ = false;
  QLineEdit *txtSelectedFolder_, *txtCurrentFile_;
  QLabel *lblRule_, *lblFull_;
  QTreeWidget *lvwSelected_, *lvwCurrent_;
  QComboBox *cboCopies_;
  QPushButton *cmdAdd_, *cmdReplace_;
};

}  // namespace swiss
