// Cross-IMP averages of one table against the rest of the field.
#include "scoring/cross_imps.h"

#include <cstdint>

#include "scoring/board_comparison.h"
#include "scoring/rounding.h"
#include "scoring/score_codes.h"

namespace swiss {
namespace {

// The board as played at this table, or 0 when the table plays a set of its own (no field to
// compare with). Only triple tables differ from the stored index here.
int BoardAsPlayed(const EventRecord& current, const EventRecord& sec, int board, int table) {
  const int board_set = current.BoardSet;
  const int round = (board - 1) / board_set + sec.FirstRound;
  if (round < 1 || round > kMaxRounds) return board;
  const int first = sec.TripleFirstTable(round);
  if (first < 1 || table < first || table > first + 2) return board;
  const int position = table - first + 1;
  const int next_set = sec.TripleStyle == 2 ? 1 : 2;  // the table that plays the next set
  const int own_set = next_set + 1;                   // the table that may play its own set
  if (position == next_set) {
    return board + (sec.TripleKind(round) == 2 ? current.ShortSet : board_set);
  }
  if (position == own_set && sec.Triple3LowBoard != 0) return 0;
  return board;
}

}  // namespace

BoardResult PairCrossImps(Workspace& ws, int board, int table, const BoardResultLists& lists,
                          int ns_team, int ew_team, int section, int here) {
  if (ws.CurrentEvent < 1 || section < 1 || section > kMaxComponents) return {};
  const EventRecord& current = ws.Current();
  const int slot = current.SectionSlots(section);
  if (slot < 1 || slot > kMaxSlots || current.BoardSet == 0) return {};
  const int played = BoardAsPlayed(current, ws.image.Event(slot), board, table);
  if (played == 0) return {};
  if (IsArtificialScore(here)) return AdjImps(2, here, 0);
  if (played >= static_cast<int>(lists.size())) return {};

  int64_t ns_sum = 0;
  int64_t ew_sum = 0;
  int64_t compared = 0;
  for (const CrossEntry& e : lists[played]) {
    if (e.ns_team == ns_team || e.ew_team == ew_team || e.ns_team < 1 || e.ew_team < 1) continue;
    if (IsArtificialScore(e.score)) continue;
    const BoardResult r = Teamof4Imps(ws, section, here, e.section, e.score);
    if (!r.Played()) continue;
    ++compared;
    // Every comparison gives whole IMPs, so the sums are exact.
    ns_sum += static_cast<int64_t>(r.ns);
    ew_sum += static_cast<int64_t>(r.ew);
  }
  // Tables with artificial scores count for nothing: the average is over the compared tables.
  if (compared == 0) return {};
  return {static_cast<float>(RoundHalfAwayQuotient(ns_sum * 100, compared)) / 100.0f,
          static_cast<float>(RoundHalfAwayQuotient(ew_sum * 100, compared)) / 100.0f};
}

}  // namespace swiss
