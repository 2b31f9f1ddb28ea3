// Line-ups: the team-number mapping, storing and copying seats, the seating table derived from
// line-ups and assignments, and the line-up screen's lists and buttons.
#include <gtest/gtest.h>

#include "setup/lineup_screen.h"
#include "setup/props_fixture.h"
#include "setup/seating.h"

namespace swiss::testing {
namespace {

// Reads the stored line-up of one team for one round in N, S, E, W order.
std::array<int, 4> Seats(Workspace& ws, int team, int round) {
  const LineupGrid& l = *TeamLineup(ws, team);
  return {l(kSeatN, round), l(kSeatS, round), l(kSeatE, round), l(kSeatW, round)};
}

// Reads the built seating of one event slot at a table and board in N, S, E, W order; the grid
// takes the seat first, then the table, then the board.
std::array<int, 4> Seated(Workspace& ws, int slot, int board, int table) {
  SeatTable& g = Seating(ws).SeatPlayers(slot);
  return {g(kSeatN, table, board), g(kSeatS, table, board), g(kSeatE, table, board),
          g(kSeatW, table, board)};
}

// The first section's 5 teams are numbers 1 to 5, so team 6 maps to slot 3 at position 1 and team
// 8 to position 3; teams 9 and 0 have no session-one component and get 0, 0.
TEST(TeamRef, CountsOnlySessionOneComponents) {
  PropsFixture f;
  // Two sections in session 1 (5 and 3 teams), their session-2 components after them.
  f.MakeEvent({{1, 5, 1, 4}, {1, 3, 1, 4}, {2, 5, 5, 4}, {2, 3, 5, 4}});
  struct Case {
    int team, slot, team_slot;
  };
  for (Case c :
       {Case{1, 2, 1}, Case{5, 2, 5}, Case{6, 3, 1}, Case{8, 3, 3}, Case{9, 0, 0}, Case{0, 0, 0}}) {
    LineupRef ref = TeamRef(f.ws(), c.team);
    EXPECT_EQ(ref.slot, c.slot) << "team " << c.team;
    EXPECT_EQ(ref.team_slot, c.team_slot) << "team " << c.team;
  }
}

// The leading blank in " 6" still stores 6, and "x" stores 0; round 2 keeps the default line-up of
// 1, 2, 3, 4.
TEST(SaveLineup, StoresTwoSeatsAndZeroForAnythingElse) {
  PropsFixture f;
  f.MakeEvent({{1, 4, 1, 6}});
  SaveNSPlayers(f.ws(), 2, 3, "5", " 6");
  SaveEWPlayers(f.ws(), 2, 3, "x", "9");
  EXPECT_EQ(Seats(f.ws(), 2, 3), (std::array<int, 4>{5, 6, 0, 0}));
  EXPECT_EQ(Seats(f.ws(), 2, 2), (std::array<int, 4>{1, 2, 3, 4}));
}

// Round 2 is copied to each later round up to the event's round count of 6; round 1 and round 7
// stay at the default.
TEST(CopyLineup, RepeatsTheRoundToTheLastRoundOnly) {
  PropsFixture f;
  f.MakeEvent({{1, 4, 1, 6}});
  SaveNSPlayers(f.ws(), 3, 2, "7", "8");
  CopyLineup(f.ws(), 3, 2);
  EXPECT_EQ(Seats(f.ws(), 3, 1), (std::array<int, 4>{1, 2, 3, 4}));
  for (int r = 2; r <= 6; ++r) EXPECT_EQ(Seats(f.ws(), 3, r), (std::array<int, 4>{7, 8, 3, 4}));
  EXPECT_EQ(Seats(f.ws(), 3, 7), (std::array<int, 4>{1, 2, 3, 4}));  // past RoundCount
}

TEST(SetAllPlayers, ShortTripleTablesSeatOnlyTheShortSet) {
  PropsFixture f;
  // A board set of 4 and a short set of 2 let the test tell full tables apart from short tables.
  f.MakeEvent({{1, 6, 1, 3}}, /*board_set=*/4, /*short_set=*/2);
  EventRecord& sec = f.Section(2);
  // From table 4 on, the section plays triple tables, which only get the short set of boards.
  sec.TripleKind(2) = 2;
  sec.TripleFirstTable(2) = 4;
  f.Assign(2, 1, 2, 1, 2, 5);
  // Tables 4 to 6 seat teams 4, 5 and 6 against each next team in a ring (6 meets 4), each from
  // board 1.
  for (int k = 4; k <= 6; ++k) f.Assign(2, k, 2, k, k == 6 ? 4 : k + 1, 1);
  SaveNSPlayers(f.ws(), 1, 2, "5", "6");
  SaveEWPlayers(f.ws(), 2, 2, "7", "8");
  SaveNSPlayers(f.ws(), 4, 2, "2", "1");

  SetAllPlayers(f.ws());
  // Table 1 seats boards 5 to 8, four boards from its first board of 5, and boards 4 and 9 stay
  // empty.
  for (int b = 5; b <= 8; ++b) EXPECT_EQ(Seated(f.ws(), 2, b, 1), (std::array<int, 4>{5, 6, 7, 8}));
  EXPECT_EQ(Seated(f.ws(), 2, 4, 1), (std::array<int, 4>{0, 0, 0, 0}));
  EXPECT_EQ(Seated(f.ws(), 2, 9, 1), (std::array<int, 4>{0, 0, 0, 0}));
  // Table 4 gets only the 2-board short set, so board 3 stays empty.
  for (int b = 1; b <= 2; ++b) EXPECT_EQ(Seated(f.ws(), 2, b, 4), (std::array<int, 4>{2, 1, 3, 4}));
  EXPECT_EQ(Seated(f.ws(), 2, 3, 4), (std::array<int, 4>{0, 0, 0, 0}));
}

TEST(SetAllPlayers, UncoveredBoardsKeepTheirSeats) {
  PropsFixture f;
  f.MakeEvent({{1, 2, 1, 1}});
  // A value set before the build on a board that no assignment covers.
  Seating(f.ws()).SeatPlayers(2)(kSeatN, 1, 20) = 7;
  f.Assign(2, 1, 1, 1, 2, 1);
  f.Assign(2, 2, 1, 0, 0, 0);  // an empty table with no first board covers nothing
  SetAllPlayers(f.ws());
  EXPECT_EQ(Seated(f.ws(), 2, 1, 1), (std::array<int, 4>{1, 2, 3, 4}));
  // Only boards that an assignment covers are rewritten, so board 20 keeps the 7.
  EXPECT_EQ(Seating(f.ws()).SeatPlayers(2)(kSeatN, 1, 20), 7);
}

TEST(SetAllPlayers, SessionTwoSeatsComeFromTheSessionOneLineup) {
  PropsFixture f;
  f.MakeEvent({{1, 8, 1, 7}, {2, 8, 8, 7}});
  // Team 5's line-up is stored against its session-one component, slot 2, as the next line
  // confirms.
  SaveNSPlayers(f.ws(), 5, 9, "6", "5");
  SaveEWPlayers(f.ws(), 3, 9, "8", "7");
  EXPECT_EQ(TeamRef(f.ws(), 5).slot, 2);
  // The session-two component in slot 3 seats team 5 against team 3 from board 9.
  f.Assign(3, 2, 9, 5, 3, 9);
  SetAllPlayers(f.ws());
  for (int b = 9; b <= 12; ++b)
    EXPECT_EQ(Seated(f.ws(), 3, b, 2), (std::array<int, 4>{6, 5, 8, 7}));
  EXPECT_EQ(Seated(f.ws(), 2, 9, 2), (std::array<int, 4>{0, 0, 0, 0}));  // no assignment there
}

// ---- the line-up screen ----

class LineupScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Three teams over 6 rounds; team 1 has six named members and team 2 has two and no team name.
    f.MakeEvent({{1, 3, 1, 6}});
    f.Name(2, 1, "Aces", {"Ann", "Bob", "Cy", "Di", "Eve", "Fay"});
    f.Name(2, 2, "", {"Gus", "Hal"});
    screen.Form_Load();
  }
  PropsFixture f;
  // f is declared before screen, so the workspace already exists when the screen is built from it.
  LineupScreen screen{f.ws()};
};

