// The IMP scale as a lookup by difference, and artificial-score IMPs in exact tenths.
#include "scoring/imps.h"

#include <array>
#include <cstdint>

#include "scoring/rounding.h"
#include "scoring/score_codes.h"

namespace swiss {
namespace {

// Largest difference of each IMP value 0..23; 24 from 3991 on.
constexpr std::array<int, 24> kImpBounds = {19,   40,   80,   120,  160,  210,  260,  310,
                                            360,  420,  490,  590,  740,  890,  1090, 1290,
                                            1490, 1740, 1990, 2240, 2490, 2990, 3490, 3990};

constexpr std::array<uint8_t, 3991> kImpsByDifference = [] {
  std::array<uint8_t, 3991> table{};
  int imps = 0;
  for (int d = 0; d <= 3990; ++d) {
    while (d > kImpBounds[imps]) ++imps;
    table[d] = static_cast<uint8_t>(imps);
  }
  return table;
}();

}  // namespace

int Imps(int difference) {
  const int64_t d = difference < 0 ? -int64_t{difference} : difference;
  const int imps = d < static_cast<int64_t>(kImpsByDifference.size()) ? kImpsByDifference[d] : 24;
  return difference < 0 ? -imps : imps;
}

BoardResult AdjImps(int imps_per_10_percent, int here, int other) {
  // Kept in tenths of an IMP (twentieths once averaged) so the rounding is exact.
  int64_t ns = 0;
  int64_t ew = 0;
  const bool here_artificial = IsArtificialScore(here);
  const bool other_artificial = IsArtificialScore(other);
  if (here_artificial) {
    ns += imps_per_10_percent * (ArtificialNSPercent(here) - 50);
    ew += imps_per_10_percent * (ArtificialEWPercent(here) - 50);
  }
  if (other_artificial) {
    // This table's North-South team sat East-West at the other table.
    ns += imps_per_10_percent * (ArtificialEWPercent(other) - 50);
    ew += imps_per_10_percent * (ArtificialNSPercent(other) - 50);
  }
  const int64_t units = here_artificial && other_artificial ? 20 : 10;
  return {static_cast<float>(RoundHalfAwayQuotient(ns, units)),
          static_cast<float>(RoundHalfAwayQuotient(ew, units))};
}

}  // namespace swiss
