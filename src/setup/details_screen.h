// The event details screen ("Enter Details", frmDetails) without its widgets: club, event,
// scoring and, for a new event, the movement that turns it into components and a control event.
// Combo boxes are held by list position unless noted; grids as the texts typed in their cells.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/workspace.h"
#include "setup/details_event_codes.h"
#include "setup/movement_setup.h"

namespace swiss {

class ClubScreen;

// Where the screen sends the user after a handler.
enum class DetailsNext {
  kStay,          // the screen stays open
  kEventList,     // back to the event list (select_slot says which event to select)
  kEventMenu,     // the event menu of the current event
  kVPScale,       // show the VP scale printout (vp_scale_request says which)
  kMasterpoints,  // the masterpoint scale window over this screen
  kPrizes,        // the prizes screen
  kImportDeal,    // hand-record import
  kClubLookup,    // open the club picker on club_lookup()
};

// What "Print VP Scale" shows.
struct VPScaleRequest {
  int scoring_method = 0;
  int vp_scale = 7;
  int board_set = 7;
  int short_set = 3;
};

inline constexpr int kSessionColumns = 12;
inline constexpr int kSectionRows = 5;

struct SectionRow {
  std::string primary, mirror, tables;
};

class DetailsScreen {
 public:
  enum class Mode { kCreated, kComponent, kControl };

  explicit DetailsScreen(Workspace& ws);
  ~DetailsScreen();

  // Fills every control from the current event and the settings (screen load).
  void Form_Load();

  // ---- Controls ----
  std::string Caption;
  // Club.
  std::string txtClubName, txtClubHRANumber, cboCountry = "England", txtContactName,
                                             txtContactPhone, txtContactEmail, txtWebSite;
  // Event.
  std::string txtEventName, txtDirector, txtScorer;
  int cboDay = 0, cboMonth = 0, cboYear = 0;  // positions in DayList, MonthList, YearList
  std::vector<std::string> cboEventCodeItems;
  int cboEventCode = 0;
  std::string lblEventCode = "Event Id";
  // BridgeWebs. txtBWCode is a password: shown masked, never logged.
  std::string txtBWClub, txtBWCode;
  // Scoring.
  int cboScoring = 0;   // 0 "Imps->VPs", 1 "PointaBoard (BAM)"
  int cboVPScale = 0;   // position in VPScaleList
  int ResultsMode = 0;  // optScores 0, optIMPs 1, optVPs 2
  // Movement (values, not positions, for the number lists).
  MovementStyle Movement = MovementStyle::kUK;  // optUK, optAmerican, optAust, optAustMulti
  bool chkRoundRobin = false;
  int cboBoardSet = 7, cboShortSet = 3, cboHighBoard = 35, cboT1LowBoard = 1;
  int cboT3LowBoard = 49;  // position: 0 "=Triple Table 1", else the board number
  std::array<std::string, kSessionColumns> msgSession;  // Rounds row; session s in [s - 1]
  std::array<SectionRow, kSectionRows> msgSection;
  // Component events only.
  std::string txtSection;
  int cboNumTables = 0;

  // ---- What the view shows and enables ----
  Mode mode() const { return mode_; }
  bool MovementFrameEnabled() const { return mode_ == Mode::kCreated; }
  bool MovementFrameVisible() const { return mode_ != Mode::kComponent; }
  bool SectionDetailsVisible() const { return mode_ == Mode::kComponent; }
  bool NumTablesEnabled() const { return mode_ == Mode::kComponent; }
  bool LaterScreensEnabled() const { return mode_ != Mode::kCreated; }  // Import Deal etc.
  std::string NoteText() const;
  bool MirrorColumnVisible() const {
    return Movement == MovementStyle::kUK || Movement == MovementStyle::kAmerican;
  }
  int SectionRowsShown() const { return Movement == MovementStyle::kAustralian ? 1 : 5; }
  bool USFrameVisible() const { return Movement == MovementStyle::kAmerican; }
  bool TripleFrameVisible() const { return Movement != MovementStyle::kAmerican; }

  // ---- Handlers ----
  void optUK_Click() { Movement = MovementStyle::kUK; }
  void optAmerican_Click() { Movement = MovementStyle::kAmerican; }
  void optAust_Click() { Movement = MovementStyle::kAustralian; }
  void optAustMulti_Click() { Movement = MovementStyle::kAustralianMulti; }
  void cboCountry_Click() { LoadEventCode(); }
  DetailsNext cmdOK_Click();
  DetailsNext cmdCancel_Click();
  void cmdStoreDefaults_Click();
  void cmdRestoreDefaults_Click();
  DetailsNext cmdClubLookup_Click();
  // The club chosen in the picker (frmClub returned 1).
  void ClubChosen(const ClubScreen& picker);
  DetailsNext cmdPrintVPScale_Click();
  DetailsNext cmdMasterpoints_Click();
  DetailsNext cmdSetPrizes_Click();
  DetailsNext cmdImportDeal_Click();

  // Results of the last handler.
  int select_slot() const { return select_slot_; }
  const VPScaleRequest& vp_scale_request() const { return vp_scale_request_; }
  ClubScreen* club_lookup() { return club_lookup_.get(); }
  const std::vector<int>& created_components() const { return created_components_; }

  // ---- The screen's operations ----
  void LoadClubDetails();
  void LoadEventDetails();
  void LoadBridgeWebsDetails();
  void LoadEventCode();
  // Index of the stored code in the country's list; may reset the event's EventCode.
  void SetEventCode(const std::string& country, int& index, std::string& code);
  bool SaveEventDate();
  void SaveClubDetails();
  bool SaveEventDetails();
  void SaveBridgeWebsDetails();
  bool SetEventDetails(int session, const std::string& section_name);
  void StoreDefaults(const std::string& section);
  // The confirmation text of a validated new event (valid after ValidateNewEvent).
  std::string ConfirmationText() const;
  // The checks of a new event in their order; shows the first failing message.
  bool ValidateNewEvent();
  // Whether any typed text holds a control character (refused on OK).
  bool HasControlCharacters() const;
  MovementChoice Choice() const;

 private:
  struct Plan {  // a validated new event
    std::vector<int> session_rounds;
    std::vector<SectionRow> rows;  // names, with tables already halved for Australian styles
    std::vector<int> tables;
    int boards = 0, total_rounds = 0, teams = 0, high_board = 0, b1 = 0, b3 = 0;
  };

  void FillMovementFromSettings();
  void FillFromControlEvent();
  DetailsNext CreateNewEvent();
  DetailsNext UpdateExistingEvent();
  std::string DataApp() const { return ws_.startup.DataFolder; }

  Workspace& ws_;
  Mode mode_ = Mode::kCreated;
  CountryEventCodes codes_;
  std::vector<int> shown_entries_;  // list entry each shown event-code position stands for
  Plan plan_;
  int select_slot_ = 0;
  VPScaleRequest vp_scale_request_;
  std::unique_ptr<ClubScreen> club_lookup_;
  std::vector<int> created_components_;
};

}  // namespace swiss
