// The in-memory image of the 250 event slots of the four data files, and the per-slot summary
// tables the event list fills. Records are allocated when a slot is first touched.
#pragma once

#include <array>
#include <memory>

#include "store/records.h"

namespace swiss {

class EventImage {
 public:
  EventRecord& Event(int slot) { return Get(events_, slot); }
  BoardsRecord& Boards(int slot) { return Get(boards_, slot); }
  ContractsRecord& Contracts(int slot) { return Get(contracts_, slot); }
  NamesRecord& Names(int slot) { return Get(names_, slot); }
  // Whether the slot's record has been touched (read, created or set) in this run.
  bool HasEvent(int slot) const { return events_.at(static_cast<size_t>(slot)) != nullptr; }
  bool HasBoards(int slot) const { return boards_.at(static_cast<size_t>(slot)) != nullptr; }
  bool HasContracts(int slot) const { return contracts_.at(static_cast<size_t>(slot)) != nullptr; }
  bool HasNames(int slot) const { return names_.at(static_cast<size_t>(slot)) != nullptr; }

  // SlotNumber of each record as last read; 0 = free. Sized 500 as the program always has.
  Arr<int16_t, 500> SlotInUse;
  // SectionSlots of every control event, as last read by the event list: (component, slot).
  Arr2<int16_t, kMaxComponents, kMaxSlots> AllSectionSlots;
  Arr<int, kMaxSlots> KindBySlot, PartBySlot, RoundsBySlot, TeamSlotsBySlot, BoardsBySlot;
  // TeamCount of each record as last read by the event list (gives a hand-combined event's teams).
  Arr<int, kMaxSlots> TeamCountBySlot;
  // The full SectionSlots of the loaded multi-session control event (SetSession narrows it).
  Arr<int16_t, kMaxComponents> FullSessionSlots;
  int FullSessionSlotCount = 0;
  // The slot whose list FullSessionSlots holds (0 = none), so that another event's list is never
  // put back into the wrong event.
  int FullSessionOwner = 0;

  EventImage() {
    KindBySlot.Fill(kKindCreated);
    PartBySlot.Fill(1);
  }

 private:
  template <class R>
  static R& Get(std::array<std::unique_ptr<R>, kMaxSlots + 1>& table, int slot) {
    auto& p = table.at(static_cast<size_t>(slot));
    if (!p) p = std::make_unique<R>();
    return *p;
  }

  std::array<std::unique_ptr<EventRecord>, kMaxSlots + 1> events_;
  std::array<std::unique_ptr<BoardsRecord>, kMaxSlots + 1> boards_;
  std::array<std::unique_ptr<ContractsRecord>, kMaxSlots + 1> contracts_;
  std::array<std::unique_ptr<NamesRecord>, kMaxSlots + 1> names_;
};

}  // namespace swiss
