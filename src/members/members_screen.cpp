/*
 * Drives the members screen: a list of in-use players (lvwPlayers) drawn from the lookup index, a
 * column of detail rows (msgPlayer) for one player, and buttons that add, save, delete, renumber,
 * import, export and print. DisplayPlayers fills the list, optionally limited to surnames starting
 * with one letter, and re-applies the current sort; selected is an index into the list and is
 * found again by player number after every sort or refill. Drop-down rows keep their text in
 * msgPlayer and their position in choice_, both set by SetChoice, and saving reads the positions
 * back with Choice. Clicking another player offers to save the shown one first when changed is
 * set. A second part lists the players of a chosen event, split by whether the index finds a
 * membership number for them.
 */
#include "members/members_screen.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numeric>
#include <unordered_map>
#include <unordered_set>

#include "admin/settings_catalogue.h"
#include "app/error.h"
#include "app/failure.h"
#include "app/handler_error.h"
#include "app/safe_text.h"
#include "app/text.h"
#include "members/member_exchange.h"
#include "members/member_file.h"
#include "members/member_index.h"
#include "members/members.h"
#include "members/rank_ladder.h"
#include "net/http_client.h"
#include "store/data_files.h"
#include "store/lifecycle.h"

namespace swiss {
namespace fs = std::filesystem;
namespace {

// Compared with the number of records in the file, free ones included: 40,001 records start the
// list at "A", 40,000 show everyone.
constexpr int kManyPlayers = 40000;  // above this the list starts at letter "A"

const std::vector<std::string> kStrats = {"A", "B", "C", "D"};
// Position i is grade code i, with "--" at 0 for no grade, so SetChoice(kRowLRB, rec.Grade) and
// Choice(kRowLRB) on save round-trip the stored code.
const std::vector<std::string> kGradeChoices = {"--",    "AceS", "AceH", "AceD",  "AceC",  "King",
                                                "Queen", "Jack", "Ten",  "Nine",  "Eight", "Seven",
                                                "Six",   "Five", "Four", "Three", "Two"};
// Position is the stored EmailResults value 0..2; kEmailListNames gives the shorter printed name
// for the same position.
const std::vector<std::string> kEmailChoices = {"Only if Player", "Never", "Always"};
const char* const kEmailListNames[] = {"If Played", "None", "All"};

// fmt's "{}" gives the shortest text that reads back to the same float, so 2.5f shows as "2.5" and
// 0 as "0".
std::string FormatHandicap(float h) { return fmt::format("{}", h); }

}  // namespace

std::string MembersScreen::ListItem::Column(int column) const {
  switch (column) {
    case kColPID:
      return text;
    case kColForename:
      return first;
    case kColSurname:
      return surname;
    case kColTag:
      return tag;
    case kColNumber:
      return number;
    case kColCM:
      return cm;
    // kColSortKey and any unknown column fall here, so they sort on surname followed by first
    // name.
    default:
      return sort_key;
  }
}

MembersScreen::MembersScreen(Workspace& ws) : ws_(ws) {
  strat_list = kStrats;
  grade_list = kGradeChoices;
  email_list = kEmailChoices;
  grade_band_list = GradeBandChoices();
  // Relabel must come before ClearDetails, which selects the first rank, and rank_list is loaded
  // by Relabel.
  Relabel();
  ClearDetails();
}

void MembersScreen::Relabel() {
  // code_ labels the number heading and rows, so Relabel runs again whenever the national body
  // changes.
  code_ = NationalBodyCode(ws_);
  cboNBO = NationalBodyIndex(code_);
  rank_list = RankLadder(ws_);
  strat = LoadStratSettings(ws_);
}

std::vector<std::string> MembersScreen::ListHeadings() const {
  return {"PID", "Forename", "Surname", "Tag", code_ + "No", "CM", "SortKey"};
}

std::vector<std::string> MembersScreen::RowLabels() const {
  return {"Player ID",   "Club Member", "Tag",     "First Name",   "Surname",
          code_ + " No", "County",      "House",   "PostCode",     "TelH",
          "TelM",        "Email",       "Partner", "Notes",        "Handicap",
          "Rank",        "Strat",       "LRB",     "Email Results"};
}

const std::vector<std::string>* MembersScreen::DropDown(int row) const {
  switch (row) {
    case kRowRank:
      return &rank_list;
    case kRowStrat:
      return &strat_list;
    case kRowLRB:
      return &grade_list;
    case kRowEmailResults:
      return &email_list;
    default:
      return nullptr;
  }
}

std::string MembersScreen::InitialLetter() const {
  return MemberFileCount(ws_.startup.MembersFilePath) > kManyPlayers ? "A" : "";
}

void MembersScreen::Form_Load() {
  try {
    chkNBOInput = ws_.settings.GetBool(setting::kNboInput);
    txtFileName = ws_.startup.MembersFilePath;
    DisplayPlayers(0, InitialLetter());
  } catch (...) {
    ReportHandlerError(ws_.ui, "Form_Load", kForm, true);
  }
}

void MembersScreen::DisplayPlayers(int select_pid, const std::string& filter) {
  try {
    // selected is reset before the refill because the old index would point at a different item.
    letter = filter;
    lvwPlayers.clear();
    selected = -1;
    const MemberIndex& index = MemberLookup(ws_);
    // Only an unfiltered list is reserved in full, since then nearly every record is listed.
    if (letter.empty()) lvwPlayers.reserve(static_cast<size_t>(index.count()));
    for (int n = 1; n <= index.count(); ++n) {
      const MemberEntry& e = index.Entry(n);
      if (!e.in_use()) continue;
      if (!letter.empty()) {
        std::string_view s = e.surname();
        // Only the surname's first byte, upper-cased, is matched: filter "A" takes both "adams"
        // and "Adams".
        if (s.empty() || ToUpper(s.substr(0, 1)) != letter) continue;
      }
      ListItem item;
      item.pid = e.pid();
      // The PID column shows the number right-aligned to width 4 ("   7"), but sorting on that
      // column uses the numeric pid.
      item.text = fmt::format("{:>4}", e.pid());
      item.first = e.first();
      item.surname = e.surname();
      item.tag = e.tag();
      item.number = e.number();
      item.cm = e.club_member() ? "Y" : "N";
      // No blank is put between the two, so "Smith" and "Ann" give "SmithAnn".
      item.sort_key = item.surname + item.first;
      lvwPlayers.push_back(std::move(item));
    }
    // A negative sort_column_ means no sort has been chosen, and the list stays in record order.
    if (sort_column_ >= 0) SortList();
    if (select_pid > 0) selected = FindItem(select_pid);
    ShowCount();
  } catch (...) {
    ReportHandlerError(ws_.ui, "DisplayPlayers", kForm, true);
  }
}

void MembersScreen::ShowCount() { txtCount = std::to_string(lvwPlayers.size()); }

int MembersScreen::FindItem(int pid) const {
  for (size_t i = 0; i < lvwPlayers.size(); ++i) {
    if (lvwPlayers[i].pid == pid) return static_cast<int>(i);
  }
  return -1;
}

void MembersScreen::cmdLetter_Click(const std::string& caption) {
  // The "All" button clears the filter; any other caption is used as the letter.
  DisplayPlayers(0, caption == "All" ? std::string() : caption);
}

void MembersScreen::lvwPlayers_ColumnClick(int column) {
  // The Surname heading sorts on surname + first name.
  if (column == kColSurname) column = kColSortKey;
  // Clicking the current column again flips the direction; a new column starts ascending.
  sort_ascending_ = column == sort_column_ ? !sort_ascending_ : true;
  sort_column_ = column;
  SortList();
}

void MembersScreen::SortList() {
  // The selected player's number is kept because sorting moves items; 0 means none was selected.
  int keep = selected >= 0 ? lvwPlayers[static_cast<size_t>(selected)].pid : 0;
  const int column = sort_column_;
  const bool ascending = sort_ascending_;
  // Each entry's key is folded once: the list may hold every player of a file of 350,000.
  std::vector<std::string> keys;
  // The PID column compares numbers, so it needs no keys; every other column compares folded text,
  // so case is ignored.
  if (column != kColPID) {
    keys.reserve(lvwPlayers.size());
    for (const auto& item : lvwPlayers) keys.push_back(FoldKey(item.Column(column)));
  }
  std::vector<size_t> order(lvwPlayers.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    // Descending swaps the arguments instead of negating the result, so the comparison stays
    // strict and equal items keep their order in both directions.
    if (!ascending) std::swap(a, b);
    return column == kColPID ? lvwPlayers[a].pid < lvwPlayers[b].pid : keys[a] < keys[b];
  });
  std::vector<ListItem> sorted;
  sorted.reserve(lvwPlayers.size());
  // Items are moved, not copied, into the new order, and the vectors are then swapped.
  for (size_t i : order) sorted.push_back(std::move(lvwPlayers[i]));
  lvwPlayers.swap(sorted);
  if (keep > 0) selected = FindItem(keep);
}

