// The computed tables of team totals and ranking: running totals, adjustments, carry-forward,
// tie-break figures, the ranking order and places, the Butler player tables and the per-team round
// records the reports read. One struct in the Workspace (ws.Module<RankingTables>()), recomputed
// from the records by GetTotals. The per-round match tables (RoundVPs, RoundBoards, BoardsPlayed,
// MatchUnfinished, BoardImps) belong to match scoring (scoring/match_tables.h).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/workspace.h"
#include "scoring/match_tables.h"

namespace swiss {

// ScoringMethod while the Butler player ranking is computed (never stored by the user).
inline constexpr int kScoringButler = 2;
// The total of a team that is not ranked (missing, or a player without boards).
inline constexpr float kUnrankedScore = -32000.0f;
inline constexpr int kMaxParts = 12;

// A 1-based table of N values; an index outside 1..N throws AppError 9.
template <class T, int N>
class CheckedArray {
 public:
  T& operator()(int i) {
    if (i < 1 || i > N) ThrowSubscriptOutOfRange();
    return cells_[static_cast<size_t>(i - 1)];
  }
  const T& operator()(int i) const { return const_cast<CheckedArray*>(this)->operator()(i); }
  void Clear() { cells_.fill(T{}); }
  static constexpr int kCount = N;

 private:
  std::array<T, N> cells_{};
};

// Per team 1..500, or per ranking position 1..500 (Butler entries (team - 1) x 8 + player too).
template <class T>
using TeamArray = CheckedArray<T, kMaxTeams>;

// (player 1..8, team 1..500), or (player, player, team) when Pair is true.
template <class T, bool Pair = false>
class PlayerTeamTable {
 public:
  T& operator()(int player, int team) {
    static_assert(!Pair);
    return cells_[Index(player, 1, team)];
  }
  T& operator()(int player, int partner, int team) {
    static_assert(Pair);
    return cells_[Index(player, partner, team)];
  }
  const T& operator()(int player, int team) const {
    return const_cast<PlayerTeamTable*>(this)->operator()(player, team);
  }
  const T& operator()(int player, int partner, int team) const {
    return const_cast<PlayerTeamTable*>(this)->operator()(player, partner, team);
  }
  void Clear() { std::fill(cells_.begin(), cells_.end(), T{}); }

 private:
  static constexpr int kPartners = Pair ? kMaxPlayers : 1;
  static size_t Index(int player, int partner, int team) {
    if (player < 1 || player > kMaxPlayers || partner < 1 || partner > kPartners || team < 1 ||
        team > kMaxTeams) {
      ThrowSubscriptOutOfRange();
    }
    return (static_cast<size_t>(team - 1) * kPartners + static_cast<size_t>(partner - 1)) *
               kMaxPlayers +
           static_cast<size_t>(player - 1);
  }
  std::vector<T> cells_ =
      std::vector<T>(static_cast<size_t>(kMaxPlayers) * kPartners * kMaxTeams, T{});
};

// (player 1..8, team 1..500, part 1..12).
class PlayerPartTable {
 public:
  float& operator()(int player, int team, int part) {
    if (part < 1 || part > kMaxParts) ThrowSubscriptOutOfRange();
    return parts_[static_cast<size_t>(part - 1)](player, team);
  }
  void Clear() {
    for (auto& p : parts_) p.Clear();
  }

