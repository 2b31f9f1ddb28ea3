// The printout of an event's VP scale: built into a grid for the grid viewer and its exports.
#pragma once

#include <optional>

#include "app/workspace.h"
#include "output/grid.h"

namespace swiss {

// The scale `vp_scale` for matches of `boards` boards, followed by its short-triple table for
// `short_boards` boards where the scale has one and short_boards > 0. nullopt (after telling the
// user why) when there is nothing to print: no boards, point-a-board scoring or an unknown scale.
std::optional<Grid> DisplayVPScalesTM(Workspace& ws, int scoring_method, int vp_scale, int boards,
                                      int short_boards);

}  // namespace swiss
