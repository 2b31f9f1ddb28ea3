// "events" and "event show|delete|merge|combine" run in-process on a data folder built through
// the lifecycle operations.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/cli_app.h"
#include "store/data_files.h"
#include "store_fixture.h"
#include "support/test_workspace.h"

namespace swiss {
namespace {

using testing::MakeComponent;
using testing::TestWorkspace;

// The outcome of one in-process command-line run: the exit code plus everything the command wrote
// to standard output and standard error.
struct CliRun {
  int code;
  std::string out, err;
};

class EventsCli : public ::testing::Test {
 protected:
  // Puts --data and this fixture's folder in front of the arguments, so every run works on the
  // files that the lifecycle calls wrote. The input stream is empty, so nothing the command asks
  // can be answered from it.
  CliRun Run(std::vector<std::string> args) {
    args.insert(args.begin(), {"--data", tw_.data_folder()});
    std::ostringstream out, err;
    std::istringstream in;
    int code = cli::RunCli(args, out, err, in, false);
    return {code, out.str(), err.str()};
  }
  // Gives the last non-empty line with no newline. For "a\nb\n\n", end is 2 (the 'b') and rfind
  // finds the newline at 1, so substr(2, 1) is "b". With no newline, start is npos and the
  // unsigned length end - npos becomes end + 1, which is the whole text.
  static std::string LastLine(const std::string& text) {
    auto end = text.find_last_not_of('\n');
    auto start = text.rfind('\n', end);
    return text.substr(start == std::string::npos ? 0 : start + 1, end - start);
  }

