// "result" and "results": match results on the command line, entered by team through the same
// match-result screen model as the desktop program, and the round's results grid.
//   result SLOT --round R --team N --result X [--split Y]: the team box, then the result box
//     (with --split the two "Split Res" boxes, X for the team and Y for its opponent); the
//     confirmation is answered by --yes / --no; then OK. Exit 1 when refused or not confirmed.
//   results SLOT --round R: SECTION|TABLE|HOME|AWAY|HOMERESULT|AWAYRESULT per grid row, then
//     Awaiting=N.
#include <optional>
#include <ostream>
#include <string>

#include "app/safe_text.h"
#include "app/text.h"
#include "cli/cli_app.h"
#include "entry/match_results_screen.h"
#include "entry/scores_screen.h"
#include "store/lifecycle.h"

namespace swiss::cli {
namespace {

struct ResultArgs {
  int slot = 0;
  int round = 0;
  int team = 0;
  std::string result;
  std::optional<std::string> split;
};

int Refuse(CliContext& ctx, const std::string& text) {
  ctx.ws.ui.Message(text);
  return kExitRefused;
}

// Loads the event and shows the round on the screen model. save_first: as the screen opens for
// entry (Cancel returns there); a listing leaves the files alone.
int OpenRound(CliContext& ctx, MatchResultsScreen& screen, int slot, int round, bool save_first) {
  Workspace& ws = ctx.ws;
  std::string missing = "Event " + std::to_string(slot) + " does not exist";
  if (slot < 1 || slot > kMaxSlots) return Refuse(ctx, missing);
  if (!LoadNewEvent(ws, slot)) return kExitRefused;
  const EventRecord& ev = ws.Current();
  if (ev.SlotNumber == 0) return Refuse(ctx, missing);
  if (ev.EventKind != kKindMultiSection && ev.EventKind != kKindMultiSession) {
    return Refuse(ctx, "Event " + std::to_string(slot) + " is not a control event");
  }
  if (ev.ResultsMode == 0) {
    return Refuse(ctx, "Event " + std::to_string(slot) + " takes board scores, not match results");
  }
  if (ev.LastAssignedRound == 0) return Refuse(ctx, "Please assign Round 1");
  if (!screen.Form_Load(save_first)) return kExitRefused;
  if (round < 1 || round > static_cast<int>(screen.cboRound.size())) {
    return Refuse(ctx, "Round " + std::to_string(round) + " is not assigned");
  }
  if (round != screen.round()) screen.cboRound_Click(round - 1);
  return screen.round() == round ? kExitOk : kExitRefused;
}

int RunResult(CliContext& ctx, const ResultArgs& a) {
  MatchResultsScreen screen(ctx.ws);
  if (int rc = OpenRound(ctx, screen, a.slot, a.round, true); rc != kExitOk) return rc;
  size_t shown = ctx.ui.messages().size();
  screen.txtTeam = std::to_string(a.team);
  screen.txtTeam_KeyPress(kKeyEnter);
  if (screen.entry_row() < 0) return kExitRefused;
  if (a.split) {
    screen.txtSplit1 = a.result;
    screen.txtSplit1_KeyPress(kKeyEnter);
    if (screen.focus != ResultFocus::kSplit2) return kExitRefused;
    screen.txtSplit2 = *a.split;
    screen.txtSplit2_KeyPress(kKeyEnter);
  } else {
    screen.txtResult = a.result;
    screen.txtResult_KeyPress(kKeyEnter);
  }
  if (!screen.last_error.empty()) return kExitRefused;
  bool entered = screen.entry_row() < 0;  // the entry is cleared once the result is in the grid
  screen.cmdOK_Click();
  if (!screen.closed || ctx.ui.messages().size() != shown) return kExitRefused;
  return entered ? kExitOk : kExitRefused;
}

int RunResults(CliContext& ctx, int slot, int round) {
  MatchResultsScreen screen(ctx.ws);
  size_t shown = ctx.ui.messages().size();
  if (int rc = OpenRound(ctx, screen, slot, round, false); rc != kExitOk) return rc;
  for (const ResultRow& row : screen.msgResults) {
    const auto& c = row.cells;
    ctx.out << ListingField(c[kResSection]) << '|' << c[kResTable] << '|' << c[kResHome] << '|'
            << c[kResAway] << '|' << c[kResHomeResult] << '|' << c[kResAwayResult] << '\n';
  }
  ctx.out << "Awaiting=" << screen.msgAwaiting.size() << '\n';
  return ctx.ui.messages().size() == shown ? kExitOk : kExitRefused;
}

void Register(CLI::App& root, Action& chosen) {
  // RunCli may run several times in one process (tests), so the parsed values are reset here.
  static ResultArgs args;
  static int slot = 0, round = 0;
  args = {};
  slot = round = 0;

  auto* result = root.add_subcommand(
      "result",
      "Enter one match result by team as the match-results screen does: the team, its result "
      "(IMPs or VPs as the event takes them), the confirmation (--yes / --no), then OK");
  result->add_option("SLOT", args.slot, "Event slot")->required();
  result->add_option("--round", args.round, "Round")->required();
  result->add_option("--team", args.team, "Team number")->required();
  result->add_option("--result", args.result, "The team's result")->required();
  result->add_option("--split", args.split,
                     "Split result: the opponents' own result (--result is the team's)");
  result->callback([&chosen] { chosen = [](CliContext& ctx) { return RunResult(ctx, args); }; });

  auto* results = root.add_subcommand(
      "results",
      "Print a round's match results: SECTION|TABLE|HOME|AWAY|HOMERESULT|AWAYRESULT "
      "per table, then Awaiting=N");
  results->add_option("SLOT", slot, "Event slot")->required();
  results->add_option("--round", round, "Round")->required();
  results->callback(
      [&chosen] { chosen = [](CliContext& ctx) { return RunResults(ctx, slot, round); }; });
}

const RegisterCommands kRegister(41, Register);

}  // namespace
}  // namespace swiss::cli
