// Whole draws over an event: sections, mirrors, triples, exclusions, refusals and redraws.
#include <set>

#include "draw_fixture.h"
#include "movement/round_status.h"

namespace swiss {
namespace {

// The exact prompt the draw asks before a long triple; Expect must match it character for
// character.
const std::string kLongTripleQuestion(int round) {
  return "Odd Number of Teams \r\nPlease confirm LONG Triple for Round " + std::to_string(round) +
         "?";
}

// Positions 1 and 2 are the first section's primary and mirror, 3 and 4 the second's; teams 1 to 6
// go to the first section and 7 to 12 to the second, leaving each spare table empty.
TEST_F(DrawTest, RoundOneAllotsTeamNumbersToSectionsInBlocks) {
  Build({.tables = {3, 3}});
  ASSERT_TRUE(Draw(1));
  EXPECT_EQ(Tables(1, 1), (Matches{{1, 2}, {3, 4}, {5, 6}, {0, 0}}));
  EXPECT_EQ(Tables(2, 1), (Matches{{2, 1}, {4, 3}, {6, 5}, {0, 0}}));
  EXPECT_EQ(Tables(3, 1), (Matches{{7, 8}, {9, 10}, {11, 12}, {0, 0}}));
  EXPECT_EQ(Tables(4, 1), (Matches{{8, 7}, {10, 9}, {12, 11}, {0, 0}}));
  EXPECT_EQ(ui.LastMessage(), "Round 1 Assignments complete (Over All Sections)");
  for (int pos = 1; pos <= 4; ++pos) {
    const EventRecord& ev = ws.image.Event(Component(pos));
    EXPECT_EQ(ev.LastAssignedRound, 1);
    // Scope 1 is an across-the-field draw, matching the "Over All Sections" message; 2 is within
    // sections.
    EXPECT_EQ(ev.RoundDrawScope(1), 1);
    EXPECT_EQ(ev.Assigns(1, 1, 3), 1);
    EXPECT_EQ(ev.Assigns(4, 1, 3), 0);
  }
  EXPECT_EQ(ws.Current().LastAssignedRound, 1);
  // The mirror's boards record follows the mirror's tables, so table 3 has 6 and 5 in reversed
  // seats.
  const BoardsRecord& boards = ws.image.Boards(Component(2));
  EXPECT_EQ(boards.Cell(4, 3).NSTeam, 6);
  EXPECT_EQ(boards.Cell(4, 3).EWTeam, 5);
  EXPECT_EQ(boards.Cell(5, 3).NSTeam, 0);
}

// The control event's TeamSlots runs two numbers per section past TeamCount; those numbers rank
// like teams with no score. Only real teams 1..TeamCount are ever drawn.
TEST_F(DrawTest, OnlyRealTeamsAreDrawnAcrossTheField) {
  // Team 3 is absent, so 11 teams play: six in the first section and 8 to 12 in the second, which
  // needs a triple. Ranking 13 to 16 first shows those numbers are never drawn.
  Build({.tables = {3, 3}});
  ASSERT_TRUE(Draw(1));
  testing::ScoreRound(ws, 1);
  SetMissing({3});
  ranking.order = {13, 14, 15, 16, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  ui.Expect(kLongTripleQuestion(2), kAnswerYes);
  ASSERT_TRUE(Draw(2));
  std::multiset<int> seen;
  for (int pos : {1, 3}) {
    for (auto [home, away] : Tables(pos, 2)) {
      if (home) seen.insert(home);
      if (away) seen.insert(away);
    }
  }
  EXPECT_EQ(Tables(1, 2), (Matches{{1, 4}, {2, 5}, {6, 7}, {0, 0}}));
  EXPECT_EQ(Tables(3, 2), (Matches{{9, 11}, {8, 12}, {10, 8}, {12, 10}}));
  EXPECT_EQ(seen.count(3), 0u);
  EXPECT_EQ(*seen.rbegin(), 12);
}

// Five present teams: 1 v 2 pair at table 1 and the triple 3, 4, 5 from table 2, rotated C, A, B
// in the primary and B, C, A in the mirror.
TEST_F(DrawTest, MirrorSeatsTheTripleRotatedAndTheBoardsFollowTheTables) {
  Build({.tables = {3}});
  SetMissing({6});
  ui.Expect(kLongTripleQuestion(1), kAnswerYes);
  ASSERT_TRUE(Draw(1));
  EXPECT_EQ(Tables(1, 1), (Matches{{1, 2}, {3, 5}, {4, 3}, {5, 4}}));
  EXPECT_EQ(Tables(2, 1), (Matches{{2, 1}, {3, 4}, {4, 5}, {5, 3}}));
  for (int pos : {1, 2}) {
    const EventRecord& ev = ws.image.Event(Component(pos));
    EXPECT_EQ(ev.TripleFirstTable(1), 2);
    EXPECT_EQ(ev.TripleKind(1), 1);
  }
  EXPECT_EQ(ui.LastMessage(), "Round 1 Assignments complete (Over All Sections, Long Triple)");
  EXPECT_EQ(ws.image.Boards(Component(1)).Cell(4, 2).NSTeam, 3);
  EXPECT_EQ(ws.image.Boards(Component(1)).Cell(4, 2).EWTeam, 5);
}

// With a short set of 2, triple table 3 has teams for board 2 but none for board 3, while the pair
// at table 1 still has board 4.
TEST_F(DrawTest, ShortTriplePlaysShortSetBoards) {
  Build({.tables = {3}, .board_set = 4, .short_set = 2});
  SetMissing({6});
  options.long_triple = false;
  ui.Expect("Odd Number of Teams \r\nPlease confirm SHORT Triple for Round 1?", kAnswerYes);
  ASSERT_TRUE(Draw(1));
  const EventRecord& ev = ws.image.Event(Component(1));
  EXPECT_EQ(ev.TripleKind(1), 2);
  const BoardsRecord& boards = ws.image.Boards(Component(1));
  EXPECT_EQ(boards.Cell(2, 3).NSTeam, 4);
  EXPECT_EQ(boards.Cell(3, 3).NSTeam, 0);
  EXPECT_EQ(boards.Cell(4, 1).NSTeam, 1);
  EXPECT_EQ(ui.LastMessage(), "Round 1 Assignments complete (Over All Sections, Short Triple)");
}

// Round 1 draws 1 v 2, 3 v 4 and the long triple 5, 6, 7; in round 2 the triple teams sit out, so
// 1, 2, 3, 4 pair avoiding the meetings they already played.
TEST_F(DrawTest, LongTripleExcludesItsTeamsFromTheNextRound) {
  Build({.tables = {4}, .rounds = {6}});
  SetMissing({8});
  ui.Expect(kLongTripleQuestion(1), kAnswerYes);
  ASSERT_TRUE(Draw(1));
  testing::ScoreRound(ws, 1);
  ui.ClearMessages();
  ASSERT_TRUE(Draw(2));
  EXPECT_EQ(ui.messages().front(), " Long Triple Part 2 Teams 5 6 7 excluded from this assignment");
  EXPECT_EQ(Tables(1, 2), (Matches{{1, 3}, {2, 4}, {0, 0}, {0, 0}, {0, 0}}));
}

// Two sessions of two rounds: round 2 closes the first session, and seven teams there would need a
// long triple, so the draw is refused and the tables stay as they were.
TEST_F(DrawTest, LongTripleIsRefusedAsTheLastRoundOfASession) {
  Build({.tables = {4}, .rounds = {2, 2}});
  ASSERT_TRUE(Draw(1));
  testing::ScoreRound(ws, 1);
  SetMissing({8});
  const Matches before = Tables(1, 2);
  EXPECT_FALSE(Draw(2));
  EXPECT_EQ(ui.LastMessage(), "Long Triple is not allowed as the last round of a session");
  EXPECT_EQ(Tables(1, 2), before);
  EXPECT_EQ(ws.Current().LastAssignedRound, 1);
}

// A No leaves the round unassigned, with no table written.
TEST_F(DrawTest, AnsweringNoToTheTripleQuestionChangesNothing) {
  Build({.tables = {3}});
  SetMissing({6});
  ui.Expect(kLongTripleQuestion(1), kAnswerNo);
  EXPECT_FALSE(Draw(1));
  EXPECT_EQ(ws.Current().LastAssignedRound, 0);
  EXPECT_EQ(Tables(1, 1)[0], Match(0, 0));
}

TEST_F(DrawTest, StartSectionTickNeedsWithinSection) {
  Build({.tables = {3, 3}});
  options.start_section = true;
  EXPECT_FALSE(Draw(1));
  EXPECT_EQ(ui.LastMessage(),
            "'Across Field' assign not allowed with 'Teams remain in Start Section'");
}

TEST_F(DrawTest, WithinSectionIsRefusedAtTheStartOfASession) {
  Build({.tables = {3, 3}});
  options.within_section = true;
  EXPECT_FALSE(Draw(1));
  EXPECT_EQ(ui.LastMessage(),
            "Within Sections assign is not allowed at the start of a new session");
}

// Sections from round 1 are 1 to 6 and 7 to 12; within them the ranking becomes 1, 3, 5, 2, 4, 6,
// and 1 v 2 already met, so 1 v 3, 2 v 5 and 4 v 6.
TEST_F(DrawTest, WithinSectionKeepsEachTeamInLastRoundsSection) {
  Build({.tables = {3, 3}});
  ASSERT_TRUE(Draw(1));
  testing::ScoreRound(ws, 1);
  // Across the field this ranking would put 7, 1, 9, 3, 11 and 5 in the first section.
  ranking.order = {7, 1, 9, 3, 11, 5, 8, 2, 10, 4, 12, 6};
  options.within_section = true;
  ASSERT_TRUE(Draw(2));
  EXPECT_EQ(Tables(1, 2), (Matches{{1, 3}, {2, 5}, {4, 6}, {0, 0}}));
  EXPECT_EQ(Tables(3, 2), (Matches{{7, 9}, {8, 11}, {10, 12}, {0, 0}}));
  EXPECT_EQ(ui.LastMessage(), "Round 2 Assignments complete (Within Sections)");
  EXPECT_EQ(ws.Current().RoundDrawScope(2), 2);
}

// Pairs of (home, away) drawn at any table of the primary sections in a round.
std::multiset<int> TeamsDrawn(const Matches& a, const Matches& b) {
  // A multiset, so a team drawn twice is counted twice; empty seats (0) are skipped.
  std::multiset<int> seen;
  for (const Matches* m : {&a, &b}) {
    for (auto [home, away] : *m) {
      if (home) seen.insert(home);
      if (away) seen.insert(away);
    }
  }
  return seen;
}

// A sitter seated at a section's spare table still belongs to that section next round.
TEST_F(DrawTest, WithinSectionCountsTheSpareTable) {
  // Team 1 is seated as a sitter at table 4, the first section's spare table; round 3 within
  // sections must still count it in the first section.
  Build({.tables = {3, 3}});
  ASSERT_TRUE(Draw(1));
  testing::ScoreRound(ws, 1);
  ws.Current().SitterTeams(1) = 1;
  ws.Current().SitterValues(1) = 4;  // the spare table of the first section
  ranking.order = {1, 3, 5, 2, 4, 6, 7, 9, 11, 8, 10, 12};
  ASSERT_TRUE(Draw(2));
  ASSERT_EQ(Tables(1, 2)[3], Match(1, 3));
  testing::ScoreRound(ws, 2);
  options.within_section = true;
  options.remove_top3_fix = true;  // the top of each section has met its next two
  ASSERT_TRUE(Draw(3)) << ui.LastMessage();
  // Each team exactly once across both sections.
  const std::multiset<int> every{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  EXPECT_EQ(TeamsDrawn(Tables(1, 3), Tables(3, 3)), every);
  EXPECT_EQ(Tables(1, 3)[3].first, 1);
  for (auto [home, away] : Tables(3, 3)) {
    EXPECT_TRUE(home == 0 || home > 6) << home;
    EXPECT_TRUE(away == 0 || away > 6) << away;
  }
}

// A draw that would leave a present team out, or draw it twice, stops and names the teams.
TEST_F(DrawTest, WithinSectionStopsWhenATeamIsInNoSectionOrInTwo) {
  // After this edit team 1 is listed in both sections and team 7 in none, so the within-section
  // draw must refuse.
  Build({.tables = {3, 3}});
  ASSERT_TRUE(Draw(1));
  testing::ScoreRound(ws, 1);
  // Hand-made inconsistency: team 1 also listed in the second section, team 7 nowhere.
  ws.image.Event(Component(3)).Assigns(1, 1, 1) = 1;
  const Matches before = Tables(1, 2);
  options.within_section = true;
  EXPECT_FALSE(Draw(2));
  EXPECT_EQ(ui.LastMessage(),
            "Unable to do the Round 2 Draw.\r\nTeams in no Section: 7\r\n"
            "Teams in two Sections: 1");
  EXPECT_EQ(Tables(1, 2), before);
  EXPECT_EQ(ws.Current().LastAssignedRound, 1);
}

// Round 1 is left unscored, so the draw asks about its outstanding results, and a No stops it.
TEST_F(DrawTest, UnfinishedPreviousRoundAsksBeforeDrawing) {
  Build({.tables = {2}});
  ASSERT_TRUE(Draw(1));
  ui.Expect("16 results outstanding: Are you sure you want to Assign?", kAnswerNo);
  EXPECT_FALSE(Draw(2));
  EXPECT_EQ(ws.Current().LastAssignedRound, 1);
}

// Round 2 is redrawn after a score was typed for it; round 1 is complete, so no question is asked,
// and the redraw clears round 2's scores.
TEST_F(DrawTest, RedrawingAStartedRoundWarnsOnlyAboutThePreviousRoundAndWipesItsScores) {
  Build({.tables = {3}});
  ASSERT_TRUE(Draw(1));
  testing::ScoreRound(ws, 1);
  ranking.order = {1, 3, 5, 2, 4, 6};
  ASSERT_TRUE(Draw(2));
  const int primary = Component(1);
  ws.image.Contracts(primary).Cell(5, 1).Score = 100;  // a score of round 2 (boards 5..8)
  ASSERT_TRUE(RoundStarted(ws, 2));
  ranking.order = {6, 5, 4, 3, 2, 1};
  options.remove_top3_fix = true;
  ASSERT_TRUE(Draw(2));  // no question: round 1 is complete
  EXPECT_FALSE(RoundStarted(ws, 2));
  EXPECT_EQ(ws.image.Contracts(primary).Cell(5, 1).Score, kUnscored);
  EXPECT_EQ(Tables(1, 2), (Matches{{4, 6}, {2, 5}, {1, 3}, {0, 0}}));
}

// Match results typed for the old pairing must not stand against the new opponents.
TEST_F(DrawTest, RedrawingARoundWipesItsTypedMatchResults) {
  // Typed match scores of the round being redrawn are reset to kNoMatchScore.
  Build({.tables = {3}, .results_mode = 2});
  ASSERT_TRUE(Draw(1));
  ws.image.Event(Component(1)).MatchScoreX100(2, 1) = 1500;
  ws.image.Event(Component(2)).MatchScoreX100(2, 1) = 500;
  ASSERT_TRUE(RoundStarted(ws, 1));
  ASSERT_TRUE(Draw(1));
  EXPECT_FALSE(RoundStarted(ws, 1));
  EXPECT_EQ(ws.image.Event(Component(2)).MatchScoreX100(2, 1), kNoMatchScore);
}

// Two sessions of one round each; position 3 is the second session's primary. Without
// allow_rematch, round 1's 1 v 2 and 3 v 4 force 1 v 3 and 2 v 4; with it the first session's
// meetings no longer count.
TEST_F(DrawTest, AllowRematchCountsOnlyThisSessionsMeetings) {
  Build({.tables = {2}, .rounds = {1, 1}});
  ASSERT_TRUE(Draw(1));
  testing::ScoreRound(ws, 1);
  ASSERT_TRUE(Draw(2));
  EXPECT_EQ(Tables(3, 2), (Matches{{1, 3}, {2, 4}, {0, 0}}));
  options.allow_rematch = true;
  ASSERT_TRUE(Draw(2));
  EXPECT_EQ(Tables(3, 2), (Matches{{1, 2}, {3, 4}, {0, 0}}));
}

// Australian round 1 pairs the top half with the bottom half: 1 v 5 through 4 v 8.
TEST_F(DrawTest, ZigzagPairsTheTopHalfWithTheBottomHalfInRoundOne) {
  Build({.tables = {4}, .australian = true});
  ASSERT_TRUE(Draw(1));
  EXPECT_EQ(Tables(1, 1), (Matches{{1, 5}, {2, 6}, {3, 7}, {4, 8}, {0, 0}}));
}

// Seven teams: the first four zigzag into 1 v 3 and 2 v 4, and 5, 6, 7 form the triple.
TEST_F(DrawTest, ZigzagWithSevenTeamsLeavesTheLastThreeForTheTriple) {
  Build({.tables = {4}, .australian = true});
  SetMissing({8});
  ui.Expect(kLongTripleQuestion(1), kAnswerYes);
  ASSERT_TRUE(Draw(1));
  EXPECT_EQ(Tables(1, 1), (Matches{{1, 3}, {2, 4}, {5, 7}, {6, 5}, {7, 6}}));
}

// The even block is zigzagged and an odd remainder of three is left in order: seven teams from 11
// give 11, 13, 12, 14, then 15, 16, 17.
TEST(ZigzagOrder, EvenAndOddBlocks) {
  EXPECT_EQ(ZigzagOrder(8, 1), (std::vector<int>{1, 5, 2, 6, 3, 7, 4, 8}));
  EXPECT_EQ(ZigzagOrder(7, 11), (std::vector<int>{11, 13, 12, 14, 15, 16, 17}));
  EXPECT_EQ(ZigzagOrder(3, 1), (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(ZigzagOrder(0, 1).empty());
}

// Sitter 5 sits at table 1 of the first section but ranks into the second (Csec/Dsec), so that
// section fails after the first section's tables were written; the round stays unassigned with
// scope 0.
TEST_F(DrawTest, FailureInTheSecondSectionKeepsTheFirstPlacedAndTheRoundUnassigned) {
  Build({.tables = {2, 2}});
  ASSERT_TRUE(Draw(1));
  testing::ScoreRound(ws, 1);
  ws.Current().SitterTeams(1) = 5;  // seated at table 1, in the first section
  ws.Current().SitterValues(1) = 1;
  ASSERT_FALSE(Draw(2));
  EXPECT_EQ(ui.LastMessage(), "Please reseat Sitter Team 5 at a table in the Csec/Dsec Section");
  EXPECT_EQ(Tables(1, 2), (Matches{{1, 3}, {2, 4}, {0, 0}}));
  EXPECT_EQ(Tables(3, 2), (Matches{{0, 0}, {0, 0}, {0, 0}}));
  EXPECT_EQ(ws.Current().LastAssignedRound, 1);
  EXPECT_EQ(ws.Current().RoundDrawScope(2), 0);
}

}  // namespace
}  // namespace swiss
