// The report event of report_fixture.h with contracts, declarers and leads at the tables of round
// 1, so that the travellers and table scores have something to sort and mark; and a one-round
// event with a short triple for the check slips.
#pragma once

#include <string>

#include "reports/report_fixture.h"
#include "scoring/score_tables.h"

namespace swiss::testing {

// Writes contract, declarer, result and lead of the cell at board b (stored), table t of `slot`.
inline void SetContract(Workspace& ws, int slot, int b, int t, const std::string& contract,
                        const std::string& declarer, const std::string& result,
                        const std::string& lead = "") {
  ScoreCell& c = ws.image.Contracts(slot).Cell(b, t);
  c.ContractCode = EncodeContract(contract);
  c.Declarer = declarer;
  c.LeadCode = lead.empty() ? 0 : EncodeLead(lead);
  ws.image.Boards(slot).Cell(b, t).ResultCode = EncodeResult(result);
}

class RoomEvent : public ReportEvent {
 public:
  explicit RoomEvent(TestWorkspace& tw) : ReportEvent(tw) {
    Workspace& ws = tw.ws();
    int a = event().PrimarySlot(), b = event().MirrorSlot();
    // Board 1: spades declared from both sides, hearts only by North, clubs only by East.
    SetContract(ws, a, 1, 1, "4S", "N", "=", "HK");
    SetContract(ws, a, 1, 2, "2S", "S", "+1", "D2");
    SetContract(ws, a, 1, 3, "4H", "N", "-2", "SA");
    SetContract(ws, b, 1, 1, "4S", "E", "=", "CQ");
    SetContract(ws, b, 1, 2, "2H", "N", "+1");
    SetContract(ws, b, 1, 3, "3C", "E", "-2", "H10");
    // Board 2: a passed-out board and plain scores.
    SetContract(ws, a, 2, 2, "PASS", "", "");
  }
};

// Three teams in a short triple in round 1 (one board per match) beside a normal match of
// teams 4 and 5 at table 4.
class TripleEvent {
 public:
  explicit TripleEvent(TestWorkspace& tw) : ws_(tw.ws()), ev_(tw, 4, 1) {
    Workspace& ws = ws_;
    EventRecord& c = ev_.control();
    c.VPScale = 7;
    c.ShortSet = 1;
    c.TeamCount = 5;
    c.RoundCount = 1;
    c.PartNumber = 1;
    ws.EventHeading = "Test Club Triple 05/03/2026";
    // The primary has 1 v 3, 2 v 1, 3 v 2; the mirror 1 v 2, 2 v 3, 3 v 1.
    const int primary[3][2] = {{1, 3}, {2, 1}, {3, 2}};
    const int mirror[3][2] = {{1, 2}, {2, 3}, {3, 1}};
    for (int slot : {ev_.PrimarySlot(), ev_.MirrorSlot()}) {
      EventRecord& e = ws.image.Event(slot);
      e.VPScale = 7;
      e.ShortSet = 1;
      e.TripleFirstTable(1) = 1;
      e.TripleKind(1) = 2;
      const int(*pairs)[2] = slot == ev_.PrimarySlot() ? primary : mirror;
      for (int t = 1; t <= 3; ++t) {
        e.Assigns(t, 1, 1) = static_cast<int16_t>(pairs[t - 1][0]);
        e.Assigns(t, 1, 2) = static_cast<int16_t>(pairs[t - 1][1]);
        e.Assigns(t, 1, 3) = 1;
        ws.image.Boards(slot).Cell(1, t) = BoardCell{static_cast<int16_t>(pairs[t - 1][0]),
                                                     static_cast<int16_t>(pairs[t - 1][1]), 0};
      }
    }
    ev_.Match(1, 4, 4, 5);
    c.LastAssignedRound = 1;
    static const char* kNames[5] = {"Ann Able", "Ed East", "Ike Ives", "Max Moss", "Quin Quay"};
    for (int team = 1; team <= 5; ++team) {
      TeamSlotRef r = FindTeamSlot(ws, team);
      ws.image.Names(r.component).PlayerName(r.slot, 1) = kNames[team - 1];
    }
    // North-South scores of each room. 1 v 3: 620 and 600 (1 IMP to team 1); 2 v 1: 100 and 140
    // (1 IMP to team 1); 3 v 2: 450 and 450, flat.
    Score(ev_.PrimarySlot(), 1, 620);
    Score(ev_.MirrorSlot(), 3, 600);
    Score(ev_.PrimarySlot(), 2, 100);
    Score(ev_.MirrorSlot(), 1, 140);
    Score(ev_.PrimarySlot(), 3, 450);
    Score(ev_.MirrorSlot(), 2, 450);
    ev_.Scores(1, 4, 0, 170, -170);
    ev_.Scores(1, 4, 1, -50, 50);
  }

  RankingEvent& event() { return ev_; }

 private:
  void Score(int slot, int t, int score) {
    ws_.image.Contracts(slot).Cell(1, t).Score = static_cast<int16_t>(score);
  }

  Workspace& ws_;
  RankingEvent ev_;
};

}  // namespace swiss::testing
