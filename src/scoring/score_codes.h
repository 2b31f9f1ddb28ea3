// What a table score (ScoreCell::Score, always North-South's view) may hold besides a bridge
// score: the unscored marker, a weighted-score code naming a split-score slot, or an artificial
// score 1PPQQ giving North-South PP percent and East-West QQ percent.
#pragma once

#include "store/records.h"

namespace swiss {

inline constexpr int kMaxOrdinaryScore = 7600;   // |score| of the largest bridge score
inline constexpr int kFirstWeightedCode = 8001;  // 8000 + split-score slot 1..5
inline constexpr int kLastWeightedCode = 8005;
inline constexpr int kFirstArtificial = 10000;    // 1PPQQ
inline constexpr int kAverageArtificial = 15050;  // 50 % / 50 %

// Ordinary means "compared as a bridge score": anything below 7601, including 0 (passed out).
// The unscored marker 1 is ordinary too, so test for it first.
inline bool IsOrdinaryScore(int score) { return score <= kMaxOrdinaryScore; }
inline bool IsWeightedScore(int score) {
  return score >= kFirstWeightedCode && score <= kLastWeightedCode;
}
inline bool IsArtificialScore(int score) { return score >= kFirstArtificial; }
// The two percentages of an artificial score: digits 2-3 (North-South) and 4-5 (East-West).
inline int ArtificialNSPercent(int score) { return (score / 100) % 100; }
inline int ArtificialEWPercent(int score) { return score % 100; }

}  // namespace swiss
