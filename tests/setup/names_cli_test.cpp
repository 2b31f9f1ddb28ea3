// "names SLOT ..." run in-process on a data folder holding a saved event and a player database.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "cli/cli_app.h"
#include "members/member_fixture.h"
#include "store/lifecycle.h"
#include "store/store_fixture.h"
#include "support/test_workspace.h"

namespace swiss {
namespace {

struct CliRun {
  int code;
  std::string out, err;
};

class NamesCli : public ::testing::Test {
 protected:
  void SetUp() override {
    // Two database players can be found by number (111) or by tag (BB).
    testing::AddPlayers(ws_, {{"Ann", "Able", "111", "AA"}, {"Bob", "Baker", "222", "BB"}});
    int component = testing::MakeComponent(ws_, {.team_slots = 4});
    // A multi-section control event over one four-slot component; slot_ is the number the commands
    // pass.
    slot_ = testing::MakeControl(ws_, {component}, kKindMultiSection, 1);
    ASSERT_GT(slot_, 0);
  }
  CliRun Run(std::vector<std::string> args) {
    // Each run is pointed at the test's data folder; stdin is empty, so a question that needs an
    // answer gets none.
    args.insert(args.begin(), {"--data", tw_.data_folder()});
    std::ostringstream out, err;
    std::istringstream in;
    int code = cli::RunCli(args, out, err, in, false);
    return {code, out.str(), err.str()};
  }
  std::string Slot() const { return std::to_string(slot_); }

  testing::TestWorkspace tw_;
  Workspace& ws_ = tw_.ws();
  int slot_ = 0;
};

TEST_F(NamesCli, TypesEntriesAndListsTheirNames) {
  auto typed = Run(
      {"names", Slot(), "--team", "2", "--team-name", "Aces", "--players", "111,bb,vic visitor"});
  ASSERT_EQ(typed.code, 0) << typed.err;
  auto list = Run({"names", Slot(), "--list"});
  ASSERT_EQ(list.code, 0) << list.err;
  std::istringstream lines(list.out);
  std::string first, second;
  std::getline(lines, first);
  std::getline(lines, second);
  // A list line holds the team number, the team name and then each player, separated by pipes with
  // a trailing one.
  EXPECT_EQ(first, "1|||||");
  EXPECT_EQ(second, "2|Aces|Ann Able|Bob Baker|Vic Visitor|");
}

TEST_F(NamesCli, ImportsACsvFile) {
  const std::string csv = tw_.dir().str() + "/squads.csv";
  // Both names go into team 1 in file order, and the count is reported on the error stream.
  std::ofstream(csv) << "Ann,Able\nCy,Cole\n";
  auto run = Run({"names", Slot(), "--import", csv});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_NE(run.err.find("2 names have been imported"), std::string::npos);
  auto list = Run({"names", Slot(), "--list"});
  EXPECT_EQ(list.out.substr(0, list.out.find('\n')), "1||Ann Able|Cy Cole||");
}

TEST_F(NamesCli, RefusesAnUnknownTeamAndTooManyPlayers) {
  // Team 9 is past the event's 4 team slots, and five players are over the limit, so both runs end
  // with code 1.
  auto unknown = Run({"names", Slot(), "--team", "9", "--players", "Ann Able"});
  EXPECT_EQ(unknown.code, 1);
  auto many = Run({"names", Slot(), "--team", "1", "--players", "a,b,c,d,e"});
  EXPECT_EQ(many.code, 1);
  // The duplicate check ignores case; with no answer available on stdin, the run ends with
  // kExitUnanswered.
  auto duplicate = Run({"names", Slot(), "--team", "1", "--players", "Ann Able,ann able"});
  EXPECT_EQ(duplicate.code, cli::kExitUnanswered);  // the duplicate warning needs an answer
}

}  // namespace
}  // namespace swiss
