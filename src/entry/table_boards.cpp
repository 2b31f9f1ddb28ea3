/*
 * Works out, for one table in one round, where its score cells are stored and which board numbers
 * the players see, after first placing the table within the round's triple, if there is one.
 * BoardsOfTable starts from the section's Assigns and BoardSet, and uses ShortSet at a short
 * triple. It then moves played_first either by the American rotation or by the triple style.
 */
#include "entry/table_boards.h"

namespace swiss {

// The position is the table's distance from the round's first triple table, plus one. For example,
// with first table 7, table 8 gives 2 and table 10 gives 0.
int TriplePosition(const EventRecord& sec, int table, int round) {
  if (round < 1 || round > kMaxRounds) return 0;
  int first = sec.TripleFirstTable(round);
  if (first < 1 || table < first || table > first + 2) return 0;
  return table - first + 1;
}

TableBoards BoardsOfTable(const EventRecord& control, const EventRecord& sec, int table,
                          int round) {
  TableBoards tb;
  // Out-of-range input returns a TableBoards with first 0, which HasMatch reports as no match.
  if (table < 1 || table > kMaxTables || round < 1 || round > kMaxRounds) return tb;
  tb.first = sec.Assigns(table, round, 3);
  tb.count = sec.BoardSet;
  int pos = TriplePosition(sec, table, round);
  if (pos > 0) {
    int kind = sec.TripleKind(round);
    if (kind == 2) {
      tb.triple = TripleTable::kShort;
      tb.count = control.ShortSet;
    } else if (kind == 1) {
      tb.triple = TripleTable::kLong;
    }
  }
  tb.played_first = tb.first;
  // With no match, played_first is left equal to first.
  if (!tb.HasMatch()) return tb;

  // In an American movement each table plays its own set: the offset is (position − 1) × BoardSet,
  // wrapped by HighBoard. For example, table 3 with BoardSet 4 and HighBoard 8 gives offset 8 % 8
  // = 0, so its boards are numbered from 1. Under TripleStyle 2 a triple table's position rotates:
  // 1→2, 2→3, 3→1.
  if (IsTrue(control.American)) {
    int p = table, s = 1;
    if (pos > 0) {
      s = control.TripleLowBoard;
      p = sec.TripleStyle == 2 ? (pos % 3) + 1 : pos;
    }
    int offset = (p - 1) * sec.BoardSet;
    if (sec.HighBoard > 0) offset %= sec.HighBoard;
    tb.played_first = s + offset;
    return tb;
  }
  // The triple table that plays the next set, and the one that may play a set of its own.
  int next_set = 0, own_set = 0;
  if (sec.TripleStyle == 1) {
    next_set = 2;
    own_set = 3;
  } else if (sec.TripleStyle == 2) {
    next_set = 1;
    own_set = 2;
  }
  // The next-set table plays the set after the stored one (first + count). The own-set table
  // starts at Triple3LowBoard only when that value is positive.
  if (pos > 0 && pos == next_set) {
    tb.played_first = tb.first + tb.count;
  } else if (pos > 0 && pos == own_set && control.Triple3LowBoard > 0) {
    tb.played_first = control.Triple3LowBoard;
  }
  return tb;
}

}  // namespace swiss
