// The standings reports on a small fixed event: ranks with the usual options in text, CSV and
// HTML, match scores in both forms, history, and the edge cases of the ranking list.
#include <gtest/gtest.h>

#include "reports/history_report.h"
#include "reports/match_score_report.h"
#include "reports/rank_report.h"
#include "reports/report_files.h"
#include "reports/report_fixture.h"

namespace swiss::testing {
namespace {

// Each test gets the six-team event, with reports written to the workspace's reports folder.
class StandingsTest : public ::testing::Test {
 protected:
  StandingsTest() : ev_(tw_) {}
  Workspace& ws() { return tw_.ws(); }
  std::string Path(const std::string& name) { return ws().startup.ReportsFolder + name; }
  // Picks the file by format, Ranks1.txt by default and round 0 for all rounds, and checks that
  // ReportRanks succeeds before returning the path.
  std::string Ranks(const RankOptions& o, int format = kFormatText, int round = 0) {
    RankRequest rq;
    rq.path = Path(format == kFormatHtml  ? "Ranks1.htm"
                   : format == kFormatCsv ? "Ranks1.csv"
                                          : "Ranks1.txt");
    rq.format = format;
    rq.round = round;
    rq.options = o;
    EXPECT_TRUE(ReportRanks(ws(), rq));
    return rq.path;
  }
  TestWorkspace tw_;
  ReportEvent ev_;
};

// Match scores, tie break, wins and draws and boards played together, checked against one golden
// file per format; no message may be raised.
TEST_F(StandingsTest, RanksWithTheUsualOptionsInEveryFormat) {
  RankOptions o;
  o.match_scores = true;
  o.tie_break = true;
  o.wins_draws = true;
  o.boards_played = true;
  ExpectGolden(Ranks(o, kFormatText), "ranks_options.txt");
  ExpectGolden(Ranks(o, kFormatCsv), "ranks_options.csv");
  ExpectGolden(Ranks(o, kFormatHtml), "ranks_options.htm");
  EXPECT_TRUE(tw_.ui().messages().empty());
}

// After round 1, teams 3 and 4 drew a flat match and both rank "3="; the next team ranks 5, not 4.
TEST_F(StandingsTest, SharedPlacesCarryAnEqualsSign) {
  ExpectGolden(Ranks({}, kFormatText, 1), "ranks_round1.txt");
  std::string text = ReadText(Path("Ranks1.txt"));
  EXPECT_NE(text.find("  3=    3"), std::string::npos);
  EXPECT_NE(text.find("  3=    4"), std::string::npos);
  EXPECT_NE(text.find("  5     "), std::string::npos);
  EXPECT_NE(text.find("RANKINGS after Round 1"), std::string::npos);
}

// Giving team 6 an adjustment of 3 VPs adds the "Adj" column; exclude_adjusts removes it, and the
// golden check reads that second file.
TEST_F(StandingsTest, AdjustmentsShownOrExcluded) {
  ev_.SetAdjust(6, 3);
  std::string with = ReadText(Ranks({}));
  EXPECT_NE(with.find("    Adj"), std::string::npos);
  RankOptions o;
  o.exclude_adjusts = true;
  std::string without = ReadText(Ranks(o));
  EXPECT_EQ(without.find("    Adj"), std::string::npos);
  ExpectGolden(Path("Ranks1.txt"), "ranks_exc_adjusts.txt");
}

// MissingTeams(1) set to 5 marks Team E missing; it is left out of the list unless include_missing
// is set.
TEST_F(StandingsTest, MissingTeamListedOnlyWhenIncluded) {
  ev_.event().control().MissingTeams(1) = 5;
  RankOptions o;
  o.team_name_only = true;
  std::string without = ReadText(Ranks(o));
  EXPECT_EQ(without.find("Team E"), std::string::npos);
  o.include_missing = true;
  std::string with = ReadText(Ranks(o));
  EXPECT_NE(with.find("Team E"), std::string::npos);
}

// Filter "SW" keeps teams whose category is S or W, here B and D; E with category J and A with no
// category are both left out.
TEST_F(StandingsTest, CategoryFilterListsEachCategoryAndNeverBlank) {
  ev_.SetCategory(2, "S");
  ev_.SetCategory(4, "W");
  ev_.SetCategory(5, "J");
  RankOptions o;
  o.team_name_only = true;
  o.filter = "SW";
  std::string text = ReadText(Ranks(o));
  ExpectGolden(Path("Ranks1.txt"), "ranks_category_sw.txt");
  EXPECT_NE(text.find("Team B"), std::string::npos);
  EXPECT_NE(text.find("Team D"), std::string::npos);
  EXPECT_EQ(text.find("Team E"), std::string::npos);
  EXPECT_EQ(text.find("Team A"), std::string::npos);
}

// Board 2 at table 3 of round 2 has no score, so the heading says round 2 is awaiting scores and
// the unfinished match shows "--".
TEST_F(StandingsTest, UnfinishedMatchShowsDashesAndTheRoundAwaitsScores) {
  RankOptions o;
  o.match_scores = true;
  o.omit_unfinished = true;
  o.team_name_only = true;
  ExpectGolden(Ranks(o), "ranks_omit_unfinished.txt");
  std::string text = ReadText(Path("Ranks1.txt"));
  EXPECT_NE(text.find("RANKINGS - Round 2 awaiting"), std::string::npos);
  EXPECT_NE(text.find("  --"), std::string::npos);
}

// Round 1's detailed form in text and HTML; team 1 played one board East-West there.
TEST_F(StandingsTest, MatchScoresDetailedFormMarksEastWestBoards) {
  MatchScoresRequest rq;
  rq.path = Path("MatchScores1.txt");
  rq.round = 1;
  ASSERT_TRUE(ReportMatchScores(ws(), rq));
  ExpectGolden(rq.path, "matchscores_detailed.txt");
  EXPECT_NE(ReadText(rq.path).find("A"), std::string::npos);
  rq.path = Path("MatchScores1.htm");
  rq.format = kFormatHtml;
  ASSERT_TRUE(ReportMatchScores(ws(), rq));
  ExpectGolden(rq.path, "matchscores_detailed.htm");
}

// A damaged file can hold a first board outside the record; the table shows those boards as
// not played instead of reading past the board cells.
TEST_F(StandingsTest, MatchScoresWithAFirstBoardOutsideTheRecord) {
  // Each first-board value is stored in the primary record, and the report must still list Table 1
  // and show "--" for boards it cannot read.
  for (int first : {0, 65, 62}) {
    SCOPED_TRACE(first);
    ev_.event().primary().Assigns(1, 1, 3) = static_cast<int16_t>(first);
    MatchScoresRequest rq;
    rq.path = Path("MatchScores1.txt");
    rq.round = 1;
    ASSERT_TRUE(ReportMatchScores(ws(), rq));
    std::string text = ReadText(rq.path);
    EXPECT_NE(text.find("Table 1"), std::string::npos);
    EXPECT_NE(text.find("   -- "), std::string::npos);
  }
}

// Scores are stored times 100: 1391 and 609 give 13.91 to 6.09, and 1000 each gives 10 to 10.
TEST_F(StandingsTest, MatchScoresResultsForm) {
  EventRecord& p = ev_.event().primary();
  EventRecord& m = ev_.event().mirror();
  p.MatchScoreX100(1, 1) = 1391;
  m.MatchScoreX100(1, 1) = 609;
  p.MatchScoreX100(2, 1) = 1000;
  m.MatchScoreX100(2, 1) = 1000;
  // Table 3 has no entered score: its result cells stay empty.
  MatchScoresRequest rq;
  rq.path = Path("MatchScores1.txt");
  rq.round = 1;
  rq.results_only = true;
  ASSERT_TRUE(ReportMatchScores(ws(), rq));
  ExpectGolden(rq.path, "matchscores_results.txt");
}

// Captains' IMPs and the VPs they gave: the two figures stay apart in the text.
TEST_F(StandingsTest, MatchScoresResultsFormWithImpEntry) {
  // ResultsMode 1 enters IMPs: 15 IMPs with scores of 1500 and 500 print as "15" followed by "15 -
  // 5".
  ev_.event().control().ResultsMode = 1;
  EventRecord& p = ev_.event().primary();
  EventRecord& m = ev_.event().mirror();
  p.MatchIMPs(1, 1) = 15;
  p.MatchScoreX100(1, 1) = 1500;
  m.MatchScoreX100(1, 1) = 500;
  MatchScoresRequest rq;
  rq.path = Path("MatchScores1.txt");
  rq.round = 1;
  rq.results_only = true;
  ASSERT_TRUE(ReportMatchScores(ws(), rq));
  std::string text = ReadText(rq.path);
  EXPECT_NE(text.find("      Imps VP Score"), std::string::npos) << text;
  EXPECT_NE(text.find("    15 15 -  5"), std::string::npos) << text;
}

// History over round 0, meaning all rounds, in text.
TEST_F(StandingsTest, History) {
  std::string path = Path("History1.txt");
  ASSERT_TRUE(ReportHistory(ws(), path, kFormatText, 0));
  ExpectGolden(path, "history.txt");
}

// The East-West text mirrors the North-South one: split scores swap their halves, plain scores
// change sign, Pass, "--" and Art read the same, and 7700 has no East-West text.
TEST(ScoreTextTest, BoardScoresFromEachSide) {
  struct Case {
    int score;
    const char* ns;
    const char* ew;
  } cases[] = {{0, "Pass", "Pass"},      {1, "--", "--"},    {15060, "50/60", "60/50"},
               {8002, "Art", "Art"},     {7700, "7700", ""}, {-620, "-620", "620"},
               {10305, "03/05", "05/03"}};
  for (const auto& c : cases) {
    EXPECT_EQ(NsScoreText(c.score), c.ns) << c.score;
    EXPECT_EQ(EwScoreText(c.score), c.ew) << c.score;
  }
}

}  // namespace
}  // namespace swiss::testing
