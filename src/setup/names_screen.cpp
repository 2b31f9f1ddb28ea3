/*
 * Backs the names screen: a grid with one or two rows per team, a player list to pick from, an
 * edit box and the buttons that work on the grid. BuildGrid reads the current event's names
 * records into cells. Each cell keeps the stored entry (possibly a number) together with the
 * decoded text it shows. Typing, picking, pasting and importing change the cells. LookupText
 * decides whether a lookup uses the stored entry or the shown text, and ColourCell marks visitors
 * and non-members. StoreNames writes the cells back into the names records. OK stores, saves the
 * event and saves the check-box settings. Cancel reloads the event saved when the screen opened.
 */
#include "setup/names_screen.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <sstream>

#include "admin/settings_catalogue.h"
#include "app/error.h"
#include "app/failure.h"
#include "app/handler_error.h"
#include "app/safe_text.h"
#include "app/text.h"
#include "members/member_file.h"
#include "members/member_index.h"
#include "members/members.h"
#include "members/rank_ladder.h"
#include "setup/names.h"
#include "store/lifecycle.h"

namespace swiss {
namespace fs = std::filesystem;
namespace {

constexpr int kManyPlayers = 40000;  // above this the player list starts at letter "A"
// Seat letters are indexed by a column's offset from kColN.
constexpr const char* kSeats = "NSEW";

// fmt's "{}" prints the shortest form, so 2.5 shows as "2.5" and 3.0 as "3".
std::string Handicap(float h) { return fmt::format("{}", h); }

}  // namespace

NamesScreen::NamesScreen(Workspace& ws) : ws_(ws), code_(NationalBodyCode(ws)) {}

std::vector<std::string> NamesScreen::PlayerListHeadings() const {
  // The number heading carries the national body's code; for code "X" it reads "XNo".
  return {"Forename", "Surname", code_ + "No"};
}

std::vector<std::string> NamesScreen::DetailLabels() const {
  return {"Name", "Club Id", code_ + " No", "County", "MPRank", "Grade", "Strat Level", "Handicap"};
}

std::string NamesScreen::LegendText(CellColour colour) {
  switch (colour) {
    case CellColour::kYellow:
      return "Visitor";
    case CellColour::kCyan:
      return "Club NonMember";
    default:
      return {};
  }
}

// Maps a grid cell to a player number. A team's second row adds 4, so column S on the second row
// is player 6. Cells past cboMaxPlayers, the heading row, and columns outside N..W give 0.
int NamesScreen::PlayerOf(int r, int c) const {
  if (r < 1 || r > LastRow() || c < kColN || c > kColW) return 0;
  int p = c - kColN + 1 + (rows[static_cast<size_t>(r)].second ? 4 : 0);
  return p <= cboMaxPlayers ? p : 0;
}

// Only first rows carry a team number, so only they are compared; 0 means no row shows that team.
int NamesScreen::RowOfTeam(int team) const {
  const std::string no = std::to_string(team);
  for (int r = 1; r <= LastRow(); ++r) {
    if (!rows[static_cast<size_t>(r)].second &&
        msgNames[static_cast<size_t>(r)][kColNo].text == no) {
      return r;
    }
  }
  return 0;
}

bool NamesScreen::IsMultiSession() { return ws_.Current().EventKind == kKindMultiSession; }

void NamesScreen::Form_Load() {
  try {
    // Saved first, so that Cancel can reload the event as it was.
    BackupEvent(ws_, ws_.CurrentEvent);
    EventRecord& ev = ws_.Current();
    caption = ws_.EventTitle;
    chkTeamNames = IsTrue(ev.TeamNamesEnabled);
    // A stored maximum outside 4..kMaxPlayers is shown as 4.
    cboMaxPlayers = ev.MaxPlayers >= 4 && ev.MaxPlayers <= kMaxPlayers ? ev.MaxPlayers : 4;
    // A member file above kManyPlayers opens the list at letter "A" rather than listing everyone.
    FillPlayerList(MemberFileCount(ws_.startup.MembersFilePath) > kManyPlayers ? "A" : "");
    // The names of a multi-session event live in its session-1 components.
    if (IsMultiSession()) SetSession(ws_, 1);
    BuildGrid();
    chkConvertPC = ws_.settings.GetInt(setting::kConvertPC) == 1;
    chkAZOrder = ws_.settings.GetInt(setting::kAZOrder) == 1;
    chkRound1Lineup = ws_.settings.GetInt(setting::kRound1Lineup) == 1;
    lblPIDCheck = ws_.settings.GetBool(setting::kNboInput) ? "PID Check Disabled"
                                                                            : "PID Check Enabled";
    // The cursor starts at row 1, column N.
    row = 1;
    col = kColN;
    EnterCell();
  } catch (...) {
    ReportHandlerError(ws_.ui, "Form_Load", kForm, true);
  }
}

void NamesScreen::BuildGrid() {
  // Row 0 is the heading. rows gets a matching placeholder so that both vectors share row indexes,
  // with team rows numbered from 1 to LastRow().
  msgNames.clear();
  rows.clear();
  editing = false;
  std::array<Cell, kColCount> heading;
  const char* titles[kColCount] = {"No", "TEAMNAME", "N", "S", "E", "W"};
  for (int c = 0; c < kColCount; ++c) heading[static_cast<size_t>(c)].text = titles[c];
  msgNames.push_back(heading);
  rows.push_back({});

  EventRecord& ev = ws_.Current();
  const bool two_rows = cboMaxPlayers > 4;
  int shown = 0;
  // At most ev.TeamCount teams are shown, in section-slot order. Each team's label is FirstTeam +
  // j - 1, so FirstTeam 9 and j = 2 give team "10".
  for (int i = 1; i <= ev.SectionSlotCount && shown < ev.TeamCount; ++i) {
    const int slot = ev.SectionSlots(i);
    if (slot < 1 || slot > kMaxSlots) continue;
    const EventRecord& component = ws_.image.Event(slot);
    if (IsMultiSession() && component.PartNumber != 1) continue;
    const NamesRecord& names = ws_.image.Names(slot);
    for (int j = 1; j <= component.TeamSlots && j <= kMaxTeamSlots && shown < ev.TeamCount;
         ++j, ++shown) {
      // More than four players gives each team a second row, which has no number or team name.
      for (int half = 0; half < (two_rows ? 2 : 1); ++half) {
        std::array<Cell, kColCount> cells;
        if (half == 0) {
          cells[kColNo].text = std::to_string(component.FirstTeam + j - 1);
          cells[kColTeamName].text = names.TeamName(j).Get();
        }
        msgNames.push_back(cells);
        rows.push_back({slot, j, half == 1});
        const int r = LastRow();
        for (int c = kColN; c <= kColW; ++c) {
          int p = PlayerOf(r, c);
          // Cells beyond the maximum player count stay empty.
          if (p == 0) continue;
          Cell& cell = msgNames[static_cast<size_t>(r)][static_cast<size_t>(c)];
          cell.stored = Trim(names.PlayerName(j, p).Get());
          cell.text = DecodeNumber(ws_, cell.stored);
          // Only non-blank cells are looked up and coloured; blank cells keep the default colour.
          if (!cell.text.empty()) ColourCell(cell, GetNameDetails(ws_, LookupText(cell)));
        }
      }
    }
  }
  // Keeps a cursor from a longer grid in range, and at least at 1 when there are no teams.
  row = std::min(row, std::max(LastRow(), 1));
}

void NamesScreen::FillPlayerList(const std::string& filter) {
  try {
    // The letter is remembered so that later refills keep the same filter.
    letter = filter;
    lvwInput.clear();
    const MemberIndex& index = MemberLookup(ws_);
    if (letter.empty()) lvwInput.reserve(static_cast<size_t>(index.count()));
    for (int n = 1; n <= index.count(); ++n) {
      const MemberEntry& e = index.Entry(n);
      if (!e.in_use()) continue;
      // Under a filter, the first byte of the surname is compared upper-cased, and members with no
      // surname are left out.
      if (!letter.empty() && (e.surname().empty() || ToUpper(e.surname().substr(0, 1)) != letter)) {
        continue;
      }
      lvwInput.push_back({e.pid(), std::string(e.first()), std::string(e.surname()),
                          std::string(e.number()), e.club_member()});
    }
    // Every refill sorts by surname ascending; -1 applies that sort without toggling it.
    sort_column_ = 1;
    sort_ascending_ = true;
    lvwInput_ColumnClick(-1);  // keeps the current sort
  } catch (...) {
    ReportHandlerError(ws_.ui, "FillPlayerList", kForm, true);
  }
}

void NamesScreen::cmdLetter_Click(const std::string& caption_text) {
  FillPlayerList(caption_text == "All" ? std::string() : caption_text);
}

void NamesScreen::lvwInput_ColumnClick(int column) {
  if (column >= 0) {
    // Clicking the sorted column again reverses it; clicking another column sorts it ascending.
    sort_ascending_ = column == sort_column_ ? !sort_ascending_ : true;
    sort_column_ = column;
  }
  // Each entry's key is folded once: "All" may list every player of a file of 350,000.
  std::vector<std::string> keys;
  keys.reserve(lvwInput.size());
  for (const PlayerItem& item : lvwInput) {
    keys.push_back(FoldKey(sort_column_ == 0   ? item.first
                           : sort_column_ == 1 ? item.surname
                                               : item.number));
  }
  std::vector<size_t> order(lvwInput.size());
  std::iota(order.begin(), order.end(), size_t{0});
  // Indexes are sorted rather than items, so each key is folded only once. The stable sort keeps
  // the earlier order among equal keys.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return sort_ascending_ ? keys[a] < keys[b] : keys[b] < keys[a];
  });
  std::vector<PlayerItem> sorted;
  sorted.reserve(lvwInput.size());
  for (size_t i : order) sorted.push_back(std::move(lvwInput[i]));
  lvwInput.swap(sorted);
}

