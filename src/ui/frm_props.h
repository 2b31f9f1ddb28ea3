// The properties window ("Properties"): the msgProps grid with its cell editor and
// right-click menu, the legend, the print options and the buttons, showing PropertiesScreen and
// forwarding its events. No rules live here.
#pragma once

#include <QWidget>
#include <memory>

#include "setup/props_screen.h"
#include "ui/cursor_grid.h"

class QCheckBox;
class QLineEdit;

namespace swiss {

class GridEditView;

class FrmProps : public QWidget {
  Q_OBJECT
 public:
  // Loads the screen on ws.CurrentEvent.
  explicit FrmProps(Workspace& ws, QWidget* parent = nullptr);

  PropertiesScreen& model() { return model_; }
  GridEditView* grid() const { return msgProps_; }
  // The open cell editor, or null.
  QLineEdit* editBox() const;
  void ShowModel();

 signals:
  // OK saved the event, or Cancel reloaded it: back to the event menu.
  void Finished();

 private:
  QVariant CellLook(int r, int c, int role) const;
  void ContextMenu(const QPoint& pos);
  void ShowPrintGrid();
  void Leave();

  Workspace& ws_;
  PropertiesScreen model_;
  bool showing_ = false;
  std::unique_ptr<CursorGrid<PropertiesScreen>> cells_;
  GridEditView* msgProps_;
  QCheckBox *chkRank_, *chkStrat_;
};

}  // namespace swiss
