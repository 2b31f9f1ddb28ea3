// The player-database screen model: list and filter, details, save/new/delete and their
// messages, change of player number, renumbering and change of file.
#include "members/members_screen.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "members/member_fixture.h"
#include "members/members.h"
#include "store/lifecycle.h"
#include "store/store_fixture.h"
#include "support/test_workspace.h"

namespace swiss {
namespace {
namespace fs = std::filesystem;
using testing::AddPlayers;
using Row = MembersScreen::Row;

// Players are added in order, so Ann Able is PID 1 (number 111, tag AA), Bob Baker is PID 2
// (number 222, tag BB, not a club member) and Cy Adams is PID 3 with neither a number nor a tag.
class MembersScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AddPlayers(ws, {{"Ann", "Able", "111", "AA"},
                    {"Bob", "Baker", "222", "BB", false},
                    {"Cy", "Adams", "", ""}});
    // Form_Load runs after the players are written, so the list reads all three.
    screen.Form_Load();
  }
  testing::TestWorkspace tw;
  Workspace& ws = tw.ws();
  ScriptedUi& ui = tw.ui();
  // Members are built in declaration order, so tw and its workspace exist before screen binds to
  // ws; moving screen above them would bind it to a workspace not yet built.
  MembersScreen screen{ws};
};

TEST_F(MembersScreenTest, ListsPlayersAndFiltersByLetter) {
  ASSERT_EQ(screen.lvwPlayers.size(), 3u);
  EXPECT_EQ(screen.txtCount, "3");
  const auto& bob = screen.lvwPlayers[1];
  // The entry text is the PID right-aligned in four characters, so PID 2 reads "   2".
  EXPECT_EQ(bob.text, "   2");
  EXPECT_EQ(bob.cm, "N");
  EXPECT_EQ(bob.number, "222");
  // Letter "A" keeps only the surnames that begin with A (Able and Adams, in file order), and
  // "All" brings all three back.
  screen.cmdLetter_Click("A");
  ASSERT_EQ(screen.lvwPlayers.size(), 2u);
  EXPECT_EQ(screen.lvwPlayers[1].surname, "Adams");
  screen.cmdLetter_Click("All");
  EXPECT_EQ(screen.lvwPlayers.size(), 3u);
  EXPECT_EQ(screen.ListHeadings()[4], "HRANo");
}

TEST_F(MembersScreenTest, SurnameHeadingSortsOnSurnameAndFirstNameBothWays) {
  // The first click sorts ascending (Able, Adams, Baker) and a second click on the same heading
  // reverses the order, so Baker comes first.
  screen.lvwPlayers_ColumnClick(MembersScreen::kColSurname);
  EXPECT_EQ(screen.lvwPlayers[0].surname, "Able");
  EXPECT_EQ(screen.lvwPlayers[2].surname, "Baker");
  screen.lvwPlayers_ColumnClick(MembersScreen::kColSurname);
  EXPECT_EQ(screen.lvwPlayers[0].surname, "Baker");
}

TEST_F(MembersScreenTest, ClickingAnEntryShowsItsDetails) {
  // Record 2 is changed through SaveMember after the list was loaded, and clicking row 1 (Bob)
  // shows the saved values.
  MemberRecord rec = GetMember(ws, 2);
  rec.County = "MER";
  rec.MPRank = 3;
  rec.Strat = "X";
  rec.Grade = 40;  // out of range: shows position 0
  rec.Handicap = 1.5f;
  SaveMember(ws, rec);
  screen.lvwPlayers_ItemClick(1);
  EXPECT_EQ(screen.selected, 1);
  EXPECT_EQ(screen.msgPlayer[Row::kRowPID], "2");
  EXPECT_EQ(screen.msgPlayer[Row::kRowCounty], "Merseyside/Cheshire");
  EXPECT_EQ(screen.msgPlayer[Row::kRowStrat], "A");
  // The LRB row shows the grade band, and grade 40 shows as "--".
  EXPECT_EQ(screen.msgPlayer[Row::kRowLRB], "--");
  EXPECT_EQ(screen.msgPlayer[Row::kRowHandicap], "1.5");
  EXPECT_EQ(screen.Choice(Row::kRowRank), 3);
  EXPECT_FALSE(screen.ClubMemberTicked());
  // Showing a record does not count as a change, so moving away from it will not ask to save.
  EXPECT_FALSE(screen.changed);
}

