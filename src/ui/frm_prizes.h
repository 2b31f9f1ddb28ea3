// The prizes window ("Prizes"): the prize grid typed cell by cell and its buttons, showing
// PrizesScreen and forwarding its events. No rules live here.
#pragma once

#include <QWidget>

#include "setup/prizes_screen.h"

class QTableWidget;

namespace swiss {

class FrmPrizes : public QWidget {
  Q_OBJECT
 public:
  // Loads the screen on ws.CurrentEvent.
  explicit FrmPrizes(Workspace& ws, QWidget* parent = nullptr);

  PrizesScreen& model() { return model_; }
  QTableWidget* grid() const { return msgPrizes_; }
  void ShowModel();

 signals:
  // OK has stored the prizes, or Cancel was chosen: back to the event details screen.
  void Finished();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Leave();

  PrizesScreen model_;
  bool showing_ = false;
  QTableWidget* msgPrizes_;
};

}  // namespace swiss
