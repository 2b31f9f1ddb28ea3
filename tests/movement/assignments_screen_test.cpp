// The assignments screen: status texts, the round offered, manual assignments and their report,
// missing teams and sitters.
#include "movement/assignments_screen.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "draw_fixture.h"
#include "movement/round_status.h"
#include "store/undo.h"

namespace swiss {
namespace {

// The screen shares the fixture's workspace and ranking. SetRow writes numbers as text, as if
// typed into the NS and EW cells, and leaves the row's label alone.
class ScreenTest : public DrawTest {
 protected:
  AssignmentsScreen screen{ws, ranking};
  void Load() { screen.Form_Load(); }
  void SetRow(size_t row, int ns, int ew) {
    screen.msgAssigns[row].ns = std::to_string(ns);
    screen.msgAssigns[row].ew = std::to_string(ew);
  }
};

// Two section rows of three tables give 12 teams, two per table. Round 1 must be drawn over the
// whole field, so the within-section option is both off and disabled. The double space in the
// status text is part of the expected string.
TEST_F(ScreenTest, NewEventOffersRoundOneAcrossTheField) {
  Build({.tables = {3, 3}});
  Load();
  EXPECT_EQ(screen.NextRound, 1);
  EXPECT_FALSE(screen.optInSection);
  EXPECT_FALSE(screen.optInSection_Enabled);
  EXPECT_EQ(screen.cmdDraw_Caption, "Do Round 1 Draw");
  EXPECT_EQ(screen.StatusText, "Round 1 awaiting  Assignments over all Sections");
  EXPECT_EQ(screen.NumberOfTeams, 12);
  EXPECT_EQ(screen.cboInRound_List.size(), 7u);
  EXPECT_EQ(screen.lstPresent.front(), "   1  Team1...");
  EXPECT_EQ(screen.lblNote,
            "UK/US - Sitters placed in Primary Section for Odd Numbered Teams, Mirror Section for "
            "Even Numbered Teams");
}

// A drawn round stays the one offered until a score appears. One scored board out of the round's
// 24 (the count the redraw test also uses) leaves 23 awaited and moves the offer to round 2.
// Scoring every board marks round 1 complete.
TEST_F(ScreenTest, UnstartedRoundIsOfferedAgainAndTheNextOnceScored) {
  Build({.tables = {3}});
  Load();
  screen.cmdDraw_Click();
  ASSERT_TRUE(screen.LastDrawCompleted());
  EXPECT_EQ(screen.cboInRound, 1);
  EXPECT_EQ(screen.msgAssigns[0].label, "Asec/Bsec 1");
  EXPECT_EQ(screen.NextRound, 1);
  EXPECT_EQ(screen.StatusText, "Round 1 Assigned over all Sections");
  ws.image.Contracts(Component(1)).Cell(1, 1).Score = 420;
  screen.SetAssignDetails();
  EXPECT_EQ(screen.NextRound, 2);
  EXPECT_EQ(screen.cmdDraw_Caption, "Do Round 2 Draw");
  EXPECT_EQ(screen.StatusText, "Round 1 in progress awaiting 23 scores");
  testing::ScoreRound(ws, 1);
  screen.SetAssignDetails();
  EXPECT_EQ(screen.LastCompleted, 1);
  EXPECT_EQ(screen.StatusText, "Round 2 awaiting  Assignments over all Sections");
}

// Once round 1 is complete in a two-section event, round 2 defaults to a draw within sections and
// the option can be changed.
TEST_F(ScreenTest, SecondRoundOfTwoSectionsDefaultsToWithinSections) {
  Build({.tables = {3, 3}});
  Load();
  screen.cmdDraw_Click();
  testing::ScoreRound(ws, 1);
  screen.SetAssignDetails();
  EXPECT_TRUE(screen.optInSection_Enabled);
  EXPECT_TRUE(screen.optInSection);
  EXPECT_EQ(screen.StatusText, "Round 2 awaiting  Assignments within Sections");
}

// Each session here has one round, so round 2 opens a new session and is drawn over all sections
// with the option disabled.
TEST_F(ScreenTest, NewSessionIsDrawnOverAllSections) {
  Build({.tables = {3, 3}, .rounds = {1, 1}});
  Load();
  screen.cmdDraw_Click();
  testing::ScoreRound(ws, 1);
  screen.SetAssignDetails();
  EXPECT_FALSE(screen.optInSection_Enabled);
  EXPECT_EQ(screen.StatusText, "Round 2 awaiting  Assignments over all Sections (New Session)");
  EXPECT_FALSE(screen.optLongTriple);  // a long triple cannot start the last round
}

// With only one round, scoring it ends the competition and disables the draw button.
TEST_F(ScreenTest, LastRoundCompleteEndsTheCompetition) {
  Build({.tables = {2}, .rounds = {1}});
  Load();
  screen.cmdDraw_Click();
  testing::ScoreRound(ws, 1);
  screen.SetAssignDetails();
  EXPECT_EQ(screen.StatusText, "Competition Complete");
  EXPECT_FALSE(screen.cmdDraw_Enabled);
}

// Without a round chosen the button only asks for one. Answering No leaves nothing assigned, and
// Yes assigns round 1.
TEST_F(ScreenTest, SelectedRoundDrawAsksFirst) {
  Build({.tables = {3}});
  Load();
  screen.cmdDrawNextRound_Click();
  EXPECT_EQ(ui.LastMessage(), "Pls set Round number");
  screen.cboInRound = 1;
  ui.Expect("Confirm you wish to do a Round 1 Draw ?", kAnswerNo);
  screen.cmdDrawNextRound_Click();
  EXPECT_EQ(ws.Current().LastAssignedRound, 0);
  ui.Expect("Confirm you wish to do a Round 1 Draw ?", kAnswerYes);
  screen.cmdDrawNextRound_Click();
  EXPECT_EQ(ws.Current().LastAssignedRound, 1);
}

// Round 2 is entered by hand with 1 v 2 repeated from round 1, team 5 at two tables, 4 v 6 valid,
// and team 8 left out. There are five grid rows for four tables. The report lists the repeat
// first, then both of team 5's tables, then team 8, with VPs shown as 12.5, 10 and 0. After Yes
// the assignments are still set.
TEST_F(ScreenTest, ManualAssignmentReportsDuplicatesRepeatsAndOmissions) {
  Build({.tables = {4}});
  Load();
  screen.cmdDraw_Click();
  testing::ScoreRound(ws, 1);
  ranking.vps[5] = 12.5;
  ranking.vps[7] = 10;
  screen.cboInRound = 2;
  screen.cboInRound_Click();
  ASSERT_EQ(screen.msgAssigns.size(), 5u);
  SetRow(0, 1, 2);
  SetRow(1, 3, 5);
  SetRow(2, 4, 6);
  SetRow(3, 7, 5);
  ui.Expect("Please confirm you wish to set these Assignments?", kAnswerYes);
  screen.cmdChangeAssigns_Click();
  const std::vector<std::string> expected = {
      "Table Asec/Bsec 1                 Team 1 (0 VPs)       already played Team 2 (0 VPs)      ",
      "Table Asec/Bsec 4                 Team 5 (12.5 VPs)    v Team 7 (10 VPs)     ",
      "Table Asec/Bsec 2                 Team 5 (12.5 VPs)    v Team 3 (0 VPs)      ",
      "Team 8 (0 VPs)       - Not Assigned (or in Long Triple II or Assigned against Missing "
      "Team)"};
  EXPECT_EQ(screen.LastReport(), expected);
  EXPECT_EQ(ui.opened().back(), ws.startup.DataFolder + "/AssignReport.txt");
  EXPECT_EQ(ui.LastMessage(), "Assignments set OK");
  // The primary stores 7 v 5 as typed; the mirror stores the same match with sides swapped.
  EXPECT_EQ(Tables(1, 2)[3], Match(7, 5));
  EXPECT_EQ(Tables(2, 2)[3], Match(5, 7));
  EXPECT_EQ(ws.Current().LastAssignedRound, 2);
  // The third field for team 4 in round 2 is 5, because round 2 starts after round 1's four
  // boards; board 8 is that set's last.
  EXPECT_EQ(ws.image.Event(Component(1)).Assigns(4, 2, 3), 5);
  EXPECT_EQ(ws.image.Boards(Component(2)).Cell(8, 4).NSTeam, 5);
}

// Team 6 missing leaves an odd field and a long triple. A triple that does not move up one table
// is refused before any duplicate report: the report file removed before the click must still be
// absent afterwards.
TEST_F(ScreenTest, ManualTripleThatDoesNotRotateIsRefusedBeforeAnyReport) {
  Build({.tables = {3}});
  SetMissing({6});
  ui.Expect("Odd Number of Teams \r\nPlease confirm LONG Triple for Round 1?", kAnswerYes);
  Load();
  screen.cmdDraw_Click();
  std::filesystem::remove(ws.startup.DataFolder + "/AssignReport.txt");
  ASSERT_EQ(screen.msgAssigns[1].label, "Asec/Bsec 2 LONG");
  SetRow(0, 1, 1);  // a duplicate that must not be reported
  SetRow(2, 3, 4);
  screen.cmdChangeAssigns_Click();
  EXPECT_EQ(ui.LastMessage(),
            "Table 2  Invalid Triple layout to 'move up one table' for Teams 3,3,5");
  EXPECT_FALSE(std::filesystem::exists(ws.startup.DataFolder + "/AssignReport.txt"));
  EXPECT_TRUE(screen.LastReport().empty());
}

// Table 1 is stored in the mirror with sides swapped. The triple rows keep NS teams 1, 2, 4, but
// their EW teams 4, 1, 2 are stored rotated by one row as 2, 4, 1. Teams appearing twice in the
// triple produce no report.
TEST_F(ScreenTest, ManualTripleStoresTheMirrorRotated) {
  Build({.tables = {3}});
  SetMissing({6});
  ui.Expect("Odd Number of Teams \r\nPlease confirm LONG Triple for Round 1?", kAnswerYes);
  Load();
  screen.cmdDraw_Click();
  // The same triple moved to new teams: 1, 2, 4 with 3 v 5 at table 1.
  SetRow(0, 3, 5);
  SetRow(1, 1, 4);
  SetRow(2, 2, 1);
  SetRow(3, 4, 2);
  ui.Expect("Please confirm you wish to set these Assignments?", kAnswerYes);
  screen.cmdChangeAssigns_Click();
  EXPECT_TRUE(screen.LastReport().empty());
  EXPECT_EQ(Tables(2, 1), (Matches{{5, 3}, {1, 2}, {2, 4}, {4, 1}}));
}

// Each bad NS entry on row 2 is refused with its own message. Text that is not a number is refused
// as non-numeric; -1 and 40000 are refused as invalid cell entries. 1.5 is numeric but not a whole
// team number, and 9 and 17 are beyond this event's teams. Clearing the round is checked last.
TEST_F(ScreenTest, ManualEntriesAreChecked) {
  Build({.tables = {3}});
  Load();
  screen.cboInRound = 1;
  screen.cboInRound_Click();
  struct Case {
    std::string ns;
    std::string message;
  };
  for (const Case& c :
       {Case{"x", "Entries must be Numeric"}, Case{"-1", "Table 2 Col 1 entry invalid"},
        Case{"40000", "Table 2 Col 1 entry invalid"}, Case{"17", "Invalid Team 17"},
        Case{"1.5", "Invalid Team 1.5"}, Case{"9", "Invalid Team 9"}}) {
    screen.msgAssigns[1].ns = c.ns;
    screen.cmdChangeAssigns_Click();
    EXPECT_EQ(ui.LastMessage(), c.message) << c.ns;
  }
  screen.cboInRound = 0;
  screen.cmdChangeAssigns_Click();
  EXPECT_EQ(ui.LastMessage(), "Pls set Round number");
}

// Teams are clicked as 12 then 5, but the missing list is kept in team order. All four components,
// two section rows each with primary and mirror, hold the same missing teams in slots 1 and 2.
// Clicking team 5 in the missing list restores it.
TEST_F(ScreenTest, MissingTeamsMoveBetweenTheListsAndReachEverySection) {
  Build({.tables = {3, 3}});
  Load();
  screen.lstPresent_Click(11);  // team 12
  screen.lstPresent_Click(4);   // team 5
  EXPECT_EQ(screen.lstMissing, (std::vector<std::string>{"   5  Team5...", "  12  Team12..."}));
  EXPECT_EQ(screen.NumberOfTeams, 10);
  for (int pos = 1; pos <= 4; ++pos) {
    EXPECT_EQ(ws.image.Event(Component(pos)).MissingTeams(1), 5);
    EXPECT_EQ(ws.image.Event(Component(pos)).MissingTeams(2), 12);
  }
  screen.lstMissing_Click(0);
  EXPECT_TRUE(MissingTeam(ws, 12));
  EXPECT_FALSE(MissingTeam(ws, 5));
}

// 201 tables give 402 present teams, two per table. The 199th removal leaves the list enabled; the
// 200th disables it.
TEST_F(ScreenTest, TwoHundredMissingTeamsDisableThePresentList) {
  Build({.tables = {100, 100, 1}});
  Load();
  ASSERT_EQ(screen.lstPresent.size(), 402u);
  for (int i = 0; i < 199; ++i) screen.lstPresent_Click(0);
  EXPECT_TRUE(screen.lstPresentEnabled);
  screen.lstPresent_Click(0);
  EXPECT_FALSE(screen.lstPresentEnabled);
  EXPECT_EQ(screen.lstMissing.size(), 200u);
}

// Each section row offers its tables plus one, giving 8 entries; global table 6 is the second
// table of the second row. Team 9 is seated first, yet team 3 is stored in position 1, so sitters
// are kept in team order, each with its global table number. Two taken tables leave 6 offered.
// Removing team 3 moves team 9 up to position 1 and clears position 2.
TEST_F(ScreenTest, SittersTakeAFreeTableAndAreStoredInTeamOrder) {
  Build({.tables = {3, 3}});
  Load();
  ASSERT_EQ(screen.msgTables.size(), 8u);
  EXPECT_EQ(screen.msgTables[5].text, "2 Csec/Dsec");
  screen.msgTeams_Click(8);   // team 9
  screen.msgTables_Click(5);  // global table 6
  screen.msgTeams_Click(2);   // team 3
  screen.msgTables_Click(0);  // global table 1
  const EventRecord& mirror = ws.image.Event(Component(4));
  EXPECT_EQ(mirror.SitterTeams(1), 3);
  EXPECT_EQ(mirror.SitterValues(1), 1);
  EXPECT_EQ(mirror.SitterTeams(2), 9);
  EXPECT_EQ(mirror.SitterValues(2), 6);
  EXPECT_EQ(screen.msgTables.size(), 6u);
  ASSERT_EQ(screen.msgSitters.size(), 2u);
  EXPECT_EQ(screen.msgSitters[1].table, "2 Csec/Dsec");
  screen.msgSitters_Click(0);
  EXPECT_EQ(ws.Current().SitterTeams(1), 9);
  EXPECT_EQ(ws.Current().SitterTeams(2), 0);
}

// After Return, a new screen again has Triples and Danish ticked, but Remove Top 3 Fix is back to
// off.
TEST_F(ScreenTest, RememberedTicksOutliveTheScreenButTheTop3FixDoesNot) {
  Build({.tables = {3}});
  Load();
  screen.chkTriples = true;
  screen.chkTriples_Click();
  screen.chkRemoveTop3Fix = true;
  screen.chkDanish = true;
  ASSERT_TRUE(screen.cmdReturn_Click());
  AssignmentsScreen again(ws, ranking);
  again.Form_Load();
  EXPECT_TRUE(again.chkTriples);
  EXPECT_FALSE(again.chkRemoveTop3Fix);
  EXPECT_TRUE(again.chkDanish);
}

// Before any draw, both assignment reports refuse, and ranks first asks for a round. No file is
// opened.
TEST_F(ScreenTest, ReportButtonsRefuseBeforeTheFirstDraw) {
  Build({.tables = {3}});
  Load();
  screen.cmdShowAllAssigns_Click();
  EXPECT_EQ(ui.LastMessage(), "No assignments yet made");
  screen.cmdShowRanks_Click();
  EXPECT_EQ(ui.LastMessage(), "Pls set Round number");
  screen.cmdShowAssigns_Click();
  EXPECT_EQ(ui.LastMessage(), "No assignments yet made");
  EXPECT_TRUE(ui.opened().empty());
}

TEST_F(ScreenTest, ShowRanksOpensTheRankingOfTheSelectedRound) {
  Build({.tables = {3}});
  Load();
  screen.cmdDraw_Click();
  testing::ScoreRound(ws, 1);
  screen.cboInRound = 1;
  screen.cmdShowRanks_Click();
  ASSERT_EQ(ui.opened().size(), 1u);
  std::string path = ui.opened().back();
  // The ranks file is named after the current event's slot.
  EXPECT_EQ(std::filesystem::path(path).filename().string(),
            "Ranks" + std::to_string(ws.CurrentEvent) + ".txt");
  std::ifstream in(path);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("RANKINGS after Round 1"), std::string::npos) << text;
  // A round not yet drawn has no ranking to show.
  screen.cboInRound = 2;
  screen.cmdShowRanks_Click();
  EXPECT_EQ(ui.LastMessage(), "Round 2 has not been assigned - the last assigned round is 1");
  EXPECT_EQ(ui.opened().size(), 1u);
}

// Two questions come in order. No to the second one draws nothing and takes no undo snapshot; Yes
// draws and leaves a snapshot labelled with the round.
TEST_F(ScreenTest, RedrawOfAPlayedRoundSaysWhatItClearsAndKeepsTheEventForUndo) {
  Build({.tables = {3}});
  Load();
  screen.cmdDraw_Click();
  testing::ScoreRound(ws, 1);
  screen.cboInRound = 1;
  const std::string question = "Round 1 has 24 scored boards: redrawing clears them. Continue?";
  ui.Expect("Confirm you wish to do a Round 1 Draw ?", kAnswerYes);
  ui.Expect(question, kAnswerNo);
  screen.cmdDrawNextRound_Click();
  EXPECT_FALSE(screen.LastDrawCompleted());
  EXPECT_FALSE(LatestUndoSnapshot(ws, ws.CurrentEvent));
  ui.Expect("Confirm you wish to do a Round 1 Draw ?", kAnswerYes);
  ui.Expect(question, kAnswerYes);
  screen.cmdDrawNextRound_Click();
  EXPECT_TRUE(screen.LastDrawCompleted());
  ASSERT_TRUE(LatestUndoSnapshot(ws, ws.CurrentEvent));
  EXPECT_EQ(LatestUndoSnapshot(ws, ws.CurrentEvent)->what, "Redraw of Round 1");
}

TEST_F(ScreenTest, GridCellsClearCutCopyAndPaste) {
  Build({.tables = {3}});
  Load();
  screen.cboInRound = 1;
  screen.cboInRound_Click();
  SetRow(0, 1, 2);
  SetRow(1, 3, 4);
  // Column 0 is the label, 1 is NS and 2 is EW. Delete on column 1 clears NS, but on column 0 it
  // leaves the label.
  screen.msgAssigns_Delete(0, 1);
  EXPECT_EQ(screen.msgAssigns[0].ns, "");
  screen.msgAssigns_Delete(0, 0);  // the label stays
  EXPECT_FALSE(screen.msgAssigns[0].label.empty());
  // Copy returns the cell's text, and cut also clears the cell.
  EXPECT_EQ(screen.mnuCopy_Click(1, 2), "4");
  EXPECT_EQ(screen.mnuCut_Click(1, 1), "3");
  EXPECT_EQ(screen.msgAssigns[1].ns, "");
  // Two tables of a spreadsheet: NS and EW side by side, beyond the last row dropped.
  screen.mnuPaste_Click(1, 1, "5\t6\r\n7\t8\r\n9\t10\r\n11\t12\r\n");
  EXPECT_EQ(screen.msgAssigns[1].ns, "5");
  EXPECT_EQ(screen.msgAssigns[1].ew, "6");
  EXPECT_EQ(screen.msgAssigns[2].ns, "7");
  EXPECT_EQ(screen.msgAssigns[3].ew, "10");
  screen.mnuPaste_Click(0, 2, "2\t99");  // nothing right of EW
  EXPECT_EQ(screen.msgAssigns[0].ew, "2");
}

}  // namespace
}  // namespace swiss