TEST_F(MembersScreenTest, ChangedDropDownAsksToSaveBeforeMovingOn) {
  screen.lvwPlayers_ItemClick(0);
  // Changing a drop-down sets changed. The next click on an entry therefore asks first, and the
  // Yes answer writes grade 6 to player 1 before Cy's details are shown.
  screen.msgPlayer_SetChoice(Row::kRowLRB, 6);
  EXPECT_TRUE(screen.changed);
  ui.Expect("Save the changes for Ann Able?", kAnswerYes);
  screen.lvwPlayers_ItemClick(2);
  EXPECT_EQ(GetMember(ws, 1).Grade, 6);
  EXPECT_EQ(screen.msgPlayer[Row::kRowFirstName], "Cy");
  // AllAnswered checks that every scripted answer was used.
  EXPECT_TRUE(ui.AllAnswered());
}

TEST_F(MembersScreenTest, NewPlayerIsSavedWithTheDetailsTyped) {
  // A new player gets the first free PID, 4 here, and no list row is selected (-1).
  screen.cmdNewPlayer_Click();
  EXPECT_EQ(screen.msgPlayer[Row::kRowPID], "4");
  EXPECT_EQ(screen.selected, -1);
  // On save the first name is trimmed to "Dee" and the number "000444" is cleaned to "444". The
  // email without an @ gives a warning and is stored blank, the non-numeric handicap gives a
  // warning, and the click on the club-member row ticks it, so a fresh "N" is saved as "Y".
  screen.msgPlayer_SetText(Row::kRowFirstName, " Dee ");
  screen.msgPlayer_SetText(Row::kRowSurname, "Dunn");
  screen.msgPlayer_SetText(Row::kRowNumber, "000444");
  screen.msgPlayer_SetText(Row::kRowEmail, "dee.example");
  screen.msgPlayer_SetText(Row::kRowHandicap, "abc");
  screen.msgPlayer_Click(Row::kRowClubMember);
  ui.Expect("Save Dee Dunn Details ?", kAnswerYes);
  screen.cmdSavePlayer_Click();
  EXPECT_EQ(ui.messages(),
            (std::vector<std::string>{"Warning - Invalid Email Address (must have an @ and .)",
                                      "Warning - Invalid Handicap - will be set to 0"}));
  MemberRecord rec = GetMember(ws, 4);
  EXPECT_TRUE(rec.InUse());
  EXPECT_EQ(rec.FirstName.Get(), "Dee");
  EXPECT_EQ(rec.NBONo.Get(), "444");
  EXPECT_EQ(rec.Email.Get(), "");
  EXPECT_EQ(rec.ClubMember.Get(), "Y");
  // After the save the list holds four rows, and the new player's row, index 3, is selected.
  ASSERT_EQ(screen.lvwPlayers.size(), 4u);
  EXPECT_EQ(screen.selected, 3);
}

