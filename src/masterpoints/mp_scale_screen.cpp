/*
 * Backs the masterpoint scale screen of the current event. It loads the event's scale choice,
 * options and three edit grids (special-scale blocks, four HR rows and the awards rows) into
 * string cells, validates and stores them back into the EventRecord, saves choices to the settings
 * and previews award tables as a Grid. Form_Load fills the controls through
 * LoadMasterPointDetails. cmdOK_Click validates and stores the grids only when the chosen scale
 * reads them, then saves the other details, backs up the event and sets leave. The Show buttons
 * build award lists with the mp_awards functions and hand them to AwardsGrid.
 */
#include "masterpoints/mp_scale_screen.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "admin/settings_catalogue.h"
#include "app/text.h"
#include "masterpoints/mp_awards.h"
#include "masterpoints/mp_rounding.h"
#include "store/lifecycle.h"

namespace swiss {
namespace {

constexpr const char* kST = "ST";

// strtod reads only a leading number, so "12abc" gives 12 and text with no leading number gives 0.
// The Valid methods check IsNumeric first; the Show buttons do not.
double Number(const std::string& text) { return std::strtod(Trim(text).c_str(), nullptr); }

// A stored number as the grids show it: blank for 0.
std::string Shown(float value) { return value == 0 ? "" : fmt::format("{}", value); }

// Decides whether the club factor combo is shown and whether SaveMasterPointDetails writes the
// club factor.
bool IsIreland(Workspace& ws) { return Trim(ws.Current().Country.Get()) == "Ireland"; }

// Every place its own: the printed lists share nothing.
const TeamArray<int>& NoTies() {
  // Built once. Each place 1..kMaxTeams has size 1, so in the previews no tie group spans more
  // than its own place.
  static const TeamArray<int> sizes = [] {
    TeamArray<int> t;
    for (int k = 1; k <= kMaxTeams; ++k) t(k) = 1;
    return t;
  }();
  return sizes;
}

template <size_t N>
void ClearCells(std::array<std::string, N>& row) {
  for (auto& c : row) c.clear();
}

}  // namespace

// The combo index is the position in this list, and the scale code is the first two characters
// trimmed: "A   Club" gives "A" and "CG  Post..." gives "CG". Index 0 reads as "No" both through
// ScaleCode and through the substring, which lets a stored "No" match it on load.
const std::vector<std::string>& MPScaleScreen::ScaleList() {
  static const std::vector<std::string> kList{"None",
                                              "A   Club",
                                              "B   District",
                                              "C   County",
                                              "D   Regional",
                                              "E   National",
                                              "G   County Major Championship Pairs Final",
                                              "QA  Club QualiFinal",
                                              "QB  District QualiFinal",
                                              "QC  County QualiFinal",
                                              "QD  Regional QualiFinal",
                                              "QE  National QualiFinal",
                                              "AF  Special QualiFinal Club",
                                              "BF  Special QualiFinal District",
                                              "CF  Special QualiFinal County",
                                              "DF  Special QualiFinal Regional",
                                              "EF  Special QualiFinal National",
                                              "CG  Post Oct1 County One Day GP Swiss Event",
                                              "CN  Pre Oct1 County One Day GP Swiss Event",
                                              "SP  Special Scale (ref SP/HR Scale Tab)",
                                              "HR  HRA GP Scale (ref SP/HR Scale Tab)"};
  return kList;
}

const std::vector<std::string>& MPScaleScreen::EventTypeList() {
  static const std::vector<std::string> kList{"Basic (or First Qualifier)",
                                              "Second or Subsequent Qualifier", "A Final (Premier)",
                                              "B Final (Consolation)", "C Final"};
  return kList;
}

const std::vector<std::string>& MPScaleScreen::WinAwardList() {
  static const std::vector<std::string> kList{
      "Unused More than 1/2 qualified", "x 1.5     More than 1/4 qualified",
      "x 2        More than 1/8 qualified", "x 3        More than 1/16 qualified",
      "x 4       1/16 or less qualified"};
  return kList;
}

const std::vector<std::string>& MPScaleScreen::AwardRowTitles() {
  static const std::vector<std::string> kList{
      "Match Won Local Award",       "Match Drawn Local Award",
      "Match Won Green Award",       "Match Drawn Green Award",
      "Change to Green after Match", "Top Local Award",
      "Lowest Local Award",          "Number of Awards",
      "Deduct Green Awards"};
  return kList;
}

// Index 0 is "Unused", so each later index equals its table count and cboMPNumTables is stored as
// that count.
std::vector<std::string> MPScaleScreen::NumTablesList() {
  std::vector<std::string> list{"Unused"};
  for (int i = 1; i <= kMaxTeams; ++i) list.push_back(std::to_string(i));
  return list;
}

std::string MPScaleScreen::ScaleCode() const {
  const auto& list = ScaleList();
  // An index outside the list is treated the same as no scale.
  if (cboMPScale < 0 || cboMPScale >= static_cast<int>(list.size())) return "No";
  return cboMPScale == 0 ? "No" : Trim(list[static_cast<size_t>(cboMPScale)].substr(0, 2));
}

// Only these codes take their awards from the edit grids. For any other code, cmdOK_Click neither
// validates nor stores the grids.
bool MPScaleScreen::ScaleReadsGrid() const {
  const std::string code = ScaleCode();
  return code == "SP" || code == "HR" || code == "G" || code == "CN" ||
         (code.size() == 2 && code[0] == 'N' && code[1] >= 'A' && code[1] <= 'D');
}

void MPScaleScreen::Form_Load() {
  caption = ws_.EventTitle;
  LoadMasterPointDetails();
}

void MPScaleScreen::LoadMasterPointDetails() {
  const EventRecord& ev = ws_.Current();
  const std::string code = Trim(ev.MPScaleCode.Get());
  // The saved settings index is the default. A non-empty stored code matching a list entry
  // overrides it, and an index still outside the list falls back to 1, the club scale.
  cboMPScale = ws_.settings.GetInt(setting::kMpScaleIndex);
  const auto& list = ScaleList();
  for (size_t i = 0; !code.empty() && i < list.size(); ++i) {
    if (Trim(list[i].substr(0, 2)) == code) cboMPScale = static_cast<int>(i);
  }
  if (cboMPScale < 0 || cboMPScale >= static_cast<int>(list.size())) cboMPScale = 1;
  chkBluePointed = IsTrue(ev.BluePointed);
  chkStratified = IsTrue(ev.Stratified);
  // Stored values outside each list fall back to 0, so every combo holds a valid index.
  cboMPNumTables = ev.MPNumTables >= 0 && ev.MPNumTables <= kMaxTeams ? ev.MPNumTables : 0;
  cboMPWinAward = ev.MPWinAward < WinAwardList().size() ? ev.MPWinAward : 0;
  cboMPEventType = ev.MPEventType < EventTypeList().size() ? ev.MPEventType : 0;
  club_factor_visible = IsIreland(ws_);
  // Club factors 4..6 are held as combo indexes 0..2, and SaveMasterPointDetails adds 4 back; any
  // other stored factor shows as index 0.
  cboClubFactor = ev.ClubFactor >= 4 && ev.ClubFactor <= 6 ? ev.ClubFactor - 4 : 0;
  msgAwards = {std::to_string(ev.MatchWonLocalAward),
               std::to_string(ev.MatchDrawnLocalAward),
               Shown(ev.MatchWonGreenAward),
               Shown(ev.MatchDrawnGreenAward),
               std::to_string(ev.ChangeToGreenAfterMatch),
               std::to_string(ev.TopLocalAward),
               std::to_string(ev.LowestLocalAward),
               std::to_string(ev.NumberOfAwards),
               IsTrue(ev.DeductGreenAwards) ? "Y" : "N"};
  // Integer rows print "0" through to_string, so zero awards are blanked to match the float rows
  // that Shown leaves empty. The Y/N row at kDeductGreen is left as is.
  for (int r = 0; r < kDeductGreen; ++r) {
    if (msgAwards[static_cast<size_t>(r)] == "0") msgAwards[static_cast<size_t>(r)].clear();
  }
  // The grid is cleared first so rows beyond the event's blocks keep no earlier text. The loop
  // stops at the first LowPlace below 1, the end marker that StoreGrids writes.
  for (auto& row : msgSP) ClearCells(row);
  for (int i = 1; i <= kSPRows && ev.SPScale(i).LowPlace >= 1; ++i) {
    const SPScaleRow& row = ev.SPScale(i);
    msgSP[static_cast<size_t>(i - 1)] = {std::to_string(row.LowPlace), Shown(row.Top),
                                         Shown(row.Decrement)};
  }
  chkRoundUp = IsTrue(ev.SPRoundUp);
  const std::array<float, kHRRows> top{ev.HRTopAwardA, ev.HRTopAwardB, ev.HRTopAwardC,
                                       ev.HRTopAwardD};
  const std::array<float, kHRRows> lowest{ev.HRLowestAwardA, ev.HRLowestAwardB, ev.HRLowestAwardC,
                                          ev.HRLowestAwardD};
  const std::array<int, kHRRows> percent{ev.HRPercentA, ev.HRPercentB, ev.HRPercentC,
                                         ev.HRPercentD};
  for (size_t r = 0; r < kHRRows; ++r) {
    msgHRA[r] = {top[r] > 0 ? Shown(top[r]) : "", lowest[r] > 0 ? Shown(lowest[r]) : "",
                 percent[r] > 0 ? std::to_string(percent[r]) : ""};
  }
  // With no teams yet the preview size defaults to 50, and it never exceeds kMaxPrintTables.
  const int slots = ev.TeamCount > 0 ? ev.TeamCount : 50;
  cboTables = std::min(slots, kMaxPrintTables);
}

// Reads rows until the first blank Low Place. It writes "0" into blank decrement cells, so the
// grid itself is changed even when a later check fails.
bool MPScaleScreen::ValidSP() {
  auto fail = [&](const std::string& text) {
    ws_.ui.Message(text);
    return false;
  };
  int used = 0;
  double prev_low = 0;
  for (int r = 1; r <= kSPRows; ++r) {
    auto& row = msgSP[static_cast<size_t>(r - 1)];
    if (Trim(row[kLowPlace]).empty()) break;
    used = r;
    if (Trim(row[kDecrement]).empty()) row[kDecrement] = "0";
    for (int c = 0; c < 3; ++c) {
      if (!IsNumeric(Trim(row[static_cast<size_t>(c)]))) {
        return fail("SP Scale - Non-Numeric Entry - Row " + std::to_string(r) + " Col " +
                    std::to_string(c + 1));
      }
    }
    const double low = Number(row[kLowPlace]), top = Number(row[kTop]),
                 dec = Number(row[kDecrement]);
    if (low <= 0 || low > 32768) {
      return fail("SP Scale - Invalid Low Place in Block on line " + std::to_string(r));
    }
    if (low != std::floor(low)) {
      return fail("SP Scale - NonInteger Low Place in Block on line " + std::to_string(r));
    }
    if (top < 0 || top > 50) return fail("SP Scale - Block Tops must be in range 0.00 - 50 GPs");
    if (dec < 0) return fail("SP Scale - Decrements must be >= 0");
    // From the second block on, low places must rise and the block's last award must stay above 0.
    // A block covers low - prev_low places, ending at top - (places - 1) * dec. For example,
    // previous low 3, low 10 and decrement 0.5 cover places 4..10 and end at top - 3, so a top of
    // 3 fails and 3.25 passes. The first block is not checked this way.
    if (r >= 2) {
      if (low <= prev_low) return fail("SP Scale - Low Place in Block must be in ascending order");
      if (top - (low - prev_low - 1) * dec <= 0) {
        return fail("SP Scale - Incompatible combination in Block Awards on row " +
                    std::to_string(r));
      }
    }
    prev_low = low;
  }
  // A blank first Low Place means no blocks at all, which is rejected.
  if (used == 0) return fail("SP Scale - No entries");
  return true;
}

bool MPScaleScreen::ValidHR() {
  // Blank cells become "0" in the grid itself, so an empty row passes every check below as 0, 0,
  // 0.
  for (auto& row : msgHRA) {
    for (auto& cell : row) {
      if (Trim(cell).empty()) cell = "0";
      if (!IsNumeric(Trim(cell))) {
        ws_.ui.Message("Nonnumeric entry in HRA Standard Rank Awards Table");
        return false;
      }
    }
  }
  for (const auto& row : msgHRA) {
    const double top = Number(row[kTopAward]), lowest = Number(row[kLowestAward]),
                 percent = Number(row[kPercent]);
    // Only the first fault in a row is reported; the rows are checked in order and the first
    // faulty one stops validation.
    const char* fault = top > 32768                    ? "Error - Number of Awards > 32768"
                        : lowest > top                 ? "Error - Top Award less than Low Award?"
                        : percent < 0 || percent > 100 ? "Percent must be between 0 and 100"
                                                       : nullptr;
    if (fault != nullptr) {
      ws_.ui.Message(fault);
      return false;
    }
  }
  return true;
}

bool MPScaleScreen::ValidAwards() {
  // Only the numeric rows before kDeductGreen are checked. The Y/N row is read by StoreGrids,
  // where anything but Y or y counts as no.
  for (int r = 0; r < kDeductGreen; ++r) {
    std::string& cell = msgAwards[static_cast<size_t>(r)];
    if (Trim(cell).empty()) cell = "0";
    if (!IsNumeric(Trim(cell))) {
      ws_.ui.Message("Non-Numeric MP Awards entry");
      return false;
    }
    const double v = Number(cell);
    if (v < 0 || v > 32768) {
      ws_.ui.Message("Invalid MP Awards entry " + std::to_string(r + 1));
      return false;
    }
  }
  auto value = [&](AwardRow r) { return Number(msgAwards[static_cast<size_t>(r)]); };
  // The three local-award values go together. For example, top 10 and lowest 2 with no number of
  // awards is rejected, while all three at 0 means no local awards.
  const bool any = value(kTopLocal) != 0 || value(kLowestLocal) != 0 || value(kNumberOfAwards) != 0;
  const bool all = value(kTopLocal) != 0 && value(kLowestLocal) != 0 && value(kNumberOfAwards) != 0;
  if (any && !all) {
    ws_.ui.Message("Top, No.Places, Minimum must all be specified for Local Rank Awards");
    return false;
  }
  // Only the upper bound is checked here; 0 passes.
  if (value(kMatchWonGreen) > 50 || value(kMatchDrawnGreen) > 50) {
    ws_.ui.Message("Green Win/Draw Awards must be between 0.25 - 50 GPs");
    return false;
  }
  return true;
}

bool MPScaleScreen::ValidGrids() {
  const std::string code = ScaleCode();
  // && stops at the first failing grid, so at most one message is shown.
  if (code == "SP") return ValidSP() && ValidAwards();
  if (code == "HR") return ValidHR() && ValidAwards();
  return !ScaleReadsGrid() || ValidAwards();
}

void MPScaleScreen::StoreGrids() {
  EventRecord& ev = ws_.Current();
  const std::string code = ScaleCode();
  if (code == "SP") {
    int n = 0;
    // Blocks are written in grid order up to the first blank Low Place, the same rule ValidSP
    // used.
    for (; n < kSPRows && !Trim(msgSP[static_cast<size_t>(n)][kLowPlace]).empty(); ++n) {
      const auto& row = msgSP[static_cast<size_t>(n)];
      ev.SPScale(n + 1) = SPScaleRow{static_cast<int16_t>(Number(row[kLowPlace])),
                                     static_cast<float>(Number(row[kTop])),
                                     static_cast<float>(Number(row[kDecrement]))};
    }
    // The slot after the last block gets Low Place 0, the end marker that the load loop stops at.
    // When all kSPRows are used, no marker is written.
    if (n < kSPRows) ev.SPScale(n + 1).LowPlace = 0;
    ev.SPRoundUp = ToBool16(chkRoundUp);
  }
  // HR values, like the SP blocks and rounding flag, are written only for their own scale, so the
  // other scale's stored values are kept.
  if (code == "HR") {
    auto top = [&](size_t r) { return static_cast<float>(Number(msgHRA[r][kTopAward])); };
    auto low = [&](size_t r) { return static_cast<float>(Number(msgHRA[r][kLowestAward])); };
    auto pct = [&](size_t r) { return static_cast<int16_t>(Number(msgHRA[r][kPercent])); };
    ev.HRTopAwardA = top(0), ev.HRTopAwardB = top(1), ev.HRTopAwardC = top(2);
    ev.HRTopAwardD = top(3);
    ev.HRLowestAwardA = low(0), ev.HRLowestAwardB = low(1), ev.HRLowestAwardC = low(2);
    ev.HRLowestAwardD = low(3);
    ev.HRPercentA = pct(0), ev.HRPercentB = pct(1), ev.HRPercentC = pct(2), ev.HRPercentD = pct(3);
  }
  auto award = [&](AwardRow r) { return Number(msgAwards[static_cast<size_t>(r)]); };
  // Award rows are written for every grid-reading scale. static_cast truncates toward zero, so a
  // local award typed as 2.7 is stored as 2.
  ev.MatchWonLocalAward = static_cast<int16_t>(award(kMatchWonLocal));
  ev.MatchDrawnLocalAward = static_cast<int16_t>(award(kMatchDrawnLocal));
  ev.MatchWonGreenAward = static_cast<float>(award(kMatchWonGreen));
  ev.MatchDrawnGreenAward = static_cast<float>(award(kMatchDrawnGreen));
  ev.ChangeToGreenAfterMatch = static_cast<uint8_t>(award(kChangeToGreen));
  ev.TopLocalAward = static_cast<int16_t>(award(kTopLocal));
  ev.LowestLocalAward = static_cast<int16_t>(award(kLowestLocal));
  ev.NumberOfAwards = static_cast<int16_t>(award(kNumberOfAwards));
  ev.DeductGreenAwards = ToBool16(ToUpper(Trim(msgAwards[kDeductGreen])) == "Y");
}

void MPScaleScreen::cmdOK_Click() {
  if (ScaleCode() == "PH" && !chkBluePointed) {
    ws_.ui.Message("National Pairs Heats must be Blue Pointed");
    return;
  }
  // If a grid-reading scale fails validation, answering Yes keeps the screen open. Any other
  // answer saves the other details without storing the grids, so the event keeps its earlier grid
  // values.
  if (ScaleReadsGrid()) {
    if (ValidGrids()) {
      StoreGrids();
    } else if (ws_.ui.YesNo("Do you want to correct the invalid Scale?") == kAnswerYes) {
      return;
    }
  }
  SaveMasterPointDetails();
  // The backup is taken after the save so it holds the new details.
  BackupEvent(ws_, ws_.CurrentEvent);
  leave = Leave::kEventDetails;
}

void MPScaleScreen::SaveMasterPointDetails() {
  EventRecord& ev = ws_.Current();
  const std::string code = ScaleCode();
  ev.MPScaleCode = code;
  ws_.settings.SaveInt(kST, "Event Details", "MPScaleIndex", cboMPScale);
  ws_.settings.Save(kST, "Event Details", "MPScale", code);
  ev.BluePointed = ToBool16(chkBluePointed);
  ev.Stratified = ToBool16(chkStratified);
  ev.MPNumTables = static_cast<int16_t>(cboMPNumTables);
  ev.MPEventType = static_cast<uint8_t>(cboMPEventType);
  ev.MPWinAward = static_cast<uint8_t>(cboMPWinAward);
  // The club factor is written only for Ireland, with combo index 0..2 stored as 4..6 in both the
  // event and the settings.
  if (IsIreland(ws_)) {
    ev.ClubFactor = static_cast<uint8_t>(cboClubFactor + 4);
    ws_.settings.SaveInt("RMT", "MasterPoints", "ClubFactor", cboClubFactor + 4);
  }
  ws_.settings.Save(kST, "MasterPoints", "Stratified", chkStratified ? "True" : "False");
}

void MPScaleScreen::cmdStoreClubDefaults_Click() {
  ws_.settings.SaveInt(kST, "Club Defaults", "MPScaleIndex", cboMPScale);
  ws_.settings.Save(kST, "Club Defaults", "Stratified", chkStratified ? "True" : "False");
  ws_.settings.SaveInt(kST, "Club Defaults", "MPNumTables", cboMPNumTables);
  ws_.settings.SaveInt(kST, "Club Defaults", "MPEventType", cboMPEventType);
  ws_.settings.SaveInt(kST, "Club Defaults", "MPWinAward", cboMPWinAward);
}

void MPScaleScreen::cmdRestoreClubDefaults_Click() {
  // A saved value outside its list is replaced by the fallback, so a bad setting cannot leave a
  // combo out of range.
  auto in_list = [](int v, size_t size, int fallback) {
    return v >= 0 && v < static_cast<int>(size) ? v : fallback;
  };
  cboMPScale = in_list(ws_.settings.GetInt(kST, "Club Defaults", "MPScaleIndex", cboMPScale),
                       ScaleList().size(), cboMPScale);
  chkStratified = ws_.settings.Get(kST, "Club Defaults", "Stratified",
                                   chkStratified ? "True" : "False") == "True";
  cboMPNumTables =
      in_list(ws_.settings.GetInt(setting::kClubMpNumTables), kMaxTeams + 1, 0);
  cboMPEventType = in_list(ws_.settings.GetInt(setting::kClubMpEventType),
                           EventTypeList().size(), 0);
  cboMPWinAward =
      in_list(ws_.settings.GetInt(setting::kClubMpWinAward), WinAwardList().size(), 0);
}

void MPScaleScreen::cmdClearAwards_Click() {
  // Only the screen's cells are cleared; the event record is untouched until OK stores the grids.
  if (ws_.ui.YesNo("Clear out all the entries in the grids?") != kAnswerYes) return;
  for (auto& row : msgSP) ClearCells(row);
  for (auto& row : msgHRA) ClearCells(row);
  ClearCells(msgAwards);
}

std::optional<Grid> MPScaleScreen::AwardsGrid(const std::vector<float>& green,
                                              const std::vector<int>& local, bool county) {
  // The table ends at the last place with a green or local award above 0, and gaps before it still
  // get a row. For example, green 5, 3, 0 at places 1..3 with a local 2 at place 4 gives four
  // rows, with place 3's green blank.
  size_t last = 0;
  for (size_t k = 1; k < green.size(); ++k) {
    if (green[k] > 0 || (k < local.size() && local[k] > 0)) last = k;
  }
  if (last == 0) {
    ws_.ui.Message("No Awards have been set");
    return std::nullopt;
  }
  Grid grid;
  grid.Reset(caption, county ? 2 : 3);
  grid.title = "MP Scale";
  grid.layout_name = "GPLayout";
  grid.AddHeading("Place");
  grid.AddHeading(county ? "GPs" : "Green Pts");
  if (!county) grid.AddHeading("Local Pts");
  for (size_t k = 1; k <= last; ++k) {
    grid.NewRow();
    grid.AddCell(std::to_string(k));
    grid.AddCell(green[k] > 0 ? fmt::format("{:.2f}", green[k]) : "");
    if (!county) grid.AddCell(k < local.size() && local[k] > 0 ? std::to_string(local[k]) : "");
  }
  for (int c = 1; c < grid.Cols(); ++c) grid.SetColAlign(c, GridAlign::kRight);
  return grid;
}

// Local awards of the awards grid as typed, for a field of n.
static std::vector<int> GridLocal(Ui& ui, const std::array<std::string, 9>& awards, int n) {
  std::vector<int> local(static_cast<size_t>(kMaxTeams) + 1, 0);
  const int top = static_cast<int>(Number(awards[MPScaleScreen::kTopLocal]));
  const int lowest = static_cast<int>(Number(awards[MPScaleScreen::kLowestLocal]));
  const int count = static_cast<int>(Number(awards[MPScaleScreen::kNumberOfAwards]));
  // Without a positive top award and count there are no local awards, and every place stays 0.
  if (top <= 0 || count <= 0) return local;
  AwardList list = NewAwards();
  // The field is at least count, so SetAwardsLocal does not reject a field with fewer competitors
  // than places.
  SetAwardsLocal(ui, list, std::max(n, count), top, lowest, count, TieRule{NoTies()});
  // Awards are rounded to the nearest whole point for the integer column.
  for (size_t k = 1; k < list.size(); ++k) local[k] = static_cast<int>(std::lround(list[k]));
  return local;
}

std::optional<Grid> MPScaleScreen::cmdShowSPGP_Click() {
  std::vector<SPScaleRow> rows;
  // Rows are taken as typed, without validation, up to the first blank Low Place. The field is the
  // full kMaxTeams, and the round-up box chooses the 0.25 unit.
  for (const auto& row : msgSP) {
    if (Trim(row[kLowPlace]).empty()) break;
    rows.push_back(SPScaleRow{static_cast<int16_t>(Number(row[kLowPlace])),
                              static_cast<float>(Number(row[kTop])),
                              static_cast<float>(Number(row[kDecrement]))});
  }
  AwardList green = NewAwards();
  SetAwardsSP(ws_.ui, green, rows, kMaxTeams, chkRoundUp, TieRule{NoTies()});
  return AwardsGrid(green, GridLocal(ws_.ui, msgAwards, kMaxTeams), false);
}

std::optional<Grid> MPScaleScreen::cmdShowHRGP_Click() {
  const int n = std::clamp(cboTables, 1, kMaxPrintTables);
  AwardList green = NewAwards();
  // Only the first HR row is previewed. Its percent of the n tables, rounded up, gives the number
  // of green places: 30 tables at 25% is 7.5, so 8 places. A percent below 1 leaves every green
  // award at 0.
  const double percent = Number(msgHRA[0][kPercent]);
  if (percent >= 1) {
    const int k = static_cast<int>(RoundUpTo(n * percent / 100, 1));
    SetAwardsHRs(green, k, static_cast<float>(Number(msgHRA[0][kTopAward])),
                 static_cast<float>(Number(msgHRA[0][kLowestAward])));
  }
  return AwardsGrid(green, GridLocal(ws_.ui, msgAwards, n), false);
}

std::optional<Grid> MPScaleScreen::cmdShowCountyGP_Click() {
  AwardList green = NewAwards();
  // The county table takes only the field size, clamped as in the HR preview, and has no local
  // column.
  SetAwardsSwissTeamsCG(ws_.ui, green, std::clamp(cboTables, 1, kMaxPrintTables),
                        TieRule{NoTies()});
  return AwardsGrid(green, {}, true);
}

}  // namespace swiss
