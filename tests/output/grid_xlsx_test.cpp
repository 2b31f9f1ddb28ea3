// Which cell texts the workbook stores as numbers.
#include "output/grid_xlsx.h"

#include <gtest/gtest.h>

#include "app/error.h"
#include "support/test_workspace.h"

namespace swiss {
namespace {

TEST(GridXlsx, NumbersAreOnlyPlainDecimals) {
  struct Case {
    const char* text;
    std::optional<double> value;
  } cases[] = {
      {"15.25", 15.25}, {"-3", -3.0},  {"0", 0.0},           {"0.5", 0.5},
      {"007", {}},      {"1e3", {}},   {"12 ", {}},          {"", {}},
      {"-", {}},        {"1.", {}},    {".5", {}},           {"1.2.3", {}},
      {"+4", {}},       {"12345678901234567", {}},           {"Smith, J", {}},
  };
  // Only an optional minus sign followed by digits, with no leading zero and an optional fraction
  // that has digits on both sides of the point, counts as a number. A plus sign, an exponent,
  // spaces, a dot at either end and the 17-digit text are all refused.
  for (const Case& c : cases) EXPECT_EQ(XlsxNumber(c.text), c.value) << c.text;
}

TEST(GridXlsx, AnUnwritableFileIsAFault) {
  testing::TempDir dir;
  Grid g;
  g.Reset("x", 1);
  g.AddCell("1");
  // As with the CSV writer, a path inside a missing folder throws AppError.
  EXPECT_THROW(FlexToXlsx(StartupState{}, dir.str() + "/missing/x.xlsx", g), AppError);
}

}  // namespace
}  // namespace swiss