void MembersScreen::ClearDetails() {
  // Clearing leaves the PID row blank, so SavePlayer refuses until a player is picked or added.
  msgPlayer.fill({});
  msgPlayer[kRowClubMember] = kUnticked;
  for (int row : {kRowRank, kRowStrat, kRowLRB, kRowEmailResults}) SetChoice(row, 0);
  changed = false;
}

void MembersScreen::SetChoice(int row, int position) {
  const auto* list = DropDown(row);
  if (!list || list->empty()) return;
  // A stored value past the list falls back to the first entry: Grade 17 shows "--", and an MPRank
  // beyond the ladder shows its first rank.
  if (position < 0 || position >= static_cast<int>(list->size())) position = 0;
  choice_[static_cast<size_t>(row)] = position;
  msgPlayer[static_cast<size_t>(row)] = (*list)[static_cast<size_t>(position)];
}

void MembersScreen::ShowRecord(const MemberRecord& rec) {
  msgPlayer[kRowPID] = std::to_string(rec.PID);
  // Only a raw "N" unticks; "Y", blank or anything else shows ticked.
  msgPlayer[kRowClubMember] = rec.ClubMember.Raw() == "N" ? kUnticked : kTicked;
  msgPlayer[kRowTag] = rec.Tag.Get();
  msgPlayer[kRowFirstName] = rec.FirstName.Get();
  msgPlayer[kRowSurname] = rec.Surname.Get();
  msgPlayer[kRowNumber] = rec.NBONo.Get();
  msgPlayer[kRowCounty] = CountyName(rec.County.Get());
  msgPlayer[kRowHouse] = rec.House.Get();
  msgPlayer[kRowPostCode] = rec.PostCode.Get();
  msgPlayer[kRowTelH] = rec.TelH.Get();
  msgPlayer[kRowTelM] = rec.TelM.Get();
  msgPlayer[kRowEmail] = rec.Email.Get();
  msgPlayer[kRowPartner] = rec.Partner.Get();
  msgPlayer[kRowNotes] = rec.Notes.Get();
  msgPlayer[kRowHandicap] = FormatHandicap(rec.Handicap);
  SetChoice(kRowRank, rec.MPRank);
  auto strat = std::find(kStrats.begin(), kStrats.end(), rec.Strat.Get());
  // A Strat other than "A".."D" is shown as "A".
  SetChoice(kRowStrat, strat == kStrats.end() ? 0 : static_cast<int>(strat - kStrats.begin()));
  SetChoice(kRowLRB, rec.Grade);
  SetChoice(kRowEmailResults, rec.EmailResults);
  // Showing a record is not an edit, so the changes flag is cleared after the drop-downs are set.
  changed = false;
}

