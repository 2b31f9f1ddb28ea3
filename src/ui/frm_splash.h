// The splash window (frmSplash): product name, supplier and version, shown on top and centred for
// at least two seconds. ContinueStartup comes once both the timer has fired and the splash is
// ready, whichever happens second.
#pragma once

#include <QTimer>
#include <QWidget>

#include "app/workspace.h"

namespace swiss {

class FrmSplash : public QWidget {
  Q_OBJECT
 public:
  explicit FrmSplash(const std::string& version_text, QWidget* parent = nullptr);

  static constexpr int kMinimumMs = 2000;

  // Fills and shows the splash, starts its timer and marks it ready.
  void ShowSplash();
  void ReadyToWork();
  bool continued() const { return continued_; }

 signals:
  void continueStartup();

 private:
  void tmrSplash_Timer();
  void MaybeContinue();

  QTimer tmrSplash_;
  bool ready_ = false;
  bool timer_done_ = false;
  bool continued_ = false;
};

}  // namespace swiss
