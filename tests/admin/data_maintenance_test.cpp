// Backup, restore and compression of the data set: byte-exact copies, a restore that a crash at
// any step leaves old or new (never mixed), and a compression that keeps links and scores.
#include "admin/data_maintenance.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/startup.h"
#include "store/data_files.h"
#include "store/data_set_replace.h"
#include "store/store_fixture.h"
#include "support/test_workspace.h"

namespace swiss {
namespace {

namespace fs = std::filesystem;
using testing::FileBytes;
using testing::MakeComponent;
using testing::MakeControl;
using testing::TestWorkspace;

using FileSet = std::array<std::string, kDataFileCount>;

// Reads each data file of the workspace into the slot given by its DataFile enum value, so two
// sets compare equal only when every file matches byte for byte.
FileSet DataFileBytes(Workspace& ws) {
  FileSet set;
  for (DataFile f : kAllDataFiles) set[static_cast<size_t>(f)] = FileBytes(DataFilePath(ws, f));
  return set;
}

// Reads a backup folder by the backup file names in kBackupDataFileNames order, so each entry
// lines up with the same index of DataFileBytes and the two arrays can be compared directly.
FileSet BackupBytes(const std::string& folder) {
  FileSet set;
  for (size_t i = 0; i < set.size(); ++i)
    set[i] = FileBytes(folder + "/" + kBackupDataFileNames[i]);
  return set;
}

// The program started again on the same data folder and settings, as after a crash.
std::unique_ptr<Workspace> Restart(TestWorkspace& t) {
  // Shares the test's ui, settings and clock but builds a new Workspace and runs CommonInitialise
  // on the same data folder, so any handling of leftover files that startup performs happens
  // before the caller reads the data.
  auto ws = std::make_unique<Workspace>(t.ui(), t.settings(), t.clock());
  StartupOptions options;
  options.data_folder = t.data_folder();
  CommonInitialise(*ws, options);
  return ws;
}

// Writes the score and a contract code into one cell of the slot's contract grid in memory;
// SaveSlots then writes the slot to disk, without which the byte comparisons that follow would not
// see the change.
void ScoreBoard(Workspace& ws, int slot, int board, int table, int16_t score) {
  ws.image.Contracts(slot).Cell(board, table).Score = score;
  ws.image.Contracts(slot).Cell(board, table).ContractCode = 42;
  SaveSlots(ws, {slot});
}

TEST(BackupData, CopiesEveryFileByteForByteIntoANewDatedFolder) {
  TestWorkspace t;
  Workspace& ws = t.ws();
  MakeComponent(ws);
  std::ofstream(ws.startup.ScorerLogPath) << "log line\n";
  // The log file written just above is copied with the data and members files, and the folder name
  // is built from the backups folder and the test clock.
  const std::string first = BackupData(ws);
  EXPECT_EQ(first, ws.startup.BackupsFolder + "Backup2026-12-13-193000");
  EXPECT_EQ(BackupBytes(first), DataFileBytes(ws));
  EXPECT_EQ(FileBytes(first + "/STMembers.dat"), FileBytes(ws.startup.MembersFilePath));
  EXPECT_EQ(FileBytes(first + "/BMLog.txt"), "log line\n");
  // A second backup in the same second gets a folder of its own.
  EXPECT_EQ(BackupData(ws), first + "-2");
}

TEST(RestoreData, GivesBackByteIdenticalFilesAndKeepsTheReplacedOnes) {
  TestWorkspace t;
  Workspace& ws = t.ws();
  const int slot = MakeComponent(ws);
  ScoreBoard(ws, slot, 1, 1, 420);
  // Taken after the score of 420 is saved and before the backup, so these bytes are what the
  // backup folder holds.
  const FileSet before = DataFileBytes(ws);
  const std::string backup = BackupData(ws);

  // Adding a component and overwriting the score to -100 changes the files; the ASSERT makes sure
  // the restore has something to undo.
  MakeComponent(ws, {.name = "Later"});
  ScoreBoard(ws, slot, 1, 1, -100);
  const FileSet changed = DataFileBytes(ws);
  ASSERT_NE(changed, before);

  // The returned folder holds the files the restore replaced, checked below to be exactly the
  // changed set.
  const std::string old_set = RestoreData(ws, backup);
  EXPECT_EQ(DataFileBytes(ws), before);
  EXPECT_EQ(BackupBytes(old_set), changed);
  // Nothing read from the replaced files survives in memory.
  EXPECT_EQ(ws.CurrentEvent, 0);
  // CurrentEvent is 0 after the restore, so the slot must be loaded again; reading 420 rather than
  // the -100 last written proves the image came from the restored files.
  EnsureInImage(ws, slot);
  EXPECT_EQ(ws.image.Contracts(slot).Cell(1, 1).Score, 420);
}

TEST(RestoreData, ACrashAtAnyStepLeavesTheOldSetOrTheRestoredOne) {
  bool completed = false;
  // crash_at is the replace step that throws; each run starts from a fresh workspace, and the loop
  // stops on the first run whose RestoreData finishes, with 50 as a cap so a replace that never
  // finishes cannot loop forever.
  for (int crash_at = 0; !completed; ++crash_at) {
    ASSERT_LT(crash_at, 50);
    TestWorkspace t;
    Workspace& ws = t.ws();
    const int slot = MakeComponent(ws);
    // 620 is saved and backed up, then overwritten by 100 and joined by a new component, so the
    // restored and old sets differ.
    ScoreBoard(ws, slot, 2, 1, 620);
    const FileSet restored = DataFileBytes(ws);
    const std::string backup = BackupData(ws);
    ScoreBoard(ws, slot, 2, 1, 100);
    MakeComponent(ws, {.name = "Later"});
    // Pending saves are written before the old set is read, so old is exactly what sits on disk
    // when the restore begins.
    FlushSaves(ws);
    const FileSet old = DataFileBytes(ws);

    // The hook is called with each step number; throwing when it equals crash_at stops the replace
    // just before that step, as a crash would.
    SetReplaceFaultHook(ws, [&](int step) {
      if (step == crash_at) throw std::runtime_error("crash");
    });
    try {
      RestoreData(ws, backup);
      completed = true;
    } catch (const std::runtime_error&) {
    }
    // Whichever step failed, the restarted program must see one whole set, with no replace plan
    // and no .new file left in the data folder.
    auto after = Restart(t);
    const FileSet now = DataFileBytes(*after);
    EXPECT_TRUE(now == old || now == restored) << "crash before step " << crash_at;
    EXPECT_FALSE(fs::exists(ReplacePlanPath(*after)));
    for (DataFile f : kAllDataFiles) EXPECT_FALSE(fs::exists(DataFilePath(*after, f) + ".new"));
    // On the run that finishes, only the restored set is acceptable.
    if (completed) {
      EXPECT_EQ(now, restored);
    }
  }
}

// Slots 1 (01/05/2024), 2 free, 3 and 4 the two sessions (15/01/2024) of the control event 5.
struct GappedSet {
  // Slot numbers of the single event, the two sessions and the control event that links them.
  int single, s1, s2, control;
};

// The "Abandoned" component takes slot 2 and is deleted after the control is saved, leaving a free
// slot below the sessions; the two scores and the team name give distinct records to follow
// through the renumbering.
GappedSet MakeGappedSet(Workspace& ws) {
  GappedSet g{};
  g.single = MakeComponent(ws, {.date = "01/05/2024"});
  const int gap = MakeComponent(ws, {.name = "Abandoned"});
  g.s1 = MakeComponent(ws, {.part = 1, .date = "15/01/2024"});
  g.s2 = MakeComponent(ws, {.part = 2, .date = "15/01/2024"});
  g.control = MakeControl(ws, {g.s1, g.s2}, kKindMultiSession, 2);
  ws.image.Event(g.control).EventDate = "15/01/2024";
  BackupEvent(ws, g.control);
  DeleteEvent(ws, gap);
  ScoreBoard(ws, g.s1, 1, 2, 450);
  ScoreBoard(ws, g.s2, 3, 1, -200);
  ws.image.Names(g.s2).TeamName(1) = "Hilltop";
  SaveSlots(ws, {g.s2});
  return g;
}

// Slots are 1-based fixed-length records: slot 3 with length 100 gives bytes 200 to 299 of the
// file.
std::string Record(const std::string& file, size_t length, int slot) {
  return file.substr(static_cast<size_t>(slot - 1) * length, length);
}

TEST(CompressEventData, RenumbersInDateOrderKeepingLinksAndScores) {
  TestWorkspace t;
  Workspace& ws = t.ws();
  const GappedSet g = MakeGappedSet(ws);
  // Pins the starting slots that the expected moves below depend on.
  ASSERT_EQ(std::vector<int>({g.single, g.s1, g.s2, g.control}), std::vector<int>({1, 3, 4, 5}));
  FlushSaves(ws);
  const FileSet before = DataFileBytes(ws);
  const std::string db = ws.startup.DatabasesFolder;
  // Scorer database files carry the event's slot number in their names, one with a session part,
  // so the renames can be checked after compression.
  std::ofstream(db + "Event3-Jan15-2024.bws") << "s1";
  std::ofstream(db + "Event5-S2-Jan15-2024.bws") << "control";
  std::ofstream(db + "Event1-May01-2024.bws") << "single";

  // Each pair is old slot then new slot: the earlier-dated sessions and their control take slots 1
  // to 3, the later single event goes to 4, and the empty slot 2 disappears.
  const auto moves = CompressEventData(ws, "");
  EXPECT_EQ(moves, (std::vector<std::pair<int, int>>{{3, 1}, {4, 2}, {5, 3}, {1, 4}}));

  auto after = Restart(t);
  const FileSet now = DataFileBytes(*after);
  for (DataFile f : kAllDataFiles) {
    const size_t i = static_cast<size_t>(f);
    const size_t length = DataRecordLength(f);
    // Four events remain, so every file must be exactly four records long.
    ASSERT_EQ(now[i].size(), 4 * length) << "only the used slots remain";
    // Event records hold slot numbers and section links that change on renumbering, so they are
    // checked through the image below instead of byte for byte.
    if (f == DataFile::kEvents) continue;
    for (const auto& [from, to] : moves) {
      EXPECT_EQ(Record(now[i], length, to), Record(before[i], length, from))
          << "file " << i << " slot " << from;
    }
  }
  for (const auto& [from, to] : moves) {
    EnsureInImage(*after, to);
    EXPECT_EQ(after->image.Event(to).SlotNumber, to);
  }
  // The control moved from 5 to 3, and its section slots must now name the sessions' new slots 1
  // and 2, with section 3 still empty.
  const EventRecord& control = after->image.Event(3);
  EXPECT_EQ(control.EventKind, kKindMultiSession);
  EXPECT_EQ(control.SectionSlots(1), 1);
  EXPECT_EQ(control.SectionSlots(2), 2);
  EXPECT_EQ(control.SectionSlots(3), 0);
  // Loading the control brings its sessions into the image, so the scores and team name are read
  // from their new slots 1 and 2.
  ASSERT_TRUE(LoadEvent(*after, 3));
  EXPECT_EQ(after->image.Contracts(1).Cell(1, 2).Score, 450);
  EXPECT_EQ(after->image.Contracts(2).Cell(3, 1).Score, -200);
  EXPECT_EQ(after->image.Names(2).TeamName(1).Get(), "Hilltop");
  // The scorer databases follow their events.
  EXPECT_EQ(FileBytes(db + "Event1-Jan15-2024.bws"), "s1");
  EXPECT_EQ(FileBytes(db + "Event3-S2-Jan15-2024.bws"), "control");
  EXPECT_EQ(FileBytes(db + "Event4-May01-2024.bws"), "single");
  EXPECT_FALSE(fs::exists(db + "Event5-S2-Jan15-2024.bws"));
}

TEST(CompressEventData, AnEmptyDataSetIsLeftAlone) {
  TestWorkspace t;
  EXPECT_TRUE(CompressEventData(t.ws(), "").empty());
}

TEST(ClearFolder, EmptiesTheFolderButKeepsIt) {
  TestWorkspace t;
  const fs::path folder = fs::path(t.dir().path()) / "work";
  fs::create_directories(folder / "sub" / "deeper");
  std::ofstream(folder / "a.txt") << "x";
  std::ofstream(folder / "sub" / "b.txt") << "y";
  // Removes the nested files and subfolders but not the folder itself.
  EXPECT_TRUE(ClearFolder(t.ws(), folder.string()));
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_TRUE(fs::is_empty(folder));
}

}  // namespace
}  // namespace swiss
