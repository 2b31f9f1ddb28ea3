// Shared set-up for the event details tests: a fresh workspace and a screen on a created event.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "setup/details_screen.h"
#include "store/lifecycle.h"
#include "support/test_workspace.h"

namespace swiss::testing {

class DetailsTest : public ::testing::Test {
 protected:
  // A created event (kind 99) with the details screen loaded on it.
  std::unique_ptr<DetailsScreen> NewEventScreen() {
    EXPECT_TRUE(CreateEvent(ws()));
    auto screen = std::make_unique<DetailsScreen>(ws());
    screen->Form_Load();
    return screen;
  }

  // Fills the movement of a new event: rounds per session and sections "P/M:tables".
  static void SetMovement(DetailsScreen& s, std::vector<std::string> rounds,
                          std::vector<SectionRow> rows) {
    for (size_t i = 0; i < rounds.size(); ++i) s.msgSession[i] = rounds[i];
    for (size_t i = 0; i < rows.size(); ++i) s.msgSection[i] = rows[i];
  }

  Workspace& ws() { return t_.ws(); }
  ScriptedUi& ui() { return t_.ui(); }
  SettingsStore& settings() { return t_.settings(); }

 private:
  TestWorkspace t_;
};

}  // namespace swiss::testing
