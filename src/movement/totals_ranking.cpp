// The program's ranking source for the draw.
// TODO(lead): rank with GetTotals / RankOrder / CumulativeVPs and rebuild the opponents with
// SetOpponents once team totals are in the core; until then every team stands on 0 VPs, which
// ranks in team-number order with missing teams last, as the totals do before any result.
#include "movement/ranking_source.h"
#include "movement/round_status.h"

namespace swiss {
namespace {

class NumberOrderRanking : public RankingSource {
 public:
  TeamRanking Rank(Workspace& ws, int) override {
    TeamRanking ranking;
    const int slots = std::min<int>(ws.Current().TeamSlots, kMaxTeams);
    ranking.vps.assign(kMaxTeams + 1, 0.0);
    std::vector<int> missing;
    for (int team = 1; team <= slots; ++team) {
      (MissingTeam(ws, team) ? missing : ranking.order).push_back(team);
    }
    ranking.order.insert(ranking.order.end(), missing.begin(), missing.end());
    return ranking;
  }
};

}  // namespace

std::unique_ptr<RankingSource> MakeRankingSource() {
  return std::make_unique<NumberOrderRanking>();
}

}  // namespace swiss
