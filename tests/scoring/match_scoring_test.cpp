// Match scoring of a round over a small event built in memory: a control event with two
// sections (components 2/3 and 4/5), six tables each, eight boards per match.
#include "scoring/match_scoring.h"

#include <gtest/gtest.h>

#include "scoring/vp_scales.h"
#include "support/test_workspace.h"

namespace swiss {
namespace {

// The control event sits in event 1; its four section slots point at events 2 to 5.
constexpr int kControl = 1;
constexpr int kTables = 6;
constexpr int kBoardSet = 8;

// SetUp starts every component empty: six team slots, eight boards a match, match scores at
// kNoMatchScore and every contract cell kUnscored, so any cell a test does not set reads as
// unscored.
class MatchScoringTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EventRecord& c = ws.image.Event(kControl);
    c.EventKind = kKindMultiSection;
    c.SectionSlotCount = 4;
    for (int i = 1; i <= 4; ++i) c.SectionSlots(i) = static_cast<uint8_t>(Slot(i));
    c.ScoringMethod = 0;
    c.VPScale = kScaleWBFDiscrete;
    c.BoardSet = kBoardSet;
    c.ShortSet = 4;
    for (int i = 1; i <= 4; ++i) {
      EventRecord& sec = ws.image.Event(Slot(i));
      sec.EventKind = kKindComponent;
      sec.TeamSlots = kTables;
      sec.BoardSet = kBoardSet;
      sec.FirstRound = 1;
      sec.MatchScoreX100.Fill(kNoMatchScore);
      for (auto& cell : ws.image.Contracts(Slot(i)).Cells.v) cell.Score = kUnscored;
    }
    ws.CurrentEvent = kControl;
  }

  // Section n lives in event n + 1; that slot number also indexes BoardImps and the board and
  // contract grids.
  static int Slot(int section) { return section + 1; }
  MatchTables& m() { return ws.Module<MatchTables>(); }
  EventRecord& Sec(int section) { return ws.image.Event(Slot(section)); }

  // A match at `table` of `round` in primary section `section`: home h sits NS in the primary
  // and EW in the mirror; boards first.. of the round (n of them).
  void Match(int section, int table, int round, int h, int a, int n = kBoardSet) {
    // Round r's boards start at (r - 1) x 8 + 1, so round 3 starts at board 17.
    int first = (round - 1) * kBoardSet + 1;
    // The section after a primary is its mirror, so sections 1/2 and 3/4 form the pairs the
    // scoring compares.
    for (int s : {section, section + 1}) {
      bool mirror = s != section;
      EventRecord& sec = Sec(s);
      // Assigns positions 1, 2 and 3 hold the NS team, the EW team and the first board; the mirror
      // swaps the teams.
      sec.Assigns(table, round, 1) = static_cast<int16_t>(mirror ? a : h);
      sec.Assigns(table, round, 2) = static_cast<int16_t>(mirror ? h : a);
      sec.Assigns(table, round, 3) = static_cast<int16_t>(first);
      // Each board cell also names its NS and EW teams, which is whom the scoring credits, so a
      // test can change one board's seating alone.
      for (int b = first; b < first + n; ++b) {
        ws.image.Boards(Slot(s)).Cell(b, table) = BoardCell{
            static_cast<int16_t>(mirror ? a : h), static_cast<int16_t>(mirror ? h : a), 0};
      }
    }
  }
  // Both tables' North-South scores of a board.
  void Scores(int section, int board, int table, int primary, int mirror) {
    ws.image.Contracts(Slot(section)).Cell(board, table).Score = static_cast<int16_t>(primary);
    ws.image.Contracts(Slot(section + 1)).Cell(board, table).Score = static_cast<int16_t>(mirror);
  }
  // Board IMPs are computed per board before SetMatchVPs reads them for the match.
  void ScoreRound(int round) {
    for (int b = (round - 1) * kBoardSet + 1; b <= round * kBoardSet; ++b) SetBoardIMPs(ws, b);
  }
  static float Vps(float imps, int boards = kBoardSet, bool triple = false) {
    // Reference VPs from the control event's scale, for comparing against the match results.
    return ImpsToVPs(0, kScaleWBFDiscrete, imps, boards, triple)->vps;
  }

