// The event lifecycle: creation values, saving a control event with its components, sessions,
// headings, deleting, combining and the consistency checks with their messages.
#include "store/lifecycle.h"

#include <gtest/gtest.h>

#include "store/data_files.h"
#include "store_fixture.h"
#include "support/test_workspace.h"

namespace swiss {
namespace {

using testing::ComponentSpec;
using testing::FileSize;
using testing::MakeComponent;
using testing::MakeControl;
using testing::TestWorkspace;

using Written = std::vector<std::pair<DataFile, int>>;

// The hook sees each save step; only kApply steps with part 0 are kept, as file and slot pairs, so
// the list shows which records were written and in what order.
void RecordWrites(Workspace& ws, Written& out) {
  SetSaveFaultHook(ws, [&out](const SaveStep& s) {
    if (s.kind == SaveStep::Kind::kApply && s.part == 0) out.emplace_back(s.file, s.slot);
  });
}

TEST(CreateEvent, SetsTheCreationValuesAndTheDefaultsFromSettings) {
  TestWorkspace tw;
  auto& ws = tw.ws();
  // Settings under the data folder supply the director and the club code, while those under "ST"
  // supply the scale and the stratification default.
  ws.settings.Save(ws.startup.DataFolder, "Event Details", "Director", "  Jane Roe ");
  ws.settings.Save(ws.startup.DataFolder, "Event Details", "BridgeWebsCode", "rbc");
  ws.settings.Save("ST", "Event Details", "VPScale", "3");
  ws.settings.Save("ST", "MasterPoints", "Stratified", "True");
  // In an empty workspace the new event takes slot 1.
  ASSERT_TRUE(CreateEvent(ws));
  ASSERT_EQ(ws.CurrentEvent, 1);
  EXPECT_EQ(ws.EventTitle, "Event 1");
  const auto& ev = ws.Current();
  EXPECT_EQ(ev.EventKind, kKindCreated);
  EXPECT_EQ(ev.SectionSlots(1), 1);
  EXPECT_EQ(ev.SectionSlotCount, 1);
  EXPECT_EQ(ev.PartCount, 1);
  EXPECT_EQ(ev.PartNumber, 1);
  EXPECT_EQ(ev.FirstTeam, 1);
  EXPECT_EQ(ev.LongTriple, kTrue);
  EXPECT_EQ(ev.MaxPlayers, 4);
  EXPECT_EQ(ev.DeductGreenAwards, kTrue);
  EXPECT_EQ(ev.SPRoundUp, kTrue);
  EXPECT_EQ(ev.TripleLowBoard, 1);
  EXPECT_EQ(ev.StratLevel(100).Get(), "A");
  EXPECT_EQ(ev.Lineups(7)(3, 20), 3);
  EXPECT_EQ(ev.EventCodeText.Get(), "FFFF");
  // The director name is stored with its surrounding spaces trimmed.
  EXPECT_EQ(ev.DirectorName.Get(), "Jane Roe");
  EXPECT_EQ(ev.BridgeWebsCode.Get(), "rbc");
  EXPECT_EQ(ev.Country.Get(), "England");
  EXPECT_EQ(ev.ClubFactor, 5);
  EXPECT_EQ(ev.MPScaleCode.Get(), "A");
  EXPECT_EQ(ev.Stratified, kTrue);
  EXPECT_EQ(ev.ScoringMethod, 0);
  EXPECT_EQ(ev.VPScale, 3);
  // SlotNumber is 0 on the new record even though CurrentEvent is 1.
  EXPECT_EQ(ev.SlotNumber, 0);
  EXPECT_TRUE(ws.image.Names(1).TeamName(1).Blank());
}

TEST(CreateEvent, AnAbandonedCreatedEventLeavesNothingOnDisk) {
  TestWorkspace tw;
  auto& ws = tw.ws();
  MakeComponent(ws);
  const auto size = FileSize(ws.startup.EventsFilePath);
  ASSERT_TRUE(CreateEvent(ws));
  EXPECT_EQ(ws.CurrentEvent, 2);
  // Creating an event writes nothing, so the events file keeps its size and the next CreateEvent
  // hands out slot 2 again.
  EXPECT_EQ(FileSize(ws.startup.EventsFilePath), size);
  ASSERT_TRUE(CreateEvent(ws));
  EXPECT_EQ(ws.CurrentEvent, 2);  // the slot is free again
}

TEST(BackupEvent, WritesTheControlSlotThenItsComponentsInEachFileInTurn) {
  TestWorkspace tw;
  auto& ws = tw.ws();
  for (int i = 1; i <= 6; ++i) MakeComponent(ws);
  int control = MakeControl(ws, {5, 6}, kKindMultiSection, 1);
  ASSERT_EQ(control, 7);
  ForgetKnownRecords(ws);
  Written written;
  RecordWrites(ws, written);
  ASSERT_TRUE(BackupEvent(ws, control));
  Written expected;
  // Expected order: for each data file in turn, the control slot 7 first and then components 5 and
  // 6.
  for (DataFile f : kAllDataFiles) {
    for (int s : {7, 5, 6}) expected.emplace_back(f, s);
  }
  EXPECT_EQ(written, expected);
}

// Sessions 1 and 2 of a multi-session event, two components each.
struct MultiSessionEvent {
  int c1, c2, c3, c4, control;
};

MultiSessionEvent MakeMultiSession(Workspace& ws) {
  MultiSessionEvent e{};
  e.c1 = MakeComponent(ws, {.part = 1});
  e.c2 = MakeComponent(ws, {.part = 1});
  e.c3 = MakeComponent(ws, {.part = 2});
  e.c4 = MakeComponent(ws, {.part = 2});
  e.control = MakeControl(ws, {e.c1, e.c2, e.c3, e.c4}, kKindMultiSession, 2);
  return e;
}

TEST(BackupEvent, AfterSetSessionTheFullComponentListIsSaved) {
  TestWorkspace tw;
  auto& ws = tw.ws();
  auto e = MakeMultiSession(ws);
  ASSERT_TRUE(LoadEvent(ws, e.control));
  // SetSession narrows the current event's section list to session 2, leaving c3 and c4.
  SetSession(ws, 2);
  EXPECT_EQ(ws.Current().SectionSlotCount, 2);
  EXPECT_EQ(ws.Current().SectionSlots(1), e.c3);
  EXPECT_EQ(ws.Current().SectionSlots(2), e.c4);

  ForgetKnownRecords(ws);
  Written written;
  RecordWrites(ws, written);
  ASSERT_TRUE(BackupEvent(ws, e.control));
  // Twenty writes are five records, the control and its four components, in each data file; the
  // stored control still lists all four sections despite the narrowed list in memory.
  EXPECT_EQ(written.size(), 20u);
  EventRecord rec;
  ASSERT_TRUE(ReadEventRecord(ws, e.control, rec));
  EXPECT_EQ(rec.SectionSlotCount, 4);
  EXPECT_EQ(rec.SectionSlots(1), e.c1);
  EXPECT_EQ(rec.SectionSlots(4), e.c4);
}

TEST(BackupEvent, NeverPutsBackAnotherEventsSessionList) {
  TestWorkspace tw;
  auto& ws = tw.ws();
  auto first = MakeMultiSession(ws);
  auto second = MakeMultiSession(ws);
  ASSERT_TRUE(LoadEvent(ws, first.control));
  SetSession(ws, 1);
  // CurrentEvent now names the second control, while the narrowed list in memory belongs to the
  // first; the backup must write the second control's own four-slot list.
  ws.CurrentEvent = second.control;  // as the details screen leaves a freshly combined event
  ASSERT_TRUE(BackupEvent(ws, second.control));
  EventRecord rec;
  ASSERT_TRUE(ReadEventRecord(ws, second.control, rec));
  EXPECT_EQ(rec.SectionSlots(1), second.c1);
  EXPECT_EQ(rec.SectionSlotCount, 4);
}

TEST(SetEventHeaders, TitleAndHeading) {
  struct Case {
    int kind;
    int16_t american, australian, multi;
    int method, scale, mode;
    std::string tail;
  };
  // Each case sets the kind, the regional flags and the scoring values on one component and gives
  // the text expected after the common title; values with no wording, as in the last case, show as
  // question marks.
  const Case cases[] = {
      {kKindComponent, 0, 0, 0, 0, 7, 0, " Section A Session 1 UK  Imps->WBF-DVPs Board"},
      {kKindMultiSession, kTrue, 0, 0, 1, 0, 2, " MultiSession American  Point a Board Match VP"},
      {kKindMultiSection, 0, kTrue, kTrue, 0, 9, 1,
       " MultiSection Session 1 Australian (Groups)  Imps Match IMP"},
      {kKindComponent, 0, kTrue, 0, 2, 0, 5, " Section A Session 1 Australian  ??????"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tail);
    TestWorkspace tw;
    auto& ws = tw.ws();
    int slot = MakeComponent(ws);
    auto& ev = ws.image.Event(slot);
    ev.EventKind = static_cast<uint8_t>(c.kind);
    ev.American = c.american;
    ev.Australian = c.australian;
    ev.AustralianMulti = c.multi;
    ev.ScoringMethod = static_cast<uint8_t>(c.method);
    ev.VPScale = static_cast<uint8_t>(c.scale);
    ev.ResultsMode = static_cast<uint8_t>(c.mode);
    SetEventHeaders(ws, slot);
    // The title is "Event", the slot number, three spaces and the heading, followed by the tail.
    EXPECT_EQ(ws.EventTitle, "Event 1   Riverside BC Club Teams 14/02/2026" + c.tail);
    EXPECT_EQ(ws.EventHeading, "Riverside BC Club Teams 14/02/2026");
  }
}

TEST(DeleteEvent, FreesTheSlotInTheEventsFileOnly) {
  TestWorkspace tw;
  auto& ws = tw.ws();
  int a = MakeComponent(ws);
  int b = MakeComponent(ws);
  const std::string names = testing::FileBytes(ws.startup.NamesFilePath);
  // Deleting clears SlotNumber and the first section slot in the stored record and marks the slot
  // unused in the image, while the names file keeps its bytes.
  ASSERT_TRUE(DeleteEvent(ws, a));
  EventRecord rec;
  ASSERT_TRUE(ReadEventRecord(ws, a, rec));
  EXPECT_EQ(rec.SlotNumber, 0);
  EXPECT_EQ(rec.SectionSlots(1), 0);
  EXPECT_EQ(ws.image.SlotInUse(a), 0);
  EXPECT_EQ(testing::FileBytes(ws.startup.NamesFilePath), names);
  // The freed slot is the first one CreateEvent finds, and the other event's record is untouched.
  ASSERT_TRUE(CreateEvent(ws));
  EXPECT_EQ(ws.CurrentEvent, a);
  ASSERT_TRUE(ReadEventRecord(ws, b, rec));
  EXPECT_EQ(rec.SlotNumber, b);
}

TEST(MultiPart, FindsTheControlEventListingASlot) {
  TestWorkspace tw;
  auto& ws = tw.ws();
  int a = MakeComponent(ws);
  int b = MakeComponent(ws);
  int lone = MakeComponent(ws);
  int control = MakeControl(ws, {a, b}, kKindMultiSection, 1);
  // MultiPart looks for a control event listing the slot; neither a component in no control nor a
  // control itself is found.
  SlotLookup found = MultiPart(ws, b);
  EXPECT_TRUE(found.found);
  EXPECT_EQ(found.slot, control);
  EXPECT_FALSE(MultiPart(ws, lone).found);
  EXPECT_FALSE(MultiPart(ws, control).found);
}

TEST(CombineEvents, BuildsTheControlRecordAndWritesOnlyItsEventsRecord) {
  TestWorkspace tw;
  auto& ws = tw.ws();
  int a = MakeComponent(ws, {.part = 2, .section = "N"});
  int b = MakeComponent(ws, {.part = 2, .section = "S"});
  ws.image.Event(a).HRTopAwardB = 2.5f;
  ws.image.Event(a).MissingTeams(1) = 4;
  ws.image.Event(a).CarryForward(1) = 3.0f;
  BackupEvent(ws, a);
  const auto boards_size = FileSize(ws.startup.BoardsFilePath);
  // The new control takes slot 3, and the last four arguments come out as TeamSlots 10,
  // SessionBoards 24, RoundCount 4 and TeamCount 6, as checked below.
  int control = CombineEvents(ws, {a, b}, kKindMultiSection, 1, 2, 10, 24, 4, 6);
  ASSERT_EQ(control, 3);
  // The current event stays on a, and the boards file keeps its size because only the control's
  // events record is written.
  EXPECT_EQ(ws.CurrentEvent, a);
  EXPECT_EQ(FileSize(ws.startup.BoardsFilePath), boards_size);
  EventRecord rec;
  ASSERT_TRUE(ReadEventRecord(ws, control, rec));
  EXPECT_EQ(rec.SlotNumber, control);
  EXPECT_EQ(rec.EventKind, kKindMultiSection);
  EXPECT_EQ(rec.SectionSlots(1), a);
  EXPECT_EQ(rec.SectionSlots(2), b);
  EXPECT_EQ(rec.SectionSlots(3), 0);
  EXPECT_EQ(rec.SectionSlotCount, 2);
  EXPECT_EQ(rec.TeamSlots, 10);
  EXPECT_EQ(rec.TeamCount, 6);
  EXPECT_EQ(rec.SessionBoards, 24);
  EXPECT_EQ(rec.RoundCount, 4);
  EXPECT_EQ(rec.LastRound, 4);
  EXPECT_EQ(rec.PartNumber, 2);
  EXPECT_EQ(rec.SectionName.Get(), "Multi");
  EXPECT_EQ(rec.EventName.Get(), "Club Teams");
  // HRTopAwardB and MissingTeams are taken from the first component, but CarryForward is set back
  // to 0.
  EXPECT_EQ(rec.HRTopAwardB, 2.5f);
  EXPECT_EQ(rec.MissingTeams(1), 4);
  EXPECT_EQ(rec.CarryForward(1), 0.0f);
  EXPECT_EQ(rec.DeductGreenAwards, kTrue);
  EXPECT_EQ(rec.StratLevel(50).Get(), "A");

  // A second combine of the same components, this time as two sessions, gives another control with
  // PartNumber 0.
  int sessions = CombineEvents(ws, {a, b}, kKindMultiSession, 2, 2, 10, 24, 8, 6);
  ASSERT_TRUE(ReadEventRecord(ws, sessions, rec));
  EXPECT_EQ(rec.PartNumber, 0);
  EXPECT_EQ(rec.SectionName.Get(), "N");  // as many sessions as components
}

// ValidComponents over hand-set per-slot tables: slots 1..8 are in use, session 1 unless set.
struct CheckCase {
  const char* name;
  std::vector<int> components;
  int kind;
  int sessions;
  int team_slots;
  int rounds;
  std::function<void(EventImage&)> setup;
  std::string message;  // empty = valid
};

TEST(ValidComponents, EachCheckShowsItsMessage) {
  // in_sessions returns a setup that gives slot i + 1 the session parts[i], so in_sessions({1, 1,
  // 2, 2}) puts slots 1 and 2 in session 1 and slots 3 and 4 in session 2.
  auto in_sessions = [](std::vector<int> parts) {
    return [parts](EventImage& img) {
      for (size_t i = 0; i < parts.size(); ++i) img.PartBySlot(static_cast<int>(i) + 1) = parts[i];
    };
  };
  // In the "odd" case, three sections are refused for their count alone; in the "one" case, an
  // empty list gets the more-than-one-section message rather than the odd-number one.
  const std::vector<CheckCase> cases = {
      {"valid sections", {1, 2}, 9, 1, 10, 4, nullptr, ""},
      {"odd", {1, 2, 3}, 9, 1, 15, 4, nullptr, "Error - Odd Number of Sections in Combined Event"},
      {"one", {}, 9, 1, 0, 4, nullptr, "Error - Combined Event must have more than 1 Section"},
      {"gone",
       {1, 2},
       9,
       1,
       10,
       4,
       [](EventImage& img) { img.SlotInUse(2) = 0; },
       "Component Event no longer exists"},
      {"member",
       {1, 2},
       9,
       1,
       10,
       4,
       [](EventImage& img) {
         // Slot 9 is made a control only through its kind and its second section slot, without
         // being marked in use, and that is enough for slot 2 to count as taken.
         img.KindBySlot(9) = 9;
         img.AllSectionSlots(2, 9) = 2;
       },
       "Error - Event 2 already part of Multi Event 9"},
      {"session numbers",
       {1, 2},
       9,
       1,
       10,
       4,
       in_sessions({1, 2}),
       "Error - Different Session numbers"},
      {"rounds",
       {1, 2},
       9,
       1,
       10,
       4,
       [](EventImage& img) { img.RoundsBySlot(2) = 5; },
       "Error - Different numbers of Rounds"},
      {"boards",
       {1, 2},
       9,
       1,
       10,
       4,
       [](EventImage& img) { img.BoardsBySlot(2) = 20; },
       "Error - Different BoardSets"},
      {"valid sessions", {1, 2, 3, 4}, 10, 2, 10, 8, in_sessions({1, 1, 2, 2}), ""},
      {"one session", {1, 2}, 10, 1, 10, 4, nullptr, "Multisession must have more than 1 Session"},
      {"session 13", {1, 2}, 10, 2, 10, 4, in_sessions({1, 13}), "Error - Session > 12"},
      {"session gap",
       {1, 2, 3, 4},
       10,
       3,
       10,
       8,
       in_sessions({1, 1, 3, 3}),
       "Error - Multisession must have Sessions 1,2... "},
      {"sections per session",
       {1, 2, 3, 4, 5, 6},
       10,
       2,
       15,
       8,
       in_sessions({1, 1, 1, 1, 2, 2}),
       "Error - Different number of Sections in each Session"},
      {"tables",
       {1, 2, 3, 4},
       10,
       2,
       10,
       8,
       [&](EventImage& img) {
         in_sessions({1, 1, 2, 2})(img);
         // Session 2 then has 5 + 7 = 12 team slots against 5 + 5 = 10 in session 1.
         img.TeamSlotsBySlot(4) = 7;
       },
       "Error - Sessions must have equal numbers of tables"},
      {"too many rounds", {1, 2}, 9, 1, 10, 21, nullptr, "Error - Number of Rounds > 20"},
      {"too many tables", {1, 2}, 9, 1, 501, 4, nullptr, "Error - Number of Tables > 500"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from its own workspace, with eight component slots filled by hand: 5 team
    // slots, 4 rounds and 24 boards each.
    TestWorkspace tw(false);
    auto& ws = tw.ws();
    for (int s = 1; s <= 8; ++s) {
      ws.image.SlotInUse(s) = static_cast<int16_t>(s);
      ws.image.KindBySlot(s) = kKindComponent;
      ws.image.TeamSlotsBySlot(s) = 5;
      ws.image.RoundsBySlot(s) = 4;
      ws.image.BoardsBySlot(s) = 24;
    }
    // The setup, where one is given, changes the tables before the check.
    if (c.setup) c.setup(ws.image);
    bool valid = ValidComponents(ws, true, c.components, c.kind, c.sessions,
                                 static_cast<int>(c.components.size()), c.team_slots, c.rounds);
    EXPECT_EQ(valid, c.message.empty());
    // A valid case shows no message at all, so the last message is empty.
    EXPECT_EQ(tw.ui().LastMessage(), c.message);
  }
}

TEST(ValidComponents, UnequalRoundsOrBoardSetsInASessionAskToContinue) {
  for (int answer : {kAnswerYes, kAnswerNo}) {
    TestWorkspace tw(false);
    auto& ws = tw.ws();
    for (int s = 1; s <= 4; ++s) {
      ws.image.SlotInUse(s) = static_cast<int16_t>(s);
      // Slots 1 and 2 form session 1, and slots 3 and 4 form session 2.
      ws.image.PartBySlot(s) = s <= 2 ? 1 : 2;
      ws.image.TeamSlotsBySlot(s) = 5;
      ws.image.RoundsBySlot(s) = 4;
      ws.image.BoardsBySlot(s) = 24;
    }
    ws.image.RoundsBySlot(1) = 3;
    ws.image.BoardsBySlot(1) = 18;  // same board set, rounds differ from the session's last
    ws.image.BoardsBySlot(4) = 32;  // board set 8 against 6
    tw.ui().Expect("Error - Sections within a Session must have same number of Rounds. Continue?",
                   answer);
    // Answering No to the rounds question ends the check with false, so the board-set question is
    // queued only when the first answer is Yes.
    if (answer == kAnswerYes) {
      tw.ui().Expect("Error - Boardsets must be identical throughout. Continue", kAnswerYes);
    }
    EXPECT_EQ(ValidComponents(ws, false, {1, 2, 3, 4}, kKindMultiSession, 2, 4, 10, 8),
              answer == kAnswerYes);
    EXPECT_TRUE(tw.ui().AllAnswered());
    // These are questions, not messages, so the message list stays empty.
    EXPECT_TRUE(tw.ui().messages().empty());
  }
}

TEST(RetrieveEvent, AControlEventWithAMissingComponentIsNotLoaded) {
  TestWorkspace tw;
  auto& ws = tw.ws();
  int a = MakeComponent(ws);
  int b = MakeComponent(ws);
  int lone = MakeComponent(ws);
  int control = MakeControl(ws, {a, b}, kKindMultiSection, 1);
  // Lone is loaded first so the test can see that a refused retrieve leaves it as the current
  // event.
  ASSERT_TRUE(LoadEvent(ws, lone));
  // The event list as last read: the control event lists a and b, and b is gone.
  for (int s : {a, b, lone, control}) ws.image.SlotInUse(s) = static_cast<int16_t>(s);
  ws.image.AllSectionSlots(1, control) = static_cast<int16_t>(a);
  ws.image.AllSectionSlots(2, control) = static_cast<int16_t>(b);
  ws.image.SlotInUse(b) = 0;
  // Retrieve checks the components before loading anything and refuses the control while b is
  // missing.
  EXPECT_FALSE(RetrieveEvent(ws, control));
  EXPECT_EQ(tw.ui().LastMessage(), "Component Event no longer exists");
  EXPECT_EQ(ws.CurrentEvent, lone);

  ws.image.SlotInUse(b) = static_cast<int16_t>(b);
  // With b back in use, the same call loads the control and sets the title, which starts with
  // "Event 4" and three spaces.
  EXPECT_TRUE(RetrieveEvent(ws, control));
  EXPECT_EQ(ws.CurrentEvent, control);
  EXPECT_EQ(ws.EventTitle.substr(0, 10), "Event " + std::to_string(control) + "   ");
}

TEST(SetMovementSetUpValues, ClearsTheComponentsMovementAndScores) {
  TestWorkspace tw(false);
  auto& ws = tw.ws();
  // Only the in-memory image of slot 3 is set up; no event is created there.
  ws.image.Event(3).Assigns(1, 1, 1) = 7;
  ws.image.Event(3).LastAssignedRound = 2;
  ws.image.Boards(3).Cell(2, 2).NSTeam = 5;
  SetMovementSetUpValues(ws, 3);
  const auto& ev = ws.image.Event(3);
  EXPECT_EQ(ev.EventKind, kKindComponent);
  EXPECT_EQ(ev.Assigns(1, 1, 1), 0);
  EXPECT_EQ(ev.LastAssignedRound, 0);
  // Match IMPs and match scores are reset to the kNoMatchImps and kNoMatchScore markers rather
  // than to 0, and contract scores are reset to kUnscored.
  EXPECT_EQ(ev.MatchIMPs(100, 20), kNoMatchImps);
  EXPECT_EQ(ev.MatchScoreX100(1, 1), kNoMatchScore);
  EXPECT_EQ(ws.image.Boards(3).Cell(2, 2).NSTeam, 0);
  EXPECT_EQ(ws.image.Contracts(3).Cell(64, 100).Score, kUnscored);
}

}  // namespace
}  // namespace swiss
