// The BridgeWebs results file and its upload, posted to a small HTTP server on 127.0.0.1 that the
// test starts, that records the request, answers as the service would and stops with the test.
#include "publish/bridgewebs.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <mutex>
#include <thread>

#include "app/text.h"
#include "publish/deals.h"
#include "publish/xml_layout.h"
#include "reports/room_reports_fixture.h"

namespace swiss {
namespace {

using testing::ReadText;
using testing::RoomEvent;
using testing::TestWorkspace;

// The service stand-in: answers each POST with `reply` after `delay`.
class FakeService {
 public:
  // The handler runs on the server's thread, so it copies the request fields under the mutex
  // before sleeping; the getters below read them from the test thread under the same lock.
  FakeService(std::string reply, std::chrono::milliseconds delay = {}) {
    server_.Post("/cgi-bin/bwx/api.cgi",
                 [this, reply, delay](const httplib::Request& rq, httplib::Response& res) {
                   {
                     std::lock_guard<std::mutex> lock(mutex_);
                     body_ = rq.body;
                     query_club_ = rq.get_param_value("club");
                     content_type_ = rq.get_header_value("Content-Type");
                     agent_ = rq.get_header_value("User-Agent");
                   }
                   // The request is already recorded before this wait. A delay longer than the
                   // client's timeout (1500 ms against 300 ms in the refused-uploads test) makes
                   // the client give up before any reply is sent.
                   std::this_thread::sleep_for(delay);
                   res.set_content(reply, "text/plain");
                 });
    // Bound and listening from here on; connections wait until the thread accepts them.
    port_ = server_.bind_to_any_port("127.0.0.1");
    // listen_after_bind blocks on this thread until stop(). The port is bound before the thread
    // starts, so url() is usable as soon as the constructor returns.
    thread_ = std::thread([this] { server_.listen_after_bind(); });
  }
  ~FakeService() {
    // stop() has to come before join(), because join waits for listen_after_bind to return and
    // only stop() makes it return.
    server_.stop();
    thread_.join();
  }
  std::string url() const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/cgi-bin/bwx/api.cgi";
  }
  // Each getter returns a copy of what the most recent POST sent, or an empty string if no request
  // has arrived yet.
  std::string body() {
    std::lock_guard<std::mutex> lock(mutex_);
    return body_;
  }
  std::string club() {
    std::lock_guard<std::mutex> lock(mutex_);
    return query_club_;
  }
  std::string content_type() {
    std::lock_guard<std::mutex> lock(mutex_);
    return content_type_;
  }
  std::string agent() {
    std::lock_guard<std::mutex> lock(mutex_);
    return agent_;
  }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::string body_, query_club_, content_type_, agent_;
};

class BridgeWebs : public ::testing::Test {
 protected:
  // The password holds an '&' and a space so that the upload body shows how it is encoded.
  BridgeWebs() : room_(tw_) {
    EventRecord& c = tw_.ws().Current();
    c.LastAssignedRound = 2;
    c.BridgeWebsClub = "testclub";
    c.BridgeWebsCode = "p&ss w0rd";
    int a = room_.event().PrimarySlot(), first = room_.event().FirstBoard(1);
    tw_.ws().image.Contracts(a).Cell(first + 1, 3).Score = 16040;
  }
  // Returns the path of the written results file; the tests treat an empty path as a failed write.
  std::string Write() { return WriteBridgeWebsFile(tw_.ws(), "Club night"); }