void MembersScreen::lvwPlayers_ItemClick(int index) {
  try {
    if (index < 0 || index >= static_cast<int>(lvwPlayers.size())) return;
    const int pid = lvwPlayers[static_cast<size_t>(index)].pid;
    // The names come from the detail rows, so the prompt names the player being edited, not the
    // one just clicked.
    const std::string first = Trim(msgPlayer[kRowFirstName]);
    const std::string surname = Trim(msgPlayer[kRowSurname]);
    if (changed && !first.empty() && !surname.empty() &&
        ws_.ui.YesNo("Save the changes for " + first + " " + surname + "?") == kAnswerYes) {
      // The clicked player is shown whether or not this save succeeds.
      SavePlayer(false);
    }
    // Found again by number because SavePlayer may have refilled the list.
    selected = FindItem(pid);
    ShowRecord(GetMember(ws_, pid));
  } catch (...) {
    ReportHandlerError(ws_.ui, "CopyLvwToText", kForm, true);
  }
}

void MembersScreen::msgPlayer_Click(int row) {
  if (row != kRowClubMember) return;
  msgPlayer[kRowClubMember] = ClubMemberTicked() ? kUnticked : kTicked;
}

void MembersScreen::msgPlayer_SetText(int row, const std::string& text) {
  // Typed text only reaches rows after kRowClubMember that have no drop-down; it does not set
  // changed.
  if (row <= kRowClubMember || row >= kRowCount || DropDown(row)) return;
  msgPlayer[static_cast<size_t>(row)] = text;
}

void MembersScreen::msgPlayer_SetChoice(int row, int position) {
  if (!DropDown(row)) return;
  SetChoice(row, position);
  // Only these choices mark the details as changed.
  if (row == kRowRank || row == kRowStrat || row == kRowLRB) changed = true;
}

void MembersScreen::cmdNewPlayer_Click() {
  int n = FreeRecord(ws_);
  // -1 means the file is full; 0 means a fault FreeRecord has already reported.
  if (n == -1) {
    ws_.ui.Message("Player Database Full: = " + std::to_string(kMemberLimit));
    return;
  }
  if (n <= 0) return;
  ClearDetails();
  // Only the new number is shown; nothing is saved under it until Save.
  msgPlayer[kRowPID] = std::to_string(n);
  selected = -1;
}

