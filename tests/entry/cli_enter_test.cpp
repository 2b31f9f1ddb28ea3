// "enter", "card" and "missing-scores" run in-process on a data folder holding a small event.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/cli_app.h"
#include "entry_fixture.h"
#include "support/test_workspace.h"

namespace swiss {
namespace {

// Holds the exit code together with everything the command wrote to stdout and stderr.
struct CliRun {
  int code;
  std::string out, err;
};

class EnterCli : public ::testing::Test {
 protected:
  // Builds and saves a two-table event of three rounds, with four boards per round, so that round
  // r plays boards 4r-3 to 4r.
  void SetUp() override { testing::MakeSwissEvent(tw_.ws(), {.tables = 2, .board_set = 4}); }
  // Puts --data first so that every command opens the fixture's folder; stdin is left empty, so no
  // prompt can be answered from it.
  CliRun Run(std::vector<std::string> args) {
    args.insert(args.begin(), {"--data", tw_.data_folder()});
    std::ostringstream out, err;
    std::istringstream in;
    int code = cli::RunCli(args, out, err, in, false);
    return {code, out.str(), err.str()};
  }
  swiss::testing::TestWorkspace tw_;
};

TEST_F(EnterCli, TypesACardAndPrintsIt) {
  // Board 1 (4S= by N) is stored even though the command stops at board 2 with exit code 1, as the
  // card read later shows.
  auto r = Run({"enter", "1", "--round", "1", "--table", "1", "4S=N", "-620", "100-", "40/60"});
  EXPECT_EQ(r.code, 1);  // -620 on board 2 is refused
  EXPECT_EQ(r.err, "Illegal Score\n");

  // Starts at board 2 and skips the vulnerability check, so -620 is accepted.
  r = Run({"enter", "1", "--round", "1", "--table", "1", "--board", "2", "--omit-vul-check", "-620",
           "100-", "40/60"});
  EXPECT_EQ(r.code, 0) << r.err;

  auto card = Run({"card", "1", "--round", "1", "--table", "1"});
  EXPECT_EQ(card.code, 0);
  // One pipe-separated line per board, then one totals line per team.
  EXPECT_EQ(card.out,
            "1|-|4S=|N||420|||\n"
            "2|NS|||||620||\n"
            "3|EW|||||100||\n"
            "4|All||||40%|60%||\n"
            "NS|1|0|0|\n"
            "EW|2|0|0|\n");
}

// Table 1 of sections 1 and 2 are compared: 420 against 170 is a 250-point difference, which makes
// 6 IMPs to NS and -6 to EW.
TEST_F(EnterCli, ResultsAreComparedWithTheOtherTable) {
  ASSERT_EQ(Run({"enter", "1", "--round", "1", "--table", "1", "420"}).code, 0);
  ASSERT_EQ(Run({"enter", "1", "--round", "1", "--table", "1", "--section", "2", "170"}).code, 0);
  auto card = Run({"card", "1", "--round", "1", "--table", "1", "--section", "A"});
  EXPECT_EQ(card.out.substr(0, card.out.find('\n')), "1|-||||420||6|-6");
  EXPECT_NE(card.out.find("\nNS|1|6|"), std::string::npos);
}

// Round 2 plays boards 5 to 8; entering from board 7 stores D on board 7 and 110 on board 8, so
// board 8 drops out of the missing list.
TEST_F(EnterCli, ListsMissingScores) {
  ASSERT_EQ(Run({"enter", "1", "--round", "2", "--table", "2", "--board", "7", "D", "110"}).code,
            0);
  auto all = Run({"missing-scores", "1"});
  EXPECT_EQ(all.code, 0);
  EXPECT_NE(all.out.find("A -  2|2|3|4|5|\n"), std::string::npos);
  EXPECT_EQ(all.out.find("A -  2|2|3|4|8|\n"), std::string::npos);  // board 8 has 110
  EXPECT_NE(all.out.find("\nEntries=47\n"), std::string::npos);
  auto round = Run({"missing-scores", "1", "--round", "2", "--all-boards"});
  EXPECT_NE(round.out.find("Entries=16\n"), std::string::npos);
}

// Leaving out --round gives exit code 2, event 9 gives 1, and board 9 is refused because round 1
// only plays boards 1 to 4.
TEST_F(EnterCli, RefusesBadArguments) {
  EXPECT_EQ(Run({"enter", "1", "--table", "1", "420"}).code, 2);
  EXPECT_EQ(Run({"enter", "9", "--round", "1", "--table", "1", "420"}).code, 1);
  auto r = Run({"enter", "1", "--round", "1", "--table", "1", "--board", "9", "420"});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, "Board 9 is not on this card\n");
}

// "A" raises a question that empty stdin cannot answer, so the command ends with kExitUnanswered;
// --yes answers it, and the entry is then stored.
TEST_F(EnterCli, AQuestionWithoutAnAnswerStopsTheCommand) {
  EXPECT_EQ(Run({"enter", "1", "--round", "1", "--table", "1", "A"}).code, cli::kExitUnanswered);
  std::vector<std::string> args = {"--yes", "enter", "1", "--round", "1", "--table", "1", "A"};
  EXPECT_EQ(Run(args).code, 0);
  auto card = Run({"card", "1", "--round", "1", "--table", "1"});
  EXPECT_NE(card.out.find("NS|1|"), std::string::npos);
}

}  // namespace
}  // namespace swiss
