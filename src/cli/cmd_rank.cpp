// "rank SLOT [--round R] [--exclude-adjustments] [--butler]": the totals and ranking of an event
// through a round, one line per ranked entry in ranking order.
//   teams:  PLACE|TEAM|SCORE|CARRY|TIEBREAK|WINS|DRAWS|IMPQ
//   Butler: PLACE|TEAM/PLAYER|XIMPS|BOARDS|XIMPS_PER_BOARD (players with boards only)
// PLACE carries "=" when the place is shared. Teams 1..TeamCount are listed (missing teams last,
// as the ranking places them).
#include <fmt/format.h>

#include <ostream>
#include <string>

#include "cli/cli_app.h"
#include "reports/ranking.h"
#include "reports/ranking_tables.h"
#include "reports/report_text.h"
#include "reports/totals.h"
#include "scoring/rounding.h"
#include "store/lifecycle.h"

namespace swiss::cli {
namespace {

struct RankArgs {
  int slot = 0;
  int round = 0;
  bool exclude_adjustments = false;
  bool butler = false;
};

std::string TwoDecimals(float value) {
  float rounded = RoundHalfAway(value, 2);
  if (rounded == 0) rounded = 0;  // no "-0.00"
  return fmt::format("{:.2f}", rounded);
}

std::string Place(const RankingTables& rt, int entry) {
  int place = rt.TeamPlace(entry);
  return std::to_string(place) + (rt.PlaceSize(place) >= 2 ? "=" : "");
}

void PrintTeams(int teams, const RankingTables& rt, std::ostream& out) {
  for (int p = 1; p <= teams; ++p) {
    int team = rt.RankOrder(p);
    out << Place(rt, team) << '|' << team << '|' << TwoDecimals(rt.TeamScore(team)) << '|'
        << fmt::format("{}", rt.TeamCarry(team)) << '|' << TwoDecimals(rt.TieBreakPoints(team))
        << '|' << static_cast<int>(rt.MatchWins(team)) << '|'
        << static_cast<int>(rt.MatchDraws(team)) << '|' << TwoDecimals(rt.ImpQuotient(team))
        << '\n';
  }
}

void PrintPlayers(int entries, const RankingTables& rt, std::ostream& out) {
  for (int p = 1; p <= entries; ++p) {
    int e = rt.RankOrder(p);
    int team = (e - 1) / kMaxPlayers + 1, player = (e - 1) % kMaxPlayers + 1;
    int boards = rt.PlayerBoards(player, team);
    if (boards < 1) continue;
    out << Place(rt, e) << '|' << team << '/' << player << '|'
        << TwoDecimals(rt.PlayerIMPs(player, team)) << '|' << boards << '|'
        << TwoDecimals(rt.TeamScore(e)) << '\n';
  }
}

int Rank(CliContext& ctx, const RankArgs& args) {
  Workspace& ws = ctx.ws;
  if (!LoadNewEvent(ws, args.slot)) return kExitRefused;
  const EventRecord& control = ws.Current();
  if (control.SlotNumber == 0) {
    ws.ui.Message("Event " + std::to_string(args.slot) + " does not exist");
    return kExitRefused;
  }
  if (control.EventKind != kKindMultiSection && control.EventKind != kKindMultiSession) {
    ws.ui.Message("Event " + std::to_string(args.slot) + " is not a control event");
    return kExitRefused;
  }
  if (control.LastAssignedRound == 0) {
    ws.ui.Message("Please assign Round 1");
    return kExitRefused;
  }
  int round = args.round == 0 ? control.LastAssignedRound : args.round;
  if (round > control.RoundCount) {
    ctx.err << "rank: --round must be 1.." << static_cast<int>(control.RoundCount) << '\n';
    return kExitUsage;
  }
  if (round > control.LastAssignedRound) {
    ws.ui.Message(RoundNotAssignedText(round, control.LastAssignedRound));
    return kExitRefused;
  }

  size_t shown = ctx.ui.messages().size();
  const RankingTables& rt = ws.Module<RankingTables>();
  bool ok;
  if (args.butler) {
    PrepareReportTables(ws);  // the seating the cross-IMPs are counted from
    ButlerMode butler(ws);
    ok = GetTotals(ws, 1, round, args.exclude_adjustments, true);
    int entries = control.TeamCount * kMaxPlayers;
    ok = GetRanks(ws, 1, entries) && ok;
    PrintPlayers(entries, rt, ctx.out);
  } else {
    ok = GetTotals(ws, 1, round, args.exclude_adjustments, true);
    // The team slots beyond TeamCount hold no team: rank the real teams only, as the ranking
    // report does, so an empty slot never shares a place with a team.
    ok = GetRanks(ws, 1, control.TeamCount) && ok;
    PrintTeams(control.TeamCount, rt, ctx.out);
  }
  // A fault was shown (some step may report it without failing the whole computation).
  return ok && ctx.ui.messages().size() == shown ? kExitOk : kExitRefused;
}

void Register(CLI::App& root, Action& chosen) {
  static RankArgs args;
  args = RankArgs{};
  auto* rank = root.add_subcommand("rank", "Totals and ranking of an event through a round");
  rank->add_option("SLOT", args.slot, "Event slot")->required()->check(CLI::Range(1, kMaxSlots));
  rank->add_option("--round", args.round, "Rank through this round (default: last assigned)")
      ->check(CLI::Range(1, kMaxRounds));
  rank->add_flag("--exclude-adjustments", args.exclude_adjustments, "Leave the adjustments out");
  rank->add_flag("--butler", args.butler, "Rank the players by cross-IMPs per board");
  rank->callback([&chosen] { chosen = [](CliContext& ctx) { return Rank(ctx, args); }; });
}

const RegisterCommands kRegister(50, Register);

}  // namespace
}  // namespace swiss::cli
