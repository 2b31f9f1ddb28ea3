// The national member list: strat levels from rank or grade, handicaps from grades, "Set All
// Player <code> Details" over a list file, and the list's download from a local HTTP server.
#include "members/national_list.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <thread>

#include "members/member_exchange.h"
#include "members/member_file.h"
#include "members/member_fixture.h"
#include "publish/xml_layout.h"
#include "support/test_workspace.h"

namespace swiss {
namespace {
namespace fs = std::filesystem;
using testing::AddPlayers;

// Each grade name goes through GradeBandCode and then HandicapFromGrade, so this checks both steps
// together; two different names, None and Ace-C, must give the same -6.
TEST(NationalList, HandicapsFromGrades) {
  struct Case {
    const char* grade;
    float handicap;
  };
  // Handicaps are compared exactly as floats, which holds because every expected value here is a
  // whole number.
  for (const Case c :
       {Case{"King", -5}, Case{"Two", 6}, Case{"None", -6}, Case{"Ace-C", -6}, Case{"Queen", -4}}) {
    EXPECT_EQ(HandicapFromGrade(GradeBandCode(c.grade)), c.handicap) << c.grade;
  }
}

// Each value is checked against the default settings both ways. By rank the thresholds include
// their own value, so 13 gives C but 12 gives D, 31 gives B and 48 gives A. By grade, 5, 6 and 9
// give A, B and C, and every larger value here falls to D.
TEST(NationalList, StratLevelsFromRankOrGrade) {
  StratSettings s;  // ranks 48 / 31 / 13, grade bands 4 / 7 / 10
  struct Case {
    int value;
    const char* by_rank;
    const char* by_grade;
  };
  const Case cases[] = {{20, "C", "D"}, {12, "D", "D"}, {13, "C", "D"}, {31, "B", "D"},
                        {48, "A", "D"}, {5, "D", "A"},  {6, "D", "B"},  {9, "D", "C"}};
  for (const Case& c : cases) {
    EXPECT_EQ(StratByRank(c.value, s), c.by_rank) << c.value;
    EXPECT_EQ(StratByGrade(c.value, s), c.by_grade) << c.value;
  }
}

class NationalListTest : public ::testing::Test {
 protected:
  NationalListTest() {
    // Until a test writes it, no list file exists at this path inside the test's own folder; the
    // first refusal in RefusalsChangeNothing depends on that.
    ws.startup.MemberListPath = tw.dir().str() + "/list.csv";
    s.set_handicaps = false;
  }
  testing::TestWorkspace tw;
  // tw is declared before ws, so it is built first and the reference is bound to a live workspace.
  Workspace& ws = tw.ws();
  StratSettings s;
};

// The list is refused first while no list file exists, then for four broken strat orderings, and
// last when the question is cancelled; the members file must come through unchanged.
TEST_F(NationalListTest, RefusalsChangeNothing) {
  AddPlayers(ws, {{"Ann", "Able", "12", ""}});
  const std::string before = ReadWholeFile(ws.startup.MembersFilePath);
  NationalUpdate r;
  EXPECT_FALSE(SetAllNationalDetails(ws, s, r));
  EXPECT_EQ(tw.ui().LastMessage(), "Please download the latest National HRA Member Database first");
  WriteTextFile(ws.startup.MemberListPath, "12,A,Able,KEN,x,17000\n");
  struct Case {
    StratSettings s;
    const char* message;
  };
  // Each copy starts from the defaults and changes one threshold, so each one triggers exactly one
  // of the four ordering messages.
  StratSettings rank_bc = s, rank_cd = s, grade_bc = s, grade_cd = s;
  rank_bc.strat_b = 20;
  rank_cd.strat_d = 40;
  grade_bc.by_grade = grade_cd.by_grade = true;
  grade_bc.band_b = 8;
  grade_cd.band_d = 5;
  for (const Case& c : {Case{rank_bc, "Error: Strat Level B MP Rank less than C"},
                        Case{rank_cd, "Error: Strat Level C MP Rank less than D"},
                        Case{grade_bc, "Error: Strat Level B Grade Band less than C"},
                        Case{grade_cd, "Error: Strat Level C Grade Band less than D"}}) {
    EXPECT_FALSE(SetAllNationalDetails(ws, c.s, r));
    EXPECT_EQ(tw.ui().LastMessage(), c.message);
  }
  // With the list present and the settings in order, the confirmation question is reached;
  // answering Cancel must refuse as well.
  tw.ui().Expect("", kAnswerCancel);
  EXPECT_FALSE(SetAllNationalDetails(ws, s, r));
  // Compared with the bytes read before the first attempt, so none of the five refusals wrote to
  // the file.
  EXPECT_EQ(ReadWholeFile(ws.startup.MembersFilePath), before);
}

// Ann's 0012 matches 00012 and ABLE matches Able. Bob's number matches but his surname does not,
// and Cy has no number, so that gives 1 updated and 2 not found.
TEST_F(NationalListTest, SetsCountyRankAndStratAndReportsWhoIsMissing) {
  AddPlayers(ws, {{"Ann", "Able", "0012", ""}, {"Bob", "Baker", "34", ""}, {"Cy", "Cole", "", ""}});
  WriteTextFile(ws.startup.MemberListPath,
                "Number,Title,Surname,County,Name,Rank\n"
                "00012,Mrs,ABLE,KEN,Ann,17000\n"
                "34,Mr,Brown,SUR,Bob,9000\n");  // Bob's surname differs: not him
  tw.ui().Expect(
      "Update Player HRA Details (County, Masterpoint Rank, Strat Level and optionally Handicap) "
      "using the National HRA Member Database.",
      kAnswerOk);
  NationalUpdate r;
  ASSERT_TRUE(SetAllNationalDetails(ws, s, r));
  EXPECT_EQ(r.updated, 1);
  EXPECT_EQ(r.not_found, 2);
  MemberRecord ann = ReadMemberAt(ws.startup.MembersFilePath, 1);
  EXPECT_EQ(ann.County.Get(), "Kent");
  EXPECT_GT(ann.MPRank, 0);
  EXPECT_EQ(ann.Strat.Get(), StratByRank(ann.MPRank, s));
  EXPECT_EQ(tw.ui().LastMessage(), "Update Complete");
  ASSERT_FALSE(r.log_path.empty());
  // Each log line is the surname and name padded to a fixed width, then the number, ending in
  // CRLF; Cy's empty number leaves two spaces.
  EXPECT_EQ(ReadWholeFile(r.log_path),
            "Baker Bob                  HRA No 34 not found in downloaded HRA database. \r\n"
            "Cole Cy                    HRA No  not found in downloaded HRA database. \r\n");
}

// The national body's list server stand-in: /list.csv and /wbu.csv; anything else is 404.
class ListServer {
 public:
  ListServer() {
    server_.Get("/list.csv", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("1,Mr,Able,KEN,Ann,17000\n", "text/csv");
    });
    server_.Get("/wbu.csv", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("2,Mr,Baker,DEV,Bob,9000\n", "text/csv");
    });
    // Binding to a free loopback port before the thread starts means url() gives a working address
    // as soon as the constructor returns.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
  }
  ~ListServer() {
    // stop() makes listen_after_bind return on the server thread; without it the join would wait
    // forever.
    server_.stop();
    thread_.join();
  }
  std::string url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
};

