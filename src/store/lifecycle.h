// Moving events between the data files and the in-memory image, and the link between a control
// event and its components. The file operations report a run-time fault themselves ("... in
// procedure BackupEvent of Module modEventList") and return false.
#pragma once

#include <vector>

#include "app/workspace.h"

namespace swiss {

// Takes the first free slot, initialises its in-memory record with the creation values and makes
// it CurrentEvent; writes nothing to disk. False when all 250 slots are in use.
bool CreateEvent(Workspace& ws);
// Reads the slot (and a control event's components) from all four files; CurrentEvent = slot.
bool LoadEvent(Workspace& ws, int slot);
// LoadEvent, then SetEventHeaders.
bool LoadNewEvent(Workspace& ws, int slot);
// Writes the slot (and a control event's components) to all four files, atomically.
bool BackupEvent(Workspace& ws, int slot);
// BackupEvent of only the records noted by MarkTouched (one edit's records, as after a score).
bool BackupTouched(Workspace& ws, int slot);
// Marks the slot free in the events file.
bool DeleteEvent(Workspace& ws, int slot);
// Reads the events record, checks a control event's components, then LoadNewEvent. False when
// the checks failed (their message has been shown) and nothing was loaded.
bool RetrieveEvent(Workspace& ws, int slot);

struct SlotLookup {
  bool found = false;
  int slot = 0;
};
// Another events-file record whose SectionSlots contains `slot`.
SlotLookup MultiPart(Workspace& ws, int slot);
// The same test on the in-memory AllSectionSlots.
SlotLookup MultiComponent(Workspace& ws, int slot);

// Narrows the current multi-session event's SectionSlots to the components of one session.
// RestoreFullSessionList puts the full list back (BackupEvent does so itself).
void SetSession(Workspace& ws, int session);
void SaveFullSessionList(Workspace& ws);
void RestoreFullSessionList(Workspace& ws);
// Builds EventTitle and EventHeading from the record of `slot`.
void SetEventHeaders(Workspace& ws, int slot);

// Creates a control event over `components` (at most 72) and writes its events record. Returns
// the new slot (0 when no slot is free or the write failed). CurrentEvent becomes the first
// component.
int CombineEvents(Workspace& ws, const std::vector<int>& components, int kind, int sessions,
                  int count, int team_slots, int boards, int rounds, int teams);
// The consistency checks for a control event; shows the failing check's message. Two checks ask
// whether to continue.
bool ValidComponents(Workspace& ws, bool check_membership, const std::vector<int>& components,
                     int kind, int sessions, int count, int team_slots, int rounds);
// Combines the selected slots of the event list (in list order) by hand into a control event of
// `kind` (9 "Merge Sections", 10 "Combine Sessions") after the checks and the question. Uses the
// per-slot tables of the last event-list load. Returns the new slot, 0 when nothing was combined.
int MultiValid(Workspace& ws, const std::vector<int>& selection, int kind);

}  // namespace swiss
