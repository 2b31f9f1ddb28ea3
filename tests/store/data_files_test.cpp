// The data files: free slots, files that grow, saves that write only what changed, and saves
// interrupted at every write step.
#include "store/data_files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "store/checksum.h"
#include "store/event_exchange.h"
#include "store/image_records.h"
#include "store/record_codec.h"
#include "store_fixture.h"
#include "support/test_workspace.h"

namespace swiss {
namespace {

using testing::FileBytes;
using testing::FileSize;
using testing::TestWorkspace;

std::string RecordBytes(const Workspace& ws, DataFile file, int slot) {
  std::string all = FileBytes(DataFilePath(ws, file));
  size_t len = DataRecordLength(file);
  size_t at = static_cast<size_t>(slot - 1) * len;
  if (at >= all.size()) return {};
  return all.substr(at, len);
}

struct SimulatedCrash {};

TEST(DataFiles, EmptyFolderHasEveryslotFreeAndCreateWritesNothing) {
  TestWorkspace tw;
  auto& ws = tw.ws();
  EventRecord rec;
  EXPECT_FALSE(ReadEventRecord(ws, 1, rec));
  ASSERT_TRUE(CreateEvent(ws));
  EXPECT_EQ(ws.CurrentEvent, 1);
  EXPECT_FALSE(std::filesystem::exists(ws.startup.EventsFilePath));
}

TEST(DataFiles, WritingPastTheEndExtendsTheFileAndTheGapReadsFree) {
  TestWorkspace tw;
  auto& ws = tw.ws();
  ws.image.Event(5).SlotNumber = 5;
  ws.image.Event(5).EventName = "Fifth";
  SaveSlots(ws, {5});
  EXPECT_EQ(FileSize(ws.startup.EventsFilePath), 5u * kEventRecordLength);
  EXPECT_EQ(FileSize(ws.startup.BoardsFilePath), 5u * kBoardsRecordLength);
  EXPECT_EQ(FileSize(ws.startup.NamesFilePath), 5u * kNamesRecordLength);

  EventRecord rec;
  ASSERT_TRUE(ReadEventRecord(ws, 3, rec));
  EXPECT_EQ(rec.SlotNumber, 0);
  ASSERT_TRUE(ReadEventRecord(ws, 5, rec));
  EXPECT_EQ(rec.EventName.Get(), "Fifth");
  EXPECT_FALSE(ReadEventRecord(ws, 6, rec));
}

TEST(DataFiles, SaveWritesOnlyChangedRecordsAndLeavesTheBytesOfAFullRewrite) {
  TestWorkspace tw;
  auto& ws = tw.ws();
  int a = testing::MakeComponent(ws);
  int b = testing::MakeComponent(ws);
  int control = testing::MakeControl(ws, {a, b}, kKindMultiSection, 1);
  ASSERT_EQ(control, 3);
  ASSERT_TRUE(LoadEvent(ws, control));

  std::vector<std::pair<DataFile, int>> written;
  SetSaveFaultHook(ws, [&](const SaveStep& s) {
    if (s.kind == SaveStep::Kind::kApply && s.part == 0) written.emplace_back(s.file, s.slot);
  });
  ws.image.Contracts(b).Cell(3, 2).Score = 420;
  ASSERT_TRUE(BackupEvent(ws, control));
  EXPECT_EQ(written, (std::vector<std::pair<DataFile, int>>{{DataFile::kContracts, b}}));

  std::map<DataFile, std::string> after_partial;
  for (DataFile f : kAllDataFiles) after_partial[f] = FileBytes(DataFilePath(ws, f));
  written.clear();
  ForgetKnownRecords(ws);
  ASSERT_TRUE(BackupEvent(ws, control));
  EXPECT_EQ(written.size(), 12u);
  for (DataFile f : kAllDataFiles) EXPECT_EQ(FileBytes(DataFilePath(ws, f)), after_partial[f]);

  // Nothing changed: nothing written.
  written.clear();
  ASSERT_TRUE(BackupEvent(ws, control));
  EXPECT_TRUE(written.empty());
}

// The event is saved with a change in every record of its three slots; a crash is simulated at
// each write step in turn. After a restart every record of the event is the old one or every
// record is the new one.
TEST(DataFiles, SaveStoppedAtAnyWriteStepLeavesEachEventWhollyOldOrWhollyNew) {
  // The starting files, built once and copied for every run.
  TestWorkspace original;
  int a = testing::MakeComponent(original.ws());
  int b = testing::MakeComponent(original.ws());
  int control = testing::MakeControl(original.ws(), {a, b}, kKindMultiSection, 1);
  int other = testing::MakeComponent(original.ws(), {.name = "Untouched"});
  const std::vector<int> slots{control, a, b};

  bool crashed = true;
  for (int crash_at = 0; crashed; ++crash_at) {
    SCOPED_TRACE(crash_at);
    TestWorkspace tw;
    auto& ws = tw.ws();
    for (DataFile f : kAllDataFiles) {
      std::filesystem::copy_file(DataFilePath(original.ws(), f), DataFilePath(ws, f),
                                 std::filesystem::copy_options::overwrite_existing);
    }
    ASSERT_TRUE(LoadEvent(ws, control));

    std::map<std::pair<DataFile, int>, std::string> old_bytes, new_bytes;
    for (DataFile f : kAllDataFiles) {
      for (int s : slots) old_bytes[{f, s}] = RecordBytes(ws, f, s);
    }
    const std::string other_before = RecordBytes(ws, DataFile::kEvents, other);
    for (int s : slots) {
      ws.image.Event(s).EventName = "Renamed " + std::to_string(s);
      ws.image.Boards(s).Cell(1, 1).NSTeam = static_cast<int16_t>(s);
      ws.image.Contracts(s).Cell(1, 1).Score = static_cast<int16_t>(100 + s);
      ws.image.Names(s).TeamName(1) = "Team " + std::to_string(s);
    }
    for (int s : slots) {
      new_bytes[{DataFile::kEvents, s}] = std::string(
          reinterpret_cast<const char*>(EncodeRecord(ws.image.Event(s), kEventRecordLength).data()),
          kEventRecordLength);
    }

    int step = 0;
    crashed = false;
    SetSaveFaultHook(ws, [&](const SaveStep&) {
      if (step++ == crash_at) {
        crashed = true;
        throw SimulatedCrash{};
      }
    });
    try {
      BackupEvent(ws, control);
    } catch (const SimulatedCrash&) {
    }
    if (!crashed) {
      EXPECT_GT(crash_at, 20);  // 12 records in halves, the journal block in halves
    }

    // Restart: a fresh workspace on the same files.
    ScriptedUi ui;
    auto settings = SettingsStore::InMemory();
    FixedClock clock{DateTime{}};
    Workspace restarted(ui, settings, clock);
    restarted.startup = ws.startup;
    RecoverInterruptedSave(restarted);

    int old_count = 0, new_count = 0;
    for (DataFile f : kAllDataFiles) {
      for (int s : slots) {
        std::string now = RecordBytes(restarted, f, s);
        if (now == old_bytes[{f, s}]) ++old_count;
        if (now != old_bytes[{f, s}]) ++new_count;
      }
    }
    EXPECT_TRUE(old_count == 12 || new_count == 12) << old_count << " old, " << new_count << " new";
    if (new_count == 12) {
      for (int s : slots) {
        EXPECT_EQ(RecordBytes(restarted, DataFile::kEvents, s),
                  (new_bytes[{DataFile::kEvents, s}]));
      }
    }
    EXPECT_EQ(RecordBytes(restarted, DataFile::kEvents, other), other_before);
    ASSERT_LT(crash_at, 100);
  }
}

Workspace& Restart(testing::TestWorkspace& from, std::unique_ptr<Workspace>& holder, ScriptedUi& ui,
                   SettingsStore& settings, FixedClock& clock) {
  holder = std::make_unique<Workspace>(ui, settings, clock);
  holder->startup = from.ws().startup;
  RecoverInterruptedSave(*holder);
  return *holder;
}

// The slot's event name as a program started afresh on the data set reads it.
std::string EventNameAfterRestart(testing::TestWorkspace& tw, int slot) {
  ScriptedUi ui;
  auto settings = SettingsStore::InMemory();
  FixedClock clock{DateTime{}};
  std::unique_ptr<Workspace> holder;
  Workspace& restarted = Restart(tw, holder, ui, settings, clock);
  EventRecord rec;
  if (!ReadEventRecord(restarted, slot, rec)) return "(no record)";
  return rec.EventName.Get();
}

TEST(DataFiles, AJournalThatIsNotCompleteIsDroppedAndTheFilesLeftAlone) {
  TestWorkspace tw;
  auto& ws = tw.ws();
  int slot = testing::MakeComponent(ws);
  const std::string before = FileBytes(ws.startup.EventsFilePath);
  {
    std::ofstream j(JournalPath(ws), std::ios::binary);
    j << "STJ2 torn";
  }
  RecoverInterruptedSave(ws);
  EXPECT_EQ(FileBytes(ws.startup.EventsFilePath), before);

  // The journal is usable again afterwards.
  ws.image.Event(slot).EventName = "After the tear";
  SaveSlots(ws, {slot});
  EXPECT_EQ(EventNameAfterRestart(tw, slot), "After the tear");
}

// Journals left by earlier versions check their blocks with FNV-1a: a save they committed is
// still replayed.
TEST(DataFiles, AJournalBlockOfAnEarlierVersionIsReplayed) {
  TestWorkspace tw;
  auto& ws = tw.ws();
  int slot = testing::MakeComponent(ws, {.name = "Before"});
  FlushSaves(ws);
  auto fnv1a = [](const std::string& s) {
    uint64_t h = 1469598103934665603ULL;
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ULL;
    return h;
  };
  auto le = [](uint64_t v, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out += static_cast<char>(v >> (8 * i));
    return out;
  };
  const uint64_t generation = 7;
  std::string header = "STJ2" + le(generation, 8);
  header += le(fnv1a(header), 8);
  header.resize(32, '\0');
  ws.image.Event(slot).EventName = "Committed before the upgrade";
  const std::vector<uint8_t> bytes = ImageRecordBytes(ws, DataFile::kEvents, slot);
  std::string block = "STJB" + le(generation, 8) + le(1, 4) + le(0, 1) + le(slot, 2) +
                      le(bytes.size(), 4) + std::string(bytes.begin(), bytes.end());
  block += le(fnv1a(block), 8) + "STJE";
  {
    std::ofstream j(JournalPath(ws), std::ios::binary | std::ios::trunc);
    j << header << block;
  }

  EXPECT_EQ(EventNameAfterRestart(tw, slot), "Committed before the upgrade");
}

// A save journals the bytes that changed, not whole records; another program reading the data
// set patches them onto the records as the files hold them.
TEST(DataFiles, AnEditJournalsItsBytesAndReadersSeeThemBeforeTheyReachTheFiles) {
  TestWorkspace tw;
  auto& ws = tw.ws();
  int slot = testing::MakeComponent(ws, {.name = "Before"});
  FlushSaves(ws);
  const std::string synced = FileBytes(ws.startup.EventsFilePath);
  ws.image.Event(slot).EventName = "First change";
  SaveSlots(ws, {slot});
  ws.image.Contracts(slot).Cell(3, 2).Score = 420;
  ws.image.Event(slot).EventName = "Second change";
  SaveSlots(ws, {slot});
  size_t journaled = 0;
  for (const CommittedRecord& r : ReadCommittedJournal(JournalPath(ws)))
    journaled += r.bytes.size();
  EXPECT_LT(journaled, 100u);
  {
    std::ofstream lost(ws.startup.EventsFilePath, std::ios::binary | std::ios::trunc);
    lost << synced;
  }
  DataSetReader reader = DataSetReader::OfWorkspace(ws);
  EXPECT_EQ(reader.Event(slot).EventName.Get(), "Second change");
  ContractsRecord contracts;
  DecodeRecord(contracts, reader.Record(DataFile::kContracts, slot).data());
  EXPECT_EQ(contracts.Cell(3, 2).Score, 420);
}

// The block checksum is XXH64 (reference values from xxhsum -H1).
TEST(DataFiles, JournalChecksumIsXxh64) {
  auto pattern = [](size_t n) {
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>(i * 7 % 251);
    return v;
  };
  const std::string abc = "abc";
  EXPECT_EQ(Xxh64(nullptr, 0), 0xef46db3751d8e999ULL);
  EXPECT_EQ(Xxh64(reinterpret_cast<const uint8_t*>(abc.data()), 3), 0x44bc2cf5ad770999ULL);
  EXPECT_EQ(Xxh64(pattern(37).data(), 37), 0x478890c607390313ULL);
  EXPECT_EQ(Xxh64(pattern(1000).data(), 1000), 0x023fd2ed1ff957d5ULL);
}

// A save is durable once its journal block is synced: record writes that never reached the disk
// (here: undone by hand) come back from the journal at the next start.
TEST(DataFiles, RecordWritesLostInACrashAreReplayedFromTheJournal) {
  TestWorkspace tw;
  auto& ws = tw.ws();
  int slot = testing::MakeComponent(ws, {.name = "Before"});
  FlushSaves(ws);
  const std::string synced = FileBytes(ws.startup.EventsFilePath);

  ws.image.Event(slot).EventName = "First change";
  SaveSlots(ws, {slot});
  ws.image.Event(slot).EventName = "Second change";
  SaveSlots(ws, {slot});
  {
    std::ofstream lost(ws.startup.EventsFilePath, std::ios::binary | std::ios::trunc);
    lost << synced;
  }

  ScriptedUi ui;
  auto settings = SettingsStore::InMemory();
  FixedClock clock{DateTime{}};
  std::unique_ptr<Workspace> holder;
  Workspace& restarted = Restart(tw, holder, ui, settings, clock);
  EventRecord rec;
  ASSERT_TRUE(ReadEventRecord(restarted, slot, rec));
  EXPECT_EQ(rec.EventName.Get(), "Second change");

  // Flushed saves leave nothing to replay: a later loss of the same kind stays lost.
  FlushSaves(restarted);
  const std::string flushed = FileBytes(ws.startup.EventsFilePath);
  {
    std::ofstream lost(ws.startup.EventsFilePath, std::ios::binary | std::ios::trunc);
    lost << synced;
  }
  std::unique_ptr<Workspace> again;
  Workspace& third = Restart(tw, again, ui, settings, clock);
  ASSERT_TRUE(ReadEventRecord(third, slot, rec));
  EXPECT_EQ(rec.EventName.Get(), "Before");
  EXPECT_NE(flushed, synced);
}

// With a journal too small for two saves, the second save empties it first; a crash at any step
// of that save, the emptying included, leaves the first save or the second, never a mixture.
TEST(DataFiles, SaveThatEmptiesAFullJournalCanStopAnywhere) {
  TestWorkspace original;
  int a = testing::MakeComponent(original.ws());
  int b = testing::MakeComponent(original.ws());
  FlushSaves(original.ws());

  bool crashed = true;
  for (int crash_at = 0; crashed; ++crash_at) {
    SCOPED_TRACE(crash_at);
    TestWorkspace tw;
    auto& ws = tw.ws();
    for (DataFile f : kAllDataFiles) {
      std::filesystem::copy_file(DataFilePath(original.ws(), f), DataFilePath(ws, f),
                                 std::filesystem::copy_options::overwrite_existing);
    }
    SetJournalLimit(ws, 64);  // full once the first save's block is in
    ASSERT_TRUE(LoadEvent(ws, a));
    ASSERT_TRUE(LoadEvent(ws, b));
    for (int s : {a, b}) ws.image.Event(s).EventName = "First";
    SaveSlots(ws, {a, b});
    for (int s : {a, b}) ws.image.Event(s).EventName = "Second";

    int step = 0;
    crashed = false;
    std::vector<SaveStep::Kind> kinds;
    SetSaveFaultHook(ws, [&](const SaveStep& s) {
      kinds.push_back(s.kind);
      if (step++ == crash_at) {
        crashed = true;
        throw SimulatedCrash{};
      }
    });
    try {
      SaveSlots(ws, {a, b});
    } catch (const SimulatedCrash&) {
    }
    if (!crashed) {
      EXPECT_EQ(kinds.front(), SaveStep::Kind::kCheckpoint);
    }

    ScriptedUi ui;
    auto settings = SettingsStore::InMemory();
    FixedClock clock{DateTime{}};
    std::unique_ptr<Workspace> holder;
    Workspace& restarted = Restart(tw, holder, ui, settings, clock);
    EventRecord ra, rb;
    ASSERT_TRUE(ReadEventRecord(restarted, a, ra));
    ASSERT_TRUE(ReadEventRecord(restarted, b, rb));
    EXPECT_EQ(ra.EventName.Get(), rb.EventName.Get());
    EXPECT_TRUE(ra.EventName.Get() == "First" || ra.EventName.Get() == "Second")
        << ra.EventName.Get();
    if (!crashed) {
      EXPECT_EQ(ra.EventName.Get(), "Second");
    }
    ASSERT_LT(crash_at, 20);
  }
}

// Saves keep their files open from one to the next. A file replaced or removed in between (a
// restore, an import, another program) is never written through the old descriptor: the save goes
// to the file the path names now.
TEST(DataFiles, ASaveAfterAFileWasReplacedOrRemovedWritesTheFileAtThePath) {
  enum class Change { kReplaced, kRemoved };
  struct Case {
    const char* name;
    bool journal;  // else the data file `file`
    DataFile file;
    Change change;
  };
  const Case cases[] = {
      {"events replaced", false, DataFile::kEvents, Change::kReplaced},
      {"contracts replaced", false, DataFile::kContracts, Change::kReplaced},
      {"contracts removed", false, DataFile::kContracts, Change::kRemoved},
      {"journal replaced", true, DataFile::kEvents, Change::kReplaced},
      {"journal removed", true, DataFile::kEvents, Change::kRemoved},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestWorkspace tw;
    auto& ws = tw.ws();
    int slot = testing::MakeComponent(ws, {.name = "Before"});
    ws.image.Event(slot).EventName = "Held";
    SaveSlots(ws, {slot});  // every file of the save is held now
    FlushSaves(ws);
    const std::string path = c.journal ? JournalPath(ws) : DataFilePath(ws, c.file);
    const std::string before = FileBytes(path);
    const std::string old_file = path + ".old";
    std::filesystem::create_hard_link(path, old_file);
    if (c.change == Change::kReplaced) {
      std::filesystem::copy_file(path, path + ".copy");
      std::filesystem::rename(path + ".copy", path);
    } else {
      std::filesystem::remove(path);
    }

    ws.image.Event(slot).EventName = "After";
    ws.image.Contracts(slot).Cell(1, 1).Score = 420;
    SaveSlots(ws, {slot});

    EXPECT_EQ(FileBytes(old_file), before);
    if (c.journal) {
      EXPECT_FALSE(ReadCommittedJournal(path).empty());
    } else {
      // A removed file gets only the changed bytes: what the program knew it held is gone.
      std::string bytes = RecordBytes(ws, c.file, slot);
      bytes.resize(DataRecordLength(c.file), '\0');
      const auto* p = reinterpret_cast<const uint8_t*>(bytes.data());
      if (c.file == DataFile::kEvents) {
        EventRecord rec;
        DecodeRecord(rec, p);
        EXPECT_EQ(rec.EventName.Get(), "After");
      } else {
        ContractsRecord rec;
        DecodeRecord(rec, p);
        EXPECT_EQ(rec.Cell(1, 1).Score, 420);
      }
    }
    EXPECT_EQ(EventNameAfterRestart(tw, slot), "After");
  }
}

}  // namespace
}  // namespace swiss
