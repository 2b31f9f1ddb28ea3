// The program's ranking source for the draw: the team totals of the current event.
#include "movement/ranking_source.h"
#include "reports/ranking_tables.h"
#include "reports/team_round_info.h"
#include "reports/totals.h"

namespace swiss {
namespace {

class TotalsRanking : public RankingSource {
 public:
  TeamRanking Rank(Workspace& ws, int at_round) override {
    // Totals over rounds 1..at_round with adjustments, board IMPs recomputed from the scores.
    GetTotals(ws, 1, at_round, false, true);
    auto& t = ws.Module<RankingTables>();
    TeamRanking ranking;
    ranking.vps.assign(kMaxTeams + 1, 0.0);
    const int slots = std::min<int>(ws.Current().TeamSlots, kMaxTeams);
    for (int position = 1; position <= slots; ++position) {
      const int team = t.RankOrder(position);
      if (team < 1 || team > kMaxTeams) continue;
      ranking.order.push_back(team);
      ranking.vps[team] = t.TeamScore(team);
    }
    return ranking;
  }

  void AssignmentsChanged(Workspace& ws) override { SetOpponents(ws); }
};

}  // namespace

std::unique_ptr<RankingSource> MakeRankingSource() { return std::make_unique<TotalsRanking>(); }

}  // namespace swiss
