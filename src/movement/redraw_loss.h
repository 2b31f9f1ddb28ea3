// What drawing a round again would wipe, for the question asked before a redraw.
#pragma once

#include <string>

#include "app/workspace.h"

namespace swiss {

// "Round 3 has 36 scored boards and rounds 4-5 are drawn": the scored boards (or entered match
// results) of the round and the rounds drawn after it; empty when nothing would be lost.
std::string RedrawLoss(Workspace& ws, int round);

}  // namespace swiss