// ---- the cursor, the edit box and the colours ----

std::string NamesScreen::LookupText(const Cell& cell) {
  // While the text still equals the stored entry's decoding, the stored entry (for example a
  // membership number) is used for the lookup; once the text has been changed, the text is used.
  // Each call decodes afresh.
  if (!cell.stored.empty() && cell.text == DecodeNumber(ws_, cell.stored)) return cell.stored;
  return cell.text;
}

// A blank cell is white; a player not in the database (PID 0) is yellow, a "Visitor"; a non-member
// of the club ("N") is cyan; anyone else is white.
void NamesScreen::ColourCell(Cell& cell, const MemberRecord& rec) {
  if (Trim(cell.text).empty()) {
    cell.colour = CellColour::kWhite;
  } else if (rec.PID == 0) {
    cell.colour = CellColour::kYellow;
  } else if (rec.ClubMember.Raw() == "N") {
    cell.colour = CellColour::kCyan;
  } else {
    cell.colour = CellColour::kWhite;
  }
}

void NamesScreen::ShowDetails(const std::string& name, const MemberRecord& rec) {
  msgDetails = {name,
                std::to_string(rec.PID),
                rec.NBONo.Get(),
                CountyName(rec.County.Get()),
                RankName(ws_, rec.MPRank),
                GradeBand(rec.Grade),
                rec.Strat.Get(),
                Handicap(rec.Handicap)};
}

