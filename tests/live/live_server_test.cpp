// The live results site over real HTTP on 127.0.0.1: each page against the event, travellers kept
// back until every table has played the board, requests that must be refused, and the stream
// that tells open pages about a score stored in this process.
#include <fmt/format.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <regex>
#include <thread>

#include "live/live_fixture.h"
#include "store/lifecycle.h"
#include "support/test_paths.h"

namespace swiss::testing {
namespace {

class LiveServerTest : public LiveEventTest {
 protected:
  // Every test in this suite starts with the server already running on a free loopback port.
  LiveServerTest() { Serve(); }
  // The 5-second read and connect limits make a stuck server fail the test instead of hanging it.
  httplib::Client Client() {
    httplib::Client c("127.0.0.1", server_->port());
    c.set_read_timeout(5, 0);
    c.set_connection_timeout(5, 0);
    return c;
  }
  // If there is no response, the empty body that comes back makes the caller's find checks fail
  // rather than crash.
  std::string Get(const std::string& path, int expect = 200) {
    auto c = Client();
    auto res = c.Get(path.c_str());
    EXPECT_TRUE(res) << path;
    if (!res) return "";
    EXPECT_EQ(res->status, expect) << path;
    return res->body;
  }
  // Every byte is percent-encoded, letters and digits too, so "1" becomes "%31" and the server's
  // query decoding is always exercised.
  static std::string Encoded(const std::string& text) {
    std::string out;
    for (unsigned char c : text) out += fmt::format("%{:02X}", c);
    return out;
  }
  // Team numbers in the order the page links them.
  static std::vector<int> TeamsInOrder(const std::string& html) {
    // The custom raw-string delimiter is needed because the pattern itself contains a quote
    // followed by a closing parenthesis.
    static const std::regex link(R"re(href="/team/([0-9]+)")re");
    std::vector<int> teams;
    for (std::sregex_iterator it(html.begin(), html.end(), link), end; it != end; ++it) {
      teams.push_back(std::stoi((*it)[1]));
    }
    return teams;
  }
};

TEST_F(LiveServerTest, RankingFollowsTheProgramsRanking) {
  CliRun rank = Run({"rank", std::to_string(slot_), "--round", "1"});
  ASSERT_EQ(rank.code, 0) << rank.err;
  std::vector<int> expected;
  std::istringstream lines(rank.out);
  for (std::string line; std::getline(lines, line);) {
    // The team is the number right after the first '|' of each line, kept in the order the command
    // prints them; stoi stops at the next non-digit.
    expected.push_back(std::stoi(line.substr(line.find('|') + 1)));
  }
  ASSERT_EQ(expected.size(), 4u);
  // Round 2 is drawn and nothing of it is in: the live ranking is the one after round 1.
  std::string live = Get("/");
  EXPECT_NE(live.find("Live ranking during Round 2"), std::string::npos) << live;
  EXPECT_EQ(TeamsInOrder(live), expected);
  std::string after = Get("/after");
  EXPECT_NE(after.find("Ranking after Round 1"), std::string::npos);
  EXPECT_EQ(TeamsInOrder(after), expected);
}

TEST_F(LiveServerTest, DrawShowsTheNextRoundsTablesAndFindsATeam) {
  CliRun assigns = Run({"assigns", std::to_string(slot_), "--round", "2"});
  ASSERT_EQ(assigns.code, 0) << assigns.err;
  std::string page = Get("/draw");
  EXPECT_NE(page.find("Draw for Round 2"), std::string::npos);
  // "P/M t|home|away|...": each table's two teams stand in one row of the page.
  static const std::regex row(R"(^\S+ ([0-9]+)\|\s*([0-9]+)\|\s*([0-9]+)\|)");
  int tables = 0;
  std::istringstream lines(assigns.out);
  for (std::string line; std::getline(lines, line);) {
    std::smatch m;
    // A line whose first team reads 0 is neither counted nor looked for on the page; only the
    // event's two real tables should remain.
    if (!std::regex_search(line, m, row) || m[2] == "0") continue;
    ++tables;
    // The lazy .*? spans the home team's name, so the row only has to link both team numbers in
    // order after the table number.
    std::regex html("<td class=\"n\">" + m[1].str() + "</td><td><a href=\"/team/" + m[2].str() +
                    "\">.*?</a></td><td><a href=\"/team/" + m[3].str() + "\">");
    EXPECT_TRUE(std::regex_search(page, html)) << line;
  }
  EXPECT_EQ(tables, 2);

  std::smatch name;
  std::string team_page = Get("/team/1");
  // The first four characters of team 1's name after its heading are captured, to be used as a
  // partial-name search.
  ASSERT_TRUE(std::regex_search(team_page, name, std::regex("<h2>1 ([^<]{4})")));
  // A search by number and a search by part of the name must both put team 1 under "Your table".
  for (const std::string& q : {std::string("1"), name[1].str()}) {
    std::string found = Get("/draw?q=" + Encoded(q));
    size_t yours = found.find("Your table");
    ASSERT_NE(yours, std::string::npos) << q;
    EXPECT_NE(found.find("href=\"/team/1\"", yours), std::string::npos) << q;
  }
  EXPECT_NE(Get("/draw?q=zzzz").find("No team matches"), std::string::npos);
}

TEST_F(LiveServerTest, TravellersStayHiddenUntilEveryTableHasPlayedTheBoard) {
  // Round 1's boards were played everywhere; round 2's (3 and 4) not at all.
  std::string board1 = Get("/board/1");
  // Round 1 was played at every table, so board 1 already shows its travellers, with a Contract
  // column.
  EXPECT_NE(board1.find("<th>Contract</th>"), std::string::npos) << board1;
  const std::string hidden = "still in play";
  EXPECT_NE(Get("/board/3").find(hidden), std::string::npos);

  // One room of one match has played: still hidden, on the board and on the teams' pages.
  Enter(2, 0, 1, {"2H+1S", "4S-1E"});
  std::string board3 = Get("/board/3");
  EXPECT_NE(board3.find(hidden), std::string::npos);
  // The contract just typed must not appear anywhere while the other room is still to play.
  EXPECT_EQ(board3.find("2H"), std::string::npos);
  for (int team = 1; team <= 4; ++team) {
    EXPECT_EQ(Get("/team/" + std::to_string(team)).find("2H"), std::string::npos) << team;
  }
  EXPECT_NE(Get("/boards").find("in play"), std::string::npos);

  // EnterRound types 3NT=N and 4S-1E at every table of round 2, table 1 included, so board 3 must
  // now show 3NT.
  EnterRound(2);
  board3 = Get("/board/3");
  EXPECT_EQ(board3.find(hidden), std::string::npos);
  EXPECT_NE(board3.find("3NT"), std::string::npos) << board3;
  EXPECT_NE(Get("/team/1").find("/board/3"), std::string::npos);
  // With every score of round 2 in, the main page's heading moves from the live ranking to the
  // ranking after round 2.
  EXPECT_NE(Get("/").find("Ranking after Round 2"), std::string::npos);
}

TEST_F(LiveServerTest, TextsAreEscapedAndThePageCarriesItsPolicy) {
  CliRun names = Run({"names", std::to_string(slot_), "--team", "1", "--team-name", "<b>Smith & Co"});
  ASSERT_EQ(names.code, 0) << names.err;
  // The name was changed by a separate command run, so the event is reloaded and published by hand
  // before the page is read.
  ASSERT_TRUE(LoadNewEvent(tw_.ws(), slot_));
  site_.Publish(tw_.ws());
  auto c = Client();
  auto res = c.Get("/draw");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->body.find("<b>Smith"), std::string::npos);
  EXPECT_NE(res->body.find("&lt;b&gt;Smith &amp; Co"), std::string::npos);
  std::string policy = res->get_header_value("Content-Security-Policy");
  std::smatch m;
  // The nonce is taken from the header, and the page's script tag must carry that same value.
  ASSERT_TRUE(std::regex_search(policy, m, std::regex("script-src 'nonce-([0-9a-f]+)'"))) << policy;
  EXPECT_NE(res->body.find("<script nonce=\"" + m[1].str() + "\">"), std::string::npos);
  EXPECT_EQ(res->get_header_value_count("Content-Security-Policy"), 1u);
  EXPECT_EQ(res->get_header_value("X-Content-Type-Options"), "nosniff");
}

TEST_F(LiveServerTest, RefusesEverythingButItsOwnPages) {
  struct Case {
    std::string path;
  };
  // These paths cover parent-directory segments, percent-encoded dots, a doubled slash, a board
  // out of range and a negative team; each must get 404 with no system file content in the body.
  const Case cases[] = {
      {"/../../../../etc/passwd"}, {"/%2e%2e/%2e%2e/etc/passwd"}, {"/team/../../etc/passwd"},
      {"/team/1/../../../etc/passwd"}, {"/etc/passwd"}, {"/board/999"}, {"/team/-1"},
      {"//etc/passwd"}, {"/index.html"},
  };
  for (const Case& c : cases) {
    auto res = Client().Get(c.path.c_str());
    ASSERT_TRUE(res) << c.path;
    EXPECT_EQ(res->status, 404) << c.path;
    EXPECT_EQ(res->body.find("root:"), std::string::npos) << c.path;
  }
  // Nothing can be sent to it, and nothing large is read.
  auto post = Client().Post("/", std::string(100, 'x'), "text/plain");
  ASSERT_TRUE(post);
  // Any status of 400 or above counts as a refusal.
  EXPECT_GE(post->status, 400);
  auto big = Client().Post("/", std::string(1 << 20, 'x'), "text/plain");
  // An oversized request may be refused with a status or by dropping the connection, so getting no
  // response also passes.
  EXPECT_TRUE(!big || big->status >= 400);
  auto long_path = Client().Get(("/" + std::string(20000, 'a')).c_str());
  EXPECT_TRUE(!long_path || long_path->status >= 400);
  httplib::Headers huge{{"X-Big", std::string(20000, 'h')}};
  auto long_header = Client().Get("/", huge);
  EXPECT_TRUE(!long_header || long_header->status >= 400);
  // And it goes on serving.
  EXPECT_NE(Get("/").find("Ranking"), std::string::npos);
}

TEST_F(LiveServerTest, StreamTellsOpenPagesAboutAStoredScore) {
  std::atomic<int> hellos{0}, changes{0};
  std::atomic<bool> done{false};
  std::thread reader([&] {
    auto c = Client();
    c.set_read_timeout(10, 0);
    // The receiver returns false, which ends the stream, as soon as the test is done or a change
    // has been seen.
    c.Get("/events", [&](const char* data, size_t size) {
      std::string chunk(data, size);
      if (chunk.find("event: hello") != std::string::npos) ++hellos;
      if (chunk.find("event: changed") != std::string::npos) ++changes;
      return !done.load() && changes.load() == 0;
    });
  });
  // Polls up to 500 times at 10 ms (about 5 s), then returns the predicate's final value.
  auto wait = [](auto pred) {
    for (int i = 0; i < 500 && !pred(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return pred();
  };
  // Waiting for the hello first makes sure the stream is open before the score is stored, so the
  // change event cannot be missed.
  ASSERT_TRUE(wait([&] { return hellos.load() == 1; }));
  std::string before = Get("/team/1");
  Enter(2, 0, 1, {"3NT=N"});
  EXPECT_TRUE(wait([&] { return changes.load() >= 1; }));
  done = true;
  reader.join();
  EXPECT_NE(Get("/team/1"), before);
}

TEST_F(LiveServerTest, ASecondServerOnTheSamePortIsRefused) {
  LiveServer other(site_);
  LiveServerOptions options;
  options.bind = "127.0.0.1";
  options.port = server_->port();
  std::string error;
  // The second start must fail with an error naming the port, while the first server keeps
  // serving.
  EXPECT_FALSE(other.Start(options, error));
  EXPECT_NE(error.find("port " + std::to_string(options.port)), std::string::npos) << error;
  EXPECT_NE(Get("/").find("Ranking"), std::string::npos);
}

TEST_F(LiveServerTest, StopClosesOpenStreams) {
  std::atomic<bool> ended{false};
  std::thread reader([&] {
    auto c = Client();
    c.set_read_timeout(30, 0);
    // The receiver always returns true, so Get returns only when the server closes the stream or
    // the 30-second read limit runs out.
    c.Get("/events", [&](const char*, size_t) { return true; });
    ended = true;
  });
  // Waits up to about 5 s for the server to count the reader's stream.
  for (int i = 0; i < 500 && server_->streams() == 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_EQ(server_->streams(), 1);
  server_->Stop();
  reader.join();
  EXPECT_TRUE(ended.load());
  EXPECT_EQ(server_->streams(), 0);
  // After Stop, nothing accepts the connection, so the request gets no result.
  EXPECT_FALSE(Client().Get("/"));
}

}  // namespace
}  // namespace swiss::testing
