// The lineup, props and prizes commands, run in-process on an event saved to a temporary folder.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/cli_app.h"
#include "store/store_fixture.h"
#include "support/test_workspace.h"

namespace swiss::testing {
namespace {

// Each test gets a temporary workspace with two components and a multi-section control over them.
class PropsCli : public ::testing::Test {
 protected:
  void SetUp() override {
    const int a = MakeComponent(ws_);
    const int b = MakeComponent(ws_);
    // slot_ is the control's slot, and 0 is taken to mean MakeControl failed.
    slot_ = MakeControl(ws_, {a, b}, kKindMultiSection, 1);
    ASSERT_NE(slot_, 0);
  }
  struct Result {
    int code;
    std::string out, err;
  };
  // Run swaps the "SLOT" argument for the control's slot number and puts the data folder first. It
  // then runs the command line in-process with captured output and error streams and an empty
  // input stream.
  Result Run(std::vector<std::string> args) {
    for (auto& a : args) {
      if (a == "SLOT") a = std::to_string(slot_);
    }
    args.insert(args.begin(), {"--data", tw_.data_folder()});
    std::ostringstream out, err;
    std::istringstream in;
    int code = cli::RunCli(args, out, err, in, false);
    return {code, out.str(), err.str()};
  }

  TestWorkspace tw_;
  Workspace& ws_ = tw_.ws();
  int slot_ = 0;
};

TEST_F(PropsCli, LineupSeatsCopiesAndInitialises) {
  auto seat = Run({"lineup", "SLOT", "--team", "7", "--round", "2", "--ns", "5,6", "--ew", "0,7",
                   "--copy-to-end"});
  EXPECT_EQ(seat.code, 0) << seat.err;
  auto list = Run({"lineup", "SLOT", "--list", "--team", "7"});
  // Each listed line reads team|round|four seats. Round 1 keeps 1, 2, 3, 4; round 2 gets NS 5, 6
  // and EW 0, 7; and --copy-to-end repeats round 2 in rounds 3 and 4.
  EXPECT_EQ(list.out, "7|1|1|2|3|4\n7|2|5|6|0|7\n7|3|5|6|0|7\n7|4|5|6|0|7\n");

  // Squad member 2 already sits NS in round 1, so seating 2 EW in that round is refused with exit
  // code 1.
  auto twice = Run({"lineup", "SLOT", "--team", "7", "--round", "1", "--ew", "2,8"});
  EXPECT_EQ(twice.code, 1);
  EXPECT_EQ(twice.err, "Squad member 2 cannot sit in two seats in round 1\n");
  EXPECT_EQ(Run({"lineup", "SLOT", "--team", "11", "--round", "1", "--ns", "1,2"}).err,
            "Team 11 is not in event " + std::to_string(slot_) + "\n");
  // This entry gives exit code 2, not the refusal code 1 used above.
  EXPECT_EQ(Run({"lineup", "SLOT", "--team", "1", "--round", "1", "--ns", "1,9"}).code, 2);

  // --init puts every round back to 1, 2, 3, 4 and reports completion on the error stream.
  auto init = Run({"lineup", "SLOT", "--init"});
  EXPECT_EQ(init.code, 0);
  EXPECT_EQ(init.err, "Initialisation Complete\n");
  EXPECT_EQ(Run({"lineup", "SLOT", "--list", "--team", "7"}).out,
            "7|1|1|2|3|4\n7|2|1|2|3|4\n7|3|1|2|3|4\n7|4|1|2|3|4\n");
}

TEST_F(PropsCli, PropsGoThroughTheScreenChecks) {
  // The listed fields show the adjust -2.567 rounded to -2.57, the strat "b" upper-cased and the
  // category "vs" kept as typed. An untouched team 6 shows strat "A" and "no".
  auto set = Run({"props", "SLOT", "--team", "7", "--adjust", "-2.567", "--category", "vs",
                  "--strat", "b", "--lrt-exempt", "yes", "--carry", "3.5"});
  EXPECT_EQ(set.code, 0) << set.err;
  auto list = Run({"props", "SLOT", "--list"});
  EXPECT_NE(list.out.find("\n7||-2.57|vs|B|yes|3.5\n"), std::string::npos) << list.out;
  EXPECT_NE(list.out.find("\n6||||A|no|\n"), std::string::npos) << list.out;

  // The same adjust check as the properties screen refuses 40000, with exit code 1 and the
  // screen's message.
  auto refused = Run({"props", "SLOT", "--team", "1", "--adjust", "40000"});
  EXPECT_EQ(refused.code, 1);
  EXPECT_EQ(refused.err, "40000 is an Invalid Adjust\n");
  EXPECT_EQ(Run({"props", "SLOT", "--team", "1", "--strat", "E"}).code, 2);
  // An empty --category clears the flags while the other properties stay.
  auto clear = Run({"props", "SLOT", "--team", "7", "--lrt-exempt", "no", "--category", ""});
  EXPECT_EQ(clear.code, 0);
  EXPECT_NE(Run({"props", "SLOT", "--list"}).out.find("\n7||-2.57||B|no|3.5\n"), std::string::npos);
}

TEST_F(PropsCli, PrizesAreStoredLeadingPlacesFirst) {
  // As on the prizes screen, the "P" row is stored first whatever its place in --set.
  auto set = Run({"prizes", "SLOT", "--set", "v:2,P:3,1:4"});
  EXPECT_EQ(set.code, 0) << set.err;
  EXPECT_EQ(Run({"prizes", "SLOT", "--list"}).out, "P:3\nV:2\n1:4\n");
  // A refused second line leaves the stored prizes as they were.
  auto bad = Run({"prizes", "SLOT", "--set", "P:3,J:0"});
  EXPECT_EQ(bad.code, 1);
  EXPECT_EQ(bad.err, "Invalid Number of Prizes on line 2\n");
  EXPECT_EQ(Run({"prizes", "SLOT", "--list"}).out, "P:3\nV:2\n1:4\n");
}

}  // namespace
}  // namespace swiss::testing
