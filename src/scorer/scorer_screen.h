// The table-scorer session screen (frmBridgemate) without Qt: scorer type and session, creating
// or updating the scorer database, starting the control program, receiving results and player
// numbers on the two timers, the results, missing-scores, anomaly and player lists, names to the
// scorers, and rankings published while play goes on.
#pragma once

#include <string>
#include <vector>

#include "app/workspace.h"
#include "entry/missing_scores.h"

namespace swiss {

// What the screen keeps from one opening to the next while the program runs.
struct ScorerScreenMemory {
  bool web_update = false;
};

class ScorerScreen {
 public:
  static constexpr const char* kForm = "frmBridgemate";
  explicit ScorerScreen(Workspace& ws) : ws_(ws) {}

  // Fills the lists and the boxes from the settings and the event, then BMInitialise (or, when
  // receiving was left on, resumes receiving).
  void Form_Load();

  // ---- Controls ----
  std::string caption;
  std::vector<std::string> cboUnit = {"Bridgemate", "BridgePad", "BridgePhone"};
  int unit_index = 0;
  std::vector<std::string> cboSession;
  int session_index = -1;
  bool session_enabled = false;
  std::vector<std::string> cboSection;  // "All", then "primary/mirror" per section pair
  int section_index = 0;
  std::vector<std::string> cboUpdateRound;   // "Round 1" ..
  int update_round_index = 0;
  std::vector<std::string> cboMissingRound;  // "All Rounds", "Round 1" ..
  int missing_round_index = 0;
  std::vector<std::string> cboReceiveRound;  // "End of Play", "Round 1" ..
  int receive_round_index = 0;
  bool optMissingScores = true;  // else "Round Data"

  std::string lblStatus = "Inactive";
  std::string txtDatabase;
  std::string txtBMFile;
  std::string txtScrollFolder;

  bool cmdCreate_enabled = true;
  bool cmdLaunch_enabled = false;
  bool cmdReadAll_enabled = false;
  bool cmdReadNumbers_enabled = false;
  bool cmdWriteNames_enabled = false;
  bool displays_enabled = true;  // Ranks, Matches, Travellers, Return

  // Display of rankings and match scores.
  bool optNotepad = true, optHTM = false, optScroll = false;
  bool chkWebUpdate = false;
  bool chkRanksCycle = false;
  bool chkMatchesCycle = false;
  // Ranking options; only complete matches count unless the director unticks the omission.
  bool chkNextAssigns = false, chkBoardsPlayed = false, chkCurrentMatch = false;
  bool chkOmitUnfinished = true, chkTeamNamesOnly = false, chkTeamOrder = false;
  bool chkRoundOneCorrection = true;
  bool chkAddVisitors = false;

  // Lists.
  std::vector<std::string> results_columns;
  std::vector<std::vector<std::string>> lvwResults;
  bool results_recolour = false;
  std::vector<MissingRow> lvwMissing;
  std::vector<std::string> lstAnomalies;
  std::vector<std::vector<std::string>> lvwPlayers;  // Section, Table, Seat, Team, Name, Number
  std::vector<std::string> lstLog;                    // upload log
  int tab = 0;  // 0 results, 1 missing scores, 2 player names, 3 administration

  // Polling intervals in ms; 0 = stopped (or suspended while a ranking is produced).
  int tmrResults_interval = 0;
  int tmrNumbers_interval = 0;
  bool returned = false;

  // ---- Handlers ----
  void cboUnit_Click(int index);
  void cboSession_Click(int index);
  void cboReceiveRound_Click(int index);
  void cmdCreate_Click();
  void cmdUpdate_Click();
  void cmdLaunch_Click();
  void cmdReadAll_Click();
  void cmdReadNumbers_Click();
  void cmdWriteNames_Click();
  void cmdRestart_Click();
  void cmdReturn_Click();
  void cmdRanks_Click();
  void cmdMatches_Click();
  void cmdTravellers_Click();
  void cmdResetBM_Click();
  void cmdClearLog_Click() { lstLog.clear(); }
  void cmdScrollFolder_Click();
  void tab_Click(int index);
  void tmrResults_Timer();
  void tmrNumbers_Timer();

  void BMInitialise();
  void BMStartReceiving();
  // Produces the ranking in the chosen display (text in the viewer, or the web table).
  void BMPrintRanks(bool notepad, bool web_table);

  // Redraws the lists of the tab showing.
  void Refresh();
  int ChosenSession() const { return session_enabled ? session_index + 1 : 0; }

 private:
  template <class F>
  void Guard(const char* procedure, F&& f);
  void FillSections();
  void ShowResults();
  void ShowPlayers();
  void ShowMissing();
  void AfterResults(bool processed, bool changed);
  std::string ReportPath(const std::string& name, const char* extension) const;

  Workspace& ws_;
};

}  // namespace swiss
