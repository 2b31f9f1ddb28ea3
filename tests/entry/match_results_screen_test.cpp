// The match-result entry screen model: entering by team and by split, the checks of each scale,
// typing in the grid, storing on a change of round, OK and Cancel, and the ranking that follows.
#include "entry/match_results_screen.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>

#include "entry/scores_screen.h"
#include "entry_fixture.h"
#include "reports/ranking.h"
#include "reports/ranking_tables.h"
#include "reports/totals.h"
#include "scoring/vp_scales.h"
#include "support/test_workspace.h"

namespace swiss {
namespace {

using testing::kControlSlot;
using testing::kMirrorSlot;
using testing::kPrimarySlot;

// Values stored in ResultsMode: match results typed as IMPs or as VPs.
constexpr int kImps = 1;
constexpr int kVPs = 2;

// By default a VP-mode event on the SBU scale, with two tables, three rounds and eight boards per
// round.
struct EventSetup {
  int results = kVPs;
  int vp_scale = kScaleSBU;
  int scoring = 0;
  int tables = 2;
  int rounds = 3;
  int board_set = 8;
};

class MatchResultsTest : public ::testing::Test {
 protected:
  // A match-result event: table t of every round has team 2t - 1 at home against team 2t.
  void Build(const EventSetup& s) {
    // Built unsaved so that the results mode and the empty match arrays can be set first, and
    // everything is then saved in one go.
    testing::MakeSwissEvent(ws_, {.tables = s.tables,
                                  .rounds = s.rounds,
                                  .board_set = s.board_set,
                                  .vp_scale = s.vp_scale,
                                  .scoring_method = s.scoring,
                                  .save = false});
    // Every slot gets the same mode, and every stored match result is marked as not yet entered.
    for (int slot : {kControlSlot, kPrimarySlot, kMirrorSlot}) {
      EventRecord& ev = ws_.image.Event(slot);
      ev.ResultsMode = static_cast<uint8_t>(s.results);
      ev.MatchIMPs.Fill(kNoMatchImps);
      ev.MatchScoreX100.Fill(kNoMatchScore);
    }
  }
  // The screen loads from the saved records, so the event must be backed up before Form_Load.
  void Open(const EventSetup& s = {}) {
    Build(s);
    ASSERT_TRUE(BackupEvent(ws_, kControlSlot));
    ASSERT_TRUE(screen_.Form_Load());
  }
  // Typing the team and pressing Enter looks it up and picks its row.
  void Team(int team) {
    screen_.txtTeam = std::to_string(team);
    screen_.txtTeam_KeyPress(kKeyEnter);
  }
  // Types a team and its result and answers the confirmation.
  void Enter(int team, const std::string& result, int answer = kAnswerOk) {
    // The entry must have found a row before the result is typed; AllAnswered then checks that the
    // confirmation really was asked.
    Team(team);
    ASSERT_EQ(screen_.entry_row() >= 0, true) << ui_.LastMessage();
    screen_.txtResult = result;
    ui_.Expect("", answer);
    screen_.txtResult_KeyPress(kKeyEnter);
    ASSERT_TRUE(ui_.AllAnswered()) << ui_.LastMessage();
  }
  // After the first share is accepted the focus must be on the second share box; a refusal would
  // leave it elsewhere.
  void Split(int team, const std::string& own, const std::string& theirs) {
    Team(team);
    screen_.txtSplit1 = own;
    screen_.txtSplit1_KeyPress(kKeyEnter);
    ASSERT_EQ(screen_.focus, ResultFocus::kSplit2) << ui_.LastMessage();
    screen_.txtSplit2 = theirs;
    ui_.Expect("", kAnswerOk);
    screen_.txtSplit2_KeyPress(kKeyEnter);
  }
  // Uses at(), so a test that asks for a missing row fails with an exception instead of reading
  // past the end.
  const ResultRow& Row(int index) { return screen_.msgResults.at(static_cast<size_t>(index)); }
  std::string Home(int index) { return Row(index).cells[kResHomeResult]; }
  std::string Away(int index) { return Row(index).cells[kResAwayResult]; }
  // Stored VP results are scaled by 100, so 12.5 VPs is held as 1250.
  int X100(int slot, int table, int round) {
    return ws_.image.Event(slot).MatchScoreX100(table, round);
  }
  int Imps(int slot, int table, int round) { return ws_.image.Event(slot).MatchIMPs(table, round); }
  // Returns "(none)" when the label is not shown at all, as with Highest Imps in VP mode.
  std::string Info(const std::string& label) {
    for (const auto& i : screen_.msgInfo) {
      if (i.label == label) return i.value;
    }
    return "(none)";
  }

