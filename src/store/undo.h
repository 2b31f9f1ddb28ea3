// Undo of the operations that can wipe a played event with one "Yes" (redrawing a round with
// results or later rounds, deleting an event, merging and combining, clearing scores): before each
// one the whole event (every slot of it, all four records) is kept as a snapshot file in the data
// folder's Backups folder; "Undo Last Change" puts the latest snapshot back.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/workspace.h"

namespace swiss {

// Snapshots kept per event; older ones are removed.
inline constexpr int kUndoSnapshotsKept = 20;

struct UndoSnapshot {
  std::string path;
  int event = 0;           // the event slot the snapshot is filed under
  std::string what;        // what the change was about to do
  std::vector<int> slots;  // the slots kept: the event and its components
};

// The slots of an event: the slot itself and, for a control event, its components.
std::vector<int> EventSlots(Workspace& ws, int event);

// Keeps the current records of `slots` (the event's own slots when empty) under `event`, saying
// `what` is about to happen. Throws AppError when the file cannot be written.
void SaveUndoSnapshot(Workspace& ws, int event, const std::string& what,
                      std::vector<int> slots = {});

// The latest snapshot kept under `event`, if any.
std::optional<UndoSnapshot> LatestUndoSnapshot(Workspace& ws, int event);

// Puts the latest snapshot of `event` back into memory and the data files and removes it (the
// next undo goes one step further back). Shows what was restored, or that there is nothing to
// undo; returns false then or after a fault.
bool UndoLastChange(Workspace& ws, int event);

// Moves every event's snapshots into `folder`, or deletes them when `folder` is empty: once the
// data files are restored or renumbered they describe other slots, and undoing one would
// overwrite the wrong event.
void SetAsideUndoSnapshots(Workspace& ws, const std::string& folder);

}  // namespace swiss
