/*
 * Builds a read-only map of the current control event's sections from its SectionSlots. Each
 * odd-position primary is paired with the following mirror, and each primary's tables are numbered
 * on, one after another, within its session. For session 1 only, it also records the display
 * labels and the global table list. The queries map global tables back to section indexes and
 * labels, and the free helpers answer round-range, session-start and team-name questions from the
 * event records.
 */
#include "movement/section_layout.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/text.h"

namespace swiss {

bool RecordHoldsRound(const EventRecord& ev, int round) {
  return ev.FirstRound <= round && round <= ev.LastRound;
}

EventLayout EventLayout::Build(Workspace& ws) {
  EventLayout layout;
  const EventRecord& control = ws.Current();
  const bool australian = IsTrue(control.Australian);
  const int count = control.SectionSlotCount;
  // These are per-session counters indexed by the clamped PartNumber: the next section index
  // starts at 0 and the next global table at 1. tables_ gets a dummy entry so that global table
  // numbers index it directly from 1.
  std::vector<int> next_index(kMaxSessions + 2, 0), next_global(kMaxSessions + 2, 1);
  layout.tables_.emplace_back();
  for (int pos = 1; pos <= count; ++pos) {
    SectionRecord rec;
    rec.slot = control.SectionSlots(pos);
    if (rec.slot < 1) continue;
    rec.position = pos;
    rec.primary = pos % 2 == 1;
    // A primary in the last position, with no position after it, gets partner 0.
    rec.partner = rec.primary ? (pos + 1 <= count ? control.SectionSlots(pos + 1) : 0)
                              : control.SectionSlots(pos - 1);
    const EventRecord& ev = ws.image.Event(rec.slot);
    rec.session = std::clamp<int>(ev.PartNumber, 1, kMaxSessions);
    if (rec.primary) {
      rec.section_index = next_index[rec.session]++;
      rec.first_global = next_global[rec.session];
      // For example, session-1 primaries with 8 and 6 TeamSlots get first_global 1 and 9 and
      // section indexes 0 and 1.
      next_global[rec.session] += ev.TeamSlots;
      if (rec.session == 1) {
        std::string label = ev.SectionName.Get();
        if (!australian && rec.partner > 0) {
          label += "/" + ws.image.Event(rec.partner).SectionName.Get();
        }
        layout.labels_.push_back(label);
        for (int t = 1; t <= ev.TeamSlots; ++t) {
          layout.tables_.push_back(
              GlobalTable{rec.slot, pos, rec.section_index, t, layout.labels_.back()});
        }
      }
    } else if (!layout.records_.empty() && layout.records_.back().primary) {
      rec.section_index = layout.records_.back().section_index;
      rec.first_global = layout.records_.back().first_global;
    }
    layout.records_.push_back(rec);
  }
  return layout;
}

std::vector<SectionRecord> EventLayout::RecordsContaining(Workspace& ws, int round) const {
  std::vector<SectionRecord> out;
  for (const auto& rec : records_) {
    if (RecordHoldsRound(ws.image.Event(rec.slot), round)) out.push_back(rec);
  }
  return out;
}

int EventLayout::SectionOfTable(int global_table) const {
  // Entry 0 is the dummy, so the valid range is 1..TableCount().
  if (global_table < 1 || global_table > TableCount()) return -1;
  return tables_[global_table].section_index;
}

std::string EventLayout::SectionLabel(int section_index) const {
  if (section_index < 0 || section_index >= PrimaryCount()) return {};
  return labels_[section_index];
}

bool NewSession(Workspace& ws, int round) {
  const EventRecord& control = ws.Current();
  for (int pos = 1; pos <= control.SectionSlotCount; ++pos) {
    const int slot = control.SectionSlots(pos);
    if (slot > 0 && ws.image.Event(slot).FirstRound == round) return true;
  }
  return false;
}

std::string TeamName(Workspace& ws, int team) {
  const EventRecord& control = ws.Current();
  int first = 1;
  for (int pos = 1; pos <= control.SectionSlotCount; ++pos) {
    const int slot = control.SectionSlots(pos);
    if (slot < 1) continue;
    const EventRecord& ev = ws.image.Event(slot);
    // Team numbers run on through each counted record's TeamSlots. For example, records of 8 and 6
    // slots put team 10 at slot 2 of the second record.
    if (control.EventKind == kKindMultiSession && ev.PartNumber != 1) continue;
    if (team >= first && team < first + ev.TeamSlots) {
      return ws.image.Names(slot).TeamName(team - first + 1).Get();
    }
    first += ev.TeamSlots;
  }
  return {};
}

std::string TeamListLine(Workspace& ws, int team) {
  // The number is right-aligned in four columns so that TeamOfListLine can read it back from the
  // first four characters.
  return fmt::format("{:>4}  {}...", team, TeamName(ws, team));
}

int TeamOfListLine(const std::string& line) {
  const std::string head = Trim(line.substr(0, 4));
  // A head that is not numeric, such as blanks, gives 0.
  return IsNumeric(head) ? std::stoi(head) : 0;
}

}  // namespace swiss
