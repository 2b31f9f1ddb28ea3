// "lineup", "props" and "prizes": the seating line-up, the team properties and the prize list of
// an event from the command line, driven through the same screen models as the desktop program.
#include <array>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/safe_text.h"
#include "app/text.h"
#include "cli/cli_app.h"
#include "setup/lineup_screen.h"
#include "setup/prizes_screen.h"
#include "setup/props_screen.h"
#include "setup/seating.h"
#include "store/data_files.h"
#include "store/lifecycle.h"

namespace swiss::cli {
namespace {

// Writes a usage message to err; callers return kExitUsage.
bool ValidSlot(CliContext& ctx, const char* command, int slot) {
  if (slot >= 1 && slot <= kMaxSlots) return true;
  ctx.err << command << ": SLOT must be 1.." << kMaxSlots << '\n';
  return false;
}

// Loads the event as opening it from the event list does; false (after a message) when the slot
// holds no event.
bool OpenEvent(CliContext& ctx, int slot) {
  // Reads the record into a separate object first, so a missing event is reported before
  // LoadNewEvent changes the current event. A failed read or a zero SlotNumber counts as no event.
  auto rec = std::make_unique<EventRecord>();
  if (!ReadEventRecord(ctx.ws, slot, *rec) || rec->SlotNumber == 0) {
    ctx.ws.ui.Message("Event " + std::to_string(slot) + " does not exist");
    return false;
  }
  return LoadNewEvent(ctx.ws, slot);
}

// Returns kExitRefused, so callers can return its result directly.
int NoTeam(CliContext& ctx, int team, int slot) {
  ctx.ws.ui.Message("Team " + std::to_string(team) + " is not in event " + std::to_string(slot));
  return kExitRefused;
}

// ---- lineup ----

struct LineupOptions {
  int slot = 0;
  int team = 0;
  int round = 0;
  std::string ns, ew;
  bool copy_to_end = false;
  bool init = false;
  bool list = false;
};

// "A,B" -> two squad members 0..8; false when the text is not that.
bool ParsePair(const std::string& text, std::array<int, 2>& pair) {
  std::vector<std::string> parts = Split(text, ',');
  if (parts.size() != 2) return false;
  for (size_t i = 0; i < 2; ++i) {
    const std::string t = Trim(parts[i]);
    if (t.empty() || t.size() > 1 || t[0] < '0' || t[0] > '0' + kMaxPlayers) return false;
    pair[i] = t[0] - '0';
  }
  return true;
}

// Covers rounds up to RoundCount, capped at kMaxRounds. Teams with no lineup are skipped, and
// only_team 0 lists every team. Seats print in N, S, E, W order.
int ListLineups(CliContext& ctx, const LineupScreen& screen, int only_team) {
  const int rounds = ctx.ws.Current().RoundCount;
  for (int t = 1; t <= screen.TeamCount(); ++t) {
    if (only_team != 0 && t != only_team) continue;
    const LineupGrid* lineup = TeamLineup(ctx.ws, t);
    if (lineup == nullptr) continue;
    for (int r = 1; r <= rounds && r <= kMaxRounds; ++r) {
      ctx.out << t << '|' << r;
      for (int seat = kSeatN; seat <= kSeatW; ++seat) ctx.out << '|' << int{(*lineup)(seat, r)};
      ctx.out << '\n';
    }
  }
  return kExitOk;
}

// Starts from the round's stored seats, so only the pairs given change. With only --ns 1,2, E and
// W keep their members.
int SeatTeam(CliContext& ctx, LineupScreen& screen, const LineupOptions& o) {
  if (o.team < 1 || o.team > screen.TeamCount()) return NoTeam(ctx, o.team, o.slot);
  if (o.round < 1 || o.round > static_cast<int>(screen.lstRound.size())) {
    ctx.ws.ui.Message("Round " + std::to_string(o.round) + " is not in event " +
                      std::to_string(o.slot));
    return kExitRefused;
  }
  LineupGrid& lineup = *TeamLineup(ctx.ws, o.team);
  std::array<int, 4> seats{};
  // seats holds N, S, E, W at indices 0 to 3; the NS pair fills 0 and 1, the EW pair fills 2 and
  // 3.
  for (int s = kSeatN; s <= kSeatW; ++s) seats[static_cast<size_t>(s - 1)] = lineup(s, o.round);
  std::array<int, 2> pair{};
  if (!o.ns.empty()) {
    if (!ParsePair(o.ns, pair)) {
      ctx.err << "lineup: --ns takes two squad members 0.." << kMaxPlayers << ", e.g. 1,2\n";
      return kExitUsage;
    }
    seats[0] = pair[0];
    seats[1] = pair[1];
  }
  if (!o.ew.empty()) {
    if (!ParsePair(o.ew, pair)) {
      ctx.err << "lineup: --ew takes two squad members 0.." << kMaxPlayers << ", e.g. 3,4\n";
      return kExitUsage;
    }
    seats[2] = pair[0];
    seats[3] = pair[1];
  }
  // As on the screen, nobody sits in two seats of one round.
  for (size_t i = 0; i < seats.size(); ++i) {
    for (size_t j = i + 1; j < seats.size(); ++j) {
      // Zero is skipped, so several empty seats in one round are allowed. "--ns 1,2 --ew 2,3" is
      // refused over member 2.
      if (seats[i] != 0 && seats[i] == seats[j]) {
        ctx.ws.ui.Message("Squad member " + std::to_string(seats[i]) +
                          " cannot sit in two seats in round " + std::to_string(o.round));
        return kExitRefused;
      }
    }
  }
  // Seats are saved as text, one pair per call.
  SaveNSPlayers(ctx.ws, o.team, o.round, std::to_string(seats[0]), std::to_string(seats[1]));
  SaveEWPlayers(ctx.ws, o.team, o.round, std::to_string(seats[2]), std::to_string(seats[3]));
  // Copied after saving, so the rounds that follow get the new seats.
  if (o.copy_to_end) CopyLineup(ctx.ws, o.team, o.round);
  return kExitOk;
}

int RunLineup(CliContext& ctx, const LineupOptions& o) {
  if (!ValidSlot(ctx, "lineup", o.slot)) return kExitUsage;
  // Seat mode needs --team plus at least one of --ns, --ew or --copy-to-end. "--team 2 --round 1"
  // alone selects no mode and is a usage error.
  const bool seat = o.team > 0 && (!o.ns.empty() || !o.ew.empty() || o.copy_to_end);
  // --init takes no team, while --list may take one to limit the listing.
  if (o.init + seat + o.list != 1 || (o.init && o.team > 0)) {
    ctx.err << "lineup: give one of --init, --team N --round R [--ns A,B] [--ew C,D] "
               "[--copy-to-end], or --list [--team N]\n";
    return kExitUsage;
  }
  if (!OpenEvent(ctx, o.slot)) return kExitRefused;
  LineupScreen screen(ctx.ws);
  screen.Form_Load();
  if (o.list) return ListLineups(ctx, screen, o.team);
  if (o.init) {
    screen.InitialiseAll();
    ctx.ws.ui.Message("Initialisation Complete");
  } else if (int rc = SeatTeam(ctx, screen, o); rc != kExitOk) {
    return rc;
  }
  // Leaving through Return saves as the screen does; success is judged by reaching the event menu.
  screen.cmdReturn_Click();
  return screen.leave == LineupScreen::Leave::kEventMenu ? kExitOk : kExitRefused;
}

void RegisterLineup(CLI::App& root, Action& chosen) {
  static LineupOptions o;
  o = LineupOptions{};
  auto* cmd = root.add_subcommand(
      "lineup",
      "Seating line-up: lineup SLOT --team N --round R --ns A,B --ew C,D [--copy-to-end] | "
      "--init | --list [--team N]");
  cmd->add_option("SLOT", o.slot, "Event slot")->required();
  cmd->add_option("--team", o.team, "Team number");
  cmd->add_option("--round", o.round, "Round number");
  cmd->add_option("--ns", o.ns, "Squad members in seats N and S (0 leaves a seat empty)");
  cmd->add_option("--ew", o.ew, "Squad members in seats E and W (0 leaves a seat empty)");
  cmd->add_flag("--copy-to-end", o.copy_to_end, "Repeat the round's line-up to the last round");
  cmd->add_flag("--init", o.init, "Initialise All Lineups: 1, 2, 3, 4 in every round");
  cmd->add_flag("--list", o.list, "One line per team and round: TEAM|ROUND|N|S|E|W");
  cmd->callback([&chosen] { chosen = [](CliContext& ctx) { return RunLineup(ctx, o); }; });
}

// ---- props ----

struct PropsOptions {
  int slot = 0;
  int team = 0;
  std::string adjust, category, strat, lrt_exempt, carry;
  bool has_adjust = false, has_category = false, has_strat = false, has_lrt = false,
       has_carry = false;
  bool list = false;
};

// Types `text` into cell (r, c) as an operator would: a blank opens the edit box, Enter ends it.
// False when the entry was refused (its message has been shown).
bool TypeInto(PropertiesScreen& screen, int r, int c, const std::string& text) {
  screen.msgProps_Click(r, c);
  screen.msgProps_KeyPress(" ");
  screen.txtEdit = text;
  screen.txtEdit_KeyDown(PropsKey::kEnter);
  // Success is judged by reading the cell back. An entry the screen stores in any other form also
  // reads as refused.
  return screen.Cell(r, c) == text;
}

int ListProps(CliContext& ctx, const PropertiesScreen& screen) {
  for (int r = 1; r <= screen.LastRow(); ++r) {
    // The team cell holds the number and then the name after the first blank. "3 Lions" gives the
    // name "Lions", and a cell with no blank gives an empty name.
    const std::string team = Trim(screen.Cell(r, PropertiesScreen::kColTeam));
    const size_t blank = team.find(' ');
    ctx.out << screen.teams[static_cast<size_t>(r - 1)].team << '|'
            << ListingField(blank == std::string::npos ? "" : Trim(team.substr(blank)));
    for (int c :
         {PropertiesScreen::kColAdj, PropertiesScreen::kColCat, PropertiesScreen::kColStr}) {
      ctx.out << '|' << ListingField(screen.Cell(r, c));
    }
    ctx.out << '|' << (screen.Ticked(r) ? "yes" : "no") << '|'
            << screen.Cell(r, PropertiesScreen::kColCF) << '\n';
  }
  return kExitOk;
}

int RunProps(CliContext& ctx, const PropsOptions& o) {
  if (!ValidSlot(ctx, "props", o.slot)) return kExitUsage;
  // Exactly one of --list and --team must be given: both, or neither, is a usage error.
  if (o.list == (o.team > 0)) {
    ctx.err << "props: give --team N with the properties to set, or --list\n";
    return kExitUsage;
  }
  // --carry is checked before the event is opened, so a non-numeric value changes nothing.
  if (o.has_carry && !IsNumeric(o.carry)) {
    ctx.err << "props: --carry takes a number of VPs\n";
    return kExitUsage;
  }
  if (!OpenEvent(ctx, o.slot)) return kExitRefused;
  PropertiesScreen screen(ctx.ws);
  screen.Form_Load();
  if (o.list) return ListProps(ctx, screen);
  const int r = screen.RowOfTeam(o.team);
  if (r == 0) return NoTeam(ctx, o.team, o.slot);
  using P = PropertiesScreen;
  // Only a refused adjustment stops before OK, so nothing is saved. The results of the other
  // columns are not checked here.
  if (o.has_adjust && !TypeInto(screen, r, P::kColAdj, o.adjust)) return kExitRefused;
  if (o.has_category) TypeInto(screen, r, P::kColCat, o.category);
  if (o.has_strat) TypeInto(screen, r, P::kColStr, o.strat);
  if (o.has_carry) TypeInto(screen, r, P::kColCF, o.carry);
  // The click is made only when the current tick differs from the wanted one, so after it the tick
  // matches --lrt-exempt.
  if (o.has_lrt && screen.Ticked(r) != (o.lrt_exempt == "yes"))
    screen.msgProps_Click(r, P::kColLRx);
  screen.cmdOK_Click();
  // OK succeeds only when the screen returns to the event menu.
  return screen.leave == PropertiesScreen::Leave::kEventMenu ? kExitOk : kExitRefused;
}

void RegisterProps(CLI::App& root, Action& chosen) {
  static PropsOptions o;
  o = PropsOptions{};
  auto* cmd = root.add_subcommand(
      "props",
      "Team properties: props SLOT --team N [--adjust VPS] [--category TEXT] [--strat A|B|C|D] "
      "[--lrt-exempt yes|no] [--carry VPS] | --list");
  cmd->add_option("SLOT", o.slot, "Event slot")->required();
  cmd->add_option("--team", o.team, "Team number");
  cmd->add_option("--adjust", o.adjust, "VP adjustment (rounded to 2 decimals)")
      ->each([](const std::string&) { o.has_adjust = true; });
  cmd->add_option("--category", o.category, "Category, up to 4 characters")
      ->each([](const std::string&) { o.has_category = true; });
  cmd->add_option("--strat", o.strat, "Strat level")
      ->check(CLI::IsMember({"A", "B", "C", "D"}, CLI::ignore_case))
      ->each([](const std::string&) { o.has_strat = true; });
  cmd->add_option("--lrt-exempt", o.lrt_exempt, "Exclude from LRT rating")
      ->check(CLI::IsMember({"yes", "no"}))
      ->each([](const std::string&) { o.has_lrt = true; });
  cmd->add_option("--carry", o.carry, "Carry-forward VPs (rounded to 2 decimals)")
      ->each([](const std::string&) { o.has_carry = true; });
  cmd->add_flag("--list", o.list, "One line per team: TEAM|NAME|ADJ|CAT|STR|LRX|CF");
  cmd->callback([&chosen] { chosen = [](CliContext& ctx) { return RunProps(ctx, o); }; });
}

// ---- prizes ----

struct PrizesOptions {
  int slot = 0;
  std::string set;
  bool has_set = false;
  bool list = false;
};

// Selects the cell, clears it, then presses each byte of the CP1252 form of the text as a key, so
// non-ASCII letters arrive as single keys.
void TypeText(PrizesScreen& screen, int r, int c, const std::string& text) {
  screen.msgPrizes_Click(r, c);
  screen.msgPrizes_Delete();
  for (unsigned char ch : Utf8ToCp1252(text)) screen.msgPrizes_KeyPress(ch);
}

int RunPrizes(CliContext& ctx, const PrizesOptions& o) {
  if (!ValidSlot(ctx, "prizes", o.slot)) return kExitUsage;
  // Exactly one of --set and --list: both, or neither, is a usage error.
  if (o.list == o.has_set) {
    ctx.err << "prizes: give --set \"CAT:PLACES,...\" or --list\n";
    return kExitUsage;
  }
  std::vector<std::pair<std::string, std::string>> rows;
  if (o.has_set) {
    // Empty items are skipped, so a trailing comma is accepted. Each item splits at its first
    // colon: "P:3,1:4" gives ("P","3") and ("1","4").
    for (const std::string& item : Split(o.set, ',')) {
      if (Trim(item).empty()) continue;
      const size_t colon = item.find(':');
      if (colon == std::string::npos) {
        ctx.err << "prizes: each row is CATEGORY:PLACES, e.g. P:3\n";
        return kExitUsage;
      }
      rows.emplace_back(Trim(item.substr(0, colon)), Trim(item.substr(colon + 1)));
    }
    // Too many rows is a usage error, reported before the event is opened.
    if (rows.size() > PrizesScreen::kRows) {
      ctx.err << "prizes: at most " << PrizesScreen::kRows << " rows\n";
      return kExitUsage;
    }
  }
  if (!OpenEvent(ctx, o.slot)) return kExitRefused;
  PrizesScreen screen(ctx.ws);
  screen.Form_Load();
  if (o.list) {
    // Lists the stored record rather than the screen, stopping at the first blank category.
    const EventRecord& ev = ctx.ws.Current();
    for (int i = 1; i <= ev.Prizes.kCount && !ev.Prizes(i).PrizeCategory.Blank(); ++i) {
      ctx.out << ev.Prizes(i).PrizeCategory.Get() << ':' << int{ev.Prizes(i).Places} << '\n';
    }
    return kExitOk;
  }
  // Every row is typed, and rows past those given are cleared. With two rows given, rows 3 up to
  // kRows end blank, so old prize rows do not survive.
  for (int r = 1; r <= PrizesScreen::kRows; ++r) {
    const bool used = r <= static_cast<int>(rows.size());
    TypeText(screen, r, PrizesScreen::kColCategory, used ? rows[r - 1].first : "");
    TypeText(screen, r, PrizesScreen::kColPlaces, used ? rows[r - 1].second : "");
  }
  screen.cmdOK_Click();
  // OK succeeds only when the screen returns to the event details.
  return screen.leave == PrizesScreen::Leave::kEventDetails ? kExitOk : kExitRefused;
}

void RegisterPrizes(CLI::App& root, Action& chosen) {
  static PrizesOptions o;
  o = PrizesOptions{};
  auto* cmd =
      root.add_subcommand("prizes", "Prize list: prizes SLOT --set \"P:3,1:4,V:1,...\" | --list");
  cmd->add_option("SLOT", o.slot, "Event slot")->required();
  cmd->add_option("--set", o.set, "Category:places rows in priority order")
      ->each([](const std::string&) { o.has_set = true; });
  cmd->add_flag("--list", o.list, "The stored prize rows, CATEGORY:PLACES one per line");
  cmd->callback([&chosen] { chosen = [](CliContext& ctx) { return RunPrizes(ctx, o); }; });
}

// Registers the three subcommands on the same root; they share one chosen action.
void Register(CLI::App& root, Action& chosen) {
  RegisterLineup(root, chosen);
  RegisterProps(root, chosen);
  RegisterPrizes(root, chosen);
}

const RegisterCommands kRegister(60, Register);

}  // namespace
}  // namespace swiss::cli
