// Hand-record files: the first byte picks the reader (PBN, DUP, DLM, BRI), the rest is the file.
// Whatever was read is checked and then printed as diagrams and as results XML.
#include <string_view>

#include "publish/deals.h"
#include "publish/hand_records.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace swiss;
  if (size == 0) return 0;
  const auto format = static_cast<DealFormat>(data[0] % 4);
  std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  DealTable table = ParseDeals(bytes, format);
  CheckDeals(table);
  for (int board = table.first; board <= table.last; ++board) {
    if (table.Has(board)) DealDiagramLines(board, table.Board(board), nullptr);
  }
  PrintDealXML(table, "Fuzz");
  return 0;
}
