// "mp SLOT": the masterpoint awards of an event's teams in ranking order, one line per team:
//   PLACE|TEAM|GREEN|LOCAL|GREEN_A|GREEN_B|GREEN_C|GREEN_D|LOCAL_A|LOCAL_B|LOCAL_C|LOCAL_D|
//   STRAT_PLACES
// Green points with two decimals; local points whole (blue points x 100 for a blue-pointed
// event); STRAT_PLACES the team's places within its strats ("A3,B1"), empty when the event is
// not stratified. PLACE carries "=" when the place is shared, as in "rank".
#include <fmt/format.h>

#include <ostream>
#include <string>

#include "app/text.h"
#include "cli/cli_app.h"
#include "masterpoints/masterpoints.h"
#include "reports/ranking.h"
#include "reports/totals.h"
#include "scoring/rounding.h"
#include "store/lifecycle.h"

namespace swiss::cli {
namespace {

std::string Green(float value) {
  float rounded = RoundHalfAway(value, 2);
  if (rounded == 0) rounded = 0;  // no "-0.00"
  return fmt::format("{:.2f}", rounded);
}

std::string StratPlaces(MasterpointTables& mp, int place, int team) {
  std::string text = "A" + std::to_string(place);
  for (int st = 1; st < kStrats; ++st) {
    int p = (*mp.StratPlaceOf(st))(team);
    if (p > 0) text += "," + std::string(1, static_cast<char>('A' + st)) + std::to_string(p);
  }
  return text;
}

void PrintAwards(Workspace& ws, std::ostream& out) {
  const EventRecord& ev = ws.Current();
  const RankingTables& rt = ws.Module<RankingTables>();
  MasterpointTables& mp = ws.Module<MasterpointTables>();
  const bool stratified = IsTrue(ev.Stratified);
  for (int p = 1; p <= ev.TeamCount; ++p) {
    const int team = rt.RankOrder(p), place = rt.TeamPlace(team);
    out << place << (rt.PlaceSize(place) >= 2 ? "=" : "") << '|' << team << '|'
        << Green(mp.GreenPoints(team)) << '|' << mp.LocalPoints(team);
    for (int st = 0; st < kStrats; ++st) out << '|' << Green(mp.GreenOf(st)(team));
    for (int st = 0; st < kStrats; ++st) out << '|' << mp.LocalOf(st)(team);
    out << '|' << (stratified ? StratPlaces(mp, place, team) : "") << '\n';
  }
}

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
  if (Trim(ev.MPScaleCode.Get()) == "No") {
    ws.ui.Message("Warning - No MP Scale specified");
    return kExitRefused;
  }
  const size_t shown = ctx.ui.messages().size();
  bool ok = GetTotals(ws, 1, ev.LastAssignedRound, false, true);
  ok = GetRanks(ws, 1, ev.TeamCount) && ok;
  SetMPs(ws, 1, ev.TeamCount);
  PrintAwards(ws, ctx.out);
  // A refused precondition or a fault was shown.
  return ok && ctx.ui.messages().size() == shown ? kExitOk : kExitRefused;
}

void Register(CLI::App& root, Action& chosen) {
  static int slot = 0;
  slot = 0;
  auto* mp = root.add_subcommand("mp", "Masterpoint awards of an event's teams");
  mp->add_option("SLOT", slot, "Event slot")->required()->check(CLI::Range(1, kMaxSlots));
  mp->callback([&chosen] { chosen = [](CliContext& ctx) { return Masterpoints(ctx, slot); }; });
}

const RegisterCommands kRegister(55, Register);

}  // namespace
}  // namespace swiss::cli