void MembersScreen::cmdSavePlayer_Click() { SavePlayer(true); }

// Returns true once the record is written; the checks run as PID, control characters,
// confirmation, then ValidDetails, and any refusal returns false before anything is written.
bool MembersScreen::SavePlayer(bool from_button) {
  try {
    const std::string pid_text = Trim(msgPlayer[kRowPID]);
    if (!IsNumeric(pid_text)) {
      ws_.ui.Message("You must Add Player or Select a current Player entry to save Player details");
      return false;
    }
    const double pid_value = std::stod(pid_text);
    if (pid_value <= 0) {
      ws_.ui.Message("You must edit current Player entry or Create New Player to set a Player ID");
      return false;
    }
    // A fractional PID is rounded, so "12.6" saves as player 13.
    const int pid = static_cast<int>(std::lround(pid_value));
    const std::string first = Trim(msgPlayer[kRowFirstName]);
    const std::string surname = Trim(msgPlayer[kRowSurname]);
    const std::string tag = Trim(msgPlayer[kRowTag]);
    // The number is stored cleaned: " 0042 " is saved as "42".
    const std::string number = Clean(msgPlayer[kRowNumber]);
    for (const std::string& row : msgPlayer) {
      if (HasTypedControlCharacter(row)) {
        ws_.ui.Message(ControlCharacterText("Player details"));
        NoteFailure(ws_.ui, Failure::kRefused);
        return false;
      }
    }
    // Only the Save button asks for confirmation; a save offered on changing player skips it.
    if (from_button && ws_.ui.YesNo("Save " + first + " " + surname + " Details ?") != kAnswerYes) {
      return false;
    }
    DetailsCheck check = ValidDetails(ws_, first, surname, tag, number, pid);
    const std::string other =
        "Player " + std::to_string(check.pid) + " " + check.first_name + " " + check.surname;
    switch (check.code) {
      case 0:
        break;
      case 1:
        ws_.ui.Message(other + " already has " + code_ + " No " + number);
        return false;
      case 3:
        // A tag clash can be overridden, unlike a number clash.
        if (ws_.ui.YesNo(other + " already has Tag " + tag + "." + kCrLf +
                         "Confirm you wish to save " + first + " " + surname +
                         " with the same Tag?") != kAnswerYes) {
          return false;
        }
        break;
      case 2:
        if (ws_.ui.OkCancel("The name " + first + " " + surname +
                            " already exists in the Database. You should put a number in the "
                            "Name (hidden on Name displays) to make it unique !!") != kAnswerOk) {
          return false;
        }
        break;
      // Code -1 (names missing, message already shown, or a fault) ends the save.
      default:
        return false;
    }

    MemberRecord rec;
    // The record is built fresh, so fields the screen does not show, such as the spares, are
    // written as zero over whatever the file held.
    InitialiseMember(rec);
    rec.PID = pid;
    rec.County = Trim(msgPlayer[kRowCounty]);
    rec.NBONo = number;
    std::string email = Trim(msgPlayer[kRowEmail]);
    // An address needs both '@' and '.' somewhere; otherwise the player is saved with a blank
    // email after the warning.
    if (!email.empty() &&
        (email.find('@') == std::string::npos || email.find('.') == std::string::npos)) {
      ws_.ui.Message("Warning - Invalid Email Address (must have an @ and .)");
      email.clear();
    }
    rec.Email = email;
    rec.EmailResults = static_cast<uint8_t>(Choice(kRowEmailResults));
    rec.FirstName = first;
    rec.Grade = static_cast<uint8_t>(Choice(kRowLRB));
    const std::string handicap = Trim(msgPlayer[kRowHandicap]);
    // A non-numeric handicap is warned about and left at the 0 InitialiseMember set.
    if (!handicap.empty() && !IsNumeric(handicap)) {
      ws_.ui.Message("Warning - Invalid Handicap - will be set to 0");
    } else if (!handicap.empty()) {
      rec.Handicap = std::stof(handicap);
    }
    rec.House = Trim(msgPlayer[kRowHouse]);
    rec.ClubMember = ClubMemberTicked() ? "Y" : "N";
    rec.Notes = Trim(msgPlayer[kRowNotes]);
    rec.Partner = Trim(msgPlayer[kRowPartner]);
    rec.PostCode = Trim(msgPlayer[kRowPostCode]);
    rec.MPRank = static_cast<int16_t>(Choice(kRowRank));
    // The Strat row always holds an entry of kStrats, put there by SetChoice.
    rec.Strat = msgPlayer[kRowStrat];
    rec.Surname = surname;
    rec.Tag = tag;
    rec.TelH = Trim(msgPlayer[kRowTelH]);
    rec.TelM = Trim(msgPlayer[kRowTelM]);
    SaveMember(ws_, rec);
    changed = false;

    int at = FindItem(pid);
    // A listed player is updated in place and not re-sorted; an unlisted one, such as a new
    // player, triggers a refill with the current letter that selects it.
    if (at >= 0) {
      ListItem& item = lvwPlayers[static_cast<size_t>(at)];
      item.first = rec.FirstName.Get();
      item.surname = rec.Surname.Get();
      item.tag = rec.Tag.Get();
      item.number = rec.NBONo.Get();
      item.cm = rec.ClubMember.Get();
      item.sort_key = item.surname + item.first;
    } else {
      DisplayPlayers(pid, letter);
    }
    return true;
  } catch (...) {
    ReportHandlerError(ws_.ui, "SavePlayer", kForm, true);
    return false;
  }
}