void NamesScreen::LeaveCell() {
  if (row < 1 || row > LastRow()) return;
  Cell& cell = Current();
  if (editing) {
    editing = false;
    // Text with typed control characters is refused: editing stops and the cell keeps its old
    // text.
    if (RefusedControlCharacters(txtEdit)) return;
    cell.text = txtEdit;
  }
  if (!IsPlayerCell(row, col)) return;
  // Player cells are looked up again on leaving, and the player's partner is offered in
  // txtPartner.
  MemberRecord rec = GetNameDetails(ws_, LookupText(cell));
  ColourCell(cell, rec);
  if (!Trim(cell.text).empty()) txtPartner = rec.Partner.Get();
}

void NamesScreen::EnterCell() {
  // The details are cleared first, so a blank or non-player cell shows none.
  msgDetails.fill({});
  if (row < 1 || row > LastRow() || !IsPlayerCell(row, col)) return;
  Cell& cell = Current();
  if (Trim(cell.text).empty()) return;
  MemberRecord rec = GetNameDetails(ws_, LookupText(cell));
  ShowDetails(cell.text, rec);
  ColourCell(cell, rec);
}

void NamesScreen::MoveTo(int r, int c) {
  if (LastRow() < 1) return;
  LeaveCell();
  row = std::clamp(r, 1, LastRow());
  // The team-name column can be reached only while team names are enabled.
  col = std::clamp(c, TeamNameEditable() ? static_cast<int>(kColTeamName) : kColN,
                   static_cast<int>(kColW));
  // Moving collapses the selection onto the cursor.
  sel_row = row;
  sel_col = col;
  EnterCell();
}

void NamesScreen::NextCell() {
  // Enter moves from the team name to N, then along to W, then to N on the next row, wrapping from
  // the last row back to row 1.
  if (col < kColN) {
    MoveTo(row, kColN);
  } else if (col < kColW) {
    MoveTo(row, col + 1);
  } else {
    MoveTo(row >= LastRow() ? 1 : row + 1, kColN);
  }
}

void NamesScreen::msgNames_Click(int r, int c) { MoveTo(r, c); }

void NamesScreen::BeginEdit(const std::string& initial) {
  editing = true;
  txtEdit = initial;
}

void NamesScreen::msgNames_KeyPress(const std::string& ch) {
  // Empty input and characters below 0x20 start no edit.
  if (LastRow() < 1 || ch.empty() || static_cast<unsigned char>(ch[0]) < 0x20) return;
  if (!TakesInput(row, col)) return;
  // A space opens the edit box on the cell's current text; any other character replaces it.
  BeginEdit(ch == " " ? Current().text : ch);
}