  testing::TestWorkspace tw{false};
  Workspace& ws = tw.ws();
};

TEST_F(MatchScoringTest, BoardResultsOfEveryTableAndTablesScored) {
  Match(1, 1, 1, 1, 2);
  Match(1, 2, 1, 3, 4);
  Match(3, 1, 1, 13, 14);
  // Home gets +420 in the primary and concedes only 50 in the mirror, a 470 swing: 10 IMPs.
  Scores(1, 1, 1, 420, -50);  // home +470: 10 IMPs
  Scores(1, 1, 2, 620, 620);  // the same result at both tables: flat
  Scores(3, 1, 1, -100, 1);   // other table unscored
  SetBoardIMPs(ws, 1);

  EXPECT_EQ(m().BoardImps(2)(1, 1).home, 10);
  EXPECT_EQ(m().BoardImps(2)(1, 1).away, -10);
  // BoardImps is indexed by slot, then board and table; in mirror slot 3 the home team is team 2,
  // so it shows -10.
  EXPECT_EQ(m().BoardImps(3)(1, 1).home, -10);  // the mirror table, seen from its home team
  EXPECT_EQ(m().BoardImps(2)(1, 2).home, 0);
  // Slot 4 is section 3's primary, whose -100 faces an unscored mirror, so the board is not
  // played.
  EXPECT_TRUE(m().BoardImps(4)(1, 1).NotPlayed());
  EXPECT_TRUE(m().BoardImps(2)(1, 3).NotPlayed());  // no teams there
  // BoardTablesScored counts a section's tables holding a score on the board: two in sections 1
  // and 2, only the primary's -100 in section 3.
  EXPECT_EQ(Sec(1).BoardTablesScored(1), 2);
  EXPECT_EQ(Sec(2).BoardTablesScored(1), 2);
  EXPECT_EQ(Sec(3).BoardTablesScored(1), 1);
  EXPECT_EQ(Sec(4).BoardTablesScored(1), 0);
}

TEST_F(MatchScoringTest, SevenOfEightBoardsScoredWithAndWithoutOmitUnfinished) {
  Match(1, 1, 1, 1, 2);
  Scores(1, 1, 1, 420, -50);  // 10 IMPs to the home team
  // Boards 2 to 7 are flat and board 8 stays unscored, leaving seven boards scored.
  for (int b = 2; b <= 7; ++b) Scores(1, b, 1, 140, 140);
  ScoreRound(1);

  MatchValues v = SetMatchVPs(ws, 1, 1, 1);
  EXPECT_EQ(v.home, Vps(10));
  EXPECT_EQ(v.away, Vps(-10));
  EXPECT_EQ(m().RoundVPs(1, 1), Vps(10));
  EXPECT_EQ(m().RoundImps(1, 1), 10);
  // MatchImps is indexed opponent first, then the team credited: team 1 gets +10 against team 2.
  EXPECT_EQ(m().MatchImps(2, 1), 10);
  EXPECT_EQ(m().MatchImps(1, 2), -10);
  EXPECT_EQ(m().MatchUnfinished(1, 1), 0);
  EXPECT_EQ(m().RoundBoards(1, 2), 7);
  // The stored match score is the VP value times 100 cast to int16_t.
  EXPECT_EQ(Sec(1).MatchScoreX100(1, 1), static_cast<int16_t>(Vps(10) * 100));
  EXPECT_EQ(Sec(2).MatchScoreX100(1, 1), static_cast<int16_t>(Vps(-10) * 100));

  {
    // The guard raises omit_unfinished only for this scope; with it, a match with an unscored
    // board gives 0 VPs to both sides, marks both teams -1 as unfinished and stores 0.
    OmitUnfinishedMatches omit(m());
    v = SetMatchVPs(ws, 1, 1, 1);
  }
  EXPECT_FALSE(m().omit_unfinished);
  EXPECT_EQ(v.home, 0);
  EXPECT_EQ(v.away, 0);
  EXPECT_EQ(m().RoundVPs(1, 1), 0);
  EXPECT_EQ(m().RoundVPs(1, 2), 0);
  EXPECT_EQ(m().MatchUnfinished(1, 1), -1);
  EXPECT_EQ(m().MatchUnfinished(1, 2), -1);
  EXPECT_EQ(Sec(1).MatchScoreX100(1, 1), 0);
}