void MembersScreen::cmdDeletePlayer_Click() {
  try {
    if (lvwPlayers.empty()) {
      ws_.ui.Message("Player Database Empty");
      return;
    }
    if (selected < 0) {
      ws_.ui.Message("Please select Player from List");
      return;
    }
    // Copied, because the item is erased below while its names are still needed.
    const ListItem item = lvwPlayers[static_cast<size_t>(selected)];
    if (ws_.ui.YesNo("Delete " + item.first + " " + item.surname + " from the Player's Database?",
                     DefaultButton::kSecond) != kAnswerYes) {
      return;
    }
    DeleteMember(ws_, item.pid);
    const int position = selected;
    lvwPlayers.erase(lvwPlayers.begin() + position);
    ShowCount();
    // After a delete the next list item is shown, or the details are cleared when the last item
    // went.
    if (position < static_cast<int>(lvwPlayers.size())) {
      selected = position;
      ShowRecord(GetMember(ws_, lvwPlayers[static_cast<size_t>(position)].pid));
    } else {
      selected = -1;
      ClearDetails();
    }
  } catch (...) {
    ReportHandlerError(ws_.ui, "cmdDeletePlayer_Click", kForm, true);
  }
}

void MembersScreen::cmdChangePID_Click() {
  try {
    if (lvwPlayers.empty()) {
      ws_.ui.Message("Player Database empty?");
      return;
    }
    if (selected < 0) {
      ws_.ui.Message("Please select an entry");
      return;
    }
    const int old_pid = lvwPlayers[static_cast<size_t>(selected)].pid;
    auto answer = ws_.ui.Input("Change PID Number " + std::to_string(old_pid) + " to what number?",
                               "Change PID", "");
    if (!answer || Trim(*answer).empty()) return;
    if (!IsNumeric(*answer)) {
      ws_.ui.Message("Please enter a numeric PID number");
      return;
    }
    const double value = std::stod(Trim(*answer));
    // Accepts whole numbers from 1 to 350,000 other than the current one: "12.5", 0 and the same
    // PID are refused.
    if (value <= 0 || value > kMemberLimit || value != std::floor(value) || value == old_pid) {
      ws_.ui.Message("Please enter a valid new PID number");
      return;
    }
    const int new_pid = static_cast<int>(value);
    MemberRecord holder = GetMember(ws_, new_pid);
    // Moving onto a number in use overwrites that player unless the warning is cancelled.
    if (holder.InUse() && ws_.ui.OkCancel("Warning - " + holder.FirstName.Get() + " " +
                                              holder.Surname.Get() + " already has this PID ?",
                                          DefaultButton::kSecond) != kAnswerOk) {
      return;
    }
    ChangePlayerNumber(ws_, old_pid, new_pid);
    msgPlayer[kRowPID] = std::to_string(new_pid);
    // The moved player is selected again only if its surname still passes the letter filter.
    DisplayPlayers(new_pid, letter);
  } catch (...) {
    ReportHandlerError(ws_.ui, "cmdChangePID_Click", kForm, true);
  }
}

