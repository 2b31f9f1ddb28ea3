// "names": team names and squads of an event from the command line. Entries are typed into the
// names screen model's cells (the same decoding as on screen) and saved with its OK button.
#include <iostream>

#include "app/safe_text.h"
#include "app/text.h"
#include "cli/cli_app.h"
#include "setup/names_screen.h"
#include "store/lifecycle.h"

namespace swiss::cli {
namespace {

// The has_ flags tell an option given with empty text apart from one not given; the option's
// each() callback sets them. list, import_file and team choose the mode, and Run checks that
// exactly one is given.
struct NamesOptions {
  int slot = 0;
  int team = 0;
  std::string team_name;
  bool has_team_name = false;
  std::string players;
  bool has_players = false;
  std::string import_file;
  bool list = false;
};

// Types `text` into cell (r, c) as an operator would: Delete opens an empty edit box, Enter ends
// it.
void TypeInto(NamesScreen& screen, int r, int c, const std::string& text) {
  screen.msgNames_Click(r, c);
  screen.msgNames_KeyDown(NamesKey::kDelete);
  // The typed text replaces whatever the cell held, because the edit box was opened empty.
  screen.txtEdit = text;
  screen.txtEdit_KeyDown(NamesKey::kEnter);
}

// Players 1 to 4 sit on the team's own row and players 5 and up on the row below, in columns kColN
// to kColN+3. Player 6 is on row r+1, column kColN+1. Rows marked in rows[r].second are skipped.
int List(CliContext& ctx, const NamesScreen& screen) {
  for (int r = 1; r <= screen.LastRow(); ++r) {
    if (screen.rows[static_cast<size_t>(r)].second) continue;
    const auto& cells = screen.msgNames[static_cast<size_t>(r)];
    ctx.out << cells[NamesScreen::kColNo].text << '|'
            << ListingField(cells[NamesScreen::kColTeamName].text);
    for (int p = 1; p <= screen.cboMaxPlayers; ++p) {
      int rr = r + (p > 4 ? 1 : 0);
      int c = NamesScreen::kColN + (p - 1) % 4;
      ctx.out << '|'
              << ListingField(
                     screen.msgNames[static_cast<size_t>(rr)][static_cast<size_t>(c)].text);
    }
    ctx.out << '\n';
  }
  return kExitOk;
}

// RowOfTeam gives 0 for a team not in the event. The entry count is checked before typing, so a
// list that is too long leaves every cell unchanged.
int TypeTeam(CliContext& ctx, NamesScreen& screen, const NamesOptions& o) {
  const int r = screen.RowOfTeam(o.team);
  if (r == 0) {
    ctx.ws.ui.Message("Team " + std::to_string(o.team) + " is not in event " +
                      std::to_string(o.slot));
    return kExitRefused;
  }
  std::vector<std::string> entries;
  if (o.has_players) entries = Split(o.players, ',');
  // With cboMaxPlayers at 6, seven entries are refused.
  if (static_cast<int>(entries.size()) > screen.cboMaxPlayers) {
    ctx.ws.ui.Message("Team " + std::to_string(o.team) + " has at most " +
                      std::to_string(screen.cboMaxPlayers) + " players");
    return kExitRefused;
  }
  if (o.has_team_name) {
    // Turns team names on before typing the name into its column.
    if (!screen.chkTeamNames) screen.chkTeamNames_Click(true);
    TypeInto(screen, r, NamesScreen::kColTeamName, o.team_name);
  }
  for (size_t i = 0; i < entries.size(); ++i) {
    const int p = static_cast<int>(i) + 1;
    // Uses the same row and column layout as List. Each entry is trimmed before it is typed.
    TypeInto(screen, r + (p > 4 ? 1 : 0), NamesScreen::kColN + (p - 1) % 4, Trim(entries[i]));
  }
  return kExitOk;
}

int Run(CliContext& ctx, const NamesOptions& o) {
  // SLOT has no range check at registration, so it is checked here.
  if (o.slot < 1 || o.slot > kMaxSlots) {
    ctx.err << "names: SLOT must be 1.." << kMaxSlots << '\n';
    return kExitUsage;
  }
  // The three mode tests are summed as 0/1 values: "--list --team 3" sums to 2 and is a usage
  // error.
  if (o.list + !o.import_file.empty() + (o.team > 0) != 1) {
    ctx.err << "names: give one of --team N, --import FILE or --list\n";
    return kExitUsage;
  }
  if (!LoadNewEvent(ctx.ws, o.slot)) return kExitRefused;
  NamesScreen screen(ctx.ws);
  screen.Form_Load();
  if (screen.LastRow() < 1) {
    ctx.ws.ui.Message("Event " + std::to_string(o.slot) + " has no teams");
    return kExitRefused;
  }
  if (o.list) return List(ctx, screen);
  if (!o.import_file.empty()) {
    // The import's outcome is judged by the OK step below, as it is on screen.
    screen.ImportNamesFrom(o.import_file);
  } else if (int rc = TypeTeam(ctx, screen, o); rc != kExitOk) {
    return rc;
  }
  screen.cmdOK_Click();
  // The screen returns to the event menu only when OK accepted the entries.
  return screen.leave == NamesScreen::Leave::kEventMenu ? kExitOk : kExitRefused;
}

void Register(CLI::App& root, Action& chosen) {
  static NamesOptions o;
  o = NamesOptions{};
  auto* names = root.add_subcommand(
      "names",
      "Team names and squads: names SLOT --team N [--team-name TEXT] [--players "
      "\"E1,E2,...\"] | --import FILE | --list");
  names->add_option("SLOT", o.slot, "Event slot")->required();
  names->add_option("--team", o.team, "Team number whose cells to type into");
  names->add_option("--team-name", o.team_name, "Team name")->each([](const std::string&) {
    o.has_team_name = true;
  });
  names
      ->add_option("--players", o.players,
                   "Entries for players 1.. (names, player numbers, membership numbers or tags)")
      ->each([](const std::string&) { o.has_players = true; });
  names->add_option("--import", o.import_file, "CSV file of first name, surname pairs");
  names->add_flag("--list", o.list, "One line per team: TEAM|TEAMNAME|P1|...|Pn");
  names->callback([&chosen] { chosen = [](CliContext& ctx) { return Run(ctx, o); }; });
}

const RegisterCommands kRegister(55, Register);

}  // namespace
}  // namespace swiss::cli
