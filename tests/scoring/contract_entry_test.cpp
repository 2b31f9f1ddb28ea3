// Typed contract entries decoded into contract, declarer, result and lead.
#include "scoring/contract_entry.h"

#include <gtest/gtest.h>

namespace swiss {
namespace {

// One typed entry, whether it is read in the us_style form, and the four strings it should decode
// to.
struct EntryCase {
  const char* typed;
  bool us_style;
  const char* contract;
  const char* declarer;
  const char* result;
  const char* lead;
};

// Digits after the strain give tricks: in the default form a total, so 9 for 3NT is = and 8 for
// 1NT is +1, while a signed count is taken as the result typed. With us_style, 5 and 4 give +1 and
// = for a four-level contract. Letters after the declarer become the lead.
TEST(DecodeContract, TypedEntries) {
  const EntryCase cases[] = {
      {"4S=N", false, "4 S", "N", "=", ""},
      {"3NT9S", false, "3 NT", "S", "=", ""},
      {"1N8N", false, "1 NT", "N", "+1", ""},
      {"2HX-1E", false, "2 H x", "E", "-1", ""},
      {"4SX-10W", false, "4 S x", "W", "-10", ""},
      {"6CXX+1WDA", false, "6 C xx", "W", "+1", "DA"},
      {"4S=NHK", false, "4 S", "N", "=", "HK"},
      {"4S11N", false, "4 S", "N", "+1", ""},
      {"4S5N", true, "4 S", "N", "+1", ""},
      {"4S3N", true, "4 S", "N", "?", ""},
      {"4SN", false, "4 S", "N", "=", ""},
      // More forms: * for a double, two-digit counts, leads after counts and bare declarers.
      {"2H*-1E", false, "2 H x", "E", "-1", ""},
      {"2H**=S", false, "2 H xx", "S", "=", ""},
      {"3NX9S", false, "3 NT x", "S", "=", ""},
      {"3NTXX10E", false, "3 NT xx", "E", "+1", ""},
      {"4S8NHK", false, "4 S", "N", "-2", "HK"},
      {"4S4N", true, "4 S", "N", "=", ""},
      {"4S3NHK", true, "4 S", "N", "?", ""},
      {"4SNKH", false, "4 S", "N", "=", "KH"},
      {"4S0N", false, "4 S", "N", "-10", ""},
      {"4S-13WC10", false, "4 S", "W", "-13", "C10"},
      // Entries that stop short decode without faults.
      {"4S", false, "4 S", "", "=", ""},
      {"4", false, "4 ", "", "=", ""},
      {"4S-", false, "4 S", "", "-", ""},
      {"4S+NHK", false, "4 S", "H", "+N", ""},
  };
  for (const auto& c : cases) {
    // Each part is checked separately and tagged with the typed text, so a failure names the
    // entry.
    DecodedEntry d = DecodeContract(c.typed, c.us_style);
    EXPECT_EQ(d.contract, c.contract) << c.typed;
    EXPECT_EQ(d.declarer, c.declarer) << c.typed;
    EXPECT_EQ(d.result, c.result) << c.typed;
    EXPECT_EQ(d.lead, c.lead) << c.typed;
  }
}

}  // namespace
}  // namespace swiss
