// Where a report goes after it is written: the printer, the print preview, a PDF beside the text
// file, the scrolling display page and the viewer, each with the report type's print values.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/print_service.h"
#include "reports/report_fixture.h"
#include "reports/reports_screen.h"

namespace swiss::testing {
namespace {

// Reports 40 lines a page for any font, records every print and preview job, and never fails to
// print.
class RecordingPrinter : public PrintService {
 public:
  int LinesPerPage(const std::string&, int, int) override { return 40; }
  bool PrintTextFile(const TextPrintJob& job) override {
    printed.push_back(job);
    return true;
  }
  void PreviewTextFile(const TextPrintJob& job) override { previewed.push_back(job); }
  std::vector<TextPrintJob> printed, previewed;
};

class ReportTargetsTest : public ::testing::Test {
 protected:
  // The printer is installed before Form_Load, so the screen finds it from the start.
  ReportTargetsTest() : ev_(tw_), screen_(tw_.ws(), lines_) {
    ws().Module<Printing>().printer = &printer_;
    screen_.Form_Load();
  }
  Workspace& ws() { return tw_.ws(); }
  std::string Report(const std::string& name) { return ws().startup.ReportsFolder + name; }
  TestWorkspace tw_;
  ReportEvent ev_;
  FixedLinesPerPage lines_;
  ReportsScreen screen_;
  RecordingPrinter printer_;
};

// A saved font and size replace the defaults, while the orientation, not saved here, stays
// landscape.
TEST_F(ReportTargetsTest, PrinterGetsTheTextFileWithTheReportsPrintValues) {
  ws().settings.Save("ST", "Printer", "RanksFont", "Lucida Console");
  ws().settings.SaveInt("ST", "Printer", "RanksFontSize", 9);
  screen_.cmdLinePrint_Click();
  ASSERT_EQ(printer_.printed.size(), 1u);
  const TextPrintJob& job = printer_.printed[0];
  EXPECT_EQ(job.file, Report("Ranks1.txt"));
  EXPECT_EQ(job.font, "Lucida Console");
  EXPECT_EQ(job.size, 9);
  EXPECT_EQ(job.orientation, 2);  // ranks print landscape unless set otherwise

  // Room reports keep their own settings: check slips print portrait by default.
  screen_.opt_Click(ReportKind::kCheckSlips);
  screen_.cboRound_index = 1;
  screen_.cmdLinePrint_Click();
  ASSERT_EQ(printer_.printed.size(), 2u);
  EXPECT_EQ(printer_.printed[1].file, Report("CheckSlips1.txt"));
  EXPECT_EQ(printer_.printed[1].orientation, 1);
}

// Preview asks first: No leaves no job, and Yes on the movement report opens a window captioned
// with the MoveCards1.txt path at the movement size of 12.
TEST_F(ReportTargetsTest, PreviewAsksFirstAndCaptionsTheWindow) {
  tw_.ui().Expect("", kAnswerNo);
  screen_.cmdPreview_Click();
  EXPECT_TRUE(printer_.previewed.empty());
  tw_.ui().Expect("", kAnswerYes);
  screen_.opt_Click(ReportKind::kMovement);
  screen_.cmdPreview_Click();
  ASSERT_EQ(printer_.previewed.size(), 1u);
  EXPECT_EQ(printer_.previewed[0].caption,
            "Printer Preview (Dotted Lines = User Page Breaks) - " + Report("MoveCards1.txt"));
  EXPECT_EQ(printer_.previewed[0].size, 12);
}

// With no printer the text file is still written, and the message gives its path.
TEST_F(ReportTargetsTest, WithoutAPrinterTheOperatorIsTold) {
  ws().Module<Printing>().printer = nullptr;
  screen_.cmdLinePrint_Click();
  EXPECT_EQ(tw_.ui().LastMessage(),
            "No printer is available: the report is in " + Report("Ranks1.txt"));
}

// The text report is written first and the PDF beside it, starting "%PDF-1.2", is handed to the
// viewer.
TEST_F(ReportTargetsTest, PdfIsWrittenBesideTheTextReportAndOpened) {
  screen_.cmdPDF_Click();
  EXPECT_EQ(screen_.last_file, Report("Ranks1.pdf"));
  EXPECT_TRUE(std::filesystem::exists(Report("Ranks1.txt")));
  EXPECT_EQ(ReadText(Report("Ranks1.pdf")).rfind("%PDF-1.2", 0), 0u);
  ASSERT_FALSE(tw_.ui().opened().empty());
  EXPECT_EQ(tw_.ui().opened().back(), Report("Ranks1.pdf"));
}

// The scroll page is written from the HTML report, so Ranks1.htm and ScrollFile.htm end up with
// the same text, scroll script included.
TEST_F(ReportTargetsTest, ScrollWritesThePageOverTheReportAndShowsIt) {
  screen_.cmdScroll_Click();
  EXPECT_EQ(screen_.last_file, Report("ScrollFile.htm"));
  std::string page = ReadText(Report("ScrollFile.htm"));
  EXPECT_NE(page.find("RANKINGS"), std::string::npos);
  EXPECT_NE(page.find("function scrolldown()"), std::string::npos);
  EXPECT_EQ(ReadText(Report("Ranks1.htm")), page);
  ASSERT_FALSE(tw_.ui().opened().empty());
  EXPECT_EQ(tw_.ui().opened().back(), Report("ScrollFile.htm"));
}

// The button only raises a flag for the view and shows no message.
TEST_F(ReportTargetsTest, PrinterSettingsButtonAsksTheViewToOpenThem) {
  screen_.cmdPrinter_Click();
  EXPECT_TRUE(screen_.printer_settings_requested);
  EXPECT_TRUE(tw_.ui().messages().empty());
}

}  // namespace
}  // namespace swiss::testing