void NamesScreen::msgNames_KeyDown(NamesKey key) {
  if (LastRow() < 1) return;
  switch (key) {
    case NamesKey::kDelete:
      // Delete opens an empty edit box; the cell changes only when the edit is committed.
      if (TakesInput(row, col)) BeginEdit("");
      break;
    case NamesKey::kEnter:
      NextCell();
      break;
    case NamesKey::kDown:
      MoveTo(row >= LastRow() ? 1 : row + 1, col);
      break;
    case NamesKey::kUp:
      MoveTo(row <= 1 ? LastRow() : row - 1, col);
      break;
    default:
      break;
  }
}

bool NamesScreen::TakesInput(int r, int c) const {
  if (r < 1 || r > LastRow()) return false;
  // A team name takes input only on a team's first row and only while team names are enabled.
  if (c == kColTeamName) return TeamNameEditable() && !rows[static_cast<size_t>(r)].second;
  return IsPlayerCell(r, c);
}

void NamesScreen::msgNames_Select(int r, int c) {
  if (r < 1 || r > LastRow() || c < kColTeamName || c > kColW) return;
  sel_row = r;
  sel_col = c;
}

std::string NamesScreen::mnuCopy_Click() const {
  std::string text;
  // The rectangle between the cursor and the selection is copied, with rows joined by CR and cells
  // by tab: N..S over two rows gives "a\tb\rc\td".
  for (int r = std::min(row, sel_row); r <= std::max(row, sel_row); ++r) {
    if (r != std::min(row, sel_row)) text += '\r';
    for (int c = std::min(col, sel_col); c <= std::max(col, sel_col); ++c) {
      if (c != std::min(col, sel_col)) text += '\t';
      text += msgNames[static_cast<size_t>(r)][static_cast<size_t>(c)].text;
    }
  }
  return text;
}

std::string NamesScreen::mnuCut_Click() {
  std::string text = mnuCopy_Click();
  editing = false;
  for (int r = std::min(row, sel_row); r <= std::max(row, sel_row); ++r) {
    // SetCellText skips cells that take no input, so the No column and disabled team names survive
    // a cut.
    for (int c = std::min(col, sel_col); c <= std::max(col, sel_col); ++c) SetCellText(r, c, {});
  }
  EnterCell();
  return text;
}

void NamesScreen::mnuPaste_Click(const std::string& clip) {
  std::string text = clip;
  // LF is dropped and one trailing CR removed, so CRLF clipboard text splits into lines on CR.
  std::erase(text, '\n');
  if (!text.empty() && text.back() == '\r') text.pop_back();
  if (text.empty() || LastRow() < 1) return;
  editing = false;
  const std::vector<std::string> lines = Split(text, '\r');
  // The first line sets the column count; longer later lines are cut to it.
  const size_t columns = Split(lines[0], '\t').size();
  for (size_t i = 0; i < lines.size(); ++i) {
    const int r = row + static_cast<int>(i);
    // Lines past the last row stop the paste, and cells past column W are dropped.
    if (r > LastRow()) break;
    const std::vector<std::string> cells = Split(lines[i], '\t');
    for (size_t j = 0; j < columns && j < cells.size(); ++j) {
      const int c = col + static_cast<int>(j);
      if (c <= kColW) SetCellText(r, c, Trim(cells[j]));
    }
  }
  // The pasted block becomes the selection, clamped to the grid.
  sel_row = std::min(row + static_cast<int>(lines.size()) - 1, LastRow());
  sel_col = std::min(col + static_cast<int>(columns) - 1, static_cast<int>(kColW));
  EnterCell();
}

// Pasted and cut text is taken as it stands (not decoded), like a cell left while editing.
bool NamesScreen::RefusedControlCharacters(const std::string& text) {
  if (!HasTypedControlCharacter(text)) return false;
  // The message is shown and a refused failure noted; callers then leave the cell's text
  // unchanged.
  ws_.ui.Message(ControlCharacterText("Names"));
  NoteFailure(ws_.ui, Failure::kRefused);
  return true;
}

void NamesScreen::SetCellText(int r, int c, const std::string& text) {
  if (!TakesInput(r, c) || RefusedControlCharacters(text)) return;
  Cell& cell = msgNames[static_cast<size_t>(r)][static_cast<size_t>(c)];
  cell.text = text;
  // A team-name cell gets its text only, with no lookup or colour.
  if (c == kColTeamName) return;
  if (text.empty()) {
    // Emptying a player cell resets it entirely, dropping the stored entry and the colour.
    cell = Cell{};
  } else {
    // The old stored entry is kept here; LookupText uses it only if the new text still equals its
    // decoding.
    ColourCell(cell, GetNameDetails(ws_, LookupText(cell)));
  }
}

