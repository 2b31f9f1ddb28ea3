/*
 * Turns the break markers of a text report into real page breaks. FilePaginate reads the whole
 * file, splits it into lines, runs PaginateLines and joins the result with the report line ending.
 * FileJoinBreaks does the same with JoinBreakRuns. PaginateLines keeps a marker only where it must
 * break, or where the text up to the next marker would overrun the page, and writes each kept
 * marker as the may-break line.
 */
#include "reports/paginate.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/error.h"
#include "app/text.h"
#include "reports/report_writer.h"

namespace swiss {

namespace {

const std::string kMay(kBreakMarkerLength, '.');
const std::string kMust(kBreakMarkerLength, ',');

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw AppError(53, "File not found: " + path);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void WriteAll(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw AppError(errno, std::string(std::strerror(errno)) + ": " + path);
  out << text;
  if (!out.flush()) throw AppError(errno, "Could not write " + path);
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    // Drops the carriage return of CRLF lines so that marker lines compare equal; JoinLines ends
    // every line, the last included, with kReportLineEnd.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

std::string JoinLines(const std::vector<std::string>& lines, size_t reserve) {
  std::string out;
  out.reserve(reserve);
  for (const auto& l : lines) {
    out += l;
    out += kReportLineEnd;
  }
  return out;
}

}  // namespace

int FixedLinesPerPage::Lines(const std::string&, int size, int orientation) const {
  // Printable height in points: A4 (842 x 595) less an inch at top and bottom.
  const double height = orientation == 2 ? 595.0 - 144.0 : 842.0 - 144.0;
  // Sizes below 4 points count as 4. Example: 10 points portrait gives 698 / 12 = 58 lines, and
  // landscape gives 451 / 12 = 37.
  int s = std::max(size, 4);
  return static_cast<int>(height / (s * 1.2));
}

std::vector<std::string> PaginateLines(const std::vector<std::string>& lines, int lines_per_page) {
  if (lines.empty()) return lines;
  const int n = static_cast<int>(lines.size());
  // 1-based line numbers of the markers; the last line never counts as one.
  std::vector<int> marks;
  for (int i = 1; i < n; ++i) {
    const std::string& l = lines[static_cast<size_t>(i - 1)];
    if (l == kMay || l == kMust) marks.push_back(i);
  }
  const size_t count = marks.size();
  marks.push_back(n);
  std::vector<bool> chosen(count, false);
  // f is the line number of the last chosen break (0 = top); e is one more than the markers
  // skipped since then, because skipped markers print no line.
  int f = 0;
  int e = 1;
  for (size_t i = 0; i < count; ++i) {
    bool must = lines[static_cast<size_t>(marks[i] - 1)] == kMust;
    // Example, 60 lines per page (limit 56), markers at 30 and 50, 100 lines: at 30, 50-0-1 = 49
    // fits and the marker is skipped; at 50, 100-0-2 = 98 > 56, so 50 is chosen.
    if (must || marks[i + 1] - f - e > lines_per_page - 4) {
      chosen[i] = true;
      f = marks[i];
      e = 1;
    } else {
      ++e;
    }
  }
  std::vector<std::string> result;
  result.reserve(lines.size());
  size_t m = 0;
  for (int i = 1; i <= n; ++i) {
    if (m < count && marks[m] == i) {
      // A chosen must-break is written as a may-break line; unchosen markers produce no line.
      if (chosen[m]) result.push_back(kMay);
      ++m;
    } else {
      result.push_back(lines[static_cast<size_t>(i - 1)]);
    }
  }
  return result;
}

void FilePaginate(const std::string& file, const std::string& temp_folder, int lines_per_page) {
  std::string text = ReadAll(file);
  if (text.empty()) return;
  std::string temp = temp_folder + "TempFile";
  // The report is copied unchanged to the temp file before it is overwritten. The folder is joined
  // as a plain string, so it needs its trailing separator.
  std::filesystem::copy_file(file, temp, std::filesystem::copy_options::overwrite_existing);
  WriteAll(file, JoinLines(PaginateLines(SplitLines(text), lines_per_page), text.size()));
}

std::vector<std::string> JoinBreakRuns(const std::vector<std::string>& lines) {
  std::vector<std::string> result;
  bool printed = false;
  size_t open_break = std::string::npos;  // a break with only blank lines after it
  for (const auto& line : lines) {
    if (line != kMay && line != kMust) {
      if (!Trim(line).empty()) {
        printed = true;
        open_break = std::string::npos;
      }
      result.push_back(line);
    } else if (!printed) {
      continue;
    } else if (open_break != std::string::npos) {
      if (line == kMust) result[open_break] = kMust;
    } else {
      open_break = result.size();
      result.push_back(line);
    }
  }
  return result;
}

void FileJoinBreaks(const std::string& file) {
  std::string text = ReadAll(file);
  WriteAll(file, JoinLines(JoinBreakRuns(SplitLines(text)), text.size()));
}

}  // namespace swiss
