// The report engine: the writing operations in the three modes, the header line, the page frame,
// file names, print values and pagination with must and may breaks.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "reports/paginate.h"
#include "reports/report_files.h"
#include "reports/report_frame.h"
#include "reports/report_writer.h"
#include "support/test_workspace.h"

namespace swiss::testing {
namespace {

// Binary mode keeps the "\r\n" line ends that every expectation in this file compares byte for
// byte.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Writes the same cells in one mode and returns the file.
std::string WriteCells(const TempDir& dir, ReportFormat format) {
  // Each format writes to the same path, so the expectations only hold if Open starts the file
  // afresh each time.
  std::string path = (dir.path() / "cells").string();
  ReportWriter out(format);
  out.Open(path);
  // Header cells are held until WriteHeaderLine; in text the header sits between two rules as wide
  // as the cells, 5 for " Rank" plus 7 for " Names " giving the 12 '=' signs.
  out.HeaderCell(" Rank");
  out.HeaderCellLeft(" Names ");
  out.WriteHeaderLine();
  out.RowStart("#FFFFFF");
  out.Cell("  1=");
  out.CellLeft(" Smith ");
  // An empty cell still takes a place: nothing in text, a lone "," in CSV and "&nbsp;" in HTML.
  out.Cell("");
  // In CSV a span of 2 adds two commas after the cell's own, so "x" is followed by three, then
  // "RANK HISTORY" starts.
  out.SpanCell(" x ", 2);
  // A width of "100%" is passed to HTML as the COLSPAN text unchanged; because it is not a number,
  // CSV adds no extra commas for it.
  out.SpanTitleLeft("RANK HISTORY", "100%");
  out.Caption("Cap");
  out.RowEnd();
  out.Close();
  return ReadFile(path);
}

// Text keeps the cells' own spaces and adds no separator, CSV trims and ends every cell with ",",
// and HTML trims and wraps each cell in a tag; the row colour appears only in HTML.
TEST(ReportWriterTest, TheSameCellsInTextCsvAndHtml) {
  TempDir dir;
  EXPECT_EQ(WriteCells(dir, ReportFormat::kText),
            "============\r\n Rank Names \r\n============\r\n  1= Smith  x RANK HISTORYCap\r\n");
  // CSV: trimmed cells each followed by ","; a numeric span adds its commas, "100%" none.
  EXPECT_EQ(WriteCells(dir, ReportFormat::kCsv),
            "Rank,Names,\r\n1=,Smith,,x,,,RANK HISTORY,Cap,\r\n");
  EXPECT_EQ(WriteCells(dir, ReportFormat::kHtml),
            "<TH ALIGN=CENTER>Rank</TH><TH ALIGN=LEFT>Names</TH><TR BGCOLOR=\"#FFFFFF\">"
            "<TD ALIGN=CENTER>1=</TD><TD ALIGN=LEFT>Smith</TD><TD ALIGN=CENTER>&nbsp;</TD>"
            "<TD ALIGN=CENTER COLSPAN=2>x</TD><TH ALIGN=LEFT COLSPAN=100%>RANK HISTORY</TH>"
            "<CAPTION><B>Cap</B></CAPTION></TR>\r\n");
}

// A soft break is a line of 80 '.' and a hard break a line of 80 ','; CSV and HTML files get
// nothing for either.
TEST(ReportWriterTest, BreakMarkersOnlyInText) {
  TempDir dir;
  std::string path = (dir.path() / "b").string();
  for (auto format : {ReportFormat::kText, ReportFormat::kCsv, ReportFormat::kHtml}) {
    ReportWriter out(format);
    out.Open(path);
    out.SoftBreak();
    out.HardBreak();
    out.Close();
    std::string expected = format == ReportFormat::kText
                               ? std::string(80, '.') + "\r\n" + std::string(80, ',') + "\r\n"
                               : "";
    EXPECT_EQ(ReadFile(path), expected);
  }
}

// Makes event 3 a multi-section event whose four section slots point at events 11 to 14, named A
// to D.
class ReportFrameTest : public ::testing::Test {
 protected:
  ReportFrameTest() {
    ws().CurrentEvent = 3;
    EventRecord& ev = ws().Current();
    ev.EventKind = kKindMultiSection;
    ev.SectionSlotCount = 4;
    for (int i = 1; i <= 4; ++i) {
      ev.SectionSlots(i) = static_cast<uint8_t>(10 + i);
      ws().image.Event(10 + i).SectionName = std::string(1, static_cast<char>('A' + i - 1));
    }
    ev.EventDate = "05/03/2026";
    ev.PartNumber = 1;
  }
  Workspace& ws() { return tw_.ws(); }
  TestWorkspace tw_;
};

// With a multi-section event, session 0 prints as "1", section 0 as "All", and section 3 with the
// flag set as "C/D".
TEST_F(ReportFrameTest, HeaderNamesSessionAndSection) {
  EXPECT_EQ(HeaderText(ws(), 0, 0, true), "Session 1 Section All");
  EXPECT_EQ(HeaderText(ws(), 2, 3, true), "Session 2 Section C/D");
  EXPECT_EQ(HeaderText(ws(), 0, 1, false), "Session 1 Section A");
  // A multi-session event shows session 0 as "All", followed by two spaces.
  ws().Current().EventKind = kKindMultiSession;
  EXPECT_EQ(HeaderText(ws(), 0, 0, false), "Session All  Section All");
  // A component event takes its section text from its own SectionName, not from the slots.
  ws().Current().EventKind = kKindComponent;
  ws().Current().SectionName = "Open";
  EXPECT_EQ(HeaderText(ws(), 0, 0, false), "Session 1 Section Open");
}

// ReportPath adds no separator, so the folder must end in "/"; the number follows the base name
// directly.
TEST_F(ReportFrameTest, FileNames) {
  ws().startup.ReportsFolder = "/r/";
  EXPECT_EQ(ReportPath(ws(), ReportBaseName(ReportKind::kVPScale), 3, ".xls"), "/r/VP Scale3.xls");
  // The event date is read as day/month/year: it becomes "2026-03-05" here and "Mar05-2026" in the
  // results page name, with "S2-" taken from the second argument.
  EXPECT_EQ(ClubPrintBaseName(ws().Current(), 2), "ClubPrint2026-03-05S2-");
  EXPECT_EQ(ResultsPagePath(ws(), 3), "/r/Results3-Mar05-2026.htm");
}

// With nothing saved, ranks print in Courier New 11 landscape (2), match scores portrait (1),
// movement at size 12 and club print at 10 portrait.
TEST_F(ReportFrameTest, PrintValuesFromSettingsWithDefaults) {
  PrintValues ranks = SetPrintValues(ws(), ReportKind::kRanks);
  EXPECT_EQ(ranks.font, "Courier New");
  EXPECT_EQ(ranks.size, 11);
  EXPECT_EQ(ranks.orientation, 2);
  EXPECT_EQ(SetPrintValues(ws(), ReportKind::kMatchScores).orientation, 1);
  EXPECT_EQ(SetPrintValues(ws(), ReportKind::kMovement).size, 12);
  // The VP scale report reads its size from the HistoryFontSize key, so saving 9 there changes it.
  ws().settings.Save("ST", "Printer", "HistoryFontSize", "9");
  EXPECT_EQ(SetPrintValues(ws(), ReportKind::kVPScale).size, 9);
  PrintValues club = SetPrintValues(ws(), ReportKind::kClubPrint);
  EXPECT_EQ(club.size, 10);
  EXPECT_EQ(club.orientation, 1);
}

// The HTML shell opens with the doctype and html tag, sets a 5-second refresh and the title, and
// closes with the 16 characters "</BODY></HTML>\r\n".
TEST_F(ReportFrameTest, HtmlShellHeadAndFooter) {
  ws().EventHeading = "Club Teams 05/03/2026";
  std::string path = ws().startup.ReportsFolder + "shell.htm";
  ReportWriter out(ReportFormat::kHtml);
  OpenReport(ws(), out, path, "Ranks", true, true);
  CloseReport(ws(), out, true);
  std::string text = ReadFile(path);
  EXPECT_EQ(
      text.rfind("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n<html>", 0),
      0u);
  EXPECT_NE(text.find("<meta http-equiv=\"Refresh\" content=\"5\" /> \r\n<TITLE>Ranks</TITLE>"),
            std::string::npos);
  EXPECT_NE(text.find("charset=iso-8859-1"), std::string::npos);
  EXPECT_NE(text.find("<BODY BGCOLOR=\"#FFFFFF\">"), std::string::npos);
  EXPECT_NE(text.find("<H2>Club Teams 05/03/2026</H2>"), std::string::npos);
  EXPECT_NE(text.find("<H4>(printed 19:30:00 13/12/2026 SwissTeams"), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 16), "</BODY></HTML>\r\n");
}

// Markers: "." may break, "," must break.
const std::string kMay(80, '.');
// Full 80-character lines, the same widths SoftBreak and HardBreak write.
const std::string kMust(80, ',');

// Block("a", 3) gives "a1", "a2", "a3".
std::vector<std::string> Block(const std::string& tag, int n) {
  std::vector<std::string> lines;
  for (int i = 1; i <= n; ++i) lines.push_back(tag + std::to_string(i));
  return lines;
}

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// Trace: a and b make 8 lines, so the first dot line is dropped; adding c would make 12 of 10, so
// the second is kept and c starts a page; c plus "end" is 5, so the last dot line is dropped too.
TEST(PaginateTest, MayBreakKeptOnlyWhenTheNextBlockWouldOverflow) {
  // Pages of 14 lines leave 10 for blocks. a(4) + b(4) fit; c(4) would make 12.
  auto in = Join({Block("a", 4), {kMay}, Block("b", 4), {kMay}, Block("c", 4), {kMay}, {"end"}});
  auto out = PaginateLines(in, 14);
  EXPECT_EQ(out, Join({Block("a", 4), Block("b", 4), {kMay}, Block("c", 4), {"end"}}));
}

// On a 60-line page nothing overflows, yet the comma line still stays, written as a dot line,
// while the dot line between y and z is dropped.
TEST(PaginateTest, MustBreakAlwaysBreaksAndBecomesADotLine) {
  auto in = Join({{"x"}, {kMust}, {"y"}, {kMay}, {"z"}});
  EXPECT_EQ(PaginateLines(in, 60), Join({{"x"}, {kMay}, {"y"}, {"z"}}));
}

// A marker in last place is copied through as it stands, even a must-break line.
TEST(PaginateTest, TheLastLineIsNeverAMarkerAndAlwaysWritten) {
  auto in = Join({Block("a", 2), {kMust}});
  EXPECT_EQ(PaginateLines(in, 60), in);
}

// The paginated lines replace the file, and the input as it was is left as TempFile in the given
// folder.
TEST(PaginateTest, FileRewrittenInPlaceAndEmptyFileLeftAlone) {
  TempDir dir;
  std::string folder = dir.str() + "/";
  std::string file = folder + "MatchScores1.txt";
  { std::ofstream(file, std::ios::binary) << "a\r\n" << kMust << "\r\nb\r\n"; }
  FilePaginate(file, folder, 60);
  EXPECT_EQ(ReadFile(file), "a\r\n" + kMay + "\r\nb\r\n");
  EXPECT_EQ(ReadFile(folder + "TempFile"), "a\r\n" + kMust + "\r\nb\r\n");
  std::string empty = folder + "Empty.txt";
  { std::ofstream(empty, std::ios::binary); }
  FilePaginate(empty, folder, 60);
  EXPECT_EQ(ReadFile(empty), "");
}

// The fixed table gives 52 lines for Courier New 11 in portrait; landscape and a larger size each
// give fewer.
TEST(PaginateTest, FixedTableGivesFewerLinesInLandscapeAndLargerFonts) {
  FixedLinesPerPage table;
  EXPECT_EQ(table.Lines("Courier New", 11, 1), 52);
  EXPECT_LT(table.Lines("Courier New", 11, 2), table.Lines("Courier New", 11, 1));
  EXPECT_LT(table.Lines("Courier New", 12, 1), table.Lines("Courier New", 10, 1));
}

}  // namespace
}  // namespace swiss::testing
