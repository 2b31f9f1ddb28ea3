// The names screen (frmNames, "Enter Names") without its widgets: the names grid of the current
// event (one row per team, two when teams have more than four players), the edit box over the
// current cell, the cell colours, the player list with its letters, the details grid, the partner
// box and the buttons. A view shows these members and forwards its events to the handlers; the
// command line drives the same handlers.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/workspace.h"
#include "members/member_record.h"
#include "output/cell_keys.h"
#include "output/grid.h"

namespace swiss {

enum class CellColour { kWhite, kCyan, kYellow };

// Keys the grid and the edit box react to besides printable characters.
using NamesKey = CellKey;

class NamesScreen {
 public:
  static constexpr const char* kForm = "frmNames";
  enum Column { kColNo, kColTeamName, kColN, kColS, kColE, kColW, kColCount };

  struct Cell {
    std::string text;    // what the cell shows
    std::string stored;  // the stored entry behind it (a membership number stays a number)
    CellColour colour = CellColour::kWhite;
  };
  // Where a grid row's cells are stored.
  struct RowInfo {
    int slot = 0;         // component
    int team_slot = 0;    // team slot within the component
    bool second = false;  // the team's second row (players 5..8)
  };
  struct PlayerItem {
    int pid = 0;
    std::string first, surname, number;
    bool club_member = false;
  };
  enum class Leave { kStay, kEventMenu, kPlayerDatabase };

  explicit NamesScreen(Workspace& ws);

  // ---- what the view shows ----
  std::string caption;
  std::vector<std::array<Cell, kColCount>> msgNames;  // row 0 the headings
  std::vector<RowInfo> rows;                          // per grid row (rows[0] unused)
  int row = 1, col = kColN;                           // the current cell
  int sel_row = 1, sel_col = kColN;  // far corner of the selection from the current cell
  bool editing = false;
  std::string txtEdit;  // the edit box over the current cell
  std::vector<PlayerItem> lvwInput;
  std::string letter;  // player list filter: "" all, else one capital letter
  std::string txtPartner;
  std::array<std::string, 8> msgDetails;  // values beside DetailLabels()
  bool chkConvertPC = true, chkAZOrder = false, chkTeamNames = false, chkRound1Lineup = false;
  int cboMaxPlayers = 4;
  std::string lblPIDCheck;
  Grid print_grid;  // the last "Print Names" list, for the grid viewer
  Leave leave = Leave::kStay;

  std::vector<std::string> PlayerListHeadings() const;  // "Forename", "Surname", code + "No"
  std::vector<std::string> DetailLabels() const;
  static std::string LegendText(CellColour colour);  // "Visitor", "Club NonMember", ""
  // Whether the team-name column takes input ("Enable Team Names").
  bool TeamNameEditable() const { return chkTeamNames; }
  // A cell holding one of the team's players (1..MaxPlayers), and which.
  bool IsPlayerCell(int r, int c) const { return PlayerOf(r, c) > 0; }
  int PlayerOf(int r, int c) const;
  int LastRow() const { return static_cast<int>(msgNames.size()) - 1; }

  // ---- handlers ----
  void Form_Load();
  void msgNames_Click(int r, int c);              // moves the cursor there
  void msgNames_KeyPress(const std::string& ch);  // a printable character typed on the grid
  void msgNames_KeyDown(NamesKey key);
  void msgNames_Select(int r, int c);  // extends the selection from the current cell to there
  // The right-click menu: the selected cells as text (tabs between columns, CR between rows);
  // Cut then empties the cells that take input; Paste fills them from the current cell.
  std::string mnuCopy_Click() const;
  std::string mnuCut_Click();
  void mnuPaste_Click(const std::string& clip);
  void txtEdit_KeyDown(NamesKey key);
  void lvwInput_ItemClick(int index);
  void lvwInput_ColumnClick(int column);
  void cmdLetter_Click(const std::string& caption);  // "A".."Z" or "All"
  void txtPartner_Click();
  void chkTeamNames_Click(bool ticked);
  void cboMaxPlayers_Click(int players);
  void cmdSetTeamNames_Click();
  void cmdClearNames_Click();
  void cmdImportNames_Click();
  void cmdUpdatePlayer_Click();
  void cmdAddVisitors_Click();
  void cmdPrintNames_Click();
  void cmdPlayerDatabase_Click();
  void cmdOK_Click();
  void cmdCancel_Click();
  // Back from the player database: relabel the PID check, reload the grid and the player list.
  void ReturnFromPlayerDatabase();

  // "Import Names" after its question and file chooser. Returns the names placed.
  int ImportNamesFrom(const std::string& path);
  // Warns about the first name that appears twice; false when the operator chose Cancel.
  bool DuplicateName();
  // Writes the grid into the event's names records.
  void StoreNames();
  void BuildGrid();
  void FillPlayerList(const std::string& filter);

  // Whether the cell takes typing: a player cell, or the team-name cell of a team's first row
  // while team names are enabled.
  bool TakesInput(int r, int c) const;

  // Row of team number `team` (its first row), or 0.
  int RowOfTeam(int team) const;
  // The player list's sort column (0 forename, 1 surname, 2 number) and direction, for the
  // heading's sort indicator.
  int SortColumn() const { return sort_column_; }
  bool SortAscending() const { return sort_ascending_; }

 private:
  Cell& Current() { return msgNames[static_cast<size_t>(row)][static_cast<size_t>(col)]; }
  void MoveTo(int r, int c);
  void LeaveCell();
  void EnterCell();
  void NextCell();
  void BeginEdit(const std::string& initial);
  void EndEdit();
  // The text to look a cell up by: its stored entry while it shows that entry's decoded form.
  std::string LookupText(const Cell& cell);
  void ColourCell(Cell& cell, const MemberRecord& rec);
  void SetCellText(int r, int c, const std::string& text);
  // Shows the refusal and returns true when a typed or pasted text holds a control character.
  bool RefusedControlCharacters(const std::string& text);
  void ShowDetails(const std::string& name, const MemberRecord& rec);
  bool IsMultiSession();

  Workspace& ws_;
  std::string code_;
  int sort_column_ = 1;
  bool sort_ascending_ = true;
};

}  // namespace swiss
