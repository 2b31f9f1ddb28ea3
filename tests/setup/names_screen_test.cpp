// The names screen model: the grid by team size, typing entries, colours, storing numbers as
// numbers, the duplicate warning, the import and the buttons.
#include "setup/names_screen.h"

#include <gtest/gtest.h>

#include <fstream>

#include "members/members.h"
#include "setup/names.h"
#include "setup/names_fixture.h"

namespace swiss {
namespace {
using Col = NamesScreen::Column;

class NamesScreenTest : public ::testing::Test, protected testing::NamesFixture {
 protected:
  // Each call rebuilds the event and replaces the screen, so At afterwards reads the newest grid.
  NamesScreen& Open(int teams, int max_players) {
    MakeEvent(teams, max_players);
    screen = std::make_unique<NamesScreen>(ws());
    screen->Form_Load();
    return *screen;
  }
  // Types an entry into a cell and ends it with Enter.
  void Type(int r, int c, const std::string& text) {
    screen->msgNames_Click(r, c);
    screen->msgNames_KeyPress(text.substr(0, 1));
    screen->txtEdit = text;
    screen->txtEdit_KeyDown(NamesKey::kEnter);
  }
  const NamesScreen::Cell& At(int r, int c) {
    return screen->msgNames[static_cast<size_t>(r)][static_cast<size_t>(c)];
  }
  std::unique_ptr<NamesScreen> screen;
};

TEST_F(NamesScreenTest, TeamsOfSixTakeTwoRows) {
  // With six players, players 5 and 6 take the team's second row, which has no team number.
  Record().PlayerName(1, 5) = "Ann Able";
  Record().PlayerName(1, 6) = "222";
  Record().PlayerName(2, 1) = "Cy Cole";
  NamesScreen& s = Open(2, 6);
  ASSERT_EQ(s.LastRow(), 4);
  EXPECT_EQ(At(1, Col::kColNo).text, "1");
  EXPECT_EQ(At(2, Col::kColNo).text, "");
  EXPECT_EQ(At(3, Col::kColNo).text, "2");
  EXPECT_EQ(At(2, Col::kColN).text, "Ann Able");
  EXPECT_EQ(At(2, Col::kColS).text, "Bob Baker");
  // The cell shows the database name, while the stored value stays the number that was entered.
  EXPECT_EQ(At(2, Col::kColS).stored, "222");
  EXPECT_EQ(At(3, Col::kColN).text, "Cy Cole");
  EXPECT_EQ(s.PlayerOf(2, Col::kColS), 6);
  EXPECT_FALSE(s.IsPlayerCell(2, Col::kColE));  // no seventh player

  NamesScreen& four = Open(2, 4);
  EXPECT_EQ(four.LastRow(), 2);
  EXPECT_EQ(At(2, Col::kColNo).text, "2");
}

TEST_F(NamesScreenTest, MaxPlayersOutsideFourToEightShowsFour) {
  // A maximum outside 4 to 8, here 0, falls back to 4, one row per team.
  NamesScreen& s = Open(1, 0);
  EXPECT_EQ(s.cboMaxPlayers, 4);
  EXPECT_EQ(s.LastRow(), 1);
}

TEST_F(NamesScreenTest, TypedEntriesAreDecodedAndNumbersStayNumbers) {
  WriteNationalList("555,dora,DELL\n");
  Open(2, 4);
  // Each entry form decodes differently: "4" is a player ID (Cy, since player 3 is deleted), "bb"
  // is a tag, and "555" is found only on the national list.
  Type(1, Col::kColN, "111");  // membership number
  Type(1, Col::kColS, "4");    // player number
  Type(1, Col::kColE, "bb");   // tag
  Type(1, Col::kColW, "555");  // national list only: added to the player database
  Type(2, Col::kColN, "vic visitor");
  EXPECT_EQ(At(1, Col::kColN).text, "Ann Able");
  EXPECT_EQ(At(1, Col::kColS).text, "Cy Cole");
  EXPECT_EQ(At(1, Col::kColW).text, "Dora Dell");
  EXPECT_EQ(At(2, Col::kColN).text, "Vic Visitor");
  // After the last Enter, the cursor stands on the next cell of row 2.
  EXPECT_EQ(screen->row, 2);
  EXPECT_EQ(screen->col, Col::kColS);
  EXPECT_EQ(At(1, Col::kColE).colour, CellColour::kCyan);  // Bob is no club member
  EXPECT_EQ(At(1, Col::kColN).colour, CellColour::kWhite);
  EXPECT_EQ(At(2, Col::kColN).colour, CellColour::kYellow);  // visitor
  EXPECT_EQ(NamesScreen::LegendText(CellColour::kYellow), "Visitor");

  screen->cmdOK_Click();
  EXPECT_EQ(screen->leave, NamesScreen::Leave::kEventMenu);
  // A membership number is stored as the number, whereas player IDs and tags are stored as names.
  EXPECT_EQ(Record().PlayerName(1, 1).Get(), "111");
  EXPECT_EQ(Record().PlayerName(1, 2).Get(), "Cy Cole");
  EXPECT_EQ(Record().PlayerName(1, 3).Get(), "Bob Baker");
  EXPECT_EQ(Record().PlayerName(1, 4).Get(), "555");
  EXPECT_EQ(Record().PlayerName(2, 1).Get(), "Vic Visitor");
}

TEST_F(NamesScreenTest, EnteringACellShowsItsPlayerAndLeavingSetsThePartner) {
  // Bob gets a partner and county, so entering his cell fills the details and leaving it offers
  // the partner.
  MemberRecord bob = GetMember(ws(), 2);
  bob.Partner = "Ann Able";
  bob.County = "KEN";
  SaveMember(ws(), bob);
  Record().PlayerName(1, 2) = "222";
  Open(1, 4);
  screen->msgNames_Click(1, Col::kColS);
  EXPECT_EQ(screen->msgDetails[0], "Bob Baker");
  EXPECT_EQ(screen->msgDetails[1], "2");
  EXPECT_EQ(screen->msgDetails[2], "222");
  // The stored county "KEN" is shown expanded as "Kent".
  EXPECT_EQ(screen->msgDetails[3], "Kent");
  screen->msgNames_Click(1, Col::kColE);
  EXPECT_EQ(screen->txtPartner, "Ann Able");
  // Accepting the partner fills the next cell, E, and moves on to W.
  screen->txtPartner_Click();
  EXPECT_EQ(At(1, Col::kColE).text, "Ann Able");
  EXPECT_EQ(screen->col, Col::kColW);
}

TEST_F(NamesScreenTest, EnterWrapsFromTheLastCellToTheFirstRow) {
  Open(2, 4);
  // Enter on the last cell wraps to row 1 N, and Up from row 1 wraps to the last row.
  screen->msgNames_Click(2, Col::kColW);
  screen->msgNames_KeyDown(NamesKey::kEnter);
  EXPECT_EQ(screen->row, 1);
  EXPECT_EQ(screen->col, Col::kColN);
  screen->msgNames_KeyDown(NamesKey::kUp);
  EXPECT_EQ(screen->row, 2);
  screen->msgNames_KeyPress("x");
  // Escape discards the typed "x", so the cell stays empty.
  screen->txtEdit_KeyDown(NamesKey::kEscape);
  EXPECT_EQ(At(2, Col::kColN).text, "");
}

TEST_F(NamesScreenTest, DuplicateIgnoresCaseAndTrailingBlanks) {
  Record().PlayerName(1, 1) = "J SMITH";
  Record().PlayerName(2, 3) = "j smith ";
  Open(2, 4);
  // The question names the entry as first stored and the team of its second sighting; Cancel keeps
  // the screen open and Ok lets it close.
  const std::string question = "Warning: The name J SMITH (Team 2) has been duplicated ?";
  ui().Expect(question, kAnswerCancel);
  screen->cmdOK_Click();
  EXPECT_EQ(screen->leave, NamesScreen::Leave::kStay);
  ui().Expect(question, kAnswerOk);
  screen->cmdOK_Click();
  EXPECT_EQ(screen->leave, NamesScreen::Leave::kEventMenu);
  EXPECT_TRUE(ui().AllAnswered());
}

TEST_F(NamesScreenTest, ImportFillsPlayerCellsAndReportsOverflow) {
  const std::string csv = tw.dir().str() + "/names.csv";
  // Quotes are stripped, one line can hold two names, and blank lines and CRLF are skipped, giving
  // 6 names for 4 seats.
  std::ofstream(csv) << "\"Ann\",\"Able\"\nBob,Baker,Cy,Cole\r\n\nDee,Dunn\nEve,East\nFay,Fox\n";
  Open(1, 4);
  // Only the first 4 names are used; the overflow is reported before the count.
  EXPECT_EQ(screen->ImportNamesFrom(csv), 4);
  EXPECT_EQ(ui().messages(), (std::vector<std::string>{"Too many Names (6) supplied in csv file?",
                                                       "4 names have been imported"}));
  EXPECT_EQ(At(1, Col::kColN).text, "Ann Able");
  EXPECT_EQ(At(1, Col::kColW).text, "Dee Dunn");
  // Dee Dunn, not in the database, is marked as a visitor.
  EXPECT_EQ(At(1, Col::kColW).colour, CellColour::kYellow);
}

TEST_F(NamesScreenTest, ImportButtonAsksAndRemembersTheFolder) {
  const std::string csv = tw.dir().str() + "/names.csv";
  std::ofstream(csv) << "Ann,Able\n";
  Open(1, 4);
  ui().Expect(
      "Import Player Names from a CSV (comma separated values) file.\r\n\r\nThe file "
      "should contain 'First Name, Surname' entries separated by newlines or commas.",
      kAnswerOk);
  ui().ExpectInput(csv);
  screen->cmdImportNames_Click();
  EXPECT_EQ(ui().LastMessage(), "1 names have been imported");
  // The folder of the chosen file is remembered for the next import.
  EXPECT_EQ(ws().settings.Get("ST", "Names", "InitDir"), tw.dir().str());
}

TEST_F(NamesScreenTest, ClearAndSetTeamNames) {
  Record().PlayerName(1, 1) = "Ann Able";
  Record().TeamName(1) = "Old";
  Open(1, 4);
  // The team name is taken from the first player's name.
  ui().Expect("Set the TeamNames to the first Player Name of the Team?", kAnswerYes);
  screen->cmdSetTeamNames_Click();
  EXPECT_EQ(At(1, Col::kColTeamName).text, "Ann Able");
  ui().Expect("Pls confirm you want to clear all the Displayed Names?", kAnswerYes);
  // Clearing names empties the player cells but keeps team names; OK then stores both.
  screen->cmdClearNames_Click();
  EXPECT_EQ(At(1, Col::kColN).text, "");
  EXPECT_EQ(At(1, Col::kColTeamName).text, "Ann Able");
  screen->cmdOK_Click();
  EXPECT_EQ(Record().TeamName(1).Get(), "Ann Able");
  EXPECT_EQ(Record().PlayerName(1, 1).Get(), "");
}

TEST_F(NamesScreenTest, TeamNamesAreTypedOnlyWhenEnabled) {
  Open(1, 4);
  // While team names are off, clicking their column lands on N.
  screen->msgNames_Click(1, Col::kColTeamName);
  EXPECT_EQ(screen->col, Col::kColN);
  screen->chkTeamNames_Click(true);
  EXPECT_TRUE(IsTrue(ws().Current().TeamNamesEnabled));
  Type(1, Col::kColTeamName, "the aces");
  EXPECT_EQ(At(1, Col::kColTeamName).text, "the aces");  // team names are not decoded
}

TEST_F(NamesScreenTest, MaxPlayersStoresTheGridAndRebuildsIt) {
  Open(1, 4);
  Type(1, Col::kColN, "111");
  // Changing the maximum stores the grid first, so the typed "111" survives the rebuild and is
  // shown again as Ann Able.
  screen->cboMaxPlayers_Click(6);
  EXPECT_EQ(ws().Current().MaxPlayers, 6);
  EXPECT_EQ(Record().PlayerName(1, 1).Get(), "111");
  EXPECT_EQ(screen->LastRow(), 2);
  EXPECT_EQ(At(1, Col::kColN).text, "Ann Able");
}

TEST_F(NamesScreenTest, PlayerListFillsTheCurrentCell) {
  Open(1, 4);
  // The deleted player 3 is not listed, which leaves three entries sorted by surname.
  ASSERT_EQ(screen->lvwInput.size(), 3u);  // sorted by surname
  EXPECT_EQ(screen->lvwInput[1].surname, "Baker");
  screen->msgNames_Click(1, Col::kColS);
  screen->lvwInput_ItemClick(1);
  EXPECT_EQ(At(1, Col::kColS).text, "Bob Baker");
  EXPECT_EQ(At(1, Col::kColS).stored, "222");
  // Bob is no club member, so his cell turns cyan.
  EXPECT_EQ(At(1, Col::kColS).colour, CellColour::kCyan);
  EXPECT_EQ(screen->col, Col::kColE);
  // The letter button filters the list by surname initial.
  screen->cmdLetter_Click("C");
  ASSERT_EQ(screen->lvwInput.size(), 1u);
  EXPECT_EQ(screen->lvwInput[0].first, "Cy");
}

TEST_F(NamesScreenTest, AddVisitorsAddsYellowCellsToThePlayerDatabase) {
  Record().PlayerName(1, 1) = "Vic Visitor";
  Record().PlayerName(1, 2) = "Ann Able";
  Open(1, 4);
  ui().Expect(
      "Add Visitors (marked in yellow) to Player Database?\r\n(Visitors entered by HRA "
      "number would have been automatically added)",
      kAnswerYes);
  ui().Expect("Search HRA Database to include HRA number and details?", kAnswerNo);
  screen->cmdAddVisitors_Click();
  EXPECT_EQ(ui().LastMessage(), "Update complete");
  EXPECT_EQ(At(1, Col::kColN).colour, CellColour::kCyan);
  MemberRecord added = GetNameDetails(ws(), "Vic Visitor");
  // The new visitor takes PID 3, which the deleted player freed, and is marked as no club member.
  EXPECT_EQ(added.PID, 3);
  EXPECT_EQ(added.ClubMember.Get(), "N");
  EXPECT_EQ(screen->lvwInput.size(), 4u);
}

TEST_F(NamesScreenTest, PrintNamesListsEverySeat) {
  MemberRecord ann = GetMember(ws(), 1);
  ann.County = "KEN";
  ann.Grade = 5;
  SaveMember(ws(), ann);
  Record().PlayerName(1, 1) = "Ann Able";
  Record().PlayerName(1, 2) = "Vic A Visitor";
  Open(1, 4);
  screen->cmdPrintNames_Click();
  const Grid& g = screen->print_grid;
  // The grid has six rows, and the first seat, team 1 N, is on row 2.
  ASSERT_EQ(g.Rows(), 6);
  EXPECT_EQ(g.Text(1, 5), "HRANo");
  EXPECT_EQ(g.Text(2, 0), "1N");
  EXPECT_EQ(g.Text(2, 2), "Able");
  EXPECT_EQ(g.Text(2, 5), "111");
  EXPECT_EQ(g.Text(2, 6), "Kent");
  // Ann's grade of 5 is printed as "King".
  EXPECT_EQ(g.Text(2, 7), "King");
  // In "Vic A Visitor", every word but the last counts as first names, and a visitor has no
  // number.
  EXPECT_EQ(g.Text(3, 1), "Vic A");
  EXPECT_EQ(g.Text(3, 5), "");
}

}  // namespace
}  // namespace swiss

