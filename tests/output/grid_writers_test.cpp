// The grid writers against golden files. Set SWISSTEAMS_UPDATE_GOLDEN=1 to rewrite them after a
// deliberate change, then read the difference before committing it.
#include "support/test_paths.h"
#include "output/grid_writers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/error.h"
#include "support/test_workspace.h"

namespace swiss {
namespace {

// Golden files live in the grid folder under the test fixtures directory.
const std::string kGolden = swiss::testing::FixturesDir() + "/grid/";

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void ExpectGolden(const std::string& name, const std::string& actual) {
  // Only whether the variable is set matters, not its value. When it is set, the file is rewritten
  // from the actual output first, so the comparison below then passes.
  if (std::getenv("SWISSTEAMS_UPDATE_GOLDEN")) {
    std::ofstream(kGolden + name, std::ios::binary) << actual;
  }
  // A missing golden file reads as an empty string, so it shows up as a mismatch rather than a
  // crash.
  EXPECT_EQ(actual, ReadFile(kGolden + name)) << name;
}

// A small grid with what the writers treat specially: a merged title, headings, a comma inside a
// cell, an empty cell, right and centre columns, a bold cell, a merged data row that runs over
// two of three cells, and an accented letter.
Grid Sample() {
  Grid g;
  g.Reset("Sample", 3);
  g.AddTitle("Sample Grid");
  g.NewRow();
  g.AddHeading("Team");
  g.AddHeading("Name");
  g.AddHeading("VPs");
  g.NewRow();
  g.AddCell("1");
  g.AddCell("Smith, J");
  g.AddCell("15.25");
  g.NewRow();
  g.AddCell("12");
  g.AddCell("");
  g.AddCell("9");
  g.NewRow();
  g.AddTitle("Section B");
  g.NewRow();
  g.AddCell("3");
  g.AddCell(" Zoë ");
  g.Cell(g.CurrentRow(), 1).bold = true;
  g.AddCell("0.5");
  g.NewRow();
  g.AddCell("Carried");
  g.AddCell("Carried");
  g.AddCell("2");
  g.SetMerged(g.CurrentRow(), true);
  g.SetColAlign(0, GridAlign::kCentre);
  g.SetColAlign(2, GridAlign::kRight);
  return g;
}

// Only the three HTML colours the writers use are filled in; the other fields keep their defaults.
StartupState Colours() {
  StartupState s;
  s.HTMTableColour = "#C0C0FF";
  s.HTMRowColour = "#FFFFE0";
  s.HTMColColour = "#E0FFE0";
  return s;
}

TEST(GridWriters, Csv) { ExpectGolden("sample.csv", FlexCsvText(Sample())); }

TEST(GridWriters, TextWithGapTwo) { ExpectGolden("sample.txt", FlexTxtText(Sample(), 2)); }

// The second argument is the gap; the same grid is checked with a gap of 2 and a gap of 0.
TEST(GridWriters, TextWithNoGap) { ExpectGolden("sample_gap0.txt", FlexTxtText(Sample(), 0)); }

// The last argument chooses the marquee form, false here and true in the next test.
TEST(GridWriters, Html) { ExpectGolden("sample.htm", FlexHtmText(Colours(), Sample(), false)); }

TEST(GridWriters, HtmlInAMarquee) {
  ExpectGolden("sample_marquee.htm", FlexHtmText(Colours(), Sample(), true));
}

TEST(GridWriters, Spreadsheet) { ExpectGolden("sample.xls", FlexExcelText(Colours(), Sample())); }

// Without AddTitle, row 0 is not merged, so each heading gets its own th cell in the tab-indented,
// CR LF layout.
TEST(GridWriters, UnmergedTitleRowGivesOneHeadingCellPerColumn) {
  Grid g;
  g.Reset("x", 2);
  g.AddHeading("A");
  g.AddHeading("B");
  std::string html = FlexHtmText(Colours(), g, false);
  EXPECT_NE(html.find("\t\t<tr>\r\n\t\t\t<th>A</th>\r\n\t\t\t<th>B</th>\r\n\t\t</tr>\r\n"),
            std::string::npos);
}

// Ampersands and angle brackets are escaped, and the merged title becomes one th spanning
// colspan=100%.
TEST(GridWriters, CellTextCannotBreakThePage) {
  Grid g;
  g.Reset("x", 1);
  g.AddTitle("A & B");
  g.NewRow();
  g.AddCell("<script>");
  std::string html = FlexHtmText(Colours(), g, false);
  EXPECT_NE(html.find("<th colspan=100%>A &amp; B</th>"), std::string::npos);
  EXPECT_NE(html.find(">&lt;script&gt;</td>"), std::string::npos);
  EXPECT_EQ(html.find("<script>"), std::string::npos);
}

TEST(GridWriters, FilesHoldWhatTheTextFormsReturn) {
  testing::TempDir dir;
  Grid g = Sample();
  StartupState s = Colours();
  std::string base = dir.str() + "/VPScale";
  FlexToCSV(base + ".csv", g);
  FlexToTxt(base + ".txt", g, 2);
  FlexToHTM(s, base + ".htm", g, true);
  FlexToExcel(s, base + ".xls", g);
  // Files are read in binary, so the comparison also covers the CR LF endings the text forms
  // produce.
  EXPECT_EQ(ReadFile(base + ".csv"), FlexCsvText(g));
  EXPECT_EQ(ReadFile(base + ".txt"), FlexTxtText(g, 2));
  EXPECT_EQ(ReadFile(base + ".htm"), FlexHtmText(s, g, true));
  EXPECT_EQ(ReadFile(base + ".xls"), FlexExcelText(s, g));
}

TEST(GridWriters, CsvQuotesOnlyCellsThatWouldBreakTheRow) {
  struct Case {
    const char* cell;
    const char* field;
  } cases[] = {
      {"Smith, J", "\"Smith, J\""},   {"6\" board", "\"6\"\" board\""},
      {"two\r\nlines", "\"two\r\nlines\""}, {"a\nb", "\"a\nb\""},
      {" plain ", " plain "},         {"", ""},
  };
  // A field is quoted only when it holds a comma, a quote, CR or LF, and inner quotes are doubled.
  // Spaces alone stay unquoted, and each row ends in CR LF.
  for (const Case& c : cases) {
    Grid g;
    g.Reset("x", 2);
    g.AddCell(c.cell);
    g.AddCell("end");
    EXPECT_EQ(FlexCsvText(g), std::string(c.field) + ",end\r\n") << c.cell;
  }
}

TEST(GridWriters, AnUnwritableFileIsAFault) {
  testing::TempDir dir;
  // A missing folder makes the write throw AppError rather than fail quietly.
  EXPECT_THROW(FlexToCSV(dir.str() + "/missing/x.csv", Sample()), AppError);
}

}  // namespace
}  // namespace swiss
