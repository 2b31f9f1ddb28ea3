// The grid viewer's building operations, sorting and export buttons.
#include "output/flex_viewer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/test_workspace.h"

namespace swiss {
namespace {

// Collects one column's texts from row 2 down, past the title row 0 and heading row 1 that the
// builders put first, so the sort checks see only data rows.
std::vector<std::string> Column(const Grid& g, int col) {
  std::vector<std::string> out;
  for (int r = 2; r < g.Rows(); ++r) out.push_back(g.Text(r, col));
  return out;
}

TEST(FlexViewer, GridToFlexPutsTitleHeadingsAndRowsAndShowsThem) {
  testing::TestWorkspace t;
  int opened = 0;
  // Swapping the show hook for a counter lets the test see that GridToFlex displays the grid
  // exactly once, without a real window.
  Flex(t.ws()).show = [&] { ++opened; };
  // The middle column is empty throughout and goes.
  GridToFlex(t.ws(), {{"Bd", "", "Score"}, {{"1", "", "420"}, {"2", "", "-50"}}}, "Round 1",
             "Board");
  const Grid& g = Flex(t.ws()).grid;
  EXPECT_EQ(opened, 1);
  // Title, heading and two data rows make 4 rows, and dropping the empty middle column leaves 2 of
  // the 3 columns.
  ASSERT_EQ(g.Rows(), 4);
  ASSERT_EQ(g.Cols(), 2);
  EXPECT_TRUE(g.Merged(0));
  // Row 0 is merged, so the title can be read from any column; here it is read from column 1.
  EXPECT_EQ(g.Text(0, 1), "Round 1");
  EXPECT_EQ(g.Text(1, 1), "Score");
  EXPECT_TRUE(g.Cell(1, 0).bold);
  EXPECT_EQ(g.Text(3, 1), "-50");
  EXPECT_EQ(g.layout_name, "Board");
  EXPECT_EQ(g.title, "Round 1");
}

TEST(FlexViewer, ListViewToFlexDatesTheTitleAndLeavesOutTheSkippedColumn) {
  testing::TestWorkspace t;
  // With 3 passed here, the third column "Hidden" is left out, so 2 columns remain.
  ListViewToFlex(t.ws(), {{"Slot", "Name", "Hidden"}, {{"3", "Club Teams", "x"}}}, 3,
                 "Events List", "EventsList");
  const Grid& g = Flex(t.ws()).grid;
  ASSERT_EQ(g.Cols(), 2);
  // The caption is followed by a space and a date in day/month/year form.
  EXPECT_EQ(g.Text(0, 0), "Events List 13/12/2026");
  EXPECT_EQ(g.Text(2, 1), "Club Teams");
  // ListViewToFlex also displays the grid once.
  EXPECT_EQ(Flex(t.ws()).shown, 1);
}

TEST(FlexViewer, AHeadingClickSortsAscendingThenDescending) {
  testing::TestWorkspace t;
  GridToFlex(t.ws(),
             {{"Team", "Name"},
              {{"10", "delta"}, {"9", "Alpha"}, {"", "charlie"}, {"x1", "Bravo"}, {"9.5", "echo"}}},
             "T", "L");
  FlexScreen screen(t.ws());
  const Grid& g = Flex(t.ws()).grid;
  // Click arguments are (row, column), and only row 1, the heading row, sorts. A data row click
  // returns false and changes nothing.
  EXPECT_FALSE(screen.msgFlex_Click(2, 0));  // a data row does not sort
  ASSERT_TRUE(screen.msgFlex_Click(1, 0));
  // Numbers by value before texts; the empty cell is a text.
  EXPECT_EQ(Column(g, 0), (std::vector<std::string>{"9", "9.5", "10", "", "x1"}));
  EXPECT_EQ(Column(g, 1)[0], "Alpha");  // whole rows move
  // A second click on the same heading reverses the order, so the texts now come first.
  ASSERT_TRUE(screen.msgFlex_Click(1, 0));
  EXPECT_EQ(Column(g, 0), (std::vector<std::string>{"x1", "", "10", "9.5", "9"}));
  // A click on a different column starts over in ascending order, and "Alpha", "Bravo", "charlie"
  // shows that case is ignored.
  ASSERT_TRUE(screen.msgFlex_Click(1, 1));  // another column starts ascending, without case
  EXPECT_EQ(Column(g, 1),
            (std::vector<std::string>{"Alpha", "Bravo", "charlie", "delta", "echo"}));
  // Only data rows move; the heading row and the title row stay in place.
  EXPECT_EQ(g.Text(1, 1), "Name");
  EXPECT_EQ(g.Text(0, 0), "T");
}

TEST(FlexViewer, ExportButtonsWriteTheLayoutFileAndOpenIt) {
  testing::TestWorkspace t;
  GridToFlex(t.ws(), {{"Team", "VPs"}, {{"1", "15.25"}}}, "VP Scale", "VPScale");
  FlexScreen screen(t.ws());
  // Each case pairs a pointer to a button handler with the extension its file should get;
  // cmdHTMW_Click writes .txt.
  struct Case {
    void (FlexScreen::*click)();
    const char* extension;
  } cases[] = {{&FlexScreen::cmdCSV_Click, ".csv"},   {&FlexScreen::cmdText_Click, ".txt"},
               {&FlexScreen::cmdHTM_Click, ".htm"},   {&FlexScreen::cmdHTMW_Click, ".txt"},
               {&FlexScreen::cmdExcel_Click, ".xls"}, {&FlexScreen::cmdXlsx_Click, ".xlsx"},
               {&FlexScreen::cmdPDF_Click, ".pdf"}};
  for (const Case& c : cases) {
    (screen.*c.click)();
    // Every export goes to ReportsFolder plus the layout name "VPScale" plus the extension. Both
    // LastFile and the last opened path must equal it.
    const std::string want = t.ws().startup.ReportsFolder + "VPScale" + c.extension;
    EXPECT_EQ(screen.LastFile(), want);
    // std::filesystem::file_size throws when the file is missing, so an absent file also fails the
    // test.
    EXPECT_TRUE(std::filesystem::file_size(want) > 0) << want;
    EXPECT_EQ(t.ui().opened().back(), want);
  }
}

TEST(FlexViewer, GridPrintAsksFirstWithNoPreselected) {
  testing::TestWorkspace t;
  FlexScreen screen(t.ws());
  // Expect queues the answer to the confirmation prompt. Answering No cancels the print and makes
  // the click return false.
  t.ui().Expect("LinePrint grid as shown above?", kAnswerNo);
  EXPECT_FALSE(screen.cmdGridPrint_Click());
  t.ui().Expect("LinePrint grid as shown above?", kAnswerYes);
  EXPECT_TRUE(screen.cmdGridPrint_Click());
}

TEST(FlexViewer, AFileThatCannotBeWrittenIsReportedAndNothingOpens) {
  testing::TestWorkspace t;
  // The layout name "sub/none" points into a folder that does not exist, so the CSV write fails.
  GridToFlex(t.ws(), {{"A"}, {{"1"}}}, "T", "sub/none");
  FlexScreen screen(t.ws());
  screen.cmdCSV_Click();
  // The failure message names the handler and the form, and afterwards no file is opened.
  EXPECT_NE(t.ui().LastMessage().find("in procedure cmdCSV_Click of Form frmFlex"),
            std::string::npos)
      << t.ui().LastMessage();
  EXPECT_TRUE(t.ui().opened().empty());
}

TEST(FlexReport, KindsWriteTheirFormats) {
  testing::TestWorkspace t;
  FlexReset(t.ws(), "x", 2);
  Grid& g = Flex(t.ws()).grid;
  g.AddTitle("Title");
  g.NewRow();
  g.AddHeading("A");
  g.AddHeading("B");
  g.NewRow();
  g.AddCell("1, 2");
  g.AddCell("3");
  const std::string base = t.dir().str() + "/out";
  struct Case {
    int kind;
    const char* starts;
  } cases[] = {{kFlexText, "Title"},       {kFlexHtml, "<!DOCTYPE"}, {kFlexCsv, "Title\r\nA,B"},
               {kFlexMarquee, "<MARQUEE"}, {kFlexExcel, "<!DOCTYPE"}, {kFlexXlsx, "PK"},
               {99, "Title"}};
  for (const Case& c : cases) {
    // Appending the kind number gives each format its own file.
    const std::string file = base + std::to_string(c.kind);
    ASSERT_TRUE(FlexReport(t.ws(), c.kind, file, "Report", 2));
    std::ifstream in(file, std::ios::binary);
    // The buffer is sized to the expected prefix, so a shorter file leaves NUL bytes in it and the
    // comparison fails.
    std::string head(std::string_view(c.starts).size(), '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    EXPECT_EQ(head, c.starts) << c.kind;
  }
  // FlexReport sets the grid title from its caption argument.
  EXPECT_EQ(g.title, "Report");
  // kFlexShow with an empty path displays the grid rather than writing a file.
  EXPECT_TRUE(FlexReport(t.ws(), kFlexShow, "", "Report", 2));
  EXPECT_EQ(Flex(t.ws()).shown, 1);
}

}  // namespace
}  // namespace swiss
