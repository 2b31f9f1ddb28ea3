// Team properties: the loaders, the default strat-level rule, the adjustments report section and
// the properties screen's grid, editing, validation and buttons.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "members/member_fixture.h"
#include "reports/report_writer.h"
#include "setup/names.h"
#include "setup/props_fixture.h"
#include "setup/props_screen.h"
#include "setup/team_props.h"

namespace swiss::testing {
namespace {

// Adds a player with a strat letter; returns the entry that names him on the names screen.
std::string Player(Workspace& ws, const std::string& first, const std::string& surname,
                   const std::string& strat, int rank = 0, const std::string& number = "") {
  // The new player gets a strat letter and a master-point rank and is added to the player
  // database.
  MemberRecord rec = MakePlayer({first, surname, number, ""});
  rec.Strat = strat;
  rec.MPRank = static_cast<int16_t>(rank);
  AddMember(ws, rec);
  // The returned "first surname" is the entry a names screen would hold for this player.
  return first + " " + surname;
}

std::string ReadFile(const std::string& path) {
  // The file is read in binary so the reports' "\r\n" line ends come back unchanged.
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct StratCase {
  std::string strats;  // four letters, "-" a player not in the database, "_" a blank letter
  std::string level;
};

class SetStratLevelTest : public ::testing::TestWithParam<StratCase> {};

// The four players fill team slot 2 of section 2. CombineNames runs before SetStratLevel so the
// squad appears in the combined name tables.
TEST_P(SetStratLevelTest, FromTheFourPlayersLevels) {
  PropsFixture f;
  f.MakeEvent({{1, 2, 1, 3}});
  std::vector<std::string> entries;
  for (int p = 0; p < 4; ++p) {
    // Each letter of the case gives one player: '-' a visitor who is not in the database, '_' a
    // member with a blank letter, and any other letter a member with that strat.
    const char s = GetParam().strats[static_cast<size_t>(p)];
    const std::string first = "P" + std::to_string(p + 1);
    if (s == '-') {
      entries.push_back(first + " Visitor");
    } else {
      entries.push_back(Player(f.ws(), first, "Member", s == '_' ? "" : std::string(1, s)));
    }
  }
  f.Name(2, 2, "Team", entries);
  CombineNames(f.ws());
  EXPECT_EQ(SetStratLevel(f.ws(), 2), GetParam().level);
}

// In every case with four members, the level is the second of their letters taken in alphabetical
// order. For example, "ABBC" gives B and "BCCD" gives C, and in "DDXD" the sorted DDDX gives D. A
// visitor or a blank letter gives A.
INSTANTIATE_TEST_SUITE_P(Strats, SetStratLevelTest,
                         ::testing::Values(StratCase{"AACD", "A"}, StratCase{"ABBC", "B"},
                                           StratCase{"CCDD", "C"}, StratCase{"CDDD", "D"},
                                           StratCase{"AADD", "A"}, StratCase{"ABBB", "B"},
                                           StratCase{"DDDD", "D"}, StratCase{"BBCD", "B"},
                                           StratCase{"BCCD", "C"}, StratCase{"DDXD", "D"},
                                           StratCase{"DD-D", "A"}, StratCase{"CC_C", "A"}),
                         [](const auto& info) {
                           // '-' cannot appear in a test name, so both marker characters are
                           // replaced by letters.
                           std::string name = info.param.strats;
                           for (char& c : name) c = c == '-' ? 'v' : c == '_' ? 'b' : c;
                           return name;
                         });

// Team 1's players are C, C, D and D, which gives level C. Team 2 has no players.
TEST(SetDefaultStrats, CopiesTheLevelIntoTheCategoryOnRequest) {
  PropsFixture f;
  f.MakeEvent({{1, 2, 1, 3}});
  Workspace& ws = f.ws();
  f.Name(2, 1, "Low",
         {Player(ws, "Cy", "One", "C"), Player(ws, "Cy", "Two", "C"), Player(ws, "Di", "One", "D"),
          Player(ws, "Di", "Two", "D")});
  f.Section(2).Category(1) = "V";
  f.Section(2).Category(2) = "J";
  CombineNames(ws);
  // With false only the strat level is set and the category flags stay.
  SetDefaultStrats(ws, false);
  EXPECT_EQ(f.Section(2).StratLevel(1).Get(), "C");
  EXPECT_EQ(f.Section(2).Category(1).Get(), "V");
  // With true the flags are replaced: level C becomes "BC", and team 2's level "A" leaves an empty
  // category.
  SetDefaultStrats(ws, true);
  EXPECT_EQ(f.Section(2).Category(1).Get(), "BC");
  EXPECT_EQ(f.Section(2).StratLevel(2).Get(), "A");  // nobody in the database
  EXPECT_EQ(f.Section(2).Category(2).Get(), "");
}

// Teams are numbered across the session-1 components: slot 2 holds teams 1–3 and slot 3 holds
// teams 4–5. So slot 3's team slots 1 and 2 are teams 4 and 5.
TEST(Loaders, ReadTheSessionOneComponentsInTeamOrder) {
  PropsFixture f;
  f.MakeEvent({{1, 3, 1, 2}, {1, 2, 1, 2}, {2, 3, 3, 2}, {2, 2, 3, 2}});
  f.Section(3).Category(2) = "VS";
  f.Section(3).StratLevel(2) = "C";
  f.Section(3).LRTExempt(1) = kLRTExempt;
  f.Section(4).Category(1) = "X";  // session 2 keeps no properties
  // Each loader fills one table of TeamProps from the sections.
  SetArrayCategory(f.ws());
  SetArrayStratLevel(f.ws());
  SetArrayLRTExempt(f.ws());
  const TeamPropsTables& t = TeamProps(f.ws());
  EXPECT_EQ(t.TeamCategory(5).Get(), "VS");
  EXPECT_EQ(t.TeamCategory(1).Get(), "");
  EXPECT_EQ(t.TeamStratLevel(5).Get(), "C");
  EXPECT_EQ(t.TeamStratLevel(6).Get(), "A");  // cleared value past the last team
  EXPECT_EQ(t.TeamLRTExempt(4), kLRTExempt);
  EXPECT_EQ(t.TeamLRTExempt(1), 0);
}

TEST(Loaders, PlayingMarksTheTeamsAssignedInTheSession) {
  PropsFixture f;
  // Slot 2 is session 1 over rounds 1–2, and slot 3 is session 2 over rounds 3–4.
  f.MakeEvent({{1, 4, 1, 2}, {2, 4, 3, 2}});
  f.Assign(2, 1, 2, 1, 2, 1);
  f.Assign(3, 2, 4, 3, 4, 1);
  f.Assign(3, 1, 5, 1, 3, 1);  // round 5 is outside the component's rounds
  // For session 2, teams 3 and 4, seated in round 4 of slot 3, are marked -1. Teams seated only in
  // session 1 or outside the component's rounds stay 0.
  SetArrayPlaying(f.ws(), 2);
  const auto& playing = TeamProps(f.ws()).TeamPlaying;
  EXPECT_EQ(std::vector<int>({playing(1), playing(2), playing(3), playing(4)}),
            std::vector<int>({0, 0, -1, -1}));
  SetArrayPlaying(f.ws(), 0);
  EXPECT_EQ(std::vector<int>({playing(1), playing(2), playing(3), playing(4)}),
            std::vector<int>({-1, -1, -1, -1}));
}

TEST(Loaders, NationalNumbersAndRanksOfTheSquad) {
  PropsFixture f;
  f.MakeEvent({{1, 2, 1, 2}});
  f.Name(2, 2, "T",
         {Player(f.ws(), "Ann", "Able", "A", 7, "ab12"), Player(f.ws(), "Bob", "Baker", "A", 3),
          "Vic Visitor"});
  CombineNames(f.ws());
  PlayerNumbers numbers;
  PlayerRanks ranks;
  // The fourth player's number is preset to check that SetArrayNBO leaves a slot with no squad
  // entry untouched.
  numbers(4, 2) = "kept";
  SetArrayNBO(f.ws(), 1, 2, numbers, ranks);
  // Numbers are indexed (player, team), and "ab12" comes back upper-cased. A member with no number
  // and a visitor both give a single space.
  EXPECT_EQ(numbers(1, 2), "AB12");
  EXPECT_EQ(ranks(1, 2), 7);
  EXPECT_EQ(numbers(2, 2), " ");
  EXPECT_EQ(numbers(3, 2), " ");
  EXPECT_EQ(numbers(4, 2), "kept");
}

TEST(DisplayAdjusts, ListsTheAdjustedTeamsInTextAndHtml) {
  PropsFixture f;
  f.MakeEvent({{1, 12, 1, 2}});
  f.Section(2).AdjustVPs(3) = -2.5f;
  f.Section(2).AdjustVPs(12) = 1;
  f.Name(2, 12, "T", {"Ann Able", "Bob Baker", "", "Di Dart"});
  // The same file is written twice, first as text and then as HTML.
  const std::string path = f.tw.dir().str() + "/adjust.txt";
  {
    // The block ends the writer's life before the file is read back.
    ReportWriter out(ReportFormat::kText);
    out.Open(path);
    DisplayAdjusts(f.ws(), out);
  }
  const std::string names = "Ann Able & Bob Baker &  & Di Dart";
  // Team 3 has no names, so its four empty names joined by " & " make " &  &  & ", 9 characters
  // padded to 92 with 83 spaces. Team 12's names are 33 characters and get 59 spaces.
  EXPECT_EQ(ReadFile(path), "ADJUSTMENTS\r\nTeam    Adjust     Names\r\n" +
                                std::string("   3    -2.5        &  &  & ") + std::string(83, ' ') +
                                "\r\n  12       1       " + names +
                                std::string(92 - names.size(), ' ') + "\r\n");
  {
    ReportWriter out(ReportFormat::kHtml);
    out.Open(path);
    DisplayAdjusts(f.ws(), out);
  }
  const std::string html = ReadFile(path);
  EXPECT_NE(html.find("<TD ALIGN=CENTER COLSPAN=100%>ADJUSTMENTS</TD>"), std::string::npos);
  // In HTML the joining "&" is a character reference.
  EXPECT_NE(html.find("<TD ALIGN=LEFT>Ann Able &amp; Bob Baker &amp;  &amp; Di Dart</TD>"),
            std::string::npos);
}

// ---- the properties screen ----

class PropsScreenTest : public ::testing::Test {
 protected:
  // Two session-1 components give five grid rows, with slot 3's teams 1 and 2 on rows 4 and 5. Row
  // 4 starts with adjust 1.5, and row 5 starts with "VS" and a tick.
  void SetUp() override {
    f.MakeEvent({{1, 3, 1, 3}, {1, 2, 1, 3}});
    f.Name(2, 1, "Aces", {"Ann Able", "Bob Baker"});
    f.Section(3).AdjustVPs(1) = 1.5f;
    f.Section(3).LRTExempt(2) = kLRTExempt;
    f.Section(3).Category(2) = "VS";
    screen.Form_Load();
  }
  using P = PropertiesScreen;
  // Type clicks the cell, lets its first character open the edit box, puts the whole text in the
  // box and then commits it with the given key.
  void Type(int r, int c, const std::string& text, PropsKey end = PropsKey::kEnter) {
    screen.msgProps_Click(r, c);
    screen.msgProps_KeyPress(text.substr(0, 1));
    screen.txtEdit = text;
    screen.txtEdit_KeyDown(end);
  }
  PropsFixture f;
  PropertiesScreen screen{f.ws()};
};

TEST_F(PropsScreenTest, ShowsOneRowPerTeam) {
  ASSERT_EQ(screen.LastRow(), 5);
  // The team cell holds the team number padded to two characters, then the team name.
  EXPECT_EQ(screen.Cell(1, P::kColTeam), " 1 Aces");
  EXPECT_EQ(screen.Cell(1, P::kColPlayer2), "Bob Baker");
  EXPECT_EQ(screen.Cell(1, P::kColAdj), "");
  EXPECT_EQ(screen.Cell(1, P::kColStr), "A");
  EXPECT_EQ(screen.Cell(4, P::kColAdj), "1.5");
  EXPECT_EQ(screen.Cell(5, P::kColCat), "VS");
  EXPECT_TRUE(screen.Ticked(5));
  EXPECT_EQ(screen.Cell(4, P::kColLRx), P::kUnticked);
}

// "-2.567" is accepted and later saved rounded to -2.57.
TEST_F(PropsScreenTest, AdjustmentsAreCheckedAndRounded) {
  Type(1, P::kColAdj, "-2.567");
  EXPECT_TRUE(f.ui().messages().empty());
  EXPECT_EQ(screen.row, 2);  // a valid entry moves down
  // An out-of-range adjust is reported, the cell is emptied and the row does not move.
  Type(2, P::kColAdj, "40000");
  EXPECT_EQ(f.ui().LastMessage(), "40000 is an Invalid Adjust");
  EXPECT_EQ(screen.Cell(2, P::kColAdj), "");
  EXPECT_EQ(screen.row, 2);
  Type(3, P::kColAdj, "3x");
  EXPECT_EQ(f.ui().LastMessage(), "3x is a Non-Numeric Entry");
  Type(3, P::kColAdj, "-32768");
  // -32768 is accepted, and "abc" in the category column is not checked, so only two messages
  // appear.
  Type(3, P::kColCat, "abc");  // other columns are not checked
  EXPECT_EQ(f.ui().messages().size(), 2u);
  screen.SaveProperties();
  EXPECT_EQ(f.Section(2).AdjustVPs(1), -2.57f);
  EXPECT_EQ(f.Section(2).AdjustVPs(3), -32768.0f);
  EXPECT_EQ(f.Section(2).Category(3).Get(), "abc");
}

TEST_F(PropsScreenTest, EditBoxKeys) {
  // Up commits the carry-forward value and moves up one row. The value is saved rounded, 7.125
  // becoming 7.13.
  Type(2, P::kColCF, "7.125", PropsKey::kUp);
  EXPECT_EQ(screen.row, 1);
  screen.msgProps_Click(3, P::kColCat);
  screen.msgProps_KeyPress("Q");
  EXPECT_TRUE(screen.editing);
  EXPECT_EQ(screen.txtEdit, "Q");
  // Escape drops the edit and leaves the cell as it was.
  screen.txtEdit_KeyDown(PropsKey::kEscape);
  EXPECT_FALSE(screen.editing);
  EXPECT_EQ(screen.Cell(3, P::kColCat), "");
  // Clicking the tick column toggles the tick, and typing there opens no edit box.
  screen.msgProps_Click(1, P::kColLRx);  // the tick column takes no typing
  screen.msgProps_KeyPress("x");
  EXPECT_FALSE(screen.editing);
  screen.SaveProperties();
  EXPECT_EQ(f.Section(2).CarryForward(2), 7.13f);
}

TEST_F(PropsScreenTest, EnterRunsDownThenOnToTheNextColumn) {
  screen.msgProps_Click(5, P::kColStr);
  // Enter on the last row goes to row 1 of the next column, and from the carry-forward column it
  // goes on to the adjust column.
  screen.msgProps_KeyDown(PropsKey::kEnter);
  EXPECT_EQ(std::pair(screen.row, screen.col), std::pair(1, int{P::kColLRx}));
  screen.msgProps_Click(5, P::kColCF);
  screen.msgProps_KeyDown(PropsKey::kEnter);
  EXPECT_EQ(std::pair(screen.row, screen.col), std::pair(1, int{P::kColAdj}));
  // Up from row 1 goes to the last row, row 5.
  screen.msgProps_KeyDown(PropsKey::kUp);
  EXPECT_EQ(screen.row, 5);
}

TEST_F(PropsScreenTest, TickDeleteAndPaste) {
  // Clicking toggles the tick: row 1 becomes ticked and row 5 unticked.
  screen.msgProps_Click(1, P::kColLRx);
  EXPECT_TRUE(screen.Ticked(1));
  screen.msgProps_Click(5, P::kColLRx);
  EXPECT_FALSE(screen.Ticked(5));
  screen.msgProps_Click(4, P::kColAdj);
  screen.msgProps_Select(5, P::kColCat);
  // The copy of rows 4–5 over the adjust-to-category columns joins cells with tabs and rows with
  // "\r".
  EXPECT_EQ(screen.mnuCopy_Click(), "1.5\t\r\tVS");
  screen.msgProps_KeyDown(PropsKey::kDelete);
  EXPECT_EQ(screen.Cell(4, P::kColAdj), "");
  EXPECT_EQ(screen.Cell(5, P::kColCat), "");
  screen.msgProps_Click(4, P::kColStr);
  // Pasting from row 4's strat cell fills strat, tick and carry forward across and rows 4 and 5
  // down. The text ticked marks a tick.
  screen.mnuPaste_Click(std::string("b\t") + P::kTicked + "\t2\r\nc\tq\t3\r\n");
  EXPECT_EQ(screen.Cell(4, P::kColStr), "b");
  EXPECT_TRUE(screen.Ticked(4));
  EXPECT_EQ(screen.Cell(5, P::kColCF), "3");
  EXPECT_FALSE(screen.Ticked(5));  // "q" is no tick state and leaves it
  screen.SaveProperties();
  // The pasted "b" is saved upper-cased. The ticks from the clicks and the paste are saved to slot
  // 2 team 1, slot 3 team 1 and slot 3 team 2.
  EXPECT_EQ(f.Section(3).StratLevel(1).Get(), "B");
  EXPECT_EQ(f.Section(3).LRTExempt(1), kLRTExempt);
  EXPECT_EQ(f.Section(2).LRTExempt(1), kLRTExempt);
  EXPECT_EQ(f.Section(3).LRTExempt(2), 0);
}

TEST_F(PropsScreenTest, DefaultStratsAskTwiceAndFixTheLevels) {
  Type(1, P::kColAdj, "2");
  // Cancel on the first question sets nothing.
  f.ui().Expect("Set default combined Strat Levels based on individual Player Strat Levels?",
                kAnswerCancel);
  screen.cmdDefaultStrats_Click();
  EXPECT_EQ(f.ws().Current().StratsFixed, 0);
  f.ui().Expect("Set default combined Strat Levels based on individual Player Strat Levels?",
                kAnswerOk);
  f.ui().Expect(std::string("Copy strat levels to Category Flags?") + kCrLf +
                    "Warning: This will remove any existing flags!",
                kAnswerYes);
  // OK and then Yes set the levels, copy them into the category flags and mark the strats fixed.
  screen.cmdDefaultStrats_Click();
  EXPECT_EQ(f.ui().LastMessage(), "Strat Levels have been set");
  EXPECT_EQ(f.ws().Current().StratsFixed, kTrue);
  EXPECT_EQ(screen.Cell(5, P::kColCat), "");   // level "A" replaces the flags
  EXPECT_EQ(screen.Cell(1, P::kColAdj), "2");  // what was typed is kept
}

TEST_F(PropsScreenTest, CarryForwardTotalsGoIntoTheAdjustColumn) {
  const std::string path = f.tw.dir().str() + "/results.xml";
  // Team 2 has two scores, which add up to 10.5 + 2.25 = 12.75. Team 6 is past the five teams, so
  // its message is shown and team 3, which comes after it, is not read.
  std::ofstream(path) << "<EVENT><PARTICIPANTS><TEAM TEAM_NO=\"2\"><TOTAL_SCORE>10.5"
                         "</TOTAL_SCORE><TOTAL_SCORE>2.25</TOTAL_SCORE></TEAM>"
                         "<TEAM TEAM_NO=\"6\"><TOTAL_SCORE>1</TOTAL_SCORE></TEAM>"
                         "<TEAM TEAM_NO=\"3\"><TOTAL_SCORE>1</TOTAL_SCORE></TEAM>"
                         "</PARTICIPANTS></EVENT>";
  f.ui().Expect("Use Total Scores from an XML file as Carry Forward values?", kAnswerYes);
  f.ui().ExpectInput(path);
  screen.cmdCarryForward_Click();
  EXPECT_EQ(screen.Cell(2, P::kColAdj), "12.75");
  EXPECT_EQ(f.ui().LastMessage(), "Team Number 6 too large");
  EXPECT_EQ(screen.Cell(3, P::kColAdj), "");  // stopped at the faulty team
  // The folder of the chosen file is stored as InitDirX.
  EXPECT_EQ(f.ws().settings.Get("RMT", "Properties", "InitDirX"), f.tw.dir().str());

  // An empty PARTICIPANTS element and a file that does not parse each give their own message.
  std::ofstream(path) << "<EVENT><PARTICIPANTS/></EVENT>";
  screen.CarryForwardFrom(path);
  EXPECT_EQ(f.ui().LastMessage(), "Unexpected XML format - PARTICIPANTS has no child nodes");
  std::ofstream(path) << "<EVENT><PARTICIPANTS>";
  screen.CarryForwardFrom(path);
  EXPECT_EQ(f.ui().LastMessage(), "XML File Load failed");
}

TEST_F(PropsScreenTest, OkSavesAndCancelReloads) {
  Type(1, P::kColCat, "J");
  screen.chkStrat = false;
  // OK saves the grid and stores the unticked strat box as 0 in the settings, which a fresh screen
  // loads back.
  screen.cmdOK_Click();
  EXPECT_EQ(screen.leave, P::Leave::kEventMenu);
  EXPECT_EQ(f.ws().settings.GetInt("RMT", "Properties", "Strat", 1), 0);

  PropertiesScreen again(f.ws());
  again.Form_Load();
  EXPECT_FALSE(again.chkStrat);
  EXPECT_EQ(again.Cell(1, P::kColCat), "J");
  again.msgProps_Click(1, P::kColCat);
  again.msgProps_KeyDown(PropsKey::kDelete);
  again.SaveProperties();
  const std::string question = std::string("Are you sure you wish to Cancel.") + kCrLf +
                               "You will lose any changes that have been made ?";
  f.ui().Expect(question, kAnswerNo);
  // "No" to the cancel question keeps the screen open.
  again.cmdCancel_Click();
  EXPECT_EQ(again.leave, P::Leave::kStay);
  f.ui().Expect(question, kAnswerYes);
  again.cmdCancel_Click();
  EXPECT_EQ(again.leave, P::Leave::kEventMenu);
  // After "Yes" the stored category reads "J" again, even though the delete had been saved with
  // SaveProperties.
  EXPECT_EQ(f.Section(2).Category(1).Get(), "J");
}

TEST_F(PropsScreenTest, PrintListsNamesFromThePlayerDatabase) {
  Player(f.ws(), "Ann", "Able", "B", 2);
  // Team 1 is marked as missing in round 1 with the value 4.
  f.ws().Current().MissingTeams(1) = 4;
  screen.cmdPrint_Click();
  const Grid& g = screen.print_grid;
  ASSERT_EQ(g.Rows(), 7);
  EXPECT_EQ(g.Text(1, 5), "Adjust ");
  // A database player's rank and strat follow the name, while "Bob Baker", who is not in the
  // database, is printed plain.
  EXPECT_EQ(g.Text(2, 1), "Ann Able (2) [B]");
  EXPECT_EQ(g.Text(2, 2), "Bob Baker");
  EXPECT_EQ(g.Text(2, 8), "0");
  EXPECT_EQ(g.Text(5, 5), "1.5");
  EXPECT_EQ(g.Text(5, 9), "Y");
  // With the rank box unticked the rank is left out and only the strat remains.
  screen.chkRank = false;
  screen.cmdPrint_Click();
  EXPECT_EQ(screen.print_grid.Text(2, 1), "Ann Able [B]");
}

}  // namespace
}  // namespace swiss::testing
