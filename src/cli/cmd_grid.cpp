// "grid": writes the grid a screen's print button would show in the grid viewer, through the
// viewer's own writers, and prints the file's path.
//   grid SLOT WHAT [--round R] [--table T] [--section N] --format text|csv|html|xls|xlsx
//        [--out FILE]
#include <functional>
#include <map>
#include <ostream>
#include <string>

#include "cli/cli_app.h"
#include "entry/match_results_screen.h"
#include "entry/scores_screen.h"
#include "movement/assignments_screen.h"
#include "movement/ranking_source.h"
#include "output/flex_viewer.h"
#include "reports/collect_chart_report.h"
#include "setup/lineup_screen.h"
#include "setup/names_screen.h"
#include "store/data_files.h"
#include "store/event_list_screen.h"
#include "store/lifecycle.h"

namespace swiss::cli {
namespace {

// Writes the grid of one screen of an event to a file in one of five formats, and prints the
// file's path. RunGrid checks the arguments, loads the event and calls the fill function chosen
// from Whats. That function drives the screen to its print button, which shows a grid in the
// viewer. The viewer's shown counter must have moved for the grid to count. The viewer's grid is
// then written with WriteFlexFile, to --out or to the viewer's own file path. Formats and Whats
// also supply the allowed values for the option checks in Register.
struct GridArgs {
  int slot = 0;
  std::string what;
  int round = 0;
  int table = 0;
  // 1-based, as the user gives it; Scores turns it into a list position.
  int section = 1;
  std::string format = "text";
  std::string out;
};

struct Format {
  int kind;
  // Used for the default file name when --out is not given.
  const char* extension;
};

const std::map<std::string, Format>& Formats() {
  static const std::map<std::string, Format> formats{{"text", {kFlexText, ".txt"}},
                                                     {"csv", {kFlexCsv, ".csv"}},
                                                     {"html", {kFlexHtml, ".htm"}},
                                                     {"xls", {kFlexExcel, ".xls"}},
                                                     {"xlsx", {kFlexXlsx, ".xlsx"}}};
  return formats;
}

// Gives the message and returns false, so callers can refuse in a single return.
bool Refuse(Workspace& ws, const std::string& text) {
  ws.ui.Message(text);
  return false;
}

// Maps a round or table number to its position in the screen's list, or -1 when it is absent.
int IndexOf(const std::vector<int>& list, int value) {
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i] == value) return static_cast<int>(i);
  }
  return -1;
}

// The score card of one table in one round (default: the section's first table).
bool Scores(Workspace& ws, const GridArgs& a) {
  ScoresScreen s(ws);
  if (!s.Form_Load()) return false;
  // Only the upper end is checked here; --section is at least 1 by its option check.
  if (a.section > static_cast<int>(s.cboSection.size())) {
    return Refuse(ws, "Section " + std::to_string(a.section) + " not found");
  }
  s.cboSection_Click(a.section - 1);
  // Example: with rounds {1,2,3} in the list, --round 3 is position 2. A round not in the section
  // is refused.
  int r = IndexOf(s.cboRound, a.round);
  if (r < 0) return Refuse(ws, "Round " + std::to_string(a.round) + " is not in this section");
  s.cboRound_Click(r);
  // With no --table the first table is used; an empty table list gives -1 and is refused.
  int t = a.table > 0 ? IndexOf(s.cboTable, a.table) : (s.cboTable.empty() ? -1 : 0);
  if (t < 0) return Refuse(ws, "Table " + std::to_string(a.table) + " is not in this section");
  s.cboTable_Click(t);
  s.cmdPrint_Click();
  return true;
}

bool Results(Workspace& ws, const GridArgs& a) {
  // A ResultsMode of 0 means the event takes board scores and has no match results screen.
  if (ws.Current().ResultsMode == 0) return Refuse(ws, "This event takes board scores");
  MatchResultsScreen s(ws);
  if (!s.Form_Load(false)) return false;
  // Round R is list position R-1, so R must not exceed the number of rounds in the list.
  if (a.round > static_cast<int>(s.cboRound.size())) {
    return Refuse(ws, "Round " + std::to_string(a.round) + " is not assigned");
  }
  // The click runs only when the screen did not already open on that round.
  if (a.round != s.round()) s.cboRound_Click(a.round - 1);
  s.cmdPrint_Click();
  return true;
}

bool Assignments(Workspace& ws, const GridArgs& a, bool sitters) {
  auto ranking = MakeRankingSource();
  AssignmentsScreen s(ws, *ranking);
  s.Form_Load();
  // Round 0 (no --round) leaves the round the screen loaded with.
  if (a.round > 0) {
    s.cboInRound = a.round;
    s.cboInRound_Click();
  }
  sitters ? s.cmdPrintSitters_Click() : s.cmdPrintGrid_Click();
  return true;
}

bool Lineups(Workspace& ws, const GridArgs&) {
  LineupScreen s(ws);
  s.Form_Load();
  s.chkAllTeams = true;
  s.cmdPrint_Click();
  return true;
}

