// The VP scale printout: its refusals, its bands, and whole printouts against golden text files
// (SWISSTEAMS_UPDATE_GOLDEN=1 rewrites them).
#include "support/test_paths.h"
#include "scoring/vp_scale_print.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "output/grid_writers.h"
#include "support/test_workspace.h"

namespace swiss {
namespace {

// One refused call: method, scale code, boards per match and the single message it must raise.
struct Refusal {
  int method, scale, boards;
  const char* message;
};

// A board count of 0 is reported even with method 1, so that check comes first. The trailing 3 is
// the short-match board count.
TEST(DisplayVPScalesTM, RefusesWithItsMessage) {
  const Refusal cases[] = {
      {0, 7, 0, "Pls specify Number of Boards per Match"},
      {1, 7, 0, "Pls specify Number of Boards per Match"},
      {1, 7, 8, "VP Scales not applicable to Point A Board?"},
      {0, 8, 8, "No VP Scale Set"},
  };
  for (const Refusal& c : cases) {
    // A fresh workspace per case keeps each case's message count at exactly one.
    testing::TestWorkspace tw;
    EXPECT_FALSE(DisplayVPScalesTM(tw.ws(), c.method, c.scale, c.boards, 3).has_value());
    ASSERT_EQ(tw.ui().messages().size(), 1u);
    EXPECT_EQ(tw.ui().LastMessage(), c.message);
  }
}

// Prints with method 0 and expects a grid with no messages. On failure it returns an empty Grid,
// so the calling test can go on after the EXPECT reports.
Grid Print(int scale, int boards, int short_boards) {
  testing::TestWorkspace tw;
  auto grid = DisplayVPScalesTM(tw.ws(), 0, scale, boards, short_boards);
  EXPECT_TRUE(grid.has_value());
  EXPECT_TRUE(tw.ui().messages().empty());
  return grid ? *grid : Grid();
}

// The data rows as "VPs|IMPs", from the first heading row on.
std::vector<std::string> Lines(const Grid& g) {
  std::vector<std::string> lines;
  // Heading rows repeat one text in both columns; band rows put the VP split first and the IMP
  // range second.
  for (int r = 0; r < g.Rows(); ++r) lines.push_back(g.Text(r, 0) + "|" + g.Text(r, 1));
  return lines;
}

TEST(DisplayVPScalesTM, HeadsTheGridAndNamesTheLayout) {
  // HRA with 8-board matches and 4-board triple matches. Five heading rows precede the bands,
  // which begin at row 5. The eleven bands run from 10 - 10 to an open " + 30" in row 15, and the
  // triple section heads row 16.
  Grid g = Print(0, 8, 4);
  EXPECT_EQ(g.title, "Victory Point Scale");
  EXPECT_EQ(g.layout_name, "VPScale");
  ASSERT_EQ(g.Cols(), 2);
  auto lines = Lines(g);
  EXPECT_EQ(lines[0], "Victory Point Scale|Victory Point Scale");
  EXPECT_EQ(lines[1], "VPScale : HRA|VPScale : HRA");
  EXPECT_EQ(lines[2], "Scoring: Imps->VPs|Scoring: Imps->VPs");
  EXPECT_EQ(lines[3], "Matches of 8 Boards|Matches of 8 Boards");
  EXPECT_EQ(lines[4], "Victory Points|Imp Difference");
  EXPECT_TRUE(g.Merged(3));
  EXPECT_TRUE(g.Cell(4, 1).bold);
  EXPECT_EQ(lines[5], "10 - 10|0 - 0");
  EXPECT_EQ(lines[6], "9 - 11|1 - 2");
  EXPECT_EQ(lines[15], "0 - 20| + 30");
  EXPECT_EQ(lines[16], "Triple Matches of 4 Boards|Triple Matches of 4 Boards");
  EXPECT_EQ(lines.back(), "0 - 10| + 12");
}

TEST(DisplayVPScalesTM, SkipsBandsWhoseBoundsCoincide) {
  // Two of the 16 bands have equal bounds and print nothing, leaving 14 rows after the five
  // headings.
  auto lines = Lines(Print(5, 8, 0));
  EXPECT_EQ(lines[5], "15 - 15|0 - 0");
  EXPECT_EQ(lines[6], "12 - 18|1 - 1");
  EXPECT_EQ(lines.back(), "0 - 30| + 28");
  EXPECT_EQ(lines.size(), 5u + 14u);  // 16 bands less the two empty ones
}

TEST(DisplayVPScalesTM, TwentyFivePointScalesWriteTheWinnerFirstFromIndexEleven) {
  // Row 16 is band index 11 (16 - 5). From there the winner's 25 is written first, with a leading
  // blank.
  auto lines = Lines(Print(2, 16, 0));
  EXPECT_EQ(lines[15], "5 - 25|42 - 46");
  EXPECT_EQ(lines[16], " 25 - 4|47 - 52");
  EXPECT_EQ(lines.back(), " 25 - 0| + 72");
}

TEST(DisplayVPScalesTM, ContinuousScaleHasALinePerImpUpToTwenty) {
  // One row per IMP from 0 to 59, with VPs to two decimals padded to eight characters. The last
  // row is an open "+60" at 20.00, so 61 bands follow the headings.
  Grid g = Print(6, 16, 0);
  auto lines = Lines(g);
  EXPECT_EQ(lines[5], "   10.00|0");
  EXPECT_EQ(lines[12], "   12.03|7");
  EXPECT_EQ(lines[64], "   19.93|59");
  EXPECT_EQ(lines.back(), "   20.00|+60");
  EXPECT_EQ(g.Rows(), 5 + 61);  // no triple table without short-triple boards
}

TEST(DisplayVPScalesTM, TripleTablesNeedShortTripleBoards) {
  // These scales gain triple tables only when short_boards is nonzero. Scales 2..5 print the same
  // lines either way.
  for (int scale : {0, 1, 6, 7}) {
    auto with = Lines(Print(scale, 8, 4));
    auto without = Lines(Print(scale, 8, 0));
    EXPECT_GT(with.size(), without.size()) << scale;
    for (const auto& line : without) EXPECT_EQ(line.find("Triple"), std::string::npos) << scale;
  }
  for (int scale : {2, 3, 4, 5}) {
    EXPECT_EQ(Lines(Print(scale, 8, 4)), Lines(Print(scale, 8, 0))) << scale;
  }
}

std::string ReadFile(const std::string& path) {
  // Binary mode compares line endings byte for byte. A missing file yields an empty string, so the
  // comparison fails rather than passing.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Golden {
  int scale, boards, short_boards;
  const char* file;
};

TEST(DisplayVPScalesTM, WholePrintoutsAsText) {
  const Golden cases[] = {
      {0, 8, 4, "vpscale_hra_8_4.txt"},  {1, 16, 6, "vpscale_sbu_16_6.txt"},
      {2, 16, 0, "vpscale_wbf_16.txt"},  {5, 8, 0, "vpscale_acbl30_8.txt"},
      {6, 8, 4, "vpscale_wbfc_8_4.txt"}, {7, 8, 8, "vpscale_wbfd_8_8.txt"},
  };
  for (const Golden& c : cases) {
    std::string text = FlexTxtText(Print(c.scale, c.boards, c.short_boards), 2);
    std::string path = swiss::testing::FixturesDir() + "/grid/" + c.file;
    // Only the variable's presence is tested. When it is set, the file is rewritten just before it
    // is read back, so the comparison always passes and the run only refreshes the golden files.
    if (std::getenv("SWISSTEAMS_UPDATE_GOLDEN")) std::ofstream(path, std::ios::binary) << text;
    EXPECT_EQ(text, ReadFile(path)) << c.file;
  }
}

}  // namespace
}  // namespace swiss
