// Match adjustments and weighted scores kept in a section record.
#include "scoring/adjustments.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "scoring/adjustments_model.h"
#include "scoring/split_score_report.h"
#include "support/test_workspace.h"

namespace swiss {
namespace {

// Legality check handed to SplitScoreSet that accepts every score, so the cases using it turn only
// on percentages, slot limits and sides.
bool AnyScore(int, int) { return true; }

// Rows fill the box from index 0 in the order given; positions past the list keep whatever a
// default WeightedScoresBox holds.
WeightedScoresBox Box(std::initializer_list<WeightedScoreRow> rows) {
  WeightedScoresBox box;
  size_t i = 0;
  for (const auto& r : rows) box[i++] = r;
  return box;
}

// Each side must reach 100 percent: NS gets 60 from its own row plus 40 from the Both row, and EW
// likewise gets 60 + 40, so the set is accepted.
TEST(WeightedScores, MixedSidesAddingToHundredAreStored) {
  EventRecord sec;
  auto box = Box({{"60", "420", "NS"}, {"40", "-50", "Both"}, {"60", "420", "EW"}});
  // Board 3, table 7; the result code is 8000 plus the 1-based slot taken, here the first free
  // slot of an empty section.
  SplitScoreResult r = SplitScoreSet(sec, box, 3, 7, AnyScore);
  ASSERT_TRUE(r.stored) << r.error;
  EXPECT_EQ(r.code, "8001");
  const SplitSlot& s = sec.SplitSlots(1);
  EXPECT_TRUE(IsTrue(s.InUse));
  EXPECT_EQ(s.Board, 3);
  EXPECT_EQ(s.Table, 7);
  EXPECT_EQ(s.Entries(1).Weight, 60);
  // Sides are kept as four-character fixed text, so NS and EW read back padded with two spaces
  // while Both fills the field.
  EXPECT_EQ(s.Entries(1).Side.Raw(), "NS  ");
  EXPECT_EQ(s.Entries(2).Score, -50);
  EXPECT_EQ(s.Entries(2).Side.Raw(), "Both");
  EXPECT_EQ(s.Entries(3).Side.Raw(), "EW  ");
  EXPECT_EQ(s.Entries(4).Weight, 0);  // incomplete rows are unused
}

// One 100 percent Both row reaches 100 for NS and EW at once, which is enough to be stored as a
// weighted score.
TEST(WeightedScores, SingleRowForBothSidesIsAPlainScoreKeptWeighted) {
  EventRecord sec;
  EXPECT_TRUE(SplitScoreSet(sec, Box({{"100", "-100", "Both"}}), 1, 1, AnyScore).stored);
}

TEST(WeightedScores, RefusalsStoreNothing) {
  struct Case {
    WeightedScoresBox box;
    const char* error;
  };
  // Rejects only 620, so the first case, whose single row already sums to 100 for both sides,
  // fails on legality alone.
  auto not_620 = [](int score, int) { return score != 620; };
  // The percentage refusals: 60 + 30 = 90 for both sides; NS 60 + 40 = 100 but EW only 40; and 50
  // + 50 where the abc row is dropped, leaving 50.
  const Case cases[] = {
      {Box({{"100", "620", "Both"}}), "Illegal Score"},
      {Box({{"60", "420", "Both"}, {"30", "-50", "Both"}}),
       "Please assign NS/EW Percents to 100% in the Weighted Scores box"},
      // NS reaches 100 but EW only 40.
      {Box({{"60", "420", "NS"}, {"40", "-50", "Both"}}),
       "Please assign NS/EW Percents to 100% in the Weighted Scores box"},
      // A row without a numeric score takes no part.
      {Box({{"50", "abc", "Both"}, {"50", "420", "Both"}}),
       "Please assign NS/EW Percents to 100% in the Weighted Scores box"},
  };
  for (const Case& c : cases) {
    EventRecord sec;
    SplitScoreResult r = SplitScoreSet(sec, c.box, 2, 4, not_620);
    EXPECT_FALSE(r.stored);
    EXPECT_EQ(r.error, c.error);
    // A refused set leaves the section's first slot unused, so nothing partial is written before
    // the checks pass.
    EXPECT_FALSE(IsTrue(sec.SplitSlots(1).InUse));
  }
}

// A section holds five weighted scores; a board and table that already has a slot goes back into
// that same slot.
TEST(WeightedScores, SixthInSectionIsRefusedButReplacingReusesTheSlot) {
  EventRecord sec;
  auto box = Box({{"100", "420", "Both"}});
  for (int t = 1; t <= 5; ++t) {
    // Tables 1 to 5 take slots 1 to 5 in turn, giving codes 8001 to 8005.
    EXPECT_EQ(SplitScoreSet(sec, box, 1, t, AnyScore).code, std::to_string(8000 + t));
  }
  SplitScoreResult sixth = SplitScoreSet(sec, box, 1, 6, AnyScore);
  EXPECT_FALSE(sixth.stored);
  EXPECT_EQ(sixth.error, "Maximum of 5 artificial scores");
  // Table 3 again: its own slot is freed first and taken again.
  SplitScoreResult again = SplitScoreSet(sec, Box({{"100", "-50", "Both"}}), 1, 3, AnyScore);
  // 8003 shows table 3 went back to slot 3 instead of being refused as a sixth, and the next check
  // shows its entry was overwritten.
  EXPECT_EQ(again.code, "8003");
  EXPECT_EQ(sec.SplitSlots(3).Entries(1).Score, -50);
}

TEST(WeightedScores, ShowFillsTheBoxAndDeleteFreesTheSlot) {
  testing::TestWorkspace tw(false);
  EventRecord sec;
  SplitScoreSet(sec, Box({{"60", "420", "NS"}, {"40", "-50", "Both"}, {"60", "420", "EW"}}), 3, 7,
                AnyScore);
  WeightedScoresBox box;
  // Show finds the slot by board and table, writes each entry back as text into the box's percent,
  // score and side fields, and returns true when the slot exists.
  ASSERT_TRUE(SplitScoreShow(tw.ui(), sec, 3, 7, box));
  EXPECT_EQ(box[0].cboPercent, "60");
  EXPECT_EQ(box[0].txtAssignedScore, "420");
  EXPECT_EQ(box[0].cboNSEWScore, "NS");
  EXPECT_EQ(box[2].cboNSEWScore, "EW");
  // An unused entry shows as weight 0, an empty score and side Both.
  EXPECT_EQ(box[3].cboPercent, "0");
  EXPECT_EQ(box[3].txtAssignedScore, "");
  EXPECT_EQ(box[3].cboNSEWScore, "Both");

  // Once the slot is freed, Show returns false and reports through the UI instead of filling the
  // box.
  SplitScoreDelete(sec, 3, 7);
  EXPECT_FALSE(SplitScoreShow(tw.ui(), sec, 3, 7, box));
  EXPECT_EQ(tw.ui().LastMessage(), "This is not an Assigned Score");
}

TEST(MatchAdjusts, ListRunsFromZeroThenDownFromTheTop) {
  // The list is 0 first, then the maximum down to 0.5 in half steps, then -0.5 down to minus the
  // maximum: 1 + 40 + 40 = 81 texts for a maximum of 20, with index 40 at 20 - 39 x 0.5 = 0.5.
  auto texts = AdjustListTexts(20);
  ASSERT_EQ(texts.size(), 81u);
  EXPECT_EQ(texts[0], "0");
  EXPECT_EQ(texts[1], "20");
  EXPECT_EQ(texts[2], "19.5");
  EXPECT_EQ(texts[40], "0.5");
  EXPECT_EQ(texts[41], "-0.5");
  EXPECT_EQ(texts[80], "-20");
  // The maximum depends on both arguments; a combination not recognised yields no value.
  EXPECT_EQ(AdjustListMax(0, 2), 30);
  EXPECT_EQ(AdjustListMax(1, 7), 30);
  EXPECT_EQ(AdjustListMax(0, 6), 20);
  EXPECT_EQ(AdjustListMax(0, 9), std::nullopt);
}

TEST(MatchAdjusts, AdjustmentBeyondTheScaleIsRefusedAndTheListReturnsToZero) {
  testing::TestWorkspace tw(false);
  EventRecord sec;
  MatchAdjustLists lists{"2", "0"};
  bool suppress = false;
  // NS at 19 plus 2 gives 21, past the maximum of 20: the call still returns true but shows the
  // message, puts the NS list back to 0, raises suppress and stores nothing.
  EXPECT_TRUE(MatchAdjustSet(tw.ui(), sec, 5, 2, 20, 19, 1, lists, suppress));
  EXPECT_EQ(tw.ui().LastMessage(), "Invalid NS Adjust");
  EXPECT_EQ(lists.cboNSAdjust, "0");
  EXPECT_TRUE(suppress);
  EXPECT_FALSE(IsTrue(sec.MatchAdjusts(1).InUse));

  // While suppressed the handler does nothing at all.
  lists = {"1", "1"};
  // With suppress raised the handler returns false at once, so a list reset made by the handler is
  // not handled again; the caller has to clear the flag itself.
  EXPECT_FALSE(MatchAdjustSet(tw.ui(), sec, 5, 2, 20, 10, 10, lists, suppress));

  lists = {"0", "-2"};
  suppress = false;
  // EW at 1 with -2 would leave EW at -1, below the bottom of the scale, and is refused the same
  // way.
  MatchAdjustSet(tw.ui(), sec, 5, 2, 20, 19, 1, lists, suppress);
  EXPECT_EQ(tw.ui().LastMessage(), "Invalid EW Adjust");
}

TEST(MatchAdjusts, ChangingOneSideChecksTheMatchWithoutTheAdjustmentItReplaces) {
  testing::TestWorkspace tw(false);
  EventRecord sec;
  bool suppress = false;
  // A 13-7 match; NS +5 makes it 18-7 on the screen.
  MatchAdjustLists lists{"5", "0"};
  // The match values passed are the ones on screen, which already include any stored adjustment
  // for this table.
  MatchAdjustSet(tw.ui(), sec, 2, 1, 20, 13, 7, lists, suppress);
  ASSERT_TRUE(IsTrue(sec.MatchAdjusts(1).InUse));
  lists = {"5", "-1"};
  // The stored NS 5 is taken out before checking: 18 - 5 + 5 = 18 stays within 20, while adding 5
  // to the shown 18 would give 23 and be refused; EW 7 - 1 = 6 is fine.
  MatchAdjustSet(tw.ui(), sec, 2, 1, 20, 18, 7, lists, suppress);
  EXPECT_TRUE(tw.ui().messages().empty());
  EXPECT_EQ(sec.MatchAdjusts(1).NSAdjust, 5.0f);
  EXPECT_EQ(sec.MatchAdjusts(1).EWAdjust, -1.0f);
  // And the reverse: a valid EW adjustment stays when NS changes (18-6 shown).
  lists = {"4", "-1"};
  // NS changes from 5 to 4 against the shown 18, checked as 18 - 5 + 4 = 17, and the stored EW -1
  // is kept.
  MatchAdjustSet(tw.ui(), sec, 2, 1, 20, 18, 6, lists, suppress);
  EXPECT_TRUE(tw.ui().messages().empty());
  EXPECT_EQ(sec.MatchAdjusts(1).NSAdjust, 4.0f);
  EXPECT_EQ(sec.MatchAdjusts(1).EWAdjust, -1.0f);
}

TEST(MatchAdjusts, TwentyFirstIsRefusedAndChangingReusesTheEntry) {
  testing::TestWorkspace tw(false);
  EventRecord sec;
  bool suppress = false;
  // Tables 1 to 20 each take the next entry, filling all twenty; the second argument 3 is the same
  // for all.
  for (int t = 1; t <= 20; ++t) {
    MatchAdjustLists lists{"1", "-0.5"};
    MatchAdjustSet(tw.ui(), sec, t, 3, 20, 10, 10, lists, suppress);
  }
  EXPECT_TRUE(tw.ui().messages().empty());
  MatchAdjustLists lists{"1", "0"};
  // A twenty-first table finds no free entry and is refused with the message.
  MatchAdjustSet(tw.ui(), sec, 21, 3, 20, 10, 10, lists, suppress);
  EXPECT_EQ(tw.ui().LastMessage(), "Exceeded maximum Match adjusts per Section - 20");

  tw.ui().ClearMessages();
  lists = {"2", "-2"};
  // Table 7 already has an entry, so the new values replace it in place, here entry 7, without
  // needing a free one.
  MatchAdjustSet(tw.ui(), sec, 7, 3, 20, 10, 10, lists, suppress);
  EXPECT_TRUE(tw.ui().messages().empty());
  EXPECT_EQ(sec.MatchAdjusts(7).Table, 7);
  EXPECT_EQ(sec.MatchAdjusts(7).NSAdjust, 2.0f);
  EXPECT_EQ(sec.MatchAdjusts(7).EWAdjust, -2.0f);

  // Both lists back at 0: the entry is freed and nothing stored.
  lists = {"0", "0"};
  // With both lists at 0 the entry is released and the call still reports true.
  EXPECT_TRUE(MatchAdjustSet(tw.ui(), sec, 7, 3, 20, 10, 10, lists, suppress));
  EXPECT_FALSE(IsTrue(sec.MatchAdjusts(7).InUse));
}

TEST(MatchAdjusts, ShowSetsTheListsOnlyToValuesTheyHold) {
  EventRecord sec;
  // Stored in entry 4, not entry 1: Show looks up the matching table and key rather than a fixed
  // position.
  sec.MatchAdjusts(4) = MatchAdjust{kTrue, 5, 2, 1.5f, -0.3f};
  MatchAdjustLists lists{"7", "7"};
  bool suppress = false;
  // NS 1.5 is a list value and is shown; EW -0.3 is not a multiple of 0.5, so that list is set to
  // 0. Show leaves suppress as it was.
  MatchAdjustShow(sec, 5, 2, 20, lists, suppress);
  EXPECT_EQ(lists.cboNSAdjust, "1.5");
  EXPECT_EQ(lists.cboEWAdjust, "0");  // not a multiple of 0.5
  EXPECT_FALSE(suppress);
  // No entry matches key 3, so NS goes back to 0.
  MatchAdjustShow(sec, 5, 3, 20, lists, suppress);
  EXPECT_EQ(lists.cboNSAdjust, "0");
}

TEST(AdjustmentsModel, StoresForTheDisplayedTableAndReportsTheChange) {
  testing::TestWorkspace tw(false);
  Workspace& ws = tw.ws();
  ScoreAdjustmentsModel model(ws);
  int changes = 0;
  model.on_changed = [&] { ++changes; };
  // Refused with a message; 5 is accepted and the list's top entry, right after 0, becomes 30.
  EXPECT_FALSE(model.SetScale(0, 12));
  EXPECT_EQ(tw.ui().LastMessage(), "Unrecognised VP Scale?");
  EXPECT_TRUE(model.SetScale(0, 5));
  EXPECT_EQ(model.adjust_list[1], "30");

  // Event 3, table 5, key 2; the match values 12 and 18 are the screen values the click checks
  // against, 12 + 3 = 15 within 30.
  model.SetTable(3, 5, 2);
  model.SetMatchValues(12, 18);
  model.lists = {"3", "0"};
  // The click stores into event 3's first match-adjust entry and fires on_changed once.
  model.cboNSAdjust_Click();
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(ws.image.Event(3).MatchAdjusts(1).NSAdjust, 3.0f);

  model.lists = {"9", "9"};
  // ShowAdjust overwrites the lists from the stored entry: NS 3 and EW 0.
  model.ShowAdjust();
  EXPECT_EQ(model.lists.cboNSAdjust, "3");
  EXPECT_EQ(model.lists.cboEWAdjust, "0");

  // The bridge rule by default: East-West cannot score 620 on board 2.
  model.box = Box({{"50", "-620", "Both"}, {"50", "420", "Both"}});
  // Board 2 refuses -620 under the default legality rule and on_changed does not fire; the same
  // rows on board 3 are stored in slot 1 for the displayed table 5, firing it.
  EXPECT_EQ(model.StoreWeightedScore(2).error, "Illegal Score");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(model.StoreWeightedScore(3).code, "8001");
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(ws.image.Event(3).SplitSlots(1).Table, 5);
}

// Binary mode keeps the CRLF line ends the reports write, so the comparisons see them unchanged.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(AssignedScoresReport, ListsTheWeightedScoresOfTheBoardsInRange) {
  testing::TestWorkspace tw(false);
  Workspace& ws = tw.ws();
  EventRecord& sec = ws.image.Event(2);
  // Board 3 at table 7 of event 2 records teams 5 and 12, which the report prints as NS5 and EW12.
  ws.image.Boards(2).Cell(3, 7) = BoardCell{5, 12, 0};
  SplitScoreSet(sec, Box({{"60", "420", "NS"}, {"40", "-50", "Both"}, {"60", "420", "EW"}}), 3, 7,
                AnyScore);
  SplitScoreSet(sec, Box({{"100", "110", "Both"}}), 9, 1, AnyScore);  // out of range

