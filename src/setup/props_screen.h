// The properties screen (frmProperties, "Properties") without its widgets: the msgProps grid of
// team properties with its edit box, validation and clipboard, the two print options and the
// buttons. Opened from the event menu for a control event, to which it returns.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/workspace.h"
#include "output/cell_keys.h"
#include "output/grid.h"
#include "setup/team_props.h"

namespace swiss {

// Keys the grid and the edit box react to besides printable characters.
using PropsKey = CellKey;

class PropertiesScreen {
 public:
  static constexpr const char* kForm = "frmProperties";
  enum Column {
    kColTeam,
    kColPlayer1,
    kColPlayer2,
    kColPlayer3,
    kColPlayer4,
    kColAdj,
    kColCat,
    kColStr,
    kColLRx,
    kColCF,
    kColCount
  };
  static constexpr int kFixedCols = 5;  // team and players: shown, never edited
  // The LRx cell: a ticked or an empty box.
  static constexpr const char* kTicked = "\u2611";
  static constexpr const char* kUnticked = "\u2610";
  enum class Leave { kStay, kEventMenu };

  explicit PropertiesScreen(Workspace& ws) : ws_(ws) {}

  // ---- what the view shows ----
  std::string caption;
  std::vector<std::array<std::string, kColCount>> msgProps;  // row 0 the headings
  std::vector<PropsTeam> teams;                              // team of grid row r is teams[r - 1]
  int row = 1, col = kColAdj;                                // the current cell
  int sel_row = 1, sel_col = kColAdj;                        // the other corner of the selection
  bool editing = false;
  std::string txtEdit;   // the edit box over the current cell
  bool chkRank = true;   // "+ Masterpoint Rank"
  bool chkStrat = true;  // "+ Player Strat Levels"
  Grid print_grid;       // the last "Print Properties" report, for the grid viewer
  Leave leave = Leave::kStay;

  static std::vector<std::string> Legend();
  int LastRow() const { return static_cast<int>(msgProps.size()) - 1; }
  bool Ticked(int r) const { return Cell(r, kColLRx) == kTicked; }
  const std::string& Cell(int r, int c) const {
    return msgProps.at(static_cast<size_t>(r)).at(static_cast<size_t>(c));
  }
  static bool Editable(int c) { return c >= kFixedCols && c < kColCount && c != kColLRx; }

  // ---- handlers ----
  void Form_Load();
  // Moves the cursor there; a click on an LRx cell toggles its tick.
  void msgProps_Click(int r, int c);
  // Extends the selection from the current cell to (r, c).
  void msgProps_Select(int r, int c);
  // A printable character typed on the grid opens the edit box with it.
  void msgProps_KeyPress(const std::string& ch);
  void msgProps_KeyDown(PropsKey key);
  void txtEdit_KeyDown(PropsKey key);
  // Right-click menu. Copy gives the selected cells as text (tabs between columns, CR between
  // rows); Paste fills from the current cell.
  std::string mnuCopy_Click() const;
  std::string mnuCut_Click();
  void mnuPaste_Click(const std::string& text);

  void cmdDefaultStrats_Click();
  void cmdCarryForward_Click();
  void cmdPrint_Click();
  void cmdOK_Click();
  void cmdCancel_Click();

  // "Set Carry-Forward (from XML File)" after its question and file chooser.
  void CarryForwardFrom(const std::string& path);
  void BuildGrid();
  void RetrieveProperties();
  void SaveProperties();
  // Checks the text just stored in cell (r, c); shows the message and clears it when invalid.
  bool ValidEntry(int r, int c);
  // Row of team number `team`, or 0.
  int RowOfTeam(int team) const;

 private:
  std::string& At(int r, int c) {
    return msgProps.at(static_cast<size_t>(r)).at(static_cast<size_t>(c));
  }
  void MoveTo(int r, int c);
  void NextCell();  // Enter: down, from the last row to the next editable column
  void BeginEdit(const std::string& initial);
  bool EndEdit();  // stores and checks the edit box; true when valid
  void SetCell(int r, int c, const std::string& text);

  Workspace& ws_;
};

}  // namespace swiss
