/*
 * Turns CSV text into rows through libcsv's callback interface, and writes rows back out.
 * ReadCsvRows feeds the text to one parser a line at a time. The parser's field and row-end
 * callbacks fill a Collector, so each row records the line it ends on, and blank rows are dropped
 * as each row ends. CsvQuotedLine builds a quoted output line, and FieldAsInt turns a numeric
 * field into an int held to that type's range.
 */
#include "members/csv_reader.h"

#include <csv.h>

#include <climits>
#include <cmath>
#include <cstdlib>

#include "app/error.h"
#include "app/text.h"

namespace swiss {
namespace {

// State shared by the callbacks through libcsv's sink pointer: the finished rows, the row being
// built, and the number of lines fed so far.
struct Collector {
  std::vector<CsvRow> rows;
  CsvRow current;
  int line = 0;
};

void OnField(void* data, size_t len, void* sink) {
  auto* c = static_cast<Collector*>(sink);
  c->current.fields.emplace_back(static_cast<const char*>(data), len);
}

// A row whose fields are all blanks after trimming is dropped, and the reset below still clears
// its fields, so the next row starts empty.
void OnRowEnd(int, void* sink) {
  auto* c = static_cast<Collector*>(sink);
  bool blank = true;
  for (const auto& f : c->current.fields) {
    if (!Trim(f).empty()) blank = false;
  }
  if (!blank) {
    c->current.line = c->line;
    c->rows.push_back(std::move(c->current));
  }
  // Rows are mostly as wide as the one before.
  const size_t width = c->rows.empty() ? 0 : c->rows.back().fields.size();
  // Assigning a fresh row after the move puts `current` back into a known empty state before its
  // fields are reserved again.
  c->current = CsvRow{};
  c->current.fields.reserve(width);
}

}  // namespace

std::vector<CsvRow> ReadCsvRows(std::string_view text) {
  csv_parser parser;
  // CSV_APPEND_NULL makes libcsv end each field buffer with a NUL; a failed init is raised as
  // error 7.
  if (csv_init(&parser, CSV_APPEND_NULL) != 0) throw AppError(7, "Out of memory");
  Collector c;
  // Fed one line at a time so that each row knows the line it ends on.
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    // The chunk includes its newline. The parser keeps its state between calls, so a quoted field
    // holding a line break carries into the next chunk, and its row takes the later line number.
    end = end == std::string_view::npos ? text.size() : end + 1;
    ++c.line;
    const size_t len = end - start;
    // csv_parse returns the bytes it consumed; fewer than `len` means a parse error. The parser is
    // freed before the throw so nothing leaks.
    if (csv_parse(&parser, text.data() + start, len, OnField, OnRowEnd, &c) != len) {
      const std::string error = csv_strerror(csv_error(&parser));
      csv_free(&parser);
      throw AppError(7, error);
    }
    start = end;
  }
  // csv_fini ends a last row that has no newline after it.
  csv_fini(&parser, OnField, OnRowEnd, &c);
  csv_free(&parser);
  return std::move(c.rows);
}

// {"a", "b\"c"} gives "a","b""c" followed by CR LF; an empty list gives just CR LF.
std::string CsvQuotedLine(const std::vector<std::string>& values) {
  std::string line;
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0) line += ',';
    line += '"';
    for (char ch : values[i]) {
      if (ch == '"') line += '"';
      line += ch;
    }
    line += '"';
  }
  return line + kCrLf;
}

// "12.9" gives 12 and "-3.7" gives -3, because the cast truncates; "1e30" gives INT_MAX; text
// strtod cannot read at all gives 0.
int FieldAsInt(const std::string& numeric) {
  const double value = std::strtod(numeric.c_str(), nullptr);  // +-HUGE_VAL past a double
  if (std::isnan(value)) return 0;
  if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
  if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
  return static_cast<int>(value);
}

}  // namespace swiss
