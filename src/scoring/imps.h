// International Match Points: the IMP scale and the IMPs of artificial (percentage) scores.
//
// A board result is a pair of values for the two teams at the table being scored: `ns` for the
// team sitting North-South at this table, `ew` for the team sitting East-West there. Normally
// ew == -ns; weighted scores can make them differ. 29999 (kNoImps) in both halves is the
// not-played marker: no comparison was possible, and every total skips it.
#pragma once

#include "store/records.h"

namespace swiss {

struct BoardResult {
  float ns = kNoImps;  // this table's North-South team
  float ew = kNoImps;  // this table's East-West team
  bool Played() const { return ns != kNoImps && ew != kNoImps; }
  bool operator==(const BoardResult&) const = default;
};

// IMPs for a score difference, with its sign (the standard scale: 20 -> 1, 4000 and more -> 24).
int Imps(int difference);

// IMPs from artificial scores 1PPQQ at either table or both: a side given P percent gets
// imps_per_10_percent x (P - 50) / 10. `here` is this table's score, `other` the other table's
// (where this table's North-South team sat East-West). With both artificial the two tables are
// averaged; an ordinary score plays no part. Rounded half away to whole IMPs.
BoardResult AdjImps(int imps_per_10_percent, int here, int other);

}  // namespace swiss