void NamesScreen::EndEdit() {
  if (!IsPlayerCell(row, col)) return;
  // add_to_database is true, so a player found only in the national list or the scorer database is
  // added to the player database. A found number replaces the stored entry; otherwise the old
  // stored entry stays.
  DecodedName decoded = DecodeName(ws_, txtEdit, chkConvertPC, true);
  // The decoded display goes back into the edit box; the move that follows commits it through
  // LeaveCell.
  txtEdit = decoded.display;
  if (!decoded.number.empty()) Current().stored = decoded.number;
}

void NamesScreen::txtEdit_KeyDown(NamesKey key) {
  if (!editing) return;
  try {
    switch (key) {
      case NamesKey::kEscape:
        // Escape drops the edit, and the cell keeps its old text.
        editing = false;
        break;
      case NamesKey::kEnter:
        EndEdit();
        NextCell();
        break;
      case NamesKey::kDown:
        EndEdit();
        MoveTo(row >= LastRow() ? 1 : row + 1, col);
        break;
      case NamesKey::kUp:
        EndEdit();
        MoveTo(row <= 1 ? LastRow() : row - 1, col);
        break;
      default:
        break;
    }
  } catch (...) {
    ReportHandlerError(ws_.ui, "txtEdit_KeyDown", kForm, true);
  }
}

void NamesScreen::lvwInput_ItemClick(int index) {
  if (index < 0 || index >= static_cast<int>(lvwInput.size())) return;
  // A picked player goes only into a player cell.
  if (col == kColTeamName || !IsPlayerCell(row, col)) return;
  const PlayerItem& item = lvwInput[static_cast<size_t>(index)];
  editing = false;
  Cell& cell = Current();
  cell.text = item.first + " " + item.surname;
  if (!item.number.empty()) cell.stored = item.number;
  // The colour comes from the list's club-member flag, without a new lookup.
  cell.colour = item.club_member ? CellColour::kWhite : CellColour::kCyan;
  txtPartner = GetMember(ws_, item.pid).Partner.Get();
  NextCell();
}

void NamesScreen::txtPartner_Click() {
  if (!IsPlayerCell(row, col)) return;
  editing = false;
  Cell& cell = Current();
  // The partner text goes in as it stands. It is cyan only for a known non-member; an unknown
  // partner is white here rather than yellow.
  cell.text = Trim(txtPartner);
  MemberRecord rec = GetNameDetails(ws_, cell.text);
  cell.colour = rec.PID > 0 && rec.ClubMember.Raw() == "N" ? CellColour::kCyan : CellColour::kWhite;
  NextCell();
}

// ---- check boxes and buttons ----

void NamesScreen::chkTeamNames_Click(bool ticked) {
  chkTeamNames = ticked;
  // The event record changes at once, not on OK.
  ws_.Current().TeamNamesEnabled = ToBool16(ticked);
  if (!ticked && col == kColTeamName) MoveTo(row, kColN);
}

void NamesScreen::cboMaxPlayers_Click(int players) {
  try {
    // Counts outside 4..kMaxPlayers are ignored.
    if (players < 4 || players > kMaxPlayers) return;
    LeaveCell();
    // The names are stored under the old row layout before the count changes and the grid is
    // rebuilt, so entries already typed survive.
    StoreNames();
    ws_.Current().MaxPlayers = static_cast<uint8_t>(players);
    cboMaxPlayers = players;
    BuildGrid();
    row = 1;
    col = kColN;
    EnterCell();
  } catch (...) {
    ReportHandlerError(ws_.ui, "cboMaxPlayers_Click", kForm, true);
  }
}

void NamesScreen::cmdSetTeamNames_Click() {
  if (ws_.ui.YesNo("Set the TeamNames to the first Player Name of the Team?") != kAnswerYes) return;
  for (int r = 1; r <= LastRow(); ++r) {
    auto& cells = msgNames[static_cast<size_t>(r)];
    // Only first rows hold team names; each takes the shown text of its N cell.
    if (!rows[static_cast<size_t>(r)].second) cells[kColTeamName].text = cells[kColN].text;
  }
}

void NamesScreen::cmdClearNames_Click() {
  if (ws_.ui.YesNo("Pls confirm you want to clear all the Displayed Names?",
                   DefaultButton::kSecond) != kAnswerYes) {
    return;
  }
  editing = false;
  for (int r = 1; r <= LastRow(); ++r) {
    for (int c = kColN; c <= kColW; ++c) {
      // Player cells are reset, stored entries included; team names and the names records stay
      // untouched until the names are stored.
      msgNames[static_cast<size_t>(r)][static_cast<size_t>(c)] = Cell{};
    }
  }
  msgDetails.fill({});
}

