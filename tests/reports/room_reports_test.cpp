// The room reports on the small fixed event: the score display rule, travellers in each order,
// table scores with an arrow switch, check slips (a short triple, collation for the guillotine),
// assignments, collect chart, line-up and movement cards; the report run, the screen and the
// command line for them.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/cli_app.h"
#include "movement/assignments_screen.h"
#include "output/flex_viewer.h"
#include "reports/assigns_report.h"
#include "reports/check_slips_report.h"
#include "reports/collect_chart_report.h"
#include "reports/lineup_report.h"
#include "reports/movement_report.h"
#include "reports/report_files.h"
#include "reports/report_run.h"
#include "reports/reports_screen.h"
#include "reports/room_reports_fixture.h"
#include "reports/score_cell.h"
#include "reports/table_scores_report.h"
#include "reports/travellers_report.h"
#include "store/lifecycle.h"

namespace swiss::testing {
namespace {

// Each case pins both renderings of one stored score for one side. A North-South value sits left
// of the cell when positive and right when negative, and the East-West flag mirrors that
// placement. In the one-column form the sign flips for East-West, as 420 reads -420.
TEST(ScoreDisplayTest, OneRuleForEveryStoredScore) {
  struct Case {
    int score;
    bool ew;
    const char* cell;  // the 11-character text cell
    const char* one;   // the one-column form of the check slips
  };
  const Case cases[] = {
      {0, false, "    Pass   ", "Pass"},      {1, false, "           ", ""},
      {420, false, "   420     ", "420"},     {420, true, "        420", "-420"},
      {-1100, false, "       1100", "-1100"}, {-1100, true, "  1100     ", "1100"},
      {8003, false, "    Art    ", "Art"},    {10503, false, "    05/03  ", "05/03"},
      {10503, true, "    03/05  ", "03/05"},  {-19580, false, "  F420     ", "F420"},
      {-19580, true, "       F420", "F-420"}, {-20100, false, "       F100", "F-100"},
      {-20100, true, "  F100     ", "F100"},  {-20000, false, "    F0     ", "F0"},
      {7700, false, "           ", ""},  // never stored: shown as nothing
  };
  // Streaming the score and side after each check names the failing case, since both expectations
  // run for every row.
  for (const Case& c : cases) {
    EXPECT_EQ(ScoreCellText(c.score, c.ew), c.cell) << c.score << (c.ew ? " EW" : " NS");
    EXPECT_EQ(ScoreOneColumn(c.score, c.ew), c.one) << c.score << (c.ew ? " EW" : " NS");
  }
  // ScoreDisplay splits a score into plus and minus columns. -420 leaves plus empty and puts 420,
  // unsigned, in minus.
  ScoreColumns html = ScoreDisplay(-420);
  EXPECT_EQ(html.plus, "");
  EXPECT_EQ(html.minus, "420");
}

// CollatedPages(rows, per_page) deals rows over ceil(rows / per_page) pages column by column, so
// that slot k of every page is filled before slot k+1. For 11 rows at 5 a page there are 3 pages.
// Slot 1 takes 1, 2, 3. Slot 2 takes 4, 5, because page 3 holds only one row. Slots 3 to 5 then
// alternate between pages 1 and 2 with 6 to 11.
TEST(CollationTest, ElevenRowsAtFivePerPageMakeThreePagesInGuillotineOrder) {
  // Cut into five piles and stacked, the pages give rows 1..11 in order.
  std::vector<std::vector<int>> expected{{1, 4, 6, 8, 10}, {2, 5, 7, 9, 11}, {3}};
  EXPECT_EQ(CollatedPages(11, 5), expected);
  std::vector<std::vector<int>> even{{1, 3}, {2, 4}};
  // Two full pages fill column by column: 1 and 2 go to the first slots, 3 and 4 to the second.
  EXPECT_EQ(CollatedPages(4, 2), even);
  // Fewer rows than a page give a single page in plain order.
  EXPECT_EQ(CollatedPages(3, 5), (std::vector<std::vector<int>>{{1, 2, 3}}));
  // Zero rows give no pages at all rather than one empty page.
  EXPECT_TRUE(CollatedPages(0, 5).empty());
}

// tw_ is declared before ev_, so members initialise in that order and the workspace exists before
// RoomEvent's constructor writes its contracts into it.
class RoomReportsTest : public ::testing::Test {
 protected:
  RoomReportsTest() : ev_(tw_) {}
  Workspace& ws() { return tw_.ws(); }
  // Plain concatenation: name is appended to ReportsFolder as it stands, with nothing inserted
  // between.
  std::string Path(const std::string& name) { return ws().startup.ReportsFolder + name; }

