// Reads the tables of an HTML report page back into a grid, so a report written for a spreadsheet
// program can also be saved as a real workbook: rows of <TR>, cells of <TD>/<TH> (COLSPAN kept as
// a merged run), headings and captions as merged title rows.
#pragma once

#include <string>

#include "output/grid.h"

namespace swiss {

// `html` is the page as written (Windows-1252).
Grid HtmlTablesToGrid(const std::string& html, const std::string& title);

}  // namespace swiss
