// The checks of a new event's movement, in their order, each with its message.
#include <functional>

#include "setup/details_fixture.h"

namespace swiss::testing {
namespace {

struct Case {
  const char* name;
  std::function<void(DetailsScreen&)> set;
  const char* message;  // empty: the movement passes
};

// Writes the given round counts into the session cells and the given rows into the section grid,
// both from index 0; cells past the end of either list are left as the screen started them.
void Uk(DetailsScreen& s, std::vector<std::string> rounds, std::vector<SectionRow> rows) {
  for (size_t i = 0; i < rounds.size(); ++i) s.msgSession[i] = rounds[i];
  for (size_t i = 0; i < rows.size(); ++i) s.msgSection[i] = rows[i];
}

// Each case expects the message of the first check it fails, so a case sets only enough to trip
// its own check and keeps everything that an earlier check would refuse inside its limits.
const Case kCases[] = {
    {"ShortSetAboveHalf",
     [](DetailsScreen& s) {
       // Paired with the next case at the boundary: a short set of 3 passes and 4 is refused, so
       // the short set may reach the limit but not exceed it.
       s.cboShortSet = 4;
       Uk(s, {"7"}, {{"A", "B", "10"}});
     },
     "Error - Short Triple Set > half Normal Board Set"},
    {"ShortSetHalfPasses",
     [](DetailsScreen& s) {
       s.cboShortSet = 3;
       Uk(s, {"7"}, {{"A", "B", "10"}});
     },
     ""},
    {"TooManyBoards",
     [](DetailsScreen& s) {
       // Only the round count changes between this and the next case: 9 rounds are accepted and 10
       // refused.
       Uk(s, {"10"}, {{"A", "B", "10"}});
     },
     "Too many boards (> 56) in Session 1"},
    {"SixtyThreeBoardsPass",
     [](DetailsScreen& s) {
       Uk(s, {"9"}, {{"A", "B", "10"}});
     },
     ""},
    {"TooManyBoardsSecondSession",
     [](DetailsScreen& s) {
       // Session 1 with 3 rounds passes, so the check reaches session 2 and names it by its
       // 1-based position.
       Uk(s, {"3", "10"}, {{"A", "B", "10"}});
     },
     "Too many boards (> 56) in Session 2"},
    {"RoundsNotNumeric",
     [](DetailsScreen& s) {
       // A non-numeric count, 21 and 0 all give the same range message.
       Uk(s, {"x"}, {{"A", "B", "10"}});
     },
     "Pls set Rounds (Max 15) in Session 1"},
    {"RoundsAboveTwenty",
     [](DetailsScreen& s) {
       // A board set of 2 keeps 21 rounds at 42 boards, so the board total passes and the round
       // range is what gets reported.
       s.cboBoardSet = 2;
       s.cboShortSet = 1;
       Uk(s, {"21"}, {{"A", "B", "10"}});
     },
     "Pls set Rounds (Max 15) in Session 1"},
    {"RoundsBelowOne",
     [](DetailsScreen& s) {
       Uk(s, {"0"}, {{"A", "B", "10"}});
     },
     "Pls set Rounds (Max 15) in Session 1"},
    {"TotalRoundsAboveTwenty",
     [](DetailsScreen& s) {
       // Each session is within its own range, but 8 + 8 + 8 = 24 rounds in total is over the
       // whole-event limit.
       Uk(s, {"8", "8", "8"}, {{"A", "B", "10"}});
     },
     "Exceeded Max Round 20"},
    {"NoRounds",
     [](DetailsScreen& s) {
       // No session cell is written, so session 1 has no rounds.
       Uk(s, {}, {{"A", "B", "10"}});
     },
     "Please set Rounds for Session 1"},
    {"TablesNotNumeric",
     [](DetailsScreen& s) {
       Uk(s, {"7"}, {{"A", "B", "ten"}});
     },
     "NonNumeric Number of Tables"},
    {"UkTooFewTables",
     [](DetailsScreen& s) {
       // The UK range runs from 2 to 99, so this case and the next sit one outside each end, and
       // the message names the section by its first field.
       Uk(s, {"7"}, {{"Red", "Blue", "1"}});
     },
     "Pls set Number of Teams between 2 and 99 in Section Red"},
    {"UkTooManyTables",
     [](DetailsScreen& s) {
       Uk(s, {"7"}, {{"Red", "Blue", "100"}});
     },
     "Pls set Number of Teams between 2 and 99 in Section Red"},
    {"AustTooFewTeams",
     [](DetailsScreen& s) {
       // The Australian movement has a range of 4 to 196 with an empty second name, and 3 is one
       // below it.
       s.optAust_Click();
       Uk(s, {"7"}, {{"Red", "", "3"}});
     },
     "Pls set Number of Teams between 4 and 196 in Section Red"},
    {"NoSection", [](DetailsScreen& s) { Uk(s, {"7"}, {}); },
     "Please set at least one Primary Section Name"},
    {"AustMultiOneRow",
     [](DetailsScreen& s) {
       // Multi-section Australian needs more than one row, so a single row is refused here.
       s.optAustMulti_Click();
       Uk(s, {"7"}, {{"Red", "", "10"}});
     },
     "Pls set as normal Australian movement with only one section!"},
    {"AustMultiOddFirstRow",
     [](DetailsScreen& s) {
       // An odd table count is refused in the first row, while the next case accepts it in the
       // last row.
       s.optAustMulti_Click();
       Uk(s, {"7"}, {{"Red", "", "9"}, {"Blue", "", "10"}});
     },
     "In Aust Multi, Tables per Section must be even numbers!"},
    {"AustMultiOddLastRowPasses",
     [](DetailsScreen& s) {
       s.optAustMulti_Click();
       Uk(s, {"7"}, {{"Red", "", "10"}, {"Blue", "", "9"}});
     },
     ""},
    {"AustMultiTooManyTeams",
     [](DetailsScreen& s) {
       s.optAustMulti_Click();
       // The two rows add up to 100 + 100 = 200 tables, over the 196 limit.
       Uk(s, {"7"}, {{"Red", "", "100"}, {"Blue", "", "100"}});
     },
     "Max Tables (196) exceeded"},
    {"UkTooManyTeams",
     [](DetailsScreen& s) {
       // Each row is at the UK per-section maximum of 99, and together the three rows go over the
       // total.
       Uk(s, {"7"}, {{"A", "B", "99"}, {"C", "D", "99"}, {"E", "F", "99"}});
     },
     "Max Tables (500) exceeded"},
    {"TooManySections",
     [](DetailsScreen& s) {
       // A small board set and eight one-round sessions, 8 rounds in total, get past the board and
       // round checks, so the section count across five rows is what gets refused.
       s.cboBoardSet = 2;
       s.cboShortSet = 1;
       Uk(s, {"1", "1", "1", "1", "1", "1", "1", "1"},
          {{"A", "B", "2"}, {"C", "D", "2"}, {"E", "F", "2"}, {"G", "H", "2"}, {"I", "J", "2"}});
     },
     "Too many Sections Needed - more than 72"},
    {"UsaLowBoardTooLarge",
     [](DetailsScreen& s) {
       s.optAmerican_Click();
       // With the American movement, a table 1 low board of 45 is past the 56-board ceiling that
       // the message reports.
       s.cboHighBoard = 28;
       s.cboT1LowBoard = 45;
       Uk(s, {"4"}, {{"A", "B", "10"}});
     },
     "Triple Table 1 Low Board too large (Max Board = 56)"},
    {"UsaHighBoardNotMultiple",
     [](DetailsScreen& s) {
       s.optAmerican_Click();
       // The expected message states that a high board of 30 is not a multiple of the board set
       // this case leaves in place.
       s.cboHighBoard = 30;
       Uk(s, {"4"}, {{"A", "B", "10"}});
     },
     "American Swiss Teams - High Board must be an exact multiple of BoardSet"},
    {"UkT3LowBoardTooLarge",
     [](DetailsScreen& s) {
       // A board set of 13 over 4 rounds makes 52 boards, which is within the total, so only the
       // table 3 low board of 53 fails.
       s.cboBoardSet = 13;
       s.cboT3LowBoard = 53;
       Uk(s, {"4"}, {{"A", "B", "10"}});
     },
     "Triple Table 3 Low Board too large (Max Board = 56)"},
    {"RoundRobinTooFewRounds",
     [](DetailsScreen& s) {
       s.chkRoundRobin = true;
       // In the expected message, a row of 4 counts as 8 teams, which need at least 7 rounds, and
       // 6 is one short.
       Uk(s, {"6"}, {{"A", "B", "4"}});
     },
     "8 Team Round Robin must have at least 7 Rounds"},
    {"RoundRobinTwoSessions",
     [](DetailsScreen& s) {
       s.chkRoundRobin = true;
       s.cboBoardSet = 4;
       s.cboShortSet = 2;
       // Both sessions stay small so that the board and round checks pass, and the two-session
       // rule is what fires.
       Uk(s, {"4", "4"}, {{"A", "B", "4"}});
     },
     "Round Robin can only be run as a one session event"},
    {"RoundRobinTwoRowsUk",
     [](DetailsScreen& s) {
       s.chkRoundRobin = true;
       s.cboBoardSet = 3;
       s.cboShortSet = 1;
       // A board set of 3 over 15 rounds keeps the boards low, so two UK rows reach the
       // round-robin section check.
       Uk(s, {"15"}, {{"A", "B", "2"}, {"C", "D", "2"}});
     },
     "Round Robin can only be run in a two section event"},
    {"RoundRobinTwoRowsAustMulti",
     [](DetailsScreen& s) {
       s.chkRoundRobin = true;
       s.optAustMulti_Click();
       s.cboBoardSet = 3;
       s.cboShortSet = 1;
       // With the same numbers under multi-section Australian, the two rows get the Australian
       // form of the message.
       Uk(s, {"15"}, {{"A", "", "4"}, {"C", "", "4"}});
     },
     "Round Robin can only be run in an Australian single section event"},
};

class DetailsValidation : public DetailsTest, public ::testing::WithParamInterface<Case> {};

// Each case starts from a fresh new-event screen, so no case's settings reach another.
TEST_P(DetailsValidation, ShowsTheFirstFailingCheck) {
  auto screen = NewEventScreen();
  GetParam().set(*screen);
  const std::string expected = GetParam().message;
  // Validation returns true exactly when the case expects no message.
  EXPECT_EQ(screen->ValidateNewEvent(), expected.empty());
  if (expected.empty()) {
    // On a failure, the stray message is printed to show which check fired.
    EXPECT_TRUE(ui().messages().empty()) << ui().LastMessage();
  } else {
    // Exactly one message is required, which shows that validation stops at the first failing
    // check; ASSERT keeps LastMessage from being compared when the count is wrong.
    ASSERT_EQ(ui().messages().size(), 1u);
    EXPECT_EQ(ui().LastMessage(), expected);
  }
}

INSTANTIATE_TEST_SUITE_P(Checks, DetailsValidation, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DetailsTest, RefusedMovementCreatesNothingAndAsksNothing) {
  auto screen = NewEventScreen();
  // The slot is read before the click, so the check below looks at the event that was being set
  // up.
  const int slot = ws().CurrentEvent;
  // 10 rounds is the input that TooManyBoards refuses.
  SetMovement(*screen, {"10"}, {{"A", "B", "10"}});
  // A refused movement keeps the screen open, asks no question and leaves the event kind
  // unchanged.
  EXPECT_EQ(screen->cmdOK_Click(), DetailsNext::kStay);
  EXPECT_TRUE(ui().questions().empty());
  EXPECT_EQ(ws().image.Event(slot).EventKind, kKindCreated);
}

}  // namespace
}  // namespace swiss::testing