bool PlayerNames(Workspace& ws, const GridArgs&) {
  NamesScreen s(ws);
  s.Form_Load();
  s.cmdPrintNames_Click();
  // This print button leaves its grid in print_grid, so it is shown in the viewer here.
  ShowFlexGrid(ws, s.print_grid, "Members");
  return true;
}

bool Events(Workspace& ws, const GridArgs&) {
  EventListScreen s(ws);
  s.Form_Load();
  s.cmdPrintEvents_Click();
  const EventListScreen::PrintRequest& rq = s.print_request();
  // The list's print request is turned into a viewer grid.
  ListViewToFlex(ws, {rq.headers, rq.rows}, 0, rq.title, rq.layout);
  return true;
}

bool Collect(Workspace& ws, const GridArgs& a) {
  ShowFlexGrid(ws, CollectChartGrid(ws, a.round), "CollectChart");
  return true;
}

struct What {
  // When true, RunGrid refuses the command unless --round is given.
  bool needs_round;
  std::function<bool(Workspace&, const GridArgs&)> fill;
};

const std::map<std::string, What>& Whats() {
  static const std::map<std::string, What> whats{
      {"scores", {true, Scores}},
      {"results", {true, Results}},
      {"assigns",
       {false, [](Workspace& ws, const GridArgs& a) { return Assignments(ws, a, false); }}},
      {"sitters",
       {false, [](Workspace& ws, const GridArgs& a) { return Assignments(ws, a, true); }}},
      {"lineups", {false, Lineups}},
      {"names", {false, PlayerNames}},
      {"events", {false, Events}},
      {"collect", {true, Collect}},
  };
  return whats;
}

int RunGrid(CliContext& ctx, const GridArgs& a) {
  Workspace& ws = ctx.ws;
  const What& what = Whats().at(a.what);
  // Checked before any data is read, so a missing --round is a usage error even for a missing
  // slot.
  if (what.needs_round && a.round == 0) {
    ctx.err << "grid " << a.what << " needs --round\n";
    return kExitUsage;
  }
  auto rec = std::make_unique<EventRecord>();
  if (!ReadEventRecord(ws, a.slot, *rec) || rec->SlotNumber == 0) {
    ws.ui.Message("Event " + std::to_string(a.slot) + " does not exist");
    return kExitRefused;
  }
  // Every WHAT except "events" works only on control events, which are multi-section or
  // multi-session.
  if (a.what != "events" && rec->EventKind != kKindMultiSection &&
      rec->EventKind != kKindMultiSession) {
    ws.ui.Message("Event " + std::to_string(a.slot) + " is not a control event");
    return kExitRefused;
  }
  if (!LoadNewEvent(ws, a.slot)) return kExitRefused;
  // Remembered so the check below can tell whether the fill function actually put a grid in the
  // viewer.
  const int shown = Flex(ws).shown;
  // A fill that returns true but shows no grid still counts as refused, and nothing is written.
  if (!what.fill(ws, a) || Flex(ws).shown == shown) return kExitRefused;
  const Format& f = Formats().at(a.format);
  // Without --out, the viewer's own file path is used, with the format's extension.
  const std::string path = a.out.empty() ? FlexScreen(ws).FilePath(f.extension) : a.out;
  WriteFlexFile(ws, Flex(ws).grid, f.kind, path, 2);
  ctx.out << path << '\n';
  return kExitOk;
}

void Register(CLI::App& root, Action& chosen) {
  static GridArgs args;
  args = GridArgs{};
  auto* cmd = root.add_subcommand("grid", "Write the grid a screen shows in the grid viewer");
  cmd->add_option("SLOT", args.slot, "Event slot")->required()->check(CLI::Range(1, kMaxSlots));
  std::vector<std::string> whats;
  // The WHAT and --format checks are built from the same maps RunGrid looks up, so at() always
  // finds the key.
  for (const auto& [name, w] : Whats()) whats.push_back(name);
  cmd->add_option("WHAT", args.what,
                  "scores, results, assigns, sitters, lineups, names, events or collect")
      ->required()
      ->check(CLI::IsMember(whats));
  cmd->add_option("--round", args.round, "Round (scores, results, collect; assigns, sitters)")
      ->check(CLI::Range(1, kMaxRounds));
  cmd->add_option("--table", args.table, "Table of the score card (default: the first)")
      ->check(CLI::Range(1, kMaxTables));
  cmd->add_option("--section", args.section, "Section of the score card (default: 1)")
      ->check(CLI::Range(1, kMaxComponents));
  std::vector<std::string> formats;
  for (const auto& [name, f] : Formats()) formats.push_back(name);
  cmd->add_option("--format", args.format, "text, csv, html, xls or xlsx")
      ->check(CLI::IsMember(formats));
  cmd->add_option("--out", args.out, "File to write (default: the viewer's file in Reports)");
  cmd->callback([&chosen] { chosen = [](CliContext& ctx) { return RunGrid(ctx, args); }; });
}

const RegisterCommands kRegister(57, Register);

}  // namespace
}  // namespace swiss::cli
