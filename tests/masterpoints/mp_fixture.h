// A field of up to 16 teams over up to 9 rounds for the masterpoint tests, ranked from scores and
// round results set straight into the tables.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/scripted_ui.h"
#include "masterpoints/mp_tables.h"
#include "reports/ranking.h"
#include "reports/ranking_fixture.h"
#include "setup/team_props.h"

namespace swiss::testing {

constexpr float kWin = 15, kDraw = 10, kLoss = 5;  // round VPs on the default scale

struct Field {
  int teams = 10;
  int board_set = 8;
  int rounds = 3;
  std::vector<float> scores = {};         // by team; default falling 100, 99, ...
  std::vector<std::string> results = {};  // by team: "WWD" = round results (default losses)
};

// A workspace with one event of up to 16 teams and 9 rounds.
class Scenario {
 public:
  Scenario() : ev_(tw_, 8, 9) {}

  EventRecord& control() { return ev_.control(); }
  MasterpointTables& mp() { return tw_.ws().Module<MasterpointTables>(); }
  RankingTables& rt() { return tw_.ws().Module<RankingTables>(); }

  void Build(const Field& f) {
    EventRecord& c = control();
    c.TeamCount = static_cast<int16_t>(f.teams);
    c.BoardSet = static_cast<uint8_t>(f.board_set);
    c.RoundCount = static_cast<uint8_t>(f.rounds);
    c.LastAssignedRound = static_cast<uint8_t>(f.rounds);
    c.MPScaleCode = "A";
    c.DeductGreenAwards = 0;
    MatchTables& m = tw_.ws().Module<MatchTables>();
    for (int k = 1; k <= f.teams; ++k) {
      const size_t i = static_cast<size_t>(k - 1);
      // Teams beyond the given scores follow below the last of them.
      const float last = f.scores.empty() ? 100.0f : f.scores.back();
      rt().TeamScore(k) =
          i < f.scores.size() ? f.scores[i] : last - static_cast<float>(i + 1 - f.scores.size());
      const std::string results = i < f.results.size() ? f.results[i] : "";
      for (int r = 1; r <= f.rounds; ++r) {
        const char x = static_cast<size_t>(r - 1) < results.size() ? results[r - 1] : 'L';
        m.RoundVPs(r, k) = x == 'W' ? kWin : x == 'D' ? kDraw : kLoss;
      }
    }
  }
  void Rank() { ASSERT_TRUE(GetRanks(tw_.ws(), 1, control().TeamCount)); }

  std::vector<float> Green(int n) {
    std::vector<float> v;
    for (int k = 1; k <= n; ++k) v.push_back(mp().GreenPoints(k));
    return v;
  }
  std::vector<int> Local(int n) {
    std::vector<int> v;
    for (int k = 1; k <= n; ++k) v.push_back(mp().LocalPoints(k));
    return v;
  }
  // The strat letter of a team in the component records the properties screen edits.
  void SetStrat(int team, const char* level) {
    for (const PropsTeam& t : PropsTeams(tw_.ws())) {
      if (t.team == team) tw_.ws().image.Event(t.slot).StratLevel(t.team_slot) = level;
    }
  }

  Workspace& ws() { return tw_.ws(); }
  ScriptedUi& ui() { return tw_.ui(); }

 private:
  TestWorkspace tw_;
  RankingEvent ev_;
};

}  // namespace swiss::testing
