// The names window ("Enter Names"): the names grid with its cell editor, cell colours and
// legend, the player list with its letter buttons, the details grid, the partner box, the check
// boxes and every button, showing NamesScreen and forwarding its events. No rules live here.
// "Player Database" shows the player-database window in this one's place and comes back to the
// grid on its Return. After a key or click only the cells it touched are redrawn.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "setup/names_screen.h"
#include "ui/cursor_grid.h"
#include "ui/vector_list_model.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QStackedLayout;
class QTableView;
class QTableWidget;

namespace swiss {

class FrmMembers;
class GridEditView;

class FrmNames : public QWidget {
  Q_OBJECT
 public:
  // Loads the screen on ws.CurrentEvent.
  explicit FrmNames(Workspace& ws, QWidget* parent = nullptr);

  NamesScreen& model() { return model_; }
  GridEditView* grid() const { return msgNames_; }
  // The open cell editor, or null.
  QLineEdit* editBox() const;
  QTableView* playerList() const { return lvwInput_; }
  QTableWidget* details() const { return msgDetails_; }
  // The player-database window while it is shown in this one's place.
  FrmMembers* playerDatabase() const { return members_; }

  // Model -> widgets: every cell of the grid, then the rest.
  void ShowModel();

  // The background a cell colour is drawn with.
  static QColor Colour(CellColour colour);

 signals:
  // OK stored and saved the names, or Cancel reloaded the event: back to the event menu.
  void Finished();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Runs a handler with the edit box's text handed to the model first, then shows the grid and
  // the rest, and acts on the model's `leave`.
  void Forward(const std::function<void()>& handler);
  void AfterGrid();
  QVariant CellLook(int r, int c, int role) const;
  void ShowSide();
  void ShowPlayerList();
  void GridContextMenu(const QPoint& pos);
  void OpenPlayerDatabase();
  void ClosePlayerDatabase();

  NamesScreen model_;
  Workspace& ws_;
  bool showing_ = false;
  QStackedLayout* pages_;
  QWidget* names_page_;
  FrmMembers* members_ = nullptr;
  std::unique_ptr<CursorGrid<NamesScreen>> cells_;
  GridEditView* msgNames_;
  QTableWidget* msgDetails_;
  QLineEdit* txtPartner_;
  VectorListModel<NamesScreen::PlayerItem>* list_model_;
  QTableView* lvwInput_;
  QCheckBox *chkConvertPC_, *chkAZOrder_, *chkTeamNames_, *chkRound1Lineup_;
  QComboBox* cboMaxPlayers_;
  QLabel *lblPIDCheck_, *lblLetter_;
};

}  // namespace swiss
