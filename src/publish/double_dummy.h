// Double-dummy analysis of hand records through the DDS solver: for each board the tricks each
// declarer takes in each strain, and the par contract and score for the board's dealer and
// vulnerability. All boards of a set go to the solver together, which spreads them over every core.
#pragma once

#include <array>
#include <map>
#include <string>

#include "publish/deals.h"

namespace swiss {

// Strains in the order the hand records print them.
inline constexpr std::array<const char*, 5> kDDStrains = {"NT", "S", "H", "D", "C"};

struct DoubleDummy {
  // tricks[strain][hand]: strain in kDDStrains order, hand N, E, S, W.
  std::array<std::array<int, 4>, 5> tricks{};
  int par_score = 0;         // from North-South's side
  std::string par_contract;  // e.g. "4S N", "3NTx EW", "Pass"
};

// Solves every present board of first..last of the table. Throws AppError when the solver fails.
std::map<int, DoubleDummy> SolveDeals(const DealTable& table);

// The 20 trick counts as hexadecimal digits: declarers N, S, E, W, each by NT, S, H, D, C.
std::string TricksDigits(const DoubleDummy& dd);

}  // namespace swiss
