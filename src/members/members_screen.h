// The player-database screen (frmMembers) without its widgets: the player list with its letter
// filter and sorting, the two-column details grid, and the commands (new, save, delete, change of
// player number, renumbering, change of file, printed list). A view shows these members and calls
// the handlers; every message and question goes through ws.ui.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/workspace.h"
#include "members/member_record.h"
#include "members/national_list.h"
#include "output/grid.h"

namespace swiss {

class MembersScreen {
 public:
  static constexpr const char* kCaption = "Player Database";
  static constexpr const char* kForm = "frmMembers";
  // The club-member row shows a box symbol, ticked or not.
  static constexpr const char* kTicked = "\u2611";
  static constexpr const char* kUnticked = "\u2610";

  // Rows of the details grid msgPlayer.
  enum Row {
    kRowPID,
    kRowClubMember,
    kRowTag,
    kRowFirstName,
    kRowSurname,
    kRowNumber,
    kRowCounty,
    kRowHouse,
    kRowPostCode,
    kRowTelH,
    kRowTelM,
    kRowEmail,
    kRowPartner,
    kRowNotes,
    kRowHandicap,
    kRowRank,
    kRowStrat,
    kRowLRB,
    kRowEmailResults,
    kRowCount
  };
  // Columns of lvwPlayers.
  enum Column { kColPID, kColForename, kColSurname, kColTag, kColNumber, kColCM, kColSortKey };

  struct ListItem {
    int pid = 0;
    std::string text;  // PID right-aligned in four characters
    std::string first, surname, tag, number;
    std::string cm;        // "Y" or "N"
    std::string sort_key;  // surname + first name
    std::string Column(int column) const;
  };

  explicit MembersScreen(Workspace& ws);
  Workspace& ws() const { return ws_; }

  // Headings and labels as the view shows them.
  std::vector<std::string> ListHeadings() const;
  std::vector<std::string> RowLabels() const;
  // Drop-down lists of the rank, strat, grade and e-mail rows.
  std::vector<std::string> rank_list, strat_list, grade_list, email_list;
  // The drop-down list of a row (empty for text rows).
  const std::vector<std::string>* DropDown(int row) const;

  // ---- control values ----
  std::vector<ListItem> lvwPlayers;  // in display order
  int selected = -1;                 // index into lvwPlayers; -1 none
  std::string letter;                // "" all, else one capital letter
  std::string txtCount, txtFileName;
  std::array<std::string, kRowCount> msgPlayer;  // value column
  bool changed = false;
  bool chkNBOInput = false;  // "Disable PID check"
  // Print options.
  bool chkNonMembers = false, chkRank = false, chkHouseTel = false, chkEmail = false,
       chkPartner = false, chkNotes = false;
  Grid print_grid;  // the last printed list, for the grid viewer

  // Events tab: the players of the chosen event, split by whether the player database knows
  // them with a membership number. Each line is the team number and the player's name.
  struct EventPlayer {
    int team = 0;
    std::string name;
    std::string number;  // members only
  };
  std::vector<EventPlayer> lvwMembers, lvwNonMembers;
  // The events the tab offers: every event in use except the components of combined events.
  struct EventItem {
    int slot = 0;
    std::string text;  // slot, name and date
  };
  std::vector<EventItem> lstEvents;
  void LoadEventList();

  // National body and member lists.
  int cboNBO = 0;  // position in NationalBodies()
  StratSettings strat;
  bool chkAppendWBU = false;                 // "Check1": append the WBU list to the HRA download
  std::vector<std::string> grade_band_list;  // threshold choices "Ace-S" .. "Two"
  std::string DownloadCaption() const { return "Download " + code_ + " Database"; }
  std::string SetAllCaption() const { return "Set All Player " + code_ + " Details"; }
  std::string Code() const { return code_; }

  // ---- handlers ----
  void Form_Load();
  void DisplayPlayers(int select_pid, const std::string& filter);
  void cmdLetter_Click(const std::string& caption);  // "A".."Z" or "All"
  void lvwPlayers_ColumnClick(int column);
  void lvwPlayers_ItemClick(int index);                      // CopyLvwToText
  void msgPlayer_Click(int row);                             // toggles the club-member box
  void msgPlayer_SetText(int row, const std::string& text);  // an edit of a text row
  void msgPlayer_SetChoice(int row, int position);           // a choice in a drop-down row
  void cmdNewPlayer_Click();
  void cmdSavePlayer_Click();
  void cmdDeletePlayer_Click();
  void cmdChangePID_Click();
  void cmdAssignPIDs_Click();
  void cmdChangeDatabase_Click();
  void cmdPrint_Click();
  void cmdReturn_Click();
  void lstEvents_Click(int slot);   // loads the event and fills the two lists
  void cmdPrintMembers_Click();     // "Members List"
  void cmdPrintNonMembers_Click();  // "NonMembers List"
  void cboNBO_Click(int index);
  void cmdImportCSV_Click();
  void cmdImportXML_Click();
  void cmdExportCSV_Click();
  void cmdExportXML_Click();
  void cmdSetAllDetails_Click();
  void cmdDownload_Click();

  bool SavePlayer(bool from_button);
  void ClearDetails();
  // Position chosen in a drop-down row.
  int Choice(int row) const { return choice_[static_cast<size_t>(row)]; }
  bool ClubMemberTicked() const { return msgPlayer[kRowClubMember] == kTicked; }
  // The list's sort: the column last clicked (-1 none; the Surname heading sorts on kColSortKey)
  // and its direction, for the heading's sort indicator.
  int SortColumn() const { return sort_column_; }
  bool SortAscending() const { return sort_ascending_; }

 private:
  void ShowRecord(const MemberRecord& rec);
  void SetChoice(int row, int position);
  void SortList();
  void ShowCount();
  int FindItem(int pid) const;
  std::string InitialLetter() const;
  void Relabel();
  void ImportFile(bool xml);

  Workspace& ws_;
  std::string code_;
  std::array<int, kRowCount> choice_{};
  int sort_column_ = -1;
  bool sort_ascending_ = true;
};

}  // namespace swiss
