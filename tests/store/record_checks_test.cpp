// Damaged counts and indexes in the data files: each is refused by file, slot and field when the
// event is opened, nothing is loaded or written, and the other events stay usable.
#include "store/record_checks.h"

#include <gtest/gtest.h>

#include <fstream>

#include "entry/entry_fixture.h"
#include "store/data_files.h"
#include "store/lifecycle.h"
#include "store/record_codec.h"
#include "store_fixture.h"
#include "support/test_workspace.h"

namespace swiss {
namespace {

using testing::FileBytes;
using testing::TestWorkspace;

size_t OffsetOf(const std::string& field) {
  for (const FieldLayout& f : RecordLayout<EventRecord>()) {
    if (f.name == field) return f.offset;
  }
  ADD_FAILURE() << field;
  return 0;
}

// Writes a little-endian value of `size` bytes into the file at `at`.
void Poke(const std::string& path, size_t at, int value, int size) {
  std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
  f.seekp(static_cast<std::streamoff>(at));
  for (int i = 0; i < size; ++i) f.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

struct Damage {
  int slot;
  const char* field;
  size_t extra;  // bytes past the field's start (an element of an array)
  int size, value;
  const char* message;
};

class RecordChecks : public ::testing::TestWithParam<Damage> {};

TEST_P(RecordChecks, ADamagedRecordIsRefusedAndNothingIsWritten) {
  const Damage& d = GetParam();
  TestWorkspace tw;
  Workspace& ws = tw.ws();
  testing::MakeSwissEvent(ws, {});
  FlushSaves(ws);  // the damage is in the file itself, not healed by a pending save
  const std::string events = ws.startup.EventsFilePath;
  size_t at = static_cast<size_t>(d.slot - 1) * kEventRecordLength + OffsetOf(d.field) + d.extra;
  Poke(events, at, d.value, d.size);
  const std::string before = FileBytes(events);

  // A new run on the same files.
  Workspace fresh(tw.ui(), tw.settings(), tw.clock());
  fresh.startup = ws.startup;
  EXPECT_FALSE(LoadNewEvent(fresh, testing::kControlSlot));
  EXPECT_EQ(tw.ui().LastMessage(), d.message);
  EXPECT_FALSE(fresh.image.HasEvent(d.slot));
  EXPECT_FALSE(BackupEvent(fresh, testing::kControlSlot));
  EXPECT_EQ(FileBytes(events), before);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, RecordChecks,
    ::testing::Values(Damage{2, "TeamSlots", 0, 2, 501,
                             "STEvents.dat slot 2: TeamSlots 501 is out of range 0..100"},
                      Damage{1, "TeamSlots", 0, 2, 501,
                             "STEvents.dat slot 1: TeamSlots 501 is out of range 0..500"},
                      Damage{2, "TeamSlots", 0, 2, -1,
                             "STEvents.dat slot 2: TeamSlots -1 is out of range 0..100"},
                      Damage{1, "TeamCount", 0, 2, -1,
                             "STEvents.dat slot 1: TeamCount -1 is out of range 0..500"},
                      Damage{1, "SectionSlotCount", 0, 1, 101,
                             "STEvents.dat slot 1: SectionSlotCount 101 is out of range 0..72"},
                      Damage{1, "RoundCount", 0, 1, 21,
                             "STEvents.dat slot 1: RoundCount 21 is out of range 0..20"},
                      Damage{1, "SectionSlots", 1, 1, 255,
                             "STEvents.dat slot 1: SectionSlots(2) 255 is out of range 0..250"},
                      Damage{2, "Assigns", 2 * (100 * 20 + 1), 2, 32767,
                             "STEvents.dat slot 2: Assigns(2,1,2) 32767 is out of range 0..500"},
                      Damage{2, "FirstTeam", 0, 2, 499,
                             "STEvents.dat slot 2: FirstTeam 499 is out of range 0..497"}),
    [](const auto& info) { return std::to_string(info.index); });

TEST(RecordChecksFile, AFileOfOnesIsRefusedSlotBySlot) {
  TestWorkspace tw;
  Workspace& ws = tw.ws();
  std::ofstream(ws.startup.EventsFilePath, std::ios::binary)
      << std::string(2 * kEventRecordLength, '\xff');
  for (int slot : {1, 2}) {
    EXPECT_FALSE(LoadNewEvent(ws, slot));
    EXPECT_EQ(tw.ui().LastMessage(), "STEvents.dat slot " + std::to_string(slot) +
                                         ": SlotNumber -1 is out of range 0..250");
  }
  EXPECT_TRUE(LoadNewEvent(ws, 3));  // past the end: a free slot
}

// A slot marked free (SlotNumber 0) is still read when the control lists it as a section or when
// it is opened by number, so its counts are checked as any other record's.
TEST(RecordChecksFile, AFreeSlotsRecordIsCheckedToo) {
  for (int slot : {testing::kControlSlot, 2}) {
    SCOPED_TRACE(slot);
    TestWorkspace tw;
    Workspace& ws = tw.ws();
    testing::MakeSwissEvent(ws, {});
    FlushSaves(ws);
    const std::string events = ws.startup.EventsFilePath;
    const size_t record = static_cast<size_t>(slot - 1) * kEventRecordLength;
    Poke(events, record + OffsetOf("SlotNumber"), 0, 2);
    Poke(events, record + OffsetOf("TeamCount"), -32725, 2);

    Workspace fresh(tw.ui(), tw.settings(), tw.clock());
    fresh.startup = ws.startup;
    EXPECT_FALSE(LoadNewEvent(fresh, testing::kControlSlot));
    const std::string bound = slot == testing::kControlSlot ? "500" : "100";
    EXPECT_EQ(tw.ui().LastMessage(), "STEvents.dat slot " + std::to_string(slot) +
                                         ": TeamCount -32725 is out of range 0.." + bound);
  }
}

TEST(RecordChecksFile, ABoardsCellWithAnImpossibleTeamIsRefused) {
  BoardsRecord rec;
  rec.Cell(3, 7).EWTeam = 501;
  EXPECT_EQ(CheckBoardsRecord(rec, "STBoards.dat", 4),
            "STBoards.dat slot 4: EWTeam(3,7) 501 is out of range 0..500");
}

}  // namespace
}  // namespace swiss
