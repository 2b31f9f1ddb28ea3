// The missing-team list and the sitter list: kept in the control event and copied into every
// section record whenever they change.
#pragma once

#include <vector>

#include "app/workspace.h"

namespace swiss {

inline constexpr int kMaxMissing = 200;
inline constexpr int kMaxSitters = 60;

// The current event's missing teams, in list order.
std::vector<int> MissingTeamList(Workspace& ws);
// Writes the list (at most 200, zeros after) into the control event and every section record.
void SaveMissingDetails(Workspace& ws, const std::vector<int>& teams);
// Per team number 1..500: sitter table (global), 0 = none.
std::vector<int> SitterTables(Workspace& ws);
// Compacts the per-team sitter tables into the 60 entries (team order), zeroes the rest and
// copies them into every section record.
void SaveSitterDetails(Workspace& ws, const std::vector<int>& sitter_table);

}  // namespace swiss
