// Builds small events on disk through the lifecycle operations, for the store tests.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "store/lifecycle.h"
#include "store/record_values.h"

namespace swiss::testing {

// The defaults make a component with 5 team slots and 3 teams (slots − 2), and 4 rounds of 6
// boards, giving 24 SessionBoards.
struct ComponentSpec {
  int part = 1;
  int team_slots = 5;  // tables + 1
  int rounds = 4;
  int board_set = 6;
  std::string name = "Club Teams";
  std::string date = "14/02/2026";
  std::string section = "A";
};

// Creates and saves one component (EventKind 1); returns its slot.
inline int MakeComponent(Workspace& ws, const ComponentSpec& spec = {}) {
  // Returns 0 when CreateEvent fails. On success the new event's slot is left in ws.CurrentEvent.
  if (!CreateEvent(ws)) return 0;
  int slot = ws.CurrentEvent;
  auto& ev = ws.Current();
  ev.EventName = spec.name;
  ev.EventDate = spec.date;
  ev.SectionName = spec.section;
  ev.ClubName = "Riverside BC";
  // The counts assigned after this call overwrite any of the same fields that it sets.
  SetMovementSetUpValues(ws, slot);
  ev.PartNumber = static_cast<int16_t>(spec.part);
  ev.TeamSlots = static_cast<int16_t>(spec.team_slots);
  ev.TeamCount = static_cast<int16_t>(spec.team_slots - 2);
  ev.RoundCount = static_cast<uint8_t>(spec.rounds);
  ev.LastRound = static_cast<uint8_t>(spec.rounds);
  ev.BoardSet = static_cast<uint8_t>(spec.board_set);
  ev.SessionBoards = static_cast<uint8_t>(spec.rounds * spec.board_set);
  // Writes the finished record to the data files.
  BackupEvent(ws, slot);
  return slot;
}

// Creates a control event over `components` as the details screen does, and saves it whole.
inline int MakeControl(Workspace& ws, const std::vector<int>& components, int kind, int sessions) {
  int team_slots = 0, teams = 0, boards = 0, rounds = 0;
  for (int c : components) {
    const auto& ev = ws.image.Event(c);
    // For a multi-section control every component adds its slots and teams, while for other kinds
    // only components with PartNumber 1 count. Boards takes the largest SessionBoards, and rounds
    // comes from the last component, multiplied by sessions for a multi-session control.
    if (kind == kKindMultiSection || ev.PartNumber == 1) {
      team_slots += ev.TeamSlots;
      teams += ev.TeamCount;
    }
    boards = std::max<int>(boards, ev.SessionBoards);
    rounds = ev.RoundCount * (kind == kKindMultiSession ? sessions : 1);
  }
  int slot = CombineEvents(ws, components, kind, sessions, static_cast<int>(components.size()),
                           team_slots, boards, rounds, teams);
  if (slot != 0) {
    // The combined event is loaded and then saved whole, so it is on disk as well as in memory.
    LoadEvent(ws, slot);
    BackupEvent(ws, slot);
  }
  return slot;
}

// Returns the whole file as a string, or "" when it cannot be opened.
inline std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Returns 0 on any error, so a missing file and an empty file look the same.
inline uintmax_t FileSize(const std::string& path) {
  std::error_code ec;
  auto size = std::filesystem::file_size(path, ec);
  return ec ? 0 : size;
}

}  // namespace swiss::testing
