// The control program: its command line for each scorer type, whether it runs, and the stand-in
// playing a session into a database the program created.
#include "support/test_paths.h"
#include "scorer/control_program.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

#include "scorer_fixture.h"
#include "scoring/table_score.h"

namespace swiss {
namespace {
namespace fs = std::filesystem;

TEST(LaunchCommand, EachScorerTypeHasItsOwnCommandLine) {
  struct Case {
    const char* unit;
    bool reset, concurrent;
    int hands;
    const char* text;
  };
  const Case cases[] = {
      {"Bridgemate", true, false, 0, "BMPro.exe /f:\"[/d/E.bws]\" /s /r"},
      {"Bridgemate", false, true, 2, "BMPro.exe /f:\"[/d/E.bws]\" /r/pi /h:[1,2]"},
      {"BridgePad", true, false, 1, "BMPro.exe /f:[/d/E.bws] /s /r /h:[1]"},
      {"BridgePhone", true, false, 0, "BMPro.exe PairScorer /d/E.bws Start  WLAN"},
  };
  for (const Case& c : cases) {
    const LaunchCommand cmd =
        BuildLaunchCommand(c.unit, "BMPro.exe", "/d/E.bws", c.reset, c.concurrent, c.hands);
    EXPECT_EQ(cmd.text, c.text) << c.unit;
  }
  const LaunchCommand bm = BuildLaunchCommand("Bridgemate", "p", "/d/E F.bws", true, false, 0);
  EXPECT_EQ(bm.argv, (std::vector<std::string>{"p", "/f:[/d/E F.bws]", "/s", "/r"}));
}

// Runs a program to its end; its exit code.
int RunProgram(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string SimPath() {
  return (fs::path(swiss::testing::CliPath()).parent_path() / "swissteams-scorer-sim").string();
}

TEST_F(ScorerTest, ControlProgramRunsWhenAProcessOfThatNameRuns) {
  BuildAndDraw({.tables = {2}});
  ws.settings.Save("RMT", "Bridgemate", "BMFile", "/somewhere/no-such-scorer-program");
  EXPECT_FALSE(BCSRunning(ws));
  ws.settings.Save("RMT", "Bridgemate", "BMFile", "/any/folder/test_scorer");
  EXPECT_TRUE(BCSRunning(ws));  // this test program itself
  ws.settings.Save("RMT", "Bridgemate", "BMFile", "/missing/BMPro.exe");
  EXPECT_FALSE(LaunchBCS(ws, true));
  EXPECT_EQ(ui.LastMessage(),
            "BCS Program File does not exist?\r\nSet the File with BCS Admin Tab > BCS Control "
            "Program button");
}

// The stand-in plays round 1 into the database: every board of every table gets a result the
// program can score, and the flag columns the program owns stay unset.
TEST_F(ScorerTest, StandInPlaysEveryBoardOfTheRound) {
  BuildAndDraw({.tables = {3, 2}});
  ASSERT_TRUE(CreateScorerDatabase(ws, 0, 0));
  ASSERT_EQ(RunProgram({SimPath(), "/f:[" + DbPath() + "]", "/s", "/r", "--once", "--seed", "7"}), 0);

  std::set<std::tuple<int, int, int>> expected, played;
  for (const auto& r : Read("RoundData", {"Section", "Table", "Round", "NSPair", "LowBoard", "HighBoard"})) {
    if (r[2] != "1" || r[3] == "0") continue;
    for (int b = std::stoi(r[4]); b <= std::stoi(r[5]); ++b) expected.emplace(std::stoi(r[0]), std::stoi(r[1]), b);
  }
  ASSERT_FALSE(expected.empty());
  const Rows rows = Read("ReceivedData", {"Section", "Table", "Board", "Contract", "NS/EW", "Result",
                                          "Remarks", "Erased", "Processed", "Round"});
  for (const auto& r : rows) {
    played.emplace(std::stoi(r[0]), std::stoi(r[1]), std::stoi(r[2]));
    EXPECT_EQ(r[8], "0");
    EXPECT_EQ(r[9], "1");
    if (r[7] == "1" || !r[6].empty()) continue;  // an erasure, a split or an arbitral score
    EXPECT_NE(CalculateScore(std::stoi(r[2]), r[3], r[4], r[5]).score, 1)
        << r[3] << " " << r[4] << " " << r[5];
  }
  EXPECT_EQ(played, expected);
  const Rows numbers = Read("PlayerNumbers", {"Round", "Number", "Processed"});
  int entered = 0;
  for (const auto& r : numbers) entered += r[0] == "1" && !r[1].empty() && r[2] == "0";
  EXPECT_EQ(entered, 4 * 10);  // four seats at each table of both rooms of the five matches

  // The same seed plays the same session.
  const std::string first = DbPath();
  testing::TempDir other;
  const std::string copy = other.str() + "/again.bws";
  ScorerDb::Backup(first, copy);
  ScorerDb::Open(copy).Execute("DELETE FROM ReceivedData");
  ASSERT_EQ(RunProgram({SimPath(), "/f:\"[" + copy + "]\"", "/s", "/r", "--once", "--seed", "7"}), 0);
  Rows again;
  for (Recordset rs = ScorerDb::Open(copy).OpenTable("ReceivedData"); !rs.AtEnd(); rs.MoveNext()) {
    again.push_back({rs.Get("Board").AsText(), rs.Get("Contract").AsText(), rs.Get("Result").AsText()});
  }
  Rows before;
  for (const auto& r : rows) before.push_back({r[2], r[3], r[5]});
  EXPECT_EQ(again, before);
}

}  // namespace
}  // namespace swiss
