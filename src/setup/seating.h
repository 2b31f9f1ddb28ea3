// Who sat where: the line-ups kept per team and round in the session-1 components, the mapping
// from an event-wide team number to its component and team slot, and the seating table
// (SeatPlayers) derived from the line-ups and the assignments, board by board.
#pragma once

#include <string_view>

#include "app/workspace.h"
#include "reports/ranking_tables.h"
#include "store/records.h"

namespace swiss {

inline constexpr const char* kSeatingModule = "modLineup";

// Seats of a line-up and of the seating table.
enum Seat : int { kSeatN = 1, kSeatS = 2, kSeatE = 3, kSeatW = 4 };

// The seating table (SeatPlayers) is the ranking's SeatingTables / SeatTable
// (reports/ranking_tables.h): one table per component slot, (seat, table, board).
SeatingTables& Seating(Workspace& ws);

// Where a team's line-up is kept: the component slot (of session 1) and team slot of event-wide
// team number t; slot 0 when the current event has no such team.
struct LineupRef {
  int slot = 0;
  int team_slot = 0;
  explicit operator bool() const { return slot > 0; }
};
LineupRef TeamRef(Workspace& ws, int team);

// The team's line-up (in its session-1 component); nullptr when the team does not exist.
LineupGrid* TeamLineup(Workspace& ws, int team);

// Store two squad members into seats N and S (E and W) of the team's line-up for `round`. Each
// value is a squad member number as typed; anything that is not a number 0..8 stores 0.
void SaveNSPlayers(Workspace& ws, int team, int round, std::string_view first,
                   std::string_view second);
void SaveEWPlayers(Workspace& ws, int team, int round, std::string_view first,
                   std::string_view second);
// Copies the team's four seats of `round` to every later round up to the event's RoundCount.
void CopyLineup(Workspace& ws, int team, int round);
// Rebuilds SeatPlayers of every component of the current event from line-ups and assignments.
// Seats of boards that no assignment covers keep their previous values.
void SetAllPlayers(Workspace& ws);

}  // namespace swiss