  TestWorkspace tw_;
  // This reference is bound into tw_. It has to stay declared after tw_ so that tw_ is built
  // first.
  Workspace& ws_ = tw_.ws();
};

TEST_F(EventsCli, ListsTheEventsAndShowsARecord) {
  int slot = MakeComponent(ws_, {.name = "Spring Teams"});
  // These edits are in the image only. BackupEvent writes them to the files, where the CLI reads
  // them.
  ws_.image.Event(slot).HRTopAwardA = 0.1f;
  ws_.image.Event(slot).ContactName = "  Ann  ";
  ws_.image.Event(slot).BridgeWebsCode = "s3cret";
  ws_.image.Event(slot).SectionName = "A|B\\";
  BackupEvent(ws_, slot);

  auto list = Run({"events"});
  EXPECT_EQ(list.code, 0);
  // The pipe and the backslash in the section name are each escaped with a backslash, so the pipe
  // separator still splits fields clearly.
  EXPECT_EQ(list.out, "1|Spring Teams|14/02/26|1|A\\|B\\\\|5|4|6|Im|0|Eb||\n");

  auto show = Run({"event", "show", "1"});
  EXPECT_EQ(show.code, 0);
  EXPECT_NE(show.out.find("\nEventName=Spring Teams\n"), std::string::npos);
  EXPECT_NE(show.out.find("\nHRTopAwardA=0.1\n"), std::string::npos);
  // The spaces around the contact name are trimmed.
  EXPECT_NE(show.out.find("\nContactName=Ann\n"), std::string::npos);
  EXPECT_NE(show.out.find("\nBridgeWebsCode=********\n"), std::string::npos);  // a password
  EXPECT_EQ(show.out.find("s3cret"), std::string::npos);
  EXPECT_NE(show.out.find("\nSlotNumber=1\n"), std::string::npos);
  EXPECT_NE(show.out.find("\nLongTriple=-1\n"), std::string::npos);
  // Giving rfind a position of 0 lets it match only at offset 0, so this checks the very first
  // line of the output.
  EXPECT_EQ(show.out.rfind("American=0\n", 0), 0u);  // AdjustVPs, an array, is left out
  EXPECT_EQ(show.out.find("Reserve"), std::string::npos);
  EXPECT_EQ(LastLine(show.out), "EventCodeText=FFFF");

  auto missing = Run({"event", "show", "2"});
  EXPECT_EQ(missing.code, 1);
  EXPECT_EQ(missing.err, "Event 2 does not exist\n");
}

TEST_F(EventsCli, MergePrintsTheNewControlSlot) {
  MakeComponent(ws_);
  MakeComponent(ws_);
  MakeComponent(ws_);

  auto one = Run({"--yes", "event", "merge", "1"});
  EXPECT_EQ(one.code, 1);
  EXPECT_EQ(one.err, "Please select more than one Event Record\n");

  auto odd = Run({"--yes", "event", "merge", "1", "2", "3"});
  EXPECT_EQ(odd.code, 1);
  EXPECT_EQ(odd.err, "Error - Odd Number of Sections in Combined Event\n");

  // With no --yes or --no and an empty input stream, the question goes to standard error and the
  // command exits with kExitUnanswered.
  auto unanswered = Run({"event", "merge", "1", "2"});
  EXPECT_EQ(unanswered.code, cli::kExitUnanswered);
  EXPECT_NE(unanswered.err.find("Combine Events 1 2 ?"), std::string::npos);

  auto declined = Run({"--no", "event", "merge", "1", "2"});
  EXPECT_EQ(declined.code, 1);
  EXPECT_EQ(declined.out, "");

  // The control event takes the next free slot, 4. Only that number goes to standard output. The
  // listing below shows its sections as "1 2", although they were given here as 2 and 1.
  auto merged = Run({"--yes", "event", "merge", "2", "1"});
  EXPECT_EQ(merged.code, 0);
  EXPECT_EQ(LastLine(merged.out), "4");
  EXPECT_EQ(merged.err, "Combined to Multi-Event 4\n");

  auto again = Run({"--yes", "event", "merge", "1", "2"});
  EXPECT_EQ(again.code, 1);
  EXPECT_EQ(again.err, "Error - Event 1 already part of Multi Event 4\n");

  auto list = Run({"events"});
  EXPECT_EQ(LastLine(list.out), "4|Club Teams|14/02/26|1|Multi|10|4|6|Im|0|Eb||1 2");

  // A component cannot be deleted while a control event uses it. The control itself can be
  // deleted, and after that slot 3 is listed last again.
  auto refused = Run({"--yes", "event", "delete", "1"});
  EXPECT_EQ(refused.code, 1);
  EXPECT_EQ(refused.err, "Cannot delete Event 1 as it is used by Event 4\n");

  auto kept = Run({"--no", "event", "delete", "4"});
  EXPECT_EQ(kept.code, 1);
  auto deleted = Run({"--yes", "event", "delete", "4"});
  EXPECT_EQ(deleted.code, 0);
  EXPECT_EQ(LastLine(Run({"events"}).out).substr(0, 2), "3|");
}

TEST_F(EventsCli, CombineSessionsChecksTheTables) {
  MakeComponent(ws_, {.part = 1});
  MakeComponent(ws_, {.part = 1});
  MakeComponent(ws_, {.part = 2});
  // The nine team slots make this session's table count differ from the others, so the combine is
  // refused.
  MakeComponent(ws_, {.part = 2, .team_slots = 9});
  auto unequal = Run({"--yes", "event", "combine", "1", "2", "3", "4"});
  EXPECT_EQ(unequal.code, 1);
  EXPECT_EQ(unequal.err, "Error - Sessions must have equal numbers of tables\n");

  // Slot 5 matches the other sessions, so 1 2 3 5 combines into the next free slot, 6.
  MakeComponent(ws_, {.part = 2});
  auto combined = Run({"--yes", "event", "combine", "1", "2", "3", "5"});
  EXPECT_EQ(combined.code, 0);
  EXPECT_EQ(LastLine(combined.out), "6");
  auto show = Run({"event", "show", "6"});
  EXPECT_NE(show.out.find("\nEventKind=10\n"), std::string::npos);
  EXPECT_NE(show.out.find("\nRoundCount=8\n"), std::string::npos);
}

}  // namespace
}  // namespace swiss
