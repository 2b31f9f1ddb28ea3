// Moving events between the data files and the in-memory image, and the link between a control
// event and its components.
#pragma once

#include <vector>

#include "app/workspace.h"

namespace swiss {

// Takes the first free slot, initialises its in-memory record with the creation values and makes
// it CurrentEvent; writes nothing to disk. False when all 250 slots are in use.
bool CreateEvent(Workspace& ws);
// Reads the slot (and a control event's components) from all four files; CurrentEvent = slot.
void LoadEvent(Workspace& ws, int slot);
// LoadEvent, then SetEventHeaders.
void LoadNewEvent(Workspace& ws, int slot);
// Writes the slot (and a control event's components) to all four files, atomically.
void BackupEvent(Workspace& ws, int slot);
// Marks the slot free in the events file.
void DeleteEvent(Workspace& ws, int slot);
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

void SetSession(Workspace& ws, int session);
void SaveFullSessionList(Workspace& ws);
void RestoreFullSessionList(Workspace& ws);
void SetEventHeaders(Workspace& ws, int slot);

// Creates a control event over `components` (at most 72; zeros after the last) and writes its
// events record. Returns the new slot (0 when no slot is free).
int CombineEvents(Workspace& ws, const std::vector<int>& components, int kind, int sessions,
                  int count, int team_slots, int boards, int rounds, int teams);
// The consistency checks for a control event; shows the failing check's message.
bool ValidComponents(Workspace& ws, bool check_membership, const std::vector<int>& components,
                     int kind, int sessions, int count, int team_slots, int rounds);

}  // namespace swiss
