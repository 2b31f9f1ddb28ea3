// A small PDF writer for text reports: every line of a text file becomes one line in a fixed-pitch
// standard font, a fixed number of lines to an A4 page. Uncompressed PDF 1.2, one Type 1 font
// with the Windows code page, so any PDF reader shows it and tests can read it back.
#pragma once

#include <string>
#include <vector>

namespace swiss {

class Ui;

// One conversion's settings, named as the program has always named the writer's properties.
struct PdfWriter {
  std::string SourceFile;   // text file
  std::string TargetFile;   // PDF, replaced
  int RecordsPerPage = 60;  // lines to a page
  int Width = 0;            // short lines are filled with blanks to this many characters; 0 = none
  int FontSize = 10;        // points
  std::string Font = "Courier";

  // Converts SourceFile into TargetFile. A missing source shows "<source> File does not exist"
  // and writes nothing (returns false). Throws AppError when the target cannot be written.
  bool CreatePDFFile(Ui& ui) const;
  // The PDF document for `lines` (UTF-8; written in the Windows code page).
  std::string Document(const std::vector<std::string>& lines) const;
};

}  // namespace swiss
