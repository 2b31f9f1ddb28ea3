// A session played through the control-program stand-in while the program polls: the scores in
// the event must equal, cell by cell, what the stand-in wrote into the scorer database, also when
// the polling program is killed mid-session and started again.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include "entry/table_boards.h"
#include "scorer/scorer_receiver.h"
#include "scorer_fixture.h"
#include "scoring/match_scoring.h"
#include "scoring/score_codes.h"
#include "scoring/table_score.h"
#include "store/lifecycle.h"
#include "support/test_paths.h"

// The environment of this process, copied into each child after the extra entries.
extern char** environ;

namespace swiss {
namespace {
namespace fs = std::filesystem;

// A child process started without a shell; stdout goes to `out` when given.
class Child {
 public:
  // Spawns args[0] directly as the program path, with args as its argument vector; extra
  // environment entries come first, followed by this process's own, and env_ keeps those strings
  // alive for the envp pointers.
  Child(const std::vector<std::string>& args, const std::string& out = {},
        const std::vector<std::string>& extra_env = {}) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    env_ = extra_env;
    for (char** e = environ; *e; ++e) env_.emplace_back(*e);
    std::vector<char*> envp;
    for (const std::string& e : env_) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Descriptor 1 is opened in append mode, so two children given the same out file both add to
    // it rather than overwrite it.
    posix_spawn_file_actions_addopen(&actions, 1, out.empty() ? "/dev/null" : out.c_str(),
                                     O_WRONLY | O_CREAT | O_APPEND, 0644);
    // A failed spawn is recorded as a test failure rather than thrown.
    EXPECT_EQ(posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()), 0);
    posix_spawn_file_actions_destroy(&actions);
  }
  ~Child() {
    // A child still running when the object goes out of scope is killed and reaped.
    if (pid_ > 0) Kill(SIGKILL);
  }
  // Waits up to `seconds`; the exit code, or -1 when it is still running.
  int Wait(int seconds) {
    // Checks every 50 ms, seconds*20 times plus one final check with no sleep after it; Wait(0)
    // therefore checks once and returns at once.
    for (int i = 0; i <= seconds * 20; ++i) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = 0;
        // An exit by signal is reported as 128 plus the signal number, so SIGKILL gives 137.
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      if (i < seconds * 20) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return -1;
  }
  void Kill(int sig) {
    kill(pid_, sig);
    // The blocking waitpid reaps the child so no zombie is left.
    waitpid(pid_, nullptr, 0);
    pid_ = 0;
  }

 private:
  pid_t pid_ = 0;
  std::vector<std::string> env_;
};

std::string SimPath() {
  return (fs::path(testing::CliPath()).parent_path() / "swissteams-scorer-sim").string();
}

// Counts the lines in a file; 0 when the file does not exist yet.
int Lines(const std::string& path) {
  std::ifstream in(path);
  int n = 0;
  for (std::string line; std::getline(in, line);) ++n;
  return n;
}

class ScorerSimTest : public ScorerTest {
 protected:
  // Draws `rounds` rounds, then clears every score so that the session starts unplayed.
  void Prepare(const testing::DrawEventSpec& spec, int rounds) {
    BuildAndDraw(spec, rounds);
    Unplay();
  }
  void Unplay() {
    for (int pos = 1; pos <= ws.Current().SectionSlotCount; ++pos) {
      for (auto& cell : ws.image.Contracts(Component(pos)).Cells.v) cell = ScoreCell{0, {}, 0, kUnscored};
    }
    // The cleared cells are saved before the database is created, so a reload from the files also
    // starts unplayed.
    ASSERT_TRUE(BackupEvent(ws, ws.CurrentEvent));
    ASSERT_TRUE(CreateScorerDatabase(ws, 0, 0));
  }

