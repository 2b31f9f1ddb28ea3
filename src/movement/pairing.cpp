/*
 * Pairs one section's ranked teams for a round and writes the result into the round's slot table.
 * With an odd count, FindTriple first takes three teams from the bottom of the ranking into a
 * rotating triple on the three tables after the pairs. PairSlots then pairs the rest slot by slot
 * in ranking order, using PerfectMatcher to accept only partners that leave the remainder
 * pairable. Assign checks sitter teams, may rerun the search after marking two paired sitters as
 * met, and places sitter pairs at their sitter tables and the others on the free tables in order.
 */
#include "movement/pairing.h"

#include <algorithm>
#include <map>

#include "movement/perfect_matching.h"

namespace swiss {
namespace {

constexpr int kProtectedSlots = 4;  // slots F .. F+3 fail instead of backtracking further

// The triple from the bottom of the ranking: the smallest highest position l (counted from the
// bottom), then the smallest i, then the smallest j. Returns positions in `ranked`, or empty.
std::vector<int> FindTriple(const std::vector<int>& ranked, const AssignFlags& flags,
                            const DrawTables& tables) {
  const int n = static_cast<int>(ranked.size());
  // team(k) reads the ranking from the bottom, so k = 0 is the last team.
  auto team = [&](int from_bottom) { return ranked[n - 1 - from_bottom]; };
  auto eligible = [&](int from_bottom) {
    const int t = team(from_bottom);
    return (flags.triples_again || !tables.Tripled(t)) &&
           (flags.sitters_in_triple || !tables.IsSitter(t));
  };
  auto may_meet = [&](int x, int y) { return flags.danish || !tables.met.Met(team(x), team(y)); };
  // l starts at 2 because i and j must both lie below it. For example, 7 teams with no
  // restrictions give l = 2, i = 0, j = 1, which are positions 6, 5 and 4: the bottom three.
  for (int l = 2; l <= n - 1; ++l) {
    if (!eligible(l)) continue;
    for (int i = 0; i < l; ++i) {
      if (!eligible(i) || !may_meet(i, l)) continue;
      for (int j = i + 1; j < l; ++j) {
        if (eligible(j) && may_meet(i, j) && may_meet(j, l)) {
          return {n - 1 - i, n - 1 - j, n - 1 - l};
        }
      }
    }
  }
  return {};
}

}  // namespace

std::optional<std::vector<std::pair<int, int>>> PairSlots(
    int m, const std::function<bool(int, int)>& may_meet, bool remove_top3_fix) {
  const int pair_count = m / 2;
  // Without the fix the first three slots keep their first choice: a failure that backtracks
  // into them fails the draw instead, so they never change. From the next slot on a partner is
  // taken only when the rest can still be paired, which is the partner the backtracking would
  // settle on.
  const int greedy_slots = remove_top3_fix ? 0 : kProtectedSlots - 1;
  std::vector<char> active(m, 1);
  std::vector<std::pair<int, int>> pairs;
  std::vector<std::vector<int>> adjacency;
  std::optional<PerfectMatcher> matcher;
  for (int k = 0; k < pair_count; ++k) {
    // a is always the best-ranked free team, so slot k is filled by it.
    const int a = static_cast<int>(std::find(active.begin(), active.end(), 1) - active.begin());
    int partner = -1;
    if (k < greedy_slots) {
      for (int p = a + 1; p < m && partner < 0; ++p) {
        // Greedy slots take the first later team allowed, with no look-ahead. If that choice
        // strands the rest, a later slot fails and the whole search fails with it.
        if (active[p] && may_meet(a, p)) partner = p;
      }
    } else {
      // The matcher is built once, on the first non-greedy slot, over all m positions. Reset with
      // the current flags leaves out the teams already taken, and the search fails at once when
      // those leave no perfect matching.
      if (!matcher) {
        adjacency.assign(m, {});
        for (int x = 0; x < m; ++x) {
          for (int y = x + 1; y < m; ++y) {
            if (may_meet(x, y)) {
              adjacency[x].push_back(y);
              adjacency[y].push_back(x);
            }
          }
        }
        matcher.emplace(adjacency);
        if (!matcher->Reset(active)) return std::nullopt;
      }
      for (int p = a + 1; p < m && partner < 0; ++p) {
        // TryRemovePair accepts p only when the remaining free teams still have a perfect
        // matching, so the first p accepted is the best partner that keeps the section pairable.
        if (active[p] && may_meet(a, p) && matcher->TryRemovePair(a, p)) partner = p;
      }
    }
    if (partner < 0) return std::nullopt;
    active[a] = active[partner] = 0;
    pairs.emplace_back(a, partner);
  }
  return pairs;
}

AssignResult Assign(Ui& ui, const SectionToPair& section, const AssignFlags& flags,
                    DrawTables& tables, SlotTable& slots) {
  AssignResult result;
  const std::vector<int>& ranked = section.ranked;
  const int n = static_cast<int>(ranked.size());
  if (n < 2) {
    ui.Message("Error: Too few teams (minimum 2) in assignment");
    return result;
  }
  const bool odd = n % 2 == 1;
  const int first = section.first_table;
  // last_pair is the global table of the section's last pair, and a triple follows on the next
  // three tables. For example, first 1 and 7 teams give 1 - 1 + 4 - 2 = 2: pairs on tables 1..2
  // and the triple on 3..5.
  const int last_pair = first - 1 + (n + 1) / 2 - (odd ? 2 : 0);

  std::vector<char> in_triple(n, 0);
  if (odd) {
    // Every sitter is checked, whatever its number, so that no pair is later placed on a
    // triple table.
    for (int team = 1; team <= kMaxTeams; ++team) {
      const int table = tables.SitterTable(team);
      if (table >= last_pair + 1 && table <= last_pair + 3) {
        ui.Message("Sitter Table " + std::to_string(table) + " is within Triple Tables " +
                   std::to_string(last_pair + 1) + " - " + std::to_string(last_pair + 3) +
                   "! Please reseat the Sitter");
        return result;
      }
    }
    // The assignment fails when no three eligible teams can all meet one another.
    std::vector<int> triple = FindTriple(ranked, flags, tables);
    if (triple.empty()) {
      ui.Message("Triple Assign failed - You must allow teams to play in Triples more than once");
      return result;
    }
    std::vector<int> abc;
    for (int pos : triple) {
      in_triple[pos] = 1;
      abc.push_back(ranked[pos]);
    }
    // The three teams are sorted by number, then rotated so each is home once and away once: 4, 7,
    // 9 give 4 v 9, 7 v 4, 9 v 7, the layout SetManualAssignments accepts.
    std::sort(abc.begin(), abc.end());
    slots.at(last_pair + 1) = {abc[0], abc[2]};
    slots.at(last_pair + 2) = {abc[1], abc[0]};
    slots.at(last_pair + 3) = {abc[2], abc[1]};
    result.triple_first = last_pair + 1;
  }

  std::vector<int> rest;
  for (int i = 0; i < n; ++i) {
    // The rest keep ranking order, which PairSlots treats as slot order.
    if (!in_triple[i]) rest.push_back(ranked[i]);
  }

  std::vector<std::pair<int, int>> pairs;
  std::map<int, int> reserved;  // global table -> sitter team holding it
  // Repeats until no pair of two sitters is sent back for reassignment.
  for (;;) {
    auto found = PairSlots(
        static_cast<int>(rest.size()),
        [&](int i, int j) { return flags.danish || !tables.met.Met(rest[i], rest[j]); },
        flags.remove_top3_fix);
    if (!found) {
      ui.Message(kUnableToAssign);
      return result;
    }
    pairs.clear();
    reserved.clear();
    for (auto [i, j] : *found) {
      // The lower team number of each pair is home.
      pairs.emplace_back(std::min(rest[i], rest[j]), std::max(rest[i], rest[j]));
    }
    for (auto [home, away] : pairs) {
      for (int team : {home, away}) {
        // Each paired sitter reserves its own table, so plain pairs skip it.
        if (tables.IsSitter(team)) reserved[tables.SitterTable(team)] = team;
      }
    }
    bool again = false;
    for (size_t k = 0; k < pairs.size() && !again; ++k) {
      const auto [home, away] = pairs[k];
      for (int team : {home, away}) {
        if (tables.IsSitter(team) &&
            section.section_of_table(tables.SitterTable(team)) != section.section_index) {
          ui.Message("Please reseat Sitter Team " + std::to_string(team) + " at a table in the " +
                     section.section_label + " Section");
          return result;
        }
      }
      if (tables.IsSitter(home) && tables.IsSitter(away)) {
        const int answer = ui.YesNo("Match " + std::to_string(first + static_cast<int>(k)) +
                                    " is between two Sitter Teams " + std::to_string(home) + " , " +
                                    std::to_string(away) + ". Do you wish to reassign ?");
        // A Danish draw ignores meetings, so a reassignment would give the same pairs again.
        if (answer == kAnswerYes && !flags.danish) {
          // Marking them as met in the shared DrawTables bars this pair in the next search, and
          // the mark stays after Assign returns.
          tables.met.Mark(home, away);
          again = true;
        } else {
          // Keeping the two sitters together frees the away sitter's table, so the pair goes to
          // the home sitter's table.
          reserved.erase(tables.SitterTable(away));
        }
      }
    }
    if (!again) break;
  }

  // True only for a sitter whose table is still reserved for it.
  auto holds = [&](int team) {
    auto it = reserved.find(tables.SitterTable(team));
    return tables.IsSitter(team) && it != reserved.end() && it->second == team;
  };
  int running = first;
  for (auto [home, away] : pairs) {
    // In round 1, pairs go to consecutive tables from first, and sitter tables are ignored.
    if (flags.round1) {
      slots.at(running++) = {home, away};
      continue;
    }
    const int sitter = holds(home) ? home : holds(away) ? away : 0;
    if (sitter > 0) {
      const int other = sitter == home ? away : home;
      slots.at(tables.SitterTable(sitter)) =
          sitter % 2 == 1 ? std::pair{sitter, other} : std::pair{other, sitter};
      continue;
    }
    while (reserved.count(running)) ++running;
    slots.at(running++) = {home, away};
  }
  result.ok = true;
  return result;
}

}  // namespace swiss
