// The "Import Event" screen model: the folder check, adding copies into the gaps, replacing with
// its confirmations, and the copy of the whole data set.
#include "store/import_event_screen.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "store_fixture.h"
#include "support/test_workspace.h"

namespace swiss {
namespace {
namespace fs = std::filesystem;
using testing::MakeComponent;
using testing::TestWorkspace;

// Shown when the chosen folder lacks any of the four data files.
const char* const kFolderError =
    "Error - Selected Folder must contain files STEvents.dat, STBoards.dat, STContracts.dat, "
    "STNames.dat";

class ImportEventScreenTest : public ::testing::Test {
 protected:
  ImportEventScreenTest() {
    // The source workspace gets 12 components named "Other 1" to "Other 12"; the target gets
    // seven, then loses 4 and 6, leaving gaps at those slots.
    for (int i = 1; i <= 12; ++i) MakeComponent(other.ws(), {.name = "Other " + std::to_string(i)});
    for (int i = 1; i <= 7; ++i) MakeComponent(ws, {.name = "Here " + std::to_string(i)});
    DeleteEvent(ws, 4);
    DeleteEvent(ws, 6);
    // Form_Load can run here because the constructor body runs after every member below has been
    // built.
    screen.Form_Load();
  }
  std::vector<int> CurrentSlots() {
    std::vector<int> slots;
    for (const auto& r : screen.lvwCurrent) slots.push_back(r.slot);
    return slots;
  }
  // The folder prompt takes its answer from the queued input, so the input must be queued before
  // the click.
  void ChooseFolder() {
    tw.ui().ExpectInput(other.ws().startup.DataFolder);
    screen.cmdSetFolder_Click();
  }

  // Declaration order matters: ws is bound to tw's workspace and screen to ws, so tw must be
  // declared before both.
  TestWorkspace other;
  TestWorkspace tw;
  Workspace& ws = tw.ws();
  ImportEventScreen screen{ws};
};

TEST_F(ImportEventScreenTest, AFolderWithoutTheFourFilesIsRefused) {
  // Removing only the names file is enough for the folder to be refused.
  fs::remove(other.ws().startup.NamesFilePath);
  ChooseFolder();
  EXPECT_EQ(tw.ui().LastMessage(), kFolderError);
  EXPECT_TRUE(screen.lvwSelected.empty());
  // After a refused folder nothing is listed and Add stays disabled.
  EXPECT_FALSE(screen.cmdAddEnabled);
}

TEST_F(ImportEventScreenTest, TwoCopiesFillTheGapsInTurn) {
  EXPECT_EQ(CurrentSlots(), (std::vector<int>{1, 2, 3, 5, 7}));
  screen.cmdAddEvent_Click();
  EXPECT_EQ(tw.ui().LastMessage(), "Please select Events File");
  ChooseFolder();
  ASSERT_EQ(screen.lvwSelected.size(), 12u);
  screen.cmdAddEvent_Click();
  EXPECT_EQ(tw.ui().LastMessage(), "Please select an Event");
  screen.selected = ImportEventScreen::RowOfSlot(screen.lvwSelected, 9);
  // Index 1 of the copies box means two copies, as the question below shows.
  screen.cboCopies = 1;
  tw.ui().Expect("Add 2 copies of Selected Event 9 to the current Events File?", kAnswerYes);
  screen.cmdAddEvent_Click();
  // The two copies fill the gaps in slot order, 4 and then 6, each with its own message.
  EXPECT_EQ(CurrentSlots(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
  const auto& messages = tw.ui().messages();
  ASSERT_GE(messages.size(), 2u);
  EXPECT_EQ(messages[messages.size() - 2], "Selected Event 9 copied to Current Event 4");
  EXPECT_EQ(messages.back(), "Selected Event 9 copied to Current Event 6");
  // Row 3 now holds slot 4, which carries the source event's name.
  EXPECT_EQ(screen.lvwCurrent[3].Column(ImportEventScreen::kColName), "Other 9");
}

TEST_F(ImportEventScreenTest, ReplacingAnotherNumberAsksTwice) {
  ChooseFolder();
  struct Case {
    int from, to;
    bool second_question;
  };
  // Both cases run on the same fixture, so the second replaces slot 7 again, this time from source
  // slot 7; only differing slot numbers bring the second warning.
  for (const Case c : {Case{12, 7, true}, Case{7, 7, false}}) {
    screen.selected = ImportEventScreen::RowOfSlot(screen.lvwSelected, c.from);
    screen.current = ImportEventScreen::RowOfSlot(screen.lvwCurrent, c.to);
    tw.ui().Expect("Confirm you want Selected Event " + std::to_string(c.from) +
                       " to replace Current Event 7?",
                   kAnswerYes);
    if (c.second_question) {
      tw.ui().Expect("Warning - Different Event Numbers. Pls reconfirm this replacement ?",
                     kAnswerYes);
    }
    screen.cmdReplaceEvent_Click();
    // AllAnswered shows that every queued question was asked.
    EXPECT_TRUE(tw.ui().AllAnswered());
    const int row = ImportEventScreen::RowOfSlot(screen.lvwCurrent, 7);
    EXPECT_EQ(screen.lvwCurrent[static_cast<size_t>(row)].Column(ImportEventScreen::kColName),
              "Other " + std::to_string(c.from));
  }
}

TEST_F(ImportEventScreenTest, ExportEventDataCopiesTheFourFiles) {
  testing::TempDir to;
  tw.ui().ExpectInput(to.str());
  screen.cmdExportData_Click();
  // The export folder comes from the queued input, and the events file is copied byte for byte.
  EXPECT_EQ(tw.ui().LastMessage(),
            "Events, Boards, Contracts, Names Files have been exported to " + to.str());
  EXPECT_TRUE(HasDataSetFiles(to.str()));
  EXPECT_EQ(testing::FileBytes((to.path() / "STEvents.dat").string()),
            testing::FileBytes(ws.startup.EventsFilePath));
}

}  // namespace
}  // namespace swiss
