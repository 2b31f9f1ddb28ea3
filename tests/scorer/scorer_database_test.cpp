// The scorer database of an event: its name, its tables and columns, the rows each filler writes
// (the movement against the event's assignments), the refusals and the later updates.
#include <filesystem>
#include <fstream>
#include <set>
#include <tuple>

#include "app/text.h"
#include "entry/table_boards.h"
#include "members/member_file.h"
#include "publish/deals.h"
#include "scorer_fixture.h"

namespace swiss {
namespace {
namespace fs = std::filesystem;

// The layout the control program expects, written out independently of the program's own list:
// table, then its columns as "name TYPE" in creation order.
const std::vector<std::pair<std::string, std::string>> kLayout = {
    {"Clients", "ID INTEGER, Computer VARCHAR(255)"},
    {"Section",
     "ID SMALLINT, Letter VARCHAR(3), Tables SMALLINT, Description VARCHAR(255), MissingPair "
     "SMALLINT, EWMoveBeforePlay SMALLINT, Session SMALLINT, Winners SMALLINT, ScoringType "
     "SMALLINT"},
    {"Tables",
     "Section SMALLINT, Table SMALLINT, ComputerID SMALLINT, Status SMALLINT, LogOnOff SMALLINT, "
     "CurrentRound SMALLINT, CurrentBoard SMALLINT, UpdateFromRound SMALLINT, Group SMALLINT"},
    {"RoundData",
     "Section SMALLINT, Table SMALLINT, Round SMALLINT, NSPair SMALLINT, EWPair SMALLINT, LowBoard "
     "SMALLINT, HighBoard SMALLINT, CustomBoards VARCHAR(255)"},
    {"ReceivedData",
     "ID INTEGER, Section SMALLINT, Table SMALLINT, Round SMALLINT, Board SMALLINT, PairNS "
     "SMALLINT, PairEW SMALLINT, Declarer SMALLINT, NS/EW VARCHAR(2), Contract VARCHAR(10), Result "
     "VARCHAR(10), LeadCard VARCHAR(10), Remarks VARCHAR(255), DateLog DATETIME, TimeLog DATETIME, "
     "Processed BOOLEAN, Processed1 BOOLEAN, Processed2 BOOLEAN, Processed3 BOOLEAN, Processed4 "
     "BOOLEAN, Erased BOOLEAN"},
    {"PlayerNumbers",
     "Section SMALLINT, Table SMALLINT, Direction VARCHAR(2), Number VARCHAR(16), TimeLog "
     "DATETIME, Processed BOOLEAN, Round SMALLINT, Name VARCHAR(18), Updated BOOLEAN"},
    {"PlayerNames", "ID INTEGER, Name VARCHAR(18), strID VARCHAR(18)"},
    {"Settings",
     "ShowResults BOOLEAN, ShowOwnResult BOOLEAN, RepeatResults BOOLEAN, MaximumResults SMALLINT, "
     "ShowPercentage BOOLEAN, GroupSections BOOLEAN, ScorePoints SMALLINT, EnterResultsMethod "
     "SMALLINT, ShowPairNumbers BOOLEAN, IntermediateResults BOOLEAN, AutopoweroffTime SMALLINT, "
     "VerificationTime SMALLINT, ShowContract SMALLINT, LeadCard BOOLEAN, MemberNumbers BOOLEAN, "
     "MemberNumbersNoBlankEntry BOOLEAN, BoardOrderVerification BOOLEAN, HandRecordValidation "
     "BOOLEAN, AutoShutDownBPC BOOLEAN, BM2PINcode VARCHAR(50), BM2ConfirmNP BOOLEAN, "
     "BM2RemainingBoards BOOLEAN, BM2NextSeatings BOOLEAN, BM2ScoreRecap BOOLEAN, "
     "BM2AutoShowScoreRecap BOOLEAN, BM2ScoreCorrection BOOLEAN, BM2AutoBoardNumber BOOLEAN, "
     "BM2FirstBoardManually BOOLEAN, BM2ResultsOverview SMALLINT, BM2ShowPlayerNames SMALLINT, "
     "BM2Ranking SMALLINT, BM2GameSummary BOOLEAN, BM2SummaryPoints SMALLINT, BM2PairNumberEntry "
     "SMALLINT, BM2ResetFunctionKey BOOLEAN, BM2RecordBidding BOOLEAN, BM2RecordPlay BOOLEAN, "
     "BM2ValidateRecording BOOLEAN, BM2ShowHands BOOLEAN, BM2NumberValidation SMALLINT, "
     "BM2NameSource SMALLINT, BM2ViewHandRecord BOOLEAN, BM2EnterHandRecord BOOLEAN, "
     "BM2EnterHandRecordWhen SMALLINT, BM2TextBasedNumber BOOLEAN, BM2NumberEntryEachRound "
     "BOOLEAN, BM2NumberEntryPreloadValues BOOLEAN"},
    {"BiddingData",
     "ID INTEGER, Section SMALLINT, Table SMALLINT, Round SMALLINT, Board SMALLINT, Counter "
     "SMALLINT, Direction VARCHAR(2), Bid VARCHAR(10), DateLog DATETIME, TimeLog DATETIME, Erased "
     "BOOLEAN"},
    {"PlayData",
     "ID INTEGER, Section SMALLINT, Table SMALLINT, Round SMALLINT, Board SMALLINT, Counter "
     "SMALLINT, Direction VARCHAR(2), Card VARCHAR(10), DateLog DATETIME, TimeLog DATETIME, Erased "
     "BOOLEAN"},
    {"HandRecord",
     "Section SMALLINT, Board SMALLINT, NorthSpades VARCHAR(13), NorthHearts VARCHAR(13), "
     "NorthDiamonds VARCHAR(13), NorthClubs VARCHAR(13), EastSpades VARCHAR(13), EastHearts "
     "VARCHAR(13), EastDiamonds VARCHAR(13), EastClubs VARCHAR(13), SouthSpades VARCHAR(13), "
     "SouthHearts VARCHAR(13), SouthDiamonds VARCHAR(13), SouthClubs VARCHAR(13), WestSpades "
     "VARCHAR(13), WestHearts VARCHAR(13), WestDiamonds VARCHAR(13), WestClubs VARCHAR(13)"},
};

using MovementRow = std::tuple<int, int, int, int, int, int, int>;

// The movement rows a plain event must give: every section, table and assigned round, with the
// teams from the assignments and the boards as the table plays them.
std::multiset<MovementRow> ExpectedMovement(Workspace& ws) {
  // A multiset makes the comparison ignore row order but still count duplicates, so a row that
  // RoundData repeats, or leaves out, fails the check.
  std::multiset<MovementRow> rows;
  const EventRecord& control = ws.Current();
  // There is one expected row per section, per table (one table per team slot) and per round up to
  // LastAssignedRound, including rounds where the table has no match.
  for (int i = 1; i <= control.SectionSlotCount; ++i) {
    const EventRecord& sec = ws.image.Event(control.SectionSlots(i));
    for (int j = 1; j <= sec.TeamSlots; ++j) {
      for (int k = 1; k <= control.LastAssignedRound; ++k) {
        // BoardsOfTable gives the boards this table plays in this round. Without a match, LowBoard
        // and HighBoard are both 0; otherwise, for example, played_first 5 and count 4 give
        // LowBoard 5 and HighBoard 8.
        const TableBoards tb = BoardsOfTable(control, sec, j, k);
        const int low = tb.HasMatch() ? tb.played_first : 0;
        // Assignment kind 1 fills the NSPair column and kind 2 the EWPair column, in the same
        // field order as kMovementColumns.
        rows.emplace(i, j, k, sec.Assigns(j, k, 1), sec.Assigns(j, k, 2), low,
                     tb.HasMatch() ? low + tb.count - 1 : 0);
      }
    }
  }
  return rows;
}

// Turns text rows read from RoundData into tuples so they can be compared with ExpectedMovement.
// The rows must be read with the columns in kMovementColumns order.
std::multiset<MovementRow> MovementOf(const Rows& rows) {
  std::multiset<MovementRow> out;
  for (const auto& r : rows) {
    out.emplace(std::stoi(r[0]), std::stoi(r[1]), std::stoi(r[2]), std::stoi(r[3]),
                std::stoi(r[4]), std::stoi(r[5]), std::stoi(r[6]));
  }
  return out;
}

// This order must match both the MovementRow fields and the order in which ExpectedMovement
// emplaces them.
const std::vector<std::string> kMovementColumns = {"Section", "Table",    "Round",    "NSPair",
                                                   "EWPair",  "LowBoard", "HighBoard"};

// Each value gives one instantiation of the parameterised test. A non-zero missing team takes the
// triple path, which draws round 1 by itself and does not use the rounds field.
struct EventCase {
  const char* name;
  testing::DrawEventSpec spec;
  int rounds;       // rounds drawn
  int session;      // session chosen for the database (0: single session)
  int missing;      // a team left out (odd count: a triple)
};

// Pairs the scorer fixture with a parameter so that every EventCase runs the same schema and
// movement checks.
class ScorerEventTest : public ScorerTest, public ::testing::WithParamInterface<EventCase> {};

TEST_P(ScorerEventTest, TablesColumnsAndMovementFollowTheEvent) {
  const EventCase& c = GetParam();
  // The triple path builds the event without BuildAndDraw, because the draw must first see the
  // missing team and ask the triple question.
  if (c.missing) {
    testing::BuildDrawEvent(ws, c.spec);
    EventRecord& control = ws.Current();
    // The missing team is set before the draw, so round 1 is drawn with an odd count of teams and
    // a long triple.
    control.MissingTeams(1) = static_cast<int16_t>(c.missing);
    // The scripted answer is queued before DrawRound asks for it.
    ui.Expect("Odd Number of Teams \r\nPlease confirm LONG Triple for Round 1?", kAnswerYes);
    // BuildAndDraw sets the date itself, but this path skips it; without a date, creating the
    // database is refused (see RefusalsTouchNoFile).
    control.EventDate = "05/01/2024";
    ASSERT_TRUE(DrawRound(ws, ranking, 1, options, false));
  } else {
    BuildAndDraw(c.spec, c.rounds);
  }
  // Session 0 stands for a single-session event. On failure, the UI's last message explains the
  // refusal.
  ASSERT_TRUE(CreateScorerDatabase(ws, c.session, 0)) << ui.LastMessage();

  ScorerDb db = ScorerDb::Open(DbPath());
  std::vector<std::string> tables;
  for (const auto& [name, columns] : kLayout) tables.push_back(name);
  // The tables must come back in kLayout order, which is their creation order.
  EXPECT_EQ(db.Tables(), tables);
  for (const auto& [name, columns] : kLayout) {
    std::string got;
    // Builds "name TYPE" pairs joined by ", ", the same format as kLayout, so both the column
    // order and the type names are checked exactly.
    for (const auto& [col, type] : db.Columns(name)) got += (got.empty() ? "" : ", ") + col + " " + type;
    EXPECT_EQ(got, columns) << name;
  }
  // The handle is closed before Read opens its own handle on the same file.
  db.Close();

  const EventRecord& control = ws.Current();
  // The schema is still checked for the Australian case; only the movement and the row counts are
  // skipped.
  if (IsTrue(control.Australian)) return;  // the Australian movement has its own test
  EXPECT_EQ(MovementOf(Read("RoundData", kMovementColumns)), ExpectedMovement(ws));
  int tables_rows = 0;
  // Counts one Tables row per team slot of every section. Component(i) is the same slot as
  // SectionSlots(i).
  for (int i = 1; i <= control.SectionSlotCount; ++i) tables_rows += ws.image.Event(Component(i)).TeamSlots;
  EXPECT_EQ(Read("Section", {"ID"}).size(), static_cast<size_t>(control.SectionSlotCount));
  EXPECT_EQ(Read("Tables", {"Table"}).size(), static_cast<size_t>(tables_rows));
  // Expects four PlayerNumbers rows per table, one for each seat.
  EXPECT_EQ(Read("PlayerNumbers", {"Table"}).size(), static_cast<size_t>(4 * tables_rows));
}

// The test names come from EventCase.name. For example, TripleTables leaves team 6 out of a
// three-table section.
INSTANTIATE_TEST_SUITE_P(
    Events, ScorerEventTest,
    ::testing::Values(EventCase{"OneSection", {.tables = {3}}, 2, 0, 0},
                      EventCase{"TwoSections", {.tables = {3, 2}}, 1, 0, 0},
                      EventCase{"TripleTables", {.tables = {3}}, 1, 0, 6},
                      EventCase{"AustralianMulti", {.tables = {3, 3}, .australian_multi = true}, 1,
                                0, 0},
                      EventCase{"TwoSessions", {.tables = {2}, .rounds = {1, 1}}, 2, 2, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Slot 3 and the date 05/01/2024 give "Event3-Jan05-2024", so the date is read as day then month.
// A multi-session event inserts "-S2" for session 2.
TEST_F(ScorerTest, NameCarriesSlotSessionAndDate) {
  BuildAndDraw({.tables = {2}, .control_slot = 3});
  BMGetDBName(ws, 0);
  EXPECT_EQ(ws.Module<ScorerState>().ScorerDatabaseName, "Event3-Jan05-2024");
  // The path is the databases folder, then the name, then ".bws".
  EXPECT_EQ(DbPath(), ws.startup.DatabasesFolder + "Event3-Jan05-2024.bws");
  ws.Current().EventKind = kKindMultiSession;
  BMGetDBName(ws, 2);
  EXPECT_EQ(ws.Module<ScorerState>().ScorerDatabaseName, "Event3-S2-Jan05-2024");
  ws.startup.BOSMode = true;
  ws.startup.BOSEventName = "Club";
  ws.startup.BOSFolder = "/bos";
  // In BOS mode the path is built from the BOS folder and event name, under data, with the session
  // suffix and no date.
  BMGetDBName(ws, 2);
  EXPECT_EQ(DbPath(), "/bos/Club/data/Club-S2.bws");
}

// The long triple's second table plays the next set of boards; the mirror's first table does.
TEST_F(ScorerTest, LongTripleTablesPlayTheirOwnBoards) {
  // A board set of 4 gives each match four boards, so a table plays either 1-4 or 5-8.
  testing::BuildDrawEvent(ws, {.tables = {3}, .board_set = 4});
  ws.Current().EventDate = "05/01/2024";
  ws.Current().MissingTeams(1) = 6;
  ui.Expect("Odd Number of Teams \r\nPlease confirm LONG Triple for Round 1?", kAnswerYes);
  ASSERT_TRUE(DrawRound(ws, ranking, 1, options, false));
  // The triple starts at table 2 of the first section, so its second table is table 3.
  ASSERT_EQ(ws.image.Event(Component(1)).TripleFirstTable(1), 2);
  ASSERT_TRUE(CreateScorerDatabase(ws, 0, 0));
  const Rows rows = Read("RoundData", {"Section", "Table", "LowBoard", "HighBoard"});
  // Section 1 table 3 (the triple's second table) and section 2 table 2 (the mirror's first triple
  // table) play 5-8; every other table plays 1-4.
  const Rows expected = {{"1", "1", "1", "4"}, {"1", "2", "1", "4"}, {"1", "3", "5", "8"},
                         {"1", "4", "1", "4"}, {"2", "1", "1", "4"}, {"2", "2", "5", "8"},
                         {"2", "3", "1", "4"}, {"2", "4", "1", "4"}};
  EXPECT_EQ(rows, expected);
}

TEST_F(ScorerTest, AustralianMultiSectionUsesPairNumbersOfItsSession) {
  // Two sessions of one round each are drawn, so session 2's first round is round 2, and the
  // database is built for session 2.
  BuildAndDraw({.tables = {2}, .rounds = {1, 1}, .australian_multi = true}, 2);
  ASSERT_TRUE(CreateScorerDatabase(ws, 2, 0));
  // Session 2's first round seats 1 v 3 and 2 v 4 at the primary tables: pairs 1..4 in that
  // order, and every team's North-South pair keeps its table.
  const EventRecord& primary = ws.image.Event(Component(1));
  // Maps a team number to a pair number, counted in the primary section's round-2 seating: table 1
  // NS gets 1, table 1 EW gets 2, table 2 NS gets 3, table 2 EW gets 4.
  std::vector<int> pair(kMaxTeams + 1, 0);
  int next = 0;
  for (int t = 1; t <= 2; ++t) {
    for (int kind : {1, 2}) pair[primary.Assigns(t, 2, kind)] = ++next;
  }
  std::multiset<MovementRow> expected;
  for (int pos : {1, 2}) {
    const EventRecord& sec = ws.image.Event(Component(pos));
    for (int t = 1; t <= sec.TeamSlots; ++t) {
      const int ns = sec.Assigns(t, 2, 1), ew = sec.Assigns(t, 2, 2);
      // Tables with no North-South team seated are skipped.
      if (ns == 0) continue;
      // Both components collapse into section 1. The table number equals the NS team's pair
      // number, and the boards run 1-4.
      expected.emplace(1, pair[ns], 2, pair[ns], pair[ew], 1, 4);
    }
  }
  std::multiset<MovementRow> got;
  for (const MovementRow& row : MovementOf(Read("RoundData", kMovementColumns))) {
    // Only rows with a non-zero NSPair are compared; rows with NSPair 0 are not checked here.
    if (std::get<3>(row) != 0) got.insert(row);
  }
  EXPECT_EQ(got, expected);
  // One section of every team's table and a block of three for the triple.
  const Rows section = Read("Section", {"ID", "Tables"});
  ASSERT_EQ(section.size(), 1u);
  // Expects TeamCount plus three Tables rows in the single section.
  EXPECT_EQ(Read("Tables", {"Table"}).size(), static_cast<size_t>(ws.Current().TeamCount + 3));
}

TEST_F(ScorerTest, RefusalsTouchNoFile) {
  struct Case {
    const char* why;
    void (*spoil)(EventRecord&);
    const char* message;
  };
  // Each case spoils one field of a freshly drawn event and names the message the refusal must
  // show.
  const Case cases[] = {
      {"no round drawn", [](EventRecord& e) { e.LastAssignedRound = 0; }, "Pls assign the first round"},
      {"no date", [](EventRecord& e) { e.EventDate = ""; },
       "Pls set valid event date on Event Details screen"},
  };
  for (const Case& c : cases) {
    // The event is rebuilt for each case, so one case's spoiled field does not carry into the
    // next.
    BuildAndDraw({.tables = {2}});
    c.spoil(ws.Current());
    EXPECT_FALSE(CreateScorerDatabase(ws, 0, 0)) << c.why;
    EXPECT_EQ(ui.LastMessage(), c.message) << c.why;
    // A refusal may leave the databases folder missing or empty, but never with a file in it.
    EXPECT_TRUE(!fs::exists(ws.startup.DatabasesFolder) || fs::is_empty(ws.startup.DatabasesFolder))
        << c.why;
  }
}

TEST_F(ScorerTest, ExistingDatabaseIsResumedOrBackedUpAndReplaced) {
  BuildAndDraw({.tables = {2}});
  ASSERT_TRUE(CreateScorerDatabase(ws, 0, 0));
  const std::string question =
      "Warning - Database already exists!\r\n\r\nClick 'Yes' to Start an event (Database set up "
      "with new movement) \r\nClick 'No'  to Resume an existing event";
  {
    ScorerDb db = ScorerDb::Open(DbPath());
    // Status 5 marks the file, so a resume (marker kept) can be told apart from a rebuild (marker
    // gone).
    db.Execute("UPDATE Tables SET Status = 5");
  }
  // Answering No resumes the existing file without rewriting it.
  ui.Expect(question, kAnswerNo);
  ASSERT_TRUE(CreateScorerDatabase(ws, 0, 0));
  EXPECT_EQ(Read("Tables", {"Status"})[0][0], "5");  // resumed as it was

  ui.Expect(question, kAnswerYes);
  ASSERT_TRUE(CreateScorerDatabase(ws, 0, 0));
  // Answering Yes rebuilds the database, so Status is back to 1.
  EXPECT_EQ(Read("Tables", {"Status"})[0][0], "1");
  // The replaced database is copied into the backups folder under its name with a time suffix.
  EXPECT_TRUE(fs::exists(ws.startup.BackupsFolder + "Event1-Jan05-2024-1930-00.bws"));
  std::ifstream log(ws.startup.ScorerLogPath);
  std::string text((std::istreambuf_iterator<char>(log)), {});
  // Each line is searched anywhere in the log, so neither order nor position is checked.
  for (const char* line : {"Create Database", "Created New Database", "Resume existing Database",
                           "Set initial movement for Section 1", "Movement Database: "}) {
    EXPECT_NE(text.find(line), std::string::npos) << line;
  }
}

TEST_F(ScorerTest, SettingsRowTakesStoredOptionsOrDefaults) {
  BuildAndDraw({.tables = {2}});
  // Stored options override the defaults. The Settings columns with nothing stored take their
  // defaults, as the row below shows: AutopoweroffTime 20, MemberNumbers 1, ShowPairNumbers 1,
  // IntermediateResults 0.
  ws.settings.Save("ST", "Settings", "LeadCard", "1");
  ws.settings.Save("ST", "Settings", "BM2PINCode", "1234");
  ASSERT_TRUE(CreateScorerDatabase(ws, 0, 0));
  const Rows row = Read("Settings", {"LeadCard", "BM2PINcode", "AutopoweroffTime", "MemberNumbers",
                                     "ShowPairNumbers", "IntermediateResults"});
  EXPECT_EQ(row, (Rows{{"1", "1234", "20", "1", "1", "0"}}));

  // An option that the column cannot take drops the stored options, so the defaults serve next.
  ws.settings.Save("ST", "Settings", "AutopoweroffTime", "soon");
  // BMSetSettingsTable returns the error text, and empty text when the write succeeds.
  const std::string error = BMSetSettingsTable(ws);
  EXPECT_TRUE(StartsWith(error, "Error 3421 (Data type conversion error.) in procedure "
                                "BMSetSettingsTable of Module modBridgemate"))
      << error;
  // The failed write has removed every stored option, including the unrelated LeadCard, so the
  // second call writes only defaults and succeeds.
  EXPECT_FALSE(ws.settings.Has("ST", "Settings", "LeadCard"));
  EXPECT_EQ(BMSetSettingsTable(ws), "");
}

TEST_F(ScorerTest, MovementUpdateAndSignalsNeedTheControlProgram) {
  BuildAndDraw({.tables = {2}});
  // The control program path does not exist, so the program counts as not running.
  ws.settings.Save("RMT", "Bridgemate", "BMFile", "/nowhere/no-such-control-program");
  ASSERT_TRUE(CreateScorerDatabase(ws, 0, 0));
  EXPECT_EQ(Read("Tables", {"UpdateFromRound"})[0][0], "257");
  // The movement update is refused while the control program is not running.
  EXPECT_FALSE(UpdateScorerMovement(ws, 1, 0, 0));
  EXPECT_EQ(ui.LastMessage(),
            "Movement may only be updated when Bridgemate Control Software is running");
  // The reset asks for confirmation first and only then reports that the scorer is not running.
  ui.Expect("Confirm you wish to Reset All Bridgemates (Note BCS Report on completion)?", kAnswerYes);
  BMResetBridgemates(ws);
  EXPECT_EQ(ui.LastMessage(), "Bridgemate Scorer not yet running");
  // BMUpdateSettingsTable still writes to the Tables rows without the control program, unlike the
  // update and the reset above.
  BMUpdateSettingsTable(ws);
  EXPECT_EQ(Read("Tables", {"UpdateFromRound"})[0][0], "997");
}

TEST_F(ScorerTest, PlayerNamesComeFromTheMemberFile) {
  BuildAndDraw({.tables = {2}});
  MemberRecord a, b, c;
  a.Deleted = "N";
  a.PID = 1;
  a.FirstName = "Alexandra";
  a.Surname = "Montgomery-Smith";
  a.NBONo = "123";
  b.Deleted = "N";
  b.PID = 2;
  b.FirstName = "Bo";
  b.Surname = "Li";
  b.NBONo = "X9";  // not a national number
  // A member marked "D" gets no PlayerNames row.
  c.Deleted = "D";
  c.PID = 3;
  WriteMemberAt(ws.startup.MembersFilePath, 1, a);
  WriteMemberAt(ws.startup.MembersFilePath, 2, b);
  WriteMemberAt(ws.startup.MembersFilePath, 3, c);
  ASSERT_TRUE(CreateScorerDatabase(ws, 0, 0));
  // The name is cut to the 18 characters of VARCHAR(18): "Alexandra" (9), a space (1) and
  // "Montgome" (8). Without the national-number option, ID and strID both carry the PID.
  EXPECT_EQ(Read("PlayerNames", {"ID", "Name", "strID"}),
            (Rows{{"1", "Alexandra Montgome", "1"}, {"2", "Bo Li", "2"}}));
  // With this option, IDs come from NBONo, so "X9" is left out and only 123 remains.
  ws.settings.SaveBool("ST", "Names", "chkNBOInput", true);
  // The table is cleared so that only the rows from this second call are read back.
  ScorerDb::Open(DbPath()).Execute("DELETE FROM PlayerNames");
  EXPECT_EQ(BMSetPlayerNamesTable(ws), "");
  EXPECT_EQ(Read("PlayerNames", {"ID", "strID"}), (Rows{{"123", "123"}}));
}

}  // namespace
}  // namespace swiss

namespace swiss {
namespace {

// The hands of the event's deal file go into HandRecord for every section, a void as the empty
// text.
TEST_F(ScorerTest, HandRecordsComeFromTheEventsDealFile) {
  BuildAndDraw({.tables = {2}});
  DealTable deals;
  deals.first = 1;
  deals.last = 2;
  // Boards are indexed by board number, and each deal is seeded by its board number.
  for (int b : {1, 2}) deals.boards[static_cast<size_t>(b)] = ShuffledDeal(static_cast<uint32_t>(b));
  // Holdings are indexed by seat then suit, as the columns read below show: index 0 is North
  // spades, 8 is South spades and 15 is West clubs.
  deals.boards[2].holding[0] = "-";  // North void in spades: move the cards to South
  // South receives both its own spades and North's.
  deals.boards[2].holding[8] = ShuffledDeal(2).holding[8] + ShuffledDeal(2).holding[0];
  std::string sorted;
  // The joined holding is rebuilt in kRankOrder, the order the HandRecord column is expected to
  // hold.
  for (char r : kRankOrder) {
    if (deals.boards[2].holding[8].find(r) != std::string::npos) sorted += r;
  }
  deals.boards[2].holding[8] = sorted;
  std::ofstream(DealsFolder(ws) + "club.pbn") << DealsToPBN(deals);
  // The deal file is named on the first component only, yet rows are written for both sections.
  ws.image.Event(Component(1)).HandRecordFile = "club.pbn";
  ASSERT_TRUE(CreateScorerDatabase(ws, 0, 0)) << ui.LastMessage();
  const Rows rows = Read("HandRecord", {"Section", "Board", "NorthSpades", "SouthSpades", "WestClubs"});
  ASSERT_EQ(rows.size(), 4u);  // two sections, two boards
  EXPECT_EQ(rows[0], (std::vector<std::string>{"1", "1", deals.boards[1].holding[0],
                                               deals.boards[1].holding[8],
                                               deals.boards[1].holding[15]}));
  // North's void is stored as empty text, not as "-".
  EXPECT_EQ(rows[1][2], "");
  EXPECT_EQ(rows[1][3], sorted);
  // The fourth row belongs to the second section.
  EXPECT_EQ(rows[3][0], "2");
}

}  // namespace
}  // namespace swiss
