// Results from the table scorers: reading new rows of ReceivedData, turning each into the coded
// score cell of the event (contract, declarer, lead, result, special scores, erasures), the
// results list per table and round, and the suspicious-results list.
//
// No result may be lost or applied twice, whatever happens between the two files involved (the
// scorer database and the event files). So a row is marked Processed only after the event that
// holds its score has been saved; applying a row sets its cell to a value that depends on the row
// alone, so a row applied and saved but not yet marked (the program stopped in between) gives the
// same cell when it is read and applied again.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/workspace.h"
#include "store/records.h"

namespace swiss {

inline constexpr int kMaxResultsRead = 8000;
inline constexpr int kAllRoundsReceived = 20;  // "End of Play"

// One row of ReceivedData as read (Remarks upper-cased, a null lead blank).
struct ReceivedResult {
  int64_t id = 0;
  int section = 0, table = 0, round = 0, board = 0, pair_ns = 0, pair_ew = 0;
  std::string nsew, contract, result, lead, remarks;
  bool erased = false;
};

// A result written into a score cell: the scorer's section, table, round and board as reported,
// and the Score stored.
struct AppliedResult {
  int round = 0, section = 0, table = 0, board = 0, score = 0;
};

// The results list: one row per (section, table), results counted per round (erasures count down).
struct ResultsListRow {
  std::array<int, kMaxRounds + 1> per_round{};
  int total = 0;
};
struct ResultsList {
  std::map<std::pair<int, int>, ResultsListRow> rows;
  bool recolour = false;  // a result replaced an earlier score
  void Count(const ReceivedResult& r);
};

// What a batch of rows did.
struct ProcessOutcome {
  std::vector<AppliedResult> applied;
  std::vector<std::string> anomalies;  // refused rows and scores that could not be computed
  std::vector<int64_t> consumed;       // rows dealt with (to be marked Processed)
  bool processed = false;              // some cell was written
  bool changed = false;                // some cell held a score before
  bool cancelled = false;              // the operator stopped the batch at an anomaly
};

// Reads rows of ReceivedData in ID order (at most 8000): every row when `all`, else the rows not
// yet processed of rounds up to `up_to_round`. Marks nothing. Lock errors raise ScorerDbError.
std::vector<ReceivedResult> ReadReceivedData(const std::string& db_path, bool all, int up_to_round);

// Writes the rows into the current event's score cells and rescores the touched boards and
// matches; does not save. ask: an anomaly is asked about (OK / Cancel; Cancel ends the batch and
// leaves the remaining rows unconsumed); otherwise it is only listed. Refused rows are consumed.
ProcessOutcome BMProcessResults(Workspace& ws, const std::vector<ReceivedResult>& rows, bool ask,
                                ResultsList* list);

// Marks rows Processed in one transaction. Lock errors raise ScorerDbError.
void MarkResultsProcessed(const std::string& db_path, const std::vector<int64_t>& ids);

// The results list of every row already marked Processed (rebuilt when receiving starts).
ResultsList ProcessedResultsList(const std::string& db_path);

// The special score a result's remarks give, or 0: 15050 for an arbitral average ("ARB..."),
// 1PPQQ for a split "a0%-b0%".
int RemarksScore(const std::string& remarks);

// The suspicious results of the session of section 1: more than 4 overtricks, 5 or more
// undertricks, both sides declaring one denomination on a board, and NS scores above 600 and below
// -600 on one board.
std::vector<std::string> BMShowAnomalies(Workspace& ws);

}  // namespace swiss