TEST_F(MembersScreenTest, SaveRefusesAnotherPlayersNumberAndAsksAboutATag) {
  screen.cmdNewPlayer_Click();
  screen.msgPlayer_SetText(Row::kRowFirstName, "Dee");
  screen.msgPlayer_SetText(Row::kRowSurname, "Dunn");
  screen.msgPlayer_SetText(Row::kRowNumber, "222");
  // SavePlayer returns false when the number already belongs to another player, and the message
  // names that player.
  EXPECT_FALSE(screen.SavePlayer(false));
  EXPECT_EQ(ui.LastMessage(), "Player 2 Bob Baker already has HRA No 222");

  // With the number cleared, the tag "aa" matches Ann's "AA" regardless of case, so the save asks
  // for confirmation. Answering No refuses the save, and record 4 stays out of use.
  screen.msgPlayer_SetText(Row::kRowNumber, "");
  screen.msgPlayer_SetText(Row::kRowTag, "aa");
  ui.Expect(
      "Player 1 Ann Able already has Tag aa.\r\nConfirm you wish to save Dee Dunn with the "
      "same Tag?",
      kAnswerNo);
  EXPECT_FALSE(screen.SavePlayer(false));
  EXPECT_FALSE(GetMember(ws, 4).InUse());
}

TEST_F(MembersScreenTest, SaveNeedsAPlayerNumber) {
  // With nothing added or selected the PID row is empty, which gives the first message; a PID of
  // "0" gives the second.
  ui.ClearMessages();
  screen.SavePlayer(true);
  EXPECT_EQ(ui.LastMessage(),
            "You must Add Player or Select a current Player entry to save Player details");
  screen.msgPlayer[Row::kRowPID] = "0";
  screen.SavePlayer(true);
  EXPECT_EQ(ui.LastMessage(),
            "You must edit current Player entry or Create New Player to set a Player ID");
}

TEST_F(MembersScreenTest, DeleteAsksAndShowsTheNextEntry) {
  // Delete with no selection only shows a message.
  screen.cmdDeletePlayer_Click();
  EXPECT_EQ(ui.LastMessage(), "Please select Player from List");
  screen.lvwPlayers_ItemClick(0);
  ui.Expect("Delete Ann Able from the Player's Database?", kAnswerYes);
  // After Ann is deleted, Bob moves to row 0 and is selected and shown.
  screen.cmdDeletePlayer_Click();
  EXPECT_FALSE(GetMember(ws, 1).InUse());
  EXPECT_EQ(screen.txtCount, "2");
  EXPECT_EQ(screen.selected, 0);
  EXPECT_EQ(screen.msgPlayer[Row::kRowFirstName], "Bob");
  screen.lvwPlayers_ItemClick(1);
  ui.Expect("Delete Cy Adams from the Player's Database?", kAnswerYes);
  // Deleting Cy, who is now the last row, leaves no entry to move to, so nothing is selected and
  // the details are blank.
  screen.cmdDeletePlayer_Click();
  EXPECT_EQ(screen.selected, -1);
  EXPECT_EQ(screen.msgPlayer[Row::kRowFirstName], "");
}

TEST_F(MembersScreenTest, ChangePIDChecksTheAnswer) {
  screen.cmdChangePID_Click();
  EXPECT_EQ(ui.LastMessage(), "Please select an entry");
  screen.lvwPlayers_ItemClick(0);
  struct Case {
    std::string answer, message;
  };
  // Each answer is refused with its own message: a non-numeric one, 0, 350001, and the player's
  // own number 1.
  const Case cases[] = {{"abc", "Please enter a numeric PID number"},
                        {"0", "Please enter a valid new PID number"},
                        {"350001", "Please enter a valid new PID number"},
                        {"1", "Please enter a valid new PID number"}};
  for (const auto& c : cases) {
    ui.ExpectInput(c.answer);
    screen.cmdChangePID_Click();
    EXPECT_EQ(ui.LastMessage(), c.message) << c.answer;
  }
  ui.ExpectInput("2");
  // Number 2 belongs to Bob, so the move asks for confirmation. Cancel leaves Bob's record as it
  // was.
  ui.Expect("Warning - Bob Baker already has this PID ?", kAnswerCancel);
  screen.cmdChangePID_Click();
  EXPECT_EQ(GetMember(ws, 2).FirstName.Get(), "Bob");

  // An unused number moves Ann to record 9 and frees record 1. The details and the selected row
  // follow her to PID 9.
  ui.ExpectInput("9");
  screen.cmdChangePID_Click();
  EXPECT_EQ(GetMember(ws, 9).FirstName.Get(), "Ann");
  EXPECT_FALSE(GetMember(ws, 1).InUse());
  EXPECT_EQ(screen.msgPlayer[Row::kRowPID], "9");
  ASSERT_GE(screen.selected, 0);
  EXPECT_EQ(screen.lvwPlayers[static_cast<size_t>(screen.selected)].pid, 9);
  EXPECT_TRUE(ui.AllAnswered());
}

