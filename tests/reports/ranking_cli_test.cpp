// "rank SLOT [--round R] [--exclude-adjustments] [--butler]" run in-process on an event saved to a
// temporary data folder.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/cli_app.h"
#include "reports/ranking_fixture.h"
#include "store/lifecycle.h"

namespace swiss::testing {
namespace {

struct CliRun {
  int code;
  std::string out, err;
};

// The head-to-head event of the totals tests: teams 1 and 2 end on 20, team 2 won their match,
// team 3 has a +6 adjustment.
class RankCli : public ::testing::Test {
 protected:
  RankCli() {
    RankingEvent ev(tw_, 2, 2);
    ev.Match(1, 1, 1, 2);
    ev.Result(1, 1, 800, 1200);
    ev.Match(1, 2, 3, 4);
    ev.Result(1, 2, 1000, 1000);
    ev.Match(2, 1, 1, 3);
    ev.Result(2, 1, 1200, 800);
    ev.Match(2, 2, 2, 4);
    ev.Result(2, 2, 800, 1200);
    ev.primary().AdjustVPs(3) = 6;
    EXPECT_TRUE(BackupEvent(tw_.ws(), RankingEvent::kControl));
  }
  CliRun Run(std::vector<std::string> args) {
    args.insert(args.begin(), {"--data", tw_.data_folder()});
    std::ostringstream out, err;
    std::istringstream in;
    int code = cli::RunCli(args, out, err, in, false);
    return {code, out.str(), err.str()};
  }

  TestWorkspace tw_;
};

TEST_F(RankCli, PrintsTheRankingLines) {
  struct Case {
    std::vector<std::string> args;
    std::string out;
  };
  const Case cases[] = {
      {{"rank", "1"},
       "1|3|24.00|0|42.00|0|1|0.00\n"
       "2|4|22.00|0|44.00|1|1|0.00\n"
       "3=|2|20.00|0|42.00|1|0|0.00\n"
       "3=|1|20.00|0|44.00|1|0|0.00\n"},
      {{"rank", "1", "--exclude-adjustments"},
       "1|4|22.00|0|38.00|1|1|0.00\n"
       "2=|2|20.00|0|42.00|1|0|0.00\n"
       "2=|1|20.00|0|38.00|1|0|0.00\n"
       "4|3|18.00|0|42.00|0|1|0.00\n"},
      // Wins and draws as they stood after round 1: round 2 plays no part.
      {{"rank", "1", "--round", "1"},
       "1|3|16.00|0|10.00|0|1|0.00\n"
       "2|2|12.00|0|8.00|1|0|0.00\n"
       "3|4|10.00|0|16.00|0|1|0.00\n"
       "4|1|8.00|0|12.00|0|0|0.00\n"},
  };
  for (const Case& c : cases) {
    CliRun run = Run(c.args);
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, c.out) << c.args.size();
    EXPECT_EQ(run.err, "");
  }
}

TEST_F(RankCli, CarryForwardIsPrintedAsItStands) {
  Workspace& ws = tw_.ws();
  ws.image.Event(RankingEvent::kControl + 1).CarryForward(1) = 2.5f;
  ASSERT_TRUE(BackupEvent(ws, RankingEvent::kControl));
  CliRun run = Run({"rank", "1"});
  EXPECT_EQ(run.code, 0);
  // Ranked on 22.5 now, ahead of team 4; SCORE stays without the carry.
  EXPECT_NE(run.out.find("\n2|1|20.00|2.5|44.00|1|0|0.00\n"), std::string::npos) << run.out;
}

TEST_F(RankCli, RefusesWhatCannotBeRanked) {
  CliRun missing = Run({"rank", "9"});
  EXPECT_EQ(missing.code, 1);
  EXPECT_EQ(missing.err, "Event 9 does not exist\n");

  CliRun component = Run({"rank", "2"});
  EXPECT_EQ(component.code, 1);
  EXPECT_EQ(component.err, "Event 2 is not a control event\n");

  CliRun round = Run({"rank", "1", "--round", "3"});
  EXPECT_EQ(round.code, 2);

  Workspace& ws = tw_.ws();
  ws.image.Event(RankingEvent::kControl).LastAssignedRound = 1;
  ASSERT_TRUE(BackupEvent(ws, RankingEvent::kControl));
  CliRun undrawn = Run({"rank", "1", "--round", "2"});
  EXPECT_EQ(undrawn.code, 1);
  EXPECT_EQ(undrawn.err, "Round 2 has not been assigned - the last assigned round is 1\n");

  ws.image.Event(RankingEvent::kControl).LastAssignedRound = 0;
  ASSERT_TRUE(BackupEvent(ws, RankingEvent::kControl));
  CliRun unassigned = Run({"rank", "1"});
  EXPECT_EQ(unassigned.code, 1);
  EXPECT_EQ(unassigned.err, "Please assign Round 1\n");
}

TEST_F(RankCli, ButlerListsOnlyPlayersWithBoards) {
  // Without seating nobody has boards; the stored scoring method is untouched.
  CliRun run = Run({"rank", "1", "--butler"});
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out, "");
}

}  // namespace
}  // namespace swiss::testing
