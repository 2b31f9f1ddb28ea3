/*
 * Holds the printer-settings screen's values and moves them to and from the settings store. Load
 * reads the per-report rows and the per-page counts from the "ST" section, and the margin,
 * colours, fonts and scroll values from the "RMT" section. cmdReturn_Click writes the same keys
 * back and copies the colours into the start-up state. The colour, font and scroll tables pair
 * each key with a pointer to a member and a default. Loading, restoring and saving all loop over
 * those same tables, so a key is named in one place only.
 */
#include "output/printer_settings_screen.h"

#include <cstdio>

#include "app/error.h"
#include "app/ui.h"

namespace swiss {

namespace {

constexpr const char* kForm = "frmPrinter";
constexpr int kPortrait = 0, kLandscape = 1;

struct PaperValues {
  int size;
  int orientation;
};

// Per row: caption, key word, then size and orientation for A4, A3 and fan-fold paper.
struct RowDefaults {
  const char* caption;
  const char* key;
  std::array<PaperValues, 3> paper;
};

// Row i here fills rows[i]. The paper index is the PaperDefaults value: A4 0, A3 1, fan-fold 2.
// Load falls back only to the A4 column.
constexpr std::array<RowDefaults, kPrinterRowCount> kRows{{
    {"Ranks", "Ranks", {{{11, kLandscape}, {11, kPortrait}, {14, kPortrait}}}},
    {"Match Scores", "Match", {{{10, kLandscape}, {11, kLandscape}, {14, kLandscape}}}},
    {"Check Slips", "Check", {{{9, kLandscape}, {10, kPortrait}, {10, kPortrait}}}},
    {"Table Scores", "Table", {{{8, kPortrait}, {11, kLandscape}, {14, kLandscape}}}},
    {"Boards", "Boards", {{{10, kLandscape}, {11, kLandscape}, {11, kLandscape}}}},
    {"Start Lineup", "Seating", {{{9, kLandscape}, {11, kLandscape}, {11, kLandscape}}}},
    {"Assigns", "Assigns", {{{10, kLandscape}, {11, kPortrait}, {14, kPortrait}}}},
    {"Movement", "Move", {{{12, kPortrait}, {10, kPortrait}, {10, kPortrait}}}},
    {"History", "History", {{{11, kPortrait}, {12, kPortrait}, {13, kPortrait}}}},
}};

// The colour settings: where each is kept and its default.
struct ColourKey {
  const char* key;
  std::string PrinterSettingsScreen::*value;
  const char* default_value;
};
const ColourKey kColours[] = {
    {"HTMTable", &PrinterSettingsScreen::htm_table, "#FFFFFF"},
    {"HTMCol", &PrinterSettingsScreen::htm_col, "#FFFFFF"},
    {"HTMRow", &PrinterSettingsScreen::htm_row, "#FFFFFF"},
    {"HTMBgd", &PrinterSettingsScreen::htm_bgd, "#FFFFFF"},
    {"MoveCardColor", &PrinterSettingsScreen::move_card, "#96F5FF"},
};

struct FontKey {
  const char* key;  // the size key is this + "Size"
  FontChoice PrinterSettingsScreen::*value;
  FontChoice default_value;
};
const FontKey kFonts[] = {
    {"HTMRanksFont", &PrinterSettingsScreen::ranks_font, {"Arial", 11}},
    {"HTMNormalFont", &PrinterSettingsScreen::normal_font, {"Arial", 11}},
    {"NotePadFont", &PrinterSettingsScreen::notepad_font, {"Courier New", 10}},
};

struct ScrollKey {
  const char* key;
  int PrinterSettingsScreen::*value;
  int default_value;
};
const ScrollKey kScroll[] = {
    {"ScrollLines", &PrinterSettingsScreen::scroll_lines, 2},
    {"ScrollSpeed", &PrinterSettingsScreen::scroll_speed, 20},
    {"ScrollWaitS", &PrinterSettingsScreen::scroll_wait, 20},
    {"ScrollTimeS", &PrinterSettingsScreen::scroll_time, 20},
};

// Despite its name, this does not pull a value to the nearest bound: an out-of-range value is
// replaced by the fallback. Clamp(25, 0, 20, 5) gives 5, not 20.
int Clamp(int v, int lo, int hi, int fallback) { return v < lo || v > hi ? fallback : v; }

}  // namespace

std::string PrinterSettingsScreen::ColourText(int red, int green, int blue) {
  char buf[8];
  // Masking keeps each part to two hex digits, so the buffer of 8 holds "#", six digits and the
  // terminator. For example (150, 245, 255) gives "#96F5FF".
  std::snprintf(buf, sizeof buf, "#%02X%02X%02X", red & 0xFF, green & 0xFF, blue & 0xFF);
  return buf;
}

std::vector<std::string> PrinterSettingsScreen::MarginList() {
  // Eleven entries: index 0 is "0", index 1 "0.1" and index 10 "1.0", which is why the saved index
  // is kept within 0..10.
  std::vector<std::string> list{"0"};
  for (int i = 1; i <= 9; ++i) list.push_back("0." + std::to_string(i));
  list.push_back("1.0");
  return list;
}

std::vector<std::string> PrinterSettingsScreen::PerPageList(int n) {
  std::vector<std::string> list{"Auto"};
  // "Auto" sits at index 0 so that a list index equals its page count, matching the rule that 0
  // means automatic paging.
  for (int i = 1; i <= n; ++i) list.push_back(std::to_string(i));
  return list;
}

std::vector<std::string> PrinterSettingsScreen::ScrollList(int from, int to, int step) {
  std::vector<std::string> list;
  // Both ends are included: (5, 20, 5) gives 5, 10, 15, 20.
  for (int i = from; i <= to; i += step) list.push_back(std::to_string(i));
  return list;
}

void PrinterSettingsScreen::Load() {
  const SettingsStore& s = ws_.settings;
  for (size_t i = 0; i < rows.size(); ++i) {
    const RowDefaults& d = kRows[i];
    PrinterRow& r = rows[i];
    r.caption = d.caption;
    r.key = d.key;
    r.font = s.Get("ST", "Printer", r.key + "Font", "Courier New");
    r.size = s.GetInt("ST", "Printer", r.key + "FontSize", d.paper[0].size);
    // A stored orientation other than 0 or 1 falls back to the row's A4 orientation.
    r.orientation = Clamp(s.GetInt("ST", "Printer", r.key + "Ort", d.paper[0].orientation), 0, 1,
                          d.paper[0].orientation);
  }
  cboCheckPerPage = Clamp(s.GetInt("ST", "Printer", "CheckPerPage", 5), 0, 20, 5);
  cboAssignsPerPage = Clamp(s.GetInt("ST", "Printer", "AssignsPerPage", 20), 0, 60, 20);
  const auto margins = MarginList();
  // The stored margin is matched to a list entry by numeric value. Prefixing "0" lets a stored
  // ".5" parse, and "0.10" matches "0.1" at index 1. With no match the index stays 1, and if
  // several entries match, the last one wins.
  std::string margin = s.Get("RMT", "Printer", "LeftMargin", "0.1");
  cboLeftMargin = 1;
  for (size_t i = 0; i < margins.size(); ++i) {
    // std::stod throws on text it cannot parse; Form_Load catches that.
    if (std::stod("0" + margins[i]) == std::stod("0" + margin)) cboLeftMargin = static_cast<int>(i);
  }
  for (const auto& c : kColours) this->*c.value = s.Get("RMT", "Printer", c.key, c.default_value);
  // Each font's size is read from its key with "Size" appended, for example "NotePadFontSize".
  for (const auto& f : kFonts) {
    this->*f.value = {
        s.Get("RMT", "Printer", f.key, f.default_value.name),
        s.GetInt("RMT", "Printer", std::string(f.key) + "Size", f.default_value.size)};
  }
  for (const auto& k : kScroll) this->*k.value = s.GetInt("RMT", "Printer", k.key, k.default_value);
}

void PrinterSettingsScreen::Form_Load() {
  try {
    Load();
  } catch (...) {
    // Fields read before the failure keep their loaded values. Only the "RMT" section is deleted,
    // so the per-report rows kept under "ST" survive.
    ReportCurrentError(ws_.ui, "Form_Load", kForm, true);
    // Defaults apply next time.
    ws_.settings.Delete("RMT", "Printer");
  }
}

// Only sizes, orientations and the per-page and margin values change; fonts, colours and scroll
// settings are left as they are.
void PrinterSettingsScreen::cmdDefaults_Click(PaperDefaults paper) {
  const auto col = static_cast<size_t>(paper);
  for (size_t i = 0; i < rows.size(); ++i) {
    rows[i].size = kRows[i].paper[col].size;
    rows[i].orientation = kRows[i].paper[col].orientation;
  }
  cboLeftMargin = 1;  // "0.1"
  // The check-slip count becomes 5 for A4 and 6 for A3 or fan-fold paper.
  cboCheckPerPage = paper == PaperDefaults::kA4 ? 5 : 6;
  cboAssignsPerPage = 20;
}

void PrinterSettingsScreen::cmdRestoreFonts_Click() {
  if (MessBox(ws_.ui, "Restore the default Font values?") != kAnswerYes) return;
  ranks_font = {"Arial", 11};
  // The notepad font is not restored here.
  normal_font = {"Arial", 10};
}

void PrinterSettingsScreen::cmdRestoreColors_Click() {
  if (MessBox(ws_.ui, "Restore the default HTM Color values?") != kAnswerYes) return;
  for (const auto& c : kColours) this->*c.value = c.default_value;
}

void PrinterSettingsScreen::cmdRestoreScroll_Click() {
  // Unlike the font and colour buttons, this restores without asking first.
  for (const auto& k : kScroll) this->*k.value = k.default_value;
}

void PrinterSettingsScreen::cmdReturn_Click() {
  try {
    SettingsStore& s = ws_.settings;
    for (const auto& r : rows) {
      s.Save("ST", "Printer", r.key + "Font", r.font);
      s.SaveInt("ST", "Printer", r.key + "FontSize", r.size);
      s.SaveInt("ST", "Printer", r.key + "Ort", r.orientation);
    }
    s.SaveInt("ST", "Printer", "CheckPerPage", cboCheckPerPage);
    s.SaveInt("ST", "Printer", "AssignsPerPage", cboAssignsPerPage);
    const auto margins = MarginList();
    s.Save("RMT", "Printer", "LeftMargin",
           margins[static_cast<size_t>(Clamp(cboLeftMargin, 0, 10, 1))]);
    for (const auto& c : kColours) s.Save("RMT", "Printer", c.key, this->*c.value);
    for (const auto& f : kFonts) {
      s.Save("RMT", "Printer", f.key, (this->*f.value).name);
      s.SaveInt("RMT", "Printer", std::string(f.key) + "Size", (this->*f.value).size);
    }
    for (const auto& k : kScroll) s.SaveInt("RMT", "Printer", k.key, this->*k.value);
    // The HTML reports read their colours from the start-up state.
    ws_.startup.HTMTableColour = htm_table;
    ws_.startup.HTMColColour = htm_col;
    ws_.startup.HTMRowColour = htm_row;
    ws_.startup.HTMBackgroundColour = htm_bgd;
    ws_.startup.MoveCardColour = move_card;
  } catch (...) {
    ReportCurrentError(ws_.ui, "cmdReturn_Click", kForm, true);
  }
  // The screen closes even when saving failed; the error has already been shown.
  closed = true;
}

}  // namespace swiss
