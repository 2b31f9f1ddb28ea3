// The event details window ("Enter Details"): widgets named like the screen model's controls,
// showing DetailsScreen and forwarding its events. No rules live here.
#pragma once

#include <array>
#include <map>

#include "setup/details_screen.h"
#include "ui/forms.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;

namespace swiss {

class FrmDetails : public MainScreen {
  Q_OBJECT
 public:
  // Loads the screen on ws.CurrentEvent.
  explicit FrmDetails(Shell& shell);

  DetailsScreen& model() { return model_; }
  QTabWidget* tabs() const { return tabs_; }

  // Model -> widgets, and widgets -> model.
  void ShowModel();
  void ReadModel();

 private:
  void BuildClubTab(QWidget* page);
  void BuildMovementTab(QWidget* page);
  void ShowMovementVisibility();
  void ShowEventCodes();
  void Act(DetailsNext next);
  void OpenClubLookup();
  void ShowVPScale();
  void ShowEventList(int select_slot);

  Workspace& ws_;
  DetailsScreen model_;
  bool showing_ = false;

  QTabWidget* tabs_ = nullptr;
  QLineEdit *txtClubName_, *txtClubHRANumber_, *txtContactName_, *txtContactPhone_,
      *txtContactEmail_, *txtWebSite_, *txtEventName_, *txtDirector_, *txtScorer_, *txtBWClub_,
      *txtBWCode_, *txtSection_;
  QComboBox *cboCountry_, *cboDay_, *cboMonth_, *cboYear_, *cboEventCode_, *cboScoring_,
      *cboVPScale_, *cboBoardSet_, *cboShortSet_, *cboHighBoard_, *cboT1LowBoard_, *cboT3LowBoard_,
      *cboNumTables_;
  QLabel *lblEventCode_, *lblNote_;
  QRadioButton *optScores_, *optIMPs_, *optVPs_, *optUK_, *optAmerican_, *optAust_, *optAustMulti_;
  QCheckBox* chkRoundRobin_;
  QGroupBox *fraMovement_, *fraUS_, *fraTriple_, *fraSection_, *fraSectionDetails_;
  QTableWidget *msgSession_, *msgSection_;
  QPushButton *cmdImportDeal_, *cmdMasterpoints_, *cmdSetPrizes_;
};

}  // namespace swiss
