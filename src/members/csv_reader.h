// Reading comma-separated files as club systems and national bodies write them: quoted fields
// holding commas, doubled quotes or line breaks (RFC 4180), CR LF or LF line ends, blank lines.
// The parsing itself is libcsv's.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace swiss {

struct CsvRow {
  int line = 0;  // line of the file on which the row ends (1-based)
  std::vector<std::string> fields;
};

// The rows of the text, blank rows (no field holding anything but blanks) left out. Fields keep
// their bytes; blanks around unquoted fields are dropped.
std::vector<CsvRow> ReadCsvRows(std::string_view text);

// A field that IsNumeric accepts, as a whole number: truncated and held to the range of int. A file
// may hold any number of digits, and the plain cast is undefined past that range.
int FieldAsInt(const std::string& numeric);

// One CSV line: every value in double quotes (inner quotes doubled), separated by commas, CR LF.
std::string CsvQuotedLine(const std::vector<std::string>& values);

}  // namespace swiss
