// The masterpoint scale screen (frmMPScale, "MP Scale") without its widgets: the scale, event
// type, tables, win increase, stratified and blue-pointed ticks, the special-scale grid, the
// national green-point grid and the grid of local and match awards. Opened from the event
// details screen, to which it returns; "OK" validates the grids, stores them and saves the event.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/workspace.h"
#include "output/grid.h"

namespace swiss {

class MPScaleScreen {
 public:
  static constexpr const char* kForm = "frmMPScale";
  static constexpr int kSPRows = 20;
  static constexpr int kHRRows = 4;  // strats A..D
  static constexpr int kAwardRows = 9;
  enum SPColumn { kLowPlace, kTop, kDecrement };
  enum HRColumn { kTopAward, kLowestAward, kPercent };
  enum AwardRow {
    kMatchWonLocal,
    kMatchDrawnLocal,
    kMatchWonGreen,
    kMatchDrawnGreen,
    kChangeToGreen,
    kTopLocal,
    kLowestLocal,
    kNumberOfAwards,
    kDeductGreen
  };
  enum class Leave { kStay, kEventDetails };

  explicit MPScaleScreen(Workspace& ws) : ws_(ws) {}

  // The lists.
  static const std::vector<std::string>& ScaleList();       // cboMPScale: "None", "A   Club", ...
  static const std::vector<std::string>& EventTypeList();   // cboMPEventType
  static const std::vector<std::string>& WinAwardList();    // cboMPWinAward
  static const std::vector<std::string>& AwardRowTitles();  // msgAwards rows
  static std::vector<std::string> NumTablesList();          // "Unused", "1" .. "500"
  static constexpr int kMaxPrintTables = 300;               // cboTables: 1..300

  std::string caption;
  int cboMPScale = 1;
  int cboMPEventType = 0;
  int cboMPWinAward = 0;
  int cboMPNumTables = 0;            // 0 "Unused", else the number of tables
  int cboClubFactor = 0;             // 0..2 = factor 4..6
  bool club_factor_visible = false;  // the "CBAI Club Factor" frame (club in Ireland)
  bool chkBluePointed = false;
  bool chkStratified = false;
  bool chkRoundUp = false;  // "Round Up to 0.25"
  int cboTables = 50;       // tables for the printed national-scale list
  std::array<std::array<std::string, 3>, kSPRows> msgSP{};
  std::array<std::array<std::string, 3>, kHRRows> msgHRA{};
  std::array<std::string, kAwardRows> msgAwards{};
  Leave leave = Leave::kStay;

  // The two letters stored for the chosen scale ("No" for "None").
  std::string ScaleCode() const;

  void Form_Load();  // LoadMasterPointDetails
  void cmdOK_Click();
  void cmdCancel_Click() { leave = Leave::kEventDetails; }
  void cmdStoreClubDefaults_Click();
  void cmdRestoreClubDefaults_Click();
  void cmdClearAwards_Click();
  // The award lists for the grid viewer; empty (after "No Awards have been set") when none.
  std::optional<Grid> cmdShowSPGP_Click();
  std::optional<Grid> cmdShowHRGP_Click();
  std::optional<Grid> cmdShowCountyGP_Click();

  // Grid validations: false after the message of the first fault.
  bool ValidSP();
  bool ValidHR();
  bool ValidAwards();
  // The validations the chosen scale needs (none for scales that read no grid).
  bool ValidGrids();

  void LoadMasterPointDetails();
  void SaveMasterPointDetails();

 private:
  void StoreGrids();
  bool ScaleReadsGrid() const;
  std::optional<Grid> AwardsGrid(const std::vector<float>& green, const std::vector<int>& local,
                                 bool county);

  Workspace& ws_;
};

}  // namespace swiss
