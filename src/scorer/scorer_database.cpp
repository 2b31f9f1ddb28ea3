/*
 * Names, backs up, creates and fills the scorer database from the current event: clients,
 * sections, round data, tables, player numbers and names, settings and hand records. Each filler
 * runs inside Guard and returns an error text instead of throwing, and BMAddNewRecords chains them
 * so the first error stops the rest. ScorerState, reached through State, carries what they share:
 * database name and path, client ID, session and the team-to-pair links. BMGetDBName must set the
 * path before anything opens the database; CreateScorerDatabase and UpdateScorerMovement are the
 * entry points that do this.
 */
#include "scorer/scorer_database.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "admin/settings_catalogue.h"
#include "app/console_ui.h"
#include "app/error.h"
#include "app/error_text.h"
#include "app/scorer_log.h"
#include "app/scripted_ui.h"
#include "app/text.h"
#include "entry/table_boards.h"
#include "members/member_file.h"
#include "movement/round_status.h"
#include "publish/deals.h"
#include "scorer/control_program.h"
#include "scorer/scorer_db.h"
#include "scorer/scorer_schema.h"
#include "store/lifecycle.h"

namespace swiss {
namespace fs = std::filesystem;
namespace {

// Module name put into error texts with the procedure name.
constexpr const char* kModule = "modBridgemate";

// On first use both link tables are sized to kMaxTeams + 1 and set to identity, so team 5 is pair
// 5 until BMSetAustLinks renumbers.
ScorerState& State(Workspace& ws) {
  ScorerState& st = ws.Module<ScorerState>();
  if (st.PairOfTeam.empty()) {
    st.PairOfTeam.resize(kMaxTeams + 1);
    st.TeamOfPair.resize(kMaxTeams + 1);
    for (int t = 0; t <= kMaxTeams; ++t) st.PairOfTeam[t] = st.TeamOfPair[t] = t;
  }
  return st;
}

// Runs a filler: its faults come back as the error text, the database closed by unwinding.
// Questions nobody can answer go on up, as at every handler boundary.
template <class Body>
std::string Guard(const char* procedure, Body&& body) {
  // Empty text on success; the two question exceptions are rethrown, every other exception becomes
  // text naming the procedure and module, while database objects in the body are closed by their
  // destructors as the stack unwinds.
  try {
    body();
    return {};
  } catch (const UnansweredQuestion&) {
    throw;
  } catch (const UnexpectedQuestion&) {
    throw;
  } catch (...) {
    return CurrentErrorText(procedure, kModule);
  }
}

// i counts from 1 in the control event's list of section slots.
const EventRecord& SectionEvent(Workspace& ws, int i) {
  return ws.image.Event(ws.Current().SectionSlots(i));
}

int SectionCount(Workspace& ws) {
  return std::min<int>(ws.Current().SectionSlotCount, kMaxComponents);
}

bool Australian(Workspace& ws) { return IsTrue(ws.Current().Australian); }

// Tables of the one Australian section: every team's own table and three per section pair.
int AustralianTableCount(Workspace& ws, int base) {
  // Integer product first, then halved and rounded: 4 sections add 6 tables, 3 sections add
  // round(4.5) = 5.
  return base + static_cast<int>(std::lround(SectionCount(ws) * 3 / 2.0));
}

bool IsBridgemate(Workspace& ws) { return ToUpper(ws.startup.BridgeUnitName) == "BRIDGEMATE"; }

// The last byte is kept zero so a cut-off name is still terminated; failure or an empty name gives
// "localhost".
std::string ComputerName() {
  char name[256] = {};
  if (gethostname(name, sizeof(name) - 1) != 0 || name[0] == '\0') return "localhost";
  return name;
}

// Pads to two digits: 7 gives "07".
std::string Now2(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Writes one row to a table set.
void AddRow(Recordset& rs, std::initializer_list<std::pair<const char*, DbValue>> values) {
  // Columns not listed are left as the new row has them.
  rs.AddNew();
  for (const auto& [column, value] : values) rs.Set(column, value);
  rs.Update();
}

}  // namespace

// 78 names in order A to Z, AA to ZZ, AAA to ZZZ; section i takes entry i - 1, so section 27 is
// "AA".
const std::vector<std::string>& SectionLetters() {
  static const std::vector<std::string> letters = [] {
    std::vector<std::string> v;
    for (int n = 1; n <= 3; ++n) {
      for (char c = 'A'; c <= 'Z'; ++c) v.emplace_back(static_cast<size_t>(n), c);
    }
    return v;
  }();
  return letters;
}

// Multi-session events add "-S" and the session number; BOS mode files the database under the BOS
// event's data folder, otherwise the name is "Event", the event number, that part, then month
// abbreviation, two-digit day and year.
void BMGetDBName(Workspace& ws, int session) {
  ScorerState& st = State(ws);
  const EventRecord& ev = ws.Current();
  const std::string part =
      ev.EventKind == kKindMultiSession ? "-S" + std::to_string(session) : std::string();
  if (ws.startup.BOSMode) {
    st.ScorerDatabaseName = ws.startup.BOSEventName + part;
    st.ScorerDatabasePath = (fs::path(ws.startup.BOSFolder) / ws.startup.BOSEventName / "data" /
                             (st.ScorerDatabaseName + ".bws"))
                                .string();
    return;
  }
  DateTime date;
  // An event date that cannot be parsed throws; CreateScorerDatabase and UpdateScorerMovement turn
  // it into an error text.
  if (!ParseDate(Trim(ev.EventDate.Get()), date)) throw AppError(13, "Type mismatch");
  static const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  st.ScorerDatabaseName = "Event" + std::to_string(ws.CurrentEvent) + part + "-" +
                          kMonths[date.month - 1] + Now2(date.day) + "-" +
                          std::to_string(date.year);
  // Plain concatenation, so any separator must already end DatabasesFolder.
  st.ScorerDatabasePath = ws.startup.DatabasesFolder + st.ScorerDatabaseName + ".bws";
}

// The copy's name adds hour and minute, then seconds: at 09:05:03 it ends "-0905-03.bws"; a copy
// with that name is removed first.
void BackupScorerDatabase(Workspace& ws) {
  const ScorerState& st = State(ws);
  const DateTime now = ws.clock.Now();
  fs::create_directories(ws.startup.BackupsFolder);
  const std::string to = ws.startup.BackupsFolder + st.ScorerDatabaseName + "-" + Now2(now.hour) +
                         Now2(now.minute) + "-" + Now2(now.second) + ".bws";
  std::error_code ec;
  fs::remove(to, ec);
  ScorerDb::Backup(st.ScorerDatabasePath, to);
}

// For an existing file, Yes backs it up, deletes it and builds a new one; any other answer returns
// kAnswerNo with no error and the file untouched.
CreateOutcome BMCreateDatabase(Workspace& ws, const std::string& path) {
  CreateOutcome out;
  try {
    std::error_code ec;
    if (fs::exists(path, ec)) {
      const int answer = ws.ui.YesNo(
          std::string("Warning - Database already exists!") + kCrLf + kCrLf +
              "Click 'Yes' to Start an event (Database set up with new movement) " + kCrLf +
              "Click 'No'  to Resume an existing event",
          DefaultButton::kSecond);
      if (answer != kAnswerYes) {
        AppendScorerLog(ws, "Resume existing Database");
        out.answer = kAnswerNo;
        return out;
      }
      BackupScorerDatabase(ws);
      // The file exists, so a false result means it could not be deleted.
      if (!fs::remove(path, ec) || ec) {
        out.error =
            "Cannot create database - Database file already open? or Bridge Scorer still running "
            "with it ???";
        return out;
      }
    }
    // A failure to create the folder is ignored here; ScorerDb::Create then fails and the
    // Guard-style catch reports it.
    fs::create_directories(fs::path(path).parent_path(), ec);
    ScorerDb::Create(path);
    ScorerDb db = ScorerDb::Open(path);
    // Every table is created in one transaction.
    ScorerTransaction tx(db);
    for (const TableDef& t : ScorerTables()) db.CreateTable(t);
    tx.Commit();
    db.Close();
    AppendScorerLog(ws, "Created New Database");
  } catch (const UnansweredQuestion&) {
    throw;
  } catch (const UnexpectedQuestion&) {
    throw;
  } catch (...) {
    out.error = CurrentErrorText("BMCreateDatabase", kModule);
  }
  return out;
}

// Movement mode fills only clients, round data and tables; other modes also write sections first
// and player numbers, names, settings and hand records last. The first non-empty text is returned
// and later steps are skipped.
std::string BMAddNewRecords(Workspace& ws, int mode, int from, int choice) {
  std::string error = BMSetClientsTable(ws, mode);
  if (!error.empty()) return error;
  using Step = std::string (*)(Workspace&);
  const bool whole = mode != kAddModeMovement;
  if (whole && !(error = BMSetSectionTable(ws)).empty()) return error;
  if (!(error = BMSetRoundDataTable(ws)).empty()) return error;
  if (!(error = BMSetTablesTable(ws, mode, from, choice)).empty()) return error;
  if (!whole) return {};
  for (Step step : {Step(BMSetPlayerNumbersTable), Step(BMSetPlayerNamesTable),
                    Step(BMSetSettingsTable), Step(BMSetHandRecordsTable)}) {
    if (!(error = step(ws)).empty()) return error;
  }
  return {};
}

// New mode adds a row for this computer and keeps its generated ID; other modes take the first
// row's ID, and an empty table gives a refusal text instead of an exception. A Guard error takes
// precedence over the refusal.
std::string BMSetClientsTable(Workspace& ws, int mode) {
  std::string refusal;
  std::string error = Guard("BMSetClientsTable", [&] {
    ScorerState& st = State(ws);
    ScorerDb db = ScorerDb::Open(st.ScorerDatabasePath);
    Recordset rs = db.OpenTable("Clients");
    if (mode == kAddModeNew) {
      AddRow(rs, {{"Computer", ComputerName()}});
      st.ScorerClientID = rs.Get("ID").AsInt();
    } else if (rs.AtEnd()) {
      refusal = "Error - No Client Id set in Clients Table?";
    } else {
      st.ScorerClientID = rs.Get("ID").AsInt();
    }
  });
  return error.empty() ? refusal : error;
}

std::string BMSetSectionTable(Workspace& ws) {
  return Guard("BMSetSectionTable", [&] {
    const EventRecord& ev = ws.Current();
    const int count = SectionCount(ws);
    const auto& letters = SectionLetters();
    // Section names are used as letters only when the setting is on and every section's
    // upper-cased name is one of SectionLetters; otherwise each section gets its list letter.
    bool names_are_letters = ws.settings.GetInt(setting::kBMLetters) != 0;
    for (int i = 1; i <= count && names_are_letters; ++i) {
      const std::string name = ToUpper(Trim(SectionEvent(ws, i).SectionName.Get()));
      names_are_letters = std::find(letters.begin(), letters.end(), name) != letters.end();
    }
    // A multi-session control event has no session of its own: the chosen one is meant.
    const int session =
        ev.EventKind == kKindMultiSession ? State(ws).session : static_cast<int>(ev.PartNumber);
    const std::string description = Trim(ev.EventName.Get()) + " " + ev.EventDate.Get() + " " +
                                    " Session " + std::to_string(session) + " Section " +
                                    ev.SectionName.Get();
    ScorerDb db = ScorerDb::Open(State(ws).ScorerDatabasePath);
    ScorerTransaction tx(db);
    Recordset rs = db.OpenTable("Section");
    // Australian events write one section row, at most.
    const int rows = Australian(ws) ? std::min(count, 1) : count;
    for (int i = 1; i <= rows; ++i) {
      const EventRecord& sec = SectionEvent(ws, i);
      // Names used as letters are cut to three characters.
      const std::string letter = names_are_letters ? Trim(sec.SectionName.Get()).substr(0, 3)
                                                   : letters[static_cast<size_t>(i - 1)];
      const int tables = Australian(ws) ? AustralianTableCount(ws, ev.TeamSlots) : sec.TeamSlots;
      AddRow(rs, {{"ID", i},
                  {"Letter", letter},
                  {"Tables", tables},
                  {"Description", description},
                  {"MissingPair", 0},
                  {"EWMoveBeforePlay", 0},
                  {"Session", session},
                  {"Winners", 2},
                  {"ScoringType", 2}});
    }
    tx.Commit();
  });
}

// u becomes every table's UpdateFromRound: 0 for a new database, the given round otherwise, with
// IsBridgemate shifting both by kBridgemateRoundBase (an update from the last round or later keeps
// the plain round).
std::string BMSetTablesTable(Workspace& ws, int mode, int from, int choice) {
  return Guard("BMSetTablesTable", [&] {
    ScorerState& st = State(ws);
    int u = mode == kAddModeNew ? 0 : from;
    if (IsBridgemate(ws)) {
      if (mode == kAddModeNew) {
        u = kBridgemateRoundBase + 1;
      } else if (from < SectionEvent(ws, 1).LastRound) {
        u = from + kBridgemateRoundBase;
      }
    }
    ScorerDb db = ScorerDb::Open(st.ScorerDatabasePath);
    // Movement mode only stamps the update round on every table and records it in the event; the
    // table rows themselves are kept.
    if (mode == kAddModeMovement) {
      db.Execute("UPDATE Tables SET UpdateFromRound = ?1", {u});
      db.Close();
      AppendScorerLog(ws, "Update movement from Round " + std::to_string(from));
      ws.Current().ScorerUpdateRound = static_cast<uint8_t>(from);
      return;
    }
    // LogOnOff values are read before the rows are deleted so they carry over by row order; a
    // missing or zero value becomes 2.
    std::vector<int> log_on_off;
    {
      Recordset old = db.OpenTable("Tables");
      for (; !old.AtEnd(); old.MoveNext()) log_on_off.push_back(static_cast<int>(old.Get("LogOnOff").AsInt()));
    }
    ScorerTransaction tx(db);
    db.Execute("DELETE FROM Tables");
    Recordset rs = db.OpenTable("Tables");
    for (int i = 1; i <= SectionCount(ws); ++i) {
      int tables = SectionEvent(ws, i).TeamSlots;
      // Australian events put every table in section 1; later sections get none.
      if (Australian(ws)) tables = i == 1 ? AustralianTableCount(ws, ws.Current().TeamCount) : 0;
      // choice below 1 gives this client every table; choice 2 gives it sections 3 and 4, the rest
      // get ComputerID 0.
      const bool mine = choice < 1 || i == 2 * choice - 1 || i == 2 * choice;
      for (int j = 1; j <= tables; ++j) {
        const size_t k = static_cast<size_t>(j - 1);
        const int remembered = k < log_on_off.size() ? log_on_off[k] : 0;
        AddRow(rs, {{"Section", i},
                    {"Table", j},
                    {"ComputerID", mine ? st.ScorerClientID : int64_t{0}},
                    {"Status", 1},
                    {"LogOnOff", remembered >= 1 ? remembered : 2},
                    {"UpdateFromRound", u},
                    {"Group", 0}});
      }
      AppendScorerLog(ws, "Set initial movement for Section " + std::to_string(i));
    }
    tx.Commit();
  });
}

// Triple tables follow the teams' own tables, three per section pair: with 10 teams, pair 1 uses
// 11 to 13 and section 3 (pair 2) starts at 14, plus j's offset from the first triple table.
int AustralianTripleTable(int team_count, int section, int j, int first) {
  const int pair = (section + 1) / 2;
  return team_count + 3 * pair - 2 + (j - first);
}

// Rewrites RoundData: each table-round with its pairs and board range; Australian events renumber
// everything into section 1 and then add empty rows so every table has a row for every round.
std::string BMSetRoundDataTable(Workspace& ws) {
  return Guard("BMSetRoundDataTable", [&] {
    const EventRecord& control = ws.Current();
    const bool australian = Australian(ws);
    const bool multi = australian && IsTrue(control.AustralianMulti);
    const int rounds = std::min<int>(control.LastAssignedRound, kMaxRounds);
    ScorerDb db = ScorerDb::Open(State(ws).ScorerDatabasePath);
    ScorerTransaction tx(db);
    db.Execute("DELETE FROM RoundData");
    Recordset rs = db.OpenTable("RoundData");
    std::vector<std::vector<char>> seen;  // Australian: (table, round) rows written
    const int aus_tables = australian ? AustralianTableCount(ws, control.TeamCount) : 0;
    if (australian) seen.assign(static_cast<size_t>(aus_tables) + 1, std::vector<char>(kMaxRounds + 1, 0));
    for (int i = 1; i <= SectionCount(ws); ++i) {
      const EventRecord& sec = SectionEvent(ws, i);
      // Multi-linked Australian events renumber teams per session; otherwise the identity links
      // are used.
      const ScorerState& links = multi ? BMSetAustLinks(ws, sec.PartNumber) : State(ws);
      for (int j = 1; j <= std::min<int>(sec.TeamSlots, kMaxTables); ++j) {
        for (int k = 1; k <= rounds; ++k) {
          int ns = sec.Assigns(j, k, 1), ew = sec.Assigns(j, k, 2);
          // Australian table-rounds without an NS team are not written here; the gap rows below
          // cover them.
          if (australian && ns == 0) continue;
          const TableBoards tb = BoardsOfTable(control, sec, j, k);
          int table = j, section = i;
          if (australian) {
            const int pos = TriplePosition(sec, j, k);
            // The mirror's triple tables are the primary's seen from the other side.
            if (pos > 0 && i % 2 == 0) continue;
            if (multi) {
              ns = ns >= 1 && ns <= kMaxTeams ? links.PairOfTeam[ns] : ns;
              ew = ew >= 1 && ew <= kMaxTeams ? links.PairOfTeam[ew] : ew;
            }
            section = 1;
            // A triple table's first table is j - pos + 1, so pos 2 at table 5 gives 4; any other
            // Australian table is numbered after its NS team.
            table = pos > 0 ? AustralianTripleTable(control.TeamCount, i, j, j - pos + 1) : ns;
            if (table >= 1 && table <= aus_tables) seen[static_cast<size_t>(table)][static_cast<size_t>(k)] = 1;
          }
          // A table-round without a match gets boards 0 to 0.
          const int low = tb.HasMatch() ? tb.played_first : 0;
          const int high = tb.HasMatch() ? tb.played_first + tb.count - 1 : 0;
          AddRow(rs, {{"Section", section},
                      {"Table", table},
                      {"Round", k},
                      {"NSPair", ns},
                      {"EWPair", ew},
                      {"LowBoard", low},
                      {"HighBoard", high},
                      {"CustomBoards", ""}});
        }
      }
    }
    // Only Australian events reach this loop, since aus_tables is otherwise 0.
    for (int t = 1; t <= aus_tables; ++t) {
      for (int k = 1; k <= rounds; ++k) {
        if (seen[static_cast<size_t>(t)][static_cast<size_t>(k)]) continue;
        AddRow(rs, {{"Section", 1},
                    {"Table", t},
                    {"Round", k},
                    {"NSPair", 0},
                    {"EWPair", 0},
                    {"LowBoard", 0},
                    {"HighBoard", 0},
                    {"CustomBoards", ""}});
      }
    }
    tx.Commit();
  });
}

// When linked, clears both tables, then numbers teams from 1 in the order they appear in the first
// round of the odd sections of that session; teams 8, 3 and 5 met in that order become pairs 1, 2
// and 3. Otherwise identity; each call overwrites the shared tables.
const ScorerState& BMSetAustLinks(Workspace& ws, int session) {
  ScorerState& st = State(ws);
  const EventRecord& control = ws.Current();
  const bool linked = IsTrue(control.Australian) && IsTrue(control.AustralianMulti) && session > 1;
  for (int t = 0; t <= kMaxTeams; ++t) st.PairOfTeam[t] = st.TeamOfPair[t] = linked ? 0 : t;
  if (!linked) return st;
  int next = 0;
  for (int i = 1; i <= SectionCount(ws); i += 2) {
    const EventRecord& sec = SectionEvent(ws, i);
    const int r = sec.FirstRound;
    if (sec.PartNumber != session || r < 1 || r > kMaxRounds) continue;
    for (int t = 1; t <= std::min<int>(sec.TeamSlots, kMaxTables); ++t) {
      for (int kind : {1, 2}) {
        const int team = sec.Assigns(t, r, kind);
        // A team already numbered, or out of range, keeps its number; numbering stops at
        // kMaxTeams.
        if (team < 1 || team > kMaxTeams || st.PairOfTeam[team] != 0 || next >= kMaxTeams) continue;
        st.PairOfTeam[team] = ++next;
        st.TeamOfPair[next] = team;
      }
    }
  }
  return st;
}

// Four empty rows per table, one per seat; Australian events number tables on across sections, so
// after a 6-table section the next starts at 7.
std::string BMSetPlayerNumbersTable(Workspace& ws) {
  return Guard("BMSetPlayerNumbersTable", [&] {
    const bool australian = Australian(ws);
    ScorerDb db = ScorerDb::Open(State(ws).ScorerDatabasePath);
    ScorerTransaction tx(db);
    Recordset rs = db.OpenTable("PlayerNumbers");
    int running = 0;
    for (int i = 1; i <= SectionCount(ws); ++i) {
      const int tables = SectionEvent(ws, i).TeamSlots;
      for (int j = 1; j <= tables; ++j) {
        for (const char* dir : {"N", "S", "E", "W"}) {
          AddRow(rs, {{"Section", australian ? 1 : i},
                      {"Table", australian ? running + j : j},
                      {"Direction", dir},
                      {"Number", ""},
                      {"Processed", false},
                      {"Round", 0},
                      {"Name", ""},
                      {"Updated", false}});
        }
      }
      running += tables;
    }
    tx.Commit();
  });
}

// Copies members in use: ID from the NBO number or the PID by setting, name cut to 18 characters.
// A missing members file commits an empty addition.
std::string BMSetPlayerNamesTable(Workspace& ws) {
  return Guard("BMSetPlayerNamesTable", [&] {
    const bool by_nbo = ws.settings.GetBool(setting::kNboInput);
    ScorerDb db = ScorerDb::Open(State(ws).ScorerDatabasePath);
    ScorerTransaction tx(db);
    Recordset rs = db.OpenTable("PlayerNames");
    std::error_code ec;
    const std::string& path = ws.startup.MembersFilePath;
    if (!path.empty() && fs::is_regular_file(path, ec)) {
      ForEachMember(path, [&](int, const MemberRecord& m) {
        if (!m.InUse()) return true;
        std::string id = by_nbo ? Trim(m.NBONo.Get()) : std::to_string(m.PID);
        // NBO numbers with anything but digits are skipped, so stoll below sees digits only.
        if (by_nbo && (!IsNumeric(id) || id.find_first_not_of("0123456789") != std::string::npos)) {
          return true;
        }
        const std::string name = Trim(m.FirstName.Get()) + " " + Trim(m.Surname.Get());
        AddRow(rs, {{"ID", DbValue(static_cast<int64_t>(std::stoll(id)))}, {"Name", name.substr(0, 18)}, {"strID", id}});
        return true;
      });
    }
    tx.Commit();
  });
}

namespace {

// The Settings row: each column, the key under "ST" / "Settings" it is taken from, and its
// default. Columns not listed have fixed values (kFixedSettings).
constexpr SettingColumn kSettingColumns[] = {
    {"AutoShutDownBPC", "AutoShutDownBPC", "0"},
    {"AutopoweroffTime", "AutopoweroffTime", "20"},
    {"BoardOrderVerification", "BoardOrder", "0"},
    {"EnterResultsMethod", "EnterResultsMethod", "0"},
    {"GroupSections", "GroupSections", "0"},
    {"LeadCard", "LeadCard", "0"},
    {"MaximumResults", "MaximumResults", "0"},
    {"MemberNumbers", "MemberNumbers", "1"},
    {"MemberNumbersNoBlankEntry", "NoBlankEntry", "1"},
    {"RepeatResults", "RepeatResults", "1"},
    {"ScorePoints", "ScorePoints", "0"},
    {"ShowContract", "ShowContract", "0"},
    {"ShowOwnResult", "ShowOwnResult", "1"},
    {"ShowPercentage", "ShowPercentage", "1"},
    {"ShowResults", "ShowResults", "0"},
    {"VerificationTime", "VerificationTime", "1"},
    {"BM2ResetFunctionKey", "BM2ResetFunctionKey", "1"},
    {"BM2ScoreCorrection", "BM2ScoreCorrection", "0"},
    {"BM2ShowHands", "BM2ShowHands", "0"},
    {"BM2SummaryPoints", "BM2SummaryPoints", "1"},
    {"BM2ValidateRecording", "BM2ValidateRecording", "0"},
    {"BM2NumberEntryEachRound", "BM2NumberEntryEachRound", "0"},
    {"BM2AutoShowScoreRecap", "BM2AutoShowScoreRecap", "0"},
    {"BM2AutoBoardNumber", "BM2AutoBoardNumber", "1"},
    {"BM2ConfirmNP", "BM2ConfirmNP", "0"},
    {"BM2EnterHandRecord", "BM2EnterHandRecord", "0"},
    {"BM2EnterHandRecordWhen", "BM2EnterHandRecordWhen", "0"},
    {"BM2FirstBoardManually", "BM2FirstBoardManually", "0"},
    {"BM2GameSummary", "BM2GameSummary", "1"},
    {"BM2NameSource", "BM2NameSource", "0"},
    {"BM2NextSeatings", "BM2NextSeatings", "1"},
    {"BM2NumberValidation", "BM2NumberValidation", "0"},
    {"BM2PairNumberEntry", "BM2PairNumberEntry", "0"},
    {"BM2PINcode", "BM2PINCode", "7315"},
    {"BM2Ranking", "BM2Ranking", "0"},
    {"BM2RecordBidding", "BM2RecordBidding", "0"},
    {"BM2RecordPlay", "BM2RecordPlay", "0"},
    {"BM2RemainingBoards", "BM2RemainingBoards", "1"},
    {"BM2ResultsOverview", "BM2ResultsOverview", "0"},
    {"BM2ScoreRecap", "BM2ScoreRecap", "0"},
    {"BM2ShowPlayerNames", "BM2ShowPlayerNames", "1"},
    {"BM2TextBasedNumber", "BM2TextBasedNumber", "0"},
    {"BM2ViewHandRecord", "BM2ViewHandRecord", "0"},
};

}  // namespace

// The settings column list for callers outside this file.
std::span<const SettingColumn> ScorerSettingColumns() { return kSettingColumns; }

namespace {

// Written after the stored settings, so these four columns always take these values.
constexpr std::pair<const char*, bool> kFixedSettings[] = {{"HandRecordValidation", true},
                                                           {"IntermediateResults", false},
                                                           {"ShowPairNumbers", true},
                                                           {"BM2NumberEntryPreloadValues", true}};

// A stored setting text as the column's type takes it; 3421 when it cannot be.
DbValue SettingValue(const FieldDef& field, const std::string& text) {
  // Text columns take the text as stored; boolean columns accept TRUE or FALSE in any case or a
  // number, anything else throws; other columns take the integer value.
  if (field.type == FieldType::kText) return DbValue(text);
  const DbValue value(Trim(text));
  if (field.type == FieldType::kBoolean) {
    const std::string t = ToUpper(Trim(text));
    if (t != "TRUE" && t != "FALSE" && !IsNumeric(t)) {
      throw ScorerDbError(3421, "Data type conversion error.");
    }
    return DbValue(value.AsBool());
  }
  return DbValue(value.AsInt());
}

}  // namespace

// Replaces the table with one row: each listed column must exist in the schema, else the whole
// write throws, and takes the stored "ST" / "Settings" value or its default.
std::string BMSetSettingsTable(Workspace& ws) {
  std::string error = Guard("BMSetSettingsTable", [&] {
    const TableDef& def = *ScorerTable("Settings");
    ScorerDb db = ScorerDb::Open(State(ws).ScorerDatabasePath);
    ScorerTransaction tx(db);
    db.Execute("DELETE FROM Settings");
    Recordset rs = db.OpenTable("Settings");
    rs.AddNew();
    for (const SettingColumn& c : kSettingColumns) {
      const auto field = std::find_if(def.fields.begin(), def.fields.end(),
                                      [&](const FieldDef& f) { return f.name == c.column; });
      if (field == def.fields.end()) throw AppError(3265, "Item not found in this collection.");
      const std::string text = ws.settings.Get("ST", "Settings", c.key, c.default_value);
      rs.Set(c.column, SettingValue(*field, text));
    }
    for (const auto& [column, value] : kFixedSettings) rs.Set(column, value);
    rs.Update();
    tx.Commit();
  });
  // Stored options that cannot be written are dropped, so that the defaults serve next time.
  if (!error.empty()) ws.settings.Delete("ST", "Settings");
  return error;
}

// No file name or no such file returns no error and leaves the table as it was; a file that cannot
// be read returns an error text.
std::string BMSetHandRecordsTable(Workspace& ws) {
  const std::string file = Trim(SectionEvent(ws, 1).HandRecordFile.Get());
  if (file.empty()) return {};
  const fs::path path = fs::path(ws.startup.DataFolder) / "Deals" / file;
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return {};
  std::map<int, BoardHands> deals;
  try {
    std::vector<int> incomplete;
    const DealTable table = ReadDealFile(path.string(), 0, 0, &incomplete);
    for (int b = table.first; b <= table.last; ++b) {
      if (!table.Has(b)) continue;
      BoardHands& hands = deals[b];
      // Copies the board's holdings one hand at a time into the deal map.
      for (size_t h = 0; h < hands.size(); ++h) hands[h] = table.Board(b).holding[h];
    }
    // An incomplete deal is left out rather than shown wrongly at the table.
    for (int b : incomplete) AppendScorerLog(ws, IncompleteDealText(b));
  } catch (...) {
    return CurrentErrorText("BMSetHandRecordsTable", kModule);
  }
  return BMWriteHandRecords(ws, deals);
}

// Clears the table and writes every deal once per section, one section in Australian events; the
// hand columns follow Section and Board in the schema, and "-" is written as empty.
std::string BMWriteHandRecords(Workspace& ws, const std::map<int, BoardHands>& deals) {
  return Guard("BMSetHandRecordsTable", [&] {
    const int sections = Australian(ws) ? std::min(SectionCount(ws), 1) : SectionCount(ws);
    const TableDef& def = *ScorerTable("HandRecord");
    ScorerDb db = ScorerDb::Open(State(ws).ScorerDatabasePath);
    ScorerTransaction tx(db);
    db.Execute("DELETE FROM HandRecord");
    Recordset rs = db.OpenTable("HandRecord");
    for (int i = 1; i <= sections; ++i) {
      for (const auto& [board, hands] : deals) {
        rs.AddNew();
        rs.Set("Section", i);
        rs.Set("Board", board);
        for (size_t h = 0; h < hands.size(); ++h) {
          rs.Set(def.fields[h + 2].name, hands[h] == "-" ? std::string() : hands[h]);
        }
        rs.Update();
      }
    }
    tx.Commit();
  });
}

// Checks the event, names the database, creates or keeps it, then fills it only when it was newly
// created; any error is logged, shown and returns false.
bool CreateScorerDatabase(Workspace& ws, int session, int choice) {
  ScorerState& st = State(ws);
  EventRecord& ev = ws.Current();
  AppendScorerLog(ws, "Create Database");
  auto refuse = [&](const std::string& message, const std::string& logged) {
    AppendScorerLog(ws, logged);
    ws.ui.Message(message);
    return false;
  };
  if (ev.LastAssignedRound == 0) {
    return refuse("Pls assign the first round", "Error - Pls assign the first round");
  }
  if (ev.EventKind == kKindMultiSession) {
    if (session < 1 || session > ev.PartCount) {
      return refuse("Please set Session Number", "Error - Please set Session Number");
    }
    SetSession(ws, session);
  }
  // Refused when sections exceed kMaxComponents.
  if (ev.SectionSlotCount >= kMaxComponents + 1) {
    ws.ui.Message("Error - Too many sections...> 72");
    return false;
  }
  // BOS mode names the database without the date, so only other modes need one.
  if (Trim(ev.EventDate.Get()).empty() && !ws.startup.BOSMode) {
    ws.ui.Message("Pls set valid event date on Event Details screen");
    return false;
  }
  // Session 0 for events not multi-session.
  st.session = ev.EventKind == kKindMultiSession ? session : 0;
  std::string error;
  try {
    BMGetDBName(ws, session);
  } catch (...) {
    error = CurrentErrorText("BMGetDBName", kModule);
  }
  if (error.empty()) {
    const CreateOutcome created = BMCreateDatabase(ws, st.ScorerDatabasePath);
    error = created.error;
    if (error.empty() && created.answer == kAnswerYes) {
      // Filled only after a fresh create; a resumed database is left as found.
      error = BMAddNewRecords(ws, kAddModeNew, ev.LastAssignedRound, choice);
    }
  }
  if (!error.empty()) {
    AppendScorerLog(ws, error);
    ws.ui.Message(error);
    return false;
  }
  AppendScorerLog(ws, "Movement Database: " + st.ScorerDatabasePath);
  return true;
}

// Needs the control program running and a Yes to a question that warns of earlier updates and
// rounds already reporting; then backs up the existing database and rewrites its movement from
// round n.
bool UpdateScorerMovement(Workspace& ws, int n, int session, int choice) {
  ScorerState& st = State(ws);
  EventRecord& ev = ws.Current();
  AppendScorerLog(ws, "Update Movement command from Round " + std::to_string(n));
  if (!BCSRunning(ws)) {
    AppendScorerLog(ws, "No update - BCS not running");
    ws.ui.Message("Movement may only be updated when " + ws.startup.BridgeUnitName +
                  " Control Software is running");
    return false;
  }
  if (ev.LastAssignedRound == 0) {
    ws.ui.Message("Pls assign first round");
    return false;
  }
  std::string question;
  if (ev.ScorerUpdateRound != 0) {
    question += "Previous Update was for Round " + std::to_string(ev.ScorerUpdateRound) +
                " onwards" + kCrLf;
  }
  if (RoundStarted(ws, n)) {
    question += "*** WARNING ***Round " + std::to_string(n) + " results already received !" +
                kCrLf + "If you update, " + ws.startup.BridgeUnitName +
                "s will request those results again ! " + kCrLf;
  }
  question += std::string(kCrLf) + "Update movement data from Round " + std::to_string(n) +
              " onwards?" + kCrLf + kCrLf + "(You will see a BCS Report when the update is complete) ";
  if (ws.ui.YesNo(question, DefaultButton::kSecond) != kAnswerYes) {
    AppendScorerLog(ws, "Database Unchanged");
    return false;
  }
  if (ev.EventKind == kKindMultiSession) {
    if (session < 1 || session > ev.PartCount) {
      ws.ui.Message("Please set Session Number");
      return false;
    }
    SetSession(ws, session);
    st.session = session;
  }
  std::string error;
  try {
    BMGetDBName(ws, session);
    std::error_code ec;
    // Updating needs the existing file; a missing one gives an error text.
    if (fs::is_regular_file(st.ScorerDatabasePath, ec)) {
      BackupScorerDatabase(ws);
      error = BMAddNewRecords(ws, kAddModeMovement, n, choice);
    } else {
      error = "Database File does not exist? - BMPro still running with it ??";
    }
  } catch (...) {
    error = CurrentErrorText("UpdateMovement", kModule);
  }
  if (!error.empty()) {
    AppendScorerLog(ws, error);
    ws.ui.Message(error);
    return false;
  }
  AppendScorerLog(ws, "Database updated from Round " + std::to_string(n));
  return true;
}

// Writes nothing to Settings; it flags every table with kReloadSettings through UpdateFromRound.
void BMUpdateSettingsTable(Workspace& ws) {
  AppendScorerLog(ws, "Update Settings");
  ScorerDb db = ScorerDb::Open(State(ws).ScorerDatabasePath);
  db.Execute("UPDATE Tables SET UpdateFromRound = ?1", {kReloadSettings});
}

// Needs an existing database file and confirmation first, then a running control program; only
// then is every table flagged with kResetScorers.
void BMResetBridgemates(Workspace& ws) {
  const ScorerState& st = State(ws);
  std::error_code ec;
  if (st.ScorerDatabasePath.empty() || !fs::is_regular_file(st.ScorerDatabasePath, ec)) {
    ws.ui.Message("Please create the database first");
    return;
  }
  if (ws.ui.YesNo("Confirm you wish to Reset All Bridgemates (Note BCS Report on completion)?",
                  DefaultButton::kSecond) != kAnswerYes) {
    return;
  }
  if (!BCSRunning(ws)) {
    ws.ui.Message(ws.startup.BridgeUnitName + " Scorer not yet running");
    return;
  }
  AppendScorerLog(ws, "Reset Bridgemates");
  ScorerDb db = ScorerDb::Open(st.ScorerDatabasePath);
  db.Execute("UPDATE Tables SET UpdateFromRound = ?1", {kResetScorers});
}

}  // namespace swiss
