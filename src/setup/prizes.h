// Prize assignment from the event's prize list: leading places ("P"), the qualifiers of up to
// three flights ("1".."3") and category prizes, given in the order the rows are listed.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/workspace.h"

namespace swiss {

// The ranking as SetPrizes reads it (all 1-based): the place of each team (0 = unplaced), the team
// at each position, and how many teams share the place that starts at a position.
struct PrizeRanking {
  int NumRanks = 0;
  std::function<int(int team)> RankTied;
  std::function<int(int position)> CompRanked;
  std::function<int(int position)> EqualCompRank;
};

// One prize code per team 1..NumRanks (element 0 unused): "" none, "P" leading place, "1".."3"
// qualifier of a flight, else a category letter. Team categories come from TeamCategory, so the
// caller runs SetArrayCategory first. A faulty qualifier list shows its message and leaves only
// the "P" prizes.
std::vector<std::string> SetPrizes(Workspace& ws, const PrizeRanking& ranking);
// The same over the ranking tables as GetTotals / GetRanks left them (TeamPlace, RankOrder,
// PlaceSize), for the first `num_ranks` positions.
std::vector<std::string> SetPrizes(Workspace& ws, int num_ranks);

}  // namespace swiss
