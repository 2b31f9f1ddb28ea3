/*
 * Builds one played event by driving the command-line program in-process on the test workspace's
 * data folder, then hands the loaded workspace and the fixture's site to a publisher; Serve adds
 * an HTTP server over that same site. The constructor creates the event, names four teams, draws
 * round 1, types its scores through the score-entry screen and draws round 2. After each draw the
 * event is reloaded with LoadNewEvent, because the draw was saved by a separate command run and
 * not through tw_'s workspace. Enter and EnterRound store scores the way an operator would,
 * through ScoresScreen.
 */
#include "live/live_fixture.h"

#include <regex>
#include <sstream>

#include "cli/cli_app.h"
#include "entry/scores_screen.h"
#include "store/lifecycle.h"

namespace swiss::testing {

LiveEventTest::LiveEventTest() {
  CliRun created = Run({"event", "create", "--name", "Live Teams", "--date", "05/03/2026",
                        "--club", "Live Club", "--club-number", "1234", "--rounds", "3",
                        "--board-set", "2", "--short-set", "1", "--vp-scale", "7", "--section",
                        "A/B:2"});
  EXPECT_EQ(created.code, 0) << created.err;
  std::smatch m;
  static const std::regex last_number(R"(([0-9]+)\s*$)");
  // The new event's slot is read as the last number in the create command's output; if nothing
  // matches, slot_ stays 0 and the later commands run against slot 0.
  if (std::regex_search(created.out, m, last_number)) slot_ = std::stoi(m[1]);
  const std::string slot = std::to_string(slot_);
  const char* names[] = {"North Stars", "East Wind", "South Sea", "West End"};
  for (int t = 1; t <= 4; ++t) {
    CliRun named = Run({"names", slot, "--team", std::to_string(t), "--team-name", names[t - 1]});
    EXPECT_EQ(named.code, 0) << named.err;
  }
  CliRun draw = Run({"draw", slot});
  EXPECT_EQ(draw.code, 0) << draw.err;
  // EnterRound reads the draw from the workspace, so the workspace must be reloaded first.
  EXPECT_TRUE(LoadNewEvent(tw_.ws(), slot_));
  EnterRound(1);
  draw = Run({"draw", slot});
  EXPECT_EQ(draw.code, 0) << draw.err;
  EXPECT_TRUE(LoadNewEvent(tw_.ws(), slot_));
  publisher_ = std::make_unique<LivePublisher>(tw_.ws(), site_);
}

LiveEventTest::~LiveEventTest() {
  // server_ is set only by Serve, so tests that never serve have nothing to stop.
  if (server_) server_->Stop();
}

CliRun LiveEventTest::Run(std::vector<std::string> args) {
  // The data folder option is put first on every command, so each run works on the same files as
  // tw_.
  args.insert(args.begin(), {"--data", tw_.data_folder(), "--yes"});
  std::ostringstream out, err;
  std::istringstream in;
  // The input stream is empty, so anything the command reads from it gets end of input at once.
  int code = cli::RunCli(args, out, err, in, false);
  return {code, out.str(), err.str()};
}

void LiveEventTest::Enter(int round, int section, int table,
                          const std::vector<std::string>& entries) {
  Workspace& ws = tw_.ws();
  ScoresScreen screen(ws);
  ASSERT_TRUE(screen.Form_Load());
  screen.cboSection_Click(section);
  int r = -1, t = -1;
  // The round and table lists hold numbers, but their click handlers take a position, so the
  // position of the wanted number is looked up; if it is absent, it stays -1 and the assertion
  // ends the helper.
  for (size_t i = 0; i < screen.cboRound.size(); ++i) {
    if (screen.cboRound[i] == round) r = static_cast<int>(i);
  }
  ASSERT_GE(r, 0);
  screen.cboRound_Click(r);
  for (size_t i = 0; i < screen.cboTable.size(); ++i) {
    if (screen.cboTable[i] == table) t = static_cast<int>(i);
  }
  ASSERT_GE(t, 0);
  screen.cboTable_Click(t);
  screen.chkOmitVulCheck = true;
  screen.row = 1;
  // Typing starts at row 1; a rejected entry fails the test and shows the screen's last error.
  for (const std::string& e : entries) ASSERT_TRUE(screen.TypeEntry(e)) << screen.last_error;
}

void LiveEventTest::EnterRound(int round) {
  ScoresScreen screen(tw_.ws());
  ASSERT_TRUE(screen.Form_Load());
  const int sections = static_cast<int>(screen.cboSection.size());
  for (int s = 0; s < sections; ++s) {
    screen.cboSection_Click(s);
    // Enter opens its own ScoresScreen for each table, so this screen is used only to list the
    // tables of section s; every table gets the same two entries.
    std::vector<int> tables = screen.cboTable;
    for (int t : tables) Enter(round, s, t, {"3NT=N", "4S-1E"});
  }
}

void LiveEventTest::Serve(const LiveServerOptions& options) {
  LiveServerOptions o = options;
  // Port 0 lets the system pick a free port, which tests then read back through server_->port().
  o.bind = "127.0.0.1";
  o.port = 0;
  server_ = std::make_unique<LiveServer>(site_);
  std::string error;
  ASSERT_TRUE(server_->Start(o, error)) << error;
}

}  // namespace swiss::testing
