// Creating a new event from the details screen: components, their team numbers and rounds, the
// control event, the confirmation text and the round-robin draw.
#include <set>

#include "setup/details_fixture.h"
#include "store/data_files.h"

namespace swiss::testing {
namespace {

// The lines are joined with CRLF between them and none after the last, so Lines({"a"}) is "a" and
// an empty list gives "".
std::string Lines(std::vector<std::string> lines) {
  std::string out;
  for (size_t i = 0; i < lines.size(); ++i) out += (i ? "\r\n" : "") + lines[i];
  return out;
}

// Two sessions of 7 and 6 rounds, with one section row (primary Red, mirror Blue, 10 tables), give
// one component per session and side, slots 1 to 4, with the control event in slot 5. The board
// figures follow from 7-board matches: 7 × 7 = 49 for session 1 and 6 × 7 = 42 for session 2.
TEST_F(DetailsTest, UkTwoSessionsMakeFourComponentsAndAMultiSessionControl) {
  auto screen = NewEventScreen();
  screen->txtClubName = "Harrow Club";
  screen->txtEventName = "Winter Swiss";
  SetMovement(*screen, {"7", "6"}, {{"Red", "Blue", "10"}});
  // The confirmation question is expected to carry this text and is answered Yes, which lets the
  // creation go ahead.
  ui().Expect(Lines({"Pls confirm the movement:", "", "UK Style", "",
                     "Bridge Score Entry (by Table Top Unit)", "Imps->VPs WBF-D VP Scale",
                     "- Maximum Teams = 20", "- 7 Board Matches",
                     "- 3 Board Matches in Short Triple", "- Triple Table 3 uses Boards 49 onwards",
                     "- Session 1: 7 Rounds, Boards 1 - 49 in use",
                     "- Session 2: 6 Rounds, Boards 1 - 42 in use", "",
                     "(You may adjust for Missing Teams on the Assignments Screen later)"}),
              kAnswerYes);

  ASSERT_EQ(screen->cmdOK_Click(), DetailsNext::kEventList);
  EXPECT_EQ(ui().LastMessage(),
            "Events 1 2 3 4 combined to Multi Event 5 which will control the Event");
  EXPECT_EQ(screen->select_slot(), 5);
  EXPECT_EQ(screen->created_components(), (std::vector<int>{1, 2, 3, 4}));

  // triple_style is 1 for each primary (Red) component and 2 for each mirror (Blue).
  struct Expected {
    int slot, session, first_team, first_round, last_round, triple_style;
    const char* section;
  };
  // The mirror's first team is 12, one past the primary's 11 team slots. Session 2's rounds
  // continue from 8 to 13 after session 1's 7.
  for (const Expected& e :
       {Expected{1, 1, 1, 1, 7, 1, "Red"}, Expected{2, 1, 12, 1, 7, 2, "Blue"},
        Expected{3, 2, 1, 8, 13, 1, "Red"}, Expected{4, 2, 12, 8, 13, 2, "Blue"}}) {
    SCOPED_TRACE(e.slot);
    const auto& ev = ws().image.Event(e.slot);
    EXPECT_EQ(ev.EventKind, kKindComponent);
    EXPECT_EQ(ev.PartNumber, e.session);
    EXPECT_EQ(ev.SectionName.Get(), e.section);
    EXPECT_EQ(ev.TeamSlots, 11);
    EXPECT_EQ(ev.TeamCount, 9);
    EXPECT_EQ(ev.FirstTeam, e.first_team);
    EXPECT_EQ(ev.FirstTable, 1);
    EXPECT_EQ(ev.FirstRound, e.first_round);
    EXPECT_EQ(ev.LastRound, e.last_round);
    EXPECT_EQ(ev.RoundCount, e.last_round - e.first_round + 1);
    EXPECT_EQ(ev.TripleStyle, e.triple_style);
    EXPECT_EQ(ev.BoardSet, 7);
    // HighBoard 91 below is 49 + 42, the boards of both sessions together.
    EXPECT_EQ(ev.SessionBoards, 7 * ev.RoundCount);
    EXPECT_EQ(ev.HighBoard, 91);
    EXPECT_EQ(ev.Triple3LowBoard, 49);
    EXPECT_EQ(ev.TripleLowBoard, 1);
    EXPECT_EQ(ev.EventName.Get(), "Winter Swiss");
    EXPECT_EQ(ev.ClubName.Get(), "Harrow Club");
    EXPECT_EQ(ev.EventDate.Get(), "13/12/2026");
    // A newly created component holds no match score, no match IMPs and no scored contract; cells
    // (3,2) and (5,3) are sample positions.
    EXPECT_EQ(ev.MatchScoreX100(3, 2), kNoMatchScore);
    EXPECT_EQ(ev.MatchIMPs(3, 2), kNoMatchImps);
    EXPECT_EQ(ws().image.Contracts(e.slot).Cell(5, 3).Score, kUnscored);
  }
  // The control event's totals follow from its components: 22 team slots = 2 × 11, 13 rounds = 7 +
  // 6, 2 parts, 4 section slots and 49 session boards.
  const auto& control = ws().image.Event(5);
  EXPECT_EQ(control.EventKind, kKindMultiSession);
  EXPECT_EQ(control.TeamSlots, 22);
  EXPECT_EQ(control.TeamCount, 20);
  EXPECT_EQ(control.RoundCount, 13);
  EXPECT_EQ(control.PartCount, 2);
  EXPECT_EQ(control.SectionSlotCount, 4);
  EXPECT_EQ(control.SessionBoards, 49);
  for (int j = 1; j <= 4; ++j) EXPECT_EQ(control.SectionSlots(j), j);
  // After the four component slots, the next section slot entry is 0.
  EXPECT_EQ(control.SectionSlots(5), 0);

  // The movement chosen becomes the next event's default.
  EXPECT_EQ(settings().GetInt("ST", "Event Details", "cboBoardSet", 0), 7);
  // The triple-table low board is stored as text, and optAust is stored as false because the UK
  // movement was chosen.
  EXPECT_EQ(settings().Get("ST", "Event Details", "cboT3LowBoard"), "49");
  EXPECT_FALSE(settings().GetBool("ST", "Event Details", "optAust", true));
}

// Typing 15 tables gives "Maximum Teams = 16", and each of the two components gets 9 team slots,
// so the mirror's first team is 10. With one session the control, slot 3, is a multi-section event
// with 16 teams and 18 team slots (2 × 9).
TEST_F(DetailsTest, AustralianTablesAreRaisedToEvenAndHalved) {
  auto screen = NewEventScreen();
  screen->optAust_Click();
  SetMovement(*screen, {"7"}, {{"Red", "ignored", "15"}});
  ui().Expect("", kAnswerYes);
  ASSERT_EQ(screen->cmdOK_Click(), DetailsNext::kEventList);
  EXPECT_NE(ui().questions().at(0).find("AUSTRALIAN Style"), std::string::npos);
  EXPECT_NE(ui().questions().at(0).find("- Maximum Teams = 16"), std::string::npos);
  for (int slot : {1, 2}) {
    const auto& ev = ws().image.Event(slot);
    EXPECT_EQ(ev.TeamSlots, 9);
    EXPECT_EQ(ev.SectionName.Get(), "Red");  // the mirror takes the primary's name
    EXPECT_TRUE(IsTrue(ev.Australian));
    EXPECT_FALSE(IsTrue(ev.AustralianMulti));
  }
  EXPECT_EQ(ws().image.Event(2).FirstTeam, 10);
  EXPECT_EQ(ws().image.Event(3).EventKind, kKindMultiSection);
  EXPECT_EQ(ws().image.Event(3).TeamCount, 16);
  EXPECT_EQ(ws().image.Event(3).TeamSlots, 18);
}

// ValidateNewEvent has to succeed before ConfirmationText is read. With tables of 10 and 9, the
// groups line shows 10 twice and the maximum is 20.
TEST_F(DetailsTest, AustralianMultiConfirmationListsTheGroups) {
  auto screen = NewEventScreen();
  screen->optAustMulti_Click();
  SetMovement(*screen, {"7"}, {{"Red", "", "10"}, {"Blue", "", "9"}});
  ASSERT_TRUE(screen->ValidateNewEvent());
  EXPECT_EQ(screen->ConfirmationText(),
            Lines({"Pls confirm the movement:", "", "AUSTRALIAN Multi Style", "",
                   "Bridge Score Entry (by Table Top Unit)", "Imps->VPs WBF-D VP Scale",
                   "- Aust Multi Groups =   10   10 ", "- Maximum Teams = 20", "- 7 Board Matches",
                   "- 3 Board Matches in Short Triple", "- Triple Table 3 uses Boards 49 onwards",
                   "- Session 1: 7 Rounds, Boards 1 - 49 in use", "",
                   "(You may adjust for Missing Teams on the Assignments Screen later)"}));
}

// With 4 rounds of 7-board matches, HighBoard is 28. The triple tables' board sets start at 29,
// then 7 apart at 36 and 43. Scoring 1 and ResultsMode 1 appear as manual IMP entry and BAM, and
// the same values are stored on the event.
TEST_F(DetailsTest, UsaConfirmationAndRecords) {
  auto screen = NewEventScreen();
  screen->optAmerican_Click();
  screen->cboHighBoard = 28;
  screen->cboT1LowBoard = 29;
  screen->cboScoring = 1;
  screen->ResultsMode = 1;
  SetMovement(*screen, {"4"}, {{"A", "B", "8"}});
  ui().Expect(Lines({"Pls confirm the movement:", "", "USA Style", "", "Manual IMP Entry",
                     "Point a Board (BAM)", "- Maximum Teams = 16", "- 7 Board Matches",
                     "- 3 Board Matches in Short Triple",
                     "- Triple Tables 5,6,7 use BoardSets starting 29,36,43",
                     "- Session 1: 4 Rounds, Boards 1 - 28 in play each round", "",
                     "(You may adjust for Missing Teams on the Assignments Screen later)"}),
              kAnswerYes);
  ASSERT_EQ(screen->cmdOK_Click(), DetailsNext::kEventList);
  const auto& ev = ws().image.Event(1);
  EXPECT_TRUE(IsTrue(ev.American));
  EXPECT_EQ(ev.HighBoard, 28);
  EXPECT_EQ(ev.TripleLowBoard, 29);
  EXPECT_EQ(ev.ScoringMethod, 1);
  EXPECT_EQ(ev.ResultsMode, 1);
  EXPECT_EQ(ws().image.Event(3).EventKind, kKindMultiSection);
}

// Setting cboT3LowBoard to 0 leaves the board number empty, so two spaces come before "as Triple
// Table 1". The round-robin line comes straight after the last session line and before the blank
// line.
TEST_F(DetailsTest, TripleTableThreeAsTableOneAndRoundRobinLines) {
  auto screen = NewEventScreen();
  screen->cboT3LowBoard = 0;
  screen->chkRoundRobin = true;
  SetMovement(*screen, {"7"}, {{"A", "B", "4"}});
  ASSERT_TRUE(screen->ValidateNewEvent());
  const std::string text = screen->ConfirmationText();
  EXPECT_NE(text.find("\r\n- Triple Table 3 uses Boards  as Triple Table 1\r\n"),
            std::string::npos);
  EXPECT_NE(text.find("in use\r\n- Round Robin Assigned\r\n\r\n(You may"), std::string::npos);
}

// Four tables seat eight teams over seven rounds.
TEST_F(DetailsTest, RoundRobinWithEightTeams) {
  auto screen = NewEventScreen();
  screen->chkRoundRobin = true;
  SetMovement(*screen, {"7"}, {{"A", "B", "4"}});
  ui().Expect("", kAnswerYes);
  ASSERT_EQ(screen->cmdOK_Click(), DetailsNext::kEventList);
  const auto& primary = ws().image.Event(1);
  const auto& mirror = ws().image.Event(2);
  std::set<std::pair<int, int>> met;
  // Team 8 sits North-South at table 1 in the primary and East-West there in the mirror in every
  // round.
  for (int round = 1; round <= 7; ++round) {
    SCOPED_TRACE(round);
    EXPECT_EQ(primary.Assigns(1, round, 1), 8);
    EXPECT_EQ(mirror.Assigns(1, round, 2), 8);
    std::set<int> seated;
    for (int table = 1; table <= 4; ++table) {
      const int ns = primary.Assigns(table, round, 1), ew = primary.Assigns(table, round, 2);
      const int first = primary.Assigns(table, round, 3);
      // Each round's board set starts at (round - 1) × 7 + 1, for example 15 in round 3, and every
      // table uses the same set.
      EXPECT_EQ(first, (round - 1) * 7 + 1);
      // The mirror swaps the primary's North-South and East-West teams at each table.
      EXPECT_EQ(mirror.Assigns(table, round, 1), ew);
      EXPECT_EQ(mirror.Assigns(table, round, 2), ns);
      EXPECT_EQ(mirror.Assigns(table, round, 3), first);
      seated.insert(ns);
      seated.insert(ew);
      met.insert({std::min(ns, ew), std::max(ns, ew)});
      for (int b = first; b < first + 7; ++b) {
        // Each board cell records the North-South team at that table, so the mirror's cell holds
        // the primary's East-West team.
        EXPECT_EQ(ws().image.Boards(1).Cell(b, table).NSTeam, ns);
        EXPECT_EQ(ws().image.Boards(2).Cell(b, table).NSTeam, ew);
      }
    }
    // All eight teams are seated in every round, each exactly once.
    EXPECT_EQ(seated, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  }
  EXPECT_EQ(met.size(), 28u);  // every pair of the eight teams meets once
  EXPECT_EQ(primary.LastAssignedRound, 7);
  EXPECT_EQ(ws().image.Event(3).LastAssignedRound, 7);  // taken from the first component
}

TEST_F(DetailsTest, ThirtyFirstOfFebruaryIsRefused) {
  auto screen = NewEventScreen();
  // The day and month are list positions, so 30 is day "31" (the day list starts at "01") and 1 is
  // the second month.
  screen->cboDay = 30;
  screen->cboMonth = 1;
  SetMovement(*screen, {"7"}, {{"A", "B", "4"}});
  ui().Expect("", kAnswerYes);
  // The invalid date keeps the screen open, and the only message is "Invalid date".
  EXPECT_EQ(screen->cmdOK_Click(), DetailsNext::kStay);
  EXPECT_EQ(ui().messages(), std::vector<std::string>{"Invalid date"});
  // Nothing is written: the event keeps its created kind, slot 0 and a blank date, and no movement
  // default is saved.
  const auto& ev = ws().image.Event(1);
  EXPECT_EQ(ev.EventKind, kKindCreated);
  EXPECT_EQ(ev.SlotNumber, 0);
  EXPECT_TRUE(ev.EventDate.Blank());
  auto on_disk = std::make_unique<EventRecord>();
  // The check passes whether the record cannot be read or still has slot 0.
  EXPECT_FALSE(ReadEventRecord(ws(), 1, *on_disk) && on_disk->SlotNumber != 0);
  EXPECT_FALSE(settings().Has("ST", "Event Details", "cboBoardSet"));
}

// Answering No to the confirmation returns kStay, and no slot or component is created.
TEST_F(DetailsTest, AnsweringNoCreatesNothing) {
  auto screen = NewEventScreen();
  SetMovement(*screen, {"7"}, {{"A", "B", "4"}});
  ui().Expect("", kAnswerNo);
  EXPECT_EQ(screen->cmdOK_Click(), DetailsNext::kStay);
  EXPECT_EQ(ws().image.Event(1).SlotNumber, 0);
  EXPECT_TRUE(screen->created_components().empty());
}

}  // namespace
}  // namespace swiss::testing
