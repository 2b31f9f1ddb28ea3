// The draw commands run in-process on an event saved to a temporary data folder.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/cli_app.h"
#include "movement/draw_event_builder.h"
#include "store/lifecycle.h"
#include "support/test_workspace.h"

namespace swiss {
namespace {

// The exit code and everything the command wrote to each stream.
struct CliRun {
  int code;
  std::string out, err;
};

class DrawCli : public ::testing::Test {
 protected:
  // Two section rows of three tables, one session of five rounds. Renaming slots 2 to 5 makes the
  // table labels read Red/Blue and Green/Gold. The control event in slot 1 is then saved to the
  // data folder, where the commands read it.
  void SetUp() override {
    testing::BuildDrawEvent(ws_, {.tables = {3, 3}, .rounds = {5}, .board_set = 4});
    ws_.image.Event(2).SectionName = "Red";
    ws_.image.Event(3).SectionName = "Blue";
    ws_.image.Event(4).SectionName = "Green";
    ws_.image.Event(5).SectionName = "Gold";
    ASSERT_TRUE(BackupEvent(ws_, 1));
  }
  // Each call is a separate in-process run that reads the saved folder, so state carries between
  // calls only through what earlier commands saved. Standard input is empty.
  CliRun Run(std::vector<std::string> args) {
    args.insert(args.begin(), {"--data", tw_.data_folder()});
    std::ostringstream out, err;
    std::istringstream in;
    int code = cli::RunCli(args, out, err, in, false);
    return {code, out.str(), err.str()};
  }
  // s must be no longer than w.
  static std::string Pad(std::string s, size_t w) { return s + std::string(w - s.size(), ' '); }

  testing::TestWorkspace tw_;
  Workspace& ws_ = tw_.ws();
};

// With team 12 missing, Green/Gold tables 2 to 4 form a long triple of teams 9, 10 and 11. Each
// assigns line is the label, NS, EW, first board and the triple mark; an unused table shows 0|0|0.
TEST_F(DrawCli, RunsTheRoundsFromTheCommandLine) {
  EXPECT_EQ(Run({"status", "1"}).out,
            "NextRound=1\nLastCompletedRound=0\nLastAssignedRound=0\n"
            "Status=Round 1 awaiting  Assignments over all Sections\n");
  EXPECT_EQ(Run({"missing", "1", "--set", "12"}).code, 0);

  auto draw = Run({"--yes", "draw", "1"});
  EXPECT_EQ(draw.code, 0) << draw.err;
  EXPECT_NE(draw.err.find("Round 1 Assignments complete (Over All Sections, Long Triple)"),
            std::string::npos);
  EXPECT_EQ(Run({"assigns", "1", "--round", "1"}).out,
            "Red/Blue 1|1|2|1|\nRed/Blue 2|3|4|1|\nRed/Blue 3|5|6|1|\nRed/Blue 4|0|0|0|\n"
            "Green/Gold 1|7|8|1|\nGreen/Gold 2 LONG|9|11|1|LONG\n"
            "Green/Gold 3 LONG|10|9|1|LONG\nGreen/Gold 4 LONG|11|10|1|LONG\n");
  EXPECT_EQ(Run({"status", "1"}).out,
            "NextRound=1\nLastCompletedRound=0\nLastAssignedRound=1\n"
            "Status=Round 1 Assigned over all Sections\n");

  // Team 1 is at two tables and team 6 is absent. Answering no leaves exit code 1 with the report
  // on standard output.
  auto manual = Run(
      {"--no", "assign", "1", "--round", "1", "--pairs", "1-2,3-4,5-1,0-0,7-8,9-11,10-9,11-10"});
  EXPECT_EQ(manual.code, 1);
  EXPECT_EQ(manual.out,
            "Assignment Duplications and Omissions\n\n" + Pad("Table Red/Blue 3", 34) +
                Pad("Team 1 (0 VPs)", 20) + " v " + Pad("Team 5 (0 VPs)", 20) + "\n" +
                Pad("Table Red/Blue 1", 34) + Pad("Team 1 (0 VPs)", 20) + " v " +
                Pad("Team 2 (0 VPs)", 20) + "\n" + Pad("Team 6 (0 VPs)", 20) +
                " - Not Assigned (or in Long Triple II or Assigned against Missing Team)\n");

  EXPECT_EQ(Run({"sitters", "1", "--set", "3:3"}).code, 0);
  // Entries are team:table, and two sitters at table 3 are refused with code 2.
  EXPECT_EQ(Run({"sitters", "1", "--set", "4:3,5:3"}).code, 2);  // table 3 is taken
  EXPECT_EQ(Run({"sitters", "1", "--set", "3:3"}).code, 0);
  // In round 2 the triple teams sit out, so Green/Gold 2 to 4 are empty. Rows start at board 5,
  // after round 1's four boards.
  auto second = Run({"--yes", "draw", "1", "--round", "2", "--danish", "--across-field"});
  EXPECT_EQ(second.code, 0) << second.err;
  EXPECT_NE(second.err.find(" Long Triple Part 2 Teams 9 10 11 excluded from this assignment"),
            std::string::npos);
  EXPECT_EQ(Run({"assigns", "1", "--round", "2"}).out,
            "Red/Blue 1|1|2|5|\nRed/Blue 2|5|6|5|\nRed/Blue 3|3|4|5|\nRed/Blue 4|0|0|0|\n"
            "Green/Gold 1|7|8|5|\nGreen/Gold 2|0|0|0|\nGreen/Gold 3|0|0|0|\nGreen/Gold 4|0|0|0|\n");

  // An empty --set clears the missing list. Event 99 fails with 1, and team 13, beyond the 12
  // teams, fails with 2.
  EXPECT_EQ(Run({"missing", "1", "--set", ""}).code, 0);
  EXPECT_NE(Run({"status", "1"}).out.find("LastAssignedRound=2"), std::string::npos);
  EXPECT_EQ(Run({"status", "99"}).code, 1);
  EXPECT_EQ(Run({"missing", "1", "--set", "13"}).code, 2);
}

TEST_F(DrawCli, WithoutYesTheTripleQuestionCannotBeAnswered) {
  ASSERT_EQ(Run({"missing", "1", "--set", "12"}).code, 0);
  // A long triple needs confirming, and without --yes the run ends with the unanswered exit code.
  EXPECT_EQ(Run({"draw", "1"}).code, cli::kExitUnanswered);
}

}  // namespace
}  // namespace swiss
