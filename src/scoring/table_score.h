// The duplicate score of one result at one table, and whether a number is a possible score on a
// board. Scores are North-South's unless a name says otherwise.
#pragma once

#include <string_view>

namespace swiss {

// The declaring side's score for `level` (1..7) in `strain` (0..4: C, D, H, S, NT), doubling
// 0 / 1 (x) / 2 (xx), q over- (q >= 0) or undertricks (q < 0), as the scoring rules give it.
// No range checks: callers pass a possible contract.
int DeclarerScore(int level, int strain, int doubling, int q, bool vulnerable);

struct TableScore {
  int score = 1;            // North-South's score; 1 = invalid input; 0 = PASS
  int over_under = 0;       // signed over- or undertricks (0 for PASS)
  std::string_view strain;  // "C", "D", "H", "S" or "NT"; empty for PASS or bad contracts
};

// contract in the spaced form ("4 S", "3 NT x", "6 H xx", "PASS"), declarer N, S, NS, E, W or EW,
// result "=", "+n" or "-n", board as played (fixes vulnerability). Invalid input gives score 1.
TableScore CalculateScore(int board, std::string_view contract, std::string_view declarer,
                          std::string_view result);

// True when |score| is a score the side that has it can make on this board: by making a contract
// at its own vulnerability or by defeating the other side at theirs. A negative score is East-
// West's. any_vulnerability ignores the board's vulnerability. 0 is always legal.
bool Legal(int score, int board, bool any_vulnerability);

}  // namespace swiss
