// Data texts in the HTML files the reports write: a team, a player, the event heading and the
// ranks note that look like markup show literally in every report and in the results page.
#include <gtest/gtest.h>

#include "output/html_escape.h"
#include "reports/history_report.h"
#include "reports/match_score_report.h"
#include "reports/rank_report.h"
#include "reports/report_files.h"
#include "reports/report_fixture.h"
#include "reports/report_run.h"

namespace swiss::testing {
namespace {

// Ampersand, angle brackets and double quotes become entity references; text without them comes
// back unchanged.
TEST(EscapeHtmlTest, MarkupCharactersBecomeReferences) {
  EXPECT_EQ(EscapeHtml("Smith & Co <b>\"x\""), "Smith &amp; Co &lt;b&gt;&quot;x&quot;");
  EXPECT_EQ(EscapeHtml("Ann Able"), "Ann Able");
}

// Puts markup into team 1's name, its first player, the ranks note and the event heading, and
// turns team names on so the name shows.
class HtmlEscapeTest : public ::testing::Test {
 protected:
  HtmlEscapeTest() : ev_(tw_) {
    Workspace& ws = tw_.ws();
    TeamSlotRef r = FindTeamSlot(ws, 1);
    ws.image.Names(r.component).TeamName(r.slot) = "Smith & Co <blink>";
    ws.image.Names(r.component).PlayerName(r.slot, 1) = "Al <u>";
    ev_.event().control().TeamNamesEnabled = -1;
    ev_.event().control().RanksNote = "<script>x</script>";
    ws.EventHeading = "Club <Night> & Co";
  }
  Workspace& ws() { return tw_.ws(); }
  std::string Path(const std::string& name) { return ws().startup.ReportsFolder + name; }

  // Fails if any raw tag from the data survives; what names the report in the failure message.
  static void ExpectEscaped(const std::string& html, const std::string& what) {
    EXPECT_EQ(html.find("<blink>"), std::string::npos) << what;
    EXPECT_EQ(html.find("<u>"), std::string::npos) << what;
    EXPECT_EQ(html.find("<script>"), std::string::npos) << what;
    EXPECT_EQ(html.find("<Night>"), std::string::npos) << what;
  }

  TestWorkspace tw_;
  ReportEvent ev_;
};

TEST_F(HtmlEscapeTest, EveryHtmlReportShowsDataLiterally) {
  struct Case {
    ReportKind kind;
    bool results_only;
    // The assignments report upper-cases names before escaping, which is why the expected text is
    // "SMITH &amp;" and not "&AMP;".
    const char* expected;  // one escaped text the report must show
  } cases[] = {
      {ReportKind::kRanks, false, "Smith &amp; Co &lt;blink&gt;"},
      {ReportKind::kMatchScores, true, "Smith &amp; Co &lt;blink&gt;"},
      {ReportKind::kHistory, false, "Smith &amp; Co &lt;blink&gt;"},
      {ReportKind::kClubPrint, false, "Club &lt;Night&gt; &amp; Co"},
      {ReportKind::kLineup, false, "Al &lt;u&gt;"},
      {ReportKind::kAssignments, false, "SMITH &amp; CO &lt;BLINK&gt;"},
  };
  // Each report is produced for the web table target; ranks run over round 0 and the others over
  // round 1, and only assignments lists team names alone.
  for (const auto& c : cases) {
    ReportRun run;
    run.kind = c.kind;
    run.target = PrintTo::kWebTable;
    run.results_only = c.results_only;
    run.team_names_only = c.kind == ReportKind::kAssignments;
    run.round = c.kind == ReportKind::kRanks ? 0 : 1;
    run.hand_on = false;
    FixedLinesPerPage lines;
    auto path = ProduceReport(ws(), run, lines);
    // An empty result means no file was written; the kind is printed as its number.
    ASSERT_TRUE(path) << static_cast<int>(c.kind);
    std::string html = ReadText(*path);
    EXPECT_NE(html.find(c.expected), std::string::npos) << static_cast<int>(c.kind) << html;
    ExpectEscaped(html, std::to_string(static_cast<int>(c.kind)));
  }
}

// A default ReportRun writes the results page, whose heading comes from EventHeading.
TEST_F(HtmlEscapeTest, ResultsPageShowsDataLiterally) {
  std::string path = ReportDefault(ws(), ReportRun{});
  ASSERT_FALSE(path.empty());
  std::string html = ReadText(path);
  EXPECT_NE(html.find("Club &lt;Night&gt; &amp; Co"), std::string::npos);
  ExpectEscaped(html, "results page");
}

}  // namespace
}  // namespace swiss::testing