 private:
  std::array<PlayerTeamTable<float>, kMaxParts> parts_;
};

// What a team does in one round, for the reports' "next round" columns and per-team lists. Only
// the team's home matches are recorded here; each team is home somewhere in its section pair.
struct TeamRound {
  int Table = 0;             // table of the first match
  int Opponent = 0;          // first opponent
  int Component = 0;         // position in SectionSlots of the first match
  std::string MatchSection;  // section name of the first match
  int Opponent2 = 0;         // second opponent (triples)
  int Table2 = 0;            // table of the second match
  int Component2 = 0;        // position in SectionSlots of the second match
  std::string Section2;      // section name of the second match
  int NextTripleTable = 0;   // the team's next table in a triple
  int Section = 0;           // section number: the primary's position in SectionSlots
  bool Triple = false;       // the team plays at the round's triple tables
  std::string SectionName;   // section name of the component where the team was last home
};

// The two teams recorded under a table number for a round.
struct TablePair {
  int home = 0;
  int away = 0;
};

struct RankingTables {
  RoundTeamTable<float> CumulativeVPs;  // running total through the round, to 2 decimals
  TeamArray<float> TeamAdjust;          // sum of the VP adjustments
  TeamArray<float> TeamCarry;           // carry-forward (only values above zero)
  TeamArray<int> TeamMissing;           // -1: in the missing list
  TeamArray<float> TeamScore;           // being ranked: VPs + adjustment, or a Butler average
  TeamArray<float> TieBreakPoints;      // sum of the opponents' totals
  TeamArray<float> ImpQuotient;         // IMPs won / IMPs lost, to 2 decimals
  TeamArray<uint8_t> MatchWins;
  TeamArray<uint8_t> MatchDraws;
  TeamArray<int> RankOrder;            // [position]: the team (or Butler entry) there
  TeamArray<int> TeamPlace;            // [team]: first position of its tie group
  TeamArray<int> PlaceSize;            // [position]: teams sharing the place starting there
  RoundTeamTable<int> RankAfterRound;  // TeamPlace as it stood after the round
  RoundTeamTable<int> Opponent;        // first opponent per round
  RoundTeamTable<int> Opponent2;       // second opponent in a triple

  // Butler: boards and cross-IMPs per player, per partnership (player, partner, team) and per
  // player and part.
  PlayerTeamTable<int> PlayerBoards;
  PlayerTeamTable<float> PlayerIMPs;
  PlayerTeamTable<int, true> PairBoards;
  PlayerTeamTable<float, true> PairIMPs;
  PlayerPartTable PlayerPartIMPs;

  RoundTeamTable<TeamRound> TeamRoundInfo;  // (round, team), filled by SetArrayTeam
  // [round][global table number]: the pair seated there (index 0 unused).
  std::array<std::vector<TablePair>, kMaxRounds + 1> RoundTablePairs;

  bool AdjustExists = false;    // some adjustment was taken (SetArrayAdjust)
  bool CarryExists = false;     // some carry-forward was taken (SetArrayCarry)
  bool SeatingComplete = true;  // every seat of every counted board is known (GetPairTotals)
};

// The squad member (1..8, 0 = not recorded) in each seat (1..4 = N, S, E, W) at every board and
// table of a component. Filled by the seating line-up (SetAllPlayers); the Butler totals read it.
class SeatTable {
 public:
  uint8_t& operator()(int seat, int table, int board) {
    if (seat < 1 || seat > 4 || table < 1 || table > kMaxTables || board < 1 ||
        board > kMaxBoards) {
      ThrowSubscriptOutOfRange();
    }
    return cells_[(static_cast<size_t>(board - 1) * kMaxTables + static_cast<size_t>(table - 1)) *
                      4 +
                  static_cast<size_t>(seat - 1)];
  }
  void Clear() { cells_.fill(0); }

 private:
  std::array<uint8_t, 4 * kMaxTables * kMaxBoards> cells_{};
};

struct SeatingTables {
  // The seating of a component slot (allocated on first use).
  SeatTable& SeatPlayers(int slot);

 private:
  std::array<std::unique_ptr<SeatTable>, kMaxSlots + 1> slots_;
};

// The Butler player ranking: ScoringMethod is 2 for the life of the object and goes back to the
// stored value when it ends, also when a fault unwinds through it. Board results computed inside
// are cross-IMPs; GetRanks ranks players.
class ButlerMode {
 public:
  explicit ButlerMode(Workspace& ws);
  ~ButlerMode();
  ButlerMode(const ButlerMode&) = delete;
  ButlerMode& operator=(const ButlerMode&) = delete;

 private:
  Workspace& ws_;
  int slot_;
  uint8_t saved_;
};

}  // namespace swiss
