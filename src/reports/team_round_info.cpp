/*
 * Derives who meets whom from the Assigns of the components listed in the current event.
 * SetOpponents fills Opponent and Opponent2 for every round of every component. SetArrayTeam
 * rebuilds one round's TeamRoundInfo records and its table-to-pair list. Both run inside Trapped,
 * so a throw becomes a reported fault and a false result.
 */
#include "reports/team_round_info.h"

#include "reports/ranking_internal.h"
#include "reports/totals.h"

namespace swiss {

using ranking_detail::Bound;
using ranking_detail::ComponentSlot;
using ranking_detail::Trapped;

bool SetOpponents(Workspace& ws) {
  return Trapped(ws, "SetOpponents", kReportModule, [&] {
    const EventRecord& control = ws.Current();
    RankingTables& rt = ws.Module<RankingTables>();
    // Clearing first makes 0 mean "no match seen yet" for each round and team.
    rt.Opponent.Clear();
    rt.Opponent2.Clear();
    for (int i = 1, n = Bound(control.SectionSlotCount, kMaxComponents); i <= n; ++i) {
      const EventRecord& comp = ws.image.Event(ComponentSlot(control, i));
      int tables = Bound(comp.TeamSlots, kMaxTables);
      for (int r = comp.FirstRound; r <= comp.LastRound; ++r) {
        // A round outside 1..kMaxRounds throws, and Trapped turns the throw into false.
        if (r < 1 || r > kMaxRounds) ThrowSubscriptOutOfRange();
        for (int t = 1; t <= tables; ++t) {
          int home = comp.Assigns(t, r, 1);
          if (home <= 0) continue;
          int away = comp.Assigns(t, r, 2);
          // Keyed by each table's side-1 team. The first match seen fills Opponent and any later
          // one fills Opponent2, so a third match would overwrite the second.
          if (rt.Opponent(r, home) == 0) {
            rt.Opponent(r, home) = away;
          } else {
            rt.Opponent2(r, home) = away;
          }
        }
      }
    }
    return true;
  });
}

bool SetArrayTeam(Workspace& ws, int round) {
  return Trapped(ws, "SetArrayTeam", kReportModule, [&] {
    const EventRecord& control = ws.Current();
    // A round not yet assigned returns true and leaves that round's tables as they were.
    if (round > control.LastAssignedRound) return true;
    if (round < 1 || round > kMaxRounds) ThrowSubscriptOutOfRange();
    RankingTables& rt = ws.Module<RankingTables>();
    for (int team = 1; team <= kMaxTeams; ++team) rt.TeamRoundInfo(round, team) = TeamRound{};
    std::vector<TablePair>& pairs = rt.RoundTablePairs[static_cast<size_t>(round)];
    pairs.clear();

    for (int s = 1, n = Bound(control.SectionSlotCount, kMaxComponents); s <= n; ++s) {
      const EventRecord& comp = ws.image.Event(ComponentSlot(control, s));
      if (round < comp.FirstRound || round > comp.LastRound) continue;
      std::string name = comp.SectionName.Get();
      int first = comp.TripleFirstTable(round);
      // Odd list positions are primaries; even positions are their mirrors.
      bool primary = s % 2 == 1;
      for (int t = 1, tables = Bound(comp.TeamSlots, kMaxTables); t <= tables; ++t) {
        int f = comp.Assigns(t, round, 1);
        int g = comp.Assigns(t, round, 2);
        if (f <= 0 || g <= 0) continue;
        TeamRound& info = rt.TeamRoundInfo(round, f);
        bool triple = first > 0 && t >= first && t <= first + 2;
        // Maps both members of a section pair to the primary's position, e.g. s = 3 gives 3 and s
        // = 4 gives 4 + 0 - 1 = 3.
        info.Section = s + s % 2 - 1;
        info.Triple = triple;
        info.SectionName = name;
        if (info.Opponent == 0) {
          info.Opponent = g;
          info.Table = t;
          info.Component = s;
          info.MatchSection = name;
          // Cycles through the triple. With first = 4, table 4 gives 5, table 5 gives 6 and table
          // 6 gives 4.
          if (triple) info.NextTripleTable = t < first + 2 ? t + 1 : t - 2;
        } else {
          // The second match of a triple.
          info.Opponent2 = g;
          info.Component2 = s;
          info.Section2 = name;
          // With first = 4, table 4 gives 6, table 5 gives 4 and table 6 gives 5.
          info.Table2 = t == first ? t + 2 : t - 1;
        }
        if (primary) {
          // Global table number, e.g. FirstTable 11 and t = 3 give 13. The vector grows to number
          // + 1 entries, so index 0 stays unused.
          int number = t + comp.FirstTable - 1;
          if (number < 1) ThrowSubscriptOutOfRange();
          if (pairs.size() <= static_cast<size_t>(number))
            pairs.resize(static_cast<size_t>(number) + 1);
          pairs[static_cast<size_t>(number)] = TablePair{f, g};
        }
      }
    }
    return true;
  });
}

}  // namespace swiss
