// The score-entry screen model: entry forms, checks, commands, card texts and saving.
#include "entry/scores_screen.h"

#include <gtest/gtest.h>

#include "app/error.h"
#include "app/startup.h"
#include "entry_fixture.h"
#include "scoring/match_tables.h"
#include "scoring/score_tables.h"
#include "store/data_files.h"
#include "store/image_records.h"
#include "support/test_workspace.h"

namespace swiss {
namespace {

using testing::EventSpec;
using testing::kMirrorSlot;
using testing::kPrimarySlot;

// Each test opens a generated Swiss event through the screen's own Form_Load and drives it as the
// keyboard would. It then reads the stored images, the card and the scripted UI's messages.
class ScoresScreenTest : public ::testing::Test {
 protected:
  // The default spec gives 3 rounds and a set of 4 boards, as the first test shows. An ASSERT in
  // this void helper ends only the helper, so a failed load lets the calling test run on.
  void Open(const EventSpec& spec = {}) {
    testing::MakeSwissEvent(ws_, spec);
    ASSERT_TRUE(screen_.Form_Load());
  }
  // Reads the stored image rather than the card, so a check sees what an entry really wrote.
  const ScoreCell& Cell(int board, int table = 1, int slot = kPrimarySlot) {
    return ws_.image.Contracts(slot).Cell(board, table);
  }
  // Card rows are counted from 1 here. at() throws rather than read past the card.
  const CardRow& Row(int row) { return screen_.card.at(static_cast<size_t>(row - 1)); }
  // The event as a second program run on the same data folder loads it.
  void OpenAgain(Workspace& other) {
    // A separate workspace initialised on the same data folder sees only what reached disk, not
    // the first workspace's memory.
    StartupOptions options;
    options.data_folder = tw_.data_folder();
    ASSERT_TRUE(CommonInitialise(other, options));
    ASSERT_TRUE(LoadNewEvent(other, testing::kControlSlot));
  }
  // Puts the editor on the row of a board as played and types the entry.
  bool Enter(int board, std::string_view keys) {
    // RowOfBoard turns a board number as played into a card row, so a triple's board 5 can sit on
    // row 1. TypeEntry returns false when the entry is refused.
    screen_.row = screen_.RowOfBoard(board);
    return screen_.TypeEntry(keys);
  }

