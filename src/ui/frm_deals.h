// The hand-record window ("Hand Records"): one row per session with its attached deal file, the
// file-type choice and the buttons, showing HandRecordsScreen and forwarding its events.
#pragma once

#include <QWidget>

#include "publish/hand_records_screen.h"

class QTreeWidget;
class QButtonGroup;

namespace swiss {

class FrmDeals : public QWidget {
  Q_OBJECT
 public:
  // Loads the screen on ws.CurrentEvent.
  explicit FrmDeals(Workspace& ws, QWidget* parent = nullptr);

  HandRecordsScreen& model() { return model_; }
  QTreeWidget* list() const { return lvwDeals_; }
  void ShowModel();

 signals:
  // OK has stored the deal files, or Cancel was chosen: back to the event details screen.
  void Finished();

 private:
  void Leave();

  HandRecordsScreen model_;
  QTreeWidget* lvwDeals_;
  QButtonGroup* optType_;
  bool showing_ = false;
};

}  // namespace swiss
