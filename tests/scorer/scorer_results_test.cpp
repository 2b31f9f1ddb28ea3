// Results and player numbers from the table scorers: each kind of received row and the cell it
// gives, the refusals, the receive-round limit, the lock held by the control program, a stop
// between saving and marking, squad registration, and the suspicious-results list.
#include <fmt/format.h>
#include <sqlite3.h>

#include "app/scorer_log.h"
#include "scorer/scorer_receiver.h"
#include "scorer_fixture.h"
#include "setup/seating.h"
#include "scoring/score_tables.h"
#include "scoring/table_score.h"
#include "store/lifecycle.h"

namespace swiss {
namespace {

// One ReceivedData row as a table scorer would send it; section, table, round and board default to
// 1, and ns 0 tells Add to take both team numbers from the draw.
struct Row {
  int section = 1, table = 1, round = 1, board = 1, ns = 0, ew = 0;
  std::string nsew = {}, contract = {}, result = {}, lead = {}, remarks = {};
  bool erased = false;
};

class ScorerResultsTest : public ScorerTest {
 protected:
  // Draws two rounds of a two-table event, creates the scorer database, then clears every contract
  // cell and starts receiving, so each test sees only the cells its own rows produce.
  void SetUp() override {
    BuildAndDraw({.tables = {2}, .rounds = {3}}, 2);
    ASSERT_TRUE(CreateScorerDatabase(ws, 0, 0));
    // The draw scored round 1 to draw round 2: start from unscored cells.
    for (int pos = 1; pos <= ws.Current().SectionSlotCount; ++pos) {
      // Score kUnscored with empty contract, declarer and lead is also the state an erased row
      // leaves, as the correction test checks with the same value.
      for (auto& cell : ws.image.Contracts(Component(pos)).Cells.v) cell = ScoreCell{0, {}, 0, kUnscored};
    }
    BMStartReceiving(ws);
  }

  // The teams at table t of round r in section pos.
  std::pair<int, int> Teams(int pos, int t, int r) {
    const EventRecord& sec = ws.image.Event(Component(pos));
    // Seat index 1 gives the NS team and 2 the EW team at that table and round.
    return {sec.Assigns(t, r, 1), sec.Assigns(t, r, 2)};
  }

  void Add(Row r) {
    // Only ns is tested, so a row that sets ns must also set ew, or ew stays 0; the refusal test
    // sets both, swapped.
    if (r.ns == 0) std::tie(r.ns, r.ew) = Teams(r.section, r.table, r.round);
    ScorerDb db = ScorerDb::Open(DbPath());
    Recordset rs = db.OpenTable("ReceivedData");
    rs.AddNew();
    // Every row goes in with Processed false, which is what the next tick picks up and what
    // Unprocessed counts.
    const std::pair<const char*, DbValue> values[] = {
        {"Section", r.section}, {"Table", r.table},       {"Round", r.round},
        {"Board", r.board},     {"PairNS", r.ns},         {"PairEW", r.ew},
        {"NS/EW", r.nsew},      {"Contract", r.contract}, {"Result", r.result},
        {"LeadCard", r.lead},   {"Remarks", r.remarks},   {"Processed", false},
        {"Erased", r.erased}};
    for (const auto& [c, v] : values) rs.Set(c, v);
    rs.Update();
  }