TEST_F(MatchScoringTest, ArtificialAgainstUnscoredIsNotPlayedAndLeavesTheMatchUnfinished) {
  Match(1, 1, 1, 1, 2);
  for (int b = 2; b <= 8; ++b) Scores(1, b, 1, 140, 140);
  // Board 1 is artificial at the primary and unscored in the mirror: not played, and only one
  // table of the section counts as scored.
  Scores(1, 1, 1, 16040, 1);
  ScoreRound(1);
  EXPECT_TRUE(m().BoardImps(2)(1, 1).NotPlayed());
  EXPECT_EQ(Sec(1).BoardTablesScored(1), 1);

  OmitUnfinishedMatches omit(m());
  SetMatchVPs(ws, 1, 1, 1);
  EXPECT_EQ(m().MatchUnfinished(1, 1), -1);
  // Still unfinished because the mirror board is unscored, though the artificial score makes eight
  // boards scored for the team.
  EXPECT_EQ(m().RoundBoards(1, 1), 8);  // the artificial score still counts as a scored board
}

TEST_F(MatchScoringTest, ArrowSwitchedBoardCountsForTheTeamsThatSatThere) {
  Match(1, 1, 1, 1, 2);
  for (int b = 1; b <= 8; ++b) Scores(1, b, 1, 140, 140);
  // Board 2: team 2 sat NS in the primary section and team 1 NS in the mirror.
  ws.image.Boards(2).Cell(2, 1) = BoardCell{2, 1, 0};
  ws.image.Boards(3).Cell(2, 1) = BoardCell{1, 2, 0};
  Scores(1, 2, 1, 420, -50);  // team 2's +470
  ScoreRound(1);
  SetMatchVPs(ws, 1, 1, 1);
  EXPECT_EQ(m().RoundImps(1, 2), 10);
  EXPECT_EQ(m().RoundImps(1, 1), -10);
}

TEST_F(MatchScoringTest, HalfImpTotalsRoundAwayFromZeroBeforeTheScale) {
  Match(1, 1, 1, 1, 2);
  // Board IMPs are written directly rather than through SetBoardIMPs, with every board not played
  // except the two set next.
  for (int b = 1; b <= 8; ++b) m().BoardImps(2)(b, 1) = ImpPair{kNoImps, kNoImps};
  m().BoardImps(2)(1, 1) = ImpPair{-1.5f, 1.5f};
  m().BoardImps(2)(2, 1) = ImpPair{-2.0f, 2.0f};
  // -1.5 + -2 = -3.5 rounds away from zero to -4 before the scale is applied.
  MatchValues v = SetMatchVPs(ws, 1, 1, 1);
  EXPECT_EQ(m().RoundImps(1, 1), -4);
  EXPECT_EQ(m().RoundImps(1, 2), 4);
  EXPECT_EQ(m().MatchImps(2, 1), -4);
  EXPECT_EQ(v.home, Vps(-4));
  EXPECT_EQ(v.away, Vps(4));
}

