// A small fixed event for the report tests: six teams at three tables over two rounds of two
// boards, scored board by board on the WBF discrete scale, with names, categories, an
// adjustment, a missing team option and one board still unscored in round 2.
#pragma once

#include "support/test_paths.h"
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "reports/ranking_fixture.h"
#include "reports/report_text.h"
#include "support/test_workspace.h"

namespace swiss::testing {

inline std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Compares a written report with its golden file; SWISSTEAMS_UPDATE_GOLDEN=1 rewrites the golden.
inline void ExpectGolden(const std::string& path, const std::string& golden) {
  std::string file = FixturesDir() + "/reports/" + golden;
  std::string actual = ReadText(path);
  if (std::getenv("SWISSTEAMS_UPDATE_GOLDEN") != nullptr) {
    std::ofstream(file, std::ios::binary) << actual;
  }
  EXPECT_EQ(actual, ReadText(file)) << "golden " << golden;
}

class ReportEvent {
 public:
  explicit ReportEvent(TestWorkspace& tw) : tw_(tw), ev_(tw, 3, 2) {
    Workspace& ws = tw.ws();
    EventRecord& c = ev_.control();
    c.VPScale = 7;
    c.ScoringMethod = 0;
    c.ClubName = "Test Club";
    c.EventName = "Swiss Teams";
    c.EventDate = "05/03/2026";
    c.DirectorName = "A Director";
    c.RoundCount = 2;
    c.PartNumber = 1;
    ws.EventHeading = "Test Club Swiss Teams 05/03/2026";
    ws.EventTitle = "Event 1   Test Club Swiss Teams 05/03/2026";
    for (int slot : {ev_.PrimarySlot(), ev_.MirrorSlot()}) {
      EventRecord& e = ws.image.Event(slot);
      e.VPScale = 7;
      e.ClubName = "Test Club";
    }
    static const char* kPlayers[6][4] = {{"Ann Able", "Bob Baker", "Cy Cole", "Di Dean"},
                                         {"Ed East", "Flo Ford", "Gus Gray", "Hal Hunt"},
                                         {"Ike Ives", "Jo Jones", "Kay King", "Lou Lane"},
                                         {"Max Moss", "Ned Nash", "Oz Owen", "Pat Page"},
                                         {"Quin Quay", "Rex Reed", "Sue Sims", "Tom Tate"},
                                         {"Una Upton", "Vic Vale", "Wes West", "Xan Yule"}};
    for (int team = 1; team <= 6; ++team) {
      TeamSlotRef r = FindTeamSlot(ws, team);
      NamesRecord& n = ws.image.Names(r.component);
      n.TeamName(r.slot) = "Team " + std::string(1, static_cast<char>('A' + team - 1));
      for (int p = 1; p <= 4; ++p) n.PlayerName(r.slot, p) = kPlayers[team - 1][p - 1];
    }
    // A fifth player for team 1, listed on a line of its own.
    TeamSlotRef t1 = FindTeamSlot(ws, 1);
    ws.image.Names(t1.component).PlayerName(t1.slot, 5) = "Yan Zed";

    // Round 1: 1 v 2, 3 v 4 (a flat match), 5 v 6.
    ev_.Match(1, 1, 1, 2);
    ev_.Match(1, 2, 3, 4);
    ev_.Match(1, 3, 5, 6);
    Scores(1, 1, {420, -50}, {-420, 100});  // team 1 wins big
    Scores(1, 2, {140, 0}, {140, 0});       // flat: 3 and 4 share a place
    Scores(1, 3, {-100, 0}, {100, 0});      // team 6 by 5 IMPs
    // Round 2: 1 v 3, 2 v 5, 4 v 6 (board 2 at table 3 not yet scored).
    ev_.Match(2, 1, 1, 3);
    ev_.Match(2, 2, 2, 5);
    ev_.Match(2, 3, 4, 6);
    Scores(2, 1, {-600, 110}, {-600, -110});
    Scores(2, 2, {300, -420}, {-100, 420});
    ev_.Scores(2, 3, 0, 50, -50);
    // Team 1 sat East-West on the second board of round 1.
    for (int slot : {ev_.PrimarySlot(), ev_.MirrorSlot()}) {
      BoardCell& cell = ws.image.Boards(slot).Cell(ev_.FirstBoard(1) + 1, 1);
      std::swap(cell.NSTeam, cell.EWTeam);
    }
  }

  RankingEvent& event() { return ev_; }
  void SetCategory(int team, const std::string& cat) {
    TeamSlotRef r = FindTeamSlot(tw_.ws(), team);
    tw_.ws().image.Event(r.component).Category(r.slot) = cat;
  }
  void SetAdjust(int team, float vps) {
    TeamSlotRef r = FindTeamSlot(tw_.ws(), team);
    tw_.ws().image.Event(r.component).AdjustVPs(r.slot) = vps;
  }

 private:
  void Scores(int r, int t, std::initializer_list<int> primary, std::initializer_list<int> mirror) {
    int i = 0;
    auto m = mirror.begin();
    for (int p : primary) ev_.Scores(r, t, i++, p, *m++);
  }

  TestWorkspace& tw_;
  RankingEvent ev_;
};

}  // namespace swiss::testing