  // What the stand-in wrote: the last row of each cell, in ID order, as the score it gives.
  std::map<std::tuple<int, int, int>, int> Expected() {
    std::map<std::tuple<int, int, int>, int> cells;
    const EventRecord& control = ws.Current();
    ScorerDb db = ScorerDb::Open(DbPath());
    for (Recordset rs = db.OpenQuery("SELECT * FROM ReceivedData ORDER BY ID"); !rs.AtEnd();
         rs.MoveNext()) {
      const int pos = static_cast<int>(rs.Get("Section").AsInt());
      const int table = static_cast<int>(rs.Get("Table").AsInt());
      const int round = static_cast<int>(rs.Get("Round").AsInt());
      const int board = static_cast<int>(rs.Get("Board").AsInt());
      const TableBoards tb = BoardsOfTable(control, ws.image.Event(Component(pos)), table, round);
      // Received board numbers count from the table's first played board: with first 5 and
      // played_first 1, board 2 is stored as 6.
      const int stored = tb.first + board - tb.played_first;
      const std::string remarks = ToUpper(rs.Get("Remarks").AsText());
      int score;
      // An erasure wins over any remarks, an ARB remark wins over other remarks, and only rows
      // with no remarks are scored from the contract.
      if (rs.Get("Erased").AsBool()) {
        score = kUnscored;
      } else if (StartsWith(remarks, "ARB")) {
        score = kAverageArtificial;
      } else if (!remarks.empty()) {
        // Digits at positions 0 and 4 of the remark: "70%-30%" gives 10000 + 7000 + 30 = 17030.
        score = 10000 + 1000 * (remarks[0] - '0') + 10 * (remarks[4] - '0');
      } else {
        score = CalculateScore(board, rs.Get("Contract").AsText(), rs.Get("NS/EW").AsText(),
                               rs.Get("Result").AsText())
                    .score;
      }
      // Assignment, not insertion, is what leaves the score of the highest-ID row in each cell.
      cells[{pos, table, stored}] = score;
    }
    return cells;
  }

  void ExpectCellsAsWritten() {
    const auto expected = Expected();
    // An empty map would let the loop below pass without checking anything.
    ASSERT_FALSE(expected.empty());
    for (const auto& [key, score] : expected) {
      const auto [pos, table, stored] = key;
      EXPECT_EQ(ws.image.Contracts(Component(pos)).Cell(stored, table).Score, score)
          << "section " << pos << " table " << table << " board " << stored;
    }
    ScorerDb db = ScorerDb::Open(DbPath());
    // No row may remain unprocessed once polling has finished.
    EXPECT_EQ(db.OpenQuery("SELECT ID FROM ReceivedData WHERE Processed = 0").RecordCount(), 0u);
  }