void MembersScreen::cmdAssignPIDs_Click() {
  try {
    if (ws_.ui.YesNo(std::string("Reassign Player Ids in alphabetic surname order") + "?",
                     DefaultButton::kSecond) != kAnswerYes) {
      ClearDetails();
      return;
    }
    RenumberResult result = RenumberOnSurname(ws_);
    // An empty backup path means RenumberOnSurname failed and Trapped has already reported it.
    if (result.backup_path.empty()) return;  // the fault has been shown
    // The list is sorted by name and shows every letter, so the new numbers read 1, 2, 3 from the
    // top.
    sort_column_ = kColSortKey;
    sort_ascending_ = true;
    DisplayPlayers(0, "");
    ws_.ui.Message(std::string("Reassignment complete - Previous Member File saved in") + kCrLf +
                   result.backup_path);
    ClearDetails();
  } catch (...) {
    ReportHandlerError(ws_.ui, "cmdAssignPIDs_Click", kForm, true);
  }
}

void MembersScreen::cmdChangeDatabase_Click() {
  try {
    if (ws_.ui.YesNo(std::string("Please confirm the change of Player Database. It should be a "
                                 "DAT type file.") +
                         kCrLf + "Be careful since you may corrupt an unsuitable file.",
                     DefaultButton::kSecond) != kAnswerYes) {
      return;
    }
    const std::string folder =
        ws_.settings.Get(setting::kMembersInitDirD);
    auto file = ws_.ui.ChooseOpenFile("Change Database", folder,
                                      "DAT Files (*.dat)|*.dat|All Files (*.*)|*.*");
    if (!file) return;
    // The folder is remembered even when the chosen file is then refused.
    ws_.settings.Save("RMT", "Members", "InitDirD", fs::path(*file).parent_path().string());
    // Checked before switching, so a refused file leaves the current database and index untouched.
    if (!ValidMemberFile(*file)) {
      ws_.ui.Message("Error: This does not have correct structure for a valid Members File!");
      return;
    }
    SetMembersFile(ws_, *file);
    txtFileName = *file;
    DisplayPlayers(0, InitialLetter());
    ClearDetails();
  } catch (...) {
    ReportHandlerError(ws_.ui, "cmdChangeDatabase_Click", kForm, true);
  }
}

void MembersScreen::cmdPrint_Click() {
  try {
    std::vector<std::string> headings = {"PID", "FIRSTNAME", "SURNAME", "TAG", code_ + "No", "M"};
    if (chkRank) headings.insert(headings.end(), {"RANK", "STRL", "GRADE", "HCP"});
    if (chkHouseTel) {
      headings.insert(headings.end(), {"HOUSEID", "P/C", "County", "TEL(Home)", "TEL(Mob)"});
    }
    if (chkEmail) headings.insert(headings.end(), {"EMAIL", "EMAIL LIST"});
    if (chkPartner) headings.push_back("PARTNER");
    if (chkNotes) headings.push_back("NOTES");
    Grid grid;
    grid.Reset("Player List", static_cast<int>(headings.size()));
    grid.layout_name = "Members";
    grid.AddTitle("Player List at " + FormatDate(ws_.clock.Now()));
    grid.NewRow();
    for (const auto& h : headings) grid.AddHeading(h);

    // The extra columns need the whole records of the listed players: one pass over the file.
    std::unordered_map<int, MemberRecord> records;
    // The file is read only when an extra column is ticked, and only listed players are kept.
    if (chkRank || chkHouseTel || chkEmail || chkPartner || chkNotes) {
      std::unordered_set<int> wanted;
      for (const auto& item : lvwPlayers) wanted.insert(item.pid);
      ForEachMember(ws_.startup.MembersFilePath, [&](int, const MemberRecord& rec) {
        if (rec.InUse() && wanted.count(rec.PID)) records.emplace(rec.PID, rec);
        return true;
      });
    }
    const auto ladder = chkRank ? RankLadder(ws_) : std::vector<std::string>();
    for (const auto& item : lvwPlayers) {
      // Non-members are dropped at print time; the list on screen still shows them.
      if (chkNonMembers && item.cm == "N") continue;
      std::vector<std::string> row = {
          std::to_string(item.pid), item.first, item.surname, item.tag, item.number, item.cm};
      // operator[] gives a default record for a player not read, so extra columns come out blank
      // or 0.
      const MemberRecord& rec = records[item.pid];
      if (chkRank) {
        int level = rec.MPRank;
        // A rank level outside the ladder prints blank.
        row.push_back(level >= 0 && level < static_cast<int>(ladder.size())
                          ? ladder[static_cast<size_t>(level)]
                          : std::string());
        row.push_back(rec.Strat.Get());
        row.push_back(GradeBand(rec.Grade));
        row.push_back(FormatHandicap(rec.Handicap));
      }
      if (chkHouseTel) {
        row.insert(row.end(), {rec.House.Get(), rec.PostCode.Get(), CountyName(rec.County.Get()),
                               rec.TelH.Get(), rec.TelM.Get()});
      }
      if (chkEmail) {
        row.push_back(rec.Email.Get());
        // An EmailResults value above 2 prints blank.
        row.push_back(rec.EmailResults < 3 ? kEmailListNames[rec.EmailResults] : "");
      }
      if (chkPartner) row.push_back(rec.Partner.Get());
      if (chkNotes) row.push_back(rec.Notes.Get());
      grid.NewRow();
      for (const auto& cell : row) grid.AddCell(cell);
    }
    print_grid = std::move(grid);
  } catch (...) {
    ReportHandlerError(ws_.ui, "cmdPrint_Click", kForm, true);
  }
}

