// The event list screen model: rows and columns, summaries of control events, sorting, and the
// buttons with their checks, questions, messages and scorer-log lines.
#include "store/event_list_screen.h"

#include <gtest/gtest.h>

#include <fstream>

#include "store/data_files.h"
#include "store/record_codec.h"
#include "store_fixture.h"
#include "support/test_workspace.h"

namespace swiss {
namespace {

using testing::MakeComponent;
using testing::MakeControl;
using testing::TestWorkspace;
using Screen = EventListScreen;

// Rows are indexed from 0 but columns from 1, matching the Screen column constants, so the column
// is shifted down by one before the cells are indexed.
std::string Cell(const Screen& s, int row, int column) {
  return s.rows()[static_cast<size_t>(row)].cells[static_cast<size_t>(column - 1)];
}

// Gives the slot of each row in display order, so a sort shows up as a reordering of this list.
std::vector<int> Slots(const Screen& s) {
  std::vector<int> slots;
  for (const auto& r : s.rows()) slots.push_back(r.slot);
  return slots;
}

// Selects by slot rather than by row, looking each row up with RowOfSlot, so a caller need not
// know where the current sort has put an event.
void Select(Screen& s, std::initializer_list<int> slots) {
  for (int slot : slots) s.SetSelected(s.RowOfSlot(slot), true);
}

TEST(EventListScreen, ShowsTheColumnsOfComponentsAndControlEvents) {
  TestWorkspace tw;
  auto& ws = tw.ws();
  // Two sessions, parts 1 and 2, of two components each, with session 1 on board set 6 and session
  // 2 on board set 8; the control made below lists all four.
  int c1 = MakeComponent(ws, {.part = 1, .team_slots = 7, .board_set = 6});
  int c2 = MakeComponent(ws, {.part = 1, .team_slots = 5, .board_set = 6});
  int c3 = MakeComponent(ws, {.part = 2, .team_slots = 7, .board_set = 8});
  int c4 = MakeComponent(ws, {.part = 2, .team_slots = 5, .board_set = 8});
  // The flags are set on c2 in the in-memory image and then saved with BackupEvent, so the screen,
  // which reads the list on load, shows them in row 1.
  auto& ev = ws.image.Event(c2);
  ev.American = kTrue;
  ev.ResultsMode = 2;
  ev.ScoringMethod = 1;
  ev.BridgeWebsDone = kTrue;
  ev.P2PDone = kTrue;
  ev.LastAssignedRound = 3;
  BackupEvent(ws, c2);
  int control = MakeControl(ws, {c1, c2, c3, c4}, kKindMultiSession, 2);

  Screen screen(ws);
  screen.Form_Load();
  // The four components take slots 1 to 4, and the control event takes the next free slot, 5.
  ASSERT_EQ(Slots(screen), (std::vector<int>{1, 2, 3, 4, 5}));
  // Expected cells of row 0 in column order: the slot padded to width three, the date shortened to
  // a two-digit year, and in the last column the same date written as year, month and day.
  const std::vector<std::string> first = {"  1", "Club Teams", "14/02/26", "1",       "A",
                                          "7",   "4",          "6",        "Im",      "0",
                                          "Eb",  "",           "",         "20260214"};
  // Columns run from 1 to kColumnCount, so first[c - 1] is the expected text of column c; the
  // streamed c names any failing column.
  for (int c = 1; c <= Screen::kColumnCount; ++c) EXPECT_EQ(Cell(screen, 0, c), first[c - 1]) << c;
  EXPECT_EQ(Cell(screen, 1, Screen::kSc), "Pb");
  EXPECT_EQ(Cell(screen, 1, Screen::kTyp), "Uv");
  EXPECT_EQ(Cell(screen, 1, Screen::kUpl), "BP");
  EXPECT_EQ(Cell(screen, 1, Screen::kAtR), "3");
  // Row 4 is the control event; its components column lists each section slot followed by a space.
  EXPECT_EQ(Cell(screen, 4, Screen::kSess), "M");
  EXPECT_EQ(Cell(screen, 4, Screen::kComponents), "1 2 3 4 ");
  // A freshly loaded screen starts with nothing selected.
  EXPECT_TRUE(screen.SelectedSlots().empty());

  // Summaries of the control event: session-1 team slots, the sum of each session's boards.
  EXPECT_EQ(ws.image.TeamSlotsBySlot(control), 12);
  // The 12 above is 7 + 5 from the two session-1 components; the boards count one component per
  // session, 24 from session 1 and 32 from session 2, not the total over all four components.
  EXPECT_EQ(ws.image.BoardsBySlot(control), 24 + 32);
  EXPECT_EQ(ws.image.KindBySlot(control), kKindMultiSession);
  // AllSectionSlots takes the section index first and the slot second; index 3 of the control
  // holds c3 because the sections keep the order given to MakeControl.
  EXPECT_EQ(ws.image.AllSectionSlots(3, control), c3);
  // Slot 9 was never written, yet it reads as kKindCreated.
  EXPECT_EQ(ws.image.KindBySlot(9), kKindCreated);
}

TEST(EventListScreen, SortingByDateTwiceGivesReverseChronologicalOrder) {
  TestWorkspace tw;
  auto& ws = tw.ws();
  // The fourth date, "soon", cannot be read as a date, which shows where such text sorts.
  MakeComponent(ws, {.date = "14/02/2026"});
  MakeComponent(ws, {.date = "03/01/2025"});
  MakeComponent(ws, {.date = "01/12/2025"});
  MakeComponent(ws, {.date = "soon"});
  Screen screen(ws);
  screen.Form_Load();
  // A click on a column other than the sorted one sorts it ascending: the unreadable "soon" comes
  // first, then the oldest date; a second click on the same column reverses the order.
  screen.lvwEvents_ColumnClick(Screen::kDate);
  EXPECT_EQ(Slots(screen), (std::vector<int>{4, 2, 3, 1}));
  screen.lvwEvents_ColumnClick(Screen::kDate);
  EXPECT_EQ(Slots(screen), (std::vector<int>{1, 3, 2, 4}));

  // Remembered for the next time the screen is loaded in this run.
  Screen again(ws);
  again.Form_Load();
  EXPECT_EQ(Slots(again), (std::vector<int>{1, 3, 2, 4}));
  again.lvwEvents_ColumnClick(Screen::kNo);
  EXPECT_EQ(Slots(again), (std::vector<int>{1, 2, 3, 4}));
  again.lvwEvents_ColumnClick(Screen::kNo);
  EXPECT_EQ(Slots(again), (std::vector<int>{4, 3, 2, 1}));
}

TEST(EventListScreen, PlainClicksToggleTheSelectionUntilTheScreenIsLeft) {
  TestWorkspace tw;
  auto& ws = tw.ws();
  MakeComponent(ws);
  MakeComponent(ws);
  Screen screen(ws);
  screen.Form_Load();
  // Plain clicks on rows 0 and 1 select both; clicking row 0 again deselects it, so plain clicks
  // toggle rather than replace the selection.
  screen.lvwEvents_ItemClick(0);
  screen.lvwEvents_ItemClick(1);
  EXPECT_EQ(screen.SelectedSlots(), (std::vector<int>{1, 2}));
  screen.lvwEvents_ItemClick(0);
  EXPECT_EQ(screen.SelectedSlots(), (std::vector<int>{2}));
  // Leaving by Return sends the caller back to the main menu and turns plain-click toggling off.
  screen.cmdReturn_Click();
  EXPECT_EQ(screen.next(), Screen::Next::kMainMenu);
  EXPECT_FALSE(screen.plain_click_toggles());
}

TEST(EventListScreen, CreateAndRetrieveWriteTheScorerLog) {
  TestWorkspace tw;
  auto& ws = tw.ws();
  MakeComponent(ws);
  Screen screen(ws);
  screen.Form_Load();
  // With no row selected, Retrieve only shows the message and leaves the screen where it is.
  screen.cmdRetrieveEvent_Click();
  EXPECT_EQ(tw.ui().LastMessage(), "Please select an Event Record");
  EXPECT_EQ(screen.next(), Screen::Next::kStay);

  // Create picks the first free slot, 2 here because the component holds slot 1, and makes it the
  // current event before moving on to the details screen.
  screen.cmdCreateEvent_Click();
  EXPECT_EQ(screen.next(), Screen::Next::kEventDetails);
  EXPECT_EQ(ws.CurrentEvent, 2);

  // The screen is loaded again, as it would be on return from the details screen, before a row is
  // selected.
  screen.Form_Load();
  Select(screen, {1});
  screen.cmdRetrieveEvent_Click();
  EXPECT_EQ(screen.next(), Screen::Next::kEventMenu);
  EXPECT_EQ(ws.CurrentEvent, 1);
  // Each successful action appends one line to the scorer log, in the order done; the refused
  // Retrieve above added none.
  EXPECT_EQ(testing::FileBytes(ws.startup.ScorerLogPath),
            "13/12/2026 19:30:00:  Created Event 2\n13/12/2026 19:30:00:  Retrieved Event 1\n");
}

TEST(EventListScreen, RefusedRetrieveLogsNothingAndKeepsTheTitles) {
  TestWorkspace tw;
  auto& ws = tw.ws();
  int a = MakeComponent(ws);
  int control = MakeComponent(ws);
  // The control is marked multi-section by hand, so the retrieve check reads its section list and
  // fails.
  ws.image.Event(control).EventKind = kKindMultiSection;
  ws.image.Event(control).SectionSlotCount = 1;  // a lone section cannot form a control event
  ws.image.Event(control).SectionSlots(1) = static_cast<uint8_t>(a);
  BackupEvent(ws, control);
  Screen screen(ws);
  screen.Form_Load();
  // The titles are set after loading so the test can see that the refused retrieve leaves them
  // alone; the headers and the log are only written once the check has passed.
  ws.EventTitle = "Title before";
  ws.EventHeading = "Heading before";
  Select(screen, {control});
  screen.cmdRetrieveEvent_Click();
  EXPECT_EQ(tw.ui().LastMessage(), "Error - Odd Number of Sections in Combined Event");
  EXPECT_EQ(ws.EventTitle, "Title before");
  EXPECT_EQ(ws.EventHeading, "Heading before");
  EXPECT_EQ(testing::FileBytes(ws.startup.ScorerLogPath), "");
}

TEST(EventListScreen, RetrieveOpensTheSelectedRowLowestInTheList) {
  TestWorkspace tw;
  auto& ws = tw.ws();
  MakeComponent(ws);
  MakeComponent(ws);
  MakeComponent(ws);
  Screen screen(ws);
  screen.Form_Load();
  Select(screen, {1, 3});
  // The list loads in slot order, so this click on the number column reverses it; the selection
  // follows slots, not rows, and survives the sort.
  screen.lvwEvents_ColumnClick(Screen::kNo);  // descending: 3, 2, 1
  // With no current row set, Retrieve opens the selected row that sits lowest in the displayed
  // list, which after the reversal is slot 1, below slot 3.
  screen.cmdRetrieveEvent_Click();
  EXPECT_EQ(ws.CurrentEvent, 1);
}

TEST(EventListScreen, RetrieveOpensTheCurrentRowAndSaysSoWhenSeveralAreSelected) {
  TestWorkspace tw;
  auto& ws = tw.ws();
  MakeComponent(ws);
  MakeComponent(ws);
  MakeComponent(ws);
  Screen screen(ws);
  screen.Form_Load();
  Select(screen, {1, 3});
  // With a current row set, Retrieve opens that row rather than the lowest selected one, and
  // because several rows are selected it names the chosen event in a message.
  screen.SetCurrent(screen.RowOfSlot(1));
  screen.lvwEvents_ColumnClick(Screen::kNo);  // the cursor stays on event 1 after sorting
  screen.cmdRetrieveEvent_Click();
  EXPECT_EQ(ws.CurrentEvent, 1);
  EXPECT_EQ(tw.ui().LastMessage(),
            "Several events are selected: Event 1, the current row, is retrieved.");
}

TEST(EventListScreen, CreateWithAFullListIsRefused) {
  TestWorkspace tw;
  auto& ws = tw.ws();
  {
    // The events file is written by hand with every slot up to kMaxSlots in use; the inner block
    // closes the stream, so the bytes are on disk before the screen reads them.
    std::ofstream out(ws.startup.EventsFilePath, std::ios::binary);
    for (int slot = 1; slot <= kMaxSlots; ++slot) {
      EventRecord ev;
      ev.SlotNumber = static_cast<int16_t>(slot);
      ev.EventKind = kKindComponent;
      auto bytes = EncodeRecord(ev, kEventRecordLength);
      out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
    }
  }
  Screen screen(ws);
  screen.Form_Load();
  // The full file gives 250 rows, one per slot.
  ASSERT_EQ(screen.rows().size(), 250u);
  screen.cmdCreateEvent_Click();
  EXPECT_EQ(tw.ui().LastMessage(), "Error - Event List is Full!");
  EXPECT_EQ(screen.next(), Screen::Next::kStay);
  Select(screen, {1, 2});
  // Combining also needs a free slot for the control record, so it is refused with the same
  // message.
  screen.cmdCombineSections_Click();
  EXPECT_EQ(tw.ui().LastMessage(), "Error - Event List is Full!");
  // The lifecycle function refuses as well, returning false.
  EXPECT_FALSE(CreateEvent(ws));
}

TEST(EventListScreen, DeletingAComponentIsRefusedAndTheControlEventCanGo) {
  TestWorkspace tw;
  auto& ws = tw.ws();
  int a = MakeComponent(ws);
  int b = MakeComponent(ws);
  int control = MakeControl(ws, {a, b}, kKindMultiSection, 1);
  Screen screen(ws);
  screen.Form_Load();
  // Delete with nothing selected is refused in the same way as Retrieve.
  screen.cmdDeleteEvent_Click();
  EXPECT_EQ(tw.ui().LastMessage(), "Please select an Event Record");

  Select(screen, {b});
  // A component listed by a control event cannot be deleted; the message names both slots, and the
  // row stays.
  screen.cmdDeleteEvent_Click();
  EXPECT_EQ(tw.ui().LastMessage(), "Cannot delete Event 2 as it is used by Event 3");
  EXPECT_EQ(screen.rows().size(), 3u);

  screen.Form_Load();
  Select(screen, {control});
  // Expect queues an answer for that exact question; answering No keeps the control's row, and
  // answering Yes below removes it at once.
  tw.ui().Expect("Confirm you want to delete Event 3?", kAnswerNo);
  screen.cmdDeleteEvent_Click();
  EXPECT_EQ(screen.rows().size(), 3u);
  tw.ui().Expect("Confirm you want to delete Event 3?", kAnswerYes);
  screen.cmdDeleteEvent_Click();
  EXPECT_EQ(Slots(screen), (std::vector<int>{a, b}));

  // Reloading from disk shows the deletion was written and the components are still there;
  // AllAnswered confirms that both queued questions were asked.
  screen.Form_Load();
  EXPECT_EQ(Slots(screen), (std::vector<int>{a, b}));
  EXPECT_TRUE(tw.ui().AllAnswered());
}

TEST(EventListScreen, MergeSectionsChecksTheSelection) {
  TestWorkspace tw;
  auto& ws = tw.ws();
  // Slots 1 to 3 are components, slot 4 is the control of 1 and 2, and free_c takes slot 5.
  for (int i = 0; i < 3; ++i) MakeComponent(ws);
  int control = MakeControl(ws, {1, 2}, kKindMultiSection, 1);
  int free_c = MakeComponent(ws);
  Screen screen(ws);
  // Each case gives the slots to select and the message the merge must show; no case may produce a
  // combined slot.
  struct Case {
    std::vector<int> selected;
    std::string message;
  };
  const Case cases[] = {
      {{3}, "Please select more than one Event Record"},
      {{1, 3, free_c}, "Error - Odd Number of Sections in Combined Event"},
      {{3, control}, "MultiSection Events may not be combined"},
      {{2, 3}, "Error - Event 2 already part of Multi Event 4"},
  };
  for (const auto& c : cases) {
    // Form_Load before each case clears the previous case's selection, so one screen serves all
    // the cases.
    screen.Form_Load();
    for (int s : c.selected) screen.SetSelected(screen.RowOfSlot(s), true);
    screen.cmdCombineSections_Click();
    EXPECT_EQ(tw.ui().LastMessage(), c.message);
    EXPECT_EQ(screen.combined_slot(), 0);
  }
}

TEST(EventListScreen, MergeSectionsCombinesAfterTheQuestion) {
  TestWorkspace tw;
  auto& ws = tw.ws();
  MakeComponent(ws, {.team_slots = 7});
  MakeComponent(ws, {.team_slots = 5});
  Screen screen(ws);
  screen.Form_Load();
  // The rows are selected in the order 2, 1, yet the question lists them in ascending order.
  Select(screen, {2, 1});
  tw.ui().Expect("Combine Events 1 2 ?", kAnswerYes);
  screen.cmdCombineSections_Click();
  // The new control takes slot 3 and becomes the only selected row.
  EXPECT_EQ(screen.combined_slot(), 3);
  EXPECT_EQ(tw.ui().LastMessage(), "Combined to Multi-Event 3");
  EXPECT_EQ(screen.SelectedSlots(), (std::vector<int>{3}));
  EventRecord rec;
  ASSERT_TRUE(ReadEventRecord(ws, 3, rec));
  EXPECT_EQ(rec.EventKind, kKindMultiSection);
  // TeamSlots is 7 + 5 = 12, while TeamCount drops one spare slot per section, 6 + 4 = 10.
  EXPECT_EQ(rec.TeamSlots, 12);
  // As the details screen makes the same layout: each section's team slots but its spare one.
  EXPECT_EQ(rec.TeamCount, 10);
  EXPECT_EQ(rec.SessionBoards, 24);
  EXPECT_EQ(rec.RoundCount, 4);
}

TEST(EventListScreen, CombineSessionsWithUnequalTablesIsRefused) {
  TestWorkspace tw;
  auto& ws = tw.ws();
  // Each session has two sections, but session 1 has 5 + 5 = 10 team slots against 5 + 7 = 12 in
  // session 2, so the table counts differ.
  MakeComponent(ws, {.part = 1, .team_slots = 5});
  MakeComponent(ws, {.part = 1, .team_slots = 5});
  MakeComponent(ws, {.part = 2, .team_slots = 5});
  MakeComponent(ws, {.part = 2, .team_slots = 7});
  Screen screen(ws);
  screen.Form_Load();
  Select(screen, {1, 2, 3, 4});
  screen.cmdCombineSessions_Click();
  EXPECT_EQ(tw.ui().LastMessage(), "Error - Sessions must have equal numbers of tables");
  EXPECT_EQ(screen.combined_slot(), 0);
}

TEST(EventListScreen, CombineSessionsAddsTheRoundsOfEachSession) {
  TestWorkspace tw;
  auto& ws = tw.ws();
  MakeComponent(ws, {.part = 1, .rounds = 4});
  MakeComponent(ws, {.part = 1, .rounds = 4});
  MakeComponent(ws, {.part = 2, .rounds = 3});
  MakeComponent(ws, {.part = 2, .rounds = 3});
  Screen screen(ws);
  screen.Form_Load();
  Select(screen, {1, 2, 3, 4});
  tw.ui().Expect("Combine Events 1 2 3 4 ?", kAnswerYes);
  screen.cmdCombineSessions_Click();
  ASSERT_EQ(screen.combined_slot(), 5);
  EventRecord rec;
  ASSERT_TRUE(ReadEventRecord(ws, 5, rec));
  EXPECT_EQ(rec.EventKind, kKindMultiSession);
  EXPECT_EQ(rec.PartCount, 2);
  // Rounds are added across sessions, 4 + 3 = 7.
  EXPECT_EQ(rec.RoundCount, 7);
  EXPECT_EQ(rec.TeamSlots, 10);
  // With two sessions made from four components, the control gets PartNumber 0 and the section
  // name "Multi".
  EXPECT_EQ(rec.PartNumber, 0);
  EXPECT_EQ(rec.SectionName.Get(), "Multi");
  EXPECT_EQ(Cell(screen, screen.RowOfSlot(5), Screen::kSess), "M");
}

TEST(EventListScreen, F9OpensTheHelpFileAndPrintHandsOverTheGrid) {
  TestWorkspace tw;
  auto& ws = tw.ws();
  MakeComponent(ws);
  Screen screen(ws);
  screen.Form_Load();
  // F9 opens the help file in the data folder through the UI, which records the path it was given.
  screen.Form_KeyDown(Screen::kKeyF9);
  ASSERT_EQ(tw.ui().opened().size(), 1u);
  EXPECT_EQ(tw.ui().opened()[0], ws.startup.DataFolder + "/HelpFile.txt");
  // Print does not print here; it sets the next screen to the grid printer and fills a print
  // request.
  screen.cmdPrintEvents_Click();
  EXPECT_EQ(screen.next(), Screen::Next::kPrintGrid);
  const auto& p = screen.print_request();
  EXPECT_EQ(p.title, "Events List");
  EXPECT_EQ(p.layout, "EventsList");
  // The thirteen headers end at Components, one fewer than the columns checked in the first test,
  // so the last screen column, the full date, is not printed.
  EXPECT_EQ(p.headers.size(), 13u);
  EXPECT_EQ(p.headers.back(), "Components");
  ASSERT_EQ(p.rows.size(), 1u);
  EXPECT_EQ(p.rows[0].size(), 13u);
}

}  // namespace
}  // namespace swiss