  // Polls in this process while the stand-in plays the whole movement.
  void PlayAndPoll() {
    Child sim({SimPath(), "/f:\"[" + DbPath() + "]\"", "/s", "/r", "--once", "--seed", "7",
               "--delay-ms", "1"});
    BMStartReceiving(ws);
    int exit = -1;
    for (int tick = 0; tick < 2000; ++tick) {
      const TickOutcome t = ResultsTick(ws, false);
      ASSERT_TRUE(t.error.empty()) << t.error;
      if (exit >= 0 && t.read == 0 && !t.locked) break;
      // exit is set after the tick, so the break needs at least one further tick after the exit is
      // seen.
      if (exit < 0) exit = sim.Wait(0);
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Player numbers are read once, at the end, after all results.
    NumbersTick(ws, false);
    EXPECT_EQ(exit, 0);
    EXPECT_TRUE(SessionComplete(ws));
  }
};

TEST_F(ScorerSimTest, TwelveTeamSessionArrivesCellByCell) {
  // Six tables and twelve teams: three rounds are drawn and then cleared.
  Prepare({.tables = {6}, .rounds = {3}}, 3);
  PlayAndPoll();
  ExpectCellsAsWritten();
  // The match results equal those of scoring every card afresh, as typing the scores gives.
  std::vector<Arr2<int16_t, 100, 20>> received;
  for (int pos = 1; pos <= ws.Current().SectionSlotCount; ++pos) {
    EventRecord& sec = ws.image.Event(Component(pos));
    received.push_back(sec.MatchScoreX100);
    // The match scores as received are kept and then cleared, so the recomputation below starts
    // from kNoMatchScore.
    sec.MatchScoreX100.Fill(kNoMatchScore);
  }
  for (int b = 1; b <= kMaxBoards; ++b) SetBoardIMPs(ws, b);
  // Only odd slot positions are passed to SetMatchVPs, yet every slot is compared below.
  for (int pos = 1; pos <= ws.Current().SectionSlotCount; pos += 2) {
    for (int r = 1; r <= 3; ++r) {
      for (int t = 1; t <= 6; ++t) SetMatchVPs(ws, pos, t, r);
    }
  }
  for (int pos = 1; pos <= ws.Current().SectionSlotCount; ++pos) {
    EXPECT_EQ(ws.image.Event(Component(pos)).MatchScoreX100, received[static_cast<size_t>(pos - 1)])
        << "section " << pos;
  }
  // Saved as applied: the files hold the same.
  const ContractsRecord held = ws.image.Contracts(Component(1));
  ASSERT_TRUE(LoadNewEvent(ws, ws.CurrentEvent));
  EXPECT_EQ(ws.image.Contracts(Component(1)), held);
}

TEST_F(ScorerSimTest, TripleTableSessionArrivesCellByCell) {
  // Built without Prepare: the three rounds are drawn one at a time, and each round is scored
  // before the next is drawn.
  testing::BuildDrawEvent(ws, {.tables = {4}, .rounds = {3}, .board_set = 4});
  ws.Current().EventDate = "05/01/2024";
  ws.Current().MissingTeams(1) = 8;
  options.remove_top3_fix = true;
  options.triples_again = true;
  for (int r = 1; r <= 3; ++r) {
    if (r > 1) testing::ScoreRound(ws, r - 1);
    // A long triple over rounds 1 and 2, then a short one in the last round.
    options.long_triple = r < 3;
    if (r != 2) {
      // Rounds 1 and 3 ask to confirm the triple; round 2 is drawn with no prompt.
      ui.Expect(std::string("Odd Number of Teams \r\nPlease confirm ") + (r < 3 ? "LONG" : "SHORT") +
                    " Triple for Round " + std::to_string(r) + "?",
                kAnswerYes);
    }
    ASSERT_TRUE(DrawRound(ws, ranking, r, options, false)) << ui.LastMessage();
  }
  ASSERT_GE(ws.image.Event(Component(1)).TripleFirstTable(1), 1);
  ASSERT_EQ(ws.image.Event(Component(1)).TripleKind(3), 2);
  // Clearing comes after every round is drawn, since each later draw followed a scored round.
  Unplay();
  PlayAndPoll();
  ExpectCellsAsWritten();
}

TEST_F(ScorerSimTest, PollingKilledMidSessionLosesAndDoublesNothing) {
  Prepare({.tables = {6}, .rounds = {3}}, 3);
  // Both polling runs append their output to this file, and its line count measures progress.
  const std::string out = tw.dir().str() + "/poll.txt";
  const std::string config = "SWISSTEAMS_CONFIG=" + tw.dir().str() + "/cli.ini";
  const std::vector<std::string> poll = {testing::CliPath(), "--data", tw.data_folder(), "scorer",
                                         "poll", std::to_string(ws.CurrentEvent),
                                         "--until-complete", "--timeout-s", "60", "--interval-ms",
                                         "30"};
  Child sim({SimPath(), "/f:\"[" + DbPath() + "]\"", "/s", "/r", "--once", "--seed", "9",
             "--delay-ms", "4"});
  {
    Child first(poll, out, {config});
    // Waits up to 400 × 25 ms, about 10 s, for the first poller to write 20 lines, then kills it
    // with no chance to finish.
    for (int i = 0; i < 400 && Lines(out) < 20; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    first.Kill(SIGKILL);
  }
  const int applied_before = Lines(out);
  EXPECT_GE(applied_before, 20);
  EXPECT_EQ(sim.Wait(60), 0);
  Child second(poll, out, {config});
  EXPECT_EQ(second.Wait(60), 0);
  // The second poller must add output beyond what the first had written.
  EXPECT_GT(Lines(out), applied_before);
  // The event is reloaded from its files, so the check covers what the pollers saved, not this
  // process's image.
  ASSERT_TRUE(LoadNewEvent(ws, ws.CurrentEvent));
  ExpectCellsAsWritten();
}

}  // namespace
}  // namespace swiss
