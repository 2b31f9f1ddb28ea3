// Browser links, the connection check and the list downloads, with a small HTTP server on
// 127.0.0.1 that the test starts and stops.
#include "net/web_links.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include "app/event_codes.h"
#include "net/internet_screen.h"
#include "net/net_services.h"
#include "setup/club_screen.h"
#include "support/test_workspace.h"

namespace swiss {
namespace {

namespace fs = std::filesystem;
using testing::TestWorkspace;

// Serves /ok, /clubs.csv and /codes.csv; counts the requests.
class LocalSite {
 public:
  // Registers the three pages and then binds a free port on the loopback address. The port is
  // known before listening starts on its own thread.
  LocalSite() {
    // Handlers run on the server's threads, which is why the count is atomic.
    server_.Get("/ok", [this](const httplib::Request&, httplib::Response& res) {
      ++hits_;
      res.set_content("<html>up</html>", "text/html");
    });
    server_.Get("/clubs.csv", [this](const httplib::Request&, httplib::Response& res) {
      ++hits_;
      res.set_content("S1,0042,Dundee Bridge Club\r\nS2,0007,Edinburgh Club\r\n", "text/csv");
    });
    server_.Get("/codes.csv", [this](const httplib::Request&, httplib::Response& res) {
      ++hits_;
      res.set_content("MEMPAD 1\nE1,Teams League,All clubs\n", "text/csv");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
  }
  // stop must come before join, because the listening thread does not return until the server is
  // stopped.
  ~LocalSite() {
    server_.stop();
    thread_.join();
  }
  std::string url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  int hits() const { return hits_; }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  std::atomic<int> hits_{0};
};

TEST(WebLinks, TheConnectionCheckAsksFirstAndFetchesThePage) {
  LocalSite site;
  struct Case {
    int answer;
    std::string url;
    const char* shown;
  };
  // OK fetches the page, so the check shows connected. Cancel shows not connected without asking
  // the server. OK with port 1, where nothing listens, fails to fetch and shows not connected.
  const Case cases[] = {{kAnswerOk, site.url("/ok"), "Internet Connected"},
                        {kAnswerCancel, site.url("/ok"), "Internet Not Connected"},
                        {kAnswerOk, "http://127.0.0.1:1/", "Internet Not Connected"}};
  for (const Case& c : cases) {
    TestWorkspace tw;
    tw.settings().Save("ST", "Internet", "CheckURL", c.url);
    tw.ui().Expect({}, c.answer);
    InternetScreen screen(tw.ws());
    screen.cmdCheck_Click();
    EXPECT_EQ(tw.ui().LastMessage(), c.shown) << c.url;
  }
  // A single hit shows that only the first case reached the site, so Cancel makes no request.
  EXPECT_EQ(site.hits(), 1);
}

// "PC Browser" 0 sends every page, the scrolling page included, to the program's own windows.
TEST(WebLinks, PcBrowserChoosesTheWindow) {
  // With 0, pages go to the two callbacks in call order. With 1, both go to the UI's opened list
  // and the callbacks get nothing.
  for (int pc : {0, 1}) {
    TestWorkspace tw;
    tw.settings().SaveInt("RMT", "Admin", "PC Browser", pc);
    std::vector<std::string> own;
    auto& net = tw.ws().Module<NetServices>();
    net.browser_window = [&](const std::string& p) { own.push_back("browser " + p); };
    net.scroll_window = [&](const std::string& p) { own.push_back("scroll " + p); };
    OpenBrowser(tw.ws(), "https://club.example/");
    OpenScroller(tw.ws(), "https://club.example/scroll.htm");
    if (pc == 0) {
      EXPECT_EQ(own, (std::vector<std::string>{"browser https://club.example/",
                                               "scroll https://club.example/scroll.htm"}));
      EXPECT_TRUE(tw.ui().opened().empty());
    } else {
      EXPECT_TRUE(own.empty());
      EXPECT_EQ(tw.ui().opened().size(), 2u);
    }
  }
}

TEST(WebLinks, AMissingFileIsReportedWithTheShellReason) {
  TestWorkspace tw;
  const std::string missing = tw.data_folder() + "/Reports/none.htm";
  const std::string no_folder = tw.data_folder() + "/nowhere/none.htm";
  // The missing file returns 2 and the missing folder returns 3. The expected message keeps two
  // spaces after the dash for a file but one for a path.
  EXPECT_EQ(OpenPCBrowser(tw.ws(), missing, 1), 2);
  EXPECT_EQ(tw.ui().LastMessage(), "File not found -  " + missing);
  EXPECT_EQ(OpenPCBrowser(tw.ws(), no_folder, 1), 3);
  EXPECT_EQ(tw.ui().LastMessage(), "Path not found - " + no_folder);
  EXPECT_TRUE(tw.ui().opened().empty());
}

TEST(WebLinks, TheClubSiteNeedsAnAddressAndAYes) {
  TestWorkspace tw;
  // The connection state is forced to true, so these calls depend only on the address and the
  // answer.
  tw.ws().Module<NetServices>().connected_state = [] { return true; };
  WebSiteClub(tw.ws());
  EXPECT_EQ(tw.ui().LastMessage(), "Please put your Web Upload Address in the Event Details");
  // Saved with spaces around it; both the question and the opened link use the trimmed address.
  tw.settings().Save("RMT", "Event Details", "WebSite", " https://club.example/ ");
  tw.ui().Expect("Go to the Club Website at https://club.example/?", kAnswerNo);
  WebSiteClub(tw.ws());
  EXPECT_TRUE(tw.ui().opened().empty());
  tw.ui().Expect("Go to the Club Website at https://club.example/?", kAnswerYes);
  WebSiteClub(tw.ws());
  EXPECT_EQ(tw.ui().opened(), std::vector<std::string>{"https://club.example/"});
}

// The Scottish club list is fetched when it is missing and read from the file after that.
TEST(WebLinks, ClubLookupDownloadsAMissingList) {
  LocalSite site;
  TestWorkspace tw;
  // Points the shared folder inside the workspace, so the downloaded list is written there and not
  // to a real shared folder.
  tw.ws().startup.SharedDataFolder = tw.dir().str() + "/shared";
  tw.settings().Save("ST", "Internet", "ClubsSBUURL", site.url("/clubs.csv"));
  // The first round finds no list and downloads it. The second round must read the saved file,
  // which the single hit below confirms.
  for (int round = 0; round < 2; ++round) {
    ClubScreen picker(tw.ws());
    ASSERT_TRUE(picker.Form_Load("Scotland")) << tw.ui().LastMessage();
    ASSERT_EQ(picker.clubs().size(), 2u);
    EXPECT_EQ(picker.clubs()[0].name, "Dundee Bridge Club");
    // The club number stays text, so its leading zeros survive.
    EXPECT_EQ(picker.clubs()[0].number, "0042");
  }
  EXPECT_EQ(site.hits(), 1);
}

// The Scottish event codes are fetched at start-up only for a club whose country is Scotland.
TEST(WebLinks, ScottishEventCodesFollowTheClubsCountry) {
  LocalSite site;
  for (const char* country : {"England", "Scotland"}) {
    TestWorkspace tw;
    tw.ws().startup.SharedDataFolder = tw.dir().str() + "/shared";
    fs::create_directories(tw.ws().startup.SharedDataFolder);
    tw.settings().Save("RMT", "Club Defaults", "Country", country);
    tw.settings().Save("ST", "Internet", "EventCodesURL", site.url("/codes.csv"));
    // The download is passed in as a function. The start-up code decides whether to call it, and
    // the test supplies the real downloader.
    InitialiseEventCodes(tw.ws(), [&](const std::string& url, const std::string& path) {
      return DownloadScottishEventCodes(tw.ws(), url, path);
    });
    const auto& sbu = tw.ws().Module<EventCodeTables>().sbu;
    if (std::string(country) == "Scotland") {
      EXPECT_EQ(sbu.codes, std::vector<std::string>{"E1"});
    } else {
      // For England nothing is fetched, and the table holds a single empty code.
      EXPECT_EQ(sbu.codes, std::vector<std::string>{""});
    }
  }
  // Only the Scotland pass reached the site.
  EXPECT_EQ(site.hits(), 1);
}

TEST(InternetScreen, TheSubmissionButtonFollowsTheNationalBody) {
  const std::pair<const char*, const char*> cases[] = {{"HRA", "Create HRA DPV File"},
                                                       {"WBU", "Create WBU Masterpoints File"},
                                                       {"SBU", "Create SBU MEMPAD File"},
                                                       {"ABF", "Create ABF XML File"}};
  // Each national body code maps to its own submission button caption.
  for (auto [code, caption] : cases) EXPECT_EQ(P2PButtonCaption(code), caption);
}

}  // namespace
}  // namespace swiss
