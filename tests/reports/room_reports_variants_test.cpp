// The room reports for the movements and options beyond the plain event: a long triple across two
// rounds, Australian events (own tables, linked tables in a later session), point-a-board check
// slips, "All" rounds, travellers without contracts or with pair names, and Club Print sent to
// the printer.
#include <gtest/gtest.h>

#include <sstream>

#include "reports/assigns_report.h"
#include "reports/check_slips_report.h"
#include "reports/collect_chart_report.h"
#include "reports/lineup_report.h"
#include "reports/movement_report.h"
#include "reports/paginate.h"
#include "reports/report_run.h"
#include "reports/room_reports_fixture.h"
#include "reports/room_support.h"
#include "reports/travellers_report.h"
#include "scoring/vp_scales.h"
#include "setup/seating.h"

namespace swiss::testing {
namespace {

// Splits on newlines and drops one trailing carriage return, so CRLF report lines compare without
// it. A final newline adds no empty line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// The left and right halves of the slip lines that start with `prefix`.
std::vector<std::string> SlipLines(const std::string& text, const std::string& prefix) {
  std::vector<std::string> found;
  for (const auto& line : Lines(text)) {
    // Slips print two to a line: a left half at column 0 and a right half at column 72. Each half
    // is cut to at most 70 characters, so a right half exists only on lines longer than 72.
    for (size_t at : {size_t{0}, size_t{72}}) {
      if (line.size() > at && line.compare(at, prefix.size(), prefix) == 0) {
        found.push_back(line.substr(at, std::min<size_t>(70, line.size() - at)));
      }
    }
  }
  // Trailing spaces are trimmed. An all-space half gives npos, and npos + 1 wraps to 0, which
  // erases it to an empty string.
  for (auto& l : found) l.erase(l.find_last_not_of(' ') + 1);
  return found;
}

// Always writes CheckSlips1.txt in the reports folder; a false return fails the test without
// stopping it.
std::string CheckSlips(Workspace& ws, CheckSlipsRequest rq) {
  rq.path = ws.startup.ReportsFolder + "CheckSlips1.txt";
  EXPECT_TRUE(ReportCheckSlips(ws, rq));
  return rq.path;
}

// tw_ precedes ev_ so the workspace exists before the event fixture is built over it.
class LongTripleTest : public ::testing::Test {
 protected:
  LongTripleTest() : ev_(tw_) {}
  TestWorkspace tw_;
  LongTripleEvent ev_;
};

TEST_F(LongTripleTest, FirstRoundShowsTheHomeMatchOnly) {
  CheckSlipsRequest rq;
  rq.round = 1;
  rq.team = 1;
  std::string text = ReadText(CheckSlips(tw_.ws(), rq));
  // Team 1 at home to team 3 counts in round 1; its match away to team 2 waits for round 2.
  EXPECT_EQ(SlipLines(text, "Match "),
            (std::vector<std::string>{"Match 1 at A Table 1 v Team 3/2 (TRIPLE)",
                                      "Match 1 at A Table 1 v Team 3/2 (TRIPLE)"}));
  // Index 0 is team 1's left slip: board 2 carries no arrow mark, and the IMP row totals 1 + 0 = 1
  // with 11 VPs.
  EXPECT_EQ(SlipLines(text, "BRD ")[0], "BRD     1     2  TOTAL VPs");
  EXPECT_EQ(SlipLines(text, "IMP ")[0], "IMP     1     0      1  11");
}

TEST_F(LongTripleTest, AwayTeamsSeeTheirMatchOfThePreviousRoundInTheSecondRound) {
  CheckSlipsRequest rq;
  rq.round = 2;
  std::string path = CheckSlips(tw_.ws(), rq);
  ExpectGolden(path, "checkslips_long_triple_round2.txt");
  std::string text = ReadText(path);
  // Team 1 was away to team 2 at table 2: seen from its North-South pair in room B, table 1.
  std::vector<std::string> matches = SlipLines(text, "Match ");
  // Index 0 is the ordinary match at table 4. Index 2 is the first entry for the triple's tables,
  // and 8 entries are expected in all.
  EXPECT_EQ(matches[0], "Match 2 at A Table 4 v Team 5");
  EXPECT_EQ(matches[2], "Match 1 at B Table 1 v Team 2/3 (TRIPLE)");
  EXPECT_EQ(matches.size(), 8u);  // table 4, then each triple table's two teams
  std::vector<std::string> imps = SlipLines(text, "IMP ");
  EXPECT_EQ(imps[2], "IMP     1     0      1  11");
  // From team 1's side the North-South row reads 140 and 420, and the East-West row -100 and -420.
  EXPECT_EQ(SlipLines(text, "NS ")[2], "NS    140   420");
  EXPECT_EQ(SlipLines(text, "EW ")[2], "EW   -100  -420");
}

// tw_ precedes ev_ for the same construction order as the other fixtures.
class AustralianTest : public ::testing::Test {
 protected:
  AustralianTest() : ev_(tw_) {}
  Workspace& ws() { return tw_.ws(); }
  std::string Path(const std::string& name) { return ws().startup.ReportsFolder + name; }
  TestWorkspace tw_;
  AustralianEvent ev_;
};

TEST_F(AustralianTest, CheckSlipsHaveARowForEveryTeamsTable) {
  CheckSlipsRequest rq;
  rq.round = 1;
  rq.collated = true;
  rq.per_page = 4;
  std::string path = CheckSlips(ws(), rq);
  ExpectGolden(path, "checkslips_australian.txt");
  std::string text = ReadText(path);
  // 2 x TeamSlots - 2 = 6 rows, one per table, each numbered after its North-South team; at 4
  // rows a page the guillotined stack runs 1..6.
  std::vector<std::string> left;
  for (const auto& line : Lines(text)) {
    // Keeps each match line's left text up to and including the dots. With 6 rows at 4 a page the
    // pages are 1, 3, 5, 6 and 2, 4: slots 3 and 4 exist only on page 1.
    if (line.rfind("MATCH ", 0) == 0) left.push_back(line.substr(0, line.find("...") + 3));
  }
  EXPECT_EQ(left,
            (std::vector<std::string>{
                "MATCH 2 A TABLE 1 TEAM 1 PLAYER 1...", "MATCH 2 A TABLE 3 TEAM 3 PLAYER 3...",
                "MATCH 2 A TABLE 5 TEAM 5 PLAYER 5...", "MATCH 2 A TABLE 6 TEAM 6 PLAYER 6...",
                "MATCH 2 A TABLE 2 TEAM 2 PLAYER 2...", "MATCH 2 A TABLE 4 TEAM 4 PLAYER 4..."}));
  // The collated output still holds its page-break line of commas.
  EXPECT_NE(text.find(std::string(80, ',')), std::string::npos);
  // No section or table on the match line.
  EXPECT_EQ(SlipLines(text, "Match ")[0], "Match 1 v Team 4");
}

TEST_F(AustralianTest, AssignmentsSendEachPairToItsTable) {
  AssignsRequest rq;
  rq.path = Path("Assigns1.txt");
  rq.round = 1;
  ASSERT_TRUE(ReportAssigns(ws(), rq));
  std::string text = ReadText(rq.path);
  // Each pair is sent to its own table: team 1's North-South at table 1 plays East-West at team
  // 4's table 4, and the reverse holds for team 4.
  EXPECT_NE(text.find(" NS Table 1 / EW Table 4      v TEAM 4"), std::string::npos) << text;
  EXPECT_NE(text.find(" NS Table 4 / EW Table 1      v TEAM 1"), std::string::npos);
  rq.condensed = true;
  ASSERT_TRUE(ReportAssigns(ws(), rq));
  // The condensed form drops every "Table " reference.
  EXPECT_EQ(ReadText(rq.path).find("Table "), std::string::npos);
}

TEST_F(AustralianTest, TravellersLineUpAndMovementLeaveTheTableOut) {
  TravellersRequest trav;
  trav.path = Path("Travellers1.txt");
  trav.high_board = 1;
  ASSERT_TRUE(ReportTravellers(ws(), trav));
  // The traveller row shows section A, then blanks where the table number would stand.
  EXPECT_NE(ReadText(trav.path).find("\r\n       A       1   4 "), std::string::npos);

  std::string lineup = Path("LineUp1.txt");
  ASSERT_TRUE(ReportLineUp(ws(), lineup, kFormatText, 1, 0, false));
  std::string text = ReadText(lineup);
  EXPECT_NE(text.find("\r\n         1 Player 1"), std::string::npos) << text;
  EXPECT_EQ(text.find("\r\n  1    "), std::string::npos);

  std::string cards = Path("MoveCards1.txt");
  ASSERT_TRUE(ReportMovement(ws(), cards, kFormatText, 0, false));
  EXPECT_EQ(ReadText(cards).find(" Table "), std::string::npos);
}

TEST(AustralianLinksTest, LaterSessionsOfAMultiSectionEventNumberTablesBySeatingOrder) {
  TestWorkspace tw;
  RankingEvent ev(tw, 3, 1, 2);
  // Slots 1 to 5 are all flagged Australian and multi-section.
  for (int slot = 1; slot <= 5; ++slot) {
    tw.ws().image.Event(slot).Australian = kTrue;
    tw.ws().image.Event(slot).AustralianMulti = kTrue;
  }
  ev.Match(1, 1, 1, 4);
  ev.Match(1, 2, 2, 5);
  ev.Match(1, 3, 3, 6);
  ev.Match(2, 1, 5, 2);
  ev.Match(2, 2, 1, 6);
  ev.Match(2, 3, 3, 4);
  std::vector<int> first = AustralianLinks(tw.ws(), 1);
  EXPECT_EQ(first[5], 5);
  std::vector<int> second = AustralianLinks(tw.ws(), 2);
  // The second-round links number the teams in the order they sit in round 2's matches: 5, 2, then
  // 1, 6, then 3, 4 become tables 1 to 6.
  EXPECT_EQ((std::vector<int>{second[5], second[2], second[1], second[6], second[3], second[4]}),
            (std::vector<int>{1, 2, 3, 4, 5, 6}));
  AssignsRequest rq;
  rq.path = tw.ws().startup.ReportsFolder + "Assigns1.txt";
  rq.round = 2;
  ASSERT_TRUE(ReportAssigns(tw.ws(), rq));
  // With those links team 1 sits North-South at table 3 against team 6, whose own table is 4.
  EXPECT_NE(ReadText(rq.path).find(" NS Table 3 / EW Table 4      v TEAM 6"), std::string::npos)
      << ReadText(rq.path);
}

TEST(PointABoardSlipsTest, MatchTotalsAddTheBoardPointsAsWholeNumbers) {
  TestWorkspace tw;
  RoomEvent ev(tw);
  Workspace& ws = tw.ws();
  // Slots 1 to 3 are all switched to point-a-board scoring.
  for (int slot : {1, 2, 3}) ws.image.Event(slot).ScoringMethod = kScoringPointABoard;
  // Board 1 at table 1: 60 % / 40 % against an ordinary score is 1.5 points to the home team.
  ws.image.Contracts(ev.event().PrimarySlot()).Cell(1, 1).Score = 16040;
  CheckSlipsRequest rq;
  rq.round = 1;
  rq.team = 1;
  std::string text = ReadText(CheckSlips(ws, rq));
  // 1.5 and 2 points: 2 + 2 as whole numbers.
  EXPECT_EQ(SlipLines(text, "PTs ")[0].substr(0, 22), "PTs   1.5     2      4");
  EXPECT_NE(text.find("CURRENT PAB = "), std::string::npos);
  // The heading keeps the arrow mark on board 2 and totals in P-A-B instead of VPs.
  EXPECT_NE(text.find("BRD     1    2A  TOTAL P-A-B"), std::string::npos);
}

// Member order builds the workspace before the RoomEvent that fills it.
class RoomOptionsTest : public ::testing::Test {
 protected:
  RoomOptionsTest() : ev_(tw_) {}
  Workspace& ws() { return tw_.ws(); }
  std::string Path(const std::string& name) { return ws().startup.ReportsFolder + name; }
  TestWorkspace tw_;
  RoomEvent ev_;
};

TEST_F(RoomOptionsTest, AllRoundsOfCheckSlipsAndCollectChart) {
  CheckSlipsRequest rq;
  // Round 0 means all rounds. With line print, a comma break line must follow round 1's heading.
  rq.round = 0;
  rq.line_print = true;
  std::string text = ReadText(CheckSlips(ws(), rq));
  size_t one = text.find("ROUND 1 "), two = text.find("ROUND 2 ");
  ASSERT_NE(one, std::string::npos);
  ASSERT_NE(two, std::string::npos);
  EXPECT_LT(one, two);
  EXPECT_NE(text.find(std::string(80, ','), one), std::string::npos);

  std::string chart = Path("CollectChart1.txt");
  // A round 0 collect chart holds every round's match results.
  ASSERT_TRUE(ReportCollectChart(ws(), chart, kFormatText, 0, false));
  text = ReadText(chart);
  EXPECT_NE(text.find("Round 1 Match Results"), std::string::npos);
  EXPECT_NE(text.find("Round 2 Match Results"), std::string::npos);
}

TEST_F(RoomOptionsTest, TravellersWithoutContractsKeepOnlyTheHeadings) {
  TravellersRequest rq;
  rq.path = Path("Travellers1.txt");
  // With contracts off only the session heading is written, with no board section.
  rq.contracts = false;
  ASSERT_TRUE(ReportTravellers(ws(), rq));
  std::string text = ReadText(rq.path);
  EXPECT_NE(text.find("Session 1 Section All"), std::string::npos);
  EXPECT_EQ(text.find("BOARD"), std::string::npos);
}

TEST_F(RoomOptionsTest, PairNamesComeFromTheSeatingLineUp) {
  for (int team = 1; team <= 6; ++team) {
    SaveNSPlayers(ws(), team, 1, "1", "2");
    SaveEWPlayers(ws(), team, 1, "3", "4");
  }
  TravellersRequest rq;
  rq.path = Path("Travellers1.txt");
  rq.pair_names = true;
  rq.high_board = 1;
  ASSERT_TRUE(ReportTravellers(ws(), rq));
  // Names stand under their titles, clear of the IMPs.
  std::vector<std::string> lines = Lines(ReadText(rq.path));
  size_t title = 0;
  while (title < lines.size() && lines[title].rfind("Section", 0) != 0) ++title;
  ASSERT_LT(title + 2, lines.size());
  size_t ns = lines[title].find("     NS") + 5, ew = lines[title].find("EW", ns);
  // The first traveller row sits two lines below that title.
  const std::string& first = lines[title + 2];
  EXPECT_EQ(first.substr(ns, 20), "Ann Able & Bob Baker") << first;
  EXPECT_EQ(first.substr(ew, 19), "Gus Gray & Hal Hunt") << first;
}

// Page breaks that meet with nothing but blank lines between them: an empty printed page.
int EmptyPages(const std::vector<std::string>& lines) {
  // Dot lines are page breaks. A break reached with only blank lines since the previous one, or
  // since the start, counts as an empty page. Text with no break at all returns 0.
  const std::string may(80, '.');
  int empty = 0;
  bool printed_since = false, seen = false;
  for (const auto& l : lines) {
    if (l == may) {
      if (!printed_since) ++empty;
      printed_since = false;
      seen = true;
    } else if (l.find_first_not_of(' ') != std::string::npos) {
      printed_since = true;
    }
  }
  return seen ? empty : 0;
}

TEST_F(RoomOptionsTest, ClubPrintPartsJoinWithoutAnEmptyPage) {
  ReportRun run;
  run.kind = ReportKind::kClubPrint;
  run.mode = RunMode::kLinePrint;
  run.round = 2;
  run.hand_on = false;
  FixedLinesPerPage lines;
  // The second pass records a match result, so the event has no travellers and ranks meet match
  // scores directly.
  for (bool match_results : {false, true}) {
    // A match-result event has no travellers: ranks and match scores meet.
    if (match_results) ev_.event().Result(1, 1, 1500, 500);
    auto path = ProduceReport(ws(), run, lines);
    ASSERT_TRUE(path);
    std::vector<std::string> text = Lines(ReadText(*path));
    EXPECT_EQ(EmptyPages(text), 0) << ReadText(*path);
    // Paginated: no must-break marker is left to print as a line of commas.
    EXPECT_EQ(std::count(text.begin(), text.end(), std::string(80, ',')), 0);
    // At least one dot page break must remain between the joined parts.
    EXPECT_GE(std::count(text.begin(), text.end(), std::string(80, '.')), 1);
  }
}

}  // namespace
}  // namespace swiss::testing