  // Overwrites any path in the request, so repeated calls reuse the named file. A false return
  // fails the test without stopping it, and the path is returned for reading or golden comparison.
  std::string Travellers(TravellersRequest rq, const std::string& name) {
    rq.path = Path(name);
    EXPECT_TRUE(ReportTravellers(ws(), rq));
    return rq.path;
  }

  TestWorkspace tw_;
  RoomEvent ev_;
};

TEST_F(RoomReportsTest, TravellersInTableOrder) {
  TravellersRequest rq;
  rq.high_board = 4;
  ExpectGolden(Travellers(rq, "Travellers1.txt"), "travellers_table.txt");
  std::string text = ReadText(Path("Travellers1.txt"));
  // The unscored board: blank score and no IMPs.
  EXPECT_NE(text.find("       A  3    4   6\r\n"), std::string::npos);
  // Table order never marks a strain, so no '*' appears anywhere in the file.
  EXPECT_EQ(text.find('*'), std::string::npos);
  // A plain run with hand records off raises no message at all.
  EXPECT_TRUE(tw_.ui().messages().empty());
}

// low_board and high_board both 1 restrict the North-South order golden to board 1.
TEST_F(RoomReportsTest, TravellersInNsOrder) {
  TravellersRequest rq;
  rq.ns_order = true;
  rq.low_board = 1;
  rq.high_board = 1;
  ExpectGolden(Travellers(rq, "Travellers1.txt"), "travellers_ns.txt");
}

TEST_F(RoomReportsTest, TravellersInSuitOrderMarkStrainsDeclaredFromBothSides) {
  TravellersRequest rq;
  rq.suit_order = true;
  rq.high_board = 2;
  ExpectGolden(Travellers(rq, "Travellers1.txt"), "travellers_suit.txt");
  // Rebuilds and sorts the boards directly, checking the suit order apart from how the file is
  // laid out.
  TravellerBoards boards = SetBoards(ws());
  Order(boards, TravellerOrder::kSuit);
  std::vector<std::string> order;
  // Each entry is keyed as section letter plus table number, so "B3" is section B, table 3.
  for (const auto& l : boards[1]) order.push_back(l.section + std::to_string(l.table));
  // Clubs, hearts (N, N in table order), spades (N, S, E).
  EXPECT_EQ(order, (std::vector<std::string>{"B3", "A3", "B2", "A1", "A2", "B1"}));
  std::vector<std::string> last;
  for (const auto& l : boards[2]) last.push_back(l.section + std::to_string(l.table));
  // No contract recorded anywhere but the passed-out board: table order, the pass included.
  EXPECT_EQ(last, (std::vector<std::string>{"A1", "A2", "A3", "B1", "B2", "B3"}));
  std::string text = ReadText(Path("Travellers1.txt"));
  // Spades were declared by North and by East, so both rows carry the star. The hearts row,
  // declared only by North, has a space in its place.
  EXPECT_NE(text.find("4S=      *N HK"), std::string::npos);
  EXPECT_NE(text.find("4S=      *E CQ"), std::string::npos);
  EXPECT_NE(text.find("4H-2      N SA"), std::string::npos);
}

// The request is reused. Suit order is switched off and the range cut to board 1 before the CSV
// run, so its golden is board 1 in table order.
TEST_F(RoomReportsTest, TravellersInHtmlThreeToARowAndCsv) {
  TravellersRequest rq;
  rq.suit_order = true;
  rq.format = kFormatHtml;
  ExpectGolden(Travellers(rq, "Travellers1.htm"), "travellers_suit.htm");
  rq.format = kFormatCsv;
  rq.suit_order = false;
  rq.high_board = 1;
  ExpectGolden(Travellers(rq, "Travellers1.csv"), "travellers_table.csv");
}

// Asking for hand records when none are imported gives a warning only; the travellers are still
// written.
TEST_F(RoomReportsTest, HandRecordsWarnAndTheTravellersFollow) {
  TravellersRequest rq;
  rq.hand_records = true;
  rq.high_board = 1;
  std::string text = ReadText(Travellers(rq, "Travellers1.txt"));
  EXPECT_EQ(tw_.ui().LastMessage(), "Warning: No Hand Records imported for Session 1?");
  EXPECT_NE(text.find("BOARD 1"), std::string::npos);
}

// The end of the "BOARD 1" line must fall before "BOARD 2" starts, which puts each board heading
// on its own line.
TEST_F(RoomReportsTest, PairNamesPutOneBoardToALine) {
  TravellersRequest rq;
  rq.pair_names = true;
  rq.high_board = 2;
  std::string text = ReadText(Travellers(rq, "Travellers1.txt"));
  size_t board1 = text.find("BOARD 1"), board2 = text.find("BOARD 2");
  ASSERT_NE(board2, std::string::npos);
  EXPECT_GT(text.find("\r\n", board1), board1);
  EXPECT_LT(text.find("\r\n", board1), board2);  // board 2 starts on a line of its own
  EXPECT_NE(text.find("   IMPs     NS"), std::string::npos);
}

// The run's cross-IMP option is set on ReportRun rather than on the event, so the event's stored
// method can be checked afterwards.
TEST_F(RoomReportsTest, XimpPairsTravellersShowCrossImpsForTheRunOnly) {
  ReportRun run;
  run.kind = ReportKind::kTravellers;
  run.ximp_pairs = true;
  run.hand_on = false;
  FixedLinesPerPage lines;
  auto path = ProduceReport(ws(), run, lines);
  ASSERT_TRUE(path);
  std::string text = ReadText(*path);
  EXPECT_NE(text.find("  XIMPs  XIMPs"), std::string::npos);
  // Team 1's 420 on board 1 against the other five tables.
  EXPECT_NE(text.find("       A  1    1   2   4S=       N HK      420         9.2   -9.2"),
            std::string::npos)
      << text;
  // The run leaves the event's ScoringMethod at 0.
  EXPECT_EQ(ws().Current().ScoringMethod, 0);
}

TEST_F(RoomReportsTest, TravellersPrintedBreakBetweenBoardPairs) {
  TravellersRequest rq;
  rq.line_print = true;
  std::string text = ReadText(Travellers(rq, "Travellers1.txt"));
  size_t breaks = 0;
  // Counts the 80-dot page-break lines. Searching again from at + 1 steps past the current match,
  // and a following break line can only match at its own start.
  for (size_t at = text.find(std::string(80, '.')); at != std::string::npos;
       at = text.find(std::string(80, '.'), at + 1)) {
    ++breaks;
  }
  EXPECT_EQ(breaks, 1u);  // boards 1-2, then 3-4
}

TEST_F(RoomReportsTest, TableScoresWithAnArrowSwitch) {
  TableScoresRequest rq;
  rq.path = Path("TableScores1.txt");
  rq.round = 1;
  ASSERT_TRUE(ReportTableScores(ws(), rq));
  ExpectGolden(rq.path, "tablescores_round1.txt");
  std::string text = ReadText(rq.path);
  // Board 2 at table 1: team 2 sat North-South in the first room; team 1's 4 IMPs stay its own.
  EXPECT_NE(text.find("  50                          100         4A        -4 \r\n"),
            std::string::npos);
  // The same request is reused with path, format and team changed, so the HTML golden is table
  // scores for team 3 only.
  rq.path = Path("TableScores1.htm");
  rq.format = kFormatHtml;
  rq.team = 3;
  ASSERT_TRUE(ReportTableScores(ws(), rq));
  ExpectGolden(rq.path, "tablescores_team3.htm");
}

TEST_F(RoomReportsTest, CheckSlipsOfARound) {
  CheckSlipsRequest rq;
  rq.path = Path("CheckSlips1.txt");
  rq.round = 1;
  ASSERT_TRUE(ReportCheckSlips(ws(), rq));
  ExpectGolden(rq.path, "checkslips_round1.txt");
  // Board 2 was arrow-switched at table 1: marked, and both scores from team 1's side.
  std::string text = ReadText(rq.path);
  // "2A" in the heading marks board 2 as arrow-switched. The IMP row then totals 13 + 4 = 17
  // before the VPs.
  EXPECT_NE(text.find("BRD     1    2A  TOTAL VPs"), std::string::npos);
  EXPECT_NE(text.find("NS    420    50 "), std::string::npos);
  EXPECT_NE(text.find("EW    420   100 "), std::string::npos);
  EXPECT_NE(text.find("IMP    13     4     17  19"), std::string::npos);
  // Round 2 is run with leaders excluded and team order; the round 1 file is overwritten at the
  // same path.
  rq.round = 2;
  rq.exclude_leaders = true;
  rq.team_order = true;
  ASSERT_TRUE(ReportCheckSlips(ws(), rq));
  ExpectGolden(rq.path, "checkslips_round2_team_order.txt");
  // The three options are reset one by one so that only expanded differs from the first round 1
  // run.
  rq.round = 1;
  rq.exclude_leaders = false;
  rq.team_order = false;
  rq.expanded = true;
  ASSERT_TRUE(ReportCheckSlips(ws(), rq));
  ExpectGolden(rq.path, "checkslips_expanded.txt");
  EXPECT_EQ(ws().Current().ScoringMethod, 0);  // the cross-IMPs never outlive the run
}

// A single request is reused, toggling one option at a time between golden checks.
TEST_F(RoomReportsTest, AssignmentsFullAndCondensed) {
  AssignsRequest rq;
  rq.path = Path("Assigns1.txt");
  rq.round = 2;
  ASSERT_TRUE(ReportAssigns(ws(), rq));
  ExpectGolden(rq.path, "assigns_round2.txt");
  rq.condensed = true;
  ASSERT_TRUE(ReportAssigns(ws(), rq));
  ExpectGolden(rq.path, "assigns_condensed.txt");
  rq.condensed = false;
  rq.team_names_only = true;
  // The scrolling format with team names only writes HTML wrapped in a MARQUEE and carries no
  // event title.
  rq.format = kFormatScrollAssigns;
  rq.path = Path("Assigns1.htm");
  ASSERT_TRUE(ReportAssigns(ws(), rq));
  std::string html = ReadText(rq.path);
  EXPECT_NE(html.find("<MARQUEE SCROLLAMOUNT=\"2\""), std::string::npos);
  EXPECT_NE(html.find("</MARQUEE>"), std::string::npos);
  EXPECT_NE(html.find("TEAM C"), std::string::npos);
  EXPECT_EQ(html.find("Test Club Swiss Teams"), std::string::npos);  // no title when scrolling
}

TEST_F(RoomReportsTest, CollectChartLineUpAndMovementCards) {
  std::string chart = Path("CollectChart1.txt");
  // The same match score is written to both the primary and the mirror copy of the event.
  ev_.event().primary().MatchScoreX100(2, 1) = 1000;
  ev_.event().mirror().MatchScoreX100(2, 1) = 1000;
  ASSERT_TRUE(ReportCollectChart(ws(), chart, kFormatText, 1, false));
  ExpectGolden(chart, "collectchart_round1.txt");
  // "Data Grid" shows the same chart in the grid viewer.
  ASSERT_TRUE(ReportCollectChart(ws(), chart, kFormatGrid, 1, false));
  // The grid viewer's state is read back: shown counts one display. Row 0 carries the round 1
  // results caption at column 0 and the next round's assigns caption at column 12.
  const Grid& grid = Flex(ws()).grid;
  EXPECT_EQ(Flex(ws()).shown, 1);
  EXPECT_EQ(grid.Text(0, 0), "Round 1 Match Results");
  EXPECT_EQ(grid.Text(0, 12), "Round 2 Assigns");
  EXPECT_EQ(grid.Text(1, 5), "VPsH");
  EXPECT_EQ(grid.Text(3, 5), "10");

  std::string lineup = Path("LineUp1.txt");
  ASSERT_TRUE(ReportLineUp(ws(), lineup, kFormatText, 1, 0, false));
  ExpectGolden(lineup, "lineup_round1.txt");
  // The second call, with 0 and true, writes the teams list; the CLI's teams-list option leads to
  // the same lineup file.
  ASSERT_TRUE(ReportLineUp(ws(), lineup, kFormatText, 0, 0, true));
  ExpectGolden(lineup, "lineup_teams.txt");

  std::string cards = Path("MoveCards1.txt");
  ASSERT_TRUE(ReportMovement(ws(), cards, kFormatText, 0, false));
  ExpectGolden(cards, "movement.txt");
}

// Club Print to a web table joins its parts in one HTML file, found by anchor names. The order
// checked is ranks, then travellers, then match scores.
TEST_F(RoomReportsTest, ClubPrintCarriesTheTravellersBetweenRanksAndMatchScores) {
  ReportRun run;
  run.kind = ReportKind::kClubPrint;
  run.target = PrintTo::kWebTable;
  run.hand_on = false;
  FixedLinesPerPage lines;
  auto path = ProduceReport(ws(), run, lines);
  ASSERT_TRUE(path);
  std::string html = ReadText(*path);
  size_t ranks = html.find("<a name=Ranks>"), trav = html.find("<a name=Travellers>"),
         match = html.find("<a name=MatchScores>");
  // The travellers anchor must exist before the order checks mean anything, so a miss stops the
  // test and prints the page.
  ASSERT_NE(trav, std::string::npos) << html;
  EXPECT_LT(ranks, trav);
  EXPECT_LT(trav, match);
  EXPECT_NE(html.find("Board 1 Dealer&nbsp;N"), std::string::npos);

  // ReportDefault writes the default page for the same run, which also carries the travellers
  // anchor.
  std::string page = ReportDefault(ws(), run);
  EXPECT_NE(ReadText(page).find("<a name=Travellers>"), std::string::npos);
}

TEST_F(RoomReportsTest, RunAsksBeforeCheckSlipsOfAnUnfinishedRound) {
  ReportRun run;
  run.kind = ReportKind::kCheckSlips;
  run.round = 2;
  run.hand_on = false;
  FixedLinesPerPage lines;
  // Round 1 is complete, so no question.
  ASSERT_TRUE(ProduceReport(ws(), run, lines));
  ev_.event().Scores(1, 3, 1, 1, 1);  // round 1 loses a score
  // The expected question is queued with a No answer, so the run declines and ProduceReport
  // returns an empty result.
  tw_.ui().Expect("Round 1 not yet finished - Confirm you still want to display ?", kAnswerNo);
  EXPECT_FALSE(ProduceReport(ws(), run, lines));
  // "All" prints every round as it stands: nothing to ask.
  run.round = 0;
  EXPECT_TRUE(ProduceReport(ws(), run, lines));
  // With CheckPerPage stored as 0, a collated run cannot split slips into pages. It refuses with a
  // message, and no answer is queued for it.
  ws().settings.SaveInt("ST", "Printer", "CheckPerPage", 0);
  run.collated = true;
  run.round = 1;
  EXPECT_FALSE(ProduceReport(ws(), run, lines));
  EXPECT_EQ(tw_.ui().LastMessage(),
            "Please specify CheckSlips per page (Printer Settings) for collated output!");
}

// Seven report kinds times three targets make 21 displays.
TEST_F(RoomReportsTest, EveryReportOfTheScreenDisplaysInEveryFormat) {
  FixedLinesPerPage lines;
  ReportsScreen screen(ws(), lines);
  screen.Form_Load();
  using K = ReportKind;
  for (K kind : {K::kCheckSlips, K::kTableScores, K::kTravellers, K::kLineup, K::kAssignments,
                 K::kMovement, K::kCollectChart}) {
    screen.opt_Click(kind);
    // The board range is visible only for travellers.
    EXPECT_EQ(screen.boards_visible, kind == K::kTravellers);
    for (PrintTo target : {PrintTo::kNotepad, PrintTo::kCsvFile, PrintTo::kWebTable}) {
      screen.target = target;
      // last_file is cleared before each display so a file left by the previous kind cannot pass
      // the check.
      screen.last_file.clear();
      screen.cmdDisplay_Click();
      EXPECT_FALSE(screen.last_file.empty()) << ReportsScreen::KindCaption(kind);
      // More than 100 bytes shows a real report body was written, not just a heading.
      EXPECT_GT(ReadText(screen.last_file).size(), 100u) << screen.last_file;
    }
  }
  // None of the 21 displays may raise a message.
  EXPECT_TRUE(tw_.ui().messages().empty()) << tw_.ui().LastMessage();
}

TEST_F(RoomReportsTest, ScreenPassesTheTravellerRangeAndOptions) {
  FixedLinesPerPage lines;
  ReportsScreen screen(ws(), lines);
  screen.Form_Load();
  screen.opt_Click(ReportKind::kTravellers);
  // The two board lists are numbered differently: index 3 is board 3 in the low list but board 4
  // in the high list. The range is therefore boards 3 to 4.
  screen.cboLowBoard_index = 3;   // board 3
  screen.cboHighBoard_index = 3;  // board 4
  screen.Option("chkTRSuitOrder").value = true;
  screen.cmdDisplay_Click();
  std::string text = ReadText(screen.last_file);
  EXPECT_EQ(text.find("BOARD 1"), std::string::npos);
  EXPECT_NE(text.find("BOARD 3"), std::string::npos);
  EXPECT_NE(text.find("BOARD 4"), std::string::npos);
}

TEST_F(RoomReportsTest, AssignmentsScreenShowsTheReports) {
  ASSERT_TRUE(BackupEvent(ws(), RankingEvent::kControl));
  auto ranking = MakeRankingSource();
  AssignmentsScreen screen(ws(), *ranking);
  screen.Form_Load();
  screen.cboInRound = 2;
  // Showing the assignments writes Assigns.txt and opens it once.
  screen.cmdShowAssigns_Click();
  ASSERT_EQ(tw_.ui().opened().size(), 1u);
  EXPECT_EQ(tw_.ui().opened().back(), Path("Assigns.txt"));
  std::string current = ReadText(Path("Assigns.txt"));
  EXPECT_NE(current.find("ROUND 2 ASSIGNMENTS"), std::string::npos);
  EXPECT_NE(current.find("TEAM A"), std::string::npos);
  // Showing all assignments overwrites the same file and opens it again, making two opened
  // entries.
  screen.cmdShowAllAssigns_Click();
  ASSERT_EQ(tw_.ui().opened().size(), 2u);
  std::string all = ReadText(Path("Assigns.txt"));
  EXPECT_NE(all.find("Opponents In Each Round"), std::string::npos);
  EXPECT_NE(all.find(" NS  EW   Set"), std::string::npos);
}

// tw_ is declared before ev_ so the workspace is built before TripleEvent fills it.
class TripleSlipsTest : public ::testing::Test {
 protected:
  TripleSlipsTest() : ev_(tw_) {}
  TestWorkspace tw_;
  TripleEvent ev_;
};

TEST_F(TripleSlipsTest, ASlipPairAtAShortTripleShowsBothMatches) {
  CheckSlipsRequest rq;
  rq.path = tw_.ws().startup.ReportsFolder + "CheckSlips1.txt";
  rq.round = 1;
  rq.team = 1;
  ASSERT_TRUE(ReportCheckSlips(tw_.ws(), rq));
  ExpectGolden(rq.path, "checkslips_triple_team1.txt");
  std::string text = ReadText(rq.path);
  // Team 1 meets team 3 in the primary and team 2 in the mirror. Its slip pair labels the two
  // matches "3/2" and "2/3".
  EXPECT_NE(text.find("Match 1 at A Table 1 v Team 3/2 (TRIPLE)"), std::string::npos);
  EXPECT_NE(text.find("Match 1 at A Table 1 v Team 2/3 (TRIPLE)"), std::string::npos);
  // Team 0 writes the slips of every team at the triple and at table 4.
  rq.team = 0;
  ASSERT_TRUE(ReportCheckSlips(tw_.ws(), rq));
  ExpectGolden(rq.path, "checkslips_triple.txt");
}

TEST(CollatedSlipsTest, ElevenTablesAtFivePerPage) {
  TestWorkspace tw;
  RankingEvent ev(tw, 11, 1);
  // Table t seats teams 2t-1 and 2t, so tables 1 to 11 use teams 1 to 22.
  for (int t = 1; t <= 11; ++t) ev.Match(1, t, 2 * t - 1, 2 * t);
  CheckSlipsRequest rq;
  rq.path = tw.ws().startup.ReportsFolder + "CheckSlips1.txt";
  rq.round = 1;
  rq.collated = true;
  rq.per_page = 5;
  ASSERT_TRUE(ReportCheckSlips(tw.ws(), rq));
  std::string text = ReadText(rq.path);
  std::vector<int> order;
  int breaks = 0;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    // A line of 80 commas marks a page break. The table number starts at column 18, right after
    // the 18-character prefix "MATCH 1 A/B TABLE ".
    if (line.rfind(std::string(80, ','), 0) == 0) ++breaks;
    if (line.rfind("MATCH 1 A/B TABLE ", 0) == 0) order.push_back(std::stoi(line.substr(18)));
  }
  EXPECT_EQ(breaks + 1, 3);  // pages
  // The table order is CollatedPages(11, 5) flattened: 1, 4, 6, 8, 10 / 2, 5, 7, 9, 11 / 3.
  EXPECT_EQ(order, (std::vector<int>{1, 4, 6, 8, 10, 2, 5, 7, 9, 11, 3}));
}

TEST(RoomReportsCliTest, ReportCommandWritesTheRoomReports) {
  TestWorkspace tw;
  RoomEvent ev(tw);
  ASSERT_TRUE(BackupEvent(tw.ws(), RankingEvent::kControl));
  struct Case {
    std::vector<std::string> args;
    std::string file;
  };
  const Case cases[] = {
      {{"travellers", "--with", "suit-order", "--low-board", "1", "--high-board", "2"},
       "Travellers1.txt"},
      {{"travellers", "--with", "pair-names", "--high-board", "1"}, "Travellers1.txt"},
      {{"tablescores", "--round", "1", "--format", "html"}, "TableScores1.htm"},
      {{"checkslips", "--round", "1", "--with", "collated", "--with", "exclude-leaders"},
       "CheckSlips1.txt"},
      {{"assigns", "--round", "2", "--with", "condensed"}, "Assigns1.txt"},
      {{"collectchart", "--round", "1", "--format", "csv"}, "CollectChart1.csv"},
      {{"lineup", "--with", "teams-list"}, "LineUp1.txt"},
      {{"movement"}, "MoveCards1.txt"},
  };
  for (const Case& c : cases) {
    // Each case runs "report 1" against the test data folder, with the report's own arguments
    // appended.
    std::vector<std::string> args{"--data", tw.data_folder(), "report", "1"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    std::ostringstream out, err;
    std::istringstream in;
    int rc = cli::RunCli(args, out, err, in, false);
    EXPECT_EQ(rc, 0) << c.args[0] << ": " << err.str();
    // A zero exit code and the written file's name on standard output count as success.
    EXPECT_NE(out.str().find(c.file), std::string::npos) << out.str();
  }
  // The last travellers run: one board with the pair names' titles.
  std::string text = ReadText(tw.ws().startup.ReportsFolder + "Travellers1.txt");
  EXPECT_NE(text.find("BOARD 1"), std::string::npos);
  EXPECT_EQ(text.find("BOARD 2"), std::string::npos);
  EXPECT_NE(text.find("   IMPs     NS"), std::string::npos);
}

}  // namespace
}  // namespace swiss::testing
