/*
 * Backs the event details screen: loads its controls from the current event and the settings,
 * writes them back, and for a new event validates the movement, asks for confirmation, creates two
 * component events for each section row in each session and combines them into a control event.
 * Form_Load sets mode_ from the event kind, and mode_ decides whether OK creates or updates and
 * whether Cancel reloads from the files. LoadEventCode fills codes_ and shown_entries_, which
 * SaveEventDetails reads later, so it must follow any change of country or club name.
 * ValidateNewEvent fills plan_, which ConfirmationText and CreateNewEvent read, and handlers run
 * through Guarded so faults reach the program-wide report.
 */
#include "setup/details_screen.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "admin/settings_catalogue.h"
#include "app/console_ui.h"
#include "app/error.h"
#include "app/failure.h"
#include "app/handler_error.h"
#include "app/safe_text.h"
#include "app/scripted_ui.h"
#include "app/text.h"
#include "setup/club_screen.h"
#include "setup/details_lists.h"
#include "store/lifecycle.h"

namespace swiss {
namespace {

constexpr const char* kForm = "frmDetails";
constexpr const char* kSection = "Event Details";
constexpr const char* kClubDefaults = "Club Defaults";
// Limit on the total rounds summed over all sessions of one event.
constexpr int kMaxRoundsPerEvent = 20;
// At most this many section-slot entries are read, i.e. 36 primary/mirror pairs.
constexpr int kMaxComponentsShown = 72;

std::string StripAngles(std::string s) {
  // Removes every angle bracket, not just an enclosing pair: "<a@b>" gives "a@b".
  s.erase(std::remove_if(s.begin(), s.end(), [](char c) { return c == '<' || c == '>'; }), s.end());
  return s;
}

// Whole number typed in a grid cell or box; nullopt when it is not a number.
std::optional<int> CellNumber(const std::string& text) {
  if (!IsNumeric(text)) return std::nullopt;
  double v = std::stod(Trim(text));
  // Any magnitude above a million, negative included, becomes 1000000, keeping the int conversion
  // in range; smaller values round to nearest, so "2.5" gives 3.
  if (std::fabs(v) > 1e6) return 1000000;
  return static_cast<int>(std::lround(v));
}

std::string Join(const std::vector<std::string>& lines) {
  std::string out;
  for (size_t i = 0; i < lines.size(); ++i) {
    // CRLF goes between lines only, with none after the last.
    if (i) out += kCrLf;
    out += lines[i];
  }
  return out;
}

// Runs a handler, showing a run-time fault as the program-wide message. A question nobody can
// answer (command line without --yes, a test not told about it) is not a fault of the screen and
// goes on to the caller.
template <class Fn, class R = std::invoke_result_t<Fn>>
R Guarded(Ui& ui, const char* procedure, R fallback, Fn&& fn) {
  // result keeps the fallback unless fn returns a value.
  R result = fallback;
  RunHandler(ui, procedure, kForm, [&] { result = fn(); });
  return result;
}

// After CreateEvent or CombineEvents found no slot: with every slot taken the list is full;
// otherwise a file fault stopped it and has been reported already.
void ReportNoSlot(Workspace& ws) {
  // Slots are numbered from 1; one free slot is enough to return with no message.
  for (int n = 1; n <= kMaxSlots; ++n) {
    if (ws.image.SlotInUse(n) == 0) return;
  }
  ws.ui.Message("Error - Event List Full! ");
}

int Clamp(int v, int lo, int hi) { return std::min(std::max(v, lo), hi); }

bool IsAustralian(MovementStyle s) {
  // Both Australian styles halve the typed table counts and use the 4..196 team range in
  // validation.
  return s == MovementStyle::kAustralian || s == MovementStyle::kAustralianMulti;
}

}  // namespace

DetailsScreen::DetailsScreen(Workspace& ws) : ws_(ws) {}
DetailsScreen::~DetailsScreen() = default;

std::string DetailsScreen::NoteText() const {
  if (mode_ != Mode::kCreated) return {};
  return "NB You must set the Movement before you can do Masterpoints, Import Deal or Set Prizes";
}

MovementChoice DetailsScreen::Choice() const {
  MovementChoice m;
  m.style = Movement;
  m.board_set = cboBoardSet;
  m.short_set = cboShortSet;
  // cboT1LowBoard holds a board number (1..48) while the list is zero-based, hence the minus one;
  // cboT3LowBoard is already a position, since position p is board p and 0 is the "same as table
  // 1" entry.
  m.t1_low_board_position = cboT1LowBoard - 1;
  m.t3_low_board_position = cboT3LowBoard;
  return m;
}

void DetailsScreen::Form_Load() {
  Guarded(ws_.ui, "Form_Load", 0, [&] {
    auto& ev = ws_.Current();
    Caption = ws_.EventTitle;
    // Multi-section and multi-session events are control events; component events update in place;
    // every other kind is treated as newly created.
    mode_ = ev.EventKind == kKindMultiSection || ev.EventKind == kKindMultiSession ? Mode::kControl
            : ev.EventKind == kKindComponent ? Mode::kComponent
                                             : Mode::kCreated;
    // Movement starts from the saved settings; a control event then overrides it with its own
    // stored movement.
    FillMovementFromSettings();
    if (mode_ == Mode::kControl) FillFromControlEvent();
    // A component with TeamSlots 0 leaves the table count as it was.
    if (mode_ == Mode::kComponent && ev.TeamSlots != 0) {
      cboNumTables = Clamp(ev.TeamSlots, 0, kMaxTables);
    }
    // Club details must load before event details, since LoadEventCode reads cboCountry and
    // txtClubName.
    LoadClubDetails();
    LoadEventDetails();
    if (mode_ == Mode::kCreated) {
      // A newly created event takes the saved results mode, clamped to 0..2, into the event record
      // itself.
      ev.ResultsMode =
          static_cast<uint8_t>(Clamp(ws_.settings.GetInt(setting::kMatchResultsMode), 0, 2));
    }
    // Stored values outside the lists fall back to position 0.
    ResultsMode = ev.ResultsMode <= 2 ? ev.ResultsMode : 0;
    cboScoring = ev.ScoringMethod <= 1 ? ev.ScoringMethod : 0;
    cboVPScale = VPScalePositionOfCode(ev.VPScale);
    LoadBridgeWebsDetails();
    return 0;
  });
}

void DetailsScreen::FillMovementFromSettings() {
  const auto& s = ws_.settings;
  Movement = MovementStyle::kUK;
  // The checks run in order and the last true flag wins, so optAustMulti beats optAust, which
  // beats optAmerican.
  if (s.GetBool(setting::kOptAmerican)) Movement = MovementStyle::kAmerican;
  if (s.GetBool(setting::kOptAust)) Movement = MovementStyle::kAustralian;
  if (s.GetBool(setting::kOptAustMulti)) Movement = MovementStyle::kAustralianMulti;
  // A stored number out of range gives the default.
  auto number = [&](const SettingDef& def, int lo, int hi) {
    const int v = s.GetInt(def);
    // Out-of-range values use the setting's default text converted by atoi: a stored high board of
    // 60 gives the default.
    return v >= lo && v <= hi ? v : std::atoi(def.default_value);
  };
  cboHighBoard = number(setting::kHighBoard, 20, 56);
  cboBoardSet = number(setting::kBoardSet, 1, 32);
  cboShortSet = number(setting::kShortSet, 1, 32);
  cboT1LowBoard = number(setting::kT1LowBoard, 1, 48);
  const std::string t3 = Trim(s.Get(setting::kT3LowBoard));
  // Triple table 3 is stored as text: the "same as table 1" caption maps to position 0, otherwise
  // the number 1..53 is its own position.
  if (t3 == kSameAsTripleTable1) {
    cboT3LowBoard = 0;
  } else {
    cboT3LowBoard = number(setting::kT3LowBoard, 1, 53);
  }
}

void DetailsScreen::FillFromControlEvent() {
  auto& ev = ws_.Current();
  msgSession.fill({});
  msgSection.fill({});
  int row = 0;
  const int count = std::min<int>(ev.SectionSlotCount, kMaxComponentsShown);
  // SectionSlots holds primary/mirror pairs at 1-based j and j + 1; a trailing unpaired entry is
  // skipped because j + 1 must not pass count.
  for (int j = 1; j + 1 <= count; j += 2) {
    const int p = ev.SectionSlots(j), m = ev.SectionSlots(j + 1);
    // A pair with an unassigned slot on either side is skipped.
    if (p < 1 || m < 1) continue;
    const auto& primary = ws_.image.Event(p);
    const auto& mirror = ws_.image.Event(m);
    // Each session column shows the round count of a primary with that part number; later pairs
    // overwrite earlier ones.
    if (primary.PartNumber >= 1 && primary.PartNumber <= kSessionColumns) {
      msgSession[static_cast<size_t>(primary.PartNumber - 1)] = std::to_string(primary.RoundCount);
    }
    // Section rows come only from session-1 primaries, in pair order, up to kSectionRows.
    if (primary.PartNumber == 1 && row < kSectionRows) {
      // Australian events show twice the stored TeamSlots as their table count.
      int tables = primary.TeamSlots * (IsTrue(ev.Australian) ? 2 : 1);
      msgSection[static_cast<size_t>(row++)] = {primary.SectionName.Get(), mirror.SectionName.Get(),
                                                std::to_string(tables)};
    }
  }
  // Stored values are clamped into the list ranges; triple table 3 may be 0, the "same as table 1"
  // entry.
  cboBoardSet = Clamp(ev.BoardSet, 1, 32);
  cboShortSet = Clamp(ev.ShortSet, 1, 32);
  cboT3LowBoard = Clamp(ev.Triple3LowBoard, 0, 53);
  cboT1LowBoard = Clamp(ev.TripleLowBoard, 1, 48);
  // American takes precedence over both Australian flags; AustralianMulti only counts when
  // Australian is also set.
  if (IsTrue(ev.American)) {
    Movement = MovementStyle::kAmerican;
  } else if (!IsTrue(ev.Australian)) {
    Movement = MovementStyle::kUK;
  } else {
    Movement =
        IsTrue(ev.AustralianMulti) ? MovementStyle::kAustralianMulti : MovementStyle::kAustralian;
  }
  // An out-of-range high board keeps the value taken from the settings.
  if (ev.HighBoard >= 20 && ev.HighBoard <= 56) cboHighBoard = ev.HighBoard;
}

// ---- Loading the controls ----

void DetailsScreen::LoadClubDetails() {
  auto& ev = ws_.Current();
  auto pick = [&](const std::string& value, const SettingDef& def) {
    // A value stored in the event wins; an empty one falls back to the saved setting.
    return value.empty() ? ws_.settings.Get(def) : value;
  };
  txtClubName = pick(ev.ClubName.Get(), setting::kClubName);
  txtClubHRANumber = pick(ev.ClubNumber.Get(), setting::kClubNumber);
  txtContactName = pick(ev.ContactName.Get(), setting::kContactName);
  txtContactPhone = pick(ev.ContactPhone.Get(), setting::kContactPhone);
  txtContactEmail = StripAngles(pick(ev.ContactEmail.Get(), setting::kContactEmail));
  std::string country = ev.Country.Get();
  if (country.empty()) country = ws_.settings.Get(setting::kCountry);
  // A country missing from the list shows England.
  cboCountry = CountryPosition(country) >= 0 ? country : "England";
  txtWebSite = ws_.settings.Get(setting::kWebSite);
}

void DetailsScreen::LoadEventDetails() {
  auto& ev = ws_.Current();
  DateTime d;
  // A date that does not parse or lies outside the year list is replaced by the current date.
  if (!ParseDate(ev.EventDate.Get(), d) || d.year < kFirstListYear || d.year > kLastListYear) {
    d = ws_.clock.Now();
  }
  cboDay = d.day - 1;
  cboMonth = d.month - 1;
  // Positions are zero-based; the clamp still guards a clock year outside 2003..2060.
  cboYear = Clamp(d.year, kFirstListYear, kLastListYear) - kFirstListYear;
  txtEventName = ev.EventName.Get();
  if (txtEventName.empty()) {
    // Fallback name: the saved club event name if present, else "Sect" with the event number, e.g.
    // "Sect4" for event 4.
    txtEventName = ws_.settings.Has(setting::kClubEventName)
                       ? ws_.settings.Get(setting::kClubEventName)
                       : "Sect" + std::to_string(ws_.CurrentEvent);
  }
  txtSection = ev.SectionName.Get();
  if (txtSection.empty()) txtSection = ws_.settings.Get(setting::kClubSectionName);
  txtDirector = ev.DirectorName.Get();
  txtScorer = ev.ScorerName.Get();
  // LoadEventCode rebuilds the lists and resets the selection; SetEventCode then turns the stored
  // code into an index into the country's full code list.
  LoadEventCode();
  int index = ev.EventCode;
  std::string code;
  SetEventCode(cboCountry, index, code);
  if (cboCountry == "Scotland") {
    // For Scotland the full-list index is translated into a position among the shown entries; a
    // code not shown for this club selects position 0.
    auto it = std::find(shown_entries_.begin(), shown_entries_.end(), index);
    cboEventCode = it == shown_entries_.end() ? 0 : static_cast<int>(it - shown_entries_.begin());
  } else {
    // Elsewhere position and index coincide; with no code list only "Unused" is shown, so any
    // index above 0 becomes 0.
    cboEventCode = index >= 0 && index < static_cast<int>(cboEventCodeItems.size()) ? index : 0;
  }
}

void DetailsScreen::LoadBridgeWebsDetails() {
  auto& ev = ws_.Current();
  txtBWClub = ev.BridgeWebsClub.Get();
  txtBWCode = ev.BridgeWebsCode.Get();
}

void DetailsScreen::LoadEventCode() {
  // codes_ is kept so SaveEventDetails writes codes from the same list the combo shows.
  codes_ = EventCodesFor(ws_, cboCountry);
  cboEventCodeItems.clear();
  shown_entries_.clear();
  lblEventCode = codes_.has_list ? codes_.label : "Event Id";
  if (cboCountry == "Scotland") {
    const std::string club = Trim(txtClubName);
    for (size_t i = 0; i < codes_.codes.size(); ++i) {
      const std::string& owner = codes_.clubs[i];
      // Scottish codes are shown when their owner equals the trimmed club name or begins with
      // "All".
      if (owner == club || StartsWith(owner, "All")) {
        cboEventCodeItems.push_back(codes_.displays[i]);
        shown_entries_.push_back(static_cast<int>(i));
      }
    }
  } else if (codes_.has_list) {
    cboEventCodeItems = codes_.displays;
    for (size_t i = 0; i < codes_.codes.size(); ++i) shown_entries_.push_back(static_cast<int>(i));
  }
  // The combo is never empty; with the "Unused" placeholder shown_entries_ stays empty.
  if (cboEventCodeItems.empty()) cboEventCodeItems.push_back("Unused");
  cboEventCode = 0;
}

void DetailsScreen::SetEventCode(const std::string& country, int& index, std::string& code) {
  CountryEventCodes list = EventCodesFor(ws_, country);
  if (!list.has_list) return;
  auto& ev = ws_.Current();
  const int size = static_cast<int>(list.codes.size());
  const std::string stored = ev.EventCodeText.Get();
  // A stored code text other than FFFF is looked up in the list, giving 0 when absent; with FFFF
  // the numeric EventCode is used and reset to 0, in the event too, when out of range.
  if (stored != "FFFF") {
    auto it = std::find(list.codes.begin(), list.codes.end(), stored);
    index = it == list.codes.end() ? 0 : static_cast<int>(it - list.codes.begin());
  } else if (index < 0 || index >= size) {
    ev.EventCode = 0;
    index = 0;
  }
  // code is empty when the index is past the list.
  code = index < size ? list.codes[static_cast<size_t>(index)] : std::string();
}

// ---- Saving the controls into the current event ----

bool DetailsScreen::SaveEventDate() {
  auto& ev = ws_.Current();
  // Positions back to numbers: year position 21 gives 2024.
  const int day = cboDay + 1, month = cboMonth + 1, year = kFirstListYear + cboYear;
  // An impossible day for the month, such as day 31 in month 2, clears the stored date and fails.
  if (cboDay < 0 || cboMonth < 0 || cboYear < 0 || !ValidDate(day, month, year)) {
    ev.EventDate = "";
    ws_.ui.Message("Invalid date");
    return false;
  }
  // Stored as two-digit day and month and four-digit year, separated by slashes.
  ev.EventDate = fmt::format("{:02d}/{:02d}/{:04d}", day, month, year);
  return true;
}

void DetailsScreen::SaveClubDetails() {
  auto& ev = ws_.Current();
  ev.ClubName = Trim(txtClubName);
  ev.ClubNumber = Trim(txtClubHRANumber);
  ev.Country = Trim(cboCountry);
  ev.ContactName = Trim(txtContactName);
  ev.ContactPhone = Trim(txtContactPhone);
  ev.ContactEmail = Trim(StripAngles(txtContactEmail));
  ws_.settings.Save("RMT", kSection, "WebSite", Trim(txtWebSite));
}

bool DetailsScreen::SaveEventDetails() {
  auto& ev = ws_.Current();
  ev.EventName = Trim(txtEventName);
  ev.DirectorName = Trim(txtDirector);
  ev.ScorerName = Trim(txtScorer);
  int entry = cboEventCode;
  if (cboCountry == "Scotland") {
    // For Scotland the combo position maps back to the full-list index; an out-of-range position
    // stores 0.
    entry = cboEventCode >= 0 && cboEventCode < static_cast<int>(shown_entries_.size())
                ? shown_entries_[static_cast<size_t>(cboEventCode)]
                : 0;
  }
  // Negative selections store 0; the index is kept in one byte.
  ev.EventCode = static_cast<uint8_t>(std::max(entry, 0));
  // The code text is rewritten only when a list exists and the index falls in it; otherwise the
  // old text stays.
  if (codes_.has_list && ev.EventCode < codes_.codes.size()) {
    ev.EventCodeText = codes_.codes[ev.EventCode];
  }
  const std::string club = ev.ClubName.Get(), name = ev.EventName.Get();
  const std::string date = ev.EventDate.Get();
  // The title uses the saved club, name and date, so SaveEventDate and SaveClubDetails must run
  // first; SetEventDetails later appends the scale and results mode.
  ws_.EventTitle =
      "Event " + std::to_string(ws_.CurrentEvent) + ": " + club + " " + name + " " + date;
  ws_.EventHeading = club + "   " + name + " " + date;
  if (ev.EventKind == kKindMultiSection) {
    ws_.EventTitle += " MultiSection Session " + std::to_string(ev.PartNumber);
  } else if (ev.EventKind == kKindMultiSession) {
    ws_.EventTitle += " MultiSession";
  } else {
    ws_.EventTitle +=
        " Session " + std::to_string(ev.PartNumber) + " Section " + ev.SectionName.Get();
  }
  return true;
}

void DetailsScreen::SaveBridgeWebsDetails() {
  auto& ev = ws_.Current();
  ev.BridgeWebsClub = Trim(txtBWClub);
  ev.BridgeWebsCode = Trim(txtBWCode);
}

bool DetailsScreen::SetEventDetails(int session, const std::string& section_name) {
  // Club details are saved before the date check, so they reach the record even when the date
  // fails.
  SaveClubDetails();
  if (!SaveEventDate()) return false;
  auto& ev = ws_.Current();
  ev.SectionName = Trim(section_name);
  // The session number is kept as the event's part number.
  ev.PartNumber = static_cast<int16_t>(session);
  SaveEventDetails();
  ev.ScoringMethod = static_cast<uint8_t>(cboScoring);
  ws_.settings.SaveInt("ST", kSection, "Scoring", cboScoring);
  ev.VPScale = static_cast<uint8_t>(VPScaleCodeAtPosition(cboVPScale));
  ws_.settings.SaveInt("ST", kSection, "VPScale", ev.VPScale);
  ev.ResultsMode = static_cast<uint8_t>(Clamp(ResultsMode, 0, 2));
  ws_.settings.SaveInt("ST", kSection, "MatchResults", ev.ResultsMode);
  // Scoring 0 uses the VP scale's title text, 1 "Point a Board".
  std::string scale = ev.ScoringMethod == 0   ? TitleScaleText(ev.VPScale)
                      : ev.ScoringMethod == 1 ? "Point a Board"
                                              : "???";
  static const char* const kResults[] = {" Board", " Match IMPs", " Match VPs"};
  // With code 7 and results mode 2 the title gains " WBF-D VPs Match VPs Scoring".
  ws_.EventTitle += " " + scale + kResults[ev.ResultsMode] + " Scoring";
  SaveBridgeWebsDetails();
  return true;
}

// ---- A new event: checks, confirmation, components and the control event ----

bool DetailsScreen::ValidateNewEvent() {
  auto fail = [&](const std::string& text) {
    ws_.ui.Message(text);
    return false;
  };
  // plan_ is rebuilt on every validation, so a failed run leaves no stale totals.
  plan_ = Plan{};
  const int bs = cboBoardSet;
  // The short set must be at most half the board set: 7 boards with a short set of 4 fails since 8
  // exceeds 7.
  if (cboShortSet * 2 > bs) return fail("Error - Short Triple Set > half Normal Board Set");

  for (int s = 1; s <= kSessionColumns; ++s) {
    const std::string cell = Trim(msgSession[static_cast<size_t>(s - 1)]);
    // Sessions are read up to the first empty cell; cells after it are ignored.
    if (cell.empty()) break;
    auto rounds = CellNumber(cell);
    if (!rounds || *rounds > kMaxRounds || *rounds < 1) {
      return fail("Pls set Rounds (Max 15) in Session " + std::to_string(s));
    }
    // Boards in a session are rounds times the board set: 8 rounds of 8 boards is 64.
    if (*rounds * bs > kMaxBoards) {
      return fail("Too many boards (> 56) in Session " + std::to_string(s));
    }
    plan_.total_rounds += *rounds;
    if (plan_.total_rounds > kMaxRoundsPerEvent) {
      return fail("Exceeded Max Round " + std::to_string(kMaxRoundsPerEvent));
    }
    // plan_.boards is the largest single session's board count.
    plan_.boards = std::max(plan_.boards, *rounds * bs);
    plan_.session_rounds.push_back(*rounds);
  }
  if (plan_.session_rounds.empty()) return fail("Please set Rounds for Session 1");

  const bool aust = IsAustralian(Movement);
  // Plain Australian reads only the first section row.
  const int max_rows = Movement == MovementStyle::kAustralian ? 1 : kSectionRows;
  for (int r = 0; r < max_rows; ++r) {
    const auto& row = msgSection[static_cast<size_t>(r)];
    const std::string primary = Trim(row.primary);
    if (primary.empty()) break;
    auto tables = CellNumber(row.tables);
    if (!tables) return fail("NonNumeric Number of Tables");
    if (aust) {
      if (*tables > 196 || *tables < 4) {
        return fail("Pls set Number of Teams between 4 and 196 in Section " + primary);
      }
      // An Australian row has no separate mirror; both components take the primary name.
      plan_.rows.push_back({primary, primary, {}});
    } else {
      if (*tables > 99 || *tables < 2) {
        return fail("Pls set Number of Teams between 2 and " + std::to_string(99) + " in Section " +
                    primary);
      }
      plan_.rows.push_back({primary, Trim(row.mirror), {}});
    }
    plan_.tables.push_back(*tables);
  }
  if (plan_.rows.empty()) return fail("Please set at least one Primary Section Name");
  const int rows = static_cast<int>(plan_.rows.size());
  if (Movement == MovementStyle::kAustralianMulti && rows == 1) {
    return fail("Pls set as normal Australian movement with only one section!");
  }

  if (aust) {
    for (int r = 0; r < rows; ++r) {
      int& t = plan_.tables[static_cast<size_t>(r)];
      if (t % 2 != 0) {
        // An odd count is rounded up for plain Australian or the last row of a multi event; any
        // other row must be even. Halving then follows: 7 tables in plain Australian give 8, then
        // 4.
        if (Movement == MovementStyle::kAustralian || r == rows - 1) {
          ++t;
        } else {
          return fail("In Aust Multi, Tables per Section must be even numbers!");
        }
      }
      t /= 2;
    }
  }
  // Each row gives two teams per table: 10 UK tables give 20 teams, the 4 halved Australian tables
  // give 8.
  for (int t : plan_.tables) plan_.teams += 2 * t;
  if (Movement == MovementStyle::kAustralianMulti) {
    if (plan_.teams > 196) return fail("Max Tables (196) exceeded");
  } else if (plan_.teams > kMaxTeams) {
    return fail("Max Tables (500) exceeded");
  }

  const int sessions = static_cast<int>(plan_.session_rounds.size());
  // Each session-row pair creates two components, so 35 pairs give 70.
  if (sessions * rows > 35) {
    return fail("Too many Sections Needed - more than " + std::to_string(kMaxComponents));
  }

  if (Movement == MovementStyle::kAmerican) {
    plan_.high_board = cboHighBoard;
    plan_.b1 = cboT1LowBoard;
    // American needs three consecutive board sets from the table 1 low board: board set 8 allows a
    // low board up to 41, since 41 + 24 is 65.
    if (plan_.b1 + 3 * bs > 65) return fail("Triple Table 1 Low Board too large (Max Board = 56)");
    if (plan_.high_board % bs != 0) {
      return fail("American Swiss Teams - High Board must be an exact multiple of BoardSet");
    }
  } else {
    // Other styles use every board of every round: 20 rounds of 3 boards give a high board of 60.
    plan_.high_board = plan_.total_rounds * bs;
    plan_.b3 = cboT3LowBoard;
    // Position 0 (same as table 1) always passes this test.
    if (plan_.b3 + bs > 65) return fail("Triple Table 3 Low Board too large (Max Board = 56)");
  }

  if (chkRoundRobin) {
    const int teams = plan_.teams;
    // A round robin needs an even team count, at least teams - 1 rounds, one session and one
    // section row.
    if (teams % 2 != 0) return fail("Round Robin must have even number of teams");
    if (plan_.total_rounds < teams - 1) {
      return fail(std::to_string(teams) + " Team Round Robin must have at least " +
                  std::to_string(teams - 1) + " Rounds");
    }
    if (sessions > 1) return fail("Round Robin can only be run as a one session event");
    // Two or more rows fail either way; Australian movements get their own message.
    if (rows >= 2 && aust) {
      return fail("Round Robin can only be run in an Australian single section event");
    }
    if (rows >= 2) return fail("Round Robin can only be run in a two section event");
  }
  return true;
}

std::string DetailsScreen::ConfirmationText() const {
  static const char* const kStyles[] = {"UK Style", "USA Style", "AUSTRALIAN Style",
                                        "AUSTRALIAN Multi Style"};
  static const char* const kEntry[] = {"Bridge Score Entry (by Table Top Unit)", "Manual IMP Entry",
                                       "Manual VP Entry"};
  const int bs = cboBoardSet;
  // The movement's numeric value indexes kStyles, and the results mode is clamped before indexing
  // kEntry.
  std::vector<std::string> lines = {"Pls confirm the movement:", "",
                                    kStyles[static_cast<int>(Movement)], "",
                                    kEntry[Clamp(ResultsMode, 0, 2)]};
  if (cboScoring == 0) {
    lines.push_back("Imps->VPs" + ConfirmScaleName(VPScaleCodeAtPosition(cboVPScale)));
  } else {
    lines.push_back("Point a Board (BAM)");
  }
  if (Movement == MovementStyle::kAustralianMulti) {
    std::string groups = "- Aust Multi Groups = ";
    // Each Australian multi group shows twice its halved table count, right-aligned in four
    // columns.
    for (int t : plan_.tables) groups += fmt::format("{:>4} ", 2 * t);
    lines.push_back(groups);
  }
  lines.push_back("- Maximum Teams = " + std::to_string(plan_.teams));
  lines.push_back("- " + std::to_string(bs) + " Board Matches");
  lines.push_back("- " + std::to_string(cboShortSet) + " Board Matches in Short Triple");
  if (Movement == MovementStyle::kAmerican) {
    // American triple tables are numbered after the high board's tables: high board 48 with board
    // set 8 gives tables 7, 8, 9 using board sets from b1, b1 + 8 and b1 + 16.
    const int n = static_cast<int>(std::lround(static_cast<double>(plan_.high_board) / bs + 1));
    lines.push_back(fmt::format("- Triple Tables {},{},{} use BoardSets starting {},{},{}", n,
                                n + 1, n + 2, plan_.b1, plan_.b1 + bs, plan_.b1 + 2 * bs));
  } else if (plan_.b3 == 0) {
    lines.push_back("- Triple Table 3 uses Boards  as Triple Table 1");
  } else {
    lines.push_back("- Triple Table 3 uses Boards " + std::to_string(plan_.b3) + " onwards");
  }
  for (size_t s = 0; s < plan_.session_rounds.size(); ++s) {
    const int rounds = plan_.session_rounds[s];
    std::string line =
        "- Session " + std::to_string(s + 1) + ": " + std::to_string(rounds) + " Rounds, ";
    if (Movement == MovementStyle::kAmerican) {
      line += "Boards 1 - " + std::to_string(plan_.high_board) + " in play each round";
    } else {
      line += "Boards 1 - " + std::to_string(bs * rounds) + " in use";
    }
    lines.push_back(line);
  }
  if (chkRoundRobin) lines.push_back("- Round Robin Assigned");
  lines.push_back("");
  lines.push_back("(You may adjust for Missing Teams on the Assignments Screen later)");
  return Join(lines);
}

DetailsNext DetailsScreen::CreateNewEvent() {
  // Validation fills plan_, which the confirmation text and the creation loop read; declining
  // leaves the screen open.
  if (!ValidateNewEvent()) return DetailsNext::kStay;
  if (ws_.ui.YesNo(ConfirmationText()) != kAnswerYes) return DetailsNext::kStay;

  const MovementChoice choice = Choice();
  const int sessions = static_cast<int>(plan_.session_rounds.size());
  const int rows = static_cast<int>(plan_.rows.size());
  created_components_.clear();
  int first_round = 1;
  // For each session, each row makes a primary then a mirror component; CreateEvent makes the new
  // slot current, so SetEventDetails and SetMovementDetails write to it.
  for (int s = 1; s <= sessions; ++s) {
    const int rounds = plan_.session_rounds[static_cast<size_t>(s - 1)];
    int first_table = 1, first_team = 1;
    for (int r = 0; r < rows; ++r) {
      const int tables = plan_.tables[static_cast<size_t>(r)];
      const auto& row = plan_.rows[static_cast<size_t>(r)];
      for (int style = 1; style <= 2; ++style) {
        if (!CreateEvent(ws_)) {
          // A failure part way leaves the components already created as ordinary events.
          ReportNoSlot(ws_);
          return DetailsNext::kStay;
        }
        const int slot = ws_.CurrentEvent;
        if (!SetEventDetails(s, style == 1 ? row.primary : row.mirror)) return DetailsNext::kStay;
        SetMovementDetails(ws_, choice, tables + 1, rounds, plan_.high_board, first_table,
                           first_team, first_round, style);
        // Teams advance by tables + 1 per component and tables by tables + 1 per row, both
        // restarting each session, while rounds carry on: rows of 5 and 6 tables give first teams
        // 1, 7, 13, 20.
        first_team += tables + 1;
        if (!BackupEvent(ws_, slot)) return DetailsNext::kStay;
        created_components_.push_back(slot);
      }
      first_table += tables + 1;
    }
    first_round += rounds;
  }

  auto& st = ws_.settings;
  // Movement settings are saved only once every component exists.
  st.SaveBool("ST", kSection, "optAmerican", Movement == MovementStyle::kAmerican);
  st.SaveBool("ST", kSection, "optAust", Movement == MovementStyle::kAustralian);
  st.SaveBool("ST", kSection, "optAustMulti", Movement == MovementStyle::kAustralianMulti);
  st.SaveInt("ST", kSection, "cboHighBoard", cboHighBoard);
  st.SaveInt("ST", kSection, "cboBoardSet", cboBoardSet);
  st.SaveInt("ST", kSection, "cboShortSet", cboShortSet);
  st.SaveInt("ST", kSection, "cboT1LowBoard", cboT1LowBoard);
  st.Save("ST", kSection, "cboT3LowBoard",
          cboT3LowBoard == 0 ? std::string(kSameAsTripleTable1) : std::to_string(cboT3LowBoard));

  // Matches the number of slots in created_components_.
  const int components = 2 * sessions * rows;
  const int kind = sessions > 1 ? kKindMultiSession : kKindMultiSection;
  // The round robin is set up on the components before they are combined; its failure stops before
  // any control event is made.
  if (chkRoundRobin && !SetRoundRobin(ws_, created_components_, plan_.teams, components)) {
    return DetailsNext::kStay;
  }
  // A returned slot of 0 means no control event was made.
  const int control =
      CombineEvents(ws_, created_components_, kind, sessions, components, plan_.teams + 2 * rows,
                    plan_.boards, plan_.total_rounds, plan_.teams);
  if (control == 0) {
    // The components stay as ordinary events; they can be combined from the event list.
    ReportNoSlot(ws_);
    return DetailsNext::kStay;
  }
  std::string slots;
  for (int c : created_components_) slots += std::to_string(c) + " ";
  ws_.ui.Message("Events " + slots + "combined to Multi Event " + std::to_string(control) +
                 " which will control the Event");
  // The event list uses this slot to select the new control event.
  select_slot_ = control;
  return DetailsNext::kEventList;
}

DetailsNext DetailsScreen::UpdateExistingEvent() {
  auto& ev = ws_.Current();
  // An existing event keeps its part number and takes its section name from txtSection.
  if (!SetEventDetails(ev.PartNumber, txtSection)) return DetailsNext::kStay;
  if (mode_ == Mode::kComponent) {
    // Only component events store an edited table count.
    ev.TeamSlots = static_cast<int16_t>(Clamp(cboNumTables, 0, kMaxTables));
    ws_.ui.Message("Event Details updated. You may need to recreate the Multi(Control) Event");
  }
  if (!BackupEvent(ws_, ws_.CurrentEvent)) return DetailsNext::kStay;
  // Updates also store the club details as defaults for the next event; creation does not.
  StoreDefaults(kSection);
  return DetailsNext::kEventMenu;
}

bool DetailsScreen::HasControlCharacters() const {
  auto typed = [](const std::string& text) { return HasTypedControlCharacter(text); };
  // Only free-text boxes and the section name cells are checked; session cells are parsed as
  // numbers later.
  for (const std::string* text : {&txtClubName, &txtClubHRANumber, &txtContactName,
                                  &txtContactPhone, &txtContactEmail, &txtWebSite, &txtEventName,
                                  &txtDirector, &txtScorer, &txtBWClub, &txtBWCode, &txtSection}) {
    if (typed(*text)) return true;
  }
  for (const SectionRow& row : msgSection) {
    if (typed(row.primary) || typed(row.mirror)) return true;
  }
  return false;
}

DetailsNext DetailsScreen::cmdOK_Click() {
  // Cleared first so a stay never leaves a slot to select from an earlier OK.
  select_slot_ = 0;
  if (HasControlCharacters()) {
    ws_.ui.Message(ControlCharacterText("Event details"));
    // The refusal is recorded as a failure so a scripted run can see the OK was not carried out.
    NoteFailure(ws_.ui, Failure::kRefused);
    return DetailsNext::kStay;
  }
  return Guarded(ws_.ui, "cmdOK_Click", DetailsNext::kStay, [&] {
    return mode_ == Mode::kCreated ? CreateNewEvent() : UpdateExistingEvent();
  });
}

DetailsNext DetailsScreen::cmdCancel_Click() {
  // A created event returns to the event list without reloading.
  if (mode_ == Mode::kCreated) return DetailsNext::kEventList;
  // Nothing typed here reaches the files; the record goes back to what they hold.
  return Guarded(ws_.ui, "cmdCancel_Click", DetailsNext::kEventMenu, [&] {
    // Reloads the current event from its files, discarding changes already written to the record.
    LoadNewEvent(ws_, ws_.CurrentEvent);
    return DetailsNext::kEventMenu;
  });
}

// ---- Club defaults ----

void DetailsScreen::StoreDefaults(const std::string& section) {
  auto& st = ws_.settings;
  // Club texts go under the data application name, country and website under "RMT", and the
  // event-code position and scoring method under "ST".
  const std::string app = DataApp();
  const std::pair<const char*, const std::string*> texts[] = {
      {"ClubName", &txtClubName},         {"ClubHRANumber", &txtClubHRANumber},
      {"ContactName", &txtContactName},   {"ContactPhone", &txtContactPhone},
      {"ContactEmail", &txtContactEmail}, {"EventName", &txtEventName},
      {"Director", &txtDirector},         {"Scorer", &txtScorer},
      {"BridgeWebsClub", &txtBWClub},     {"BridgeWebsCode", &txtBWCode}};
  for (const auto& [key, value] : texts) st.Save(app, section, key, Trim(*value));
  st.Save("RMT", section, "Country", Trim(cboCountry));
  st.Save("RMT", section, "WebSite", Trim(txtWebSite));
  // The event code is stored as a combo position; for Scotland that is a position among the codes
  // shown for the club.
  st.SaveInt("ST", section, "P2PCharged", cboEventCode);
  st.SaveInt("ST", section, "Scoring", cboScoring);
}

void DetailsScreen::cmdStoreDefaults_Click() {
  Guarded(ws_.ui, "cmdStoreDefaults_Click", 0, [&] {
    if (MessBox2(ws_.ui,
                 "Confirm you wish to store these as the Normal default Club/Event Details?") ==
        kAnswerYes) {
      // Both the event section and the club-defaults section get the same values.
      StoreDefaults(kSection);
      StoreDefaults(kClubDefaults);
    }
    return 0;
  });
}

void DetailsScreen::cmdRestoreDefaults_Click() {
  Guarded(ws_.ui, "cmdRestoreDefaults_Click", 0, [&] {
    if (MessBox2(ws_.ui, "Confirm you wish to restore Club Defaults?") != kAnswerYes) return 0;
    const auto& st = ws_.settings;
    const std::string app = DataApp();
    const std::pair<const char*, std::string*> texts[] = {
        {"ClubName", &txtClubName},         {"ClubHRANumber", &txtClubHRANumber},
        {"ContactName", &txtContactName},   {"ContactPhone", &txtContactPhone},
        {"ContactEmail", &txtContactEmail}, {"EventName", &txtEventName},
        {"Director", &txtDirector},         {"Scorer", &txtScorer},
        {"BridgeWebsClub", &txtBWClub},     {"BridgeWebsCode", &txtBWCode}};
    for (const auto& [key, value] : texts) *value = st.Get(app, kClubDefaults, key);
    const std::string country = st.Get("RMT", kClubDefaults, "Country", "England");
    cboCountry = CountryPosition(country) >= 0 ? country : "England";
    txtWebSite = st.Get("RMT", kClubDefaults, "WebSite");
    // The code list is rebuilt after the country and club name are restored, since it filters by
    // them; the stored position is then checked against the new items.
    LoadEventCode();
    const int code = st.GetInt("ST", kClubDefaults, "P2PCharged", 0);
    cboEventCode = code >= 0 && code < static_cast<int>(cboEventCodeItems.size()) ? code : 0;
    const int scoring = st.GetInt("ST", kClubDefaults, "Scoring", 0);
    cboScoring = scoring >= 0 && scoring <= 1 ? scoring : 0;
    return 0;
  });
}

// ---- Club look-up ----

DetailsNext DetailsScreen::cmdClubLookup_Click() {
  return Guarded(ws_.ui, "cmdClubLookup_Click", DetailsNext::kStay, [&] {
    // Only these three countries have a club list file.
    if (cboCountry != "England" && cboCountry != "Scotland" && cboCountry != "Wales") {
      ws_.ui.Message("Lookup only available if Country = England, Scotland or Wales!");
      return DetailsNext::kStay;
    }
    auto picker = std::make_unique<ClubScreen>(ws_);
    if (!picker->Form_Load(cboCountry)) return DetailsNext::kStay;
    // The picker is kept only once its list has loaded, for the club lookup screen the caller
    // opens next.
    club_lookup_ = std::move(picker);
    return DetailsNext::kClubLookup;
  });
}

void DetailsScreen::ClubChosen(const ClubScreen& picker) {
  txtClubName = picker.ChosenName();
  std::string number = Trim(picker.ChosenNumber());
  // Leading zeros are dropped: "00123" gives "123", and an all-zero number gives empty text.
  size_t nz = number.find_first_not_of('0');
  txtClubHRANumber = nz == std::string::npos ? std::string() : number.substr(nz);
  // Scottish event codes depend on the club name, so the list is rebuilt, which resets the
  // selection to 0.
  if (cboCountry == "Scotland") LoadEventCode();
}

// ---- The other screens ----

DetailsNext DetailsScreen::cmdPrintVPScale_Click() {
  // Captures the current scoring, scale code and board sets for the VP scale screen.
  vp_scale_request_ = {cboScoring, VPScaleCodeAtPosition(cboVPScale), cboBoardSet, cboShortSet};
  return DetailsNext::kVPScale;
}

DetailsNext DetailsScreen::cmdMasterpoints_Click() {
  // The later screens open only when LaterScreensEnabled allows them.
  if (!LaterScreensEnabled()) return DetailsNext::kStay;
  return DetailsNext::kMasterpoints;
}

DetailsNext DetailsScreen::cmdSetPrizes_Click() {
  if (!LaterScreensEnabled()) return DetailsNext::kStay;
  return DetailsNext::kPrizes;
}

DetailsNext DetailsScreen::cmdImportDeal_Click() {
  if (!LaterScreensEnabled()) return DetailsNext::kStay;
  return DetailsNext::kImportDeal;
}

}  // namespace swiss
