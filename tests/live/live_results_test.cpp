// The event menu's "Live Results On/Off" as its model: on, with the address shown and given to
// the scrolling page; off again; and a port that cannot be had, told through the Ui.
#include "live/live_results.h"

#include <gtest/gtest.h>

#include "live/live_server.h"
#include "live/live_site.h"
#include "publish/scroll_page.h"
#include "support/test_workspace.h"

namespace swiss::testing {
namespace {

// Port 0 in the settings lets the toggle start on any free loopback port, so the test reads the
// address from ScrollLiveLink instead of predicting it.
TEST(LiveResultsToggle, OnShowsTheAddressAndOffForgetsIt) {
  TestWorkspace tw;
  Workspace& ws = tw.ws();
  ws.CurrentEvent = 4;
  ws.settings.Save("ST", "LiveResults", "Bind", "127.0.0.1");
  ws.settings.SaveInt("ST", "LiveResults", "Port", 0);
  LiveResults live(ws);
  EXPECT_EQ(live.status(), "Live results: off");

  live.cmdLiveResults_Click();
  ASSERT_TRUE(live.on());
  // The slot served is the current event at the moment the toggle is switched on.
  EXPECT_EQ(live.slot(), 4);
  const std::string url = ws.Module<ScrollLiveLink>().url;
  EXPECT_EQ(url.rfind("http://127.0.0.1:", 0), 0u) << url;
  EXPECT_EQ(live.status(), "Live results on " + url);
  // After the current event changes, the server keeps serving event 4, and the status then names
  // that event.
  ws.CurrentEvent = 5;
  EXPECT_EQ(live.status(), "Live results of Event 4 on " + url);

  live.cmdLiveResults_Click();
  EXPECT_FALSE(live.on());
  EXPECT_EQ(live.status(), "Live results: off");
  EXPECT_EQ(ws.Module<ScrollLiveLink>().url, "");
}

TEST(LiveResultsToggle, APortInUseIsToldAndLeavesItOff) {
  TestWorkspace tw;
  Workspace& ws = tw.ws();
  ws.CurrentEvent = 4;
  LiveSite site;
  // This server claims a free port first, and that port is written to the settings, so the
  // toggle's own start has to fail.
  LiveServer taken(site);
  LiveServerOptions options;
  options.bind = "127.0.0.1";
  options.port = 0;
  std::string error;
  ASSERT_TRUE(taken.Start(options, error)) << error;
  ws.settings.Save("ST", "LiveResults", "Bind", "127.0.0.1");
  ws.settings.SaveInt("ST", "LiveResults", "Port", taken.port());

  LiveResults live(ws);
  live.cmdLiveResults_Click();
  EXPECT_FALSE(live.on());
  EXPECT_EQ(tw.ui().LastMessage(), "Cannot serve on 127.0.0.1 port " + std::to_string(taken.port()) +
                                       " (the address is not this computer's, or the port is in "
                                       "use)");
  // A failed start must leave the scrolling page without an address, just as switching off does.
  EXPECT_EQ(ws.Module<ScrollLiveLink>().url, "");
}

}  // namespace
}  // namespace swiss::testing
