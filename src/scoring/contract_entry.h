// Reading a contract typed in a score cell ("4S=N", "3NT9S", "2HX-1E", "6CXX+1WDA") into its
// contract, declarer, result and lead.
#pragma once

#include <string>
#include <string_view>

namespace swiss {

struct DecodedEntry {
  std::string contract;  // spaced form: "4 S", "3 NT x", "6 H xx"
  std::string declarer;  // one character (empty when the entry stops short)
  std::string result;    // "=", "+n", "-n", or "?" for a trick count US style cannot give
  std::string lead;      // what follows the declarer, as typed
};

// entry: upper-cased, blanks removed, starting with the level digit. A bare trick count is the
// total number of tricks taken, or with us_style the number of tricks over six.
DecodedEntry DecodeContract(std::string_view entry, bool us_style);

}  // namespace swiss