TEST_F(MatchScoringTest, WeightedScoresNeedNotMirror) {
  Match(1, 1, 1, 1, 2);
  SplitSlot& slot = Sec(1).SplitSlots(1);
  slot.InUse = kTrue;
  slot.Board = 1;
  slot.Table = 1;
  // Slot 1's entries give NS 420 and EW -100 at 100 percent; the primary cell's 8001 points at
  // that slot.
  slot.Entries(1) = SplitEntry{100, 0, 420, FixedText<4>("NS")};
  slot.Entries(2) = SplitEntry{100, 0, -100, FixedText<4>("EW")};
  Scores(1, 1, 1, 8001, -420);
  for (int b = 2; b <= 8; ++b) Scores(1, b, 1, 140, 140);
  ScoreRound(1);
  EXPECT_EQ(m().BoardImps(2)(1, 1).home, 13);  // Imps(840)
  EXPECT_EQ(m().BoardImps(2)(1, 1).away, -8);  // -Imps(320)
  // Home and away are scaled separately from 13 and -8 IMPs, so their VPs need not add up to 20.
  MatchValues v = SetMatchVPs(ws, 1, 1, 1);
  EXPECT_EQ(v.home, Vps(13));
  EXPECT_EQ(v.away, Vps(-8));
  EXPECT_NE(v.home + v.away, 20);
}

TEST_F(MatchScoringTest, LongTripleCreditsTheAwayTeamInTheNextRound) {
  // From table 4 on, round 3 is a long triple.
  Sec(1).TripleFirstTable(3) = 4;
  Sec(1).TripleKind(3) = 1;
  Match(1, 4, 3, 7, 8);
  for (int b = 17; b <= 24; ++b) Scores(1, b, 4, 140, 140);
  Scores(1, 17, 4, 420, -50);
  ScoreRound(3);
  // Home team 7 is credited in round 3 and away team 8 in round 4, leaving team 8's round 3 at 0.
  MatchValues v = SetMatchVPs(ws, 1, 4, 3);
  EXPECT_EQ(m().RoundVPs(3, 7), Vps(10));
  EXPECT_EQ(m().RoundVPs(4, 8), Vps(-10));
  EXPECT_EQ(m().RoundVPs(3, 8), 0);
  EXPECT_EQ(v.away, Vps(-10));
}

TEST_F(MatchScoringTest, ShortTripleAddsBothShortMatchesOfTheRound) {
  Sec(1).TripleFirstTable(3) = 4;
  Sec(1).TripleKind(3) = 2;
  // Two four-board matches at tables 4 and 5; team 7 plays home at one and away at the other.
  Match(1, 4, 3, 7, 8, 4);
  Match(1, 5, 3, 9, 7, 4);
  for (int b = 17; b <= 20; ++b) {
    Scores(1, b, 4, 140, 140);
    Scores(1, b, 5, 140, 140);
  }
  Scores(1, 17, 4, 420, -50);  // team 7 +10 against team 8
  Scores(1, 18, 5, -420, 50);  // team 7 (away at table 5) +10 against team 9
  ScoreRound(3);
  SetMatchVPs(ws, 1, 4, 3);
  SetMatchVPs(ws, 1, 5, 3);
  // Team 7's round total adds both short matches, each on the four-board triple scale, while team
  // 9 gets only its one loss.
  EXPECT_EQ(m().RoundVPs(3, 7), Vps(10, 4, true) + Vps(10, 4, true));
  EXPECT_EQ(m().RoundVPs(3, 9), Vps(-10, 4, true));
}