void MembersScreen::LoadEventList() {
  RunHandler(ws_.ui, "LoadEventList", kForm, [&] {
    lstEvents.clear();
    std::unordered_set<int> components;
    ScanEvents(ws_, kMaxSlots, [&](int slot, const EventRecord& ev) {
      // Empty slots and events of the created kind are left out.
      if (ev.SlotNumber == 0 || ev.EventKind == kKindCreated) return;
      if (ev.EventKind == kKindMultiSection || ev.EventKind == kKindMultiSession) {
        // No more than kMaxComponents components are read, whatever SectionSlotCount says.
        for (int j = 1; j <= std::min<int>(ev.SectionSlotCount, kMaxComponents); ++j) {
          components.insert(ev.SectionSlots(j));
        }
      }
      lstEvents.push_back(
          {slot, fmt::format("{:>3}  {}  {}", slot, ev.EventName.Get(), ev.EventDate.Get())});
    });
    // Components are removed only after the scan because a component slot may come before the
    // event that owns it.
    std::erase_if(lstEvents, [&](const EventItem& e) { return components.count(e.slot) > 0; });
  });
}

void MembersScreen::cboNBO_Click(int index) {
  RunHandler(ws_.ui, "cboNBO_Click", kForm, [&] {
    SetNationalBody(ws_, index);
    Relabel();
    // The shown player is read again so the rank row takes its text from the new body's ladder.
    ShowRecord(GetMember(ws_, std::atoi(msgPlayer[kRowPID].c_str())));
  });
}

void MembersScreen::ImportFile(bool xml) {
  const std::string folder = ws_.settings.Get(setting::kMembersInitDirI);
  auto file = ws_.ui.ChooseOpenFile(xml ? "Import XML File" : "Import CSV File", folder,
                                    xml ? "XML Files (*.xml)|*.xml|All Files (*.*)|*.*"
                                        : "CSV Files (*.csv)|*.csv|All Files (*.*)|*.*");
  if (!file) return;
  ws_.settings.Save("RMT", "Members", "InitDirI", fs::path(*file).parent_path().string());
  const std::string bytes = ReadWholeFile(*file);
  MemberImportResult r = xml ? ImportMemberXml(ws_, bytes) : ImportCSV(ws_, bytes);
  if (!r.imported) return;
  DisplayPlayers(0, letter);
  // The report is opened only when some rows were updated or skipped.
  if (r.updated + r.skipped > 0) ws_.ui.OpenInViewer(r.report_path);
  ws_.ui.Message(std::to_string(r.added) + " entry(s) added to Player Database");
}

void MembersScreen::cmdImportCSV_Click() {
  RunHandler(ws_.ui, "cmdImportCSV_Click", kForm, [&] { ImportFile(false); });
}

void MembersScreen::cmdImportXML_Click() {
  RunHandler(ws_.ui, "cmdImportXML_Click", kForm, [&] { ImportFile(true); });
}

void MembersScreen::cmdExportCSV_Click() {
  RunHandler(ws_.ui, "cmdExportCSV_Click", kForm, [&] {
    const std::string path = MemberCsvExportPath(ws_);
    if (ws_.ui.YesNo("Export Player Database to a file " + path, DefaultButton::kSecond) !=
        kAnswerYes) {
      return;
    }
    ExportMembersCsv(ws_, path);
    ws_.ui.Message("Completed Export to " + path);
    ws_.ui.OpenInViewer(path);
  });
}

void MembersScreen::cmdExportXML_Click() {
  RunHandler(ws_.ui, "cmdExportXML_Click", kForm, [&] {
    ClubIdentity club = StoredClubIdentity(ws_);
    auto number = ws_.ui.Input("Confirm/Set the Club HRA Number", "Export XML", club.number);
    if (!number) return;
    auto name = ws_.ui.Input("Confirm/Set the Club Name", "Export XML", club.name);
    if (!name) return;
    club = {Trim(*number), Trim(*name)};
    StoreClubIdentity(ws_, club);
    const std::string path = ws_.startup.ReportsFolder + "PlayerDB.xml";
    if (ws_.ui.YesNo("Export Player Database to a file " + path, DefaultButton::kSecond) !=
        kAnswerYes) {
      return;
    }
    ExportMembersXml(ws_, path, club);
    ws_.ui.Message("Completed Export to " + path);
  });
}

