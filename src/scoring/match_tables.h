// The computed tables of match scoring: board results per component, and the per-round match
// totals and victory points of every team that the ranking and the reports read. One struct in
// the Workspace (ws.Module<MatchTables>()), recomputed from the records on demand.
#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "scoring/cross_imps.h"
#include "store/records.h"

namespace swiss {

// Error 9, "Subscript out of range": an index outside a table's bounds.
[[noreturn]] void ThrowSubscriptOutOfRange();

// A board result at one table: the value of the table's home (NS) team and of its away (EW)
// team. 29999 in both halves: no comparison (kNoImps).
struct ImpPair {
  float home = 0;
  float away = 0;
  bool NotPlayed() const { return home == kNoImps; }
};

// Board results of one component, [board 0..64][table 0..100].
class BoardImpsTable {
 public:
  ImpPair& operator()(int board, int table) { return cells_[Index(board, table)]; }
  const ImpPair& operator()(int board, int table) const { return cells_[Index(board, table)]; }

 private:
  static size_t Index(int board, int table) {
    if (board < 0 || board > kMaxBoards || table < 0 || table > kMaxTables) {
      ThrowSubscriptOutOfRange();
    }
    return static_cast<size_t>(board) * (kMaxTables + 1) + static_cast<size_t>(table);
  }
  std::array<ImpPair, (kMaxBoards + 1) * (kMaxTables + 1)> cells_{};
};

// The score of the table where two teams met on a board, from the home team's side; 1 when they
// did not meet there. Keyed (away, home, board) like the program has always done, but held per
// board as short chains by home team, so setting up one board touches only that board's cells.
class TeamBoardScores {
 public:
  // Every pair on the board becomes "did not meet".
  void Clear(int board);
  // The last Set for the same (away, home, board) wins.
  void Set(int away, int home, int board, int16_t score);
  int16_t Get(int away, int home, int board) const;

 private:
  struct Entry {
    int16_t home;
    int16_t away;
    int16_t score;
    int32_t next;  // next entry with the same home team; -1 ends the chain
  };
  struct Board {
    std::vector<int32_t> head;  // by home team 0..500: first entry, -1 none
    std::vector<Entry> entries;
  };
  std::array<Board, kMaxBoards + 1> boards_;
};

// A (round, team) table, rounds 1..20, teams 1..500. Out-of-range indexes throw AppError 9.
template <class T>
class RoundTeamTable {
 public:
  T& operator()(int round, int team) {
    if (round < 1 || round > kMaxRounds || team < 1 || team > kMaxTeams) {
      ThrowSubscriptOutOfRange();
    }
    return cells_[static_cast<size_t>(team - 1) * kMaxRounds + static_cast<size_t>(round - 1)];
  }
  const T& operator()(int round, int team) const {
    return const_cast<RoundTeamTable*>(this)->operator()(round, team);
  }
  void Clear() { cells_.fill(T{}); }

 private:
  std::array<T, kMaxRounds * kMaxTeams> cells_{};
};

// A (team, opponent) table, teams 1..500; allocated with the module.
class TeamTeamTable {
 public:
  TeamTeamTable() : cells_(static_cast<size_t>(kMaxTeams) * kMaxTeams, 0.0f) {}
  float& operator()(int team, int opponent) {
    if (team < 1 || team > kMaxTeams || opponent < 1 || opponent > kMaxTeams) {
      ThrowSubscriptOutOfRange();
    }
    return cells_[static_cast<size_t>(opponent - 1) * kMaxTeams + static_cast<size_t>(team - 1)];
  }
  float operator()(int team, int opponent) const {
    return const_cast<TeamTeamTable*>(this)->operator()(team, opponent);
  }
  void Clear() { std::fill(cells_.begin(), cells_.end(), 0.0f); }

 private:
  std::vector<float> cells_;
};

// Builds every board's list of results over all sections, by board as played: the travellers'
// builder, installed by the outputs that use the cross-IMP method.
using BoardListsBuilder = std::function<BoardResultLists(Workspace& ws)>;

struct MatchTables {
  // Board results, per component slot (allocated when a component is first scored).
  BoardImpsTable& BoardImps(int slot) { return Slot(board_imps_, slot); }
  BoardImpsTable& CrossImps(int slot) { return Slot(cross_imps_, slot); }

  TeamBoardScores TeamBoardScore;
  RoundTeamTable<float> RoundImps;  // IMP (or board-point) total of the round's match(es)
  TeamTeamTable MatchImps;          // (opponent, team): the team's IMPs
  RoundTeamTable<float> RoundVPs;   // the team's VPs (or points) for the round
  TeamTeamTable MatchVPs;           // (opponent, team): the team's VPs, adjusted
  RoundTeamTable<int> RoundBoards;  // scored boards of the team in the round
  std::array<int, kMaxTeams + 1> BoardsPlayed{};  // [team]: scored boards, all rounds
  RoundTeamTable<int> RoundCrossBoards;           // boards compared under the cross-IMP method
  RoundTeamTable<int> MatchUnfinished;            // -1: the match was left out as unfinished

  // "Ranks / Omit Unfinished Matches": in force only while the ranking report computes.
  bool omit_unfinished = false;
  // The board lists for the cross-IMP method (scoring method 2); without a builder the lists are
  // empty and only artificial scores give cross-IMPs.
  BoardListsBuilder board_lists;

 private:
  using SlotTables = std::array<std::unique_ptr<BoardImpsTable>, kMaxSlots + 1>;
  static BoardImpsTable& Slot(SlotTables& tables, int slot);
  SlotTables board_imps_;
  SlotTables cross_imps_;
};

// Switches "Omit Unfinished Matches" on for the life of the object.
class OmitUnfinishedMatches {
 public:
  explicit OmitUnfinishedMatches(MatchTables& tables)
      : tables_(tables), was_(tables.omit_unfinished) {
    tables_.omit_unfinished = true;
  }
  ~OmitUnfinishedMatches() { tables_.omit_unfinished = was_; }
  OmitUnfinishedMatches(const OmitUnfinishedMatches&) = delete;
  OmitUnfinishedMatches& operator=(const OmitUnfinishedMatches&) = delete;

 private:
  MatchTables& tables_;
  bool was_;
};

}  // namespace swiss
