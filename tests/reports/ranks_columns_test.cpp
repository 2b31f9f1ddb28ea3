// The ranking list's player columns and optional columns: display names of players entered by
// membership number, member numbers from the player database, prizes, strat places, the note,
// and a ranking after an earlier round reading as it stood then.
#include <gtest/gtest.h>

#include "members/member_fixture.h"
#include "members/members.h"
#include "reports/rank_report.h"
#include "reports/report_files.h"
#include "reports/report_fixture.h"
#include "reports/report_run.h"

namespace swiss::testing {
namespace {

// Each test writes the ranking report to the same Ranks1.txt and reads it back as text, so a later
// call replaces the earlier text. RankingTables is read after a report because the report fills
// it.
class RanksColumnsTest : public ::testing::Test {
 protected:
  RanksColumnsTest() : ev_(tw_) {}
  Workspace& ws() { return tw_.ws(); }
  // Round 0 is the default, and the test fails here rather than later if ReportRanks returns
  // false.
  std::string Ranks(const RankOptions& o, int round = 0) {
    RankRequest rq;
    rq.path = ws().startup.ReportsFolder + "Ranks1.txt";
    rq.round = round;
    rq.options = o;
    EXPECT_TRUE(ReportRanks(ws(), rq));
    return ReadText(rq.path);
  }
  // FindTeamSlot turns a team number into its component and team slot. The entry is stored exactly
  // as given, so a membership number can stand where a name would.
  void SetPlayer(int team, int player, const std::string& entry) {
    TeamSlotRef r = FindTeamSlot(ws(), team);
    ws().image.Names(r.component).PlayerName(r.slot, player) = entry;
  }
  void AddPlayer(const std::string& first, const std::string& surname, const std::string& number,
                 const std::string& strat = "A") {
    MemberRecord rec = MakePlayer({first, surname, number, ""});
    rec.Strat = strat;
    AddMember(ws(), rec);
  }
  // The strat level lives in the team's component record, not in the control.
  void SetStrat(int team, const std::string& level) {
    TeamSlotRef r = FindTeamSlot(ws(), team);
    ws().image.Event(r.component).StratLevel(r.slot) = level;
  }
  // The line of the ranking table that lists `team` (the team number right-aligned in 4 after
  // the place column).
  static std::string RowOf(const std::string& text, int team) {
    // Team 2 gives the key "    2 ": the number right-aligned in 4, with one space on each side.
    // The key is compared from offset 4, just past the place column.
    std::string key = " " + Right(team, 4) + " ";
    // The scan starts at each newline, so the first line of the text is never matched. When the
    // last line has no newline, end is npos and substr takes the rest; the next find from npos
    // then ends the loop.
    for (size_t at = 0; (at = text.find('\n', at)) != std::string::npos;) {
      size_t end = text.find('\n', at + 1);
      std::string line = text.substr(at + 1, end - at - 1);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.size() > 9 && line.substr(4, key.size()) == key) return line;
      at = end;
    }
    // Returns an empty string when no row matches. The callers' find then gives npos, and their
    // failure prints the whole text.
    return {};
  }