  TestWorkspace tw_;
  RoomEvent room_;
};

TEST_F(BridgeWebs, ResultsFileLines) {
  std::string path = Write();
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(std::filesystem::path(path).filename(), "STMar05-2026-1.csv");
  std::string text = ReadText(path);
  for (const char* line :
       {"#Date;5/3/2026\r\n", "#Title;Swiss Teams\r\n", "Event Number;1\r\n",
        "#Teams;1\r\n#Swiss;1\r\n", "#Matches;2\r\n", "#Description;Club night\r\n",
        "Position;Team;TeamName;Name1;Name2;Name3;Name4;Name5;Name6;Name7;"
        "Name8;Cat;Adjust;VPs;Matches\r\n",
        "NS;EW;NSScore;EWScore;NSPts;EWPts;Contract;Tricks;By;Lead\r\n",
        // Passed out; a split score; an East-West score.
        ";PASS;0;;", ";60%;40%;", ";;420;", "#Board;1;1\r\n"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  }
  // The director's name is checked with its 20 trailing spaces and CRLF, exactly as written.
  EXPECT_NE(text.find("#Director;A Director" + std::string(20, ' ') + "\r\n"), std::string::npos);
}

TEST_F(BridgeWebs, UploadPostsTheFieldsInOrder) {
  std::string path = Write();
  // A deal file for session 1 goes along with the results.
  DealTable deals;
  // A single-board deal table for session 1 is stored as the primary event's hand record file, so
  // the upload adds the dealname and dealdata fields after the results.
  deals.first = deals.last = 1;
  deals.boards[1] = ShuffledDeal(7);
  WriteTextFile(DealsFolder(tw_.ws()) + "club.pbn", DealsToPBN(deals));
  tw_.ws().image.Event(room_.event().PrimarySlot()).HandRecordFile = "club.pbn";

  FakeService service("status = 0\nmessage = Upload Successful\n");
  // Queues a Yes answer for the question the upload puts to the user.
  tw_.ui().Expect("", kAnswerYes);
  auto reply = UploadResults(tw_.ws(), path, service.url());
  ASSERT_TRUE(reply);
  EXPECT_EQ(tw_.ui().messages().back(), "BridgeWebs File Upload Successful");
  // A successful upload sets BridgeWebsDone to -1; every failing case below leaves it at 0.
  EXPECT_EQ(tw_.ws().Current().BridgeWebsDone, -1);
  EXPECT_EQ(service.club(), "testclub");
  EXPECT_EQ(service.content_type(), "application/x-www-form-urlencoded");
  EXPECT_EQ(service.agent(), "HTTP Client");
  std::vector<std::string> names;
  // Each field name is the text before '='. Splitting on '&' is enough because '&' and '=' inside
  // values are percent-encoded.
  for (const auto& pair : Split(service.body(), '&'))
    names.push_back(pair.substr(0, pair.find('=')));
  EXPECT_EQ(names, (std::vector<std::string>{"club", "password", "filename", "data", "dealname",
                                             "dealdata"}));
  // Everything but letters and digits is encoded.
  EXPECT_NE(service.body().find("&password=p%26ss%20w0rd&"), std::string::npos);
  EXPECT_NE(service.body().find("dealname=club%2Epbn"), std::string::npos);
  // The password must not appear in any message shown to the user.
  for (const auto& m : tw_.ui().messages()) EXPECT_EQ(m.find("w0rd"), std::string::npos) << m;
}

TEST_F(BridgeWebs, RefusedSilentAndUnansweredUploads) {
  struct Case {
    const char* reply;
    std::chrono::milliseconds delay;
    const char* message;
  };
  const Case cases[] = {
      {"status = 1\nmessage = Invalid Password\n", {}, "Upload Failed. Invalid Password"},
      {"<html>Server busy</html>", {}, "Upload Failed. <html>Server busy</html>"},
      {"message = Upload Successful\n", std::chrono::milliseconds(1500), "OpenHTTP Failed"},
  };
  std::string path = Write();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // Each case gets its own server on a fresh port, and that server stops at the end of the
    // iteration.
    FakeService service(c.reply, c.delay);
    tw_.ui().Expect("", kAnswerYes);
    HttpOptions quick;
    quick.timeout_ms = 300;
    UploadResults(tw_.ws(), path, service.url(), quick);
    EXPECT_EQ(tw_.ui().messages().back(), c.message);
    EXPECT_EQ(tw_.ws().Current().BridgeWebsDone, 0);
  }
}

TEST_F(BridgeWebs, NothingIsSentWithoutClubAndPassword) {
  std::string path = Write();
  tw_.ws().Current().BridgeWebsCode = "";
  tw_.ui().Expect("", kAnswerYes);
  // Nothing listens on port 9; the check for an empty password fails first, so no connection is
  // tried.
  EXPECT_FALSE(UploadResults(tw_.ws(), path, "http://127.0.0.1:9/"));
  EXPECT_EQ(tw_.ui().messages().back(),
            "Please set BridgeWebs Club and Password in Event Details to do the Upload");
}

TEST(UrlEncode, EverythingButLettersAndDigits) {
  // '-', '_', '.', '~' and '/' are all encoded, a space becomes %20 rather than '+', and the byte
  // 0xE9 is written as %E9.
  EXPECT_EQ(UrlEncodeStrict("aZ9 -_.~/\xE9"), "aZ9%20%2D%5F%2E%7E%2F%E9");
  // Names are encoded like values, and an empty value still keeps its '=', as in "c=".
  EXPECT_EQ(FormBody({{"a b", "1&2"}, {"c", ""}}), "a%20b=1%262&c=");
}

}  // namespace
}  // namespace swiss
