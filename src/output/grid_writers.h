// Writers that turn any grid into a file: CSV, fixed-width text, an HTML table (optionally inside a
// scrolling marquee) and the HTML table a spreadsheet program opens. Every line ends in CR LF.
// The *Text forms return the file's contents; the FlexTo* forms write them to a file.
#pragma once

#include <string>

#include "app/startup_state.h"
#include "output/grid.h"

namespace swiss {

// The HTML page head up to and including "<body>", with the colours of the start-up state.
std::string GetHtmlHeader(const StartupState& startup, const std::string& title);

// One line per row, cells joined by ","; a merged row gives its first cell only. Only a cell that
// holds a comma, a double quote or a line break is quoted.
std::string FlexCsvText(const Grid& grid);
// Columns as wide as their longest text (merged rows aside) with `gap` blanks between them.
std::string FlexTxtText(const Grid& grid, int gap);
// The grid as an HTML table page. The text is Windows-1252, as the page head declares.
std::string FlexHtmText(const StartupState& startup, const Grid& grid, bool marquee);
// The HTML table with borders and cell colours that a spreadsheet program opens (Windows-1252).
std::string FlexExcelText(const StartupState& startup, const Grid& grid);

// Throw AppError when the file cannot be written.
void FlexToCSV(const std::string& file, const Grid& grid);
void FlexToTxt(const std::string& file, const Grid& grid, int gap);
void FlexToHTM(const StartupState& startup, const std::string& file, const Grid& grid,
               bool marquee);
void FlexToExcel(const StartupState& startup, const std::string& file, const Grid& grid);

}  // namespace swiss
