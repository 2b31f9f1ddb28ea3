// Pairing one section's ranked teams (Assign): the triple searched from the bottom, the pairs
// with backtracking, home and away, sitter checks and the placement into the round's slot table.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/ui.h"
#include "movement/met_table.h"

namespace swiss {

// Home and away team per global table of the round being drawn (index 0 unused; 0 = empty).
struct SlotTable {
  std::vector<std::pair<int, int>> slot;
  explicit SlotTable(int tables = 0) : slot(tables + 1) {}
  std::pair<int, int>& at(int table) {
    if (table >= static_cast<int>(slot.size())) slot.resize(table + 1);
    return slot[table];
  }
  std::pair<int, int> get(int table) const {
    return table >= 0 && table < static_cast<int>(slot.size()) ? slot[table]
                                                               : std::pair<int, int>{0, 0};
  }
};

// The working tables of one draw, per team number 1..500.
struct DrawTables {
  MetTable met;
  std::vector<char> tripled = std::vector<char>(kMaxTeams + 1, 0);
  std::vector<int> sitter_table = std::vector<int>(kMaxTeams + 1, 0);  // global table; 0 = none

  bool IsSitter(int team) const { return SitterTable(team) > 0; }
  int SitterTable(int team) const {
    return team >= 1 && team <= kMaxTeams ? sitter_table[team] : 0;
  }
  bool Tripled(int team) const { return team >= 1 && team <= kMaxTeams && tripled[team]; }
};

struct AssignFlags {
  bool round1 = false;
  bool danish = false;
  bool remove_top3_fix = false;
  bool triples_again = false;
  bool sitters_in_triple = false;
};

// One primary section to pair.
struct SectionToPair {
  std::vector<int> ranked;  // team numbers, best first
  int first_table = 1;      // global table number of the section's first slot
  int section_index = 0;
  std::string section_label;
  std::function<int(int)> section_of_table;  // global table -> section index (-1 none)
};

struct AssignResult {
  bool ok = false;
  int triple_first = 0;  // global table of the triple's first slot; 0 = none
};

// Pairs the section and writes its pairs and triple into `slots`. On failure the reason has been
// shown through ui. May mark two sitters as having met when the director asks to reassign them.
AssignResult Assign(Ui& ui, const SectionToPair& section, const AssignFlags& flags,
                    DrawTables& tables, SlotTable& slot_table);

// The pair search on teams already in ranking order (positions 0..m-1, m even): slot by slot,
// the best free team takes the best later free team it may meet, backtracking when a slot finds
// nobody; without remove_top3_fix the first four slots are not revisited. Returns the pairs as
// positions in slot order, or nothing when the search fails. may_meet(i, j) is symmetric.
std::optional<std::vector<std::pair<int, int>>> PairSlots(
    int m, const std::function<bool(int, int)>& may_meet, bool remove_top3_fix);

inline constexpr const char* kUnableToAssign =
    "Sorry - Unable to do an Assignment. Suggested workrounds are:"
    "\r\n[1]  Tick 'Remove Top 3 Match Fix' box"
    "\r\n[2]  Tick 'Allow Teams in Triple more than once box"
    "\r\n[3]  Tick 'Allow Sitters to play in Triple (non-Australian)"
    "\r\n[4]  Tick 'Danish Draw' box";

}  // namespace swiss
