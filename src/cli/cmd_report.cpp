// "report SLOT KIND [--round R] [--session S] [--section K] [--team N] [--low-board N]
//  [--high-board N] [--format text|csv|html|xls|xlsx|pdf] [--scroll] [--with OPTION]...
//  [--note TEXT] [--category TEXT]": writes one report file through the same run as the report
// screen and prints its path as the last line. "pdf" writes the PDF beside the text report;
// --scroll writes the scrolling display page.
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/error.h"
#include "cli/cli_app.h"
#include "output/grid_xlsx.h"
#include "output/html_grid.h"
#include "reports/paginate.h"
#include "reports/report_run.h"
#include "store/lifecycle.h"

namespace swiss::cli {
namespace {

// note_given tells an absent --note apart from --note "". high_board starts at kMaxBoards and
// low_board at 0, though a given --low-board must be at least 1.
struct ReportArgs {
  int slot = 0;
  std::string kind;
  int round = 0;
  int session = 0;
  int section = 0;
  int team = 0;
  int low_board = 0;
  int high_board = kMaxBoards;
  std::string format = "text";
  bool scroll = false;
  std::vector<std::string> with;
  std::string note;
  bool note_given = false;
  std::string category;
};

// Register offers exactly these keys as KIND, so Kinds().at in Report does not throw for parsed
// input.
const std::map<std::string, ReportKind>& Kinds() {
  static const std::map<std::string, ReportKind> kinds{
      {"ranks", ReportKind::kRanks},           {"matchscores", ReportKind::kMatchScores},
      {"history", ReportKind::kHistory},       {"vpscale", ReportKind::kVPScale},
      {"clubprint", ReportKind::kClubPrint},   {"assigns", ReportKind::kAssignments},
      {"travellers", ReportKind::kTravellers}, {"tablescores", ReportKind::kTableScores},
      {"checkslips", ReportKind::kCheckSlips}, {"collectchart", ReportKind::kCollectChart},
      {"lineup", ReportKind::kLineup},         {"movement", ReportKind::kMovement}};
  return kinds;
}

// xls and xlsx share the spreadsheet target; the workbook is made afterwards by XlsxBeside. pdf
// uses the text target, and Report also sets the PDF run mode.
const std::map<std::string, PrintTo>& Formats() {
  static const std::map<std::string, PrintTo> formats{{"text", PrintTo::kNotepad},
                                                      {"csv", PrintTo::kCsvFile},
                                                      {"html", PrintTo::kWebTable},
                                                      {"xls", PrintTo::kXlsFile},
                                                      {"xlsx", PrintTo::kXlsFile},
                                                      {"pdf", PrintTo::kNotepad}};
  return formats;
}

// Each --with OPTION names one tick box of the report screen.
const std::map<std::string, bool RankOptions::*>& RankFlags() {
  // Each value is a pointer to a bool member, so one lookup sets the matching option through
  // run.ranks.*ptr.
  static const std::map<std::string, bool RankOptions::*> flags{
      {"boards-played", &RankOptions::boards_played},
      {"imp-quotient", &RankOptions::imp_quotient},
      {"latest-match", &RankOptions::latest_match},
      {"masterpoints", &RankOptions::masterpoints},
      {"match-scores", &RankOptions::match_scores},
      {"nbo-numbers", &RankOptions::nbo_numbers},
      {"next-assigns", &RankOptions::next_assigns},
      {"prizes", &RankOptions::prizes},
      {"session-scores", &RankOptions::session_scores},
      {"session-cf", &RankOptions::session_cf},
      {"strat-awards", &RankOptions::strat_awards},
      {"tie-break", &RankOptions::tie_break},
      {"wins-draws", &RankOptions::wins_draws},
      {"team-name-only", &RankOptions::team_name_only},
      {"team-order", &RankOptions::team_order},
      {"exclude-adjusts", &RankOptions::exclude_adjusts},
      {"include-missing", &RankOptions::include_missing},
      {"omit-unfinished", &RankOptions::omit_unfinished}};
  return flags;
}

// The options of the other reports.
const std::map<std::string, bool ReportRun::*>& RunFlags() {
  // These are pointers into ReportRun itself. Report consults them only for names not found in
  // RankFlags.
  static const std::map<std::string, bool ReportRun::*> flags{
      {"results-only", &ReportRun::results_only},
      {"omit-long-triples", &ReportRun::omit_long_triples},
      {"ximp-pairs", &ReportRun::ximp_pairs},
      {"hand-records", &ReportRun::hand_records},
      {"ns-order", &ReportRun::ns_order},
      {"suit-order", &ReportRun::suit_order},
      // No tick box offers the pair names; the command line does.
      {"pair-names", &ReportRun::pair_names},
      {"collated", &ReportRun::collated},
      {"expanded", &ReportRun::expanded},
      {"exclude-leaders", &ReportRun::exclude_leaders},
      {"condensed", &ReportRun::condensed},
      {"teams-list", &ReportRun::teams_list}};
  return flags;
}

// The allowed --with values are the rank names followed by the run names. Report looks in
// RankFlags first, so a name in both maps would set only the rank option.
std::vector<std::string> OptionNames() {
  std::vector<std::string> names;
  for (const auto& [name, flag] : RankFlags()) names.push_back(name);
  for (const auto& [name, flag] : RunFlags()) names.push_back(name);
  return names;
}

// The page is read whole and its tables are turned into a grid titled by the file stem. The
// workbook is written to the same path with .xlsx, e.g. "ranks.xls" gives "ranks.xlsx" titled
// "ranks". Any exception is shown under FlexToXlsx and yields no path.
std::optional<std::string> XlsxBeside(Workspace& ws, const std::string& page) {
  try {
    std::ifstream in(page, std::ios::binary);
    std::stringstream html;
    html << in.rdbuf();
    const std::string title = std::filesystem::path(page).stem().string();
    const std::string xlsx = std::filesystem::path(page).replace_extension(".xlsx").string();
    FlexToXlsx(ws.startup, xlsx, HtmlTablesToGrid(html.str(), title));
    return xlsx;
  } catch (...) {
    ReportCurrentError(ws.ui, "FlexToXlsx", "modFlexGrid");
    return std::nullopt;
  }
}

int Report(CliContext& ctx, const ReportArgs& args) {
  Workspace& ws = ctx.ws;
  if (!LoadNewEvent(ws, args.slot)) return kExitRefused;
  EventRecord& ev = ws.Current();
  // SlotNumber 0 means the slot holds no event. Unlike the other commands, no event kind or
  // assigned round is required here.
  if (ev.SlotNumber == 0) {
    ws.ui.Message("Event " + std::to_string(args.slot) + " does not exist");
    return kExitRefused;
  }
  ReportRun run;
  // Both lookups are on values the parser has checked against the same names.
  run.kind = Kinds().at(args.kind);
  run.target = Formats().at(args.format);
  if (args.format == "pdf") run.mode = RunMode::kPdf;
  // The scroll mode is set after the PDF mode, so with --format pdf --scroll the scrolling page
  // wins.
  if (args.scroll) run.mode = RunMode::kScroll;
  run.round = args.round;
  run.session = args.session;
  run.section = args.section;
  run.team = args.team;
  run.low_board = args.low_board;
  run.high_board = args.high_board;
  // A command-line run always has hand_on cleared, whatever the screen last held.
  run.hand_on = false;
  // --note "" clears the stored note; without --note it stays.
  if (args.note_given) run.ranks.note = args.note;
  // Without --category the filter is the empty text.
  run.ranks.filter = args.category;
  // Each --with only switches an option on; nothing here turns one off. A repeated name has no
  // further effect.
  for (const auto& w : args.with) {
    if (auto it = RankFlags().find(w); it != RankFlags().end()) {
      run.ranks.*(it->second) = true;
    } else if (auto flag = RunFlags().find(w); flag != RunFlags().end()) {
      run.*(flag->second) = true;
    }
  }
  // One tick box name serves the ranks, the check slips and the assignments alike.
  run.team_order = run.ranks.team_order;
  run.team_names_only = run.ranks.team_name_only;
  FixedLinesPerPage lines;
  auto path = ProduceReport(ws, run, lines);
  if (!path) return kExitRefused;
  // The workbook is made from the spreadsheet page and written beside it.
  if (args.format == "xlsx") path = XlsxBeside(ws, *path);
  // For formats other than xlsx the path is unchanged, so this check only catches a failed
  // workbook.
  if (!path) return kExitRefused;
  ctx.out << *path << '\n';
  return kExitOk;
}

void Register(CLI::App& root, Action& chosen) {
  static ReportArgs args;
  // The args are static because the capture-free action reads them after parsing. They are reset
  // on each registration.
  args = ReportArgs{};
  auto* cmd = root.add_subcommand("report", "Write a report file of an event");
  cmd->add_option("SLOT", args.slot, "Event slot")->required()->check(CLI::Range(1, kMaxSlots));
  // The allowed KIND values come from the map keys, so the check and Kinds() cannot disagree.
  std::vector<std::string> kinds;
  for (const auto& [k, v] : Kinds()) kinds.push_back(k);
  cmd->add_option("KIND", args.kind,
                  "ranks, matchscores, history, vpscale, clubprint, assigns, travellers, "
                  "tablescores, checkslips, collectchart, lineup or movement")
      ->required()
      ->check(CLI::IsMember(kinds));
  cmd->add_option("--round", args.round, "Round (default: all / the last assigned)")
      ->check(CLI::Range(1, kMaxRounds));
  cmd->add_option("--session", args.session, "Session (default: all)")
      ->check(CLI::Range(1, kMaxSessions));
  // A section is a position on the report screen's list, 1 to kMaxComponents/2.
  cmd->add_option("--section", args.section, "Section on the report screen's list (default: all)")
      ->check(CLI::Range(1, kMaxComponents / 2));
  cmd->add_option("--team", args.team,
                  "Team (match scores, table scores, check slips; default: all)")
      ->check(CLI::Range(1, kMaxTeams));
  cmd->add_option("--low-board", args.low_board, "Travellers from this board (default: 1)")
      ->check(CLI::Range(1, kMaxBoards));
  cmd->add_option("--high-board", args.high_board, "Travellers to this board (default: 64)")
      ->check(CLI::Range(1, kMaxBoards));
  cmd->add_option("--format", args.format, "text, csv, html, xls, xlsx or pdf")
      ->check(CLI::IsMember({"text", "csv", "html", "xls", "xlsx", "pdf"}));
  cmd->add_flag("--scroll", args.scroll, "Write the scrolling display page");
  // The option takes repeats, each occurrence adding one name to the vector.
  cmd->add_option("--with", args.with, "A report option (repeatable)")
      ->check(CLI::IsMember(OptionNames()));
  // The validator passes on an empty return and refuses with the returned text, e.g. a
  // 55-character note. The each callback marks the note given on every occurrence, so --note ""
  // still clears the stored note.
  cmd->add_option("--note", args.note, "Ranks note (at most 54 characters)")
      ->check(CLI::Validator(
          [](std::string& s) {
            return s.size() > 54 ? std::string("at most 54 characters") : std::string();
          },
          "TEXT"))
      ->each([](const std::string&) { args.note_given = true; });
  cmd->add_option("--category", args.category, "List only teams of these categories");
  // The callback only chooses the action; Report runs later with the parsed args.
  cmd->callback([&chosen] { chosen = [](CliContext& ctx) { return Report(ctx, args); }; });
}

const RegisterCommands kRegister(55, Register);

}  // namespace
}  // namespace swiss::cli
