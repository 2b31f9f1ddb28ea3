// Page breaks of text reports. Reports mark where a page may break (a line of 80 ".") and where
// it must (a line of 80 ","); FilePaginate keeps only the breaks the printed page needs.
#pragma once

#include <string>
#include <vector>

namespace swiss {

// Lines a printed page holds for a font, size and orientation (1 portrait, 2 landscape). The
// desktop program measures the printer's font; the command line uses a fixed table.
class LinesPerPage {
 public:
  virtual ~LinesPerPage() = default;
  virtual int Lines(const std::string& font, int size, int orientation) const = 0;
};

// A4 with 1-inch margins and a line 1.2 times the point size.
class FixedLinesPerPage : public LinesPerPage {
 public:
  int Lines(const std::string& font, int size, int orientation) const override;
};

// The lines of a report after pagination for pages of `lines_per_page` lines: unchosen markers
// dropped, chosen ones written as 80 ".".
std::vector<std::string> PaginateLines(const std::vector<std::string>& lines, int lines_per_page);

// Rewrites the text report `file` in place (through "TempFile" in `temp_folder`). An empty file
// is left alone. Throws AppError when a file cannot be read or written.
void FilePaginate(const std::string& file, const std::string& temp_folder, int lines_per_page);

// Where reports are put together in one file and a part adds nothing, the page breaks around it
// meet; two breaks with only blank lines between them would print an empty page. Such a run of
// breaks keeps one (a must-break when any of them is), and no break comes before the first
// printed line.
std::vector<std::string> JoinBreakRuns(const std::vector<std::string>& lines);
// JoinBreakRuns over a text report file, rewritten in place.
void FileJoinBreaks(const std::string& file);

}  // namespace swiss