  swiss::testing::TestWorkspace tw_;
  Workspace& ws_ = tw_.ws();
  ScriptedUi& ui_ = tw_.ui();
  // Declared after ws_, so the screen is built on a workspace that already exists.
  MatchResultsScreen screen_{ws_};
};

// The screen opens on LastAssignedRound (3) and shows one row per table up to TeamSlots (4);
// tables 3 and 4 have no teams, so their home cell shows "0".
TEST_F(MatchResultsTest, OpensOnTheLastAssignedRound) {
  Open();
  EXPECT_EQ(screen_.cboRound, std::vector<std::string>({"Round 1", "Round 2", "Round 3"}));
  EXPECT_EQ(screen_.round(), 3);
  EXPECT_EQ(screen_.result_columns[kResHomeResult], "VPs");
  EXPECT_FALSE(screen_.vps_column_visible);
  ASSERT_EQ(screen_.msgResults.size(), 4u);  // tables 1..TeamSlots, two of them empty
  EXPECT_EQ(Row(0).cells[kResSection], "A-A");
  EXPECT_EQ(Row(1).cells[kResHome], "3");
  EXPECT_EQ(Row(1).cells[kResAway], "4");
  EXPECT_EQ(Row(3).cells[kResHome], "0");
  EXPECT_EQ(screen_.awaiting_heading, "Awaiting 2 Results");
  ASSERT_EQ(screen_.msgAwaiting.size(), 2u);
  EXPECT_EQ(screen_.msgAwaiting[1].table, "2");
  EXPECT_EQ(Info("Total Rounds"), "3");
  EXPECT_EQ(Info("Played Rounds"), "0");
  EXPECT_EQ(Info("Assigned Rounds"), "3");
  EXPECT_EQ(Info("Highest Imps"), "(none)");  // VP mode
  ASSERT_EQ(screen_.msgTotals.size(), 4u);
  EXPECT_EQ(screen_.msgTotals[0].total, "0");
}

// On a 20-point scale, 12.5 for the home team leaves 20 - 12.5 = 7.5 for the away team; on OK the
// home share goes to the primary slot and the away share to the mirror slot.
TEST_F(MatchResultsTest, HalfVPOnATwentyPointScaleGivesTheOpponentsTheRest) {
  Open();
  Team(1);
  EXPECT_EQ(screen_.lblOpponent, "2");
  EXPECT_EQ(screen_.txtTeamTotal, "0");
  EXPECT_EQ(screen_.focus, ResultFocus::kResult);
  screen_.txtResult = "12.5";
  ui_.Expect(
      "TEAM  1      VPs = 12.5     Total = 12.5 \r\n"
      "TEAM  2      VPs = 7.5      Total = 7.5  ",
      kAnswerOk);
  screen_.txtResult_KeyPress(kKeyEnter);
  EXPECT_TRUE(ui_.AllAnswered());
  EXPECT_EQ(Home(0), "12.5");
  EXPECT_EQ(Away(0), "7.5");
  EXPECT_EQ(screen_.txtTeam, "");
  EXPECT_EQ(screen_.focus, ResultFocus::kTeam);
  EXPECT_EQ(screen_.awaiting_heading, "Awaiting 1 Results");
  EXPECT_EQ(screen_.msgTotals[0].total, "12.5");
  EXPECT_EQ(screen_.msgTotals[1].total, "7.5");
  // Nothing is written before the round changes or OK.
  EXPECT_EQ(X100(kPrimarySlot, 1, 3), kNoMatchScore);

  screen_.cmdOK_Click();
  EXPECT_TRUE(screen_.closed);
  ASSERT_TRUE(LoadNewEvent(ws_, kControlSlot));
  EXPECT_EQ(X100(kPrimarySlot, 1, 3), 1250);
  EXPECT_EQ(X100(kMirrorSlot, 1, 3), 750);
  EXPECT_EQ(X100(kPrimarySlot, 2, 3), kNoMatchScore);
}

// One typed result with the event settings under which it is checked, and the message expected for
// it.
struct CheckCase {
  const char* name;
  int results;
  int vp_scale;
  int scoring;
  const char* text;
  const char* message;  // "" = accepted
};

// Reuses the MatchResultsTest helpers for each parameter set.
class ResultCheckTest : public MatchResultsTest, public ::testing::WithParamInterface<CheckCase> {};

// ValidResult accepts exactly when no message is expected, and the message is both kept in
// last_error and shown.
TEST_P(ResultCheckTest, ChecksTheTypedResult) {
  const CheckCase& c = GetParam();
  Open({.results = c.results, .vp_scale = c.vp_scale, .scoring = c.scoring});
  EXPECT_EQ(screen_.ValidResult(0, c.text), std::string(c.message).empty());
  EXPECT_EQ(screen_.last_error, c.message);
  EXPECT_EQ(ui_.LastMessage(), c.message);
}

// The top values run 20 for SBU, HRA and point-a-board, 25 for WBF pre-2013 and IRL, and 30 for
// ACBL30; IMPs must lie within -200..200, and text, an empty box or 32768 all count as
// non-numeric.
INSTANTIATE_TEST_SUITE_P(
    Scales, ResultCheckTest,
    ::testing::Values(
        CheckCase{"FixedScaleHalves", kVPs, kScaleSBU, 0, "12.3",
                  "VPs must be in minimum units of 0.5"},
        CheckCase{"ContinuousScaleHundredths", kVPs, kScaleWBFContinuous, 0, "12.3", ""},
        CheckCase{"DiscreteIsNotAFixedTable", kVPs, kScaleWBFDiscrete, 0, "12.3", ""},
        CheckCase{"TwentyPointTop", kVPs, kScaleHRA, 0, "20", ""},
        CheckCase{"AboveTwenty", kVPs, kScaleSBU, 0, "20.5", "VPs must be between 0 and 20"},
        CheckCase{"Negative", kVPs, kScaleSBU, 0, "-1", "VPs must be between 0 and 20"},
        CheckCase{"WbfPre2013Top", kVPs, kScaleWBF, 0, "25", ""},
        CheckCase{"AboveWbfPre2013", kVPs, kScaleWBF, 0, "25.5", "VPs must be between 0 and 25"},
        CheckCase{"AboveIrl", kVPs, kScaleIRL, 0, "26", "VPs must be between 0 and 25"},
        CheckCase{"Acbl30Top", kVPs, kScaleACBL30, 0, "30", ""},
        CheckCase{"AboveAcbl30", kVPs, kScaleACBL30, 0, "30.5", "VPs must be between 0 and 30"},
        CheckCase{"PointABoardTakesVPs", kVPs, kScaleSBU, 1, "12", ""},
        CheckCase{"AbovePointABoard", kVPs, kScaleSBU, 1, "21", "VPs must be between 0 and 20"},
        CheckCase{"Text", kVPs, kScaleSBU, 0, "ten", "Non-Numeric Input"},
        CheckCase{"Empty", kImps, kScaleSBU, 0, "", "Non-Numeric Input"},
        CheckCase{"TooLarge", kImps, kScaleSBU, 0, "32768", "Non-Numeric Input"},
        CheckCase{"ImpsTop", kImps, kScaleSBU, 0, "-200", ""},
        CheckCase{"ImpsAbove", kImps, kScaleSBU, 0, "201",
                  "Invalid Entry - Imps must be between -200 and 200"},
        CheckCase{"ImpsWhole", kImps, kScaleSBU, 0, "3.5", "Imps must be in minimum units of 1"}),
    [](const auto& info) { return std::string(info.param.name); });

// The pre-2013 WBF scale shares out 30 but caps each side at 25: 3 leaves 27, which is capped to
// 25, while 20 leaves 10.
TEST_F(MatchResultsTest, WbfPre2013CapsTheOpponentsShareAt25) {
  Open({.vp_scale = kScaleWBF});
  Enter(1, "3");
  EXPECT_EQ(Home(0), "3");
  EXPECT_EQ(Away(0), "25");  // 30 - 3, capped
  Enter(3, "20");
  EXPECT_EQ(Away(1), "10");
}

// The away team's own result stands: the capped home share would give it 30 - 25 = 5 back.
TEST_F(MatchResultsTest, AnAwayTeamsResultOnAWbfPre2013ScaleIsKeptAsTyped) {
  // Team 4 is the away team at table 2; the home team gets 30 - 3 = 27, capped to 25, and the
  // stored values follow home (primary) and away (mirror).
  Open({.vp_scale = kScaleWBF});
  Team(4);
  EXPECT_FALSE(screen_.entry_home());
  screen_.txtResult = "3";
  ui_.Expect(
      "TEAM  4      VPs = 3        Total = 3    \r\n"
      "TEAM  3      VPs = 25       Total = 25   ",
      kAnswerOk);
  screen_.txtResult_KeyPress(kKeyEnter);
  EXPECT_EQ(Home(1), "25");
  EXPECT_EQ(Away(1), "3");
  screen_.StoreResults();
  EXPECT_EQ(X100(kPrimarySlot, 2, 3), 2500);
  EXPECT_EQ(X100(kMirrorSlot, 2, 3), 300);
}

// In IMP mode a result typed for the away team (2) is stored as its negative for the home team;
// the VPs come from ImpsToVPs over the 8 boards.
TEST_F(MatchResultsTest, ImpModeStoresTheHomeTeamsNegativeAndTheHighestImps) {
  Open({.results = kImps, .vp_scale = kScaleWBFContinuous});
  EXPECT_EQ(screen_.result_columns[kResHomeResult], "Imps");
  EXPECT_TRUE(screen_.vps_column_visible);
  EXPECT_EQ(Info("Highest Imps"), "0");
  Enter(2, "15");
  EXPECT_EQ(Home(0), "-15");
  EXPECT_EQ(Away(0), "15");
  // The expected VP split is computed with the same conversion the screen uses, so the test does
  // not depend on the scale table.
  auto vps = ImpsToVPs(ws_.Current(), 15, 8, false);
  ASSERT_TRUE(vps);
  EXPECT_EQ(Row(0).cells[kResVPs], screen_.txtOppTotal + " - " + screen_.txtTeamTotal);
  EXPECT_EQ(screen_.txtTeamTotal, fmt::format("{:g}", vps->vps));
  EXPECT_EQ(Info("Highest Imps"), "15");

  screen_.StoreResults();
  EXPECT_EQ(Imps(kPrimarySlot, 1, 3), -15);
  EXPECT_EQ(Imps(kMirrorSlot, 1, 3), 15);
  // The primary slot holds the home team, which is the opponent of the team entered here, so it
  // takes opp_vps.
  EXPECT_EQ(X100(kPrimarySlot, 1, 3), std::lround(vps->opp_vps * 100));
  EXPECT_EQ(X100(kMirrorSlot, 1, 3), std::lround(vps->vps * 100));
}

// Marking table 1 of both components as a short triple turns the third row into a short match of 4
// boards, where at most 10 VPs can be given: 7 leaves 3 to the opponents.
TEST_F(MatchResultsTest, ShortTripleRowTakesAtMostTenAndGivesTheRest) {
  Build({.tables = 3});
  for (int slot : {kPrimarySlot, kMirrorSlot}) {
    ws_.image.Event(slot).TripleFirstTable(3) = 1;
    ws_.image.Event(slot).TripleKind(3) = 2;
  }
  ASSERT_TRUE(BackupEvent(ws_, kControlSlot));
  ASSERT_TRUE(screen_.Form_Load());
  EXPECT_EQ(Row(0).cells[kResSection], "Short Triple");
  EXPECT_TRUE(Row(2).short_triple);
  EXPECT_EQ(Row(2).boards, 4);
  EXPECT_FALSE(screen_.ValidResult(0, "10.5"));
  EXPECT_EQ(ui_.LastMessage(), "VPs must be between 0 and 10");
  Enter(5, "7");
  EXPECT_EQ(Away(2), "3");
}

// Refusals: a result typed before a team, an unknown team, and team numbers that are zero, text,
// negative or fractional.
TEST_F(MatchResultsTest, TeamBoxRefusals) {
  Open();
  screen_.txtResult = "12";
  screen_.txtResult_KeyPress(kKeyEnter);
  EXPECT_EQ(ui_.LastMessage(), "Please enter Team Number");
  EXPECT_EQ(screen_.focus, ResultFocus::kTeam);

  Team(9);
  EXPECT_EQ(ui_.LastMessage(), "Team 9 not found?");
  EXPECT_EQ(screen_.txtTeam, "");
  EXPECT_EQ(screen_.entry_row(), -1);
  for (const char* bad : {"0", "x", "-3", "2.5"}) {
    screen_.txtTeam = bad;
    screen_.txtTeam_KeyPress(kKeyEnter);
    EXPECT_EQ(ui_.LastMessage(), "Invalid Team Number") << bad;
  }

  // Leaving the box without Enter looks the team up; after Enter it is not looked up twice.
  ui_.ClearMessages();
  // Leaving the box looks team 4 up without Enter; after Team(3) has done its lookup, leaving the
  // box again must not repeat it or show a message.
  screen_.txtTeam = "4";
  screen_.txtTeam_LostFocus();
  EXPECT_EQ(screen_.entry_row(), 1);
  EXPECT_FALSE(screen_.entry_home());
  Team(3);
  screen_.txtTeam_LostFocus();
  EXPECT_TRUE(ui_.messages().empty());
  EXPECT_EQ(screen_.lblWarning, "");
}

// Team 2's match was already entered through team 1, so choosing team 2 shows the warning.
TEST_F(MatchResultsTest, WarnsWhenTheTeamsResultIsAlreadyEntered) {
  Open();
  Enter(1, "12");
  Team(2);
  EXPECT_EQ(screen_.lblWarning, "Warning - Team score already entered");
}

// Cancelling the confirmation clears the typed result and the shown total but keeps the chosen
// team.
TEST_F(MatchResultsTest, CancelledConfirmationRestoresTheTotals) {
  Open();
  Enter(1, "15", kAnswerCancel);
  EXPECT_EQ(Home(0), "");
  EXPECT_EQ(screen_.txtTeamTotal, "0");
  EXPECT_EQ(screen_.txtResult, "");
  EXPECT_EQ(screen_.entry_row(), 0);  // the team stays chosen
}

// Round 2 gave team 1 14 and team 2 6, and team 1 has a -1 adjustment; the confirmation shows 14 +
// 10.5 - 1 = 23.5 and 6 + 9.5 = 15.5, while the total box stays at 24.5.
TEST_F(MatchResultsTest, ConfirmationTotalsCarryTheEarlierRoundsAndTheAdjustment) {
  Build({});
  ws_.image.Event(kPrimarySlot).MatchScoreX100(1, 2) = 1400;
  ws_.image.Event(kMirrorSlot).MatchScoreX100(1, 2) = 600;
  ws_.image.Event(kPrimarySlot).AdjustVPs(1) = -1;
  ASSERT_TRUE(BackupEvent(ws_, kControlSlot));
  ASSERT_TRUE(screen_.Form_Load());
  Team(1);
  EXPECT_EQ(screen_.txtTeamTotal, "14");
  EXPECT_EQ(screen_.txtOppTotal, "6");
  screen_.txtResult = "10.5";
  ui_.Expect(
      "TEAM  1      VPs = 10.5     Total = 23.5 \r\n"
      "TEAM  2      VPs = 9.5      Total = 15.5 ",
      kAnswerOk);
  screen_.txtResult_KeyPress(kKeyEnter);
  EXPECT_TRUE(ui_.AllAnswered());
  EXPECT_EQ(screen_.txtTeamTotal, "24.5");  // without the adjustment
  EXPECT_EQ(screen_.msgTotals[0].total, "24.5");
}

// A split keeps both shares as typed, with no 30-point rule (3 and 21); since team 2 plays away,
// the shares are swapped into the home and away cells.
TEST_F(MatchResultsTest, SplitResultsKeepBothSharesAndSwapForTheAwayTeam) {
  Open({.vp_scale = kScaleWBF});
  Team(2);
  screen_.txtSplit1 = "3";
  screen_.txtSplit1_KeyPress(kKeyEnter);
  screen_.txtSplit2 = "21";
  ui_.Expect(
      "TEAM  2      VPs = 3        Total = 3    \r\n"
      "TEAM  1      VPs = 21       Total = 21    ?",
      kAnswerOk);
  screen_.txtSplit2_KeyPress(kKeyEnter);
  EXPECT_TRUE(ui_.AllAnswered());
  EXPECT_EQ(Home(0), "21");
  EXPECT_EQ(Away(0), "3");

  // A refused first share keeps the focus there.
  Team(3);
  // 26 is above the WBF top of 25, so the first share is refused and the focus stays off the
  // second box.
  screen_.txtSplit1 = "26";
  screen_.txtSplit1_KeyPress(kKeyEnter);
  EXPECT_EQ(ui_.LastMessage(), "VPs must be between 0 and 25");
  EXPECT_NE(screen_.focus, ResultFocus::kSplit2);
}

// Each side's IMPs are converted to VPs on their own, not taken as the rest of the other side's
// VPs.
TEST_F(MatchResultsTest, SplitImpsAreConvertedSideBySide) {
  Open({.results = kImps, .vp_scale = kScaleHRA});
  Split(1, "10", "-8");
  EXPECT_EQ(Home(0), "10");
  EXPECT_EQ(Away(0), "-8");
  screen_.StoreResults();
  EXPECT_EQ(Imps(kPrimarySlot, 1, 3), 10);
  EXPECT_EQ(Imps(kMirrorSlot, 1, 3), -8);
  auto home = ImpsToVPs(ws_.Current(), 10, 8, false);
  auto away = ImpsToVPs(ws_.Current(), -8, 8, false);
  EXPECT_EQ(X100(kPrimarySlot, 1, 3), std::lround(home->vps * 100));
  EXPECT_EQ(X100(kMirrorSlot, 1, 3), std::lround(away->vps * 100));
}

// Only the home result cell of a row with teams can be edited; committing 16 fills the away cell
// with 4 and moves the grid down one row.
TEST_F(MatchResultsTest, TypingInTheGrid) {
  Open();
  EXPECT_TRUE(screen_.CanEdit(0, kResHomeResult));
  EXPECT_FALSE(screen_.CanEdit(0, kResAwayResult));
  EXPECT_FALSE(screen_.CanEdit(3, kResHomeResult));  // no teams at table 4

  screen_.msgResults_Commit(0, "16", kKeyEnter);
  EXPECT_EQ(Home(0), "16");
  EXPECT_EQ(Away(0), "4");
  EXPECT_EQ(screen_.grid_row, 1);
  EXPECT_EQ(screen_.msgTotals[1].total, "4");

  // A refused value clears both cells of the row and takes the away team's total back to 0.
  screen_.msgResults_Commit(0, "12.3", kKeyDown);
  EXPECT_EQ(ui_.LastMessage(), "VPs must be in minimum units of 0.5");
  EXPECT_EQ(Home(0), "");
  EXPECT_EQ(Away(0), "");
  EXPECT_EQ(screen_.grid_row, 1);  // stays on the refused row's move
  EXPECT_EQ(screen_.msgTotals[1].total, "0");

  screen_.msgResults_Commit(1, "10", kKeyUp);
  EXPECT_EQ(screen_.grid_row, 0);
  EXPECT_EQ(screen_.awaiting_heading, "Awaiting 1 Results");
  ui_.ClearMessages();
  // Deleting a row's result is silent and puts the table back on the awaiting list.
  screen_.msgResults_Delete(1);
  EXPECT_EQ(Home(1), "");
  EXPECT_EQ(Away(1), "");
  EXPECT_TRUE(ui_.messages().empty());
  EXPECT_EQ(screen_.awaiting_heading, "Awaiting 2 Results");
  screen_.msgResults_Commit(0, "", kKeyEnter);  // nothing typed: no message, moves on
  EXPECT_TRUE(ui_.messages().empty());
  EXPECT_EQ(screen_.grid_row, 1);
}

// Changing the round stores the round being left in the records; Cancel confirmed with Yes then
// throws away both rounds, including the one already stored.
TEST_F(MatchResultsTest, ChangingTheRoundStoresItAndCancelDiscardsBothRounds) {
  Open();
  Enter(1, "12");
  screen_.cboRound_Click(1);
  EXPECT_EQ(screen_.round(), 2);
  EXPECT_EQ(X100(kPrimarySlot, 1, 3), 1200);
  EXPECT_EQ(X100(kMirrorSlot, 1, 3), 800);
  EXPECT_EQ(Home(0), "");
  Enter(3, "15");
  EXPECT_EQ(X100(kPrimarySlot, 2, 2), kNoMatchScore);

  // The round shown again comes from the records.
  screen_.cboRound_Click(2);
  // Round 3 is read back from the records: 12 and 20 - 12 = 8.
  EXPECT_EQ(Home(0), "12");
  EXPECT_EQ(Away(0), "8");
  EXPECT_EQ(X100(kPrimarySlot, 2, 2), 1500);

  ui_.Expect("Confirm you wish to Cancel... All newly entered results will be lost ?", kAnswerNo);
  screen_.cmdCancel_Click();
  EXPECT_FALSE(screen_.closed);
  ui_.Expect("Confirm you wish to Cancel... All newly entered results will be lost ?", kAnswerYes);
  screen_.cmdCancel_Click();
  EXPECT_TRUE(screen_.closed);
  EXPECT_EQ(X100(kPrimarySlot, 1, 3), kNoMatchScore);
  EXPECT_EQ(X100(kPrimarySlot, 2, 2), kNoMatchScore);
  EXPECT_EQ(X100(kMirrorSlot, 1, 3), kNoMatchScore);
}

// Stored IMPs are shown with their VP split; on HRA, 24 IMPs over 8 boards gives 19 - 1.
TEST_F(MatchResultsTest, ShowsStoredImpsWithTheirVPSplit) {
  Build({.results = kImps, .vp_scale = kScaleHRA});
  ws_.image.Event(kPrimarySlot).MatchIMPs(2, 3) = 24;
  ws_.image.Event(kMirrorSlot).MatchIMPs(2, 3) = -24;
  ASSERT_TRUE(BackupEvent(ws_, kControlSlot));
  ASSERT_TRUE(screen_.Form_Load());
  EXPECT_EQ(Home(1), "24");
  EXPECT_EQ(Away(1), "-24");
  EXPECT_EQ(Row(1).cells[kResVPs], "19 - 1");  // HRA, 8 boards
  EXPECT_EQ(Info("Highest Imps"), "24");
  EXPECT_EQ(screen_.awaiting_heading, "Awaiting 1 Results");
}

// Round 3 is redrawn so that tables 1 and 3 hold teams 5 v 6 and 1 v 2; the awaiting list is then
// expected in team order.
TEST_F(MatchResultsTest, AustralianEventsNameTheSectionAloneAndListAwaitingTeams) {
  Build({.tables = 3});
  ws_.image.Event(kControlSlot).Australian = kTrue;
  testing::Draw(ws_, 1, 3, 5, 6, 17, 8);
  testing::Draw(ws_, 3, 3, 1, 2, 17, 8);
  ASSERT_TRUE(BackupEvent(ws_, kControlSlot));
  ASSERT_TRUE(screen_.Form_Load());
  EXPECT_EQ(Row(0).cells[kResSection], "A");
  Enter(3, "10");
  ASSERT_EQ(screen_.msgAwaiting.size(), 2u);
  EXPECT_EQ(screen_.msgAwaiting[0].table, "1 v 2");  // in team order, not table order
  EXPECT_EQ(screen_.msgAwaiting[1].table, "5 v 6");
}

// The big-screen choice shows one row per team of the match; on OK it is saved to settings, and a
// new screen opens with it ticked.
TEST_F(MatchResultsTest, BigScreenShowsBothTeamsAndIsSavedOnOK) {
  Open({.results = kImps, .vp_scale = kScaleWBFDiscrete});
  EXPECT_FALSE(screen_.chkBigScreen);
  screen_.chkBigScreen_Click(true);
  Enter(1, "20");
  ASSERT_EQ(screen_.big_screen.size(), 2u);
  EXPECT_EQ(screen_.big_screen[0].team, 1);
  EXPECT_EQ(screen_.big_screen[0].imps, "20");
  EXPECT_EQ(screen_.big_screen[1].imps, "-20");
  EXPECT_EQ(screen_.big_screen[0].total, screen_.big_screen[0].vps);
  screen_.cmdOK_Click();
  EXPECT_EQ(ws_.settings.GetInt("ST", "MatchResults", "BigScreen", 0), 1);
  MatchResultsScreen again(ws_);
  ASSERT_TRUE(again.Form_Load());
  EXPECT_TRUE(again.chkBigScreen);
}

// In round 1, team 1's 15 gives team 2 5, and team 4's 11 gives team 3 9; in round 2, team 2's
// 13.5 gives team 1 6.5, and team 3's 10 gives team 4 10.
TEST_F(MatchResultsTest, EnteredResultsMakeTheRanking) {
  Open({.rounds = 2});
  screen_.cboRound_Click(0);
  Enter(1, "15");
  Enter(4, "11");
  EXPECT_EQ(screen_.awaiting_heading, "Awaiting 0 Results");
  screen_.cboRound_Click(1);
  EXPECT_EQ(screen_.msgTotals[0].total, "15");
  EXPECT_EQ(Info("Played Rounds"), "1");
  Enter(2, "13.5");
  Enter(3, "10");
  screen_.cmdOK_Click();
  ASSERT_TRUE(LoadNewEvent(ws_, kControlSlot));

  ASSERT_TRUE(GetTotals(ws_, 1, 0, false, true));
  ASSERT_TRUE(GetRanks(ws_, 1, 4));
  const RankingTables& rt = ws_.Module<RankingTables>();
  // Team 1: 15 + 6.5, team 2: 5 + 13.5, team 3: 9 + 10, team 4: 11 + 10.
  EXPECT_FLOAT_EQ(rt.TeamScore(1), 21.5f);
  EXPECT_FLOAT_EQ(rt.TeamScore(2), 18.5f);
  EXPECT_FLOAT_EQ(rt.TeamScore(3), 19.0f);
  EXPECT_FLOAT_EQ(rt.TeamScore(4), 21.0f);
  // The totals 21.5, 21, 19 and 18.5 rank teams 1, 4, 3 and 2.
  EXPECT_EQ(rt.RankOrder(1), 1);
  EXPECT_EQ(rt.RankOrder(2), 4);
  EXPECT_EQ(rt.RankOrder(3), 3);
  EXPECT_EQ(rt.RankOrder(4), 2);
}

}  // namespace
}  // namespace swiss