void NamesScreen::cmdImportNames_Click() {
  try {
    if (ws_.ui.OkCancel(std::string("Import Player Names from a CSV (comma separated values) "
                                    "file.") +
                        kCrLf + kCrLf +
                        "The file should contain 'First Name, Surname' entries separated by "
                        "newlines or commas.") != kAnswerOk) {
      return;
    }
    const std::string folder = ws_.settings.Get(setting::kNamesInitDir);
    auto file = ws_.ui.ChooseOpenFile("Import Names", folder,
                                      "CSV Files (*.csv)|*.csv|All Files (*.*)|*.*");
    if (!file) return;
    // The folder of the chosen file is remembered for the next import.
    ws_.settings.Save("ST", "Names", "InitDir", fs::path(*file).parent_path().string());
    ImportNamesFrom(*file);
  } catch (...) {
    ReportHandlerError(ws_.ui, "cmdImportNames_Click", kForm, true);
  }
}

int NamesScreen::ImportNamesFrom(const std::string& path) {
  int placed = 0;
  try {
    std::ifstream in(path, std::ios::binary);
    // Error 53 is reported below, after which the count message still shows 0.
    if (!in) throw AppError(53, "File not found: " + path);
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string content = buffer.str();
    // Quotes and CRs are removed before splitting, so quoted fields lose their quotes.
    std::erase(content, '"');
    std::erase(content, '\r');
    // The control-character check runs over the whole file joined into one line, before anything
    // is placed.
    if (HasControlCharacter(Trim(JoinLines(content, " ")))) {
      throw RefusedError(ControlCharacterText("The names file " + path));
    }
    std::vector<std::string> fields;
    // Fields are paired across lines, so "a,b\nc,d" and "a,b,c,d" give the same two names. Blank
    // lines are skipped, and an odd last field is dropped: five fields give two pairs.
    for (const std::string& line : Split(content, '\n')) {
      if (Trim(line).empty()) continue;
      for (const std::string& field : Split(line, ',')) fields.push_back(Trim(field));
    }
    const size_t pairs = fields.size() / 2;
    editing = false;
    size_t next = 0;
    // Names fill player cells row by row, N to W, skipping cells beyond the maximum player count.
    for (int r = 1; r <= LastRow() && next < pairs; ++r) {
      for (int c = kColN; c <= kColW && next < pairs; ++c) {
        if (!IsPlayerCell(r, c)) continue;
        Cell& cell = msgNames[static_cast<size_t>(r)][static_cast<size_t>(c)];
        cell.text = Trim(fields[2 * next] + " " + fields[2 * next + 1]);
        // The stored entry is cleared so that the imported name, not an old number, is stored.
        cell.stored.clear();
        ColourCell(cell, GetNameDetails(ws_, cell.text));
        ++next;
        ++placed;
      }
    }
    if (next < pairs) {
      ws_.ui.Message("Too many Names (" + std::to_string(pairs) + ") supplied in csv file?");
    }
  } catch (...) {
    ReportHandlerError(ws_.ui, "ImportNames", kForm, true);
  }
  // This message also follows an error, counting the cells filled before it.
  ws_.ui.Message(std::to_string(placed) + " names have been imported");
  return placed;
}

void NamesScreen::cmdUpdatePlayer_Click() {
  try {
    if (!IsPlayerCell(row, col)) return;
    // A pending edit is committed before the lookup.
    LeaveCell();
    Cell& cell = Current();
    MemberRecord rec = GetNameDetails(ws_, LookupText(cell));
    const std::string first = rec.FirstName.Get(), surname = rec.Surname.Get();
    if (first.empty() && surname.empty()) {
      ws_.ui.Message("Please supply Name");
      return;
    }
    // A name held more than once in the player database has to be updated by hand.
    if (DuplicatedName(ws_, first, surname, rec.PID)) {
      ws_.ui.Message("You must manually update the name " + cell.text +
                     " in the Player Database as there are multiple entries!");
      return;
    }
    int pid = rec.PID;
    // A player not in the database is first added with his names only.
    if (pid == 0) {
      MemberRecord added;
      InitialiseMember(added);
      added.FirstName = first;
      added.Surname = surname;
      pid = AddMember(ws_, added);
      if (pid <= 0) return;
      cell.colour = CellColour::kCyan;
    }
    // Any outcome other than updated ends here, leaving an added record in place.
    if (UpdatePlayer(ws_, pid) != UpdateOutcome::kUpdated) return;
    MemberRecord updated = GetMember(ws_, pid);
    cell.text = updated.FirstName.Get() + " " + updated.Surname.Get();
    // The cell then stores the membership number, so it keeps showing the updated name through
    // DecodeNumber.
    cell.stored = updated.NBONo.Get();
    ws_.ui.Message("Update complete");
    EnterCell();
  } catch (...) {
    ReportHandlerError(ws_.ui, "cmdUpdatePlayer_Click", kForm, true);
  }
}