TEST_F(MembersScreenTest, AssignPIDsOnSurnameRenumbersAndReports) {
  // After the renumbering the message names the backup in the workspace backups folder, and the
  // surnames Able, Adams and Baker now hold PIDs 1, 2 and 3.
  ui.Expect("Reassign Player Ids in alphabetic surname order?", kAnswerYes);
  screen.cmdAssignPIDs_Click();
  EXPECT_EQ(ui.LastMessage(), "Reassignment complete - Previous Member File saved in\r\n" +
                                  ws.startup.BackupsFolder + "Members2026-12-13-1930.dat");
  ASSERT_EQ(screen.lvwPlayers.size(), 3u);
  EXPECT_EQ(screen.lvwPlayers[0].surname, "Able");
  EXPECT_EQ(screen.lvwPlayers[0].pid, 1);
  EXPECT_EQ(GetMember(ws, 2).Surname.Get(), "Adams");
  EXPECT_EQ(GetMember(ws, 3).Surname.Get(), "Baker");
}

TEST_F(MembersScreenTest, ChangeDatabaseRefusesABadFileAndTakesAGoodOne) {
  const std::string question =
      "Please confirm the change of Player Database. It should be a DAT type file.\r\nBe careful "
      "since you may corrupt an unsuitable file.";
  const std::string other = tw.dir().str() + "/Other.dat";
  // Record 1 carries PID 2, so the structure check refuses the file, an error is shown and the
  // list keeps its three players.
  MemberRecord rec = testing::MakePlayer({"Eve", "East", "", ""});
  rec.Deleted = "N";
  rec.PID = 2;  // record 1 carrying number 2
  WriteMemberAt(other, 1, rec);
  ui.Expect(question, kAnswerYes);
  ui.ExpectInput(other);
  screen.cmdChangeDatabase_Click();
  EXPECT_EQ(ui.LastMessage(),
            "Error: This does not have correct structure for a valid Members File!");
  EXPECT_EQ(screen.lvwPlayers.size(), 3u);

  // With PID 1 the file passes. Its path is stored in the startup settings and the saved settings,
  // and its folder is remembered under InitDirD.
  rec.PID = 1;
  WriteMemberAt(other, 1, rec);
  ui.Expect(question, kAnswerYes);
  ui.ExpectInput(other);
  screen.cmdChangeDatabase_Click();
  EXPECT_EQ(ws.startup.MembersFilePath, other);
  EXPECT_EQ(ws.settings.Get(ws.startup.DataFolder, "Members", "MembersFile"), other);
  EXPECT_EQ(ws.settings.Get("RMT", "Members", "InitDirD"), tw.dir().str());
  ASSERT_EQ(screen.lvwPlayers.size(), 1u);
  EXPECT_EQ(screen.lvwPlayers[0].first, "Eve");

  ui.Expect(question, kAnswerYes);
  ui.ExpectInput(std::nullopt);  // a cancelled chooser is silent
  ui.ClearMessages();
  screen.cmdChangeDatabase_Click();
  EXPECT_TRUE(ui.messages().empty());
}

