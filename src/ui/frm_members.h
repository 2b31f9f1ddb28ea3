// The player-database window ("Player Database"): the player list with its letter buttons and
// sorting headings, the details grid with its drop-downs, and the commands, showing MembersScreen
// and forwarding its events. No rules live here. The list is a model/view table over the screen
// model's entries, so a file of 350,000 players costs only the rows on screen.
#pragma once

#include <QWidget>

#include "members/members_screen.h"
#include "ui/vector_list_model.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidget;
class QTableView;
class QTableWidget;

namespace swiss {

class MainScreen;
class Shell;

class FrmMembers : public QWidget {
  Q_OBJECT
 public:
  // Loads the screen on the workspace's member file.
  explicit FrmMembers(Workspace& ws, QWidget* parent = nullptr);

  MembersScreen& model() { return model_; }
  QTableView* list() const { return lvwPlayers_; }
  QTableWidget* details() const { return msgPlayer_; }
  QComboBox* dropDown(int row) const;

  // Model -> widgets: the details, the count, the file and the list's selection.
  void ShowModel();

 signals:
  // "Return" has saved the settings; the window that opened this one takes over.
  void Finished();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The list's entries were refilled or reordered (reset) or changed in place (refresh).
  void ShowList(bool reset);
  void SetDetailText(int row, const std::string& text);
  void ContextMenu(const QPoint& pos);
  QWidget* BuildListsTab();
  QWidget* BuildEventsTab();
  void ShowLists();
  // The labels that name the national body.
  void Relabel();

  MembersScreen model_;
  bool showing_ = false;
  VectorListModel<MembersScreen::ListItem>* list_model_;
  QTableView* lvwPlayers_;
  QTableWidget* msgPlayer_;
  QLineEdit *txtCount_, *txtFileName_;
  QLabel* lblFilter_;
  QCheckBox* chkNBOInput_;
  QTabWidget* tabs_;
  QComboBox *cboNBO_, *cboStratB_, *cboStratC_, *cboStratD_, *cboBandB_, *cboBandC_, *cboBandD_;
  QRadioButton *optRank_, *optGradeBand_;
  QCheckBox *chkExcNonMembers_, *chkReportOnly_, *chkSetHandicaps_, *chkAppendWBU_;
  QPushButton *cmdDownload_, *cmdSetAll_;
  QListWidget* lstEvents_;
  QTreeWidget *lvwMembers_, *lvwNonMembers_;
};

// The main menu's "Player Database": the window as a full-screen form that goes back to the main
// menu on Return.
MainScreen* CreatePlayerDatabaseScreen(Shell& shell);

}  // namespace swiss