TEST_F(MatchScoringTest, ByeVPsFollowTheScale) {
  struct Case {
    int scale;
    float vps;
  };
  // Bye VPs per scale: 18 for WBF and ACBL30, 14 for WBF continuous and HRA.
  for (Case c : {Case{kScaleWBF, 18}, Case{kScaleWBFContinuous, 14}, Case{kScaleHRA, 14},
                 Case{kScaleACBL30, 18}}) {
    ws.image.Event(kControl).VPScale = static_cast<uint8_t>(c.scale);
    // Table 6 has a home team and no away team: a bye.
    Sec(1).Assigns(6, 1, 1) = 11;
    MatchValues v = SetMatchVPs(ws, 1, 6, 1);
    EXPECT_EQ(v.home, c.vps) << c.scale;
    EXPECT_EQ(v.away, 0);
    EXPECT_EQ(m().RoundVPs(1, 11), c.vps);
    EXPECT_EQ(Sec(1).MatchScoreX100(6, 1), c.vps * 100);
    EXPECT_EQ(Sec(2).MatchScoreX100(6, 1), 0);
  }
}

TEST_F(MatchScoringTest, AdjustmentAppliesOnlyWhenItsTableIsRecomputed) {
  Match(1, 4, 2, 7, 8);
  Match(1, 5, 2, 9, 10);
  for (int b = 9; b <= 16; ++b) {
    Scores(1, b, 4, 140, 140);
    Scores(1, b, 5, 140, 140);
  }
  // The adjustment names table 5 with key 2 and gives NS +2, EW -1.5.
  Sec(1).MatchAdjusts(3) = MatchAdjust{kTrue, 5, 2, 2.0f, -1.5f};
  ScoreRound(2);
  // Recomputing table 4 leaves team 9 untouched; the adjustment is read only for its own table.
  SetMatchVPs(ws, 1, 4, 2);
  EXPECT_EQ(m().RoundVPs(2, 9), 0);
  MatchValues v = SetMatchVPs(ws, 1, 5, 2);
  // A flat match is worth 10 each, so the adjustment gives 10 + 2 = 12 and 10 - 1.5 = 8.5, stored
  // as 1200 and 850.
  EXPECT_EQ(v.home, 12);
  EXPECT_EQ(v.away, 8.5f);
  EXPECT_EQ(m().RoundVPs(2, 9), 12);
  EXPECT_EQ(m().RoundVPs(2, 10), 8.5f);
  EXPECT_EQ(m().MatchVPs(10, 9), 12);
  EXPECT_EQ(m().MatchVPs(9, 10), 8.5f);
  EXPECT_EQ(Sec(1).MatchScoreX100(5, 2), 1200);
  EXPECT_EQ(Sec(2).MatchScoreX100(5, 2), 850);
  EXPECT_EQ(m().RoundVPs(2, 7), 10);  // table 4 untouched by the adjustment
}

TEST_F(MatchScoringTest, PointABoardUsesTheBoardPointTotals) {
  // ScoringMethod 1 scores board-a-match.
  ws.image.Event(kControl).ScoringMethod = 1;
  Match(1, 1, 1, 1, 2);
  for (int b = 1; b <= 8; ++b) Scores(1, b, 1, 140, 140);
  Scores(1, 1, 1, 150, -140);  // a 10-point win
  ScoreRound(1);
  MatchValues v = SetMatchVPs(ws, 1, 1, 1);
  // Home wins board 1 for 2 and seven ties give 1 each: 9 against 7.
  EXPECT_EQ(v.home, 9);
  EXPECT_EQ(v.away, 7);
  EXPECT_EQ(m().RoundVPs(1, 1), 9);
}

TEST_F(MatchScoringTest, CrossImpsMethodFillsCrossImpsAndCountsComparedBoards) {
  ws.image.Event(kControl).ScoringMethod = 2;
  int built = 0;
  // The hook that builds the comparison lists is counted: one build per board of the round, eight
  // in all.
  m().board_lists = [&](Workspace&) {
    ++built;
    return BoardResultLists(kMaxBoards + 1);
  };
  Match(1, 1, 1, 1, 2);
  Scores(1, 1, 1, 16040, 140);  // an artificial score gives its own cross-IMPs
  ScoreRound(1);                // boards 2..8 unscored
  EXPECT_EQ(built, 8);
  // The artificial 16040 gets its own cross-IMPs of 2 even with empty comparison lists.
  EXPECT_EQ(m().BoardImps(2)(1, 1).home, 2);
  EXPECT_EQ(m().CrossImps(2)(1, 1).home, 2);
  EXPECT_EQ(m().CrossImps(2)(1, 1).away, -2);
  MatchValues v = SetMatchVPs(ws, 1, 1, 1);
  EXPECT_EQ(m().RoundCrossBoards(1, 1), 1);
  EXPECT_EQ(m().RoundImps(1, 1), 2);
  // Under the cross-IMP method the match counts compared boards and IMPs but gives no VPs.
  EXPECT_EQ(v.home, 0);  // no VPs under the cross-IMP method
}

