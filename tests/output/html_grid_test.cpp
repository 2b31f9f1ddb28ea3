// Report pages read back into a grid for the workbook.
#include "output/html_grid.h"

#include <gtest/gtest.h>

namespace swiss {
namespace {

TEST(HtmlGrid, TablesHeadingsAndSpansBecomeRows) {
  const std::string page =
      "<HTML><BODY><H2>RANKINGS after Round 2</H2>\r\n<TABLE>"
      "<TR BGCOLOR=\"#FFFFFF\"><TH ALIGN=CENTER>Rank</TH><TH ALIGN=LEFT>Team</TH>"
      "<TH>VPs</TH></TR>\r\n"
      "<TR><TD ALIGN=CENTER>1</TD><TD ALIGN=LEFT>Smith &amp; Co, <B>\xe9</B></TD>"
      "<TD ALIGN=RIGHT>32.50</TD></TR>\r\n"
      "<TR><TD COLSPAN=2>Carried</TD><TD>&nbsp;</TD></TR>"
      "<TR><TD COLSPAN=100%>Note</TD></TR></TABLE></BODY></HTML>";
  // The H2 becomes merged row 0, the TH row becomes heading row 1, and each TR after it becomes a
  // row. COLSPAN rows are marked merged.
  Grid g = HtmlTablesToGrid(page, "Ranks");
  ASSERT_EQ(g.Cols(), 3);
  ASSERT_EQ(g.Rows(), 5);
  EXPECT_TRUE(g.Merged(0));
  EXPECT_EQ(g.Text(0, 2), "RANKINGS after Round 2");
  EXPECT_TRUE(g.Cell(1, 1).bold);
  EXPECT_EQ(g.Cell(1, 1).role, CellRole::kHeading);
  // Entities are decoded and tags inside a cell are stripped. The input's single byte comes out as
  // a two-byte UTF-8 sequence.
  EXPECT_EQ(g.Text(2, 1), "Smith & Co, \xc3\xa9");
  EXPECT_EQ(g.CellAlign(2, 2), GridAlign::kRight);
  EXPECT_TRUE(g.Merged(3));
  EXPECT_EQ(g.Text(3, 1), "Carried");
  // A cell holding only &nbsp; ends up empty.
  EXPECT_EQ(g.Text(3, 2), "");
  // COLSPAN=100% puts the text in column 0 of a merged row.
  EXPECT_EQ(g.Text(4, 0), "Note");
  EXPECT_TRUE(g.Merged(4));
}

}  // namespace
}  // namespace swiss
