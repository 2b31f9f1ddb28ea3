/*
 * Implements the match tables: error 9 for bad indexes, per-board chains of table scores by team
 * pair, and each component's board results allocated on first use.
 */
#include "scoring/match_tables.h"

#include "app/error.h"

namespace swiss {

void ThrowSubscriptOutOfRange() { throw AppError(9, "Subscript out of range"); }

void TeamBoardScores::Clear(int board) {
  if (board < 1 || board > kMaxBoards) ThrowSubscriptOutOfRange();
  Board& b = boards_[board];
  // Only heads that have entries are reset, so clearing costs the board's entry count rather than
  // kMaxTeams.
  for (const Entry& e : b.entries) b.head[e.home] = -1;
  b.entries.clear();
}

void TeamBoardScores::Set(int away, int home, int board, int16_t score) {
  if (board < 1 || board > kMaxBoards || home < 1 || home > kMaxTeams || away < 1 ||
      away > kMaxTeams) {
    ThrowSubscriptOutOfRange();
  }
  Board& b = boards_[board];
  // The head array is allocated on the board's first Set.
  if (b.head.empty()) b.head.assign(kMaxTeams + 1, -1);
  for (int32_t i = b.head[home]; i >= 0; i = b.entries[i].next) {
    if (b.entries[i].away == away) {
      b.entries[i].score = score;
      return;
    }
  }
  // A new pair goes on the front of its home team's chain.
  b.entries.push_back(
      Entry{static_cast<int16_t>(home), static_cast<int16_t>(away), score, b.head[home]});
  b.head[home] = static_cast<int32_t>(b.entries.size() - 1);
}

int16_t TeamBoardScores::Get(int away, int home, int board) const {
  // An out-of-range board or home team reads as unscored instead of throwing; away is only
  // compared, never used as an index.
  if (board < 1 || board > kMaxBoards || home < 1 || home > kMaxTeams) return kUnscored;
  const Board& b = boards_[board];
  if (b.head.empty()) return kUnscored;
  for (int32_t i = b.head[home]; i >= 0; i = b.entries[i].next) {
    if (b.entries[i].away == away) return b.entries[i].score;
  }
  return kUnscored;
}

BoardImpsTable& MatchTables::Slot(SlotTables& tables, int slot) {
  if (slot < 1 || slot > kMaxSlots) ThrowSubscriptOutOfRange();
  auto& p = tables[slot];
  if (!p) p = std::make_unique<BoardImpsTable>();
  return *p;
}

}  // namespace swiss