void NamesScreen::cmdAddVisitors_Click() {
  try {
    if (ws_.ui.YesNo("Add Visitors (marked in yellow) to Player Database?" + std::string(kCrLf) +
                     "(Visitors entered by " + code_ +
                     " number would have been automatically added)") != kAnswerYes) {
      return;
    }
    // Yes / No / Cancel: closing the question cancels.
    const int search =
        ws_.ui.YesNo("Search " + code_ + " Database to include " + code_ + " number and details?");
    // Any answer other than Yes or No cancels.
    if (search != kAnswerYes && search != kAnswerNo) return;
    LeaveCell();
    bool stop = false;
    for (int r = 1; r <= LastRow() && !stop; ++r) {
      for (int c = kColN; c <= kColW && !stop; ++c) {
        Cell& cell = msgNames[static_cast<size_t>(r)][static_cast<size_t>(c)];
        const std::string text = Trim(cell.text);
        // A number found nowhere carries no name to add.
        if (text.empty() || text.ends_with(kNotFoundMarker)) continue;
        MemberRecord rec = GetNameDetails(ws_, text);
        // A player counts as a visitor when he is not found, or when the cell holds a number
        // different from the found record's number.
        const bool visitor =
            rec.PID == 0 || (IsNumeric(cell.stored) && Trim(cell.stored) != rec.NBONo.Get());
        if (!visitor) continue;
        auto [first, surname] = SplitName(text);
        // For a duplicated name, OK moves on to the next cell and Cancel stops the whole run.
        if (DuplicatedName(ws_, first, surname, rec.PID)) {
          if (ws_.ui.OkCancel("Warning: " + text +
                              " needs manual update as there are multiple entries in the Player "
                              "Database!") != kAnswerOk) {
            stop = true;
          }
          continue;
        }
        MemberRecord added;
        InitialiseMember(added);
        added.FirstName = first;
        added.Surname = surname;
        const int pid = AddMember(ws_, added);
        // A failed add stops the run.
        if (pid <= 0) {
          stop = true;
          continue;
        }
        if (search == kAnswerYes) {
          UpdateOutcome outcome = UpdatePlayer(ws_, pid);
          // An aborted update stops the run only after this cell has been coloured.
          if (outcome == UpdateOutcome::kAborted) stop = true;
          if (outcome == UpdateOutcome::kUpdated) {
            MemberRecord updated = GetMember(ws_, pid);
            cell.text = updated.FirstName.Get() + " " + updated.Surname.Get();
            cell.stored = updated.NBONo.Get();
          }
        }
        // Every added player turns cyan, with or without the search.
        cell.colour = CellColour::kCyan;
      }
    }
    ws_.ui.Message("Update complete");
    // The list is refilled under the same letter so that the new players appear.
    FillPlayerList(letter);
  } catch (...) {
    ReportHandlerError(ws_.ui, "cmdAddVisitors_Click", kForm, true);
  }
}

void NamesScreen::cmdPrintNames_Click() {
  try {
    LeaveCell();
    std::vector<std::vector<std::string>> lines;
    std::string team;
    for (int r = 1; r <= LastRow(); ++r) {
      const auto& cells = msgNames[static_cast<size_t>(r)];
      // The team number is carried over to a team's second row.
      if (!rows[static_cast<size_t>(r)].second) team = cells[kColNo].text;
      for (int c = kColN; c <= kColW; ++c) {
        const Cell& cell = cells[static_cast<size_t>(c)];
        auto [first, surname] = SplitName(cell.text);
        // Each seat line starts with team and seat letter, such as "3E"; second-row seats reuse
        // the NSEW letters.
        std::vector<std::string> line = {team + kSeats[c - kColN], first, surname};
        MemberRecord rec;
        if (!Trim(cell.text).empty()) rec = GetNameDetails(ws_, LookupText(cell));
        if (rec.PID > 0) {
          line.insert(line.end(),
                      {RankName(ws_, rec.MPRank), rec.Strat.Get(), ToUpper(rec.NBONo.Get()),
                       CountyName(rec.County.Get()), GradeBand(rec.Grade), Handicap(rec.Handicap)});
        } else {
          // Unknown players get blank detail columns, padded to the nine headings.
          line.resize(9);
        }
        lines.push_back(std::move(line));
      }
    }
    if (chkAZOrder) {
      // Sorts by surname and then by rank text; the stable sort keeps team order among equal keys.
      std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) {
        return std::tie(a[2], a[3]) < std::tie(b[2], b[3]);
      });
    }
    Grid grid;
    grid.Reset("Player List", 9);
    grid.layout_name = "Members";
    grid.AddTitle("Player List");
    grid.NewRow();
    for (const char* h : {"Team", "Firstname", "Surname", "Rank", "Strat", "HRANo", "County",
                          "Grade", "Handicap"}) {
      grid.AddHeading(h);
    }
    for (const auto& line : lines) {
      grid.NewRow();
      for (const auto& text : line) grid.AddCell(text);
    }
    // The finished grid is left in print_grid for the caller to print.
    print_grid = std::move(grid);
  } catch (...) {
    ReportHandlerError(ws_.ui, "cmdPrintNames_Click", kForm, true);
  }
}

