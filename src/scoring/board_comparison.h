// Comparison of one board between the two tables of a teams match: IMPs or board-a-match points
// for the two teams at "this" table, including the special score codes (unscored, artificial
// 1PPQQ, weighted 8001..8005).
//
// Scores are each table's own North-South score. This table's North-South team sat East-West at
// the other table. Results are BoardResult pairs (imps.h): `ns` for this table's North-South
// team, `ew` for its East-West team; 29999 in both halves means "not played" (a table
// unscored, or codes that cannot be compared) and is skipped by every total.
//
// A section number is the 1-based position of a section in the current event's SectionSlots;
// its partner (the other table of every match) is n + 1 for odd n, n - 1 for even n.
#pragma once

#include "app/workspace.h"
#include "scoring/imps.h"
#include "store/records.h"

namespace swiss {

using SplitSlots = Arr<SplitSlot, 5>;

// The partner section of section n.
inline int PartnerSection(int section) { return section % 2 == 1 ? section + 1 : section - 1; }

// The weighted-score slots of a section of the current event; null when there is no such
// section.
const SplitSlots* SectionSplitSlots(Workspace& ws, int section);

// IMPs for the board: both ordinary -> Imps(here - other); an artificial score at either table
// -> AdjImps at 3 IMPs per 10 percent; one weighted score against an ordinary one -> weighted
// IMPs; anything else (or an unscored table) -> not played.
BoardResult Teamof4Imps(Workspace& ws, int section, int here, int partner_section, int other);

// Board-a-match points 0, 1 or 2 for each team (fractions for artificial and weighted scores);
// a difference of more than `margin` points wins. Not played as for Teamof4Imps.
BoardResult Teamof4Pab(Workspace& ws, int section, int here, int partner_section, int other,
                       int margin = 0);

// Weighted IMPs of the split score `code` (8001..8005) in `slots`, against `compare`.
// weighted_here: the weighted score is at this table and compare is minus the other table's
// score; otherwise it is at the other table and compare is this table's score. Each used
// component adds weight% of its IMPs to the side(s) it names ("Both", "NS", "EW"). Rounded half
// away to whole IMPs. A code outside 8001..8005 gives not played.
BoardResult SplitScoreImps(const SplitSlots& slots, int code, int compare, bool weighted_here);
BoardResult SplitScoreImps(Workspace& ws, int section, int code, int compare, bool weighted_here);

// Weighted board-a-match points of the split score `code` against the other table's score
// `compare`: ns = the weighted table's North-South points, ew = 2 minus the East-West sum, i.e.
// both seen from the table holding the weighted score. A 10-point margin is a tie here.
BoardResult SplitScorePab(const SplitSlots& slots, int code, int compare);
BoardResult SplitScorePab(Workspace& ws, int section, int code, int compare);

}  // namespace swiss
