// A small Swiss teams event built straight into the in-memory records and saved: one section
// (a primary and its mirror component) under a multi-section control event, every table drawn
// home team 2t - 1 against away team 2t, every board of the draw unscored.
#pragma once

#include <string>

#include "app/workspace.h"
#include "scoring/score_codes.h"
#include "store/lifecycle.h"

namespace swiss::testing {

struct EventSpec {
  int tables = 2;
  int rounds = 3;
  int board_set = 4;
  int vp_scale = 7;  // WBF discrete
  int scoring_method = 0;
  bool save = true;
};

inline constexpr int kControlSlot = 1;
inline constexpr int kPrimarySlot = 2;
inline constexpr int kMirrorSlot = 3;

inline void SetEventFields(EventRecord& ev, int slot, const EventSpec& spec, int kind) {
  ev.SlotNumber = static_cast<int16_t>(slot);
  ev.EventKind = static_cast<uint8_t>(kind);
  ev.EventName = "Winter Swiss";
  ev.EventDate = "13/12/2026";
  ev.SectionName = "A";
  ev.PartCount = 1;
  ev.PartNumber = 1;
  ev.FirstRound = 1;
  ev.FirstBoard = 1;
  ev.FirstTable = 1;
  ev.FirstTeam = 1;
  ev.RoundCount = static_cast<uint8_t>(spec.rounds);
  ev.LastRound = static_cast<uint8_t>(spec.rounds);
  ev.LastAssignedRound = static_cast<uint8_t>(spec.rounds);
  ev.BoardSet = static_cast<uint8_t>(spec.board_set);
  ev.ShortSet = static_cast<uint8_t>(spec.board_set / 2);
  ev.TripleLowBoard = 1;
  ev.SessionBoards = static_cast<uint8_t>(spec.rounds * spec.board_set);
  ev.TeamSlots = static_cast<int16_t>(2 * spec.tables);
  ev.TeamCount = static_cast<int16_t>(2 * spec.tables);
  ev.VPScale = static_cast<uint8_t>(spec.vp_scale);
  ev.ScoringMethod = static_cast<uint8_t>(spec.scoring_method);
}

// Puts teams (home, away) at `table` of `round` in both components, from `first` board.
inline void Draw(Workspace& ws, int table, int round, int home, int away, int first, int count) {
  for (int slot : {kPrimarySlot, kMirrorSlot}) {
    bool mirror = slot == kMirrorSlot;
    EventRecord& sec = ws.image.Event(slot);
    sec.Assigns(table, round, 1) = static_cast<int16_t>(mirror ? away : home);
    sec.Assigns(table, round, 2) = static_cast<int16_t>(mirror ? home : away);
    sec.Assigns(table, round, 3) = static_cast<int16_t>(first);
    for (int b = first; b < first + count; ++b) {
      BoardCell& cell = ws.image.Boards(slot).Cell(b, table);
      cell.NSTeam = sec.Assigns(table, round, 1);
      cell.EWTeam = sec.Assigns(table, round, 2);
      ws.image.Contracts(slot).Cell(b, table).Score = kUnscored;
    }
  }
}

// Builds the event, makes it current and (unless spec.save is false) saves it.
inline void MakeSwissEvent(Workspace& ws, const EventSpec& spec = {}) {
  EventRecord& control = ws.image.Event(kControlSlot);
  SetEventFields(control, kControlSlot, spec, kKindMultiSection);
  control.SectionSlotCount = 2;
  control.SectionSlots(1) = kPrimarySlot;
  control.SectionSlots(2) = kMirrorSlot;
  for (int slot : {kPrimarySlot, kMirrorSlot}) {
    EventRecord& sec = ws.image.Event(slot);
    SetEventFields(sec, slot, spec, kKindComponent);
    sec.SectionSlotCount = 1;
    sec.SectionSlots(1) = static_cast<uint8_t>(slot);
    sec.TripleStyle = slot == kPrimarySlot ? 1 : 2;
    ContractsRecord& contracts = ws.image.Contracts(slot);
    for (auto& cell : contracts.Cells.v) cell.Score = kUnscored;
  }
  for (int r = 1; r <= spec.rounds; ++r) {
    for (int t = 1; t <= spec.tables; ++t) {
      Draw(ws, t, r, 2 * t - 1, 2 * t, (r - 1) * spec.board_set + 1, spec.board_set);
    }
  }
  ws.CurrentEvent = kControlSlot;
  if (spec.save) BackupEvent(ws, kControlSlot);
}

}  // namespace swiss::testing
