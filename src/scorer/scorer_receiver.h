// Receiving from the table scorers: one tick of the results timer and one of the player-number
// timer, each reading what is new, applying it to the current event, saving the event and only
// then marking the rows Processed. A lock held by the control program ends the tick quietly and
// the same work is tried again on the next tick; rows applied and saved whose marking was locked
// out are marked first on the next tick and not applied again. The session screen's timers and
// "scorer poll" on the command line both drive these ticks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/workspace.h"
#include "scorer/scorer_players.h"
#include "scorer/scorer_results.h"

namespace swiss {

inline constexpr int kResultsIntervalMs = 3000;
inline constexpr int kNumbersIntervalMs = 10000;

// Receiving state of the program run (one struct in the Workspace).
struct ScorerReceiving {
  bool receiving = false;
  int slot = 0;  // the event receiving works for
  int receive_round = kAllRoundsReceived;  // "Receive up to"
  bool add_visitors = false;               // "Add Visitors to Player Database"
  std::vector<int64_t> unmarked_results, unmarked_numbers;  // saved, marking locked out
  ResultsList list;
  std::vector<std::string> refused;  // rows shown as anomalies this session
};
ScorerReceiving& Receiving(Workspace& ws);

struct TickOutcome {
  ProcessOutcome results;
  PlayersOutcome players;
  int read = 0;         // rows read
  bool locked = false;  // the control program held the file: tried again next tick
  bool saved = false;
  std::string error;  // any other fault, as the program-wide message text (already logged)
};

// Reads and applies new results (every result when `all`), saves, marks. ask: anomalies are asked
// about (screen); otherwise only listed (command line).
TickOutcome ResultsTick(Workspace& ws, bool ask, bool all = false);
// The same for player numbers.
TickOutcome NumbersTick(Workspace& ws, bool ask, bool all = false);

// Starts receiving: rebuilds the results list from the rows already processed and logs "Start
// Receiving". The caller runs the first ticks and starts its timers.
void BMStartReceiving(Workspace& ws);
// Stops receiving ("Stop Receiving"), marking what is still unmarked when the file allows.
void BMStopReceiving(Workspace& ws);

// Whether every match of the scorer session (rounds up to the receive round) has all its boards
// scored.
bool SessionComplete(Workspace& ws);

}  // namespace swiss
