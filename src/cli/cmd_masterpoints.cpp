// "mp SLOT": the masterpoint awards of an event's teams in ranking order, one line per team:
//   PLACE|TEAM|GREEN|LOCAL|GREEN_A|GREEN_B|GREEN_C|GREEN_D|LOCAL_A|LOCAL_B|LOCAL_C|LOCAL_D|
//   STRAT_PLACES
// Green points with two decimals; local points whole (blue points x 100 for a blue-pointed
// event); STRAT_PLACES the team's places within its strats ("A3,B1"), empty when the event is
// not stratified. PLACE carries "=" when the place is shared, as in "rank".
//
// "mp-scale SLOT [--code CC] [--type N] ...": sets the event's masterpoint scale through the MP
// Scale screen's model and its validations (their messages on refusal).
#include <fmt/format.h>

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/text.h"
#include "cli/cli_app.h"
#include "masterpoints/masterpoints.h"
#include "masterpoints/mp_scale_screen.h"
#include "reports/ranking.h"
#include "reports/totals.h"
#include "scoring/rounding.h"
#include "store/lifecycle.h"

namespace swiss::cli {
namespace {

std::string Green(float value) {
  // Rounds half away from zero here so the value is already at two places when fmt formats it.
  float rounded = RoundHalfAway(value, 2);
  // The comparison is also true for negative zero, so this assignment turns a rounded -0.0 into
  // +0.0 before it is formatted.
  if (rounded == 0) rounded = 0;  // no "-0.00"
  return fmt::format("{:.2f}", rounded);
}

// Starts with "A" and the team's overall place, then adds each later strat letter (B, C, ...)
// where StratPlaceOf gives the team a positive place. A strat with no place for the team adds
// nothing. Example: overall place 3, place 1 in strat B and 0 elsewhere gives "A3,B1".
std::string StratPlaces(MasterpointTables& mp, int place, int team) {
  std::string text = "A" + std::to_string(place);
  for (int st = 1; st < kStrats; ++st) {
    int p = (*mp.StratPlaceOf(st))(team);
    if (p > 0) text += "," + std::string(1, static_cast<char>('A' + st)) + std::to_string(p);
  }
  return text;
}

// Walks places 1..TeamCount through RankOrder, so lines come out in ranking order and team numbers
// come from the ranking, not the loop. It reads the ranking and masterpoint tables as they stand,
// so GetRanks and SetMPs must have run first, as they do in Masterpoints.
void PrintAwards(Workspace& ws, std::ostream& out) {
  const EventRecord& ev = ws.Current();
  const RankingTables& rt = ws.Module<RankingTables>();
  MasterpointTables& mp = ws.Module<MasterpointTables>();
  const bool stratified = IsTrue(ev.Stratified);
  for (int p = 1; p <= ev.TeamCount; ++p) {
    // With ties, place can differ from p: two teams at positions 2 and 3 that share second place
    // both print place 2.
    const int team = rt.RankOrder(p), place = rt.TeamPlace(team);
    // "=" is added when PlaceSize counts two or more teams at this place.
    out << place << (rt.PlaceSize(place) >= 2 ? "=" : "") << '|' << team << '|'
        << Green(mp.GreenPoints(team)) << '|' << mp.LocalPoints(team);
    // Strat index 0 is A, so these columns run GREEN_A, GREEN_B, and on through the strats in
    // order.
    for (int st = 0; st < kStrats; ++st) out << '|' << Green(mp.GreenOf(st)(team));
    for (int st = 0; st < kStrats; ++st) out << '|' << mp.LocalOf(st)(team);
    // The trailing cell is written even when empty, so every line has the same number of columns.
    out << '|' << (stratified ? StratPlaces(mp, place, team) : "") << '\n';
  }
}

// Each refusal shows a message and returns before any totals are computed. The checks run in
// order: the event loads, the event exists, it is a multi-section or multi-session event, round 1
// has been assigned, and a scale is set.
int Masterpoints(CliContext& ctx, int slot) {
  Workspace& ws = ctx.ws;
  if (!LoadNewEvent(ws, slot)) return kExitRefused;
  const EventRecord& ev = ws.Current();
  if (ev.SlotNumber == 0) {
    ws.ui.Message("Event " + std::to_string(slot) + " does not exist");
    return kExitRefused;
  }
  if (ev.EventKind != kKindMultiSection && ev.EventKind != kKindMultiSession) {
    ws.ui.Message("Event " + std::to_string(slot) + " is not a control event");
    return kExitRefused;
  }
  if (ev.LastAssignedRound == 0) {
    ws.ui.Message("Please assign Round 1");
    return kExitRefused;
  }
  // A scale code of "No" (after trimming) means no scale has been chosen.
  if (Trim(ev.MPScaleCode.Get()) == "No") {
    ws.ui.Message("Warning - No MP Scale specified");
    return kExitRefused;
  }
  // Counts the messages shown so far. Any message added by the totals, ranking or award steps
  // below makes the exit refused, even when those steps return true.
  const size_t shown = ctx.ui.messages().size();
  // Totals cover rounds 1 through the last assigned round.
  bool ok = GetTotals(ws, 1, ev.LastAssignedRound, false, true);
  // GetRanks is written before "&& ok" so it still runs when the totals failed. With the operands
  // swapped, short-circuiting would skip the ranking.
  ok = GetRanks(ws, 1, ev.TeamCount) && ok;
  // The award lines below are printed whatever ok holds; only the exit code reflects the failure.
  SetMPs(ws, 1, ev.TeamCount);
  PrintAwards(ws, ctx.out);
  // A refused precondition or a fault was shown.
  return ok && ctx.ui.messages().size() == shown ? kExitOk : kExitRefused;
}

// ---- mp-scale ----

struct ScaleArgs {
  // Every other field is optional, so only options actually given overwrite the values the screen
  // loaded from the event.
  int slot = 0;
  std::optional<std::string> code, stratified, blue, sp, hr, deduct_green;
  std::optional<int> type, tables, win_award, won_local, drawn_local, top_local, lowest_local,
      awards, change_green;
  std::optional<std::string> won_green, drawn_green;
};

// "yes"/"no" -> true/false; nullopt for anything else.
std::optional<bool> YesNo(const std::string& text) {
  // Trimmed and lower-cased first, so " YES " is accepted as yes.
  const std::string t = ToLower(Trim(text));
  if (t == "yes") return true;
  if (t == "no") return false;
  return std::nullopt;
}

// "A:B:C,D:E:F" -> rows of three cells; false when a row has not three parts.
template <size_t N>
bool ParseRows(const std::string& text, std::array<std::array<std::string, 3>, N>& rows) {
  // Clears every row first, so rows past the parts given stay blank. With N = 20 and
  // "1:2:3,4:5:6", rows 3 to 20 end empty.
  for (auto& row : rows) row = {};
  std::vector<std::string> parts = Split(text, ',');
  // More blocks than the grid has rows are refused before any cell is parsed.
  if (parts.size() > N) return false;
  for (size_t i = 0; i < parts.size(); ++i) {
    std::vector<std::string> cells = Split(parts[i], ':');
    if (cells.size() != 3) return false;
    for (size_t c = 0; c < 3; ++c) rows[i][c] = Trim(cells[c]);
  }
  return true;
}

// Index 0 stands for no scale ("No" or "none", in any case). List entries from 1 on are matched on
// their first two characters, trimmed, against the upper-cased code, so "sp" matches an entry
// beginning "SP". Returns -1 when nothing matches.
int ScaleIndex(const std::string& code) {
  const auto& list = MPScaleScreen::ScaleList();
  if (ToUpper(code) == "NO" || ToLower(code) == "none") return 0;
  for (size_t i = 1; i < list.size(); ++i) {
    if (Trim(list[i].substr(0, 2)) == ToUpper(code)) return static_cast<int>(i);
  }
  return -1;
}

// Copies the options into the screen's controls; a usage message and false on a bad value.
bool ApplyScaleArgs(CliContext& ctx, const ScaleArgs& a, MPScaleScreen& s) {
  // Writes the usage message and returns false, so each caller can write "return bad(...)".
  auto bad = [&](const std::string& what) {
    ctx.err << "mp-scale: " << what << '\n';
    return false;
  };
  // Options are applied in a fixed order and the first bad value stops the rest. Earlier values
  // reach only the screen object, because SetScale returns before OK.
  if (a.code) {
    int index = ScaleIndex(*a.code);
    if (index < 0) return bad("unknown --code " + *a.code);
    s.cboMPScale = index;
  }
  if (a.type) s.cboMPEventType = *a.type;
  if (a.tables) s.cboMPNumTables = *a.tables;
  if (a.win_award) s.cboMPWinAward = *a.win_award;
  // Pairs each yes/no option with the tick box it sets, so one loop validates both.
  const std::pair<const std::optional<std::string>*, bool*> ticks[] = {
      {&a.stratified, &s.chkStratified}, {&a.blue, &s.chkBluePointed}};
  for (auto [text, tick] : ticks) {
    if (!*text) continue;
    auto v = YesNo(**text);
    if (!v) return bad("give yes or no, not " + **text);
    *tick = *v;
  }
  if (a.sp) {
    std::array<std::array<std::string, 3>, MPScaleScreen::kSPRows> rows;
    if (!ParseRows(*a.sp, rows)) return bad("--sp takes LOW:TOP:DEC,... (at most 20 blocks)");
    s.msgSP = rows;
  }
  if (a.hr) {
    std::array<std::array<std::string, 3>, MPScaleScreen::kHRRows> rows;
    if (!ParseRows(*a.hr, rows)) return bad("--hr takes PCT:TOP:LOW,... for strats A to D");
    for (size_t r = 0; r < rows.size(); ++r) {
      // Reorders the cells: the option is given PCT:TOP:LOW, but the screen row holds TOP, LOW,
      // PCT. "50:10:2" becomes {"10","2","50"}. Every row is written, so rows not given are
      // cleared.
      s.msgHRA[r] = {rows[r][1], rows[r][2], rows[r][0]};
    }
  }
  using R = MPScaleScreen::AwardRow;
  // Integer options become text for their award rows. An option not given leaves its row as
  // loaded.
  const std::pair<const std::optional<int>*, R> numbers[] = {
      {&a.won_local, R::kMatchWonLocal},    {&a.drawn_local, R::kMatchDrawnLocal},
      {&a.change_green, R::kChangeToGreen}, {&a.top_local, R::kTopLocal},
      {&a.lowest_local, R::kLowestLocal},   {&a.awards, R::kNumberOfAwards}};
  for (auto [value, row] : numbers) {
    if (*value) s.msgAwards[row] = std::to_string(**value);
  }
  // Green amounts are passed on as typed text, so decimals reach the screen's own checks
  // unchanged.
  if (a.won_green) s.msgAwards[R::kMatchWonGreen] = *a.won_green;
  if (a.drawn_green) s.msgAwards[R::kMatchDrawnGreen] = *a.drawn_green;
  if (a.deduct_green) {
    auto v = YesNo(*a.deduct_green);
    if (!v) return bad("--deduct-green takes yes or no");
    // The award row stores the answer as "Y" or "N", not yes/no.
    s.msgAwards[R::kDeductGreen] = *v ? "Y" : "N";
  }
  return true;
}

// Form_Load fills the controls from the stored event before the options are applied, so controls
// not named on the command line keep their stored values. A bad option value exits with
// kExitUsage; a refusal by the screen exits with kExitRefused.
int SetScale(CliContext& ctx, const ScaleArgs& a) {
  Workspace& ws = ctx.ws;
  if (!LoadNewEvent(ws, a.slot)) return kExitRefused;
  const EventRecord& ev = ws.Current();
  if (ev.SlotNumber == 0) {
    ws.ui.Message("Event " + std::to_string(a.slot) + " does not exist");
    return kExitRefused;
  }
  MPScaleScreen screen(ws);
  screen.Form_Load();
  if (!ApplyScaleArgs(ctx, a, screen)) return kExitUsage;
  // A refused grid is reported, never stored without it as the screen's "No" would.
  if (!screen.ValidGrids()) return kExitRefused;
  screen.cmdOK_Click();
  // Success is judged by where the screen would go next: an accepted OK leads to the event
  // details.
  return screen.leave == MPScaleScreen::Leave::kEventDetails ? kExitOk : kExitRefused;
}

void RegisterScale(CLI::App& root, Action& chosen) {
  // Static because the inner lambda captures nothing and reads the options only after parsing.
  // Resetting it here makes each registration start from defaults.
  static ScaleArgs a;
  a = ScaleArgs{};
  auto* cmd = root.add_subcommand("mp-scale", "Set an event's masterpoint scale");
  // CLI11 rejects slots outside 1..kMaxSlots before SetScale runs.
  cmd->add_option("SLOT", a.slot, "Event slot")->required()->check(CLI::Range(1, kMaxSlots));
  cmd->add_option("--code", a.code, "Scale code (A, B, ..., SP, HR; No for none)");
  cmd->add_option("--type", a.type, "Event type 0..4")->check(CLI::Range(0, 4));
  cmd->add_option("--tables", a.tables, "Competitors for masterpoints (0: count them)")
      ->check(CLI::Range(0, kMaxTeams));
  cmd->add_option("--win-award", a.win_award, "Match-win increase 0..4")->check(CLI::Range(0, 4));
  cmd->add_option("--stratified", a.stratified, "yes or no");
  cmd->add_option("--blue", a.blue, "Blue-pointed event: yes or no");
  cmd->add_option("--sp", a.sp, "Special scale blocks LOW:TOP:DEC,...");
  cmd->add_option("--hr", a.hr, "National green scale rows PCT:TOP:LOW,... (strats A..D)");
  cmd->add_option("--won-local", a.won_local, "Local points per match won");
  cmd->add_option("--drawn-local", a.drawn_local, "Local points per match drawn");
  cmd->add_option("--won-green", a.won_green, "Green points per match won");
  cmd->add_option("--drawn-green", a.drawn_green, "Green points per match drawn");
  cmd->add_option("--change-green", a.change_green, "Matches after this one earn green points");
  cmd->add_option("--top-local", a.top_local, "Top local ranking award");
  cmd->add_option("--lowest-local", a.lowest_local, "Lowest local ranking award");
  cmd->add_option("--awards", a.awards, "Number of local ranking awards");
  cmd->add_option("--deduct-green", a.deduct_green, "Deduct green awards from local: yes or no");
  // The callback only records which action to run; SetScale runs later with the context.
  cmd->callback([&chosen] { chosen = [](CliContext& ctx) { return SetScale(ctx, a); }; });
}

const RegisterCommands kRegisterScale(56, RegisterScale);

void Register(CLI::App& root, Action& chosen) {
  // Static and reset for the same reason as the mp-scale options: the action lambda reads it after
  // parsing.
  static int slot = 0;
  slot = 0;
  auto* mp = root.add_subcommand("mp", "Masterpoint awards of an event's teams");
  mp->add_option("SLOT", slot, "Event slot")->required()->check(CLI::Range(1, kMaxSlots));
  mp->callback([&chosen] { chosen = [](CliContext& ctx) { return Masterpoints(ctx, slot); }; });
}

const RegisterCommands kRegister(55, Register);

}  // namespace
}  // namespace swiss::cli