  std::string text = (tw.dir().path() / "a.txt").string();
  {
    // The writer lives only inside the braces, so it is destroyed before the file is read back.
    ReportWriter out(ReportFormat::kText);
    out.Open(text);
    // Section 2, boards 1 to 8: board 3's slot is listed with each used entry as percent, score
    // and side, while board 9 falls outside.
    PrintAssignedScores(ws, out, 2, 1, 8);
  }
  EXPECT_EQ(ReadFile(text),
            "Assigned Scores: \r\n\r\nBoard 3  NS5  EW12  60% Score = 420 to NS  40% Score = "
            "-50 to Both  60% Score = 420 to EW\r\n");

  std::string htm = (tw.dir().path() / "a.htm").string();
  {
    ReportWriter out(ReportFormat::kHtml);
    out.Open(htm);
    PrintAssignedScoresHTM(ws, out, 2, 1, 8);
  }
  EXPECT_EQ(ReadFile(htm),
            "<TABLE>\r\n<TR BGCOLOR=\"#FFFFFF\"><TH ALIGN=LEFT COLSPAN=6>Assigned Scores:</TH>"
            "</TR>\r\n<TR BGCOLOR=\"#FFFFFF\"><TD ALIGN=CENTER>Board 3</TD><TD ALIGN=CENTER>NS5"
            "</TD><TD ALIGN=CENTER>EW12</TD><TD ALIGN=LEFT>60% Score = 420 to NS</TD>"
            "<TD ALIGN=LEFT>40% Score = -50 to Both</TD><TD ALIGN=LEFT>60% Score = 420 to EW"
            "</TD></TR>\r\n</TABLE>\r\n");

  // Nothing in range: nothing written, no table opened.
  {
    ReportWriter out(ReportFormat::kHtml);
    out.Open(htm);
    // Boards 4 to 8 hold no weighted score and the file reads back empty, so opening it discarded
    // the earlier table too.
    PrintAssignedScoresHTM(ws, out, 2, 4, 8);
  }
  EXPECT_EQ(ReadFile(htm), "");
}

}  // namespace
}  // namespace swiss
