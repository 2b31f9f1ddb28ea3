// Events moved between data sets: a two-section event into a data set with a gap keeps its
// links under new slot numbers; the data set read never changes; a failure part-way leaves both
// data sets byte for byte as they were.
#include "store/event_exchange.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "store/image_records.h"
#include "store_fixture.h"
#include "support/test_workspace.h"

namespace swiss {
namespace {
namespace fs = std::filesystem;
using testing::FileBytes;
using testing::MakeComponent;
using testing::MakeControl;
using testing::TestWorkspace;

// Where two file contents first differ ("" when equal), so a failure does not print whole files.
std::string FirstDifference(const std::string& a, const std::string& b) {
  if (a == b) return {};
  size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  return "sizes " + std::to_string(a.size()) + "/" + std::to_string(b.size()) + ", offset " +
         std::to_string(i);
}

std::vector<std::string> DataSetBytes(const std::string& folder) {
  std::vector<std::string> bytes;
  for (const auto& path : DataSetPaths(folder)) {
    bytes.push_back(FileBytes(path));
    bytes.push_back(FileBytes(path + ".journal"));
  }
  return bytes;
}

// The source: a two-section event (components 1 and 2 under control 3) with a team name and a
// score, and a single event in slot 4.
struct Source {
  TestWorkspace tw;
  std::string folder() { return tw.ws().startup.DataFolder; }
  Source() {
    Workspace& ws = tw.ws();
    MakeComponent(ws, {.name = "Swiss Pairs", .section = "A"});
    MakeComponent(ws, {.name = "Swiss Pairs", .section = "B"});
    MakeControl(ws, {1, 2}, kKindMultiSection, 1);
    ws.image.Names(1).TeamName(1) = "Aces";
    ws.image.Contracts(2).Cells.v[5].Score = 420;
    SaveSlots(ws, {1, 2});
    MakeComponent(ws, {.name = "Monday Teams"});
  }
};

// The target: slots 1, 2, 3 and 5 in use.
void MakeTargetWithGap(Workspace& ws) {
  for (int i = 0; i < 5; ++i) MakeComponent(ws, {.name = "Old " + std::to_string(i + 1)});
  ASSERT_TRUE(DeleteEvent(ws, 4));
}

TEST(EventExchange, ATwoSectionEventKeepsItsLinksUnderNewSlots) {
  Source source;
  TestWorkspace target;
  Workspace& ws = target.ws();
  MakeTargetWithGap(ws);
  const auto source_before = DataSetBytes(source.folder());

  DataSetReader reader(DataSetPaths(source.folder()));
  auto plan = PlanAddEvents(reader, {3}, DataSetReader::OfWorkspace(ws).SlotsInUse());
  ASSERT_TRUE(plan);
  // Components first, into the gap and then past the end; the control event after them.
  const std::vector<std::pair<int, int>> expected = {{1, 4}, {2, 6}, {3, 7}};
  std::vector<std::pair<int, int>> got;
  for (const auto& m : *plan) got.emplace_back(m.from, m.to);
  EXPECT_EQ(got, expected);
  MoveEvents(ws, reader, *plan);

  EXPECT_TRUE(DataSetBytes(source.folder()) == source_before);
  // Read back from the files by a fresh workspace.
  DataSetReader written = DataSetReader::OfWorkspace(ws);
  EventRecord control = written.Event(7);
  EXPECT_EQ(control.SlotNumber, 7);
  EXPECT_EQ(control.EventKind, kKindMultiSection);
  EXPECT_EQ(control.SectionSlots(1), 4);
  EXPECT_EQ(control.SectionSlots(2), 6);
  EXPECT_EQ(control.SectionSlots(3), 0);
  for (auto [from, to] : expected) {
    EventRecord ev = written.Event(to);
    EXPECT_EQ(ev.SlotNumber, to);
    EXPECT_EQ(ev.EventName.Get(), "Swiss Pairs");
    if (to != 7) {
      EXPECT_EQ(ev.SectionSlots(1), to);
    }
    for (DataFile f : {DataFile::kBoards, DataFile::kContracts, DataFile::kNames}) {
      EXPECT_TRUE(written.Record(f, to) == reader.Record(f, from)) << to;
    }
  }
  EXPECT_EQ(written.Event(5).EventName.Get(), "Old 5");  // the rest stays
  // The imported event opens with its teams and scores.
  ASSERT_TRUE(LoadEvent(ws, 7));
  EXPECT_EQ(ws.image.Names(4).TeamName(1).Get(), "Aces");
  EXPECT_EQ(ws.image.Contracts(6).Cells.v[5].Score, 420);
}

TEST(EventExchange, CopiesFillTheGapsInTurn) {
  Source source;
  TestWorkspace target;
  MakeTargetWithGap(target.ws());
  DataSetReader reader(DataSetPaths(source.folder()));
  auto plan = PlanAddEvents(reader, {4, 4}, DataSetReader::OfWorkspace(target.ws()).SlotsInUse());
  ASSERT_TRUE(plan);
  ASSERT_EQ(plan->size(), 2u);
  EXPECT_EQ((*plan)[0].to, 4);
  EXPECT_EQ((*plan)[1].to, 6);
  // A full data set has no room.
  std::vector<int> full;
  for (int s = 1; s <= kMaxSlots; ++s) full.push_back(s);
  EXPECT_FALSE(PlanAddEvents(reader, {4}, full));
}

TEST(EventExchange, AFailurePartWayLeavesBothDataSetsAsTheyWere) {
  enum class Fault { kReadingTheNamesFile, kWritingTheJournal };
  for (Fault fault : {Fault::kReadingTheNamesFile, Fault::kWritingTheJournal}) {
    Source source;
    TestWorkspace target;
    Workspace& ws = target.ws();
    MakeTargetWithGap(ws);
    FlushSaves(ws);
    FlushSaves(source.tw.ws());  // every record now read from the files, none from the journal
    const auto source_before = DataSetBytes(source.folder());
    auto paths = DataSetPaths(source.folder());
    if (fault == Fault::kReadingTheNamesFile) {
      // A names "file" that cannot be read: the events and boards records read first.
      paths[3] = source.folder() + "/unreadable";
      fs::create_directory(paths[3]);
    } else {
      SetSaveFaultHook(ws, [](const SaveStep& step) {
        if (step.kind == SaveStep::Kind::kJournal && step.part == 1) throw std::runtime_error("x");
      });
    }
    const auto target_before = DataSetBytes(ws.startup.DataFolder);
    const auto image_before = ImageRecordBytes(ws, DataFile::kEvents, 4);
    DataSetReader reader(paths);
    auto plan = PlanAddEvents(reader, {3}, DataSetReader::OfWorkspace(ws).SlotsInUse());
    ASSERT_TRUE(plan);
    EXPECT_ANY_THROW(MoveEvents(ws, reader, *plan));
    SetSaveFaultHook(ws, {});
    EXPECT_TRUE(DataSetBytes(source.folder()) == source_before);
    EXPECT_TRUE(ImageRecordBytes(ws, DataFile::kEvents, 4) == image_before);
    // The data files as they were, also once the torn save has been cleared away.
    RecoverInterruptedSave(ws);
    auto after = DataSetBytes(ws.startup.DataFolder);
    for (size_t i = 0; i < after.size(); i += 2) {
      EXPECT_EQ(FirstDifference(after[i], target_before[i]), "") << i << " fault " << int(fault);
    }
  }
}

}  // namespace
}  // namespace swiss