  ScoreCell& Cell(int pos, int board, int table) {
    return ws.image.Contracts(Component(pos)).Cell(board, table);
  }
  // Rows still waiting: zero after a tick means each row was marked done, whether applied or
  // refused.
  int Unprocessed() {
    ScorerDb db = ScorerDb::Open(DbPath());
    return static_cast<int>(db.OpenQuery("SELECT ID FROM ReceivedData WHERE Processed = 0").RecordCount());
  }
};

TEST_F(ScorerResultsTest, EachKindOfRowGivesItsCell) {
  struct Case {
    const char* what;
    Row row;
    int score;
    const char* contract;  // stored contract text ("" = none)
    const char* declarer;
    const char* result;
  };
  // Each case uses its own board and table in round 1 of section 1, so no two rows land on the
  // same cell; expected scores for real contracts come from CalculateScore with the same text the
  // row carries.
  const Case cases[] = {
      {"made game", {.board = 1, .nsew = "N", .contract = "4 S", .result = "=", .lead = "HK"},
       CalculateScore(1, "4 S", "N", "=").score, "4S", "N", "="},
      {"doubled down", {.board = 2, .nsew = "E", .contract = "3 NT x", .result = "-2"},
       CalculateScore(2, "3 NT x", "E", "-2").score, "3NTx", "E", "-2"},
      {"passed out", {.board = 3, .contract = "PASS"}, 0, "PASS", "", ""},
      {"arbitral average", {.board = 4, .remarks = "arb avg"}, 15050, "", "", ""},
      {"percentage split", {.table = 2, .board = 1, .remarks = "70%-30%"}, 17030, "", "", ""},
      {"impossible result", {.table = 2, .board = 2, .nsew = "S", .contract = "7 NT", .result = "+1"},
       kUnscored, "7NT", "S", "+1"},
  };
  for (const Case& c : cases) Add(c.row);
  // One tick reads all six rows added above, applies them and marks them before any cell is
  // checked.
  const TickOutcome tick = ResultsTick(ws, false);
  ASSERT_TRUE(tick.error.empty()) << tick.error;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ScoreCell& cell = Cell(1, c.row.board, c.row.table);
    EXPECT_EQ(cell.Score, c.score);
    // Input "4 S" comes back as "4S" and "3 NT x" as "3NTx": the stored contract text has no
    // spaces.
    EXPECT_EQ(Trim(ContractText(cell.ContractCode)), c.contract);
    EXPECT_EQ(cell.Declarer.Get(), c.declarer);
    // The result is held in the boards record, not the contracts record, so it is looked up there.
    EXPECT_EQ(ResultText(ws.image.Boards(Component(1)).Cell(c.row.board, c.row.table).ResultCode),
              c.result);
  }
  EXPECT_EQ(Trim(LeadText(Cell(1, 1, 1).LeadCode)), "HK");
  // The impossible result is stored unscored and listed.
  ASSERT_EQ(tick.results.anomalies.size(), 1u);
  EXPECT_EQ(Unprocessed(), 0);
  // Saved: the event read back from its files holds the same cells.
  ScoreCell in_memory = Cell(1, 1, 1);
  // Reloading replaces the in-memory image from the event files, so equality shows the tick saved
  // the cell and did not only change memory.
  ASSERT_TRUE(LoadNewEvent(ws, ws.CurrentEvent));
  EXPECT_EQ(Cell(1, 1, 1), in_memory);
}

// Rows are applied in the order they were added: a second row for the same board replaces the
// first, an erased row empties the cell, and an "N P" contract leaves it unscored.
TEST_F(ScorerResultsTest, CorrectionErasureAndNotPlayedActInOrder) {
  Add({.board = 1, .nsew = "N", .contract = "4 S", .result = "="});
  Add({.board = 1, .nsew = "N", .contract = "4 S", .result = "+1"});  // corrected
  Add({.board = 2, .nsew = "W", .contract = "2 H", .result = "="});
  Add({.board = 2, .erased = true});
  Add({.board = 3, .nsew = "N", .contract = "1 NT", .result = "="});
  Add({.board = 3, .remarks = "NOT PLAYED"});
  Add({.board = 4, .contract = "N P"});
  const TickOutcome tick = ResultsTick(ws, false);
  EXPECT_EQ(Cell(1, 1, 1).Score, CalculateScore(1, "4 S", "N", "+1").score);
  // After the erasure board 2 equals exactly the cleared cell SetUp wrote, not just some unscored
  // cell.
  EXPECT_EQ(Cell(1, 2, 1), (ScoreCell{0, {}, 0, kUnscored}));
  // The later NOT PLAYED remark does not replace the 1 NT score on board 3.
  EXPECT_EQ(Cell(1, 3, 1).Score, CalculateScore(3, "1 NT", "N", "=").score);
  EXPECT_EQ(Cell(1, 4, 1).Score, kUnscored);
  // Five of the seven rows are counted as applied.
  EXPECT_EQ(tick.results.applied.size(), 5u);
  EXPECT_TRUE(tick.results.changed);
  EXPECT_EQ(Unprocessed(), 0);
  // The results list: 3 results kept at table 1 of round 1 (the erasure counted down).
  EXPECT_EQ(Receiving(ws).list.rows[std::make_pair(1, 1)].per_round[1], 3);
}

TEST_F(ScorerResultsTest, RowThatDoesNotFitTheMovementIsRefusedAndShown) {
  const auto [ns, ew] = Teams(1, 1, 1);
  // NS and EW swapped: the pair no longer matches the draw for table 1, round 1, so the row is
  // refused.
  Add({.board = 1, .ns = ew, .ew = ns, .nsew = "N", .contract = "4 S", .result = "="});
  Add({.board = 1, .nsew = "N", .contract = "3 S", .result = "="});
  // The expected prompt must match character for character, including the two spaces before Round
  // and Board and the team numbers in the swapped order the row gave.
  const std::string text = "Error: Section " + Trim(ws.image.Event(Component(1)).SectionName.Get()) +
                           " Table 1, NS" + std::to_string(ew) + "-EW" + std::to_string(ns) +
                           ",  Round 1,  Board 1, 4 S= by NRemarks = ";
  ui.Expect(text, kAnswerCancel);
  const TickOutcome tick = ResultsTick(ws, true);
  // Cancel ends the batch: the refused row is done with, the next one is kept for the next tick.
  EXPECT_EQ(Cell(1, 1, 1).Score, kUnscored);
  EXPECT_EQ(Unprocessed(), 1);
  ResultsTick(ws, true);
  // The second tick reads only the waiting row, so board 1 now takes the 3 S score.
  EXPECT_EQ(Cell(1, 1, 1).Score, CalculateScore(1, "3 S", "N", "=").score);
  EXPECT_EQ(Unprocessed(), 0);
}

// Rows of a round after receive_round stay unread and unprocessed; setting kAllRoundsReceived
// releases them on the next tick.
TEST_F(ScorerResultsTest, LaterRoundsWaitForTheReceiveRound) {
  Add({.round = 2, .board = 5, .nsew = "N", .contract = "2 S", .result = "="});
  Receiving(ws).receive_round = 1;
  EXPECT_EQ(ResultsTick(ws, false).read, 0);
  EXPECT_EQ(Unprocessed(), 1);
  Receiving(ws).receive_round = kAllRoundsReceived;
  EXPECT_EQ(ResultsTick(ws, false).read, 1);
  EXPECT_EQ(Unprocessed(), 0);
}

TEST_F(ScorerResultsTest, LockedFileIsTriedAgainOnTheNextTick) {
  Add({.board = 1, .nsew = "N", .contract = "4 H", .result = "="});
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(DbPath().c_str(), &other), SQLITE_OK);
  // A separate SQLite connection takes an exclusive lock on the scorer file and keeps it for the
  // whole of the next tick.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  const TickOutcome locked = ResultsTick(ws, false);
  EXPECT_TRUE(locked.locked);
  // A lock is reported through locked, not as an error, and no cell changes.
  EXPECT_TRUE(locked.error.empty());
  EXPECT_EQ(Cell(1, 1, 1).Score, kUnscored);
  // Once the lock is released, the same row, still unprocessed, is applied on the next tick.
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  const TickOutcome next = ResultsTick(ws, false);
  EXPECT_EQ(next.results.applied.size(), 1u);
  EXPECT_EQ(Cell(1, 1, 1).Score, CalculateScore(1, "4 H", "N", "=").score);
  EXPECT_EQ(Unprocessed(), 0);
}

