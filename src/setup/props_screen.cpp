/*
 * Edits the per-team properties of the current event in a grid: VP adjustment, category, strat
 * level, an LRT-exemption tick and carry-forward. The first five columns, team and players, are
 * display-only. BuildGrid lists the teams, RetrieveProperties fills the cells from each team's
 * component record, and SaveProperties writes them back. Text reaches a cell through the edit box
 * (BeginEdit/EndEdit), through Delete, or through the clipboard, and only the Adj column is
 * validated. row/col and sel_row/sel_col are opposite corners of the rectangle used by Delete,
 * Copy, Cut and Paste.
 */
#include "setup/props_screen.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <pugixml.hpp>

#include "admin/settings_catalogue.h"
#include "app/error.h"
#include "app/text.h"
#include "members/member_record.h"
#include "members/rank_ladder.h"
#include "scoring/rounding.h"
#include "setup/names.h"
#include "store/lifecycle.h"

namespace swiss {
namespace {

// ValidEntry rejects an Adj entry whose magnitude exceeds this.
constexpr double kMaxAdjust = 32768;
// The application and section under which the print options and the XML folder are saved.
constexpr const char* kSettingsApp = "RMT";
constexpr const char* kSettingsSection = "Properties";

// The leading number of a text, 0 when it has none (as typed numbers are read everywhere).
double Val(const std::string& text) {
  // Unlike stod, this never throws. Text with no leading number, or with an infinite or NaN value,
  // gives 0, and "3.5x" gives 3.5.
  std::string t = Trim(text);
  char* end = nullptr;
  double v = std::strtod(t.c_str(), &end);
  return end == t.c_str() || !std::isfinite(v) ? 0 : v;
}

// A stored single as the grid shows it; blank for 0.
std::string SingleText(float value) { return value == 0 ? "" : fmt::format("{}", value); }

float RoundedSingle(const std::string& text) {
  // A blank cell stores 0. Otherwise the leading number is rounded to 2 decimals by RoundHalfAway,
  // so "1.234" gives 1.23 and "abc" gives 0.
  return Trim(text).empty() ? 0.0f : static_cast<float>(RoundHalfAway(Val(text), 2));
}

bool Missing(const EventRecord& ev, int team) {
  // Entries are read in order and the scan stops at the first one below 1, so the list ends at a 0
  // or at kCount.
  for (int i = 1; i <= ev.MissingTeams.kCount && ev.MissingTeams(i) >= 1; ++i) {
    if (ev.MissingTeams(i) == team) return true;
  }
  return false;
}

}  // namespace

std::vector<std::string> PropertiesScreen::Legend() {
  return {"C/F:    Carry Forward", "Cat:    Category - Up to 4 characters.",
          "LRx: Exclude from LRT Rating", "Str: Strat Level A,B,C or D"};
}

void PropertiesScreen::Form_Load() {
  try {
    caption = ws_.EventTitle;
    // The two print options are read from settings on every load.
    chkRank = ws_.settings.GetInt(setting::kPropsRank) != 0;
    chkStrat = ws_.settings.GetInt(setting::kPropsStrat) != 0;
    BackupEvent(ws_, ws_.CurrentEvent);
    CombineNames(ws_);
    BuildGrid();
    RetrieveProperties();
  } catch (...) {
    ReportCurrentError(ws_.ui, "Form_Load", kForm, true);
  }
}

void PropertiesScreen::BuildGrid() {
  teams.clear();
  const int count = ws_.Current().TeamSlots;
  for (const PropsTeam& t : PropsTeams(ws_)) {
    // Listing stops at the first team numbered past the event's TeamSlots or kMaxTeams, and no
    // team after it is shown.
    if (t.team > count || t.team > kMaxTeams) break;
    teams.push_back(t);
  }
  // One row per team plus heading row 0, so LastRow() equals teams.size(). With no teams,
  // LastRow() is 0 and the key handlers return early.
  msgProps.assign(teams.size() + 1, {});
  msgProps[0] = {"Team", "Player1", "Player2", "Player3", "Player4",
                 "Adj",  "Cat",     "Str",     "LRx",     "C/F"};
  // The cursor starts at the Adj cell of row 1, with a one-cell selection.
  row = sel_row = 1;
  col = sel_col = kColAdj;
  editing = false;
}

void PropertiesScreen::RetrieveProperties() {
  const NamesTables& names = Names(ws_);
  for (int r = 1; r <= LastRow(); ++r) {
    const PropsTeam& t = teams[static_cast<size_t>(r - 1)];
    const EventRecord& sec = ws_.image.Event(t.slot);
    auto& cells = msgProps[static_cast<size_t>(r)];
    // The team number is right-aligned in two characters. For example, team 7 "Lions" shows as " 7
    // Lions".
    cells[kColTeam] = fmt::format("{:>2} {}", t.team, names.EventTeamName(t.team));
    for (int p = 1; p <= 4; ++p) cells[static_cast<size_t>(p)] = names.EventPlayerName(p, t.team);
    cells[kColAdj] = SingleText(sec.AdjustVPs(t.team_slot));
    cells[kColCat] = sec.Category(t.team_slot).Get();
    cells[kColStr] = sec.StratLevel(t.team_slot).Get();
    // The box is ticked only when the stored value equals kLRTExempt.
    cells[kColLRx] = sec.LRTExempt(t.team_slot) == kLRTExempt ? kTicked : kUnticked;
    cells[kColCF] = SingleText(sec.CarryForward(t.team_slot));
  }
}

void PropertiesScreen::SaveProperties() {
  for (int r = 1; r <= LastRow(); ++r) {
    const PropsTeam& t = teams[static_cast<size_t>(r - 1)];
    EventRecord& sec = ws_.image.Event(t.slot);
    const auto& cells = msgProps[static_cast<size_t>(r)];
    // Each value goes to the team's own component record (t.slot) at its slot within that
    // component (t.team_slot), not to the current event record.
    sec.AdjustVPs(t.team_slot) = RoundedSingle(cells[kColAdj]);
    sec.Category(t.team_slot) = Trim(cells[kColCat]);
    // Strat is stored trimmed and upper-cased, category only trimmed.
    sec.StratLevel(t.team_slot) = ToUpper(Trim(cells[kColStr]));
    sec.LRTExempt(t.team_slot) = cells[kColLRx] == kTicked ? kLRTExempt : 0;
    sec.CarryForward(t.team_slot) = RoundedSingle(cells[kColCF]);
  }
}

int PropertiesScreen::RowOfTeam(int team) const {
  // Grid rows are 1-based, so the index is shifted by one and 0 is left to mean not found.
  for (size_t i = 0; i < teams.size(); ++i) {
    if (teams[i].team == team) return static_cast<int>(i) + 1;
  }
  return 0;
}

bool PropertiesScreen::ValidEntry(int r, int c) {
  // Only Adj is checked. Cat, Str and C/F accept any text, and a non-numeric C/F becomes 0 through
  // Val when saved.
  if (c != kColAdj) return true;
  const std::string text = Cell(r, c);
  if (Trim(text).empty()) return true;
  std::string problem;
  if (!IsNumeric(text)) {
    problem = " is a Non-Numeric Entry";
  } else if (std::fabs(std::stod(Trim(text))) > kMaxAdjust) {
    problem = " is an Invalid Adjust";
  } else {
    return true;
  }
  ws_.ui.Message(text + problem);
  // The invalid text is cleared, so it never reaches SaveProperties.
  At(r, c).clear();
  return false;
}

// ---- cursor and editing ----

void PropertiesScreen::MoveTo(int r, int c) {
  // Both corners move together, collapsing the selection to one cell. Rows are clamped to
  // 1..LastRow() (at least 1) and columns to the editable range Adj..C/F.
  row = sel_row = std::clamp(r, 1, std::max(LastRow(), 1));
  col = sel_col = std::clamp(c, static_cast<int>(kFixedCols), kColCount - 1);
}

void PropertiesScreen::NextCell() {
  if (row < LastRow()) return MoveTo(row + 1, col);
  // Enter walks down a column. From the last row it goes to row 1 of the next column, and after
  // C/F it wraps back to Adj. With 3 rows, (3, Cat) goes to (1, Str).
  MoveTo(1, col + 1 < kColCount ? col + 1 : kFixedCols);
}

void PropertiesScreen::SetCell(int r, int c, const std::string& text) {
  if (c == kColLRx) {
    // LRx takes only the two box characters. Blank text unticks it, and any other text leaves it
    // unchanged.
    if (text == kTicked || text == kUnticked) At(r, c) = text;
    if (Trim(text).empty()) At(r, c) = kUnticked;
  } else if (Editable(c)) {
    At(r, c) = text;
  }
}

void PropertiesScreen::msgProps_Click(int r, int c) {
  if (r < 1 || r > LastRow() || c < kFixedCols || c >= kColCount) return;
  // A pending edit is stored and checked before the cursor moves. The click goes on even when the
  // check fails.
  if (editing) EndEdit();
  MoveTo(r, c);
  // The toggle applies to the newly selected cell.
  if (c == kColLRx) At(r, c) = Ticked(r) ? kUnticked : kTicked;
}

void PropertiesScreen::msgProps_Select(int r, int c) {
  if (r < 1 || r > LastRow() || c < kFixedCols || c >= kColCount) return;
  sel_row = r;
  sel_col = c;
}

void PropertiesScreen::BeginEdit(const std::string& initial) {
  editing = true;
  txtEdit = initial;
}

void PropertiesScreen::msgProps_KeyPress(const std::string& ch) {
  if (LastRow() < 1 || !Editable(col)) return;
  // A character above space starts the edit with just that character, replacing the cell text.
  // Otherwise the edit box opens with the current text.
  const bool printable = !ch.empty() && static_cast<unsigned char>(ch[0]) > ' ';
  BeginEdit(printable ? ch : Cell(row, col));
}

void PropertiesScreen::msgProps_KeyDown(PropsKey key) {
  if (LastRow() < 1) return;
  switch (key) {
    case PropsKey::kEnter:
      NextCell();
      break;
    case PropsKey::kDown:
      // Down and Up wrap between the last and first rows, staying in the same column.
      MoveTo(row < LastRow() ? row + 1 : 1, col);
      break;
    case PropsKey::kUp:
      MoveTo(row > 1 ? row - 1 : LastRow(), col);
      break;
    case PropsKey::kDelete:
      // Every cell in the rectangle between the two corners is blanked. SetCell skips the fixed
      // columns and unticks LRx.
      for (int r = std::min(row, sel_row); r <= std::max(row, sel_row); ++r) {
        for (int c = std::min(col, sel_col); c <= std::max(col, sel_col); ++c) SetCell(r, c, "");
      }
      break;
    case PropsKey::kEscape:
      break;
  }
}

bool PropertiesScreen::EndEdit() {
  // editing is cleared before the check, so a rejected entry leaves the box closed and the cell
  // blank.
  editing = false;
  At(row, col) = txtEdit;
  return ValidEntry(row, col);
}

void PropertiesScreen::txtEdit_KeyDown(PropsKey key) {
  if (!editing) return;
  if (key == PropsKey::kEscape) {
    // Escape drops txtEdit, and the cell keeps its earlier text.
    editing = false;
    return;
  }
  if (key == PropsKey::kDelete) return;  // the edit box's own key
  // An invalid entry stops the key here, leaving the cursor on the cleared cell.
  if (!EndEdit()) return;
  if (key == PropsKey::kEnter) {
    NextCell();
  } else {
    // Up and Down are then handled as on the grid.
    msgProps_KeyDown(key);
  }
}

// ---- clipboard ----

std::string PropertiesScreen::mnuCopy_Click() const {
  std::string text;
  for (int r = std::min(row, sel_row); r <= std::max(row, sel_row); ++r) {
    // Rows are joined by CR with no trailing separator. For example, a 2x2 selection gives
    // "a\tb\rc\td".
    if (!text.empty()) text += '\r';
    for (int c = std::min(col, sel_col); c <= std::max(col, sel_col); ++c) {
      if (c != std::min(col, sel_col)) text += '\t';
      text += Cell(r, c);
    }
  }
  return text;
}

std::string PropertiesScreen::mnuCut_Click() {
  std::string text = mnuCopy_Click();
  // Cut copies first, then blanks the same rectangle through Delete.
  msgProps_KeyDown(PropsKey::kDelete);
  return text;
}

void PropertiesScreen::mnuPaste_Click(const std::string& clip) {
  std::string text = clip;
  // LF is dropped so both CRLF and CR-only text split at CR. One trailing CR is also removed, so
  // no blank last line is pasted.
  std::erase(text, '\n');
  if (!text.empty() && text.back() == '\r') text.pop_back();
  if (text.empty() || LastRow() < 1) return;
  const std::vector<std::string> lines = Split(text, '\r');
  // The first line's width limits every line. With "1\t2" first, a later line "3\t4\t5" pastes
  // only 3 and 4.
  const size_t columns = Split(lines[0], '\t').size();
  for (size_t i = 0; i < lines.size(); ++i) {
    const int r = row + static_cast<int>(i);
    // Lines beyond the last row are dropped, and cells beyond C/F are skipped.
    if (r > LastRow()) break;
    std::vector<std::string> cells = Split(lines[i], '\t');
    for (size_t j = 0; j < columns && j < cells.size(); ++j) {
      const int c = col + static_cast<int>(j);
      if (c < kColCount) SetCell(r, c, cells[j]);
    }
  }
}

// ---- buttons ----

void PropertiesScreen::cmdDefaultStrats_Click() {
  try {
    if (ws_.ui.OkCancel("Set default combined Strat Levels based on individual Player Strat "
                        "Levels?") != kAnswerOk) {
      return;
    }
    const bool copy = ws_.ui.YesNo(std::string("Copy strat levels to Category Flags?") + kCrLf +
                                   "Warning: This will remove any existing flags!") == kAnswerYes;
    // Keep what was typed: the grid is refilled from the event below.
    SaveProperties();
    CombineNames(ws_);
    // The second answer decides whether SetDefaultStrats also copies the levels into the category
    // flags.
    SetDefaultStrats(ws_, copy);
    RetrieveProperties();
    ws_.ui.Message("Strat Levels have been set");
    ws_.Current().StratsFixed = kTrue;
  } catch (...) {
    ReportCurrentError(ws_.ui, "cmdDefaultStrats_Click", kForm, true);
  }
}

void PropertiesScreen::cmdCarryForward_Click() {
  try {
    if (ws_.ui.YesNo("Use Total Scores from an XML file as Carry Forward values?") != kAnswerYes) {
      return;
    }
    const std::string folder =
        ws_.settings.Get(setting::kPropsInitDirX);
    auto path = ws_.ui.ChooseOpenFile("", folder, "XML Files (*.xml)|*.xml|All Files (*.*)|*.*");
    if (!path) return;
    // The chosen file's folder is saved as InitDirX.
    ws_.settings.Save(kSettingsApp, kSettingsSection, "InitDirX",
                      std::filesystem::path(*path).parent_path().string());
    CarryForwardFrom(*path);
  } catch (...) {
    ReportCurrentError(ws_.ui, "cmdCarryForward_Click", kForm, true);
  }
}

void PropertiesScreen::CarryForwardFrom(const std::string& path) {
  pugi::xml_document doc;
  if (!doc.load_file(path.c_str())) {
    ws_.ui.Message("XML File Load failed");
    return;
  }
  pugi::xml_node participants = doc.select_node("//PARTICIPANTS").node();
  // Needs the first PARTICIPANTS element found anywhere in the document, and it must have at least
  // one child.
  if (!participants || !participants.first_child()) {
    ws_.ui.Message("Unexpected XML format - PARTICIPANTS has no child nodes");
    return;
  }
  for (pugi::xml_node team : participants.children("TEAM")) {
    // The team number is the TEAM element's first attribute, whatever that attribute is named.
    const std::string number = Trim(team.first_attribute().value());
    double total = 0;
    for (pugi::xml_node score : team.children("TOTAL_SCORE")) {
      const std::string text = Trim(score.text().get());
      // All TOTAL_SCORE children are summed and non-numeric ones skipped. For example, 12.5 and 3
      // give 15.5.
      if (IsNumeric(text)) total += std::stod(text);
    }
    const double value = IsNumeric(number) ? std::stod(number) : 0;
    // The first bad number, such as "2.5" or "0", stops the import. Teams before it have already
    // been written.
    if (value < 1 || value != std::floor(value)) {
      ws_.ui.Message("Team Number " + number + " invalid");
      return;
    }
    // The team number is used directly as the grid row, so it must be at most LastRow().
    if (value >= LastRow() + 1) {
      ws_.ui.Message("Team Number " + number + " too large");
      return;
    }
    // The total goes into the Adj column as text with up to 15 significant digits, and it is not
    // passed through ValidEntry.
    At(static_cast<int>(value), kColAdj) = fmt::format("{:.15g}", total);
  }
}

void PropertiesScreen::cmdPrint_Click() {
  try {
    // The grid is saved first because the report reads the component records, not the cells.
    SaveProperties();
    const NamesTables& names = Names(ws_);
    const EventRecord& ev = ws_.Current();
    Grid grid;
    grid.Reset("Properties", 10);
    grid.layout_name = "Properties";
    grid.AddTitle("Properties");
    grid.NewRow();
    for (const char* h : {"Team", "Name1", "Name2", "Name3", "Name4", "Adjust ", "Strat Level",
                          "Category", "Carry", "Missing"}) {
      grid.AddHeading(h);
    }
    for (const PropsTeam& t : teams) {
      const EventRecord& sec = ws_.image.Event(t.slot);
      grid.NewRow();
      grid.AddCell(std::to_string(t.team));
      for (int p = 1; p <= 4; ++p) {
        const std::string display = names.EventPlayerName(p, t.team);
        std::string text;
        if (!Trim(display).empty()) {
          MemberRecord rec = GetNameDetails(ws_, display);
          text = Trim(rec.FirstName.Get() + " " + rec.Surname.Get());
          // The rank and strat suffixes are added only for players with PID above 0 and only when
          // their option is ticked.
          if (rec.PID > 0 && chkRank) text += " (" + RankName(ws_, rec.MPRank) + ")";
          if (rec.PID > 0 && chkStrat) text += " [" + rec.Strat.Get() + "]";
        }
        grid.AddCell(text);
      }
      grid.AddCell(SingleText(sec.AdjustVPs(t.team_slot)));
      grid.AddCell(sec.StratLevel(t.team_slot).Get());
      grid.AddCell(sec.Category(t.team_slot).Get());
      // Carry is always printed, showing 0 as "0", whereas Adj uses SingleText and shows 0 as
      // blank.
      grid.AddCell(fmt::format("{}", sec.CarryForward(t.team_slot)));
      // "Y" marks teams listed in the current event's MissingTeams.
      grid.AddCell(Missing(ev, t.team) ? "Y" : "");
    }
    print_grid = std::move(grid);
  } catch (...) {
    ReportCurrentError(ws_.ui, "cmdPrint_Click", kForm, true);
  }
}

void PropertiesScreen::cmdOK_Click() {
  try {
    // An open edit is stored first, and an invalid value keeps the screen open.
    if (editing && !EndEdit()) return;
    // The print options are saved even if the backup below fails.
    ws_.settings.SaveInt(kSettingsApp, kSettingsSection, "Rank", chkRank ? 1 : 0);
    ws_.settings.SaveInt(kSettingsApp, kSettingsSection, "Strat", chkStrat ? 1 : 0);
    SaveProperties();
    if (!BackupEvent(ws_, ws_.CurrentEvent)) return;
    leave = Leave::kEventMenu;
  } catch (...) {
    ReportCurrentError(ws_.ui, "cmdOK_Click", kForm, true);
  }
}

void PropertiesScreen::cmdCancel_Click() {
  try {
    if (ws_.ui.YesNo(std::string("Are you sure you wish to Cancel.") + kCrLf +
                         "You will lose any changes that have been made ?",
                     DefaultButton::kSecond) != kAnswerYes) {
      return;
    }
    // Reloading the event drops the edits already written to the records. If the reload fails, the
    // screen stays open.
    if (!LoadNewEvent(ws_, ws_.CurrentEvent)) return;
    leave = Leave::kEventMenu;
  } catch (...) {
    ReportCurrentError(ws_.ui, "cmdCancel_Click", kForm, true);
  }
}

}  // namespace swiss