TEST_F(LineupScreenTest, ListsTeamsRoundsAndTheStoredLineup) {
  ASSERT_EQ(screen.lstTeam.size(), 3u);
  EXPECT_EQ(screen.lstTeam[0], "  1  Aces");
  // A team with no name is listed by its first member's name followed by "..".
  EXPECT_EQ(screen.lstTeam[1], "  2  Gus..");
  EXPECT_EQ(screen.lstRound.size(), 6u);
  EXPECT_EQ(screen.sides[LineupScreen::kNS].seated, (std::vector<std::string>{" 1 Ann", " 2 Bob"}));
  EXPECT_EQ(screen.sides[LineupScreen::kEW].seated, (std::vector<std::string>{" 3 Cy", " 4 Di"}));
  // Seated members leave both squad lists; a full direction disables its list.
  EXPECT_EQ(screen.sides[LineupScreen::kNS].squad,
            (std::vector<std::string>{" 5 Eve", " 6 Fay", " 7 ", " 8 "}));
  EXPECT_FALSE(screen.sides[LineupScreen::kNS].squad_enabled);
}

TEST_F(LineupScreenTest, ChoosingMembersSavesTheRoundOnlyAndCopyAboveRepeatsIt) {
  // Selects round 3, so the clicks below change only that round.
  screen.lstRound_Click(3);
  auto& ns = screen.sides[LineupScreen::kNS];
  screen.lstSeated_Click(LineupScreen::kNS, 1);  // Bob out: S becomes 0
  EXPECT_EQ(Seats(f.ws(), 1, 3), (std::array<int, 4>{1, 0, 3, 4}));
  EXPECT_TRUE(ns.squad_enabled);
  // Bob, once free, heads the EW squad list as well.
  EXPECT_EQ(screen.sides[LineupScreen::kEW].squad.front(), " 2 Bob");
  screen.lstSeated_Click(LineupScreen::kNS, 0);
  screen.lstSquad_Click(LineupScreen::kNS, 3);  // " 6 Fay" of Ann, Bob, Eve, Fay, 7, 8
  screen.lstSquad_Click(LineupScreen::kNS, 2);  // " 5 Eve"
  // Fay is picked before Eve, yet the seats are stored in number order, 5 then 6.
  EXPECT_EQ(ns.seated, (std::vector<std::string>{" 5 Eve", " 6 Fay"}));
  EXPECT_FALSE(ns.squad_enabled);
  EXPECT_EQ(Seats(f.ws(), 1, 3), (std::array<int, 4>{5, 6, 3, 4}));
  EXPECT_EQ(Seats(f.ws(), 1, 4), (std::array<int, 4>{1, 2, 3, 4}));

  // Copy Above repeats the current round, round 3, to rounds 4 to 6 and leaves round 2 alone.
  f.ui().Expect("Copy above Lineup up to End of Play ?", kAnswerYes);
  screen.cmdCopyAbove_Click();
  EXPECT_EQ(f.ui().LastMessage(), "Copying Complete");
  for (int r = 4; r <= 6; ++r) EXPECT_EQ(Seats(f.ws(), 1, r), (std::array<int, 4>{5, 6, 3, 4}));
  EXPECT_EQ(Seats(f.ws(), 1, 2), (std::array<int, 4>{1, 2, 3, 4}));
}

