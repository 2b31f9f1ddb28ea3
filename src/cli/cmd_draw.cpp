// "draw", "assigns", "assign", "missing", "sitters" and "status": the assignments screen driven
// from the command line. Options set the screen's ticks, then its buttons are pressed, so every
// check, message and question is the screen's own.
#include <fmt/format.h>

#include <fstream>
#include <optional>

#include "app/safe_text.h"
#include "app/text.h"
#include "cli/cli_app.h"
#include "movement/assignments_screen.h"
#include "movement/team_lists.h"
#include "store/data_files.h"
#include "store/lifecycle.h"

namespace swiss::cli {
namespace {

// One set of parsed options shared by all six commands; each subcommand fills only the fields its
// own options bind, and Register resets the whole struct before parsing.
struct DrawArgs {
  int slot = 0;
  int round = 0;
  bool danish = false, in_section_start = false, allow_rematch = false, remove_top3_fix = false,
       triples_again = false, sitters_in_triple = false;
  // zigzag and no_zigzag are kept apart so that giving neither leaves the screen's loaded zigzag
  // tick as it is.
  bool zigzag = false, no_zigzag = false, long_triple = false, short_triple = false,
       across_field = false, within_section = false;
  std::string pairs;
  // Optional and required, so clearing the list needs an explicit empty value; value_or("") then
  // gives an empty list.
  std::optional<std::string> set;
};

// A function-local static, so the options bound in Register and the command functions run later
// read the same object.
DrawArgs& Args() {
  static DrawArgs args;
  return args;
}

// Loads the control event of the slot; false (with a message) when there is none.
bool LoadControlEvent(CliContext& ctx, int slot) {
  auto rec = std::make_unique<EventRecord>();
  // SlotNumber 0 in the record read back marks an empty slot, reported the same way as a failed
  // read.
  if (!ReadEventRecord(ctx.ws, slot, *rec) || rec->SlotNumber == 0) {
    ctx.ws.ui.Message("Event " + std::to_string(slot) + " does not exist");
    return false;
  }
  // Only multi-section and multi-session events have an assignments screen; any other kind is
  // refused before anything is loaded.
  if (rec->EventKind != kKindMultiSection && rec->EventKind != kKindMultiSession) {
    ctx.ws.ui.Message("Event " + std::to_string(slot) + " is not a control event");
    return false;
  }
  // The result of LoadNewEvent is returned, and it makes this slot the workspace's current event,
  // which the screen then reads.
  return LoadNewEvent(ctx.ws, slot);
}

// Runs body with the assignments screen of the slot's event loaded.
template <class Body>
int WithScreen(CliContext& ctx, Body&& body) {
  if (!LoadControlEvent(ctx, Args().slot)) return kExitRefused;
  // Declared before the screen, which takes it by reference, so it is destroyed only after the
  // screen.
  auto ranking = MakeRankingSource();
  AssignmentsScreen screen(ctx.ws, *ranking);
  // Form_Load fills the screen's lists and ticks from the loaded event before the body changes
  // ticks or presses buttons.
  screen.Form_Load();
  return body(screen);
}

int Draw(CliContext& ctx) {
  const DrawArgs& a = Args();
  return WithScreen(ctx, [&](AssignmentsScreen& s) {
    s.chkDanish = a.danish;
    s.chkInSection = a.in_section_start;
    s.chkAllowRematch = a.allow_rematch;
    s.chkRemoveTop3Fix = a.remove_top3_fix;
    s.chkTriples = a.triples_again;
    s.chkSitters = a.sitters_in_triple;
    // Only when one of the pair was given: --zigzag sets the tick on, --no-zigzag sets it off.
    if (a.zigzag || a.no_zigzag) s.chkZigZag = a.zigzag;
    // The triple options are pressed through their click handlers, while the other ticks are
    // assigned directly.
    if (a.long_triple) s.optLongTriple_Click();
    if (a.short_triple) s.optShortTriple_Click();
    if (a.across_field) s.optInSection = false;
    if (a.within_section) s.optInSection = true;
    // With --round, that round is selected and the selected-round draw pressed; otherwise the
    // next-round draw runs only if its button is enabled, and the status text is shown instead.
    if (a.round > 0) {
      s.cboInRound = a.round;
      s.cmdDrawNextRound_Click();
    } else if (s.cmdDraw_Enabled) {
      s.cmdDraw_Click();
    } else {
      ctx.ws.ui.Message(s.StatusText);
    }
    // The exit code comes from whether the screen records a completed draw, not from which button
    // was pressed.
    return s.LastDrawCompleted() ? kExitOk : kExitRefused;
  });
}

// Selects the round and clicks the combo so the grid is filled; an empty grid means the round has
// no assignments to show.
int ShowRound(CliContext& ctx, AssignmentsScreen& s) {
  s.cboInRound = Args().round;
  s.cboInRound_Click();
  if (s.msgAssigns.empty()) {
    ctx.ws.ui.Message("Pls set Round number");
    return kExitRefused;
  }
  return kExitOk;
}

int Assigns(CliContext& ctx) {
  return WithScreen(ctx, [&](AssignmentsScreen& s) {
    if (int rc = ShowRound(ctx, s); rc != kExitOk) return rc;
    // One line per grid row, "label|home|away|first board|triple", with LONG for triple kind 1,
    // SHORT for 2 and empty otherwise; the demo command splits these cells by '|'.
    for (const AssignRow& row : s.msgAssigns) {
      ctx.out << ListingField(row.label) << '|' << row.ns << '|' << row.ew << '|' << row.first_board
              << '|'
              << (row.triple_kind == 1   ? "LONG"
                  : row.triple_kind == 2 ? "SHORT"
                                         : "")
              << '\n';
    }
    return kExitOk;
  });
}

int Assign(CliContext& ctx) {
  // Pairs are parsed before any event is loaded, so malformed input fails without touching the
  // event: "3-7, 5-1" gives (3,7) and (5,1), while an item "3" is a usage error.
  std::vector<std::pair<std::string, std::string>> cells;
  for (const std::string& item : Split(Args().pairs, ',')) {
    const auto parts = Split(item, '-');
    if (parts.size() != 2) {
      ctx.err << "assign: --pairs wants HOME-AWAY items separated by commas\n";
      return kExitUsage;
    }
    cells.emplace_back(Trim(parts[0]), Trim(parts[1]));
  }
  return WithScreen(ctx, [&](AssignmentsScreen& s) {
    if (int rc = ShowRound(ctx, s); rc != kExitOk) return rc;
    // More pairs than grid rows is refused; with fewer pairs, every remaining row is set to "0",
    // meaning empty.
    if (cells.size() > s.msgAssigns.size()) {
      ctx.err << "assign: round " << Args().round << " has " << s.msgAssigns.size() << " tables\n";
      return kExitUsage;
    }
    for (size_t r = 0; r < s.msgAssigns.size(); ++r) {
      s.msgAssigns[r].ns = r < cells.size() ? cells[r].first : "0";
      s.msgAssigns[r].ew = r < cells.size() ? cells[r].second : "0";
    }
    s.cmdChangeAssigns_Click();
    // The report is printed only if the screen wrote it, with a trailing CR removed so CRLF lines
    // print cleanly.
    if (s.LastReportWritten()) {
      std::ifstream in(AssignReportPath(ctx.ws), std::ios::binary);
      std::string line;
      while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        ctx.out << line << '\n';
      }
    }
    // Success depends on the screen having stored the assignments, even if a report was printed.
    return s.LastAssignStored() ? kExitOk : kExitRefused;
  });
}

// A list of numbers "1,2,3"; false when an item is not a whole number.
bool ParseNumbers(const std::string& text, std::vector<int>& out) {
  // Blank items are skipped, so "" gives no numbers and true, and "1,,2" gives 1 and 2; numbers
  // are appended to out, which is not cleared first.
  for (const std::string& item : Split(text, ',')) {
    const std::string t = Trim(item);
    if (t.empty()) continue;
    // The '.' test rejects decimals such as "2.5" even where IsNumeric accepts them.
    if (!IsNumeric(t) || t.find('.') != std::string::npos) return false;
    out.push_back(std::stoi(t));
  }
  return true;
}

int Missing(CliContext& ctx) {
  std::vector<int> wanted;
  if (!ParseNumbers(Args().set.value_or(""), wanted)) {
    ctx.err << "missing: --set wants team numbers separated by commas\n";
    return kExitUsage;
  }
  return WithScreen(ctx, [&](AssignmentsScreen& s) {
    // Team numbers are checked here rather than before loading, because TeamCount comes from the
    // loaded event.
    for (int team : wanted) {
      if (team < 1 || team > ctx.ws.Current().TeamCount) {
        ctx.err << "missing: there is no team " << team << '\n';
        return kExitUsage;
      }
    }
    // Teams that are missing but not wanted are clicked back, walking from the last line to the
    // first so a click that removes its line leaves the indices still to be visited in place.
    for (size_t i = s.lstMissing.size(); i-- > 0;) {
      const int team = TeamOfListLine(s.lstMissing[i]);
      if (std::find(wanted.begin(), wanted.end(), team) == wanted.end()) s.lstMissing_Click(i);
    }
    // Wanted teams already missing are not in the present list and so are left as they are.
    for (int team : wanted) {
      for (size_t i = 0; i < s.lstPresent.size(); ++i) {
        if (TeamOfListLine(s.lstPresent[i]) == team) {
          // A disabled present list means the missing limit has been reached.
          if (!s.lstPresentEnabled) {
            ctx.err << "missing: at most " << kMaxMissing << " teams can be missing\n";
            return kExitUsage;
          }
          s.lstPresent_Click(static_cast<int>(i));
          break;
        }
      }
    }
    // The changes are kept only through the backup of the current event, whose result decides the
    // exit code.
    return BackupEvent(ctx.ws, ctx.ws.CurrentEvent) ? kExitOk : kExitRefused;
  });
}

int Sitters(CliContext& ctx) {
  std::vector<std::pair<int, int>> wanted;
  for (const std::string& item : Split(Args().set.value_or(""), ',')) {
    if (Trim(item).empty()) continue;
    std::vector<int> pair;
    const auto parts = Split(item, ':');
    // Each item is rechecked as a two-number list: "4:2" gives (4,2), while "4:" becomes "4," and
    // yields one number, so it is refused.
    if (parts.size() != 2 || !ParseNumbers(parts[0] + "," + parts[1], pair) || pair.size() != 2) {
      ctx.err << "sitters: --set wants TEAM:TABLE items separated by commas\n";
      return kExitUsage;
    }
    wanted.emplace_back(pair[0], pair[1]);
  }
  return WithScreen(ctx, [&](AssignmentsScreen& s) {
    while (!s.msgSitters.empty()) s.msgSitters_Click(0);
    for (const auto& [wanted_team, wanted_table] : wanted) {
      // Copies: clang 14 cannot capture structured bindings in a lambda.
      const int team = wanted_team, table = wanted_table;
      auto t = std::find_if(s.msgTeams.begin(), s.msgTeams.end(),
                            [&](const auto& line) { return line.key == team; });
      auto g = std::find_if(s.msgTables.begin(), s.msgTables.end(),
                            [&](const auto& line) { return line.key == table; });
      // A team must appear in the team list while that list is enabled, and a table must appear
      // among the free tables.
      if (!s.msgTeams_Enabled || t == s.msgTeams.end()) {
        ctx.err << "sitters: team " << team << " cannot be made a sitter\n";
        return kExitUsage;
      }
      if (g == s.msgTables.end()) {
        ctx.err << "sitters: table " << table << " is not a free table\n";
        return kExitUsage;
      }
      // The team line is clicked first, then the table line, pairing that team with that table.
      s.msgTeams_Click(static_cast<int>(t - s.msgTeams.begin()));
      s.msgTables_Click(static_cast<int>(g - s.msgTables.begin()));
    }
    return BackupEvent(ctx.ws, ctx.ws.CurrentEvent) ? kExitOk : kExitRefused;
  });
}

int Status(CliContext& ctx) {
  return WithScreen(ctx, [&](AssignmentsScreen& s) {
    // Plain key=value lines, one per value, for scripts to read.
    ctx.out << "NextRound=" << s.NextRound << '\n'
            << "LastCompletedRound=" << s.LastCompleted << '\n'
            << "LastAssignedRound=" << s.LastAssigned << '\n'
            << "Status=" << s.StatusText << '\n';
    return kExitOk;
  });
}

// Every command here takes a required SLOT positional limited to 1..kMaxSlots.
CLI::App* SlotCommand(CLI::App& root, const char* name, const char* help) {
  auto* sub = root.add_subcommand(name, help);
  sub->add_option("SLOT", Args().slot, "Event slot of the control event")
      ->required()
      ->check(CLI::Range(1, kMaxSlots));
  return sub;
}

void Register(CLI::App& root, Action& chosen) {
  Args() = DrawArgs{};  // RunCli may run several times in one process (tests)
  DrawArgs& a = Args();

  auto* draw = SlotCommand(root, "draw",
                           "Do Round R Draw (or, with --round, Do Selected Round Draw) on the "
                           "assignments screen");
  draw->add_option("--round", a.round, "Draw the selected round")->check(CLI::Range(1, kMaxRounds));
  draw->add_flag("--danish", a.danish, "Danish Draw");
  auto* zz = draw->add_flag("--zigzag", a.zigzag, "Australian Rd 1 Zigzag Draw (one Section)");
  draw->add_flag("--no-zigzag", a.no_zigzag, "No round-1 zigzag")->excludes(zz);
  draw->add_flag("--in-section-start", a.in_section_start,
                 "Ensure Teams remain in their Start Section");
  draw->add_flag("--allow-rematch", a.allow_rematch, "Allow Re-Match in different sessions");
  draw->add_flag("--remove-top3-fix", a.remove_top3_fix, "Remove Top 3 Match Fix");
  draw->add_flag("--triples-again", a.triples_again, "Allow Teams in Triple more than once");
  draw->add_flag("--sitters-in-triple", a.sitters_in_triple, "Allow Sitters to play in a Triple");
  auto* lt = draw->add_flag("--long-triple", a.long_triple, "LONG Triple");
  draw->add_flag("--short-triple", a.short_triple, "SHORT Triple")->excludes(lt);
  auto* af = draw->add_flag("--across-field", a.across_field, "Across the Field");
  draw->add_flag("--within-section", a.within_section, "Within Section")->excludes(af);
  draw->callback([&chosen] { chosen = Draw; });

  auto* assigns = SlotCommand(root, "assigns", "The table assignments of a round");
  // draw, assigns and assign bind the same round field; only the chosen subcommand's value is
  // used.
  assigns->add_option("--round", a.round, "Round")->required();
  assigns->callback([&chosen] { chosen = Assigns; });

  auto* assign = SlotCommand(root, "assign", "Set Manual Assignments for a round");
  assign->add_option("--round", a.round, "Round")->required();
  assign->add_option("--pairs", a.pairs, "HOME-AWAY per grid row, in order (0 = empty)")
      ->required();
  assign->callback([&chosen] { chosen = Assign; });

  auto* missing = SlotCommand(root, "missing", "Set the list of missing teams");
  missing->add_option("--set", a.set, "T1,T2,... (\"\" clears the list)")->required();
  missing->callback([&chosen] { chosen = Missing; });

  auto* sitters = SlotCommand(root, "sitters", "Set the list of sitters");
  sitters->add_option("--set", a.set, "TEAM:TABLE,... with global table numbers")->required();
  sitters->callback([&chosen] { chosen = Sitters; });

  auto* status = SlotCommand(root, "status", "The round status of the assignments screen");
  status->callback([&chosen] { chosen = Status; });
}

const RegisterCommands kRegister(40, Register);

}  // namespace
}  // namespace swiss::cli
