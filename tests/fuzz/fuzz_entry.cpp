// The score-entry grammar: any text typed into a score cell is decoded as a contract entry and
// scored on every board of a set, in both entry styles; a plain number is checked as a score.
#include <cstdint>
#include <string>

#include "app/text.h"
#include "scoring/contract_entry.h"
#include "scoring/table_score.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace swiss;
  if (size > 64) return 0;  // the score cell holds far less
  std::string entry = ToUpper(std::string(reinterpret_cast<const char*>(data), size));
  for (bool us_style : {false, true}) {
    DecodedEntry d = DecodeContract(entry, us_style);
    for (int board = 1; board <= 4; ++board) {
      TableScore ts = CalculateScore(board, d.contract, d.declarer, d.result);
      Legal(ts.score, board, us_style);
    }
  }
  if (IsNumeric(entry)) {
    double value = std::strtod(entry.c_str(), nullptr);
    if (value > -8000 && value < 8000) Legal(static_cast<int>(value), 1, false);
  }
  return 0;
}
