// Small Swiss events built straight in the in-memory records for the totals and ranking tests: a
// control event over pairs of components (primary, mirror), one pair per section and session.
#pragma once

#include <vector>

#include "reports/ranking_tables.h"
#include "scoring/match_tables.h"
#include "store/records.h"
#include "support/test_workspace.h"

namespace swiss::testing {

class RankingEvent {
 public:
  static constexpr int kControl = 1;

  // `sections` section pairs per session, each of `tables` tables; `rounds` rounds per session.
  // Kind 9 for one session, 10 for more. Component slots follow the control: 2, 3, 4, ...
  RankingEvent(TestWorkspace& tw, int tables, int rounds, int sessions = 1, int sections = 1)
      : ws_(tw.ws()), rounds_(rounds), sections_(sections) {
    EventRecord& c = ws_.image.Event(kControl);
    c.SlotNumber = kControl;
    c.EventKind = sessions > 1 ? kKindMultiSession : kKindMultiSection;
    c.PartCount = static_cast<uint8_t>(sessions);
    c.SectionSlotCount = static_cast<uint8_t>(2 * sections * sessions);
    c.BoardSet = 2;
    c.ShortSet = 1;
    c.RoundCount = static_cast<uint8_t>(rounds * sessions);
    c.LastRound = c.RoundCount;
    c.TeamSlots = static_cast<int16_t>(2 * sections * (tables + 1));
    c.TeamCount = static_cast<int16_t>(2 * sections * tables);
    c.FirstRound = 1;
    int n = 0;
    for (int s = 1; s <= sessions; ++s) {
      for (int k = 1; k <= 2 * sections; ++k) {
        int slot = kControl + ++n;
        c.SectionSlots(n) = static_cast<uint8_t>(slot);
        EventRecord& e = ws_.image.Event(slot);
        e.SlotNumber = static_cast<int16_t>(slot);
        e.EventKind = kKindComponent;
        e.PartNumber = static_cast<int16_t>(s);
        e.TeamSlots = static_cast<int16_t>(tables + 1);
        e.TeamCount = static_cast<int16_t>(tables - 1);
        e.FirstRound = static_cast<uint8_t>((s - 1) * rounds + 1);
        e.LastRound = static_cast<uint8_t>(s * rounds);
        e.RoundCount = static_cast<uint8_t>(rounds);
        e.BoardSet = c.BoardSet;
        e.ShortSet = c.ShortSet;
        e.SessionBoards = static_cast<uint8_t>(rounds * c.BoardSet);
        e.FirstTable = static_cast<int16_t>(((k - 1) / 2) * tables + 1);
        e.SectionName = std::string(1, static_cast<char>('A' + k - 1));
        for (int t = 1; t <= kMaxTables; ++t) {
          for (int r = 1; r <= kMaxRounds; ++r) e.MatchScoreX100(t, r) = kNoMatchScore;
          for (int b = 1; b <= kMaxBoards; ++b) ws_.image.Contracts(slot).Cell(b, t).Score = 1;
        }
      }
    }
    ws_.CurrentEvent = kControl;
  }

  EventRecord& control() { return ws_.image.Event(kControl); }
  // Slot of the primary (or mirror) component of `section` in `session`.
  int PrimarySlot(int section = 1, int session = 1) const {
    return kControl + 2 * sections_ * (session - 1) + 2 * section - 1;
  }
  int MirrorSlot(int section = 1, int session = 1) const {
    return PrimarySlot(section, session) + 1;
  }
  EventRecord& primary(int section = 1, int session = 1) {
    return ws_.image.Event(PrimarySlot(section, session));
  }
  EventRecord& mirror(int section = 1, int session = 1) {
    return ws_.image.Event(MirrorSlot(section, session));
  }
  int SessionOf(int round) const { return (round - 1) / rounds_ + 1; }

  // Home team h against away team a at table t of round r (section 1 unless given): the draw in
  // both components, the first board, and the teams of each board cell.
  void Match(int r, int t, int h, int a, int section = 1) {
    int session = SessionOf(r);
    int first = FirstBoard(r);
    for (int slot : {PrimarySlot(section, session), MirrorSlot(section, session)}) {
      bool m = slot == MirrorSlot(section, session);
      EventRecord& e = ws_.image.Event(slot);
      e.Assigns(t, r, 1) = static_cast<int16_t>(m ? a : h);
      e.Assigns(t, r, 2) = static_cast<int16_t>(m ? h : a);
      e.Assigns(t, r, 3) = static_cast<int16_t>(first);
      for (int b = first; b < first + control().BoardSet; ++b) {
        ws_.image.Boards(slot).Cell(b, t) =
            BoardCell{static_cast<int16_t>(m ? a : h), static_cast<int16_t>(m ? h : a), 0};
      }
    }
    if (r > control().LastAssignedRound) control().LastAssignedRound = static_cast<uint8_t>(r);
  }

  // Entered match result: the home team's VPs x 100 in the primary, the away team's in the mirror.
  void Result(int r, int t, int home_x100, int away_x100, int section = 1) {
    control().ResultsMode = 1;
    int session = SessionOf(r);
    primary(section, session).MatchScoreX100(t, r) = static_cast<int16_t>(home_x100);
    mirror(section, session).MatchScoreX100(t, r) = static_cast<int16_t>(away_x100);
  }

  // The North-South score of board index `i` (0-based within the round) at table t of round r, in
  // the primary (the home team sits NS) and in the mirror (the away team sits NS).
  void Scores(int r, int t, int i, int primary_ns, int mirror_ns, int section = 1) {
    int session = SessionOf(r);
    int b = FirstBoard(r) + i;
    ws_.image.Contracts(PrimarySlot(section, session)).Cell(b, t).Score =
        static_cast<int16_t>(primary_ns);
    ws_.image.Contracts(MirrorSlot(section, session)).Cell(b, t).Score =
        static_cast<int16_t>(mirror_ns);
  }

  // First board (stored index) of round r within its session's components.
  int FirstBoard(int r) { return ((r - 1) % rounds_) * control().BoardSet + 1; }

 private:
  Workspace& ws_;
  int rounds_;
  int sections_;
};

}  // namespace swiss::testing
