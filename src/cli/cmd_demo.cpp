// "demo [--data DIR] [--teams N] [--rounds R] [--boards B] [--sections S] [--seed N] [--no-hands]":
// a complete event played through the program's own commands - create, names, each round's draw,
// a random but plausible result typed for every board on both tables - then the ranking,
// match-score and history reports in text and HTML, and a dealt set of hands (Demo.pbn in the
// data folder) attached to the event, with its hand records and travellers (--no-hands leaves
// them out, and with them the slow double-dummy analysis). Prints the seed and the report paths.
#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/text.h"
#include "cli/cli_app.h"
#include "publish/deals.h"
#include "publish/xml_layout.h"

namespace swiss::cli {
namespace {

struct DemoArgs {
  std::string data;
  int teams = 24;
  int rounds = 7;
  int boards = 6;
  int sections = 1;
  unsigned seed = 0;
  bool seed_given = false;
  bool hands = true;
};

// Runs one command of this program in-process; its output lines, or nothing after a failure
// (whose messages are passed on).
bool Command(CliContext& ctx, const std::string& data, std::vector<std::string> args,
             std::vector<std::string>* lines = nullptr) {
  args.insert(args.begin(), {"--data", data, "--yes"});
  std::ostringstream out, err;
  std::istringstream in;
  int rc = RunCli(args, out, err, in, false);
  if (rc != kExitOk) {
    ctx.err << "demo: " << Trim(err.str()) << '\n';
    return false;
  }
  if (lines != nullptr) *lines = Split(out.str(), '\n');
  return true;
}

// A plausible result: mostly part scores and games made or one off, now and then a slam or a
// passed-out board.
std::string RandomEntry(std::mt19937& gen) {
  static const char* kSuits[] = {"C", "D", "H", "S", "NT"};
  static const char* kSeats[] = {"N", "E", "S", "W"};
  std::uniform_int_distribution<int> pct(0, 99), suit(0, 4), seat(0, 3), level(1, 4);
  int p = pct(gen);
  if (p < 3) return "0";  // passed out
  int l = p < 6 ? 6 : level(gen);
  std::string result;
  int r = pct(gen);
  if (r < 45) {
    result = "=";
  } else if (r < 70) {
    result = "+" + std::to_string(1 + (r % 2 == 0 && l < 6 ? 1 : 0));
  } else {
    result = "-" + std::to_string(1 + (r % 3 == 0 ? 1 : 0));
  }
  return std::to_string(l) + kSuits[suit(gen)] + result + kSeats[seat(gen)];
}

std::string Person(std::mt19937& gen) {
  static const char* kFirst[] = {"Ann",  "Bob",  "Cath", "Dave", "Eve",  "Fred", "Gill", "Hugh",
                                 "Iris", "Jack", "Kate", "Liam", "Mary", "Nick", "Olga", "Paul"};
  static const char* kLast[] = {"Archer", "Baker",  "Carter", "Dixon", "Evans",  "Fisher",
                                "Green",  "Hughes", "Irwin",  "Jones", "Knight", "Lewis",
                                "Morris", "Nolan",  "Owen",   "Price"};
  std::uniform_int_distribution<int> f(0, 15), l(0, 15);
  return std::string(kFirst[f(gen)]) + " " + kLast[l(gen)];
}

// A dealt set of hands for the boards played, attached to the event and printed with analysis.
bool AttachHands(CliContext& ctx, const DemoArgs& a, const std::string& slot,
                 std::vector<std::string>& lines) {
  swiss::DealTable deals;
  deals.first = 1;
  deals.last = std::min(kMaxDealBoards, a.rounds * a.boards);
  for (int b = deals.first; b <= deals.last; ++b) {
    deals.boards[static_cast<size_t>(b)] = ShuffledDeal(a.seed + static_cast<unsigned>(b));
  }
  std::string pbn = (std::filesystem::path(a.data) / "Demo.pbn").string();
  WriteTextFile(pbn, DealsToPBN(deals));
  if (!Command(ctx, a.data, {"handrecords", slot, "--session", "1", "--attach", pbn, "--dd"},
               &lines) ||
      lines.empty()) {
    return false;
  }
  ctx.out << Trim(lines.front()) << '\n';
  if (!Command(ctx, a.data, {"report", slot, "travellers", "--with", "hand-records"}, &lines)) {
    return false;
  }
  for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
    if (!Trim(*it).empty()) {
      ctx.out << Trim(*it) << '\n';
      break;
    }
  }
  return true;
}

int Demo(CliContext& ctx, DemoArgs a) {
  if (a.data.empty()) a.data = ctx.ws.startup.DataFolder;
  if (!a.seed_given) a.seed = std::random_device{}();
  std::mt19937 gen(a.seed);
  ctx.out << "Seed " << a.seed << '\n';
  int tables = std::max(2, (a.teams + 2 * a.sections - 1) / (2 * a.sections));
  std::vector<std::string> create{"event",         "create",
                                  "--name",        "Demo Swiss Teams",
                                  "--date",        "05/03/2026",
                                  "--club",        "Demo Club",
                                  "--club-number", "1234",
                                  "--rounds",      std::to_string(a.rounds),
                                  "--board-set",   std::to_string(a.boards),
                                  "--short-set",   std::to_string(std::max(1, a.boards / 2)),
                                  "--vp-scale",    "7"};
  for (int s = 0; s < a.sections; ++s) {
    create.push_back("--section");
    create.push_back(fmt::format("{}/{}:{}", static_cast<char>('A' + 2 * s),
                                 static_cast<char>('B' + 2 * s), tables));
  }
  std::vector<std::string> lines;
  if (!Command(ctx, a.data, create, &lines) || lines.empty()) return kExitRefused;
  std::string slot;
  for (const auto& l : lines) {
    if (!Trim(l).empty()) slot = Trim(l);
  }
  int teams = 2 * tables * a.sections;
  for (int t = 1; t <= teams; ++t) {
    std::string players;
    for (int p = 0; p < 4; ++p) players += (p ? "," : "") + Person(gen);
    if (!Command(ctx, a.data,
                 {"names", slot, "--team", std::to_string(t), "--team-name",
                  "Team " + std::to_string(t), "--players", players})) {
      return kExitRefused;
    }
  }
  for (int r = 1; r <= a.rounds; ++r) {
    if (!Command(ctx, a.data, {"draw", slot})) return kExitRefused;
    if (!Command(ctx, a.data, {"assigns", slot, "--round", std::to_string(r)}, &lines)) {
      return kExitRefused;
    }
    for (const auto& line : lines) {
      // "P/M t|home|away|first board|..."
      std::vector<std::string> cells = Split(line, '|');
      if (cells.size() < 3 || Trim(cells[1]) == "0" || Trim(cells[2]) == "0") continue;
      std::vector<std::string> head = Split(cells[0], ' ');
      if (head.size() < 2) continue;
      std::vector<std::string> pair = Split(head[0], '/');
      for (const auto& section : pair) {
        std::vector<std::string> enter{"enter",   slot,          "--round",   std::to_string(r),
                                       "--table", Trim(head[1]), "--section", section};
        for (int b = 0; b < a.boards; ++b) enter.push_back(RandomEntry(gen));
        if (!Command(ctx, a.data, enter)) return kExitRefused;
      }
    }
  }
  if (a.hands && !AttachHands(ctx, a, slot, lines)) return kExitRefused;
  for (const char* kind : {"ranks", "matchscores", "history"}) {
    for (const char* format : {"text", "html"}) {
      std::vector<std::string> report{"report", slot, kind, "--format", format};
      if (std::string(kind) == "ranks") {
        report.insert(report.end(), {"--with", "match-scores", "--with", "tie-break"});
      }
      if (!Command(ctx, a.data, report, &lines)) return kExitRefused;
      for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        if (!Trim(*it).empty()) {
          ctx.out << Trim(*it) << '\n';
          break;
        }
      }
    }
  }
  return kExitOk;
}

void Register(CLI::App& root, Action& chosen) {
  static DemoArgs args;
  args = DemoArgs{};
  auto* demo = root.add_subcommand("demo", "Play a complete random event and write its reports");
  demo->add_option("--data", args.data, "Data folder for the event (default the program's)");
  demo->add_option("--teams", args.teams, "Teams (default 24)")->check(CLI::Range(4, kMaxTeams));
  demo->add_option("--rounds", args.rounds, "Rounds (default 7)")->check(CLI::Range(1, kMaxRounds));
  demo->add_option("--boards", args.boards, "Boards per match (default 6)")
      ->check(CLI::Range(2, 32));
  demo->add_option("--sections", args.sections, "Section pairs (default 1)")
      ->check(CLI::Range(1, kMaxComponents / 2));
  demo->add_option("--seed", args.seed, "Random seed (default: a new one, printed)")
      ->each([](const std::string&) { args.seed_given = true; });
  demo->add_flag("!--no-hands", args.hands, "Leave out the dealt hands and their analysis");
  demo->callback([&chosen] { chosen = [](CliContext& ctx) { return Demo(ctx, args); }; });
}

const RegisterCommands kRegister(90, Register);

}  // namespace
}  // namespace swiss::cli
