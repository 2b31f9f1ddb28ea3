// Players and the table scorers: the player numbers entered at the tables (PlayerNumbers) read,
// registered in the teams' squads and seated in their line-ups; and the other way, the seated
// players' names and numbers written into PlayerNumbers for the scorers to show.
//
// As for results, a row is marked Processed only after the event holding its registration has
// been saved; registering the same entry again finds the squad member by name and seats them in
// the same seat, so nothing is doubled.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/workspace.h"

namespace swiss {

inline constexpr int kMaxNumbersRead = 3999;

// One player-number entry as read.
struct PlayerNumberEntry {
  int64_t row = 0;  // the row's key in the table, to mark it later
  int section = 0, table = 0, round = 0;
  std::string direction = {}, number = {}, name = {};
};

// Reads the rows worth taking (a name, or a number other than 0), every row when `all`, else the
// rows not yet processed; finds each number's name in the player database (adding visitors when
// asked). Marks nothing. Lock errors raise ScorerDbError.
std::vector<PlayerNumberEntry> BMReadPlayerNumbers(Workspace& ws, const std::string& db_path,
                                                   bool all, bool add_visitors);

struct PlayersOutcome {
  std::vector<int64_t> consumed;
  bool seated = false;
  bool cancelled = false;
  std::vector<std::string> refusals;  // players that could not be registered
};

// Registers and seats the entries in the current event (does not save). ask: a ninth player is
// asked about (OK / Cancel ends the batch, the rest unconsumed); otherwise only listed.
PlayersOutcome BMProcessPlayerNumbers(Workspace& ws, const std::vector<PlayerNumberEntry>& entries,
                                      bool ask);

void MarkPlayerNumbersProcessed(const std::string& db_path, const std::vector<int64_t>& rows);

// "Write Names to BCS": replaces PlayerNumbers by the seated players of every table in its first
// round. Returns the error text (empty when written).
std::string BMWriteNamesToBCS(Workspace& ws);

}  // namespace swiss
