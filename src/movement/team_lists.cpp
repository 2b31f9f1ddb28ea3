/*
 * Reads and writes the missing-team and sitter lists kept in the event records. Reads come from
 * the control event only. Saves write the same list into the control event and each of its section
 * records, skipping the control's own slot, so all copies match. Each list is an array of up to
 * kMaxMissing or kMaxSitters entries, ended by the first entry below 1.
 */
#include "movement/team_lists.h"

namespace swiss {
namespace {

// Calls f on the control event and every section record.
template <class F>
void ForControlAndSections(Workspace& ws, F&& f) {
  EventRecord& control = ws.Current();
  f(control);
  for (int pos = 1; pos <= control.SectionSlotCount; ++pos) {
    const int slot = control.SectionSlots(pos);
    if (slot > 0 && slot != ws.CurrentEvent) f(ws.image.Event(slot));
  }
}

}  // namespace

std::vector<int> MissingTeamList(Workspace& ws) {
  std::vector<int> list;
  const EventRecord& control = ws.Current();
  // Stops at the first entry below 1.
  for (int i = 1; i <= kMaxMissing && control.MissingTeams(i) >= 1; ++i) {
    list.push_back(control.MissingTeams(i));
  }
  return list;
}

void SaveMissingDetails(Workspace& ws, const std::vector<int>& teams) {
  ForControlAndSections(ws, [&](EventRecord& ev) {
    for (int i = 1; i <= kMaxMissing; ++i) {
      // Entries past the list are zeroed, so a shorter list clears old entries; teams beyond
      // kMaxMissing are dropped.
      ev.MissingTeams(i) =
          i <= static_cast<int>(teams.size()) ? static_cast<int16_t>(teams[i - 1]) : 0;
    }
  });
}

std::vector<int> SitterTables(Workspace& ws) {
  std::vector<int> tables(kMaxTeams + 1, 0);
  const EventRecord& control = ws.Current();
  for (int i = 1; i <= kMaxSitters && control.SitterTeams(i) >= 1; ++i) {
    const int team = control.SitterTeams(i);
    if (team <= kMaxTeams) tables[team] = control.SitterValues(i);
  }
  return tables;
}

void SaveSitterDetails(Workspace& ws, const std::vector<int>& sitter_table) {
  std::vector<std::pair<int, int>> entries;
  // Index 0 is unused. Only teams with a positive value are kept, in team order, with at most
  // kMaxSitters of them; all later slots are zeroed.
  for (int team = 1; team < static_cast<int>(sitter_table.size()) && team <= kMaxTeams; ++team) {
    if (sitter_table[team] > 0 && static_cast<int>(entries.size()) < kMaxSitters) {
      entries.emplace_back(team, sitter_table[team]);
    }
  }
  ForControlAndSections(ws, [&](EventRecord& ev) {
    for (int i = 1; i <= kMaxSitters; ++i) {
      const bool used = i <= static_cast<int>(entries.size());
      ev.SitterTeams(i) = used ? static_cast<int16_t>(entries[i - 1].first) : 0;
      ev.SitterValues(i) = used ? static_cast<int16_t>(entries[i - 1].second) : 0;
    }
  });
}

}  // namespace swiss