TEST_F(MatchScoringTest, MissingTeamOnABoardStopsTheComputation) {
  Match(1, 1, 1, 1, 2);
  for (int b = 1; b <= 8; ++b) Scores(1, b, 1, 140, 140);
  // Board 3 of table 1 in slot 2 loses its teams.
  ws.image.Boards(2).Cell(3, 1) = BoardCell{};
  ScoreRound(1);
  m().RoundVPs(1, 1) = 5;
  // The computation stops: it returns 0, leaves the round VPs set just before and stores no match
  // score.
  MatchValues v = SetMatchVPs(ws, 1, 1, 1);
  EXPECT_EQ(v.home, 0);
  EXPECT_EQ(m().RoundVPs(1, 1), 5);
  EXPECT_EQ(Sec(1).MatchScoreX100(1, 1), kNoMatchScore);
}

TEST_F(MatchScoringTest, LongTripleInTheLastRoundIsReportedNotWrittenPastTheTable) {
  // A long triple in round 20 would credit the away team in round 21; instead the error is
  // reported through the UI.
  Sec(1).TripleFirstTable(20) = 1;
  Sec(1).TripleKind(20) = 1;
  Sec(1).Assigns(1, 20, 1) = 1;
  Sec(1).Assigns(1, 20, 2) = 2;
  Sec(1).Assigns(1, 20, 3) = 57;
  for (int b = 57; b <= 64; ++b) {
    ws.image.Boards(2).Cell(b, 1) = BoardCell{1, 2, 0};
    ws.image.Boards(3).Cell(b, 1) = BoardCell{2, 1, 0};
    Scores(1, b, 1, 140, 140);
  }
  for (int b = 57; b <= 64; ++b) SetBoardIMPs(ws, b);
  SetMatchVPs(ws, 1, 1, 20);
  EXPECT_EQ(tw.ui().LastMessage(),
            "Error 9 (Subscript out of range) in procedure SetMatchVPs of Module modScores");
}

// Scores are kept per ordered pair of teams and board: (2, 1) and (1, 2) are separate, a repeated
// Set overwrites, and Clear(3) empties board 3.
TEST(TeamBoardScores, PairsAreKeptPerBoardAndTheLastWriterWins) {
  TeamBoardScores s;
  s.Clear(3);
  EXPECT_EQ(s.Get(2, 1, 3), kUnscored);
  s.Set(2, 1, 3, 420);
  s.Set(1, 2, 3, -50);
  s.Set(5, 1, 3, 100);
  s.Set(2, 1, 3, 450);
  EXPECT_EQ(s.Get(2, 1, 3), 450);
  EXPECT_EQ(s.Get(1, 2, 3), -50);
  EXPECT_EQ(s.Get(5, 1, 3), 100);
  EXPECT_EQ(s.Get(2, 1, 4), kUnscored);
  // After Clear, setting one pair again brings back only that pair.
  s.Clear(3);
  EXPECT_EQ(s.Get(2, 1, 3), kUnscored);
  s.Set(2, 1, 3, 10);
  EXPECT_EQ(s.Get(2, 1, 3), 10);
  EXPECT_EQ(s.Get(5, 1, 3), kUnscored);
}

}  // namespace
}  // namespace swiss
