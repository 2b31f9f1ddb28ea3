// The missing-scores listing and view, and the score-entry help table.
#include "entry/missing_scores.h"

#include <gtest/gtest.h>

#include "entry/score_entry_help.h"
#include "entry_fixture.h"
#include "movement/draw_event_builder.h"
#include "movement/swiss_draw.h"
#include "support/test_workspace.h"

namespace swiss {
namespace {

using testing::kMirrorSlot;
using testing::kPrimarySlot;

// Each test builds its event in the test workspace's image and then reads the rows that
// BMShowScores writes into rows_.
class MissingScoresTest : public ::testing::Test {
 protected:
  // Writes the score straight into the in-memory contract image of a slot, narrowed to int16_t.
  // Nothing is saved, so the listing sees exactly these cells.
  void Score(int slot, int board, int table, int score) {
    ws_.image.Contracts(slot).Cell(board, table).Score = static_cast<int16_t>(score);
  }
  swiss::testing::TestWorkspace tw_;
  // Members are built in declaration order, so tw_ exists before this reference to its workspace
  // is bound.
  Workspace& ws_ = tw_.ws();
  std::vector<MissingRow> rows_;
};

TEST_F(MissingScoresTest, ListsUnscoredBoardsBySectionRoundTableBoard) {
  testing::MakeSwissEvent(ws_, {.tables = 2, .rounds = 2, .board_set = 2, .save = false});
  for (int b : {1, 2}) {
    Score(kPrimarySlot, b, 1, 420);
    Score(kPrimarySlot, b, 2, 420);
    Score(kMirrorSlot, b, 1, -420);
  }
  // After the rows come the round, the section (0 for all) and whether to list every board. In
  // round 1 only the mirror's table 2 is left unscored, so just its two boards are missing.
  EXPECT_EQ(BMShowScores(ws_, rows_, 1, 0, false), 2);
  EXPECT_EQ(rows_[0], (MissingRow{"A -  2", " 1", "4", "3", " 1", ""}));
  EXPECT_EQ(rows_[1], (MissingRow{"A -  2", " 1", "4", "3", " 2", ""}));

  // Round 1 with every board listed, scored or not: 2 slots x 2 tables x 2 boards = 8.
  EXPECT_EQ(BMShowScores(ws_, rows_, 1, 0, true), 8);  // "Round Data": every board in play
  // Round 0 takes all rounds: the 2 missing cells of round 1 plus all 8 of round 2, where nothing
  // was scored.
  EXPECT_EQ(BMShowScores(ws_, rows_, 0, 0, false), 2 + 8);
  // Rows run by round, so the last one is board 4 of table 2 in round 2.
  EXPECT_EQ(rows_.back(), (MissingRow{"A -  2", " 2", "4", "3", " 4", ""}));
  EXPECT_EQ(BMShowScores(ws_, rows_, 15, 0, true), 0);  // beyond the event's rounds
  EXPECT_EQ(BMShowScores(ws_, rows_, 0, 2, true), 0);   // no second section
}

TEST_F(MissingScoresTest, SkipsTablesWithoutAMatchAndListsTriplesWithTheirBoards) {
  testing::MakeSwissEvent(ws_, {.tables = 3, .rounds = 1, .board_set = 4, .save = false});
  for (int slot : {kPrimarySlot, kMirrorSlot}) {
    ws_.image.Event(slot).Assigns(3, 1, 3) = 0;  // table 3 sits out
  }
  // Table 3 has no match in either slot, so the count is 2 slots x 2 tables x 4 boards = 16.
  EXPECT_EQ(BMShowScores(ws_, rows_, 1, 1, true), 2 * 2 * 4);

  testing::MakeSwissEvent(ws_, {.tables = 3, .rounds = 1, .board_set = 4, .save = false});
  for (int slot : {kPrimarySlot, kMirrorSlot}) {
    ws_.image.Event(slot).TripleFirstTable(1) = 1;
    ws_.image.Event(slot).TripleKind(1) = 2;  // short triple: ShortSet (2) boards a match
  }
  // A short triple starting at table 1 gives each of the three tables 2 boards: 2 slots x 3 tables
  // x 2 boards = 12.
  EXPECT_EQ(BMShowScores(ws_, rows_, 1, 1, false), 2 * 3 * 2);
  EXPECT_EQ(rows_[0][5], "Short");
  // Rows 0 and 1 are boards 1 and 2 of the primary's table 1, so row 2 is its second table and row
  // 6 is the mirror's first.
  EXPECT_EQ(rows_[2][4], " 3");  // second triple table of the primary plays the next set
  EXPECT_EQ(rows_[6][4], " 3");  // first triple table of the mirror does

  for (int slot : {kPrimarySlot, kMirrorSlot}) ws_.image.Event(slot).TripleKind(1) = 1;
  // A long triple plays the whole set of 4 at each table: 2 x 3 x 4 = 24.
  EXPECT_EQ(BMShowScores(ws_, rows_, 1, 1, false), 2 * 3 * 4);
  EXPECT_EQ(rows_[0][5], "Long");
}

TEST_F(MissingScoresTest, AmericanMovementListsBoardsAsPlayed) {
  testing::MakeSwissEvent(ws_, {.tables = 2, .rounds = 1, .board_set = 3, .save = false});
  ws_.Current().American = kTrue;
  ws_.image.Event(kPrimarySlot).HighBoard = 24;
  // Each of the two slots lists 2 tables of 3 boards. HighBoard 24 leaves room for table 2's own
  // set.
  EXPECT_EQ(BMShowScores(ws_, rows_, 1, 1, false), 6 + 6);
  EXPECT_EQ(rows_[3][4], " 4");  // table 2 plays boards 4..6
}

// In a later session of a multi-section Australian event the scorers know the teams by pair
// numbers: a table is named by its North-South pair, and each team shows both numbers.
TEST_F(MissingScoresTest, AustralianMultiSectionShowsPairNumbersWithTheTeams) {
  testing::BuildDrawEvent(ws_, {.tables = {2}, .rounds = {1, 1}, .australian_multi = true});
  testing::FixedRanking ranking;
  DrawOptions options;
  ASSERT_TRUE(DrawRound(ws_, ranking, 1, options, false));
  testing::ScoreRound(ws_, 1);
  ASSERT_TRUE(DrawRound(ws_, ranking, 2, options, false));
  // The record in the slot that the control event lists third. Its assignments give the pair
  // numbers that the session-2 row must show.
  const EventRecord& primary = ws_.image.Event(ws_.Current().SectionSlots(3));
  const std::string home = std::to_string(primary.Assigns(1, 2, 1));
  const std::string away = std::to_string(primary.Assigns(1, 2, 2));
  // Round data lists every board of the session, so the count does not depend on which teams were
  // drawn.
  ASSERT_EQ(BMShowScores(ws_, rows_, 2, 0, true), 4 * 4);
  EXPECT_EQ(rows_[0], (MissingRow{"Asec -  1", " 2", "1  (" + home + ")", "2  (" + away + ")",
                                  " 1", ""}));
  // Round 1 is session 1, where pair and team numbers are the same.
  ASSERT_GT(BMShowScores(ws_, rows_, 1, 0, true), 0);
  // Session 1's first assignment appears both as the table's number and in brackets.
  const std::string first = std::to_string(ws_.image.Event(ws_.Current().SectionSlots(1)).Assigns(1, 1, 1));
  EXPECT_EQ(rows_[0][2], first + "  (" + first + ")");
}

TEST_F(MissingScoresTest, ViewListsMissingOrAllAndSortsByColumn) {
  testing::MakeSwissEvent(ws_, {.tables = 2, .rounds = 2, .board_set = 2, .save = false});
  ws_.EventTitle = "Event 1   Winter Swiss";
  Score(kPrimarySlot, 1, 1, 100);
  MissingScoresScreen view(ws_);
  // Form_Load fills the caption, the round list and the entry count from the current event.
  view.Form_Load();
  EXPECT_EQ(view.caption, "Event 1   Winter Swiss");
  // The round list holds Round All plus rounds 1 to 20, whatever the event's own round count.
  ASSERT_EQ(view.cboRound.size(), 21u);
  EXPECT_EQ(view.cboRound[0], "Round All");
  EXPECT_EQ(view.cboRound[20], "Round 20");
  // Missing entries over all rounds: 2 slots x 2 tables x 2 boards x 2 rounds = 16 cells, less the
  // one scored, = 15.
  EXPECT_EQ(view.lblEntries, "15");
  // Round Data counts every cell, scored or not: 16.
  view.optRoundData_Click();
  EXPECT_EQ(view.lblEntries, "16");
  // Index 2 picks round 2, whose 8 cells are all unscored, so switching back to the missing list
  // keeps 8.
  view.cboRound_Click(2);
  EXPECT_EQ(view.lblEntries, "8");
  view.optMissing_Click();
  EXPECT_EQ(view.lblEntries, "8");
  // The first click on the board column sorts it rising and a second click on the same column
  // reverses it, so round 2's boards 3 and 4 swap at the top.
  view.lvwScores_ColumnClick(4);
  EXPECT_EQ(view.lvwScores.front()[4], " 3");
  view.lvwScores_ColumnClick(4);
  EXPECT_EQ(view.lvwScores.front()[4], " 4");
}

TEST(ScoreEntryHelp, RowsAsTheyStand) {
  // The table is fixed text, checked entry by entry together with its leading spaces. Row 20 is a
  // heading that has no meaning text.
  const auto& rows = SetScoreEntryTable();
  ASSERT_EQ(rows.size(), 24u);
  EXPECT_EQ(rows.front().score, " 0");
  EXPECT_EQ(rows.front().meaning, " Pass");
  EXPECT_EQ(rows[9].meaning, "Bridge Result of 420 to NS");
  EXPECT_EQ(rows[13].meaning,
            " <Level><Denomination><Result><Declarer><Optional Lead>  Spaces/Case ignored");
  EXPECT_EQ(rows[20].score, " US Style");
  EXPECT_EQ(rows[20].meaning, "");
  EXPECT_EQ(rows.back().meaning, " 6Dx by N, making 10 Tricks");
}

}  // namespace
}  // namespace swiss
