// The masterpoint awards of the teams of the current event, filled by GetMasterpoints
// (ws.Module<MasterpointTables>()) and read by the ranking report, the direct-credit file and the
// certificates.
#pragma once

#include <array>

#include "reports/ranking_tables.h"

namespace swiss {

inline constexpr int kStrats = 4;  // A, B, C, D

struct MasterpointTables {
  TeamArray<float> GreenPoints;  // green points, two decimals
  TeamArray<float> GreenPointsA, GreenPointsB, GreenPointsC, GreenPointsD;
  TeamArray<int> LocalPoints;  // local points (blue points x 100 when blue pointed)
  TeamArray<int> LocalPointsA, LocalPointsB, LocalPointsC, LocalPointsD;
  TeamArray<int> StratPlaceB, StratPlaceC, StratPlaceD;  // 0: not in that strat
  TeamArray<float> GreenHundredthsOver5;  // green x 100 rounded up when green >= 5, else 0

  // The per-strat tables by strat index 0..3 (A..D); StratPlace of A is the ranking place itself
  // and has no table (nullptr).
  TeamArray<float>& GreenOf(int strat) {
    std::array<TeamArray<float>*, kStrats> t{&GreenPointsA, &GreenPointsB, &GreenPointsC,
                                             &GreenPointsD};
    return *t[static_cast<size_t>(strat)];
  }
  TeamArray<int>& LocalOf(int strat) {
    std::array<TeamArray<int>*, kStrats> t{&LocalPointsA, &LocalPointsB, &LocalPointsC,
                                           &LocalPointsD};
    return *t[static_cast<size_t>(strat)];
  }
  TeamArray<int>* StratPlaceOf(int strat) {
    std::array<TeamArray<int>*, kStrats> t{nullptr, &StratPlaceB, &StratPlaceC, &StratPlaceD};
    return t[static_cast<size_t>(strat)];
  }
};

}  // namespace swiss
