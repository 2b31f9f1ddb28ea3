// The menus: the event menu's enabling rules and the main menu's buttons and backup check.
#include "app/event_menu.h"

#include <gtest/gtest.h>

#include "store/records.h"
#include "support/test_workspace.h"

namespace swiss {
namespace {
using testing::TestWorkspace;

// kind and results_mode are passed to EventMenuButtons; enabled lists the expected enabled names
// in button order.
struct MenuCase {
  const char* name;
  int kind;
  int results_mode;
  std::vector<std::string> enabled;
};

class EventMenuRulesTest : public ::testing::TestWithParam<MenuCase> {};

// Names are collected in the order the buttons are returned, so the comparison also checks their
// order.
TEST_P(EventMenuRulesTest, EnablesByKindAndResultsMode) {
  const auto& c = GetParam();
  std::vector<std::string> enabled;
  for (const auto& b : EventMenuButtons(c.kind, c.results_mode, "Bridgemate")) {
    if (b.enabled) enabled.push_back(b.name);
  }
  EXPECT_EQ(enabled, c.enabled);
}

// A created event enables only details, lineup and exit; a component adds names; a multi-section
// event in results mode 0 enables scores and scorer buttons, while a multi-session event in mode 2
// has match results in their place.
INSTANTIATE_TEST_SUITE_P(
    Cases, EventMenuRulesTest,
    ::testing::Values(
        MenuCase{"Created", kKindCreated, 0, {"cmdDetails", "cmdLineup", "cmdExitEvent"}},
        MenuCase{"Component",
                 kKindComponent,
                 0,
                 {"cmdDetails", "cmdNames", "cmdLineup", "cmdExitEvent"}},
        MenuCase{"MultiSectionBoards",
                 kKindMultiSection,
                 0,
                 {"cmdDetails", "cmdNames", "cmdLineup", "cmdAssign", "cmdScores", "cmdBridgeUnit",
                  "cmdProperties", "cmdReports", "cmdLiveResults", "cmdUndo", "cmdExitEvent"}},
        MenuCase{"MultiSessionMatchVPs",
                 kKindMultiSession,
                 2,
                 {"cmdDetails", "cmdNames", "cmdLineup", "cmdAssign", "cmdMatchResults",
                  "cmdProperties", "cmdReports", "cmdLiveResults", "cmdUndo", "cmdExitEvent"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The scorer button's caption is built from BridgeUnitName, and the exit button leads back to the
// event list.
TEST(EventMenuTest, CaptionsFollowTheEventAndTheScorerName) {
  TestWorkspace t;
  t.ws().startup.BridgeUnitName = "BridgePad";
  t.ws().EventTitle = "Event 3   Club Teams";
  EventMenuScreen menu(t.ws());
  menu.Form_Load();
  EXPECT_EQ(menu.caption, "Event 3   Club Teams");
  ASSERT_EQ(menu.buttons.size(), 12u);
  EXPECT_EQ(menu.Button("cmdBridgeUnit")->caption, "BridgePad Scoring");
  EXPECT_EQ(menu.Button("cmdUndo")->caption, "Undo Last Change");
  EXPECT_EQ(menu.Button("cmdExitEvent")->target, ScreenId::kEventList);
}

TEST(MainMenuTest, SixButtonsInOrderAndTheTitle) {
  TestWorkspace t;
  MainMenuScreen menu(t.ws());
  menu.Form_Load();
  std::vector<std::string> captions;
  for (const auto& b : menu.buttons) captions.push_back(b.caption);
  EXPECT_EQ(captions, (std::vector<std::string>{"Swiss Teams Events", "Player Database",
                                                "Import/Export Event", "Masterpoints",
                                                "Administration", "Exit"}));
  EXPECT_EQ(menu.caption, "SwissTeams " + t.ws().startup.VersionText +
                              ". For support, please Email " + kSupportAddress);
}

// With no stored date a backup is due; a stored date is compared with the test clock, 31 days old
// is not due, 32 is, a time part is ignored and an unreadable value counts as due.
TEST(MainMenuTest, BackupIsDueAfterThirtyOneDays) {
  TestWorkspace t;  // today is 13/12/2026
  MainMenuScreen menu(t.ws());
  EXPECT_TRUE(menu.BackupDue());  // never backed up
  const std::pair<const char*, bool> cases[] = {
      {"12/11/2026 10:00:00", false},  // 31 days
      {"11/11/2026", true},            // 32 days
      {"13/12/2026", false},
      {"rubbish", true},
  };
  // The same menu object is reused while the setting changes, so BackupDue must read the setting
  // on each call.
  for (const auto& [date, due] : cases) {
    t.settings().Save("ST", "MainMenu", "BackupDate", date);
    EXPECT_EQ(menu.BackupDue(), due) << date;
  }
}

}  // namespace
}  // namespace swiss
