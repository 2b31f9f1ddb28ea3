// Whole figures of the text reports, including the values a damaged data file can hold.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "reports/report_text.h"

namespace swiss::testing {
namespace {

TEST(ReportTextTest, WholeRoundsHalfAwayAndStaysInRange) {
  struct Case {
    double value;
    long long whole;
  };
  const Case cases[] = {
      {2.5, 3},
      {-2.5, -3},
      {2.49, 2},
      {0, 0},
      {1.7e38, 9200000000000000000LL},
      {-1.7e38, -9200000000000000000LL},
      {std::numeric_limits<double>::infinity(), 9200000000000000000LL},
      {std::nan(""), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(Whole(c.value), c.whole) << c.value;
}

}  // namespace
}  // namespace swiss::testing