TEST_F(NationalListTest, DownloadFetchesTheListAndKeepsTheOldOneOnFailure) {
  ListServer server;
  HttpOptions options;
  options.timeout_ms = 5000;
  HttpClient http(options);
  // With no HRAListURL saved, the download refuses before any request is made.
  EXPECT_FALSE(DownloadNationalList(ws, http, false));
  EXPECT_EQ(tw.ui().LastMessage(),
            "The address of the HRA member list is not set up on this computer (setting Members / "
            "HRAListURL).");

  tw.settings().Save("RMT", "Members", "HRAListURL", server.url("/list.csv"));
  tw.settings().Save("RMT", "Members", "WBUListURL", server.url("/wbu.csv"));
  tw.ui().Expect("Download the latest HRA Members file?", kAnswerYes);
  ASSERT_TRUE(DownloadNationalList(ws, http, true));
  // The saved file holds the HRA list followed by the WBU list, in that order.
  EXPECT_EQ(ReadWholeFile(ws.startup.MemberListPath),
            "1,Mr,Able,KEN,Ann,17000\n2,Mr,Baker,DEV,Bob,9000\n");
  EXPECT_EQ(tw.ui().LastMessage(), "HRA Members File downloaded. Converting for Bridgemate use...");

  tw.settings().Save("RMT", "Members", "HRAListURL", server.url("/missing.csv"));
  tw.ui().Expect("Download the latest HRA Members file?", kAnswerYes);
  // The HRA address now returns 404. The call fails and the file still holds the earlier download.
  EXPECT_FALSE(DownloadNationalList(ws, http, false));
  EXPECT_EQ(tw.ui().LastMessage(), "HRA Members File failed to download?");
  EXPECT_EQ(ReadWholeFile(ws.startup.MemberListPath),
            "1,Mr,Able,KEN,Ann,17000\n2,Mr,Baker,DEV,Bob,9000\n");
}

}  // namespace
}  // namespace swiss
