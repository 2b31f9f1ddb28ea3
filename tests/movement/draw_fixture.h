// A workspace with an event built for the draw, and helpers to read a round's assignments.
#pragma once

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "movement/draw_event_builder.h"
#include "movement/swiss_draw.h"
#include "support/test_workspace.h"

namespace swiss {

using Match = std::pair<int, int>;
using Matches = std::vector<Match>;

class DrawTest : public ::testing::Test {
 protected:
  testing::TestWorkspace tw;
  Workspace& ws = tw.ws();
  ScriptedUi& ui = tw.ui();
  testing::FixedRanking ranking;
  DrawOptions options;

  // Components of the built event by position in SectionSlots (1 = first primary).
  int Component(int position) { return ws.Current().SectionSlots(position); }
  void Build(const testing::DrawEventSpec& spec) { testing::BuildDrawEvent(ws, spec); }
  // (home, away) at tables 1..TeamSlots of a component in a round.
  Matches Tables(int position, int round) {
    const EventRecord& ev = ws.image.Event(Component(position));
    Matches out;
    for (int t = 1; t <= ev.TeamSlots; ++t) {
      out.emplace_back(ev.Assigns(t, round, 1), ev.Assigns(t, round, 2));
    }
    return out;
  }
  void SetMissing(std::vector<int> teams) {
    EventRecord& c = ws.Current();
    for (int i = 1; i <= 200; ++i) {
      c.MissingTeams(i) = i <= static_cast<int>(teams.size()) ? teams[i - 1] : 0;
    }
  }
  bool Draw(int round) { return DrawRound(ws, ranking, round, options); }
};

}  // namespace swiss
