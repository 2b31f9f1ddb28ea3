// Award lists by place: the national green-point curve, the special scale, the local awards of
// the awards grid, the county one-day table and the sharing of awards between tied teams.
#pragma once

#include <vector>

#include "app/ui.h"
#include "reports/ranking_tables.h"
#include "store/records.h"

namespace swiss {

// Awards by place 1..kMaxTeams (index 0 unused; places beyond the list get 0).
using AwardList = std::vector<float>;
AwardList NewAwards();

// How tied places share: the ranking's PlaceSize by position, and the Australian rule that a tie
// at the last awarded place is not shared.
struct TieRule {
  const TeamArray<int>& PlaceSize;
  bool australia = false;
};

// Every tie group starting at place k = 1..n with an award above 0 gets the average of the
// awards of its places (the sum to two decimals), rounded up to `unit`, at least `minimum`,
// stored at place k (tied teams all look up place k).
void AdjustForTies(AwardList& awards, int n, double minimum, double unit, const TieRule& ties);

// The national green-point curve of n places from `top` down to `lowest`.
void SetAwardsHRs(AwardList& awards, int n, float top, float lowest);

// The special scale: blocks {LowPlace, Top, Decrement} in order (a LowPlace below 1 ends them),
// then ties shared with unit 0.25 (`quarter`) or 0.001. False after a message when the scale
// is invalid for this field.
bool SetAwardsSP(Ui& ui, AwardList& awards, const std::vector<SPScaleRow>& rows, int competitors,
                 bool quarter, const TieRule& ties);

// Local awards of the awards grid: `n` places from `top` falling evenly, at least `lowest`.
// True (an error, after a message) when the field has fewer competitors than places.
bool SetAwardsLocal(Ui& ui, AwardList& awards, int competitors, int top, int lowest, int n,
                    const TieRule& ties);

// The county one-day green-point table for n competitors (in quarter points).
void SetAwardsSwissTeamsCG(Ui& ui, AwardList& awards, int competitors, const TieRule& ties);

}  // namespace swiss