void MembersScreen::cmdSetAllDetails_Click() {
  RunHandler(ws_.ui, "cmdSetAllDetails_Click", kForm, [&] {
    NationalUpdate result;
    if (SetAllNationalDetails(ws_, strat, result)) DisplayPlayers(0, letter);
  });
}

void MembersScreen::cmdDownload_Click() {
  RunHandler(ws_.ui, "cmdDownload_Click", kForm, [&] {
    HttpClient http;
    // Appending is asked for only when the box is ticked and the body's code is "HRA".
    DownloadNationalList(ws_, http, chkAppendWBU && code_ == "HRA");
  });
}

void MembersScreen::cmdReturn_Click() {
  try {
    // Only the strat settings and the NBO-input box are saved on return; unsaved player details
    // are not.
    SaveStratSettings(ws_, strat);
    ws_.settings.SaveBool("ST", "Names", "chkNBOInput", chkNBOInput);
  } catch (...) {
    ReportHandlerError(ws_.ui, "cmdReturn_Click", kForm, true);
  }
}

void MembersScreen::lstEvents_Click(int slot) {
  try {
    lvwMembers.clear();
    lvwNonMembers.clear();
    // The chosen slot becomes ws_.Current(), whose component slots are walked below.
    LoadNewEvent(ws_, slot);
    const MemberIndex& index = MemberLookup(ws_);
    EventRecord& ev = ws_.Current();
    for (int i = 1; i <= ev.SectionSlotCount; ++i) {
      const int component = ev.SectionSlots(i);
      // Component slots outside 1..kMaxSlots are skipped.
      if (component < 1 || component > kMaxSlots) continue;
      const EventRecord& part = ws_.image.Event(component);
      // For a multi-session event only part 1 is read, so a player is not listed once per session.
      if (ev.EventKind == kKindMultiSession && part.PartNumber != 1) continue;
      const NamesRecord& names = ws_.image.Names(component);
      for (int j = 1; j <= part.TeamSlots && j <= kMaxTeamSlots; ++j) {
        // Team numbers run on from the part's first team: FirstTeam 11 and j 3 give team 13.
        const int team = part.FirstTeam + j - 1;
        for (int p = 1; p <= kMaxPlayers; ++p) {
          const std::string entry = names.PlayerName(j, p).Get();
          if (entry.empty()) continue;
          // A number is looked up as a membership number, a name as a player's name.
          std::optional<int> pid =
              IsNumeric(entry) ? index.PlayerByNumber(entry) : index.PlayerByName(entry);
          std::string name = entry;
          std::string number;
          // The found PID is checked against the index's range before Entry, which would otherwise
          // throw.
          if (pid && *pid >= 1 && *pid <= index.count()) {
            const MemberEntry& e = index.Entry(*pid);
            name = e.Name();
            number = std::string(e.number());
          }
          // The split is on the found player's number, so a player found with a blank number joins
          // the non-members with those not found at all.
          if (number.empty()) {
            lvwNonMembers.push_back({team, name, {}});
          } else {
            lvwMembers.push_back({team, name, number});
          }
        }
      }
    }
  } catch (...) {
    ReportHandlerError(ws_.ui, "lstEvents_Click", kForm, true);
  }
}

namespace {

Grid EventPlayerGrid(const std::string& title, const std::vector<std::string>& headings,
                     const std::vector<MembersScreen::EventPlayer>& players, bool numbers) {
  Grid grid;
  grid.Reset(title, static_cast<int>(headings.size()));
  grid.layout_name = "Members";
  grid.AddTitle(title);
  grid.NewRow();
  for (const auto& h : headings) grid.AddHeading(h);
  for (const auto& p : players) {
    grid.NewRow();
    grid.AddCell(std::to_string(p.team));
    grid.AddCell(p.name);
    // The headings passed in must match: three columns when numbers is set, two when it is not.
    if (numbers) grid.AddCell(p.number);
  }
  return grid;
}

}  // namespace

void MembersScreen::cmdPrintMembers_Click() {
  print_grid =
      EventPlayerGrid("Members List", {"Team", "Member", code_ + " No."}, lvwMembers, true);
}

void MembersScreen::cmdPrintNonMembers_Click() {
  print_grid = EventPlayerGrid("NonMembers List", {"Team", "Non-" + code_ + " Member"},
                               lvwNonMembers, false);
}

}  // namespace swiss