namespace swiss {
namespace {

TEST_F(NamesScreenTest, ReturnFromThePlayerDatabaseKeepsTypedNamesAndRelabels) {
  Open(1, 4);
  Type(1, NamesScreen::kColN, "Vic Visitor");
  screen->cmdPlayerDatabase_Click();
  EXPECT_EQ(screen->leave, NamesScreen::Leave::kPlayerDatabase);
  // While the screen is away, the setting changes and Vic joins the database, and the return picks
  // up both.
  ws().settings.SaveBool("ST", "Names", "chkNBOInput", true);
  testing::AddPlayers(ws(), {{"Vic", "Visitor", "", ""}});
  screen->ReturnFromPlayerDatabase();
  EXPECT_EQ(screen->lblPIDCheck, "PID Check Disabled");
  EXPECT_EQ(At(1, NamesScreen::kColN).text, "Vic Visitor");
  // Vic is now in the database, so his cell is no longer marked as a visitor.
  EXPECT_EQ(At(1, NamesScreen::kColN).colour, CellColour::kWhite);
  EXPECT_EQ(screen->lvwInput.size(), 4u);
}

}  // namespace
}  // namespace swiss

namespace swiss {
namespace {

TEST_F(NamesScreenTest, ClipboardCopiesTheSelectionAndPastesIntoCellsThatTakeInput) {
  Record().PlayerName(1, 1) = "Ann Able";
  Record().PlayerName(1, 2) = "222";
  Record().PlayerName(2, 1) = "Cy Cole";
  Open(2, 4);
  screen->msgNames_Click(1, NamesScreen::kColN);
  screen->msgNames_Select(2, NamesScreen::kColS);
  // Cells in a row are joined by tabs and rows by "\r"; row 2's empty S cell leaves a trailing
  // tab.
  EXPECT_EQ(screen->mnuCopy_Click(), "Ann Able\tBob Baker\rCy Cole\t");

  // Pasted into row 2 from column E: the third column falls off the grid, the team name column
  // takes nothing while team names are off.
  screen->msgNames_Click(2, NamesScreen::kColE);
  screen->mnuPaste_Click("Vic Visitor\tann able\tx\r\n");
  EXPECT_EQ(At(2, NamesScreen::kColE).text, "Vic Visitor");
  EXPECT_EQ(At(2, NamesScreen::kColE).colour, CellColour::kYellow);
  // The pasted "ann able" stays as typed and shows white, while "Vic Visitor" is marked as a
  // visitor.
  EXPECT_EQ(At(2, NamesScreen::kColW).text, "ann able");
  EXPECT_EQ(At(2, NamesScreen::kColW).colour, CellColour::kWhite);

  screen->msgNames_Click(1, NamesScreen::kColTeamName);  // not enabled: lands on N
  screen->msgNames_Select(1, NamesScreen::kColS);
  // Cut returns the text and clears both the shown and the stored values, so OK writes empty
  // players back.
  EXPECT_EQ(screen->mnuCut_Click(), "Ann Able\tBob Baker");
  EXPECT_EQ(At(1, NamesScreen::kColN).text, "");
  EXPECT_EQ(At(1, NamesScreen::kColS).stored, "");
  screen->cmdOK_Click();
  EXPECT_EQ(Record().PlayerName(1, 2).Get(), "");
  EXPECT_EQ(Record().PlayerName(2, 4).Get(), "ann able");
}

}  // namespace
}  // namespace swiss
