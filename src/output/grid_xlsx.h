// The grid as an Office Open XML workbook (.xlsx): one sheet, bold shaded title and heading cells,
// merged title rows, columns as wide as their text, and numbers stored as numbers.
#pragma once

#include <optional>
#include <string>

#include "app/startup_state.h"
#include "output/grid.h"

namespace swiss {

// The number a cell holds when it is a plain decimal ("15.25", "-3"); nullopt for anything else,
// including texts a number would change ("007", "1e3", "12 ") or lose digits of.
std::optional<double> XlsxNumber(const std::string& text);

// Throws AppError when the workbook cannot be written.
void FlexToXlsx(const StartupState& startup, const std::string& file, const Grid& grid);

}  // namespace swiss
