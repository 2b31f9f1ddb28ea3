/*
 * Keeps an optional ladder-source function in the workspace's module state. RankLadder calls that
 * function when one is set; otherwise it returns the numbers "0" to "48".
 */
#include "members/rank_ladder.h"

#include "app/workspace.h"

namespace swiss {
namespace {

struct RankLadderSource {
  RankLadderFn source = nullptr;
};

// As many levels as the longest national ladder has.
constexpr int kDefaultLevels = 49;

}  // namespace

void SetRankLadderSource(Workspace& ws, RankLadderFn source) {
  ws.Module<RankLadderSource>().source = source;
}

std::vector<std::string> RankLadder(Workspace& ws) {
  if (auto source = ws.Module<RankLadderSource>().source) return source(ws);
  std::vector<std::string> levels;
  for (int i = 0; i < kDefaultLevels; ++i) levels.push_back(std::to_string(i));
  return levels;
}

std::string RankName(Workspace& ws, int level) {
  // The whole ladder is rebuilt for each name looked up.
  auto ladder = RankLadder(ws);
  if (level < 0 || level >= static_cast<int>(ladder.size())) return {};
  return ladder[static_cast<size_t>(level)];
}

}  // namespace swiss
