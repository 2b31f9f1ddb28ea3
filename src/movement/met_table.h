// Who has met whom: one bitset per team, so marking and testing a meeting is one bit operation
// even for 500 teams over 20 rounds.
#pragma once

#include <bitset>
#include <vector>

#include "store/records.h"

namespace swiss {

class MetTable {
 public:
  MetTable() : rows_(kMaxTeams + 1) {}

  void Clear() {
    for (auto& row : rows_) row.reset();
  }
  // Marks a and b as having met (symmetric). Numbers outside 1..500 are ignored.
  void Mark(int a, int b) {
    if (!InRange(a) || !InRange(b)) return;
    rows_[a].set(b);
    rows_[b].set(a);
  }
  bool Met(int a, int b) const { return InRange(a) && InRange(b) && rows_[a].test(b); }

 private:
  static bool InRange(int t) { return t >= 1 && t <= kMaxTeams; }
  std::vector<std::bitset<kMaxTeams + 1>> rows_;
};

}  // namespace swiss
