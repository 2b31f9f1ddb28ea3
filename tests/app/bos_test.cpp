// The external-launch command line: event=NAME session=NUMBER bos=FOLDER.
#include "app/bos.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/test_workspace.h"

namespace swiss {
namespace {
namespace fs = std::filesystem;
using testing::TestWorkspace;

// The question asked when the line does not yield all three keys; a No answer makes BOSInitialise
// return false.
constexpr const char* kMissing =
    "Warning: Missing Parameter (one of Event=,Session=,Bos=).  Continue?";

// questions pairs each expected prompt with the answer the ui gives; result is what BOSInitialise
// returns and mode the BOSMode afterwards; event_name and session are checked only when mode is
// true.
struct BosCase {
  const char* name;
  std::string line;  // "{dir}" stands for a temporary folder
  std::vector<std::pair<std::string, int>> questions;
  bool result;
  bool mode;
  std::vector<std::string> messages;
  std::string event_name = {};
  int session = 0;
};

// Replaces each five-character "{dir}" with the folder, searching again from the start after each
// replace: "{dir}/Bos" becomes the folder followed by "/Bos".
std::string Fill(std::string s, const std::string& dir) {
  for (size_t p; (p = s.find("{dir}")) != std::string::npos;) s.replace(p, 5, dir);
  return s;
}

class BosGrammarTest : public ::testing::TestWithParam<BosCase> {};

// Bos/club/Data is created first, so cases naming the event "club" ask no folder question;
// AllAnswered fails if any expected question went unasked.
TEST_P(BosGrammarTest, Parses) {
  const BosCase& c = GetParam();
  TestWorkspace t(false);
  const std::string dir = t.dir().str();
  fs::create_directories(dir + "/Bos/club/Data");
  for (const auto& [q, a] : c.questions) t.ui().Expect(Fill(q, dir), a);

  EXPECT_EQ(BOSInitialise(t.ws(), Fill(c.line, dir)), c.result);
  EXPECT_TRUE(t.ui().AllAnswered());
  EXPECT_EQ(t.ui().messages(), c.messages);
  const auto& st = t.ws().startup;
  EXPECT_EQ(st.BOSMode, c.mode);
  if (c.mode) {
    EXPECT_EQ(st.BOSEventName, c.event_name);
    EXPECT_EQ(st.BOSSession, c.session);
  }
}

// Keys match in any case and the event name is lowercased; text before a key, a repeated key or a
// missing key asks kMissing; a non-numeric session only shows a message and leaves BOS mode off;
// an unknown part starting with # is reported lowercased while BOS mode stays on; a missing event
// folder asks to be created, and either answer keeps BOS mode.
INSTANTIATE_TEST_SUITE_P(
    Cases, BosGrammarTest,
    ::testing::Values(
        BosCase{"Empty", "", {}, true, false, {}},
        BosCase{"Complete", "EVENT=Club SESSION=3 BOS={dir}/Bos", {}, true, true, {}, "club", 3},
        BosCase{"OnlyEventAndSessionYes",
                "event=club session=1",
                {{kMissing, kAnswerYes}},
                true,
                false,
                {}},
        BosCase{"OnlyEventAndSessionNo",
                "event=club session=1",
                {{kMissing, kAnswerNo}},
                false,
                false,
                {}},
        BosCase{"TextBeforeFirstKey",
                "go event=club session=1 bos={dir}/Bos",
                {{kMissing, kAnswerYes}},
                true,
                false,
                {}},
        BosCase{"KeyTwice",
                "event=club session=1 bos={dir}/Bos session=2",
                {{kMissing, kAnswerYes}},
                true,
                false,
                {}},
        BosCase{"NonNumericSession",
                "event=club session=two bos={dir}/Bos",
                {},
                true,
                false,
                {"NonNumeric Session specified?"}},
        BosCase{"UnknownPart",
                "#Extra event=club session=4",
                {},
                true,
                true,
                {"Invalid argument: extra"},
                "club",
                4},
        BosCase{"FolderCreatedOnYes",
                "event=New session=1 bos={dir}/Bos",
                {{"Folder {dir}/Bos/new/Data does not exist - Create it now ?", kAnswerYes}},
                true,
                true,
                {},
                "new",
                1},
        BosCase{"FolderLeftOnNo",
                "event=Other session=1 bos={dir}/Bos",
                {{"Folder {dir}/Bos/other/Data does not exist - Create it now ?", kAnswerNo}},
                true,
                true,
                {},
                "other",
                1}),
    [](const auto& info) { return std::string(info.param.name); });

// The bos folder keeps its case as given, while the event name is lowercased in the created path:
// "My Event" becomes "my event/Data".
TEST(BosTest, FolderKeepsItsCaseAndIsCreatedOnYes) {
  TestWorkspace t(false);
  const std::string folder = t.dir().str() + "/Mixed Case";
  t.ui().Expect("Folder " + folder + "/my event/Data does not exist - Create it now ?", kAnswerYes);
  ASSERT_TRUE(
      BOSInitialise(t.ws(), JoinCommandLine({"event=My Event", "session=2", "bos=" + folder})));
  EXPECT_EQ(t.ws().startup.BOSFolder, folder);
  EXPECT_TRUE(fs::is_directory(folder + "/my event/Data"));
}

}  // namespace
}  // namespace swiss
