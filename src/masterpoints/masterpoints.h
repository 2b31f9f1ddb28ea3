// Masterpoint awards of the current event's teams: the national body's scale codes, the special
// and national green-point scales, the awards grid, match-win awards, stratified events and the
// Irish and Cypriot schemes. Results land in MasterpointTables (mp_tables.h).
//
// The ranking must be current (GetTotals, GetRanks). Faults are shown as "Error n (...) in
// procedure <name> of Module modMasterpoints"; the tables keep what was computed.
#pragma once

#include "app/workspace.h"
#include "masterpoints/mp_tables.h"

namespace swiss {

inline constexpr const char* kMasterpointsModule = "modMasterpoints";

// The field for masterpoint purposes: boards of the whole event and competitors; ok is false
// (after the message) when the event cannot award masterpoints.
struct MasterPointVals {
  int boards = 0;
  int competitors = 0;
  bool ok = false;
};
MasterPointVals SetMasterPointVals(Workspace& ws);

// Computes the awards of teams first..last. True when the national body's own scheme ran (not
// the Irish or Cypriot one) and its preconditions held.
bool GetMasterpoints(Workspace& ws, int first, int last);

// One run of the national body's scheme for a strat ("" unstratified, "A".."D") over the
// current ranking, for `competitors` teams.
void SetMPsHRA(Workspace& ws, int boards, int competitors, const std::string& strat, int first,
               int last);
// The stratified wrapper: strat A over the whole field, then B, C and D with the stronger strats
// left out; every team keeps its best award. TeamMissing and the ranking are restored.
void SetMPsHRAStratified(Workspace& ws, int boards, int first, int last);

// Which masterpoint columns the ranking report shows: some team of first..last has a value > 0.
struct MasterpointColumns {
  bool green = false, green_b = false, green_c = false, green_d = false;
  bool local = false, local_b = false, local_c = false, local_d = false;
};
// Sets default strats when the event is stratified and its strats were not fixed by hand, runs
// GetMasterpoints and tells which columns have values.
MasterpointColumns SetMPs(Workspace& ws, int first, int last);

}  // namespace swiss