  swiss::testing::TestWorkspace tw_;
  Workspace& ws_ = tw_.ws();
  ScriptedUi& ui_ = tw_.ui();
  // Built after tw_ and ws_ by declaration order, so the screen gets a live workspace.
  ScoresScreen screen_{ws_};
};

TEST_F(ScoresScreenTest, ShowsTheCardOfTheFirstTableAndRound) {
  Open();
  // One entry per section slot, the primary and its mirror, both named A.
  EXPECT_EQ(screen_.cboSection, std::vector<std::string>({"A", "A"}));
  EXPECT_EQ(screen_.cboRound, std::vector<int>({1, 2, 3}));
  EXPECT_EQ(screen_.table(), 1);
  ASSERT_EQ(screen_.card.size(), 4u);
  EXPECT_EQ(screen_.card_columns,
            std::vector<std::string>(
                {"Bd", "Vul", "Contract", "D", "Lead", "NS+", "NS-", "NSImp", "EWImp", "Score"}));
  // Row 2 shows board 2, where North-South are vulnerable.
  EXPECT_EQ(Row(2).cells[kColBd], "2");
  EXPECT_EQ(Row(2).cells[kColVul], "NS");
  // Each summary row holds the side, the team, and then scores that start at zero while no board
  // is scored.
  EXPECT_EQ(screen_.summary[0], (SummaryRow{"NS", "1", "0", "0", ""}));
  EXPECT_EQ(screen_.summary[1], (SummaryRow{"EW", "2", "0", "0", ""}));
  EXPECT_EQ(screen_.row, 1);
}

TEST_F(ScoresScreenTest, OmitLastZeroMultipliesPlainNumbersByTen) {
  Open();
  // With this option a plain number is taken as a tenth of the score, so 420 would mean 4200 and
  // is refused, while 42 becomes 420.
  screen_.chkNoTrailZeros = true;
  EXPECT_FALSE(Enter(1, "420"));
  EXPECT_EQ(ui_.LastMessage(), "Illegal Score");
  EXPECT_EQ(ui_.beeps(), 1);
  EXPECT_EQ(Cell(1).Score, kUnscored);
  EXPECT_EQ(screen_.row, 1);  // the editor stays, emptied
  EXPECT_EQ(screen_.txtScore, "");
  EXPECT_TRUE(Enter(1, "42"));
  EXPECT_EQ(Cell(1).Score, 420);
  EXPECT_EQ(Row(1).cells[kColNSPlus], "420");
  // An accepted entry moves the editor to the next row.
  EXPECT_EQ(screen_.row, 2);
}

TEST_F(ScoresScreenTest, NumbersTooLargeForAnyScoreAreIllegalAndCleared) {
  Open();
  // The 400-digit string is refused and cleared just like the five-digit ones. SCOPED_TRACE shows
  // only the first 10 characters to keep the trace short.
  const std::string too_long(400, '9');
  for (const std::string& keys : {too_long, std::string("99999"), std::string("-99999")}) {
    SCOPED_TRACE(keys.substr(0, 10));
    EXPECT_FALSE(Enter(1, keys));
    EXPECT_EQ(screen_.txtScore, "");
    EXPECT_EQ(Cell(1).Score, kUnscored);
  }
  EXPECT_EQ(ui_.LastMessage(), "Illegal Score");
  EXPECT_TRUE(Enter(1, "420"));  // nothing of the refused digits is left over
  EXPECT_EQ(Cell(1).Score, 420);
}

TEST_F(ScoresScreenTest, AFailedSaveKeepsTheEntryInTheCellAndSaysSo) {
  Open();
  // The hook throws on each save step, so the entry fails after it was checked. The image keeps
  // its unscored cell and the typed text stays in the editor.
  SetSaveFaultHook(ws_, [](const SaveStep&) { throw AppError(28, "No space left on device"); });
  EXPECT_FALSE(Enter(1, "420"));
  EXPECT_EQ(screen_.txtScore, "420");
  EXPECT_EQ(Cell(1).Score, kUnscored);  // the card shows what is stored
  EXPECT_EQ(Row(1).cells[kColNSPlus], "");
  ASSERT_GE(ui_.messages().size(), 2u);
  // The failure's own text comes one message before the closing advice.
  EXPECT_NE(ui_.messages()[ui_.messages().size() - 2].find("No space left on device"),
            std::string::npos);
  EXPECT_EQ(ui_.LastMessage(),
            "The score was not saved. It is still in the cell: press Enter to try again.");
  SetSaveFaultHook(ws_, {});
  // An empty entry here saves the text left in the editor, not a repeat of an earlier board.
  EXPECT_TRUE(screen_.TypeEntry(""));  // Enter saves what is still in the cell
  EXPECT_EQ(Cell(1).Score, 420);
  EXPECT_EQ(screen_.txtScore, "");
}

TEST_F(ScoresScreenTest, VulnerabilityCheckOnBoardTwo) {
  Open();
  // Both minus forms mean an East-West score. 620 needs a vulnerable side, and East-West are not
  // vulnerable on board 2.
  for (const char* typed : {"-620", "620-"}) {
    SCOPED_TRACE(typed);
    ui_.ClearMessages();
    EXPECT_FALSE(Enter(2, typed));
    EXPECT_EQ(ui_.LastMessage(), "Illegal Score");
    EXPECT_EQ(Cell(2).Score, kUnscored);
  }
  // With the check turned off, the score is stored as typed.
  screen_.chkOmitVulCheck = true;
  EXPECT_TRUE(Enter(2, "620-"));
  EXPECT_EQ(Cell(2).Score, -620);
  EXPECT_EQ(Row(2).cells[kColNSMinus], "620");
  EXPECT_TRUE(Enter(3, "-620"));  // board 3: East-West vulnerable, legal anyway
  EXPECT_EQ(Cell(3).Score, -620);
}

TEST_F(ScoresScreenTest, ContractEntryStoresItsParts) {
  Open();
  // Lower case is accepted. Down one doubled, not vulnerable, on board 1 is 100 to East-West, so
  // the score is -100.
  EXPECT_TRUE(Enter(1, "4hx-1n"));
  const ScoreCell& c = Cell(1);
  EXPECT_EQ(c.Score, -100);
  EXPECT_EQ(c.ContractCode, EncodeContract("4Hx"));
  EXPECT_EQ(c.Declarer.Get(), "N");
  // The result code goes to the boards image, apart from the score, contract and declarer, which
  // are in the contracts image.
  EXPECT_EQ(ws_.image.Boards(kPrimarySlot).Cell(1, 1).ResultCode, EncodeResult("-1"));
  EXPECT_EQ(Row(1).cells[kColContract], "4Hx-1");
  EXPECT_EQ(Row(1).cells[kColD], "N");
  EXPECT_EQ(Row(1).cells[kColNSMinus], "100");

  // One notrump making two by West is 120 to East-West. The trailing 6H is the lead.
  EXPECT_TRUE(Enter(2, "1N+1W6H"));
  EXPECT_EQ(Cell(2).Score, -120);
  EXPECT_EQ(Row(2).cells[kColContract], "1NT+1");
  EXPECT_EQ(Row(2).cells[kColLead], "6H");
  // Plus 4 on a four-level contract asks for 14 tricks, and XYZ is no contract. Both give the same
  // message.
  EXPECT_FALSE(Enter(3, "4S+4N"));
  EXPECT_EQ(ui_.LastMessage(), "Invalid contract details");
  EXPECT_FALSE(Enter(3, "XYZ"));
  EXPECT_EQ(ui_.LastMessage(), "Invalid contract details");
}

TEST_F(ScoresScreenTest, USStyleCountsTricksOverSix) {
  Open();
  // In US style the result counts tricks over six: 4H4S is ten tricks, exactly the contract, for
  // 420.
  screen_.chkUSStyle = true;
  EXPECT_TRUE(Enter(1, "4H4S"));
  EXPECT_EQ(Cell(1).Score, 420);
  EXPECT_FALSE(Enter(2, "4S3N"));
  EXPECT_EQ(ui_.LastMessage(), "Invalid contract details");
}

TEST_F(ScoresScreenTest, EnterOnAnEmptyCellRepeatsOnlyOnUnscoredBoards) {
  Open();
  // Enter on an empty cell repeats the last accepted contract, scored afresh for the board it
  // lands on.
  EXPECT_FALSE(Enter(1, ""));  // nothing to repeat yet
  EXPECT_EQ(ui_.LastMessage(), "Invalid contract details");
  // Nine tricks in 3NT by South, not vulnerable, is 400.
  EXPECT_TRUE(Enter(1, "3NT9S"));
  EXPECT_EQ(screen_.row, 2);
  EXPECT_TRUE(screen_.TypeEntry(""));  // Enter on unscored board 2: repeats 3NT= by S,
  EXPECT_EQ(Cell(2).Score, 600);       // scored for board 2, where North-South are vulnerable
  EXPECT_EQ(Row(2).cells[kColContract], "3NT=");
  // Board 1 already holds 400, so Enter there keeps it and only moves on.
  screen_.row = 1;
  EXPECT_TRUE(screen_.TypeEntry(""));  // scored board: nothing stored, the editor moves on
  EXPECT_EQ(Cell(1).Score, 400);
  EXPECT_EQ(screen_.row, 2);
  // Board 3 is East-West vulnerable, so the repeat scores 400 for North-South.
  EXPECT_TRUE(Enter(3, "."));  // "." repeats as well
  EXPECT_EQ(Cell(3).Score, 400);
}

TEST_F(ScoresScreenTest, ArtificialScoreAndDelete) {
  Open();
  // The split is kept in the score cell as its own stored code, and the card shows the two
  // percentages.
  EXPECT_TRUE(Enter(1, "40/60"));
  EXPECT_EQ(Cell(1).Score, 14060);
  EXPECT_EQ(Row(1).cells[kColNSPlus], "40%");
  EXPECT_EQ(Row(1).cells[kColNSMinus], "60%");
  // 0 is a passed-out board, shown as Pass and Out.
  EXPECT_TRUE(Enter(2, "0"));
  EXPECT_EQ(Row(2).cells[kColNSPlus], "Pass");
  EXPECT_EQ(Row(2).cells[kColNSMinus], "Out");

  // d deletes board 1's score without Enter, and the editor moves to the next row.
  EXPECT_TRUE(Enter(1, "d"));  // a command letter accepts at once
  EXPECT_EQ(Cell(1).Score, kUnscored);
  EXPECT_EQ(Row(1).cells[kColNSPlus], "");
  EXPECT_EQ(screen_.row, 2);
}

TEST_F(ScoresScreenTest, EveryEntryRescoresTheMatch) {
  Open();
  EXPECT_FALSE(Enter(1, "620"));  // board 1: nobody vulnerable
  EXPECT_EQ(ui_.LastMessage(), "Illegal Score");
  // Four spades with two overtricks by North, not vulnerable, is 480 to team 1 sitting
  // North-South.
  EXPECT_TRUE(Enter(1, "4S+2N"));  // 480
  // Section index 1 is the mirror card, where the adjustment lists are hidden.
  screen_.cboSection_Click(1);     // the mirror: teams 2 (NS) v 1
  EXPECT_EQ(screen_.summary[0][1], "2");
  EXPECT_FALSE(screen_.adjustments_visible);
  EXPECT_TRUE(Enter(1, "4S=N"));  // 420 for team 2 at the other table: team 1 gains 60 = 2 IMPs
  // The first IMP column belongs to the card's North-South team, here team 2, so it shows -2.
  EXPECT_EQ(Row(1).cells[kColImp1], "-2");
  EXPECT_EQ(Row(1).cells[kColImp2], "2");
  EXPECT_EQ(screen_.summary[1][2], "2");  // team 1's MPs
  screen_.cboSection_Click(0);
  EXPECT_EQ(Row(1).cells[kColImp1], "2");
  EXPECT_EQ(screen_.summary[0][2], "2");
  // Any nonzero VP total shows the match was rescored from the IMPs.
  std::string vps = screen_.summary[0][3];
  EXPECT_NE(vps, "0");

  // Deleting the board clears its IMPs and puts the MPs and VPs back to zero.
  EXPECT_TRUE(Enter(1, "D"));
  EXPECT_EQ(Row(1).cells[kColImp1], "");
  EXPECT_EQ(screen_.summary[0][2], "0");
  EXPECT_EQ(screen_.summary[0][3], "0");
}

TEST_F(ScoresScreenTest, ArrowSwitchExchangesTheTeamsOfOneBoard) {
  Open();
  EXPECT_TRUE(Enter(1, "420"));
  // ui_.Expect queues the answer to the named question. No leaves the teams as they were.
  ui_.Expect("Pls confirm Arrowswitch", kAnswerNo);
  EXPECT_TRUE(Enter(1, "A"));
  EXPECT_EQ(ws_.image.Boards(kPrimarySlot).Cell(1, 1).NSTeam, 1);
  ui_.Expect("Pls confirm Arrowswitch", kAnswerYes);
  // Yes swaps the teams of board 1 at table 1 in the boards image.
  EXPECT_TRUE(Enter(1, "a"));
  EXPECT_EQ(ws_.image.Boards(kPrimarySlot).Cell(1, 1).NSTeam, 2);
  EXPECT_EQ(ws_.image.Boards(kPrimarySlot).Cell(1, 1).EWTeam, 1);
  // Board 1 at the mirror table now has team 2 North-South as well: 420 against 170.
  screen_.cboSection_Click(1);
  ui_.Expect("Pls confirm Arrowswitch", kAnswerYes);
  EXPECT_TRUE(Enter(1, "A"));
  // 420 against 170 is 250, or 6 IMPs. The A in front of the IMPs appears on the arrow-switched
  // board.
  EXPECT_TRUE(Enter(1, "170"));
  EXPECT_EQ(Row(1).cells[kColImp1], "A-6");
  screen_.cboSection_Click(0);
  EXPECT_EQ(Row(1).cells[kColImp1], "A6");
  EXPECT_EQ(Row(1).cells[kColImp2], "A-6");
  // Every queued answer must have been asked for.
  EXPECT_TRUE(ui_.AllAnswered());
}

TEST_F(ScoresScreenTest, NextAndPreviousTableWrap) {
  Open({.tables = 3});
  EXPECT_EQ(screen_.cboTable.size(), 6u);  // one per team slot
  EXPECT_TRUE(Enter(1, "420"));
  // * moves to the next table and / back again. Then p steps back past table 1 to the last entry,
  // 6, and N steps forward past 6 to 1.
  EXPECT_TRUE(screen_.TypeEntry("*"));
  EXPECT_EQ(screen_.table(), 2);
  EXPECT_TRUE(screen_.TypeEntry("/"));
  EXPECT_TRUE(screen_.TypeEntry("p"));
  EXPECT_EQ(screen_.table(), 6);
  EXPECT_TRUE(screen_.TypeEntry("N"));
  EXPECT_EQ(screen_.table(), 1);
  // Board 1 of table 1 was scored, so the editor lands on board 2.
  EXPECT_EQ(screen_.row, 2);  // the first unscored board
  // Choosing a table forgets the previous entry: Enter has nothing to repeat.
  EXPECT_FALSE(screen_.TypeEntry(""));
  EXPECT_EQ(ui_.LastMessage(), "Invalid contract details");
}

TEST_F(ScoresScreenTest, AutoNextTableWrapsAndReportsACompleteRound) {
  Open({.tables = 2, .board_set = 2});
  // With auto board the editor follows the scoring from table to table.
  screen_.chkAutoBoard = true;
  screen_.cboTable_Click(1);  // table 2
  EXPECT_TRUE(Enter(1, "420"));
  EXPECT_EQ(screen_.table(), 2);  // this table still has an unscored board
  ui_.Expect("Move to next unscored Table?", kAnswerYes);
  // Table 2's last unscored board is filled, so the screen asks once before it moves on.
  EXPECT_TRUE(Enter(2, "-100"));
  EXPECT_EQ(screen_.table(), 1);  // wrapped round to table 1
  EXPECT_TRUE(Enter(1, "140"));
  EXPECT_TRUE(Enter(2, "-110"));
  // A completed round is reported without any further question, because no other answer was queued
  // and all of them were used.
  EXPECT_EQ(ui_.LastMessage(), "All Tables in Section A scored for Round 1");
  EXPECT_EQ(screen_.table(), 1);
  EXPECT_TRUE(ui_.AllAnswered());
}

TEST_F(ScoresScreenTest, EveryAcceptedEntryIsOnDiskAtOnce) {
  Open();
  EXPECT_TRUE(Enter(1, "4S=N"));
  EXPECT_TRUE(Enter(2, "50/50"));
  swiss::testing::TestWorkspace other(false);
  Workspace& ws2 = other.ws();
  ASSERT_NO_FATAL_FAILURE(OpenAgain(ws2));
  // Both entries are read back from disk: the contract with its code, and the split with its
  // stored code.
  EXPECT_EQ(ws2.image.Contracts(kPrimarySlot).Cell(1, 1).Score, 420);
  EXPECT_EQ(ws2.image.Contracts(kPrimarySlot).Cell(1, 1).ContractCode, EncodeContract("4S"));
  EXPECT_EQ(ws2.image.Contracts(kPrimarySlot).Cell(2, 1).Score, 15050);
}

// An entry saves only the records it noted as touched; whatever it changed must still all be on
// disk, for plain, weighted and deleted scores in both components.
TEST_F(ScoresScreenTest, AnEntrySavesEverythingItChanged) {
  Open();
  // Two weighted parts of 60 and 40 percent add to 100, so the W entries below can be stored.
  screen_.adjust.box[0] = {"60", "420", "Both"};
  screen_.adjust.box[1] = {"40", "-50", "Both"};
  // Each entry is typed at the given section index and board: plain, weighted, split, replaced,
  // mirrored and deleted scores, so each of these kinds of record write is checked.
  const struct {
    int section;
    int board;
    const char* keys;
  } entries[] = {{0, 1, "4S=N"}, {0, 3, "W"}, {0, 2, "50/50"}, {0, 3, "110"},
                 {1, 1, "-420"}, {1, 1, "W"}, {1, 1, "D"},     {0, 4, "-100"}};
  for (const auto& e : entries) {
    SCOPED_TRACE(e.keys);
    screen_.cboSection_Click(e.section);
    EXPECT_TRUE(Enter(e.board, e.keys));
    swiss::testing::TestWorkspace other(false);
    Workspace& ws2 = other.ws();
    ASSERT_NO_FATAL_FAILURE(OpenAgain(ws2));
    for (int slot : {testing::kControlSlot, kPrimarySlot, kMirrorSlot}) {
      // Each record of every data file must match, byte for byte, the copy just read from disk,
      // for the control and both components.
      for (DataFile file : kAllDataFiles) {
        EXPECT_EQ(ImageRecordBytes(ws_, file, slot), ImageRecordBytes(ws2, file, slot))
            << "slot " << slot << ", file " << static_cast<int>(file);
      }
    }
  }
}

TEST_F(ScoresScreenTest, LongTripleShowsTheNextSetAtTheSecondTable) {
  testing::MakeSwissEvent(ws_, {.tables = 3, .rounds = 2, .board_set = 4, .save = false});
  for (int slot : {kPrimarySlot, kMirrorSlot}) {
    ws_.image.Event(slot).TripleFirstTable(1) = 1;
    ws_.image.Event(slot).TripleKind(1) = 1;
  }
  BackupEvent(ws_, testing::kControlSlot);
  ASSERT_TRUE(screen_.Form_Load());
  EXPECT_EQ(Row(1).cells[kColBd], "1");
  // The second table of a long triple plays the next set, so its first row shows board 5 while
  // storing it as board 1.
  screen_.cboTable_Click(1);
  EXPECT_EQ(Row(1).cells[kColBd], "5");
  EXPECT_EQ(Row(1).stored, 1);
  EXPECT_EQ(Row(1).cells[kColVul], "NS");  // vulnerability of board 5
  EXPECT_FALSE(Enter(5, "-620"));          // East-West are not vulnerable on board 5
  EXPECT_EQ(ui_.LastMessage(), "Illegal Score");
  EXPECT_TRUE(Enter(5, "-170"));
  // The score lands under board 1 of table 2, the position stored for board 5.
  EXPECT_EQ(ws_.image.Contracts(kPrimarySlot).Cell(1, 2).Score, -170);
  screen_.cboTable_Click(2);
  EXPECT_EQ(Row(1).cells[kColBd], "1");
}

TEST_F(ScoresScreenTest, WeightedScoreStoreShowAndRepeat) {
  Open();
  screen_.adjust.box[0] = {"60", "420", "Both"};
  screen_.adjust.box[1] = {"40", "-50", "Both"};
  EXPECT_TRUE(Enter(1, "W"));
  // W stores the box as a weighted-score code, and the card shows Artf and Score.
  EXPECT_EQ(Cell(1).Score, 8001);
  EXPECT_EQ(Row(1).cells[kColNSPlus], "Artf");
  EXPECT_EQ(Row(1).cells[kColNSMinus], "Score");
  EXPECT_TRUE(Enter(3, "R"));  // stores the box again for board 3
  EXPECT_EQ(Cell(3).Score, 8002);
  // R repeats the box on board 2, where North-South are vulnerable and cannot score 420.
  EXPECT_FALSE(Enter(2, "R"));  // 420 cannot be North-South's on board 2
  EXPECT_EQ(ui_.LastMessage(), "Illegal Score");
  EXPECT_TRUE(Enter(3, "110"));  // a plain score releases the weighted slot
  EXPECT_EQ(Cell(3).Score, 110);
  // SplitSlots(2) is no longer in use once the plain score replaces the weighted one.
  EXPECT_FALSE(IsTrue(ws_.image.Event(kPrimarySlot).SplitSlots(2).InUse));
  screen_.adjust.box = {};
  // S fills the emptied box again from the weighted score stored on board 1.
  EXPECT_TRUE(Enter(1, "S"));
  EXPECT_EQ(screen_.adjust.box[0].cboPercent, "60");
  EXPECT_TRUE(Enter(3, "S"));
  EXPECT_EQ(ui_.LastMessage(), "This is not an Assigned Score");
  screen_.adjust.box = {};
  screen_.adjust.box[0] = {"50", "420", "Both"};
  // A single 50% part does not reach 100, so W is refused.
  EXPECT_FALSE(Enter(3, "W"));
  EXPECT_EQ(ui_.LastMessage(), "Please assign NS/EW Percents to 100% in the Weighted Scores box");
}

TEST_F(ScoresScreenTest, ClearScoresEmptiesTheCardAfterConfirmation) {
  Open();
  EXPECT_TRUE(Enter(1, "420"));
  EXPECT_TRUE(Enter(2, "-100"));
  ui_.Expect("Pls confirm you want to clear all the displayed scores?", kAnswerNo);
  // No keeps the scores. Yes clears every cell shown on the card.
  screen_.cmdClear_Click();
  EXPECT_EQ(Cell(1).Score, 420);
  ui_.Expect("Pls confirm you want to clear all the displayed scores?", kAnswerYes);
  screen_.cmdClear_Click();
  EXPECT_EQ(Cell(1).Score, kUnscored);
  EXPECT_EQ(Cell(2).Score, kUnscored);
  EXPECT_EQ(Row(1).cells[kColNSPlus], "");
}

TEST_F(ScoresScreenTest, AdjustmentListsStoreAndRedraw) {
  Open();
  EXPECT_TRUE(screen_.adjustments_visible);
  // Adjustments show on the primary card. A North-South adjustment of 2 is added to VPs that are
  // otherwise 0.
  screen_.adjust.lists.cboNSAdjust = "2";
  screen_.cboNSAdjust_Click();
  EXPECT_EQ(screen_.summary[0][4], "2");
  EXPECT_EQ(screen_.summary[0][3], "2");
  // The adjustment is saved in the primary's first match-adjust record.
  const MatchAdjust& adj = ws_.image.Event(kPrimarySlot).MatchAdjusts(1);
  EXPECT_TRUE(IsTrue(adj.InUse));
  EXPECT_EQ(adj.NSAdjust, 2.0f);
}

TEST_F(ScoresScreenTest, OptionsComeFromAndGoBackToTheSettings) {
  // The setting is read when the screen loads. AutoBoard is written back by cmdReturn_Click.
  ws_.settings.Save("RMT", "Scoring", "USStyle", "1");
  Open();
  EXPECT_TRUE(screen_.chkUSStyle);
  EXPECT_FALSE(screen_.chkAutoBoard);
  screen_.chkAutoBoard = true;
  screen_.cboSection_Click(1);
  screen_.cmdReturn_Click();
  EXPECT_TRUE(screen_.returned);
  EXPECT_EQ(ws_.settings.GetInt("RMT", "Scoring", "AutoBoard", 0), 1);
  // A new screen on the same workspace opens at the section index the first one left.
  ScoresScreen again(ws_);
  ASSERT_TRUE(again.Form_Load());
  EXPECT_EQ(again.section_index, 1);  // the section position is kept while the program runs
}

TEST_F(ScoresScreenTest, EditingKeysMoveTheEditorRound) {
  Open();
  screen_.row = 4;
  // Down on the last row wraps to the first and drops the typed text.
  screen_.txtScore = "42";
  screen_.txtScore_KeyDown(kKeyDown);
  EXPECT_EQ(screen_.row, 1);
  EXPECT_EQ(screen_.txtScore, "");
  screen_.txtScore_KeyDown(kKeyUp);
  EXPECT_EQ(screen_.row, 4);
  EXPECT_TRUE(Enter(4, "100"));
  EXPECT_EQ(screen_.row, 1);  // from the last row back to the first
  screen_.txtScore_KeyDown(kKeyEscape);
  // Escape hides the editor.
  EXPECT_FALSE(screen_.editor_visible);
}

TEST_F(ScoresScreenTest, AmericanMovementGivesEachTableItsOwnSet) {
  testing::MakeSwissEvent(ws_, {.tables = 3, .board_set = 4, .save = false});
  ws_.Current().American = kTrue;
  // HighBoard 8 holds two sets of 4, so table 3's start wraps back to board 1.
  for (int slot : {kPrimarySlot, kMirrorSlot}) ws_.image.Event(slot).HighBoard = 8;
  ASSERT_TRUE(screen_.Form_Load());
  EXPECT_EQ(Row(1).cells[kColBd], "1");
  screen_.cboTable_Click(1);
  // Table 2 starts at (2 - 1) x 4 + 1 = 5.
  EXPECT_EQ(Row(1).cells[kColBd], "5");
  screen_.cboTable_Click(2);
  EXPECT_EQ(Row(1).cells[kColBd], "1");  // (3 - 1) x 4 mod 8 = 0
  EXPECT_EQ(Row(4).cells[kColBd], "4");
}

TEST_F(ScoresScreenTest, MultiSessionEventShowsOneSessionAndSavesTheWholeEvent) {
  testing::MakeSwissEvent(ws_, {.save = false});
  EventRecord& control = ws_.Current();
  control.EventKind = kKindMultiSession;
  control.PartCount = 2;
  control.SectionSlotCount = 4;
  // Slots 4 and 5 become session 2. They are copies of the slots two below, renumbered, pointing
  // to themselves, marked part 2 and section B, and listed by the control event in section
  // positions 3 and 4.
  for (int slot : {4, 5}) {
    ws_.image.Event(slot) = ws_.image.Event(slot - 2);
    ws_.image.Boards(slot) = ws_.image.Boards(slot - 2);
    ws_.image.Contracts(slot) = ws_.image.Contracts(slot - 2);
    ws_.image.Event(slot).SlotNumber = static_cast<int16_t>(slot);
    ws_.image.Event(slot).SectionSlots(1) = static_cast<uint8_t>(slot);
    ws_.image.Event(slot).PartNumber = 2;
    ws_.image.Event(slot).SectionName = "B";
    control.SectionSlots(slot - 1) = static_cast<uint8_t>(slot);
  }
  BackupEvent(ws_, testing::kControlSlot);
  // The reload reads the new layout back, so the screen sees two sessions.
  ASSERT_TRUE(LoadNewEvent(ws_, testing::kControlSlot));
  ASSERT_TRUE(screen_.Form_Load());
  EXPECT_EQ(screen_.cboSession, std::vector<std::string>({"1", "2"}));
  EXPECT_EQ(screen_.cboSection, std::vector<std::string>({"A", "A"}));
  // Choosing session 2 narrows the control event to that session's two sections.
  screen_.cboSession_Click(1);
  EXPECT_EQ(screen_.cboSection, std::vector<std::string>({"B", "B"}));
  EXPECT_TRUE(Enter(1, "420"));
  // The entry goes to slot 4, the session-2 copy.
  EXPECT_EQ(ws_.image.Contracts(4).Cell(1, 1).Score, 420);
  EXPECT_EQ(ws_.Current().SectionSlotCount, 2);  // still showing session 2 after the save
  EXPECT_EQ(screen_.slot(), 4);
  screen_.cmdReturn_Click();
  // Returning restores the full list of four section slots.
  EXPECT_EQ(ws_.Current().SectionSlotCount, 4);
}

}  // namespace
}  // namespace swiss
