// The report screen model: options shown per report, refusals, the targets and what the screen
// remembers; the report command on a saved event.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/cli_app.h"
#include "reports/report_fixture.h"
#include "reports/reports_screen.h"
#include "store/lifecycle.h"

namespace swiss::testing {
namespace {

// The screen is loaded in the constructor, so each test begins on the report and choices that
// Form_Load sets up.
class ReportScreenTest : public ::testing::Test {
 protected:
  ReportScreenTest() : ev_(tw_), screen_(tw_.ws(), lines_) { screen_.Form_Load(); }
  Workspace& ws() { return tw_.ws(); }
  TestWorkspace tw_;
  ReportEvent ev_;
  FixedLinesPerPage lines_;
  ReportsScreen screen_;
};

// The screen opens on ranks: the round list has "All" and one entry per round, the section list
// "All" and "A/B", and a team entry shows the number, two spaces and the first player.
TEST_F(ReportScreenTest, EachReportShowsItsOwnOptions) {
  EXPECT_EQ(screen_.caption, ws().EventTitle);
  EXPECT_TRUE(screen_.Option("chkRKBoardsPlayed").visible);
  EXPECT_FALSE(screen_.Option("chkRKStratDetail").visible);  // not a stratified event
  EXPECT_TRUE(screen_.txtNote_visible);
  EXPECT_EQ(screen_.cboRound, (std::vector<std::string>{"All", "1", "2"}));
  EXPECT_EQ(screen_.cboSection, (std::vector<std::string>{"All", "A/B"}));
  EXPECT_EQ(screen_.cboTeam[1], "1  Ann Able...");
  EXPECT_EQ(screen_.msfInfo[2].second, 2);
  // Changing the report kind changes which options are visible, and the match scores report shows
  // the team list.
  screen_.opt_Click(ReportKind::kMatchScores);
  EXPECT_FALSE(screen_.Option("chkRKBoardsPlayed").visible);
  EXPECT_TRUE(screen_.Option("chkMSResultsOnly").visible);
  EXPECT_TRUE(screen_.cboTeam_visible);
  screen_.opt_Click(ReportKind::kCollectChart);
  EXPECT_TRUE(screen_.optDataGrid_visible);
}

// The ".xls" target writes the HTML form of the report under that name, starting with the doctype.
TEST_F(ReportScreenTest, DisplayWritesTheFileAndOpensIt) {
  screen_.Option("chkRKMatchVPs").value = true;
  screen_.target = PrintTo::kXlsFile;
  screen_.cmdDisplay_Click();
  EXPECT_EQ(screen_.last_file, ws().startup.ReportsFolder + "Ranks1.xls");
  EXPECT_EQ(ReadText(screen_.last_file).rfind("<!DOCTYPE", 0), 0u);  // HTML under ".xls"
  EXPECT_TRUE(screen_.cmdDisplay_enabled);
  EXPECT_TRUE(tw_.ui().messages().empty());
}

// The data grid target is refused for any report but the collect chart, and the message ends the
// run.
TEST_F(ReportScreenTest, RefusalsAndQuestions) {
  screen_.target = PrintTo::kDataGrid;
  screen_.cmdDisplay_Click();
  EXPECT_EQ(tw_.ui().LastMessage(), "Data Grid Output only valid for Collect Chart");
  screen_.target = PrintTo::kNotepad;
  screen_.opt_Click(ReportKind::kMatchScores);
  // Match scores over all rounds asks for confirmation; answering No leaves no file written.
  tw_.ui().Expect("Warning... Are you sure you want to print for <ALL> rounds?", kAnswerNo);
  screen_.last_file.clear();
  screen_.cmdLinePrint_Click();
  EXPECT_TRUE(screen_.last_file.empty());
  // With no round assigned yet, any display is refused with the message naming round 1.
  ev_.event().control().LastAssignedRound = 0;
  screen_.cmdDisplay_Click();
  EXPECT_EQ(tw_.ui().LastMessage(), "Please assign Round 1");
}

// The XImps choice sets the scoring method only for the run: the report carries the "XImps/Bd"
// column, and afterwards the method is 0 again.
TEST_F(ReportScreenTest, XimpPairsNeverSurvivesTheRun) {
  screen_.chkXImps = true;
  screen_.cmdDisplay_Click();
  EXPECT_EQ(ev_.event().control().ScoringMethod, 0);
  EXPECT_NE(ReadText(screen_.last_file).find("XImps/Bd"), std::string::npos);
}

// Leaving through Return saves the report, target, options and round choice, and a new screen
// restores them in Form_Load.
TEST_F(ReportScreenTest, ChoicesRememberedForTheNextOpening) {
  screen_.opt_Click(ReportKind::kHistory);
  screen_.target = PrintTo::kWebTable;
  screen_.Option("chkRKWinsDraws").value = true;
  screen_.cboRound_index = 2;
  screen_.cmdReturn_Click();
  FixedLinesPerPage lines;
  ReportsScreen again(ws(), lines);
  again.Form_Load();
  EXPECT_EQ(again.kind, ReportKind::kHistory);
  EXPECT_EQ(again.target, PrintTo::kWebTable);
  EXPECT_TRUE(again.Option("chkRKWinsDraws").value);
  EXPECT_EQ(again.cboRound_index, 2);
}

// A size of 40 leaves few lines per page; no 80-comma line left in the file shows the match scores
// text went through pagination.
TEST_F(ReportScreenTest, MatchScoresTextIsPaginated) {
  ws().settings.Save("ST", "Printer", "MatchFontSize", "40");  // a dozen lines a page
  screen_.opt_Click(ReportKind::kMatchScores);
  screen_.cboRound_index = 1;
  screen_.cmdDisplay_Click();
  std::string text = ReadText(screen_.last_file);
  EXPECT_EQ(text.find(std::string(80, ',')), std::string::npos);
}

// The event is backed up first so the command can load it from the data folder; the config
// variable points at a file in the temporary folder.
TEST_F(ReportScreenTest, ReportCommandWritesTheFileAndPrintsItsPath) {
  ASSERT_TRUE(BackupEvent(ws(), RankingEvent::kControl));
  std::ostringstream out, err;
  std::istringstream in;
  std::string cfg = tw_.dir().str() + "/cli.ini";
  setenv("SWISSTEAMS_CONFIG", cfg.c_str(), 1);
  int rc = cli::RunCli({"--data", tw_.data_folder(), "report", "1", "ranks", "--format", "csv",
                        "--with", "match-scores", "--with", "team-name-only"},
                       out, err, in, false);
  EXPECT_EQ(rc, 0) << err.str();
  std::string path = out.str();
  ASSERT_FALSE(path.empty());
  // The path is printed with a trailing newline, which is removed before the name is checked.
  path.pop_back();
  // "Ranks1.csv" is the last 10 characters of the path.
  EXPECT_EQ(path.substr(path.size() - 10), "Ranks1.csv");
  EXPECT_NE(ReadText(path).find("Rank,Team,Name,VPs,M1,M2,"), std::string::npos);
  // An unknown --with value ends the command with exit code 2.
  rc = cli::RunCli({"--data", tw_.data_folder(), "report", "1", "ranks", "--with", "bogus"}, out,
                   err, in, false);
  EXPECT_EQ(rc, 2);
}

}  // namespace
}  // namespace swiss::testing