TEST_F(LineupScreenTest, ShowingALineupDoesNotWriteItBack) {
  // Member 3 now also sits E, so the seated list shows one " 3 " even though three seats hold it.
  SaveNSPlayers(f.ws(), 2, 1, "3", "3");  // the same member twice cannot be shown twice
  screen.lstTeam_Click(2);
  EXPECT_EQ(screen.sides[LineupScreen::kNS].seated, (std::vector<std::string>{" 3 "}));
  EXPECT_EQ(Seats(f.ws(), 2, 1), (std::array<int, 4>{3, 3, 3, 4}));
}

TEST_F(LineupScreenTest, InitialiseAllAsksFirst) {
  SaveNSPlayers(f.ws(), 2, 4, "7", "8");
  // A No answer leaves line-ups untouched; after Yes every team's every round goes back to 1, 2,
  // 3, 4.
  f.ui().Expect("Confirm you wish to initialise seating ?", kAnswerNo);
  screen.cmdInitialise_Click();
  EXPECT_EQ(Seats(f.ws(), 2, 4), (std::array<int, 4>{7, 8, 3, 4}));
  f.ui().Expect("Confirm you wish to initialise seating ?", kAnswerYes);
  screen.cmdInitialise_Click();
  EXPECT_EQ(f.ui().LastMessage(), "Initialisation Complete");
  for (int t = 1; t <= 3; ++t) {
    for (int r = 1; r <= 6; ++r) EXPECT_EQ(Seats(f.ws(), t, r), (std::array<int, 4>{1, 2, 3, 4}));
  }
}

TEST_F(LineupScreenTest, CopyRoundOneGoesToEveryTeam) {
  SaveEWPlayers(f.ws(), 1, 1, "5", "6");
  // A stored 0 is copied as it is, like any other seat.
  SaveEWPlayers(f.ws(), 3, 1, "8", "0");
  f.ui().Expect("Copy all Round 1 Lineups to End of Play ?", kAnswerYes);
  screen.cmdCopyRound1_Click();
  EXPECT_EQ(Seats(f.ws(), 1, 6), (std::array<int, 4>{1, 2, 5, 6}));
  EXPECT_EQ(Seats(f.ws(), 3, 6), (std::array<int, 4>{1, 2, 8, 0}));
}

TEST_F(LineupScreenTest, ReturnBuildsTheSeatingAndSaves) {
  f.Assign(2, 1, 1, 1, 2, 1);
  // Return builds the seating from the line-ups and assignments and goes back to the event menu
  // without showing a message.
  screen.cmdReturn_Click();
  EXPECT_EQ(screen.leave, LineupScreen::Leave::kEventMenu);
  EXPECT_EQ(Seated(f.ws(), 2, 1, 1), (std::array<int, 4>{1, 2, 3, 4}));
  EXPECT_TRUE(f.ui().messages().empty());
}

}  // namespace
}  // namespace swiss::testing
