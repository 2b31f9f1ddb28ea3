// "enter", "card" and "missing-scores": board score entry on the command line, typed through the
// same score-entry screen model as the desktop program, the card it shows, and the missing-scores
// listing.
#include <charconv>
#include <ostream>
#include <string>
#include <vector>

#include "app/safe_text.h"
#include "app/text.h"
#include "cli/cli_app.h"
#include "entry/missing_scores.h"
#include "entry/scores_screen.h"
#include "store/lifecycle.h"

namespace swiss::cli {
namespace {

// Picks one card; an empty section means the first section in the list.
struct CardChoice {
  int slot = 0;
  int round = 0;
  int table = 0;
  std::string section;
};

struct EnterArgs {
  CardChoice card;
  int board = 0;
  bool us_style = false, omit_last_zero = false, omit_vul_check = false;
  std::vector<std::string> entries;
};

// Succeeds only if the whole string is one integer: "12x" and "" fail, "-3" passes, and an
// out-of-range value sets ec and fails.
bool ParseInt(const std::string& s, int& value) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  return ec == std::errc() && end == s.data() + s.size();
}

// Shows the text through the workspace's UI messages, then gives the refused exit code.
int Refuse(CliContext& ctx, const std::string& text) {
  ctx.ws.ui.Message(text);
  return kExitRefused;
}

// Loads the event and shows the card of the chosen section, round and table on the screen model.
int OpenCard(CliContext& ctx, ScoresScreen& screen, const CardChoice& c) {
  Workspace& ws = ctx.ws;
  std::string missing = "Event " + std::to_string(c.slot) + " does not exist";
  // The range check comes before loading; a failed LoadNewEvent returns without a message of its
  // own from here.
  if (c.slot < 1 || c.slot > kMaxSlots) return Refuse(ctx, missing);
  if (!LoadNewEvent(ws, c.slot)) return kExitRefused;
  const EventRecord& ev = ws.Current();
  if (ev.SlotNumber == 0) return Refuse(ctx, missing);
  if (ev.EventKind != kKindMultiSection && ev.EventKind != kKindMultiSession) {
    return Refuse(ctx, "Event " + std::to_string(c.slot) + " has no sections to score");
  }
  if (!screen.Form_Load()) return kExitRefused;
  // The first section is selected at once, so without --section the card comes from it.
  screen.cboSection_Click(0);
  if (!c.section.empty()) {
    // By name (the first section of that name), else by position in the section list.
    int index = -1, position = 0;
    // An exact name match wins; only then is a number read as a 1-based position, so "2" picks the
    // second section unless a section is named "2".
    for (size_t i = 0; i < screen.cboSection.size() && index < 0; ++i) {
      if (screen.cboSection[i] == c.section) index = static_cast<int>(i);
    }
    if (index < 0 && ParseInt(c.section, position) && position >= 1 &&
        position <= static_cast<int>(screen.cboSection.size())) {
      index = position - 1;
    }
    if (index < 0) return Refuse(ctx, "Section " + c.section + " not found");
    screen.cboSection_Click(index);
  }
  // Gives the index of value in a combo's number list, or -1.
  auto find = [](const std::vector<int>& list, int value) {
    for (size_t i = 0; i < list.size(); ++i) {
      if (list[i] == value) return static_cast<int>(i);
    }
    return -1;
  };
  // Section, round and table are clicked in that order, each looked up in the list as it stands
  // after the previous click.
  int r = find(screen.cboRound, c.round);
  if (r < 0) return Refuse(ctx, "Round " + std::to_string(c.round) + " is not in this section");
  screen.cboRound_Click(r);
  int t = find(screen.cboTable, c.table);
  if (t < 0) return Refuse(ctx, "Table " + std::to_string(c.table) + " is not in this section");
  screen.cboTable_Click(t);
  return kExitOk;
}

int RunEnter(CliContext& ctx, const EnterArgs& a) {
  ScoresScreen screen(ctx.ws);
  if (int rc = OpenCard(ctx, screen, a.card); rc != kExitOk) return rc;
  // These options can only switch ticks on; a tick already on stays on.
  screen.chkUSStyle = screen.chkUSStyle || a.us_style;
  screen.chkNoTrailZeros = screen.chkNoTrailZeros || a.omit_last_zero;
  screen.chkOmitVulCheck = screen.chkOmitVulCheck || a.omit_vul_check;
  // Typing starts at row 1, or at the row of --board; RowOfBoard gives 0 for a board not on the
  // card.
  screen.row = 1;
  if (a.board != 0) {
    screen.row = screen.RowOfBoard(a.board);
    if (screen.row == 0) {
      return Refuse(ctx, "Board " + std::to_string(a.board) + " is not on this card");
    }
  }
  // Entries are typed in order; the first refused entry stops the run, and those typed before it
  // stay entered.
  for (const std::string& entry : a.entries) {
    if (!screen.TypeEntry(entry)) return kExitRefused;
  }
  return kExitOk;
}

// Trims each cell, passes it through ListingField and joins the cells with '|'.
std::string Joined(const auto& cells) {
  std::string line;
  for (size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) line += '|';
    line += ListingField(Trim(cells[i]));
  }
  return line;
}

int RunCard(CliContext& ctx, const CardChoice& c) {
  ScoresScreen screen(ctx.ws);
  if (int rc = OpenCard(ctx, screen, c); rc != kExitOk) return rc;
  for (const CardRow& row : screen.card) {
    // Only the columns before kColScore are printed.
    std::vector<std::string> cells(row.cells.begin(), row.cells.begin() + kColScore);
    ctx.out << Joined(cells) << '\n';
  }
  for (const SummaryRow& row : screen.summary) ctx.out << Joined(row) << '\n';
  return kExitOk;
}

