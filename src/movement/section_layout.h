// Where the sections of the current event sit: its section records in SectionSlots order with
// their partner, session and first global table, and the global table list (every primary
// section's tables numbered on; in a multi-session event only the session-1 sections).
#pragma once

#include <string>
#include <vector>

#include "app/workspace.h"

namespace swiss {

// One section record (component) of the current event.
struct SectionRecord {
  int slot = 0;
  int position = 0;       // 1-based position in SectionSlots
  bool primary = false;   // odd position
  int partner = 0;        // slot of the mirror (for a primary) or of the primary (for a mirror)
  int session = 1;        // PartNumber
  int section_index = 0;  // 0-based index of its primary section within the session
  int first_global = 1;   // global table number of its table 1
};

// One global table.
struct GlobalTable {
  int primary_slot = 0;
  int section_position = 0;  // position of the primary section in SectionSlots
  int section_index = 0;     // 0-based, as SectionRecord::section_index
  int table = 0;             // table number within the section
  std::string label;         // the section's display name
};

class EventLayout {
 public:
  // The layout of ws.CurrentEvent (a control event).
  static EventLayout Build(Workspace& ws);

  const std::vector<SectionRecord>& records() const { return records_; }
  // Records whose round range holds `round`, in SectionSlots order.
  std::vector<SectionRecord> RecordsContaining(Workspace& ws, int round) const;
  // The global tables 1..TableCount() (index 0 unused).
  const std::vector<GlobalTable>& tables() const { return tables_; }
  int TableCount() const { return static_cast<int>(tables_.size()) - 1; }
  // Section index of a global table; -1 when there is no such table.
  int SectionOfTable(int global_table) const;
  // Display name of a section index: the primary's name, "/" and the mirror's (primary alone in
  // Australian events).
  std::string SectionLabel(int section_index) const;
  int PrimaryCount() const { return static_cast<int>(labels_.size()); }

 private:
  std::vector<SectionRecord> records_;
  std::vector<GlobalTable> tables_;
  std::vector<std::string> labels_;
};

// True when `round` is the FirstRound of any section record of the current event.
bool NewSession(Workspace& ws, int round);
// True when the record's round range holds `round`.
bool RecordHoldsRound(const EventRecord& ev, int round);
// The name of a team of the current event as CombineNames numbers them (components of session 1
// in SectionSlots order, TeamSlots team slots each).
std::string TeamName(Workspace& ws, int team);
// "   5  Name..." as the team lists show a team.
std::string TeamListLine(Workspace& ws, int team);
// The team number at the start of a team-list line (its first four characters).
int TeamOfListLine(const std::string& line);

}  // namespace swiss
