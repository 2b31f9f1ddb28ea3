// "event create" and "event set": the event details screen driven from the command line. The
// options fill the screen's controls, then OK is pressed, so every check and message is the
// screen's own.
#include <algorithm>
#include <map>
#include <memory>
#include <optional>

#include "app/text.h"
#include "cli/cli_app.h"
#include "cli/event_command.h"
#include "setup/details_lists.h"
#include "setup/details_screen.h"
#include "store/data_files.h"
#include "store/lifecycle.h"

namespace swiss::cli {
namespace {

// Builds the event details screen, fills its controls from the command-line options, and presses
// OK, so the screen itself does every check and writes every message. Register binds one shared
// DetailsOptions to the create and set subcommands. Parsing fills the options, and the chosen
// RunCreate or RunSet then loads the screen. ApplyMovementOptions sets the country, movement,
// board and layout controls, which only create uses. ApplyEventOptions sets the name, date, people
// and scoring controls, which both commands use. A bad option value gives kExitUsage. A refusal by
// the screen or the store gives kExitRefused.
struct DetailsOptions {
  int slot = 0;
  // Each unset optional leaves that control as Form_Load or the fixed defaults left it.
  std::optional<std::string> name, date, club, club_number, country, director, scorer;
  // Always used: create applies it even when --movement is not given, so "uk" is the default.
  std::string movement = "uk";
  bool round_robin = false;
  std::optional<int> board_set, short_set, high_board, t1_low_board, t3_low_board;
  // Comma-separated rounds per session; create requires it, so it is never left unset there.
  std::string rounds;
  // One entry per --section, in order; entry i fills section row i.
  std::vector<std::string> sections;
  std::optional<std::string> scoring, results;
  std::optional<int> vp_scale;
};

// Held in a function-local static so the option bindings made in Register still point at live
// fields when the command runs after parsing.
DetailsOptions& Options() {
  static DetailsOptions options;
  return options;
}

const std::map<std::string, MovementStyle> kMovements = {
    {"uk", MovementStyle::kUK},
    {"usa", MovementStyle::kAmerican},
    {"aus", MovementStyle::kAustralian},
    {"aus-multi", MovementStyle::kAustralianMulti}};
// The mapped numbers are the list positions that ApplyEventOptions stores in cboScoring.
const std::map<std::string, int> kScoring = {{"imps", 0}, {"bam", 1}};
// The mapped numbers are stored straight into the screen's ResultsMode.
const std::map<std::string, int> kResults = {{"board", 0}, {"imps", 1}, {"vps", 2}};

// Puts DD/MM/YYYY into the three date lists; false when it cannot be shown there.
bool SetDate(DetailsScreen& s, const std::string& text) {
  // Example: "05/11/2023" splits into {"05","11","2023"}; anything other than three numeric parts
  // is refused.
  auto parts = Split(text, '/');
  if (parts.size() != 3 || !IsNumeric(parts[0]) || !IsNumeric(parts[1]) || !IsNumeric(parts[2])) {
    return false;
  }
  // The day is only checked against 1..31 here; anything finer is left to the screen's own checks
  // when OK is pressed.
  const int day = std::stoi(parts[0]), month = std::stoi(parts[1]), year = std::stoi(parts[2]);
  if (day < 1 || day > 31 || month < 1 || month > 12 || year < kFirstListYear ||
      year > kLastListYear) {
    return false;
  }
  // The lists are zero-based, so day 5 goes in position 4 and month 11 in position 10. The year
  // goes in position year minus kFirstListYear.
  s.cboDay = day - 1;
  s.cboMonth = month - 1;
  s.cboYear = year - kFirstListYear;
  return true;
}

// The options shared by create and set; a usage problem is written to err.
bool ApplyEventOptions(DetailsScreen& s, const DetailsOptions& o, std::ostream& err) {
  if (o.name) s.txtEventName = *o.name;
  // A date is parsed only when given. An unshowable date stops every later option from being
  // applied.
  if (o.date && !SetDate(s, *o.date)) {
    err << "--date: expected DD/MM/YYYY with a year from " << kFirstListYear << " to "
        << kLastListYear << '\n';
    return false;
  }
  if (o.club) s.txtClubName = *o.club;
  if (o.director) s.txtDirector = *o.director;
  if (o.scorer) s.txtScorer = *o.scorer;
  // The IsMember check in AddEventOptions limits the values, so at() always finds the key.
  if (o.scoring) s.cboScoring = kScoring.at(*o.scoring);
  if (o.vp_scale) {
    const auto& list = VPScaleList();
    // The code must match an entry of VPScaleList before it is turned into a list position. An
    // unknown code such as 99 is reported here instead of reaching VPScalePositionOfCode.
    if (std::none_of(list.begin(), list.end(),
                     [&](const auto& e) { return e.code == *o.vp_scale; })) {
      err << "--vp-scale: no scale has code " << *o.vp_scale << '\n';
      return false;
    }
    s.cboVPScale = VPScalePositionOfCode(*o.vp_scale);
  }
  // As with scoring, the IsMember check guarantees the key exists.
  if (o.results) s.ResultsMode = kResults.at(*o.results);
  return true;
}

// Create-only controls: club number, country, movement, board sets and the session and section
// grids. Any problem is written to err and returns false.
bool ApplyMovementOptions(DetailsScreen& s, const DetailsOptions& o, std::ostream& err) {
  if (o.club_number) s.txtClubHRANumber = *o.club_number;
  // With no --country, England is still applied, so a new event does not inherit another country
  // from the screen.
  const std::string country = o.country.value_or("England");
  if (CountryPosition(country) < 0) {
    err << "--country: " << country << " is not in the country list\n";
    return false;
  }
  // The click handler runs only when the country actually changes.
  if (country != s.cboCountry) {
    s.cboCountry = country;
    s.cboCountry_Click();
  }
  // The IsMember check on --movement guarantees the key exists.
  s.Movement = kMovements.at(o.movement);
  s.chkRoundRobin = o.round_robin;
  if (o.board_set) s.cboBoardSet = *o.board_set;
  if (o.short_set) s.cboShortSet = *o.short_set;
  if (o.high_board) s.cboHighBoard = *o.high_board;
  if (o.t1_low_board) s.cboT1LowBoard = *o.t1_low_board;
  if (o.t3_low_board) s.cboT3LowBoard = *o.t3_low_board;

  // Example: "--rounds 7, 6" gives {"7"," 6"}, and Trim stores "7" and "6" in the first two
  // session columns.
  auto rounds = Split(o.rounds, ',');
  if (rounds.size() > static_cast<size_t>(kSessionColumns)) {
    err << "--rounds: at most " << kSessionColumns << " sessions\n";
    return false;
  }
  // The whole grid is cleared first, so columns past the given rounds are empty rather than left
  // over from an earlier event.
  s.msgSession.fill({});
  for (size_t i = 0; i < rounds.size(); ++i) s.msgSession[i] = Trim(rounds[i]);

  if (o.sections.size() > static_cast<size_t>(kSectionRows)) {
    err << "--section: at most " << kSectionRows << " rows\n";
    return false;
  }
  // Cleared for the same reason as the sessions: rows past the given sections are empty.
  s.msgSection.fill({});
  for (size_t i = 0; i < o.sections.size(); ++i) {
    const std::string& text = o.sections[i];
    // The last colon splits off the table count, so a name may itself contain a colon.
    const size_t colon = text.rfind(':');
    if (colon == std::string::npos) {
      err << "--section: expected PRIMARY/MIRROR:TABLES, got " << text << '\n';
      return false;
    }
    const std::string names = text.substr(0, colon);
    const size_t slash = names.find('/');
    SectionRow& row = s.msgSection[i];
    // Example: "North/South:7" gives primary "North", mirror "South" and tables "7". The
    // Australian form "A:5" has no slash, so primary is "A" and mirror is empty.
    row.primary = names.substr(0, slash);
    row.mirror = slash == std::string::npos ? std::string() : names.substr(slash + 1);
    row.tables = text.substr(colon + 1);
  }
  return true;
}

int RunCreate(CliContext& ctx) {
  const DetailsOptions& o = Options();
  // The new event is created in the store before the screen opens; a full event list refuses the
  // command.
  if (!CreateEvent(ctx.ws)) {
    ctx.ws.ui.Message("Error - Event List is Full!");
    return kExitRefused;
  }
  DetailsScreen screen(ctx.ws);
  screen.Form_Load();
  // Fixed defaults, so that a script gets the same event whatever the last screen left behind.
  screen.cboScoring = 0;
  // Scale code 7 is the documented default of --vp-scale.
  screen.cboVPScale = VPScalePositionOfCode(7);
  screen.ResultsMode = 0;
  // Short-circuit: if the movement options fail, the event options are never applied; either
  // failure is a usage error.
  if (!ApplyMovementOptions(screen, o, ctx.err) || !ApplyEventOptions(screen, o, ctx.err)) {
    return kExitUsage;
  }
  // For create, only a return to the event list counts as success. Any other next screen means the
  // screen refused the details and has already given its own message.
  if (screen.cmdOK_Click() != DetailsNext::kEventList) return kExitRefused;
  // Prints the control event's slot, so a script can use it in later commands.
  ctx.out << screen.select_slot() << '\n';
  return kExitOk;
}

int RunSet(CliContext& ctx) {
  const DetailsOptions& o = Options();
  auto& ws = ctx.ws;
  // SLOT has no range check on its option, so it is checked here against 1..kMaxSlots.
  if (o.slot < 1 || o.slot > kMaxSlots) {
    ctx.err << "event set: SLOT must be 1.." << kMaxSlots << '\n';
    return kExitUsage;
  }
  auto rec = std::make_unique<EventRecord>();
  // Slot number 0 in the stored record means the slot is free.
  if (!ReadEventRecord(ws, o.slot, *rec) || rec->SlotNumber == 0) {
    ctx.ws.ui.Message("Event " + std::to_string(o.slot) + " does not exist");
    return kExitRefused;
  }
  if (!LoadNewEvent(ws, o.slot)) return kExitRefused;
  // A created event with no movement yet has no details to change; only create can set it up.
  if (ws.Current().EventKind == kKindCreated) {
    ctx.ws.ui.Message("Event " + std::to_string(o.slot) + " has no movement yet; use event create");
    return kExitRefused;
  }
  DetailsScreen screen(ws);
  screen.Form_Load();
  // Set applies only the event options, so the movement, country and sections of an existing event
  // cannot be changed this way.
  if (!ApplyEventOptions(screen, o, ctx.err)) return kExitUsage;
  // For set, success is the screen going on to the event menu; any other result is a refusal.
  return screen.cmdOK_Click() == DetailsNext::kEventMenu ? kExitOk : kExitRefused;
}

// Adds the options that create and set share. --name and --date are left out because create
// requires them and set does not.
void AddEventOptions(CLI::App* cmd, DetailsOptions& o) {
  cmd->add_option("--club", o.club, "Club name");
  cmd->add_option("--director", o.director, "Tournament director");
  cmd->add_option("--scorer", o.scorer, "Scorer");
  cmd->add_option("--scoring", o.scoring, "imps (IMPs to VPs) or bam (point a board)")
      ->check(CLI::IsMember({"imps", "bam"}));
  // The code is checked against the scale list at run time in ApplyEventOptions, not here.
  cmd->add_option("--vp-scale", o.vp_scale, "VP scale code (7 WBF discrete)");
  cmd->add_option("--results", o.results, "board (board scores), imps or vps (match results)")
      ->check(CLI::IsMember({"board", "imps", "vps"}));
}

void Register(CLI::App& root, Action& chosen) {
  DetailsOptions& o = Options();
  // Reset before binding, so values parsed in an earlier run cannot leak into this one.
  o = DetailsOptions{};  // RunCli may run several times in one process (tests)
  CLI::App* event = EventCommand(root);

  auto* create = event->add_subcommand(
      "create", "Create an event: its components and the control event; prints the control slot");
  create->add_option("--name", o.name, "Event name")->required();
  create->add_option("--date", o.date, "Date of the event, DD/MM/YYYY")->required();
  create->add_option("--club-number", o.club_number, "The club's number with its national body");
  create->add_option("--country", o.country, "Country of the club (default England)");
  AddEventOptions(create, o);
  create->add_option("--movement", o.movement, "uk, usa, aus or aus-multi (default uk)")
      ->check(CLI::IsMember({"uk", "usa", "aus", "aus-multi"}));
  create->add_flag("--round-robin", o.round_robin, "Assign a complete round robin");
  create->add_option("--board-set", o.board_set, "Boards per match")->check(CLI::Range(1, 32));
  create->add_option("--short-set", o.short_set, "Boards per match in a short triple")
      ->check(CLI::Range(1, 32));
  create->add_option("--high-board", o.high_board, "USA: highest board in play")
      ->check(CLI::Range(20, 56));
  create->add_option("--t1-low-board", o.t1_low_board, "USA: first board of triple table 1")
      ->check(CLI::Range(1, 48));
  create
      ->add_option("--t3-low-board", o.t3_low_board,
                   "First board of triple table 3 (0 = as triple table 1)")
      ->check(CLI::Range(0, 53));
  create->add_option("--rounds", o.rounds, "Rounds per session: R1[,R2,...]")->required();
  // Repeatable option: each --section adds one row, and extra arguments after it are not taken as
  // more rows.
  create
      ->add_option("--section", o.sections,
                   "PRIMARY/MIRROR:TABLES, one per row (Australian: NAME:TABLES)")
      ->allow_extra_args(false);
  // The callback only records which action to run; the action runs later with the parsed options.
  create->callback([&chosen] { chosen = RunCreate; });

  auto* set = event->add_subcommand("set", "Change the details of an existing event");
  set->add_option("SLOT", o.slot, "Event slot")->required();
  set->add_option("--name", o.name, "Event name");
  set->add_option("--date", o.date, "Date of the event, DD/MM/YYYY");
  AddEventOptions(set, o);
  set->callback([&chosen] { chosen = RunSet; });
}

const RegisterCommands kRegister(31, Register);

}  // namespace
}  // namespace swiss::cli
