// The "Import Event" screen (frmImportEvent) without its widgets: the events of another data set
// (left) and of the current one (right), adding or replacing events from the other set, copying
// the whole current data set to a folder, and a BridgeWebs file for a current event. Every
// message and question goes through ws.ui; the copies go through event_exchange.h, so the data
// set read never changes and each copy is one atomic save.
#pragma once

#include <string>
#include <vector>

#include "app/workspace.h"
#include "store/event_exchange.h"

namespace swiss {

class ImportEventScreen {
 public:
  static constexpr const char* kCaption = "Import Event";
  static constexpr const char* kForm = "frmImportEvent";
  static constexpr const char* kSelectedHeading = "SELECTED EVENTS";
  static constexpr const char* kCurrentHeading = "CURRENT EVENTS";

  enum Column { kColNo, kColName, kColDate, kColSession, kColSection, kColRevDate, kColCount };
  struct Row {
    int slot = 0;
    std::string cells[kColCount];
    const std::string& Column(int c) const { return cells[c]; }
  };
  struct Sort {
    int column = kColNo;
    bool ascending = true;
  };

  explicit ImportEventScreen(Workspace& ws);

  static std::vector<std::string> Headings();     // "No" .. "RevDate" (RevDate hidden)
  static std::vector<std::string> CopyChoices();  // "1 copy", "2 copies" .. "10 copies"

  // ---- control values ----
  std::vector<Row> lvwSelected, lvwCurrent;
  int selected = -1;  // row of lvwSelected; -1 none
  int current = -1;   // row of lvwCurrent; -1 none
  std::string txtSelectedFolder, txtCurrentFile, lblRule, lblFull;
  int cboCopies = 0;  // position in CopyChoices()
  bool cmdAddEnabled = false, cmdReplaceEnabled = false;

  // ---- handlers ----
  void Form_Load();
  void cmdSetFolder_Click();
  // Step 2 of "Set Selected Events Folder": checks the folder and lists its events.
  bool SetSelectedFolder(const std::string& folder);
  void cmdAddEvent_Click();
  void cmdReplaceEvent_Click();
  void cmdExportData_Click();
  void cmdBridgeWebs_Click();
  void lvwSelected_ColumnClick(int column);
  void lvwCurrent_ColumnClick(int column);

  void ListSelectedEvents();
  void ListCurrentEvents();
  // The row showing a slot (-1 when absent).
  static int RowOfSlot(const std::vector<Row>& rows, int slot);

 private:
  bool Copy(const std::vector<EventMove>& moves, const DataSetReader& source);

  Workspace& ws_;
  Sort selected_sort_, current_sort_;
};

}  // namespace swiss
