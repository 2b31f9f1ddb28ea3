// Turning the current event into a component with its movement, and writing a complete
// round-robin draw over a new event's components.
#pragma once

#include <vector>

#include "app/workspace.h"

namespace swiss {

enum class MovementStyle { kUK, kAmerican, kAustralian, kAustralianMulti };

// The movement chosen on the details screen, as SetMovementDetails needs it.
struct MovementChoice {
  MovementStyle style = MovementStyle::kUK;
  int board_set = 7;
  int short_set = 3;
  int t1_low_board_position = 0;  // cboT1LowBoard position: board 1 at position 0
  int t3_low_board_position = 0;  // cboT3LowBoard position: 0 = as triple table 1, else the board
};

// Sets up the current event as a component (EventKind 1) with the given movement, and clears its
// draw, board cells, scores and match results.
void SetMovementDetails(Workspace& ws, const MovementChoice& m, int team_slots, int rounds,
                        int high_board, int first_table, int first_team, int first_round,
                        int triple_style);

// The circle method over team numbers 1..teams for the component pairs (primary, mirror) in
// `components` (count entries); every component is saved. False when a save failed (reported).
bool SetRoundRobin(Workspace& ws, const std::vector<int>& components, int teams, int count);

}  // namespace swiss