void NamesScreen::cmdPlayerDatabase_Click() {
  LeaveCell();
  // The names are stored before leaving so that the player-database screen and the rebuilt grid
  // see them.
  StoreNames();
  leave = Leave::kPlayerDatabase;
}

void NamesScreen::ReturnFromPlayerDatabase() {
  try {
    leave = Leave::kStay;
    lblPIDCheck = ws_.settings.GetBool(setting::kNboInput) ? "PID Check Disabled"
                                                                            : "PID Check Enabled";
    // The grid is rebuilt from the records so that names changed in the player database show.
    BuildGrid();
    FillPlayerList(letter);
    row = 1;
    col = kColN;
    EnterCell();
  } catch (...) {
    ReportHandlerError(ws_.ui, "ReturnFromPlayerDatabase", kForm, true);
  }
}

// The comparison is case-insensitive across all teams. Only the first duplicate is reported: OK
// carries on, and Cancel, the default, blocks the save.
bool NamesScreen::DuplicateName() {
  std::vector<std::string> seen;
  std::string team;
  for (int r = 1; r <= LastRow(); ++r) {
    const auto& cells = msgNames[static_cast<size_t>(r)];
    if (!rows[static_cast<size_t>(r)].second) team = cells[kColNo].text;
    for (int c = kColN; c <= kColW; ++c) {
      const std::string text = Trim(cells[static_cast<size_t>(c)].text);
      if (text.empty()) continue;
      std::string key = FoldKey(text);
      if (std::find(seen.begin(), seen.end(), key) != seen.end()) {
        return ws_.ui.OkCancel("Warning: The name " + ToUpper(text) + " (Team " + team +
                                   ") has been duplicated ?",
                               DefaultButton::kSecond) == kAnswerOk;
      }
      seen.push_back(std::move(key));
    }
  }
  return true;
}

// Writes each first row's team name and each player cell back to its component's names record.
void NamesScreen::StoreNames() {
  for (int r = 1; r <= LastRow(); ++r) {
    const RowInfo& info = rows[static_cast<size_t>(r)];
    const auto& cells = msgNames[static_cast<size_t>(r)];
    NamesRecord& names = ws_.image.Names(info.slot);
    if (!info.second) names.TeamName(info.team_slot) = Trim(cells[kColTeamName].text);
    for (int c = kColN; c <= kColW; ++c) {
      const int p = PlayerOf(r, c);
      if (p == 0) continue;
      const Cell& cell = cells[static_cast<size_t>(c)];
      // A cell still showing its stored entry's name keeps the entry (a number stays a number).
      names.PlayerName(info.team_slot, p) =
          cell.text == DecodeNumber(ws_, cell.stored) ? cell.stored : Trim(cell.text);
    }
  }
}

void NamesScreen::cmdOK_Click() {
  try {
    // A pending edit is decoded and committed before checking.
    if (editing) {
      EndEdit();
      LeaveCell();
    }
    if (!DuplicateName()) return;
    StoreNames();
    // The session list narrowed to session 1 by Form_Load is restored before the event is saved.
    if (IsMultiSession()) RestoreFullSessionList(ws_);
    if (!BackupEvent(ws_, ws_.CurrentEvent)) return;  // the fault has been shown
    // The check-box settings are saved only after the event has been saved.
    ws_.settings.SaveInt("RMT", "Names", "chkConvertPC", chkConvertPC ? 1 : 0);
    ws_.settings.SaveInt("ST", "Names", "chkRound1Lineup", chkRound1Lineup ? 1 : 0);
    ws_.settings.SaveInt("RMT", "Names", "chkAZOrder", chkAZOrder ? 1 : 0);
    leave = Leave::kEventMenu;
  } catch (...) {
    ReportHandlerError(ws_.ui, "cmdOK_Click", kForm, true);
  }
}

void NamesScreen::cmdCancel_Click() {
  try {
    if (ws_.ui.YesNo("Confirm you wish to Cancel... All changes will be lost ?") != kAnswerYes) {
      return;
    }
    if (IsMultiSession()) RestoreFullSessionList(ws_);
    // Reloading the event drops every change made since the screen opened.
    LoadNewEvent(ws_, ws_.CurrentEvent);
    leave = Leave::kEventMenu;
  } catch (...) {
    ReportHandlerError(ws_.ui, "cmdCancel_Click", kForm, true);
  }
}

}  // namespace swiss
