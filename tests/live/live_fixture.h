// A small played event for the live results tests: 4 teams in one section pair, round 1 played
// on 2 boards and round 2 drawn, loaded into a test workspace whose saves the site follows.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/workspace.h"
#include "live/live_server.h"
#include "live/live_site.h"
#include "support/test_workspace.h"

namespace swiss::testing {

struct CliRun {
  int code;
  std::string out, err;
};

class LiveEventTest : public ::testing::Test {
 protected:
  LiveEventTest();
  ~LiveEventTest() override;

  // The command-line program in-process on the test's data folder.
  CliRun Run(std::vector<std::string> args);
  // Types the entries on the card of one table of the round (section by position in the
  // event's list, table by its number), as the score-entry screen does.
  void Enter(int round, int section, int table, const std::vector<std::string>& entries);
  // Every table of the round in every section.
  void EnterRound(int round);
  // Starts the server on a free port of 127.0.0.1.
  void Serve(const LiveServerOptions& options = {});

  TestWorkspace tw_{true};
  int slot_ = 0;
  LiveSite site_;
  std::unique_ptr<LivePublisher> publisher_;
  std::unique_ptr<LiveServer> server_;
};

}  // namespace swiss::testing
