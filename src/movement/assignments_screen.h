// The assignments screen (frmAssignments): where the director runs the Swiss movement round by
// round. Round status, the draw with its ticks and options, the table assignments of a round and
// their manual change, missing teams and sitters. The Qt view and the command line drive it.
#pragma once

#include <string>
#include <vector>

#include "app/workspace.h"
#include "movement/manual_assign.h"
#include "movement/ranking_source.h"
#include "movement/swiss_draw.h"

namespace swiss {

// Ticks remembered from one opening of the screen to the next while the program runs.
struct AssignmentsMemory {
  bool allow_rematch = false;
  bool triples = false;
  bool sitters = false;
};

class AssignmentsScreen {
 public:
  AssignmentsScreen(Workspace& ws, RankingSource& ranking) : ws_(ws), ranking_(ranking) {}

  struct ListLine {
    int key = 0;  // team number, or global table number in the table grid
    std::string text;
  };
  struct SitterLine {
    int team = 0;
    std::string text;   // "   5  Name..."
    std::string table;  // the table's label
  };

  // ---- Controls ----
  std::string Caption = "Assignments";
  std::string lblNote;
  bool SittersTabVisible = true;
  std::vector<std::string> lstPresent, lstMissing;
  bool lstPresentEnabled = true;
  std::vector<std::string> cboInRound_List;  // "Round 1" .. "Round N"
  int cboInRound = 0;                        // selected round; 0 = none
  std::vector<AssignRow> msgAssigns;         // the assignment grid of the shown round

  bool chkDanish = false, chkZigZag = true, chkInSection = false, chkAllowRematch = false,
       chkRemoveTop3Fix = false, chkTriples = false, chkSitters = false;
  bool optLongTriple = true;  // else optShortTriple
  bool optInSection = false;  // "Within Section"; else optAcrossField
  bool optInSection_Enabled = true;

  std::string cmdDraw_Caption;
  bool cmdDraw_Enabled = true;
  int NumberOfTeams = 0, NextRound = 1, LastCompleted = 0, TotalRounds = 0, LastAssigned = 0;
  std::string ModeText, StatusText;

  std::vector<ListLine> msgTeams;   // present teams that are not sitters
  std::vector<ListLine> msgTables;  // free tables
  std::vector<SitterLine> msgSitters;
  bool msgTeams_Enabled = true;
  int PendingSitterTeam = 0;  // team chosen in msgTeams, waiting for a table

  // ---- Events ----
  void Form_Load();
  void SetAssignDetails();
  void cmdDraw_Click();
  void cmdDrawNextRound_Click();
  void cboInRound_Click();
  void cmdChangeAssigns_Click();
  void lstPresent_Click(int index);
  void lstMissing_Click(int index);
  void msgTeams_Click(int row);
  void msgTables_Click(int row);
  void msgSitters_Click(int row);
  void chkZigZag_Click();
  void chkInSection_Click();
  void chkAllowRematch_Click() { Remember(); }
  void chkTriples_Click() { Remember(); }
  void chkSitters_Click() { Remember(); }
  void optLongTriple_Click();
  void optShortTriple_Click();
  void cmdShowAssigns_Click();
  void cmdShowAllAssigns_Click();
  // The ranking report of the selected round, in the viewer (as the report screen shows it).
  void cmdShowRanks_Click();
  // Grid editing of msgAssigns (column 1 NS, 2 EW; the label column is read only): Delete clears
  // the cell; Copy gives its text, Cut also clears it; Paste fills from the cell, tabs moving
  // right to EW and line ends down to the next tables.
  void msgAssigns_Delete(int row, int column);
  std::string mnuCopy_Click(int row, int column) const;
  std::string mnuCut_Click(int row, int column);
  void mnuPaste_Click(int row, int column, const std::string& text);
  void cmdPrintGrid_Click();
  void cmdPrintSitters_Click();
  // Saves "ZigZag" and "Danish" and the event; the caller then returns to the event menu.
  bool cmdReturn_Click();

  // Lines of the last AssignReport.txt written by cmdChangeAssigns_Click (header excluded).
  const std::vector<std::string>& LastReport() const { return last_report_; }
  bool LastReportWritten() const { return last_report_written_; }
  bool LastAssignStored() const { return last_assign_ok_; }
  bool LastDrawCompleted() const { return last_draw_ok_; }
  DrawOptions Options() const;

 private:
  void Remember();
  void FillTeamLists();
  void SetSitterGrid();
  void Draw(int round);
  void MissingChanged(std::vector<int> missing);
  std::string TableText(int global_table) const;

  Workspace& ws_;
  RankingSource& ranking_;
  std::vector<int> sitter_table_;  // per team: global sitter table, 0 = none
  std::vector<std::string> table_labels_;
  std::vector<std::string> last_report_;
  bool last_draw_ok_ = false;
  bool last_report_written_ = false;
  bool last_assign_ok_ = false;
};

}  // namespace swiss