TEST_F(ScorerResultsTest, StopBetweenSavingAndMarkingAppliesTheSameCellsAgain) {
  Add({.board = 1, .nsew = "N", .contract = "4 H", .result = "="});
  Add({.board = 1, .nsew = "N", .contract = "4 H", .result = "-1"});
  Add({.board = 2, .erased = true});
  // Applied and saved, never marked: what a stop just before the marking leaves.
  ProcessOutcome first = BMProcessResults(ws, ReadReceivedData(DbPath(), false, 20), false, nullptr);
  // BackupEvent writes the applied cells to the event files while the three rows stay unprocessed
  // in the database.
  ASSERT_TRUE(BackupEvent(ws, ws.CurrentEvent));
  const ContractsRecord saved = ws.image.Contracts(Component(1));
  // Reloading from the files mirrors a restart; the following tick reads the same three rows again
  // and must arrive at the same contracts record, so applying twice gives the cells that applying
  // once gave.
  ASSERT_TRUE(LoadNewEvent(ws, ws.CurrentEvent));
  ResultsTick(ws, false);
  EXPECT_EQ(ws.image.Contracts(Component(1)), saved);
  EXPECT_EQ(Unprocessed(), 0);
  EXPECT_EQ(first.applied.size(), 3u);
}

TEST_F(ScorerResultsTest, PlayerNumbersRegisterSquadMembersAndSeatThem) {
  const auto [ns, ew] = Teams(1, 1, 2);
  {
    ScorerDb db = ScorerDb::Open(DbPath());
    Recordset rs = db.OpenTable("PlayerNumbers");
    auto add = [&](const char* dir, const char* number, const char* name, int round) {
      rs.AddNew();
      rs.Set("Section", 1);
      rs.Set("Table", 1);
      rs.Set("Direction", dir);
      rs.Set("Number", number);
      rs.Set("Name", name);
      rs.Set("Round", round);
      rs.Set("Processed", false);
      rs.Update();
    };
    // Number 0 with a name registers Ann Visitor with the NS team of table 1 in round 2, found
    // below as player 5 of that team.
    add("N", "0", "Ann Visitor", 2);
    add("E", "0", "n/a", 2);  // nothing worth taking
  }
  const TickOutcome tick = NumbersTick(ws, false);
  ASSERT_TRUE(tick.error.empty()) << tick.error;
  // TeamRef locates the slot and team slot holding team ns; the assertion requires it to be found.
  const LineupRef ref = TeamRef(ws, ns);
  ASSERT_TRUE(ref);
  EXPECT_EQ(Trim(ws.image.Names(ref.slot).PlayerName(ref.team_slot, 5).Get()), "Ann Visitor");
  const LineupGrid& lineup = ws.image.Event(ref.slot).Lineups(ref.team_slot);
  // Seated from the row's round onward: North holds no one in round 1 and player 5 in rounds 2 and
  // 3.
  EXPECT_EQ(lineup(kSeatN, 1), 0);
  EXPECT_EQ(lineup(kSeatN, 2), 5);
  EXPECT_EQ(lineup(kSeatN, 3), 5);
  // Read again (all rows): the same player is found in the squad, not added twice.
  NumbersTick(ws, false, true);
  EXPECT_EQ(Trim(ws.image.Names(ref.slot).PlayerName(ref.team_slot, 6).Get()), "");
  (void)ew;
}

