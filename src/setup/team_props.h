// Team properties set by hand on the properties screen (VP adjustment, category, strat level,
// LRT exemption, carry-forward): the loaders that copy them into per-team tables for the ranking
// and the reports, the default strat-level rule and the adjustments section of the reports.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/workspace.h"
#include "reports/report_writer.h"
#include "store/records.h"

namespace swiss {

inline constexpr const char* kTeamPropsModule = "modProperties";
// LRTExempt of an exempt team.
inline constexpr uint8_t kLRTExempt = 255;

// Per-team tables by event-wide team number 1..500.
struct TeamPropsTables {
  Arr<FixedText<4>, kMaxTeams> TeamCategory;    // blank: none
  Arr<FixedText<1>, kMaxTeams> TeamStratLevel;  // "A" by default
  Arr<uint8_t, kMaxTeams> TeamLRTExempt;        // kLRTExempt: exempt
  Arr<int16_t, kMaxTeams> TeamPlaying;          // -1: assigned in some round

  TeamPropsTables() { TeamStratLevel.Fill(FixedText<1>("A")); }
};

TeamPropsTables& TeamProps(Workspace& ws);

// A team as the properties are kept: its event-wide number, component and team slot.
struct PropsTeam {
  int team = 0;
  int slot = 0;
  int team_slot = 0;
};
// The teams whose properties the event keeps, in team-number order: every team slot of the
// session-1 components of a multi-session event, of every listed component otherwise.
std::vector<PropsTeam> PropsTeams(Workspace& ws);

void SetArrayCategory(Workspace& ws);
void SetArrayStratLevel(Workspace& ws);
void SetArrayLRTExempt(Workspace& ws);
// TeamPlaying of every team assigned at some table and round of the components of `session`
// (0: all components).
void SetArrayPlaying(Workspace& ws, int session);

// Membership numbers (trimmed, upper-cased; one blank when the player has none) and masterpoint
// ranks of the squad members of teams first..last found in the player database, by
// (player 1..8, team). Entries of empty squad places are left as they are.
using PlayerNumbers = Arr2<std::string, kMaxPlayers, kMaxTeams>;
using PlayerRanks = Arr2<int, kMaxPlayers, kMaxTeams>;
void SetArrayNBO(Workspace& ws, int first_team, int last_team, PlayerNumbers& numbers,
                 PlayerRanks& ranks);

// Default strat level of team t from the strat letters of squad members 1..4 (combined name
// tables, built by CombineNames): "A" unless all four are in the player database with a letter.
std::string SetStratLevel(Workspace& ws, int team);
// StratLevel of every team = SetStratLevel; with copy_to_category the Category follows the level
// ("" A, "B", "BC", "BCD").
void SetDefaultStrats(Workspace& ws, bool copy_to_category);

// The "ADJUSTMENTS" section of a report: every team with a non-zero AdjustVPs, in team order.
void DisplayAdjusts(Workspace& ws, ReportWriter& out);

}  // namespace swiss
