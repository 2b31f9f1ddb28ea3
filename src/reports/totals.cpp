/*
 * Turns the stored results of the current event into team totals and ranks. GetTotals clears the
 * board counters, combines names and loads adjustments and missing teams. It then takes the
 * single-session path or the multi-session path, which switches session part by part. The
 * non-Butler path builds RoundVPs and CumulativeVPs in GetMatchVPs, then GetRankVPs scores,
 * computes tie-breaks and IMP quotients, and ranks. RankedRound is shared state: GetTotals resets
 * it to 0, GetRankVPs sets it to the ranked round, and GetImpQuotient reads it to leave out later
 * boards. Every step runs through Trapped and folds its result into an ok flag, so later steps
 * still run after an earlier failure.
 */
#include "reports/totals.h"

#include <array>
#include <vector>

#include "reports/ranking.h"
#include "reports/ranking_internal.h"
#include "reports/team_round_info.h"
#include "scoring/match_scoring.h"
#include "setup/names.h"
#include "store/lifecycle.h"

namespace swiss {
namespace {

using ranking_detail::Bound;
using ranking_detail::ComponentSlot;
using ranking_detail::RoundTo2;
using ranking_detail::Trapped;

constexpr int kBoardScores = 0;  // ResultsMode: match scores come from the boards
constexpr int kLongTriple = 1;
constexpr int kShortTriple = 2;
// Length of the event's missing-team list scanned by SetArrayMissing.
constexpr int kMissingEntries = 200;

bool IsMultiSession(const EventRecord& control) { return control.EventKind == kKindMultiSession; }
bool IsButler(const EventRecord& control) { return control.ScoringMethod == kScoringButler; }

// The out-of-range throw is caught by the enclosing Trapped, which reports it and returns false.
void CheckRound(int round) {
  if (round < 1 || round > kMaxRounds) ThrowSubscriptOutOfRange();
}

void CheckTeam(int team) {
  if (team < 1 || team > kMaxTeams) ThrowSubscriptOutOfRange();
}

// Puts back the full component list of a multi-session event when it goes, also on a fault.
class FullListRestorer {
 public:
  explicit FullListRestorer(Workspace& ws) : ws_(ws) {}
  // Runs on every exit from its scope, including continue and a thrown fault, so the next part
  // starts from the full list.
  ~FullListRestorer() { RestoreFullSessionList(ws_); }
  FullListRestorer(const FullListRestorer&) = delete;
  FullListRestorer& operator=(const FullListRestorer&) = delete;