int RunMissing(CliContext& ctx, int slot, int round, bool all_boards) {
  std::string missing = "Event " + std::to_string(slot) + " does not exist";
  if (slot < 1 || slot > kMaxSlots) return Refuse(ctx, missing);
  if (!LoadNewEvent(ctx.ws, slot)) return kExitRefused;
  if (ctx.ws.Current().SlotNumber == 0) return Refuse(ctx, missing);
  std::vector<MissingRow> rows;
  // Round 0 lists every round; the count returned is printed as Entries=.
  int n = BMShowScores(ctx.ws, rows, round, 0, all_boards);
  for (const MissingRow& row : rows) ctx.out << Joined(row) << '\n';
  ctx.out << "Entries=" << n << '\n';
  return kExitOk;
}

constexpr const char* kEnterUsage =
    "Usage: enter SLOT --round R --table T [--section NAME] [--board B] [--us-style] "
    "[--omit-last-zero] [--omit-vul-check] ENTRY...";

// The words after "enter": options by name, the first other word is the slot and every further
// one an entry, so that "-620" is typed as an entry. "--" ends the options.
bool ParseEnter(const std::vector<std::string>& words, EnterArgs& a, std::string& error) {
  // "3 --round 2 --table 5 -620 4S=N" gives slot 3 and entries "-620" and "4S=N"; options are
  // still read after entries, and after "--" even "--board" becomes an entry.
  bool options = true, have_slot = false, have_round = false, have_table = false;
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string& w = words[i];
    // Reads the number after an option and steps past it; a missing or non-numeric value sets the
    // error.
    auto value = [&](int& out) {
      if (i + 1 >= words.size() || !ParseInt(words[i + 1], out)) {
        error = w + " needs a number";
        return false;
      }
      ++i;
      return true;
    };
    if (options && w == "--") {
      options = false;
    } else if (options && w == "--round") {
      if (!value(a.card.round)) return false;
      have_round = true;
    } else if (options && w == "--table") {
      if (!value(a.card.table)) return false;
      have_table = true;
    } else if (options && w == "--board") {
      if (!value(a.board)) return false;
    } else if (options && w == "--section") {
      if (i + 1 >= words.size()) {
        error = "--section needs a name";
        return false;
      }
      a.card.section = words[++i];
    } else if (options && w == "--us-style") {
      a.us_style = true;
    } else if (options && w == "--omit-last-zero") {
      a.omit_last_zero = true;
    } else if (options && w == "--omit-vul-check") {
      a.omit_vul_check = true;
    } else if (!have_slot) {
      if (!ParseInt(w, a.card.slot)) {
        error = "SLOT must be a number: " + w;
        return false;
      }
      have_slot = true;
    } else {
      a.entries.push_back(w);
    }
  }
  // The required parts are checked after all the words, since options may come in any order.
  if (!have_slot || !have_round || !have_table) {
    error = "SLOT, --round and --table are required";
    return false;
  }
  return true;
}

void Register(CLI::App& root, Action& chosen) {
  // RunCli may run several times in one process (tests), so the parsed values are reset here.
  static CardChoice card;
  static int slot = 0, round = 0;
  static bool all_boards = false;
  // The statics are reset here so values from an earlier parse do not remain.
  card = {};
  slot = round = 0;
  all_boards = false;

  auto* enter = root.add_subcommand(
      "enter",
      "Type results into the score cell of a table's card, one ENTRY per board, as a scorer "
      "would (each ENTRY's keys, then Enter unless a trailing -/+ or a one-letter command has "
      "accepted it)");
  enter->allow_extras();
  // With prefix_command and allow_extras, CLI11 stops parsing at the first positional word and
  // leaves all words to ParseEnter, so a word such as "-620" is not taken for an option.
  enter->prefix_command();
  enter->footer(kEnterUsage);
  enter->callback([enter, &chosen] {
    std::vector<std::string> words = enter->remaining();
    // The words are captured by value, so the action keeps its own copy until it runs.
    chosen = [words](CliContext& ctx) {
      EnterArgs a;
      std::string error;
      if (!ParseEnter(words, a, error)) {
        ctx.err << "enter: " << error << '\n' << kEnterUsage << '\n';
        return kExitUsage;
      }
      return RunEnter(ctx, a);
    };
  });

  auto* show = root.add_subcommand(
      "card",
      "Print a table's card: Bd|Vul|Contract|D|Lead|NS+|NS-|IMP1|IMP2 per board, then "
      "NS|TEAM|MPs|VPs|ADJ and EW|TEAM|MPs|VPs|ADJ");
  show->add_option("SLOT", card.slot, "Event slot")->required();
  show->add_option("--round", card.round, "Round")->required();
  show->add_option("--table", card.table, "Table")->required();
  // Here the section is matched by name only, through the same lookup as enter.
  show->add_option("--section", card.section, "Section name (default the first)");
  show->callback([&chosen] { chosen = [](CliContext& ctx) { return RunCard(ctx, card); }; });

  auto* miss = root.add_subcommand("missing-scores",
                                   "List the boards still to be scored (or all boards in play): "
                                   "Table|Rd|NS|EW|Bd|Triple, then Entries=N");
  miss->add_option("SLOT", slot, "Event slot")->required();
  miss->add_option("--round", round, "Round (default all rounds)");
  // Without --all-boards, only boards still to be scored are listed.
  miss->add_flag("--all-boards", all_boards, "Every board in play, scored or not");
  miss->callback([&chosen] {
    chosen = [](CliContext& ctx) { return RunMissing(ctx, slot, round, all_boards); };
  });
}

const RegisterCommands kRegister(40, Register);

}  // namespace
}  // namespace swiss::cli
