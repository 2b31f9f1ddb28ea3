// Which boards a table plays in a round: the stored indexes of its score cells (from the first
// board in Assigns) and the numbers the players see on the boards. The two differ in American
// movements, where every table keeps its own set, and at triple tables that play another set.
#pragma once

#include "store/records.h"

namespace swiss {

enum class TripleTable { kNone, kLong, kShort };

struct TableBoards {
  int first = 0;         // stored index of the first board; 0 or less: no match at the table
  int count = 0;         // BoardSet, or ShortSet at a short-triple table
  int played_first = 0;  // board number as played of the first board
  TripleTable triple = TripleTable::kNone;

  bool HasMatch() const { return first > 0; }
  // Board k (0-based) of the table: stored index and number as played.
  int Stored(int k) const { return first + k; }
  int Played(int k) const { return played_first + k; }
};

// The boards of `table` in `round` of the section record `sec`, under the control event
// `control` (which holds American, ShortSet, TripleLowBoard and Triple3LowBoard).
TableBoards BoardsOfTable(const EventRecord& control, const EventRecord& sec, int table, int round);

// Position 1..3 of the table in the round's triple, 0 when it is not a triple table.
int TriplePosition(const EventRecord& sec, int table, int round);

}  // namespace swiss