 private:
  Workspace& ws_;
};

void RecomputeBoardResults(Workspace& ws, int last_board) {
  for (int b = 1; b <= last_board; ++b) SetBoardIMPs(ws, b);
}

// Calls fn(component, team slot l, team number) for every team slot of the components that carry
// the event's team numbers: all of them, or in a multi-session event those of `part`.
template <class F>
void ForEachTeamSlot(Workspace& ws, int part, F&& fn) {
  // Team numbers run on across components. With slots of 8 and 6, the second component's slot 1 is
  // team 9. In a multi-session event, skipped components add nothing to the offset.
  const EventRecord& control = ws.Current();
  bool multi = IsMultiSession(control);
  int offset = 0;
  for (int i = 1, n = Bound(control.SectionSlotCount, kMaxComponents); i <= n; ++i) {
    const EventRecord& comp = ws.image.Event(ComponentSlot(control, i));
    if (multi && comp.PartNumber != part) continue;
    for (int l = 1, slots = Bound(comp.TeamSlots, kMaxTeamSlots); l <= slots; ++l) {
      fn(comp, l, offset + l);
    }
    offset += comp.TeamSlots;
  }
}

// Entered match scores of one table: the home team's from the primary, the away team's from the
// mirror; the away half of a long triple counts in the next round.
void CreditEnteredMatch(const EventRecord& control, const EventRecord& primary,
                        const EventRecord& mirror, MatchTables& m, int round, int table) {
  int h = primary.Assigns(table, round, 1);
  int a = primary.Assigns(table, round, 2);
  // Entered scores are stored times 100, e.g. 1550 becomes 15.5.
  float home = static_cast<float>(primary.MatchScoreX100(table, round)) / 100.0f;
  float away = static_cast<float>(mirror.MatchScoreX100(table, round)) / 100.0f;
  int first = primary.TripleFirstTable(round);
  bool triple = first > 0 && table >= first && table <= first + 2;
  int kind = primary.TripleKind(round);
  // A bye leaves one side empty: there is nobody to credit there.
  if (kind == kLongTriple && triple) {
    if (h != 0) m.RoundVPs(round, h) = home;
    if (a != 0) m.RoundVPs(round + 1, a) = away;
  } else {
    if (h != 0) m.RoundVPs(round, h) += home;
    if (a != 0) m.RoundVPs(round, a) += away;
  }
  // Tables of a short triple count ShortSet boards; every other table counts BoardSet.
  int boards = kind == kShortTriple && triple ? control.ShortSet : control.BoardSet;
  for (int team : {h, a}) {
    if (team == 0) continue;
    m.RoundBoards(round, team) += boards;  // checks the team number
    m.BoardsPlayed[static_cast<size_t>(team)] += boards;
  }
}

// Whether board b of a component counts in a ranking: a ranking after an earlier round leaves
// out the boards of later rounds.
bool BoardCounts(const EventRecord& control, int ranked, const EventRecord& comp, int b) {
  // A ranking of 0, or at or after the last assigned round, counts every board, as does a
  // component without a board set.
  if (ranked <= 0 || ranked >= control.LastAssignedRound || comp.BoardSet <= 0) return true;
  // Board 17 with FirstRound 1 and BoardSet 8 belongs to round 1 + 16 / 8 = 3, so it counts only
  // when ranked is 3 or more.
  return comp.FirstRound + (b - 1) / comp.BoardSet <= ranked;
}

}  // namespace

bool GetTotals(Workspace& ws, int low_round, int at_round, bool exclude_adjustments,
               bool recompute_imps) {
  return Trapped(ws, "GetTotals", kReportModule, [&] {
    MatchTables& m = ws.Module<MatchTables>();
    m.RoundBoards.Clear();
    m.BoardsPlayed.fill(0);
    // Resets the round limit so that board counting does not keep an earlier ranking's limit.
    ws.Module<ranking_detail::RankedRound>().round = 0;
    // The reports print the combined names beside the totals.
    CombineNames(ws);
    // Adjustments are always taken from part 1 here.
    bool ok = SetArrayAdjust(ws, 1, exclude_adjustments);
    ok = SetArrayMissing(ws) && ok;
    if (IsMultiSession(ws.Current())) {
      ok = GetMultiTotals(ws, low_round, at_round, recompute_imps) && ok;
    } else {
      ok = GetSingleTotals(ws, low_round, at_round, recompute_imps) && ok;
    }
    return ok;
  });
}

bool GetSingleTotals(Workspace& ws, int low_round, int at_round, bool recompute_imps) {
  return Trapped(ws, "GetSingleTotals", kReportModule, [&] {
    const EventRecord& control = ws.Current();
    // Only board-scored events have board IMPs to recompute; entered match scores are used as
    // stored.
    if (recompute_imps && control.ResultsMode == kBoardScores) {
      RecomputeBoardResults(ws, kMaxBoards);
    }
    // Butler scoring fills the player tables and skips the team ranking.
    if (IsButler(control)) return GetPairTotals(ws, low_round, at_round);
    bool ok = GetMatchVPs(ws);
    return GetRankVPs(ws, 1, at_round) && ok;
  });
}

bool GetMultiTotals(Workspace& ws, int low_round, int at_round, bool recompute_imps) {
  return Trapped(ws, "GetMultiTotals", kReportModule, [&] {
    const EventRecord& control = ws.Current();
    bool ok = true;
    if (recompute_imps) {
      // at_round 0 means every round of the event.
      int last = at_round == 0 ? control.RoundCount : at_round;
      for (int p = 1, parts = Bound(control.PartCount, kMaxParts); p <= parts; ++p) {
        FullListRestorer restore(ws);
        SetSession(ws, p);
        // A part with no listed components, or one whose first component starts after last, is
        // skipped.
        if (control.SectionSlotCount < 1) continue;
        const EventRecord& first = ws.image.Event(ComponentSlot(control, 1));
        if (last < first.FirstRound) continue;
        if (control.ResultsMode == kBoardScores) {
          // Boards are recomputed only up to the first component's session board count.
          RecomputeBoardResults(ws, Bound(first.SessionBoards, kMaxBoards));
        }
        // The ok flag still picks up a failure from any part.
        if (!IsButler(control)) ok = GetMatchVPs(ws) && ok;
      }
    }
    if (IsButler(control)) return GetPairTotals(ws, low_round, at_round) && ok;
    return GetRankVPs(ws, 1, at_round) && ok;
  });
}

bool GetMatchVPs(Workspace& ws) {
  return Trapped(ws, "GetMatchVPs", kReportModule, [&] {
    const EventRecord& control = ws.Current();
    MatchTables& m = ws.Module<MatchTables>();
    RankingTables& rt = ws.Module<RankingTables>();
    int count = Bound(control.SectionSlotCount, kMaxComponents);

    // Components come in pairs: odd i is a primary and i + 1 its mirror. The round VPs of every
    // team are zeroed for all of the primary's rounds before any are credited.
    for (int i = 1; i <= count; i += 2) {
      const EventRecord& primary = ws.image.Event(ComponentSlot(control, i));
      for (int r = primary.FirstRound; r <= primary.LastRound; ++r) {
        CheckRound(r);
        for (int team = 1; team <= kMaxTeams; ++team) m.RoundVPs(r, team) = 0;
      }
    }

    bool board_scores = control.ResultsMode == kBoardScores;
    for (int i = 1; i <= count; i += 2) {
      const EventRecord& primary = ws.image.Event(ComponentSlot(control, i));
      const EventRecord* mirror = nullptr;
      int tables = Bound(primary.TeamSlots, kMaxTables);
      for (int r = primary.FirstRound; r <= primary.LastRound && r <= control.LastAssignedRound;
           ++r) {
        CheckRound(r);
        for (int t = 1; t <= tables; ++t) {
          // Tables with neither side assigned are skipped.
          if (primary.Assigns(t, r, 1) == 0 && primary.Assigns(t, r, 2) == 0) continue;
          if (board_scores) {
            // Board-scored events take their match VPs from SetMatchVPs and do not read entered
            // scores.
            SetMatchVPs(ws, i, t, r);
            continue;
          }
          if (primary.MatchScoreX100(t, r) == kNoMatchScore) continue;
          // The mirror is looked up once per pair, and only when an entered score needs it.
          if (!mirror) mirror = &ws.image.Event(ComponentSlot(control, i + 1));
          CreditEnteredMatch(control, primary, *mirror, m, r, t);
        }
      }
    }

    // The running sum stays unrounded; each round's total is rounded on its own.
    int rounds = Bound(control.RoundCount, kMaxRounds);
    // Only team slots up to control.TeamSlots get running totals.
    for (int k = 1, teams = Bound(control.TeamSlots, kMaxTeams); k <= teams; ++k) {
      double sum = 0;
      for (int r = 1; r <= rounds; ++r) {
        sum += m.RoundVPs(r, k);
        rt.CumulativeVPs(r, k) = static_cast<float>(RoundTo2(sum));
      }
    }
    return true;
  });
}

bool GetRankVPs(Workspace& ws, int from_round, int at_round) {
  return Trapped(ws, "GetRankVPs", kReportModule, [&] {
    const EventRecord& control = ws.Current();
    RankingTables& rt = ws.Module<RankingTables>();
    // at_round 0 means the event's RoundCount.
    int last = at_round == 0 ? control.RoundCount : at_round;
    int teams = Bound(control.TeamSlots, kMaxTeams);
    auto& cum = rt.CumulativeVPs;
    // Read by GetImpQuotient, so this must be set before that call below.
    ws.Module<ranking_detail::RankedRound>().round = last;
    for (int k = 1; k <= teams; ++k) {
      double score = static_cast<double>(cum(last, k)) + rt.TeamAdjust(k);
      // Example: from_round 3 and last 5 give cum(5) - cum(2) + adjustment.
      if (from_round > 1) score -= cum(from_round - 1, k);
      rt.TeamScore(k) = static_cast<float>(score);
    }

    bool ok = SetOpponents(ws);

    // Opponents' totals after round `last`, not at the time of the meeting. In a triple each
    // opponent counts half, while the first one's adjustment stays counted in full.
    rt.TieBreakPoints.Clear();
    // Tie-breaks cover real teams only (TeamCount), not every slot.
    for (int k = 1, real = Bound(control.TeamCount, kMaxTeams); k <= real; ++k) {
      float points = 0;
      for (int j = 1; j <= last; ++j) {
        int o1 = rt.Opponent(j, k);
        if (o1 <= 0) continue;
        points =
            static_cast<float>(static_cast<double>(points) + cum(last, o1) + rt.TeamAdjust(o1));
        int o2 = rt.Opponent2(j, k);
        if (o2 > 0) {
          // Example: o1 at 40 and o2 at 30 with no adjustment give 40 + 15 - 20 = 35, the average
          // of the two.
          points = static_cast<float>(static_cast<double>(points) + cum(last, o2) / 2.0 -
                                      cum(last, o1) / 2.0);
        }
      }
      rt.TieBreakPoints(k) = points;
    }

    ok = GetImpQuotient(ws) && ok;
    ok = GetRanks(ws, 1, teams) && ok;
    // Records each team's place after GetRanks as its rank after round last.
    for (int k = 1; k <= teams; ++k) rt.RankAfterRound(last, k) = rt.TeamPlace(k);
    return ok;
  });
}

bool GetImpQuotient(Workspace& ws) {
  return Trapped(ws, "GetImpQuotient", kReportModule, [&] {
    const EventRecord& control = ws.Current();
    MatchTables& m = ws.Module<MatchTables>();
    RankingTables& rt = ws.Module<RankingTables>();
    const int ranked = ws.Module<ranking_detail::RankedRound>().round;
    std::vector<double> won(kMaxTeams + 1, 0.0), lost(kMaxTeams + 1, 0.0);
    for (int i = 1, n = Bound(control.SectionSlotCount, kMaxComponents); i <= n; ++i) {
      int slot = ComponentSlot(control, i);
      const EventRecord& comp = ws.image.Event(slot);
      const BoardsRecord& boards = ws.image.Boards(slot);
      const BoardImpsTable& imps = m.BoardImps(slot);
      int tables = Bound(comp.TeamSlots, kMaxTables);
      for (int b = 1; b <= kMaxBoards; ++b) {
        if (!BoardCounts(control, ranked, comp, b)) continue;
        for (int t = 1; t <= tables; ++t) {
          // Only the side-1 value is read and credited to the NS team of that board cell. A gain
          // adds to won, and a loss adds its size to lost.
          float v = imps(b, t).home;
          if (v == kNoImps) continue;
          int team = boards.Cell(b, t).NSTeam;
          if (team <= 0) continue;
          CheckTeam(team);
          if (v >= 0) {
            won[static_cast<size_t>(team)] += v;
          } else {
            lost[static_cast<size_t>(team)] -= v;
          }
        }
      }
    }
    rt.ImpQuotient.Clear();
    // A team with no IMPs lost gets 0; otherwise won / lost rounded, e.g. 45 / 30 = 1.5.
    for (int k = 1, n = Bound(control.TeamSlots - 2, kMaxTeams); k <= n; ++k) {
      double l = lost[static_cast<size_t>(k)];
      rt.ImpQuotient(k) =
          l == 0 ? 0.0f : static_cast<float>(RoundTo2(won[static_cast<size_t>(k)] / l));
    }
    return true;
  });
}

bool GetPairTotals(Workspace& ws, int low_round, int at_round) {
  return Trapped(ws, "GetPairTotals", kReportModule, [&] {
    const EventRecord& control = ws.Current();
    MatchTables& m = ws.Module<MatchTables>();
    RankingTables& rt = ws.Module<RankingTables>();
    SeatingTables& seating = ws.Module<SeatingTables>();
    rt.PlayerBoards.Clear();
    rt.PlayerIMPs.Clear();
    rt.PlayerPartIMPs.Clear();
    rt.PairBoards.Clear();
    rt.PairIMPs.Clear();
    // Stays true until some scored board has an empty seat.
    rt.SeatingComplete = true;
    bool butler = IsButler(control);
    int last = at_round == 0 ? control.RoundCount : at_round;

    for (int i = 1, n = Bound(control.SectionSlotCount, kMaxComponents); i <= n; ++i) {
      int slot = ComponentSlot(control, i);
      const EventRecord& comp = ws.image.Event(slot);
      // Components whose rounds fall wholly outside low_round..last are skipped.
      if (comp.LastRound < low_round || comp.FirstRound > last) continue;
      const BoardsRecord& boards = ws.image.Boards(slot);
      const ContractsRecord& scores = ws.image.Contracts(slot);
      const BoardImpsTable& imps = m.BoardImps(slot);
      SeatTable& seats = seating.SeatPlayers(slot);
      int tables = Bound(comp.TeamSlots, kMaxTables);
      for (int b = 1, nb = Bound(comp.SessionBoards, kMaxBoards); b <= nb; ++b) {
        for (int t = 1; t <= tables; ++t) {
          // An unscored cell is the board not played at that table.
          if (scores.Cell(b, t).Score == kUnscored) continue;
          const ImpPair& result = imps(b, t);
          if (result.NotPlayed()) continue;
          const BoardCell& cell = boards.Cell(b, t);
          int v = cell.NSTeam, w = cell.EWTeam;
          // Seats 1 and 2 form the pair credited to NSTeam v; seats 3 and 4 form the pair credited
          // to EWTeam w.
          int p1 = seats(1, t, b), p2 = seats(2, t, b), p3 = seats(3, t, b), p4 = seats(4, t, b);
          if (p1 == 0 || p2 == 0 || p3 == 0 || p4 == 0) rt.SeatingComplete = false;

          // AppError 11 is caught by Trapped, which reports it and returns false.
          if (comp.BoardSet == 0) throw AppError(11, "Division by zero");
          int round = comp.FirstRound + (b - 1) / comp.BoardSet;
          CheckRound(round);
          int first = comp.TripleFirstTable(round);
          // In a triple, one table's boards do not count toward player boards: first + 2 for style
          // 1, first + 1 for style 2. With first = 0 no table is excluded.
          int uncounted = comp.TripleStyle == 1 ? first + 2 : comp.TripleStyle == 2 ? first + 1 : 0;
          if (!(first > 0 && t == uncounted)) {
            for (int p : {p1, p2}) {
              if (p != 0) ++rt.PlayerBoards(p, v);
            }
            for (int p : {p3, p4}) {
              if (p != 0) ++rt.PlayerBoards(p, w);
            }
          }
          // Partnerships are indexed by the second seat, then the first, then the team. Pair
          // boards are counted even at the excluded triple table.
          if (p1 != 0 && p2 != 0) ++rt.PairBoards(p2, p1, v);
          if (p3 != 0 && p4 != 0) ++rt.PairBoards(p4, p3, w);

          // IMPs are accumulated only under Butler scoring; boards are counted regardless.
          if (!butler) continue;
          for (int p : {p1, p2}) {
            if (p == 0) continue;
            rt.PlayerIMPs(p, v) += result.home;
            rt.PlayerPartIMPs(p, v, comp.PartNumber) += result.home;
          }
          for (int p : {p3, p4}) {
            if (p == 0) continue;
            rt.PlayerIMPs(p, w) += result.away;
            rt.PlayerPartIMPs(p, w, comp.PartNumber) += result.away;
          }
          if (p1 != 0 && p2 != 0) rt.PairIMPs(p2, p1, v) += result.home;
          if (p3 != 0 && p4 != 0) rt.PairIMPs(p4, p3, w) += result.away;
        }
      }
    }
    return true;
  });
}

bool SetArrayAdjust(Workspace& ws, int part, bool exclude) {
  return Trapped(ws, "SetArrayAdjust", kPropertiesModule, [&] {
    RankingTables& rt = ws.Module<RankingTables>();
    rt.TeamAdjust.Clear();
    rt.AdjustExists = false;
    // With exclude, the tables stay cleared and AdjustExists stays false.
    if (exclude) return true;
    ForEachTeamSlot(ws, part, [&](const EventRecord& comp, int l, int team) {
      float adjust = comp.AdjustVPs(l);
      if (adjust == 0) return;
      // A team number reached from several components sums their adjustments.
      rt.TeamAdjust(team) += adjust;
      rt.AdjustExists = true;
    });
    return true;
  });
}

bool SetArrayCarry(Workspace& ws) {
  return Trapped(ws, "SetArrayCarry", kPropertiesModule, [&] {
    RankingTables& rt = ws.Module<RankingTables>();
    rt.TeamCarry.Clear();
    rt.CarryExists = false;
    // Carry-forward always comes from part 1's components.
    ForEachTeamSlot(ws, 1, [&](const EventRecord& comp, int l, int team) {
      float carry = comp.CarryForward(l);
      // Only values above zero are kept. A later component with the same team number replaces an
      // earlier value rather than adding to it.
      if (!(carry > 0)) return;
      rt.TeamCarry(team) = carry;
      rt.CarryExists = true;
    });
    return true;
  });
}

bool SetArrayMissing(Workspace& ws) {
  return Trapped(ws, "SetArrayMissing", kPropertiesModule, [&] {
    const EventRecord& control = ws.Current();
    RankingTables& rt = ws.Module<RankingTables>();
    rt.TeamMissing.Clear();
    for (int i = 1; i <= kMissingEntries; ++i) {
      int team = control.MissingTeams(i);
      // The list ends at its first entry below 1.
      if (team < 1) break;
      // Missing teams are marked -1.
      rt.TeamMissing(team) = -1;
    }
    return true;
  });
}

}  // namespace swiss