TEST_F(ScorerResultsTest, NinthPlayerCannotBeRegistered) {
  const auto [ns, ew] = Teams(1, 1, 2);
  const LineupRef ref = TeamRef(ws, ns);
  // Every one of the kMaxPlayers name slots is filled, so a further name has no free slot.
  for (int p = 1; p <= kMaxPlayers; ++p) {
    ws.image.Names(ref.slot).PlayerName(ref.team_slot, p) = "Player " + std::to_string(p);
  }
  PlayerNumberEntry e{.section = 1, .table = 1, .round = 2, .direction = "S", .name = "Extra One"};
  ui.Expect("Extra One cannot be registered. 8 players already registered for team " +
                std::to_string(ns),
            kAnswerOk);
  // With the prompt answered OK, nobody is seated and the one refusal is returned.
  const PlayersOutcome out = BMProcessPlayerNumbers(ws, {e}, true);
  EXPECT_FALSE(out.seated);
  EXPECT_EQ(out.refusals.size(), 1u);
  (void)ew;
}

TEST_F(ScorerResultsTest, SuspiciousResultsAreListed) {
  // Tables 1 and 2 of section 1 both play board 1 in spades, one with five overtricks and one with
  // five undertricks; in section 2, board 4 has 4 S made at both tables, by N and by E.
  Add({.board = 1, .nsew = "N", .contract = "1 S", .result = "+5"});
  Add({.table = 2, .board = 1, .nsew = "E", .contract = "2 S", .result = "-5"});
  Add({.section = 2, .board = 4, .nsew = "N", .contract = "4 S", .result = "="});
  Add({.section = 2, .table = 2, .board = 4, .nsew = "E", .contract = "4 S", .result = "="});
  ResultsTick(ws, false);
  const std::string a = Trim(ws.image.Event(Component(1)).SectionName.Get());
  const std::string b = Trim(ws.image.Event(Component(2)).SectionName.Get());
  const auto list = BMShowAnomalies(ws);
  auto has = [&](const std::string& text) {
    return std::find(list.begin(), list.end(), text) != list.end();
  };
  // Section name left-aligned in six columns, then the board right-aligned in two: section "A",
  // board 1 gives "A      Bd  1".
  auto head = [](const std::string& s, int board) { return fmt::format("{:<6} Bd {:>2}", s, board); };
  const auto [ns1, ew1] = Teams(1, 1, 1);
  const auto [ns2, ew2] = Teams(1, 2, 1);
  // The pair text is padded to 14 columns before the reason, so the line matches only when the
  // team numbers and the padding both agree.
  EXPECT_TRUE(has(head(a, 1) + fmt::format("{:<14}", fmt::format(" NS{} - EW{}", ns1, ew1)) +
                  " 5 overtricks"));
  EXPECT_TRUE(has(head(a, 1) + fmt::format("{:<14}", fmt::format(" NS{} - EW{}", ns2, ew2)) +
                  " 5 undertricks"));
  EXPECT_TRUE(has(head(a, 1) + " Both NS/EW play in Spades"));
  EXPECT_TRUE(has(head(b, 4) + " Both NS/EW play in Spades"));
  // The list size is printed on failure to tell an absent line from an empty list.
  EXPECT_TRUE(has(head(b, 4) + " NS & EW Score > 600")) << list.size();
}

}  // namespace
}  // namespace swiss
