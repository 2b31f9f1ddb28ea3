// The live results server with a room full of phones: 300 open pages on loopback and a steady
// stream of page requests while scores are stored, bounded in count and time. No timing is
// asserted here (the benchmarks measure it); every page must be served and every stream told.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "live/live_fixture.h"
#include "support/sse_clients.h"

namespace swiss::testing {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

class LiveLoadTest : public LiveEventTest {};

TEST_F(LiveLoadTest, ThreeHundredPagesFollowTheScoresWhilePagesAreServed) {
  Serve();
  const int port = server_->port();
  SseClients streams(port, 300);
  ASSERT_TRUE(streams.WaitAll("event: hello", seconds(30))) << streams.open() << " open";

  // About 200 page requests a second from four clients, for two seconds.
  std::atomic<int> served{0}, failed{0};
  std::vector<std::thread> readers;
  for (int k = 0; k < 4; ++k) {
    readers.emplace_back([&, k] {
      httplib::Client c("127.0.0.1", port);
      c.set_read_timeout(5, 0);
      const char* paths[] = {"/", "/draw", "/team/1", "/boards"};
      for (int i = 0; i < 100; ++i) {
        auto res = c.Get(paths[(i + k) % 4]);
        if (res && res->status == 200) {
          ++served;
        } else {
          ++failed;
        }
        std::this_thread::sleep_for(milliseconds(20));
      }
    });
  }
  for (int table = 1; table <= 2; ++table) {
    Enter(2, 0, table, {"3NT=N", "4S-1E"});
    EXPECT_TRUE(streams.WaitAll("event: changed", seconds(20))) << "table " << table;
  }
  for (auto& t : readers) t.join();
  EXPECT_EQ(failed.load(), 0);
  EXPECT_EQ(served.load(), 400);
  EXPECT_EQ(server_->streams(), 300);

  server_->Stop();
  EXPECT_TRUE(streams.WaitClosed(seconds(20))) << streams.open() << " still open";
}

TEST_F(LiveLoadTest, StreamsBeyondTheLimitAreToldToComeBackLater) {
  LiveServerOptions options;
  options.max_streams = 2;
  options.workers = 4;
  Serve(options);
  SseClients streams(server_->port(), 2);
  ASSERT_TRUE(streams.WaitAll("event: hello", seconds(20)));
  httplib::Client c("127.0.0.1", server_->port());
  c.set_read_timeout(5, 0);
  auto res = c.Get("/events");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 503);
  EXPECT_EQ(res->get_header_value("Retry-After"), "10");
  // Pages are still served.
  auto page = c.Get("/");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->status, 200);
}

}  // namespace
}  // namespace swiss::testing
