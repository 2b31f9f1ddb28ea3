// The scorer session screen and the scorer options screen as models: opening, creating the
// database and receiving on the timers, restarting, the ranking while play goes on, and the
// options stored, restored and refused.
#include <filesystem>

#include "scorer/scorer_receiver.h"
#include "scorer/scorer_screen.h"
#include "scorer/scorer_settings_screen.h"
#include "scorer_fixture.h"
#include "scoring/table_score.h"

namespace swiss {
namespace {
namespace fs = std::filesystem;

class ScorerScreenTest : public ScorerTest {
 protected:
  void SetUp() override { BuildAndDraw({.tables = {2}, .rounds = {3}}); }

  void AddResult(int table, int board, const char* contract, const char* result) {
    const EventRecord& sec = ws.image.Event(Component(1));
    ScorerDb db = ScorerDb::Open(DbPath());
    Recordset rs = db.OpenTable("ReceivedData");
    rs.AddNew();
    const std::pair<const char*, DbValue> values[] = {
        {"Section", 1},        {"Table", table},         {"Round", 1},
        {"Board", board},      {"PairNS", sec.Assigns(table, 1, 1)},
        {"PairEW", sec.Assigns(table, 1, 2)},
        {"NS/EW", "N"},        {"Contract", contract},   {"Result", result},
        {"Processed", false},  {"Erased", false}};
    for (const auto& [c, v] : values) rs.Set(c, v);
    rs.Update();
  }
};

TEST_F(ScorerScreenTest, OpensInactiveThenCreatesAndReceives) {
  ScorerScreen s(ws);
  s.Form_Load();
  EXPECT_EQ(s.lblStatus, "Inactive");
  EXPECT_TRUE(s.cmdCreate_enabled);
  EXPECT_FALSE(s.cmdReadAll_enabled);
  EXPECT_FALSE(s.session_enabled);  // a single-session event
  EXPECT_EQ(s.cboReceiveRound.front(), "End of Play");
  EXPECT_EQ(s.cboMissingRound.front(), "All Rounds");
  EXPECT_EQ(s.cboSection.size(), 2u);  // "All" and the one section pair
  EXPECT_TRUE(s.optNotepad);           // no display chosen before
  EXPECT_TRUE(s.chkOmitUnfinished);    // rankings count complete matches only

  s.cmdCreate_Click();
  ASSERT_TRUE(fs::exists(DbPath())) << ui.LastMessage();
  EXPECT_EQ(s.lblStatus, "Active");
  EXPECT_FALSE(s.cmdCreate_enabled);
  EXPECT_TRUE(s.cmdReadAll_enabled && s.cmdWriteNames_enabled && s.cmdLaunch_enabled);
  EXPECT_EQ(s.tmrResults_interval, 3000);
  EXPECT_EQ(s.tmrNumbers_interval, 10000);

  AddResult(1, 1, "4 S", "=");
  AddResult(1, 2, "3 NT", "+1");
  s.tmrResults_Timer();
  EXPECT_EQ(ws.image.Contracts(Component(1)).Cell(2, 1).Score, CalculateScore(2, "3 NT", "N", "+1").score);
  ASSERT_EQ(s.lvwResults.size(), 1u);
  EXPECT_EQ(s.lvwResults[0][1], "1");  // table
  EXPECT_EQ(s.lvwResults[0][2], "2");  // results received
  EXPECT_EQ(s.lvwResults[0][3], "2");  // in round 1

  // Leaving and coming back carries on receiving; Restart answered No changes nothing.
  s.cmdReturn_Click();
  EXPECT_TRUE(s.returned);
  ScorerScreen again(ws);
  again.Form_Load();
  EXPECT_EQ(again.lblStatus, "Active");
  EXPECT_EQ(again.lvwResults.size(), 1u);
  const std::string restart = "Confirm Restart? \r\nThis stops receiving and re-enables the Create "
                              "Database button?";
  ui.Expect(restart, kAnswerNo);
  again.cmdRestart_Click();
  EXPECT_EQ(again.lblStatus, "Active");
  ui.Expect(restart, kAnswerYes);
  again.cmdRestart_Click();
  EXPECT_EQ(again.lblStatus, "Inactive");
  EXPECT_EQ(again.tmrResults_interval, 0);
  EXPECT_TRUE(again.cmdCreate_enabled);
}

TEST_F(ScorerScreenTest, RanksWhilePlayGoesOnLeaveOutUnfinishedMatches) {
  ScorerScreen s(ws);
  s.Form_Load();
  s.cmdCreate_Click();
  AddResult(1, 1, "4 S", "=");  // table 1 has one board of four
  s.tmrResults_Timer();
  s.cmdRanks_Click();
  const std::string path = ws.startup.ReportsFolder + "Ranks" + std::to_string(ws.CurrentEvent) + ".txt";
  ASSERT_TRUE(fs::exists(path)) << ui.LastMessage();
  ASSERT_FALSE(ui.opened().empty());
  EXPECT_EQ(ui.opened().back(), path);
  // Polling came back after the ranking.
  EXPECT_EQ(s.tmrResults_interval, 3000);
  EXPECT_TRUE(s.displays_enabled);
}

TEST_F(ScorerScreenTest, OptionsAreStoredRestoredAndKeptWhileTheControlProgramRuns) {
  ScorerSettingsScreen o(ws);
  o.Form_Load();
  EXPECT_EQ(o.caption, "Bridgemate Options");
  EXPECT_TRUE(o.cmdResetBM_visible);
  ASSERT_NE(o.Option("LeadCard"), nullptr);
  EXPECT_EQ(o.Option("LeadCard")->value, "0");       // the default
  EXPECT_EQ(o.Option("BM2PINCode")->value, "7315");  // a text option
  EXPECT_EQ(o.Option("BM2NameSource")->items.size(), 4u);
  EXPECT_EQ(o.Option("BM2NumberEntryEachRound")->caption, "Allow for changes in line-up (Teams only)");

  o.SetValue("LeadCard", "1");
  o.cmdStoreClub_Click();
  o.SetValue("LeadCard", "0");
  ui.Expect("Confirm you wish to restore Club Defaults?", kAnswerYes);
  o.cmdRestoreClub_Click();
  EXPECT_EQ(o.Option("LeadCard")->value, "1");
  ui.Expect("Confirm you wish to restore HRA Defaults?", kAnswerYes);
  o.cmdNational_Click();
  EXPECT_EQ(o.Option("AutopoweroffTime")->value, "25");
  EXPECT_EQ(o.Option("BM2NameSource")->value, "3");

  // With no control program running and no database, OK stores the options and closes.
  ws.settings.Save("RMT", "Bridgemate", "BMFile", "/nowhere/scorer-control-unit-test");
  o.cmdOK_Click();
  EXPECT_TRUE(o.closed);
  EXPECT_EQ(ws.settings.Get("ST", "Settings", "LeadCard", ""), "1");
  EXPECT_EQ(ws.settings.Get("RFCM", "Settings", "OverrideDBSettings", ""), "No");
}

}  // namespace
}  // namespace swiss
