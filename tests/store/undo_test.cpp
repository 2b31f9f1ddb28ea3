// Snapshots of a whole event before a destructive change, and putting the latest one back.
#include "store/undo.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "store/data_files.h"
#include "store/store_fixture.h"
#include "support/test_workspace.h"

namespace swiss::testing {
namespace {

// Pending saves are flushed first so the bytes are what is on disk. The files are joined in
// kAllDataFiles order, so two calls compare equal only if every data file is unchanged.
std::string AllDataFiles(Workspace& ws) {
  FlushSaves(ws);
  std::string bytes;
  for (DataFile f : kAllDataFiles) bytes += FileBytes(DataFilePath(ws, f));
  return bytes;
}

TEST(Undo, PutsEveryRecordOfTheEventBackByteForByte) {
  TestWorkspace tw;
  auto& ws = tw.ws();
  int a = MakeComponent(ws, {.section = "A"});
  int b = MakeComponent(ws, {.section = "B"});
  int control = MakeControl(ws, {a, b}, kKindMultiSection, 1);
  ASSERT_GT(control, 0);
  // These values differ from a fresh record, so the "before" state is distinguishable from
  // defaults.
  ws.image.Contracts(a).Cell(1, 1).Score = 420;
  ws.image.Names(b).TeamName(1) = "Before";
  SaveSlots(ws, {a, b});
  const std::string before = AllDataFiles(ws);

  SaveUndoSnapshot(ws, control, "Redraw of Round 1");
  // The snapshot covers the control first and then its components in order.
  EXPECT_EQ(EventSlots(ws, control), (std::vector<int>{control, a, b}));
  ws.image.Contracts(a).Cell(1, 1).Score = 1;
  ws.image.Names(b).TeamName(1) = "After";
  ws.image.Event(control).LastAssignedRound = 3;
  SaveSlots(ws, {control, a, b});
  // Without this, the equality after undo would prove nothing.
  ASSERT_NE(AllDataFiles(ws), before);

  ASSERT_TRUE(UndoLastChange(ws, control));
  EXPECT_EQ(tw.ui().LastMessage(),
            "Restored Event " + std::to_string(control) + " as it was before: Redraw of Round 1");
  EXPECT_EQ(ws.image.Contracts(a).Cell(1, 1).Score, 420);
  EXPECT_EQ(ws.image.Names(b).TeamName(1).Get(), "Before");
  // Undo rewrites the files, not just the in-memory image.
  EXPECT_EQ(AllDataFiles(ws), before);

  // The snapshot was used up.
  EXPECT_FALSE(UndoLastChange(ws, control));
  EXPECT_EQ(tw.ui().LastMessage(), "Nothing to undo for Event " + std::to_string(control));
}

// Makes two more snapshots of `a` than are kept, with RoundCount set to n before snapshot "change
// n". Only the oldest two should be pruned, and the other event's single snapshot must survive
// that pruning.
TEST(Undo, KeepsTheLatestTwentySnapshotsOfEachEvent) {
  TestWorkspace tw;
  auto& ws = tw.ws();
  int a = MakeComponent(ws);
  int other = MakeComponent(ws);
  SaveUndoSnapshot(ws, other, "other event");
  for (int n = 1; n <= kUndoSnapshotsKept + 2; ++n) {
    ws.image.Event(a).RoundCount = static_cast<uint8_t>(n);
    SaveUndoSnapshot(ws, a, "change " + std::to_string(n));
  }
  int files = 0;
  for (const auto& e : std::filesystem::directory_iterator(ws.startup.BackupsFolder)) {
    // The "-" after the slot stops slot 1 from matching files of slot 12.
    if (e.path().filename().string().rfind("Undo" + std::to_string(a) + "-", 0) == 0) ++files;
  }
  EXPECT_EQ(files, kUndoSnapshotsKept);
  ASSERT_TRUE(LatestUndoSnapshot(ws, other));
  EXPECT_EQ(LatestUndoSnapshot(ws, a)->what, "change 22");
  ASSERT_TRUE(UndoLastChange(ws, a));
  // Undoing restores "change 22", whose RoundCount was kUndoSnapshotsKept + 2, and uncovers
  // "change 21".
  EXPECT_EQ(ws.image.Event(a).RoundCount, kUndoSnapshotsKept + 2);
  EXPECT_EQ(LatestUndoSnapshot(ws, a)->what, "change 21");
}

}  // namespace
}  // namespace swiss::testing
