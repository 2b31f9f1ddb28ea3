// The score-entry help table (frmScoreTable): the keys and entry forms the score cell accepts.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace swiss {

struct HelpRow {
  std::string score;
  std::string meaning;
};

// The grid's header row ("Score", "Meaning"), drawn bold.
inline constexpr std::array<const char*, 2> kScoreTableHeader = {"Score", "Meaning"};
// Column widths in twips.
inline constexpr std::array<int, 2> kScoreTableWidths = {2000, 7500};
// The line under the grid.
inline constexpr const char* kScoreTableFooter =
    "All Scores and Commands may be input by typing in the Yellow Cell area";

// SetScoreEntryTable: the help rows in order, texts exactly as shown (leading blanks included).
const std::vector<HelpRow>& SetScoreEntryTable();

}  // namespace swiss
