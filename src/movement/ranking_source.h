// What the draw and the assignments screen need from the team totals: the ranking after a round
// and each team's cumulative VPs. Kept behind an interface so the draw can be driven and tested
// with any ranking; MakeRankingSource gives the program's own.
#pragma once

#include <memory>
#include <vector>

#include "app/workspace.h"

namespace swiss {

struct TeamRanking {
  std::vector<int> order;   // team numbers, best first (RankOrder)
  std::vector<double> vps;  // per team number: cumulative VPs after the round (0 when absent)

  double VPs(int team) const {
    return team >= 0 && team < static_cast<int>(vps.size()) ? vps[team] : 0.0;
  }
};

class RankingSource {
 public:
  virtual ~RankingSource() = default;
  // Totals over rounds 1 .. at_round, adjustments included, and the ranking they give.
  virtual TeamRanking Rank(Workspace& ws, int at_round) = 0;
  // Called after the assignments of a round changed (the opponents tables follow them).
  virtual void AssignmentsChanged(Workspace& ws) { (void)ws; }
};

// The program's ranking (team totals of the current event).
std::unique_ptr<RankingSource> MakeRankingSource();

}  // namespace swiss