TEST_F(MembersScreenTest, PrintListFollowsTheFilterAndOptions) {
  // The grid holds a title row, a heading row and one row per listed player, four rows in all
  // because Bob is left out. The rank and email options add the RANK, EMAIL and EMAIL LIST columns
  // seen in the headings.
  screen.chkNonMembers = true;
  screen.chkRank = true;
  screen.chkEmail = true;
  screen.cmdPrint_Click();
  const Grid& grid = screen.print_grid;
  auto row = [&](int r) {
    std::vector<std::string> cells;
    for (int c = 0; c < grid.Cols(); ++c) cells.push_back(grid.Text(r, c));
    return cells;
  };
  EXPECT_EQ(grid.title, "Player List");
  EXPECT_EQ(grid.layout_name, "Members");
  EXPECT_EQ(grid.Text(0, 0), "Player List at 13/12/2026");
  EXPECT_EQ(row(1),
            (std::vector<std::string>{"PID", "FIRSTNAME", "SURNAME", "TAG", "HRANo", "M", "RANK",
                                      "STRL", "GRADE", "HCP", "EMAIL", "EMAIL LIST"}));
  ASSERT_EQ(grid.Rows(), 4);  // Bob is not a club member
  // Cy's row shows grade 0 as "None", handicap 0 and Strat "A".
  EXPECT_EQ(row(3), (std::vector<std::string>{"3", "Cy", "Adams", "", "", "Y", "0", "A", "None",
                                              "0", "", "If Played"}));
}

TEST(MembersScreenLarge, OpensAtLetterAForALargeFile) {
  testing::TestWorkspace tw;
  // With 40001 players the screen opens filtered to letter A instead of listing every player.
  // Every surname written here begins with "Surname", so the list is empty.
  testing::WriteLargeMemberFile(tw.ws().startup.MembersFilePath, 40001);
  MembersScreen screen(tw.ws());
  screen.Form_Load();
  EXPECT_EQ(screen.letter, "A");
  EXPECT_TRUE(screen.lvwPlayers.empty());  // every surname begins with "S"
}

}  // namespace
}  // namespace swiss

namespace swiss {
namespace {

TEST_F(MembersScreenTest, EventsTabSplitsAnEventsPlayersByMembership) {
  // The component has three team slots and sits in a multi-section control. Player names 1 to 4 of
  // team 1 are filled in.
  const int component = testing::MakeComponent(ws, {.team_slots = 3});
  const int control = testing::MakeControl(ws, {component}, kKindMultiSection, 1);
  ASSERT_GT(control, 0);
  const int first_team = ws.image.Event(component).FirstTeam;
  NamesRecord& names = ws.image.Names(component);
  // "111" is Ann's number, so she is listed as a member under her name. Bob is matched by name and
  // shows his number 222. Cy has no number and goes to the non-members with Vic.
  names.PlayerName(1, 1) = "111";
  names.PlayerName(1, 2) = "Bob Baker";
  names.PlayerName(1, 3) = "Cy Adams";  // in the database without a number
  names.PlayerName(1, 4) = "Vic Visitor";
  ASSERT_TRUE(BackupEvent(ws, control));
  screen.lstEvents_Click(control);
  ASSERT_EQ(screen.lvwMembers.size(), 2u);
  EXPECT_EQ(screen.lvwMembers[0].name, "Ann Able");
  EXPECT_EQ(screen.lvwMembers[1].number, "222");
  EXPECT_EQ(screen.lvwMembers[1].team, first_team);
  ASSERT_EQ(screen.lvwNonMembers.size(), 2u);
  EXPECT_EQ(screen.lvwNonMembers[1].name, "Vic Visitor");
  // The non-members print uses its own title. Row 1 holds the headings and row 3 holds Vic, the
  // second non-member.
  screen.cmdPrintNonMembers_Click();
  EXPECT_EQ(screen.print_grid.title, "NonMembers List");
  EXPECT_EQ(screen.print_grid.Text(1, 1), "Non-HRA Member");
  EXPECT_EQ(screen.print_grid.Text(3, 1), "Vic Visitor");
}

}  // namespace
}  // namespace swiss
