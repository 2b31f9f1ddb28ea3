/*
 * Runs the screen on which a round's match results of a control event are entered, either as IMPs
 * or as VPs, and the teams' running totals are shown. ChooseRound builds the grid from the section
 * events that the control record pairs up, fills it from the stored results and computes the
 * totals; StoreResults writes the grid back into the event image. An entry starts with a team
 * number (FindTeam sets entry_row_ and entry_home_), then one result or a two-box split is
 * validated, confirmed and settled by SetResult. ComputeTotals puts unsaved grid values into the
 * image only while GetMatchVPs runs. Every handler body runs inside Guard; cmdOK stores and backs
 * up the event, while cmdCancel reloads it.
 */
#include "entry/match_results_screen.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "admin/settings_catalogue.h"
#include "app/console_ui.h"
#include "app/error.h"
#include "app/handler_error.h"
#include "app/scripted_ui.h"
#include "app/text.h"
#include "entry/scores_screen.h"
#include "movement/round_status.h"
#include "output/flex_viewer.h"
#include "movement/section_layout.h"
#include "reports/ranking_tables.h"
#include "reports/totals.h"
#include "scoring/rounding.h"
#include "scoring/vp_scales.h"
#include "store/lifecycle.h"

namespace swiss {
namespace {

constexpr const char* kForm = "frmMatchResults";
// Application and section names under which cmdOK_Click saves the BigScreen choice.
constexpr const char* kApp = "ST";
constexpr const char* kSection = "MatchResults";

constexpr int kImpsMode = 1;  // ResultsMode: match IMPs entered (2: match VPs)
constexpr int kLongTriple = 1;
constexpr int kShortTriple = 2;
constexpr int kFirstFormulaScale = 6;  // scale codes below are fixed tables in half VPs
// Most VPs one team can get in a short-triple match; OppShare gives the other team 10 less that
// share.
constexpr float kShortTripleVPs = 10;

constexpr const char* kAlreadyEntered = "Warning - Team score already entered";
constexpr const char* kCancelQuestion =
    "Confirm you wish to Cancel... All newly entered results will be lost ?";

// VPs entered for a match: the most one team may get, and the total the two shares make (the
// 25-point scales give the loser 30 less the winner's share, but the winner never more than 25).
struct EnteredScale {
  float most;
  float total;
};

// Scale codes other than WBF, IRL and ACBL30 fall to 20/20. Under WBF a winner's 25 leaves the
// loser min(30-25, 25) = 5, and an entry of 3 gives the other side min(27, 25) = 25.
EnteredScale EnteredVPs(int vp_scale) {
  switch (vp_scale) {
    case kScaleWBF:
    case kScaleIRL:
      return {25, 30};
    case kScaleACBL30:
      return {30, 30};
    default:
      return {20, 20};
  }
}

// A value as the grids and boxes show it: two decimals at most, no trailing zeros.
std::string Num(double value) {
  // Rounds half away from zero to two places, then strips trailing zeros and a bare point: 12.50
  // gives "12.5" and 3.00 gives "3". A small negative that rounds to "-0.00" is cut to "-0", which
  // is then shown as "0".
  std::string s = fmt::format("{:.2f}", RoundHalfAway(value, 2));
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}

// Rounds to two places in float first, then formats through the double overload.
std::string Num(float value) { return Num(static_cast<double>(RoundHalfAway(value, 2))); }

// Any text that IsNumeric rejects, an empty cell included, counts as 0.
double Value(const std::string& text) { return IsNumeric(text) ? std::stod(Trim(text)) : 0.0; }

// Stores VPs as hundredths in 16 bits, so 12.5 becomes 1250.
int16_t X100(float vps) {
  float scaled = vps * 100.0f;
  // The negated test also raises on NaN, and on any value whose hundredths could not round into
  // the int16_t range.
  if (!(std::fabs(scaled) < 32767.5f)) throw AppError(6, "Overflow");
  return static_cast<int16_t>(std::nearbyint(scaled));  // halves to even
}

// "TEAM " + " 12 " + four blanks + "VPs = " + VPs in five + "    Total = " + total in five.
std::string ConfirmLine(int team, float vps, float total) {
  return fmt::format("TEAM  {:<3}    VPs = {:<5}    Total = {:<5}", team, Num(vps), Num(total));
}

}  // namespace

MatchResultsScreen::MatchResultsScreen(Workspace& ws) : ws_(ws) {}

template <class F>
void MatchResultsScreen::Guard(const char* procedure, F&& f) {
  // Each handler passes its own procedure name, together with this form's name, to RunHandler.
  RunHandler(ws_.ui, procedure, kForm, f);
}

// One-based; ChooseRound sets it to the chosen list index plus one.
int MatchResultsScreen::round() const { return shown_round_; }

// ResultsMode 1 means match IMPs are entered; any other value means VPs are entered.
bool MatchResultsScreen::ImpMode() const { return Control().ResultsMode == kImpsMode; }

// Returns true only when a round is shown. With save_first the event is backed up first, and a
// failed backup leaves the form unloaded.
bool MatchResultsScreen::Form_Load(bool save_first) {
  bool loaded = false;
  Guard("Form_Load", [&] {
    if (save_first && !BackupEvent(ws_, ws_.CurrentEvent)) return;
    chkBigScreen = ws_.settings.GetInt(setting::kBigScreen) != 0;
    SetArrayAdjust(ws_, 1, false);
    cboRound.clear();
    // For example, LastAssignedRound 7 lists "Round 1" to "Round 7", and ChooseRound(6) then shows
    // round 7.
    int last = std::min<int>(Control().LastAssignedRound, kMaxRounds);
    for (int r = 1; r <= last; ++r) cboRound.push_back("Round " + std::to_string(r));
    // With no assigned round the list stays empty and nothing is shown.
    if (cboRound.empty()) return;
    // Runs while visible_ is still unset, so this first choice stores nothing back from an empty
    // grid.
    ChooseRound(last - 1);
    visible_ = true;
    loaded = true;
  });
  return loaded;
}

void MatchResultsScreen::cboRound_Click(int index) {
  Guard("cboRound_Click", [&] {
    // An index outside the list is ignored.
    if (index < 0 || index >= static_cast<int>(cboRound.size())) return;
    ChooseRound(index);
  });
}

void MatchResultsScreen::ChooseRound(int index) {
  ClearEntry();
  txtTeamTotal.clear();
  txtOppTotal.clear();
  big_screen.clear();
  // Stores the round being left under its own number. Doing this after shown_round_ changes would
  // write those cells into the new round.
  if (visible_ && shown_round_ > 0) StoreResults();
  round_index = index;
  shown_round_ = index + 1;
  BuildGrid();
  ShowResults();
  ComputeTotals();
  ShowTotals();
  top_row = grid_row = 0;
  focus = ResultFocus::kTeam;
}

// Section slots are read in pairs: each odd position holds a primary section, and the slot after
// it holds its mirror (0 when absent or above kMaxSlots). Each table of each primary that holds
// this round gets one row. The headings say Imps or VPs by mode, and the separate VPs column is
// shown only in IMP mode.
void MatchResultsScreen::BuildGrid() {
  const EventRecord& control = Control();
  bool imps = ImpMode();
  const char* result = imps ? "Imps" : "VPs";
  result_columns = {"Section", "Table", "Team", "Team", "VPs", result, result};
  vps_column_visible = imps;
  msgResults.clear();
  int r = shown_round_;
  bool australian = IsTrue(control.Australian);
  int count = std::min<int>(control.SectionSlotCount, kMaxComponents);
  for (int pos = 1; pos <= count; pos += 2) {
    int slot = control.SectionSlots(pos);
    // Slots outside 1..kMaxSlots are skipped, together with their mirror.
    if (slot < 1 || slot > kMaxSlots) continue;
    const EventRecord& sec = ws_.image.Event(slot);
    if (!RecordHoldsRound(sec, r)) continue;
    int mirror = pos + 1 <= count ? control.SectionSlots(pos + 1) : 0;
    if (mirror > kMaxSlots) mirror = 0;
    std::string name = sec.SectionName.Get();
    // Outside Australian events a row is labelled with both sections, for example "A-B".
    if (!australian && mirror > 0) name += "-" + ws_.image.Event(mirror).SectionName.Get();
    int first = sec.TripleFirstTable(r), kind = sec.TripleKind(r);
    for (int t = 1, n = std::min<int>(sec.TeamSlots, kMaxTables); t <= n; ++t) {
      ResultRow row;
      row.primary = slot;
      row.mirror = mirror;
      row.table = t;
      row.home = sec.Assigns(t, r, 1);
      row.away = sec.Assigns(t, r, 2);
      // Three tables form the triple, so TripleFirstTable 4 marks tables 4, 5 and 6. A short
      // triple scores on ShortSet boards and is capped at kShortTripleVPs.
      bool triple = first > 0 && t >= first && t <= first + 2;
      row.short_triple = triple && kind == kShortTriple;
      row.boards = row.short_triple ? control.ShortSet : control.BoardSet;
      std::string section = name;
      if (triple && kind == kShortTriple) section = "Short Triple";
      if (triple && kind == kLongTriple) section = "Long Triple";
      // Result cells start empty; ShowResults fills them from the stored values.
      row.cells = {
          section, std::to_string(t), std::to_string(row.home), std::to_string(row.away), "", "",
          ""};
      msgResults.push_back(std::move(row));
    }
  }
}

float MatchResultsScreen::SideVPs(const ResultRow& row, float imps) const {
  // Converts one side's IMPs with the control record's scale and the row's board count; gives 0
  // when ImpsToVPs returns no split.
  auto split = ImpsToVPs(Control(), imps, row.boards, row.short_triple);
  return split ? split->vps : 0.0f;
}

// In IMP mode each side converts separately, and a non-numeric away cell is taken as minus the
// home IMPs (home 7 with a blank away cell gives SideVPs(7) and SideVPs(-7)). In VP mode the cells
// are already VPs, and a missing away share comes from OppShare.
MatchResultsScreen::MatchVPs MatchResultsScreen::RowVPs(const ResultRow& row) const {
  float home = static_cast<float>(Value(row.cells[kResHomeResult]));
  const std::string& away_text = row.cells[kResAwayResult];
  if (ImpMode()) {
    float away = IsNumeric(away_text) ? static_cast<float>(Value(away_text)) : -home;
    return {SideVPs(row, home), SideVPs(row, away)};
  }
  return {home, IsNumeric(away_text) ? static_cast<float>(Value(away_text)) : OppShare(row, home)};
}

float MatchResultsScreen::MaxVPs(const ResultRow& row) const {
  if (row.short_triple) return kShortTripleVPs;
  // Point-a-board matches share the 20 of the opponents' share: a maximum of 0 would refuse
  // every result but a whitewash.
  if (Control().ScoringMethod == kScoringPointABoard) return 20;
  return EnteredVPs(Control().VPScale).most;
}

// Gives the other team's VPs for one team's share: whatever is left of the total, never above the
// scale's most. Under ACBL30, 12 gives 18; under WBF, 2 gives min(28, 25) = 25.
float MatchResultsScreen::OppShare(const ResultRow& row, float vps) const {
  if (row.short_triple) return kShortTripleVPs - vps;
  if (Control().ScoringMethod == kScoringPointABoard) return 20 - vps;
  EnteredScale scale = EnteredVPs(Control().VPScale);
  return std::min(scale.total - vps, scale.most);
}

// Records and shows the message, and returns false so callers can write `return Refuse(...)`.
bool MatchResultsScreen::Refuse(const std::string& text) {
  last_error = text;
  ws_.ui.Message(text);
  return false;
}

// IMPs must be whole and within ±200. VPs must lie between 0 and the row's MaxVPs, in halves on
// the fixed-table scales. An index outside the grid is checked against a default-constructed row.
bool MatchResultsScreen::ValidResult(int row, const std::string& text) {
  std::string t = Trim(text);
  if (!IsNumeric(t)) return Refuse("Non-Numeric Input");
  double v = std::stod(t);
  // Magnitudes of 32768 or more are refused as non-numeric before any range message.
  if (std::fabs(v) >= 32768) return Refuse("Non-Numeric Input");
  if (ImpMode()) {
    if (std::fabs(v) > 200) return Refuse("Invalid Entry - Imps must be between -200 and 200");
    if (v != std::floor(v)) return Refuse("Imps must be in minimum units of 1");
    return true;
  }
  ResultRow none;
  const ResultRow& r =
      row >= 0 && row < static_cast<int>(msgResults.size()) ? msgResults[row] : none;
  double most = MaxVPs(r);
  // For example, 12.5 passes because 25 is whole, while 12.3 is refused; formula scales accept any
  // fraction.
  if (Control().VPScale < kFirstFormulaScale && v * 2 != std::floor(v * 2)) {
    return Refuse("VPs must be in minimum units of 0.5");
  }
  if (v < 0 || v > most) return Refuse("VPs must be between 0 and " + Num(most));
  return true;
}

// Writes one row into the image for the shown round. A non-numeric home cell stamps the no-result
// markers on both sections. Otherwise IMPs, in IMP mode only, and then VPs in both modes go home
// to the primary and away to the mirror.
void MatchResultsScreen::WriteRow(const ResultRow& row) {
  int r = shown_round_, t = row.table;
  EventRecord& p = ws_.image.Event(row.primary);
  EventRecord* m = row.mirror > 0 ? &ws_.image.Event(row.mirror) : nullptr;
  if (!IsNumeric(row.cells[kResHomeResult])) {
    p.MatchIMPs(t, r) = kNoMatchImps;
    p.MatchScoreX100(t, r) = kNoMatchScore;
    if (m) {
      m->MatchIMPs(t, r) = kNoMatchImps;
      m->MatchScoreX100(t, r) = kNoMatchScore;
    }
    return;
  }
  if (ImpMode()) {
    int home = static_cast<int>(Value(row.cells[kResHomeResult]));
    const std::string& away_text = row.cells[kResAwayResult];
    // A missing away IMP figure is stored as minus the home figure.
    int away = IsNumeric(away_text) ? static_cast<int>(Value(away_text)) : -home;
    p.MatchIMPs(t, r) = static_cast<int16_t>(home);
    if (m) m->MatchIMPs(t, r) = static_cast<int16_t>(away);
  }
  MatchVPs vps = RowVPs(row);
  p.MatchScoreX100(t, r) = X100(vps.home);
  if (m) m->MatchScoreX100(t, r) = X100(vps.away);
}

void MatchResultsScreen::StoreResults() {
  Guard("StoreResults", [&] {
    if (shown_round_ < 1) return;
    // Rows without a home result also lose their VPs cell.
    for (ResultRow& row : msgResults) {
      WriteRow(row);
      if (!IsNumeric(row.cells[kResHomeResult])) row.cells[kResVPs].clear();
    }
  });
}

// Refills every row from the image. A primary that holds the no-result marker leaves the row
// blank. In VP mode the away cell stays blank when the mirror has no score, and RowVPs later
// derives it.
void MatchResultsScreen::ShowResults() {
  Guard("ShowResults", [&] {
    int r = shown_round_;
    bool imps = ImpMode();
    for (ResultRow& row : msgResults) {
      row.cells[kResVPs].clear();
      row.cells[kResHomeResult].clear();
      row.cells[kResAwayResult].clear();
      const EventRecord& p = ws_.image.Event(row.primary);
      const EventRecord* m = row.mirror > 0 ? &ws_.image.Event(row.mirror) : nullptr;
      int t = row.table;
      if (imps) {
        int home = p.MatchIMPs(t, r);
        // The marker counts in either sign.
        if (std::abs(home) == kNoMatchImps) continue;
        int away = m && std::abs(m->MatchIMPs(t, r)) != kNoMatchImps ? m->MatchIMPs(t, r) : -home;
        row.cells[kResHomeResult] = std::to_string(home);
        row.cells[kResAwayResult] = std::to_string(away);
        MatchVPs vps = RowVPs(row);
        row.cells[kResVPs] = Num(vps.home) + " - " + Num(vps.away);
      } else {
        if (p.MatchScoreX100(t, r) == kNoMatchScore) continue;
        row.cells[kResHomeResult] = Num(p.MatchScoreX100(t, r) / 100.0);
        if (m && m->MatchScoreX100(t, r) != kNoMatchScore) {
          row.cells[kResAwayResult] = Num(m->MatchScoreX100(t, r) / 100.0);
        }
      }
    }
    // Rebuilds the info rows before SetMissingScores, which updates the "Highest Imps" row these
    // create.
    SetRoundDisplay();
    SetMissingScores();
  });
}

// Writes the grid into the image so that GetMatchVPs also counts unsaved entries. Restore's
// destructor then puts back every saved cell on any exit, including an exception from X100 or
// GetMatchVPs. Restore is declared before the early return, so nothing is saved or restored when
// no round is shown.
void MatchResultsScreen::ComputeTotals() {
  // The round's stored results, put back however the computation ends.
  using Saved = std::tuple<int, int, int16_t, int16_t>;  // slot, table, MatchIMPs, MatchScoreX100
  struct Restore {
    Workspace& ws;
    int round;
    std::vector<Saved> saved;
    ~Restore() {
      for (const auto& [slot, t, imps, x100] : saved) {
        ws.image.Event(slot).MatchIMPs(t, round) = imps;
        ws.image.Event(slot).MatchScoreX100(t, round) = x100;
      }
    }
  } restore{ws_, shown_round_, {}};
  if (shown_round_ < 1) return;
  for (const ResultRow& row : msgResults) {
    // Saves both the primary and, when present, the mirror: the same cells WriteRow changes.
    for (int slot : {row.primary, row.mirror}) {
      if (slot < 1) continue;
      const EventRecord& ev = ws_.image.Event(slot);
      restore.saved.emplace_back(slot, row.table, ev.MatchIMPs(row.table, shown_round_),
                                 ev.MatchScoreX100(row.table, shown_round_));
    }
  }
  for (const ResultRow& row : msgResults) WriteRow(row);
  MatchTables& m = ws_.Module<MatchTables>();
  // Board tallies are reset before GetMatchVPs runs again.
  m.RoundBoards.Clear();
  m.BoardsPlayed.fill(0);
  GetMatchVPs(ws_);
}

float MatchResultsScreen::Cumulative(int round, int team) const {
  // An out-of-range round or team gives 0, so a team's total before round 1 is 0.
  if (round < 1 || round > kMaxRounds || team < 1 || team > kMaxTeams) return 0;
  // This method is const, but Module is reached only through a non-const Workspace.
  return const_cast<Workspace&>(ws_).Module<RankingTables>().CumulativeVPs(round, team);
}

float MatchResultsScreen::Adjustment(int team) const {
  if (team < 1 || team > kMaxTeams) return 0;
  return const_cast<Workspace&>(ws_).Module<RankingTables>().TeamAdjust(team);
}

void MatchResultsScreen::ShowTotals() {
  msgTotals.clear();
  // One line per team, 1 to TeamCount capped at kMaxTeams, with the cumulative VPs through the
  // shown round.
  for (int k = 1, n = std::min<int>(Control().TeamCount, kMaxTeams); k <= n; ++k) {
    msgTotals.push_back({k, Num(Cumulative(shown_round_, k))});
  }
}

// Completes a row whose home cell has been set. Without keep_split the away cell is derived: minus
// the IMPs, or OppShare of the VPs, so IMP home "5" gives away "-5". Both cells are then
// reformatted by Num, the totals are recomputed, and the two running totals are shown.
void MatchResultsScreen::SetResult(int index, bool keep_split) {
  Guard("SetResult", [&] {
    if (index < 0 || index >= static_cast<int>(msgResults.size())) return;
    ResultRow& row = msgResults[index];
    auto& home = row.cells[kResHomeResult];
    auto& away = row.cells[kResAwayResult];
    float h = static_cast<float>(Value(home));
    home = Num(h);
    if (ImpMode()) {
      if (!keep_split) away = Num(-h);
      away = Num(static_cast<float>(Value(away)));
      MatchVPs vps = RowVPs(row);
      row.cells[kResVPs] = Num(vps.home) + " - " + Num(vps.away);
    } else {
      if (!keep_split) away = Num(OppShare(row, h));
      away = Num(static_cast<float>(Value(away)));
    }
    ComputeTotals();
    MatchVPs vps = RowVPs(row);
    int r = shown_round_;
    // Each running total is the total after the previous round plus this match's VPs, rounded to
    // two places.
    float home_total = RoundHalfAway(Cumulative(r - 1, row.home) + vps.home, 2);
    float away_total = RoundHalfAway(Cumulative(r - 1, row.away) + vps.away, 2);
    // Runs before ClearEntry, so entry_row_ still names the entered row. When the away team was
    // entered, the boxes swap to match what FindTeam filled them with.
    bool swapped = index == entry_row_ && !entry_home_;
    txtTeamTotal = Num(swapped ? away_total : home_total);
    txtOppTotal = Num(swapped ? home_total : away_total);
    ShowTotals();
    SetMissingScores();
    if (chkBigScreen) ShowBigScreen(row);
  });
}

void MatchResultsScreen::ShowBigScreen(const ResultRow& row) {
  MatchVPs vps = RowVPs(row);
  int r = shown_round_;
  bool imps = ImpMode();
  // The IMPs column is filled only in IMP mode; the total runs through this round.
  auto line = [&](int team, const std::string& result, float match) {
    BigScreenLine l;
    l.team = team;
    if (imps) l.imps = result;
    l.vps = Num(match);
    l.total = Num(RoundHalfAway(Cumulative(r - 1, team) + match, 2));
    return l;
  };
  big_screen = {line(row.home, row.cells[kResHomeResult], vps.home),
                line(row.away, row.cells[kResAwayResult], vps.away)};
}

// A row with both teams whose away cell is not numeric is awaiting a result. Australian events
// list "home v away", sorted by the lower and then the higher team number. Other events list
// section and table in grid order.
void MatchResultsScreen::SetMissingScores() {
  msgAwaiting.clear();
  bool australian = IsTrue(Control().Australian);
  int highest = 0;
  std::vector<std::pair<std::pair<int, int>, AwaitingRow>> teams;
  for (const ResultRow& row : msgResults) {
    for (int c : {kResHomeResult, kResAwayResult}) {
      // Tracks the largest signed, truncated value in any result cell; it is used only for the
      // IMP-mode info row.
      if (IsNumeric(row.cells[c]))
        highest = std::max(highest, static_cast<int>(Value(row.cells[c])));
    }
    if (!row.HasBothTeams() || IsNumeric(row.cells[kResAwayResult])) continue;
    if (australian) {
      int low = std::min(row.home, row.away), high = std::max(row.home, row.away);
      teams.push_back(
          {{low, high}, {row.cells[kResSection], fmt::format("{} v {}", row.home, row.away)}});
    } else {
      msgAwaiting.push_back({row.cells[kResSection], row.cells[kResTable]});
    }
  }
  // Stable sorting keeps grid order for rows with the same team pair.
  std::stable_sort(teams.begin(), teams.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& t : teams) msgAwaiting.push_back(std::move(t.second));
  awaiting_heading = "Awaiting " + std::to_string(msgAwaiting.size()) + " Results";
  if (ImpMode()) {
    for (InfoRow& info : msgInfo) {
      if (info.label == "Highest Imps") info.value = std::to_string(highest);
    }
  }
}

void MatchResultsScreen::SetRoundDisplay() {
  const EventRecord& control = Control();
  msgInfo = {{"Total Rounds", std::to_string(control.RoundCount)},
             {"Played Rounds", std::to_string(LastCompletedRound(ws_))},
             {"Assigned Rounds", std::to_string(control.LastAssignedRound)}};
  // Starts at 0 for SetMissingScores to fill.
  if (ImpMode()) msgInfo.push_back({"Highest Imps", "0"});
}

void MatchResultsScreen::ClearEntry() {
  txtTeam.clear();
  txtResult.clear();
  txtSplit1.clear();
  txtSplit2.clear();
  lblOpponent.clear();
  lblWarning.clear();
  // -1 means no team is chosen; EnterResult and EnterSplit refuse until FindTeam sets it.
  entry_row_ = -1;
  team_entered_ = false;
}

void MatchResultsScreen::txtTeam_KeyPress(int key) {
  Guard("txtTeam_KeyPress", [&] {
    if (key != kKeyEnter) return;
    // Remembers the text so that the focus loss which follows does not look the same team up
    // again.
    team_entered_ = true;
    entered_team_ = txtTeam;
    FindTeam();
  });
}

void MatchResultsScreen::txtTeam_LostFocus() {
  Guard("txtTeam_LostFocus", [&] {
    // Not twice for the same number; a number typed after a refusal is looked up.
    if (team_entered_ && txtTeam == entered_team_) {
      team_entered_ = false;
      return;
    }
    team_entered_ = false;
    // An empty box is left alone: the scorer went to another control before typing a team.
    if (Trim(txtTeam).empty()) return;
    FindTeam();
  });
}

// Accepts only whole numbers from 1 to 32767. Every home column is searched before any away
// column, so a team that plays at home anywhere is found there. On success it fills the opponent
// label, shows both teams' totals after the previous round and moves focus to the result box.
void MatchResultsScreen::FindTeam() {
  last_error.clear();
  std::string text = Trim(txtTeam);
  entry_row_ = -1;
  lblOpponent.clear();
  lblWarning.clear();
  double value = IsNumeric(text) ? std::stod(text) : 0;
  // The negated test also refuses NaN; an empty or non-numeric box reads as 0 and is refused.
  if (!(value >= 1 && value < 32768 && value == std::floor(value))) {
    focus = ResultFocus::kTeam;
    Refuse("Invalid Team Number");
    return;
  }
  int team = static_cast<int>(value);
  int found = -1;
  bool home = true;
  for (size_t i = 0; i < msgResults.size() && found < 0; ++i) {
    if (msgResults[i].home == team) found = static_cast<int>(i);
  }
  for (size_t i = 0; i < msgResults.size() && found < 0; ++i) {
    if (msgResults[i].away == team) {
      found = static_cast<int>(i);
      home = false;
    }
  }
  if (found < 0) {
    // Only a team that is not found empties the box; an invalid number stays for correcting.
    txtTeam.clear();
    focus = ResultFocus::kTeam;
    Refuse("Team " + text + " not found?");
    return;
  }
  const ResultRow& row = msgResults[found];
  entry_row_ = found;
  entry_home_ = home;
  int opponent = home ? row.away : row.home;
  lblOpponent = std::to_string(opponent);
  // The warning checks the cell of the side being entered.
  if (IsNumeric(row.cells[home ? kResHomeResult : kResAwayResult])) lblWarning = kAlreadyEntered;
  team_previous_ = Cumulative(shown_round_ - 1, team);
  opp_previous_ = Cumulative(shown_round_ - 1, opponent);
  txtTeamTotal = Num(team_previous_);
  txtOppTotal = Num(opp_previous_);
  txtResult.clear();
  txtSplit1.clear();
  txtSplit2.clear();
  top_row = grid_row = found;
  focus = ResultFocus::kResult;
}

// Needs entry_row_ to name a grid row. Each total shown is the previous total plus this match's
// VPs plus Adjustment, rounded to two places. Cancelling restores the previous totals, empties the
// result boxes and returns focus to the result.
bool MatchResultsScreen::Confirm(float team_vps, float opp_vps, const std::string& ending) {
  const ResultRow& row = msgResults[entry_row_];
  int team = entry_home_ ? row.home : row.away;
  int opponent = entry_home_ ? row.away : row.home;
  float team_total = RoundHalfAway(team_previous_ + team_vps + Adjustment(team), 2);
  float opp_total = RoundHalfAway(opp_previous_ + opp_vps + Adjustment(opponent), 2);
  txtTeamTotal = Num(team_total);
  txtOppTotal = Num(opp_total);
  std::string text = ConfirmLine(team, team_vps, team_total) + kCrLf +
                     ConfirmLine(opponent, opp_vps, opp_total) + ending;
  if (ws_.ui.OkCancel(text) == kAnswerOk) return true;
  txtTeamTotal = Num(team_previous_);
  txtOppTotal = Num(opp_previous_);
  txtResult.clear();
  txtSplit1.clear();
  txtSplit2.clear();
  focus = ResultFocus::kResult;
  return false;
}

void MatchResultsScreen::txtResult_KeyPress(int key) {
  Guard("txtResult_KeyPress", [&] {
    if (key == kKeyEnter) EnterResult();
  });
}

// One typed figure decides both sides: the opponent gets -v IMPs, or OppShare(v) VPs. For example,
// on the WBF scale an away team typing 3 gives home 25. The cells become home 25, away 3, and
// keep_split stops SetResult recomputing away as OppShare(25) = 5.
void MatchResultsScreen::EnterResult() {
  last_error.clear();
  if (entry_row_ < 0) {
    focus = ResultFocus::kTeam;
    Refuse("Please enter Team Number");
    return;
  }
  int index = entry_row_;
  ResultRow& row = msgResults[index];
  if (!ValidResult(index, txtResult)) {
    focus = ResultFocus::kResult;
    return;
  }
  float v = static_cast<float>(std::stod(Trim(txtResult)));
  float opp_result = ImpMode() ? -v : OppShare(row, v);
  float team_vps = ImpMode() ? SideVPs(row, v) : v;
  float opp_vps = ImpMode() ? SideVPs(row, -v) : opp_result;
  if (!Confirm(team_vps, opp_vps, "")) return;
  if (entry_home_) {
    row.cells[kResHomeResult] = Num(v);
    SetResult(index, false);
  } else {
    // Both shares as confirmed: on the 25-point scales the home share (capped at 25) does not
    // give back the away team's own result.
    row.cells[kResHomeResult] = Num(opp_result);
    row.cells[kResAwayResult] = Num(v);
    SetResult(index, true);
  }
  ClearEntry();
  focus = ResultFocus::kTeam;
}

void MatchResultsScreen::txtSplit1_KeyPress(int key) {
  Guard("txtSplit1_KeyPress", [&] {
    if (key != kKeyEnter) return;
    last_error.clear();
    if (entry_row_ < 0) {
      focus = ResultFocus::kTeam;
      Refuse("Please enter Team Number");
      return;
    }
    // Only validates the team's share and moves focus on; nothing is stored until EnterSplit.
    if (ValidResult(entry_row_, txtSplit1)) focus = ResultFocus::kSplit2;
  });
}

void MatchResultsScreen::txtSplit2_KeyPress(int key) {
  Guard("txtSplit2_KeyPress", [&] {
    if (key == kKeyEnter) EnterSplit();
  });
}

// Both shares are typed, the entered team's first. Each is validated and then confirmed with " ?"
// appended. The shares are then placed into the home or away cell according to the team's side,
// and keep_split leaves both as typed.
void MatchResultsScreen::EnterSplit() {
  last_error.clear();
  if (entry_row_ < 0) {
    focus = ResultFocus::kTeam;
    Refuse("Please enter Team Number");
    return;
  }
  int index = entry_row_;
  ResultRow& row = msgResults[index];
  // The second box is checked only when the first passes, so at most one message shows.
  if (!ValidResult(index, txtSplit1) || !ValidResult(index, txtSplit2)) return;
  float team = static_cast<float>(std::stod(Trim(txtSplit1)));
  float opp = static_cast<float>(std::stod(Trim(txtSplit2)));
  float team_vps = ImpMode() ? SideVPs(row, team) : team;
  float opp_vps = ImpMode() ? SideVPs(row, opp) : opp;
  if (!Confirm(team_vps, opp_vps, " ?")) return;
  row.cells[kResHomeResult] = Num(entry_home_ ? team : opp);
  row.cells[kResAwayResult] = Num(entry_home_ ? opp : team);
  SetResult(index, true);
  ClearEntry();
  focus = ResultFocus::kTeam;
}

// Only the home result of a row with two teams is editable; the away cell is always derived or
// entered through the boxes.
bool MatchResultsScreen::CanEdit(int row, int column) const {
  return column == kResHomeResult && row >= 0 && row < static_cast<int>(msgResults.size()) &&
         msgResults[row].HasBothTeams();
}

// A valid entry derives the away cell and refreshes the totals. Any other entry clears the whole
// row: silently when a team is missing, after ValidResult's message otherwise.
bool MatchResultsScreen::ValidEntry(int index) {
  bool valid = false;
  Guard("ValidEntry", [&] {
    if (index < 0 || index >= static_cast<int>(msgResults.size())) return;
    ResultRow& row = msgResults[index];
    if (row.HasBothTeams() && ValidResult(index, row.cells[kResHomeResult])) {
      SetResult(index, false);
      valid = true;
      return;
    }
    ClearRow(index);
  });
  return valid;
}

void MatchResultsScreen::ClearRow(int index) {
  ResultRow& row = msgResults[index];
  row.cells[kResHomeResult].clear();
  row.cells[kResAwayResult].clear();
  row.cells[kResVPs].clear();
  ComputeTotals();
  ShowTotals();
  SetMissingScores();
}

void MatchResultsScreen::msgResults_Commit(int index, const std::string& text, int key) {
  Guard("msgResults_Commit", [&] {
    if (!CanEdit(index, kResHomeResult)) return;
    last_error.clear();
    ResultRow& row = msgResults[index];
    bool moved = true;
    if (Trim(text).empty()) {
      ClearRow(index);  // nothing typed: no result, and the editor moves on without a message
    } else {
      row.cells[kResHomeResult] = Trim(text);
      moved = ValidEntry(index);
    }
    if (!moved) return;
    int n = static_cast<int>(msgResults.size());
    // The grid moves to the next row, or to the previous one with Up, wrapping round: with 10
    // rows, a commit at 9 goes to 0 and Up at 0 goes to 9. An invalid entry keeps the row
    // selected.
    grid_row = key == kKeyUp ? (index + n - 1) % n : (index + 1) % n;
  });
}

void MatchResultsScreen::msgResults_Delete(int index) {
  Guard("msgResults_Delete", [&] {
    if (!CanEdit(index, kResHomeResult)) return;
    ClearRow(index);
  });
}

void MatchResultsScreen::chkBigScreen_Click(bool on) {
  chkBigScreen = on;
  // Turning the option on shows nothing until the next SetResult.
  if (!on) big_screen.clear();
}

void MatchResultsScreen::cmdOK_Click() {
  Guard("cmdOK_Click", [&] {
    StoreResults();
    // A failed backup keeps the screen open and the BigScreen setting unsaved.
    if (!BackupEvent(ws_, ws_.CurrentEvent)) return;
    ws_.settings.SaveInt(kApp, kSection, "BigScreen", chkBigScreen ? 1 : 0);
    closed = true;
  });
}

void MatchResultsScreen::cmdCancel_Click() {
  Guard("cmdCancel_Click", [&] {
    if (ws_.ui.YesNo(kCancelQuestion, DefaultButton::kSecond) != kAnswerYes) return;
    // Reloading discards changes in the image, including rounds that ChooseRound stored while the
    // scorer switched between them.
    LoadNewEvent(ws_, ws_.CurrentEvent);
    closed = true;
  });
}

void MatchResultsScreen::cmdPrint_Click() {
  Guard("cmdPrint_Click", [&] {
    ScreenGrid grid;
    for (int c = 0; c < kResultColumns; ++c) {
      // The VPs column is printed only when it is shown, which is in IMP mode.
      if (c != kResVPs || vps_column_visible) grid.headings.push_back(result_columns[c]);
    }
    for (const ResultRow& r : msgResults) {
      auto& row = grid.rows.emplace_back();
      for (int c = 0; c < kResultColumns; ++c) {
        if (c != kResVPs || vps_column_visible) row.push_back(r.cells[c]);
      }
    }
    GridToFlex(ws_, grid, "Match Scores", "MatchScores");
  });
}

}  // namespace swiss
