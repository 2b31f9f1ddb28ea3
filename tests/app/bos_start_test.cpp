// BOSStart: opening or creating the external-launch event.
#include <gtest/gtest.h>

#include <fstream>

#include "app/bos.h"
#include "store/lifecycle.h"
#include "store/record_codec.h"
#include "support/test_workspace.h"

namespace swiss {
namespace {
using testing::TestWorkspace;

// Puts the workspace in BOS mode with an event name and session 2 before each test, which BOSStart
// then uses to find or create the event.
class BosStartTest : public ::testing::Test {
 protected:
  TestWorkspace t;
  Workspace& ws = t.ws();

  void SetUp() override {
    ws.startup.BOSMode = true;
    ws.startup.BOSEventName = "club teams";
    ws.startup.BOSSession = 2;
  }
  // Saves a new event with that name and kind; returns its slot.
  int SaveEvent(const std::string& name, int kind) {
    // CreateEvent makes the new event current, so the slot is taken from CurrentEvent before
    // BackupEvent stores the name and kind.
    EXPECT_TRUE(CreateEvent(ws));
    const int slot = ws.CurrentEvent;
    ws.Current().EventName = name;
    ws.Current().EventKind = static_cast<uint8_t>(kind);
    EXPECT_TRUE(BackupEvent(ws, slot));
    return slot;
  }
};

// Only an event named "other" exists, so nothing matches; the new event takes slot 2, the startup
// name, and session 2 as its part number.
TEST_F(BosStartTest, UnknownNameCreatesTheEventForTheDetailsScreen) {
  SaveEvent("other", kKindComponent);
  EXPECT_EQ(BOSStart(ws), BosScreen::kEventDetails);
  EXPECT_EQ(t.ui().messages(), std::vector<std::string>{"New BOS Event created in Scorer"});
  ASSERT_EQ(ws.CurrentEvent, 2);
  const auto& ev = ws.Current();
  EXPECT_EQ(ev.ClubName.Get(), "BOS User");
  EXPECT_EQ(ev.EventName.Get(), "club teams");
  EXPECT_EQ(ev.EventDate.Get(), "13/12/2026");
  EXPECT_EQ(ev.PartNumber, 2);
  EXPECT_EQ(ev.SectionName.Get(), "Red");
  EXPECT_EQ(ws.EventTitle, "Event 2: BOS User club teams 13/12/2026");
}

TEST_F(BosStartTest, NamedEventIsRetrievedAndItsMenuShown) {
  SaveEvent("other", kKindComponent);
  // The stored name has spaces around it yet is still found; CurrentEvent is cleared so that only
  // BOSStart can set it.
  const int slot = SaveEvent("  club teams ", kKindComponent);
  ws.CurrentEvent = 0;
  EXPECT_EQ(BOSStart(ws), BosScreen::kEventMenu);
  EXPECT_EQ(t.ui().messages(), std::vector<std::string>{"Retrieved BOS Event"});
  EXPECT_EQ(ws.CurrentEvent, slot);
}

// The control lists the component as its first section, so a name match on the component opens the
// control instead.
TEST_F(BosStartTest, ComponentOfACombinedEventOpensTheCombinedEvent) {
  const int component = SaveEvent("club teams", kKindComponent);
  const int control = SaveEvent("club teams all", kKindMultiSection);
  ws.image.Event(control).SectionSlots(1) = static_cast<uint8_t>(component);
  ws.image.Event(control).SectionSlotCount = 1;
  ASSERT_TRUE(BackupEvent(ws, control));
  ws.CurrentEvent = 0;
  EXPECT_EQ(BOSStart(ws), BosScreen::kEventMenu);
  EXPECT_EQ(ws.CurrentEvent, control);
}

// A deleted event with the same name does not count as a match, so a new event is created.
TEST_F(BosStartTest, DeletedEventOfThatNameIsNotRetrieved) {
  const int slot = SaveEvent("club teams", kKindComponent);
  ASSERT_TRUE(DeleteEvent(ws, slot));
  EXPECT_EQ(BOSStart(ws), BosScreen::kEventDetails);
  EXPECT_EQ(t.ui().LastMessage(), "New BOS Event created in Scorer");
}

TEST_F(BosStartTest, FullEventListFallsBackToTheMainMenu) {
  {
    // Writes kMaxSlots numbered records straight into the events file, leaving no free slot for
    // CreateEvent.
    std::ofstream out(ws.startup.EventsFilePath, std::ios::binary);
    auto rec = std::make_unique<EventRecord>();
    for (int slot = 1; slot <= kMaxSlots; ++slot) {
      rec->SlotNumber = static_cast<int16_t>(slot);
      const auto bytes = EncodeRecord(*rec, kEventRecordLength);
      out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
    }
  }
  EXPECT_EQ(BOSStart(ws), BosScreen::kMainMenu);
  EXPECT_EQ(t.ui().LastMessage(),
            "Unable to create BOS Event - Scorer Event list is probably full?");
}

}  // namespace
}  // namespace swiss
