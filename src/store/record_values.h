// The values a record takes when its slot is created and when a component's movement is set up.
#pragma once

#include "app/workspace.h"

namespace swiss {

// Initialises the in-memory events and names records of `slot` as a freshly created event
// (EventKind 99) with the club and program defaults from the settings. Boards and contracts are
// left as they are.
void SetCreationValues(Workspace& ws, int slot);

// The resets made when the movement of a component is set up: EventKind 1, the boards and
// contracts records cleared (every Score 1 = unscored), MatchIMPs 29999, MatchScoreX100 99,
// BoardTablesScored, Assigns, SitterTeams and MissingTeams 0, LastAssignedRound 0. The
// component's BoardImps belong to the scoring tables; the caller clears them.
void SetMovementSetUpValues(Workspace& ws, int slot);

}  // namespace swiss
