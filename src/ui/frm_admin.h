// The "Administration" screen (frmAdmin): shows AdminScreen and forwards its events. No rules
// live here.
#pragma once

#include <array>

#include "admin/admin_screen.h"
#include "ui/forms.h"

class QCheckBox;
class QLineEdit;

namespace swiss {

class FrmAdmin : public MainScreen {
  Q_OBJECT
 public:
  explicit FrmAdmin(Shell& shell);
  AdminScreen& model() { return model_; }

 private:
  void ShowModel();
  void ReadModel();
  // Runs a handler with the boxes read into the model, then shows the model or leaves.
  template <class F>
  void Run(F&& handler);

  AdminScreen model_;
  std::array<QLineEdit*, 4> txtDataFile_{};
  QLineEdit *txtPrefix_, *txtRecipient_;
  QCheckBox *chkMAPI_, *chkPCBrowser_;
};

}  // namespace swiss
