// The printer as the core sees it. The desktop program implements it with the platform's print
// system; the command line has none. Core code and screens print a text file through it.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace swiss {

// One text file to print: a line of exactly 80 "." starts a new page.
struct TextPrintJob {
  TextPrintJob() = default;
  TextPrintJob(std::string file_, std::string font_, int size_, int orientation_,
               std::string caption_)
      : file(std::move(file_)),
        font(std::move(font_)),
        size(size_),
        orientation(orientation_),
        caption(std::move(caption_)) {}

  std::string file;
  std::string font = "Courier New";
  int size = 10;        // points
  int orientation = 0;  // 1 portrait, 2 landscape, anything else leaves the printer's own
  std::string caption;  // title of the preview window or of the print job
  // A new page after this many lines; 0 starts one only when the page is full.
  int page_lines = 0;
  // Point size of each line of a page where it is not `size` (index = line on the page).
  std::vector<int> page_line_sizes;
};

class PrintService {
 public:
  virtual ~PrintService() = default;
  // Lines of `font` at `size` one page of the current printer holds in `orientation`.
  virtual int LinesPerPage(const std::string& font, int size, int orientation) = 0;
  // Prints the file on the current printer. False when the operator cancelled.
  virtual bool PrintTextFile(const TextPrintJob& job) = 0;
  // Shows the print preview of the file, pages as the printer will print them.
  virtual void PreviewTextFile(const TextPrintJob& job) = 0;
};

// Where a Workspace keeps its printer: ws.Module<Printing>().printer. The desktop program sets it
// at start-up; the command line leaves it empty.
struct Printing {
  PrintService* printer = nullptr;
};

}  // namespace swiss