  TestWorkspace tw_;
  ReportEvent ev_;
};

// The entry matches Nina's membership number, so her name is shown and the number appears nowhere
// in the report.
TEST_F(RanksColumnsTest, PlayersEnteredByMembershipNumberShowTheirNames) {
  AddPlayer("Nina", "Number", "123456");
  SetPlayer(2, 1, "123456");
  std::string text = Ranks({});
  EXPECT_NE(RowOf(text, 2).find("Nina Number, Flo Ford"), std::string::npos) << text;
  EXPECT_EQ(text.find("123456"), std::string::npos);
}

// The numbers fill six-character fields separated by slashes. Ann is looked up by name and Nina by
// number; players not found leave blanks.
TEST_F(RanksColumnsTest, MemberNumbersComeFromThePlayerDatabase) {
  AddPlayer("Ann", "Able", "777001");  // entered by name
  AddPlayer("Nina", "Number", "123456");
  SetPlayer(1, 2, "123456");  // entered by number
  RankOptions o;
  o.nbo_numbers = true;
  std::string row = RowOf(Ranks(o), 1);
  // Ann by name, Nina by number; Cy Cole and Di Dean are not in the database.
  EXPECT_NE(row.find(" 777001/123456/      /      "), std::string::npos) << row;
}

// Category "1" covers one place and "P" two. The expected rows show the winner ending in "Q1", the
// runner-up in "P", and the third place with neither.
TEST_F(RanksColumnsTest, PrizeColumnGivesPlacesAndQualifiers) {
  EventRecord& c = ev_.event().control();
  c.Prizes(1).PrizeCategory = "1";
  c.Prizes(1).Places = 1;
  c.Prizes(2).PrizeCategory = "P";
  c.Prizes(2).Places = 2;
  RankOptions o;
  o.prizes = true;
  o.team_name_only = true;
  std::string text = Ranks(o);
  ASSERT_NE(text.find(" Prize"), std::string::npos) << text;
  int first = ws().Module<RankingTables>().RankOrder(1);
  int second = ws().Module<RankingTables>().RankOrder(2);
  int third = ws().Module<RankingTables>().RankOrder(3);
  EXPECT_EQ(RowOf(text, first).substr(RowOf(text, first).size() - 6), "    Q1") << text;
  EXPECT_EQ(RowOf(text, second).substr(RowOf(text, second).size() - 6), "     P") << text;
  EXPECT_EQ(RowOf(text, third).find("Q1"), std::string::npos);
  EXPECT_EQ(RowOf(text, third).find("     P"), std::string::npos);
}

// With both flags at -1, the levels set below are used as they stand. Offset 9 of a row holds the
// strat letter, and offsets 12 to 14 hold the place within the lower strat.
TEST_F(RanksColumnsTest, StratifiedEventShowsPlacesWithinTheLowerStrats) {
  EventRecord& c = ev_.event().control();
  c.Stratified = -1;
  c.StratsFixed = -1;  // the levels below stand as set
  for (int team : {1, 2}) SetStrat(team, "A");
  for (int team : {3, 4, 5, 6}) SetStrat(team, "B");
  RankOptions o;
  o.strat_awards = true;
  o.team_name_only = true;
  std::string text = Ranks(o);
  EXPECT_NE(text.find(" St  B"), std::string::npos) << text;
  EXPECT_EQ(text.find("  C "), std::string::npos);  // no team plays in strat C
  RankingTables& rt = ws().Module<RankingTables>();
  int place = 0;
  for (int j = 1; j <= 6; ++j) {
    int k = rt.RankOrder(j);
    std::string row = RowOf(text, k);
    if (k <= 2) {
      EXPECT_EQ(row.substr(9, 6), " A    ") << row;
    } else {
      // place counts B teams in rank order. A shared place can show a smaller number than this
      // count, so only the upper bound is checked.
      ++place;
      int shown = std::stoi(row.substr(12, 3));
      EXPECT_LE(shown, place) << row;  // shared places may show an earlier position
      EXPECT_GE(shown, 1) << row;
      EXPECT_EQ(row.substr(9, 3), " B ") << row;
    }
  }
}

// The strats are not fixed here, so team 1's row takes strat C. Its players, as entered in the
// database, are in strats C, C, D and D.
TEST_F(RanksColumnsTest, DefaultStratsAreSetWhenNotFixed) {
  AddPlayer("Ann", "Able", "", "C");
  AddPlayer("Bob", "Baker", "", "C");
  AddPlayer("Cy", "Cole", "", "D");
  AddPlayer("Di", "Dean", "", "D");
  EventRecord& c = ev_.event().control();
  c.Stratified = -1;
  std::string row = RowOf(Ranks({}), 1);
  EXPECT_EQ(row.substr(9, 3), " C ") << row;
}

// The second report has an empty note. It drops the note line and also clears the RanksNote stored
// on the control.
TEST_F(RanksColumnsTest, ClearingTheNoteRemovesIt) {
  RankOptions o;
  o.note = "Prizes at ten";
  EXPECT_NE(Ranks(o).find("Note: Prizes at ten"), std::string::npos);
  o.note = "";
  std::string text = Ranks(o);
  EXPECT_EQ(text.find("Note:"), std::string::npos) << text;
  EXPECT_EQ(ev_.event().control().RanksNote.Get(), "");
}

TEST_F(RanksColumnsTest, XimpPairsFollowTheTeamRankingWithSeatsFromTheLineups) {
  ReportRun run;
  run.kind = ReportKind::kRanks;
  run.ximp_pairs = true;
  run.ranks.prizes = true;
  run.hand_on = false;
  // Line-ups stored, but no line-up screen visited: the report builds the seating itself.
  for (int team = 1; team <= 6; ++team) {
    TeamSlotRef r = FindTeamSlot(ws(), team);
    for (int round = 1; round <= 2; ++round) {
      for (int seat = 1; seat <= 4; ++seat) {
        ws().image.Event(r.component).Lineups(r.slot)(seat, round) = static_cast<uint8_t>(seat);
      }
    }
  }
  FixedLinesPerPage lines;
  auto path = ProduceReport(ws(), run, lines);
  ASSERT_TRUE(path);
  std::string text = ReadText(*path);
  size_t teams = text.find(" Prize"), players = text.find(" XImps/Bd");
  ASSERT_NE(teams, std::string::npos) << text;
  ASSERT_NE(players, std::string::npos) << text;
  EXPECT_LT(teams, players);
  EXPECT_NE(text.find("   1/1  Ann Able"), std::string::npos) << text;
  // After the run, the current event's ScoringMethod is expected to read 0.
  EXPECT_EQ(ws().Current().ScoringMethod, 0);
}

// The fixture has assigned rounds 1 and 2, so asking for round 3 makes ProduceReport refuse and
// leave a message.
TEST_F(RanksColumnsTest, ReportOfARoundNotYetAssignedIsRefused) {
  ReportRun run;
  run.kind = ReportKind::kRanks;
  run.round = 3;
  run.hand_on = false;
  FixedLinesPerPage lines;
  EXPECT_FALSE(ProduceReport(ws(), run, lines));
  ASSERT_FALSE(tw_.ui().messages().empty());
  EXPECT_EQ(tw_.ui().messages().back(),
            "Round 3 has not been assigned - the last assigned round is 2");
}

// Round 2 taken away altogether: the draw, the boards and their scores.
void ForgetRound2(Workspace& ws, RankingEvent& ev) {
  // The loop clears, for tables 1 to 3 in both components, Assigns kinds 1 to 3 (home, away, first
  // board). It also empties the two board cells of round 2 and resets each contract score to 1,
  // the value the RankingEvent constructor gives unplayed boards.
  for (int slot : {ev.PrimarySlot(), ev.MirrorSlot()}) {
    for (int t = 1; t <= 3; ++t) {
      for (int kind = 1; kind <= 3; ++kind) ws.image.Event(slot).Assigns(t, 2, kind) = 0;
      for (int b = ev.FirstBoard(2); b < ev.FirstBoard(2) + 2; ++b) {
        ws.image.Boards(slot).Cell(b, t) = BoardCell{};
        ws.image.Contracts(slot).Cell(b, t).Score = 1;
      }
    }
  }
  ev.control().LastAssignedRound = 1;
}

// The round-1 report is produced with round 2 present and again with it removed. Identical text
// shows that nothing from round 2 reaches the columns of the round-1 report.
TEST_F(RanksColumnsTest, RankingAfterAnEarlierRoundReadsAsItStoodThen) {
  RankOptions o;
  o.wins_draws = true;
  o.tie_break = true;
  o.imp_quotient = true;
  o.team_name_only = true;
  std::string with_round2 = Ranks(o, 1);
  ForgetRound2(ws(), ev_.event());
  std::string before_round2 = Ranks(o, 1);
  EXPECT_EQ(with_round2, before_round2);
}

}  // namespace
}  // namespace swiss::testing
