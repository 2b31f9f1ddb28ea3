// The properties window ("Properties"): the msgProps grid with its floating edit box and
// right-click menu, the legend, the print options and the buttons, showing PropertiesScreen and
// forwarding its events. No rules live here.
#pragma once

#include <QWidget>

#include "setup/props_screen.h"

class QCheckBox;
class QLineEdit;
class QTableWidget;

namespace swiss {

class FrmProps : public QWidget {
  Q_OBJECT
 public:
  // Loads the screen on ws.CurrentEvent.
  explicit FrmProps(Workspace& ws, QWidget* parent = nullptr);

  PropertiesScreen& model() { return model_; }
  QTableWidget* grid() const { return msgProps_; }
  QLineEdit* editBox() const { return txtEdit_; }
  void ShowModel();

 signals:
  // OK saved the event, or Cancel reloaded it: back to the event menu.
  void Finished();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool GridKey(int key, const QString& text);
  bool EditKey(int key);
  void ContextMenu(const QPoint& pos);
  void ShowPrintGrid();
  void Leave();

  Workspace& ws_;
  PropertiesScreen model_;
  bool showing_ = false;
  QTableWidget* msgProps_;
  QLineEdit* txtEdit_;
  QCheckBox *chkRank_, *chkStrat_;
};

}  // namespace swiss
