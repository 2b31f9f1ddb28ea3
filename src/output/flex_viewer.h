// The grid viewer (frmFlex) without Qt: the one viewer grid of the program, the operations other
// screens fill it with, its layout, its sorting, and the handlers of its export buttons. The
// desktop program installs the window that shows it; elsewhere a shown grid simply stays here, so
// the command line writes exactly what a screen would have shown.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/workspace.h"
#include "output/grid.h"

namespace swiss {

// FlexReport kinds.
enum FlexKind {
  kFlexText = 1,
  kFlexHtml = 2,
  kFlexCsv = 3,
  kFlexMarquee = 4,
  kFlexShow = 5,
  kFlexExcel = 6,
  kFlexXlsx = 7,  // an Office Open XML workbook beside the HTML one
};

// The viewer's state, one per Workspace (Flex(ws)).
struct FlexViewer {
  FlexViewer() = default;
  FlexViewer(const FlexViewer&) = delete;
  FlexViewer& operator=(const FlexViewer&) = delete;
  // The window must not outlive the Workspace it shows.
  ~FlexViewer() {
    if (release) release();
  }

  Grid grid;
  int font_size = 10;  // points
  // The column the last heading click sorted by and whether that was ascending.
  int sort_col = -1;
  bool sort_ascending = false;
  // Installed by the desktop program: open (or raise) and close the viewer window.
  std::function<void()> show;
  std::function<void()> close;
  std::function<void()> release;  // drops the window without saving anything
  int shown = 0;  // how often the viewer was asked to show a grid
};

FlexViewer& Flex(Workspace& ws);

// FlexReset: closes the viewer if open, captions it `title` and clears its grid to one row of
// `columns` columns. The building operations then work on Flex(ws).grid (AddTitle, AddHeading,
// NewRow, AddCell).
void FlexReset(Workspace& ws, const std::string& title, int columns);

// FlexResize: removes empty columns and makes the heading row bold. Widths and the window size
// are the view's to measure.
void FlexResize(Grid& grid);

// A screen grid: its heading row and its data rows, as the screen shows them.
struct ScreenGrid {
  std::vector<std::string> headings;
  std::vector<std::vector<std::string>> rows;
};

// GridToFlex: `title` as the title row, the screen grid's headings as the heading row, then its
// rows; laid out and shown.
void GridToFlex(Workspace& ws, const ScreenGrid& grid, const std::string& title,
                const std::string& layout_name);
// ListViewToFlex: the title row is title + " " + today's date; `skip_column` (1-based, 0 = none)
// is left out.
void ListViewToFlex(Workspace& ws, const ScreenGrid& list, int skip_column,
                    const std::string& title, const std::string& layout_name);
// Shows a grid a report already built (title and heading rows included).
void ShowFlexGrid(Workspace& ws, const Grid& grid, const std::string& layout_name);

// FlexReport: lays the viewer's grid out, captions it `title` and then writes `file` as kind says
// (see FlexKind; any other kind writes text) or shows the viewer. Faults are shown ("... of Module
// modFlexGrid"); false then.
bool FlexReport(Workspace& ws, int kind, const std::string& file, const std::string& title,
                int gap);
// Writes `grid` to `file` in one of the file kinds (no fault handling).
void WriteFlexFile(Workspace& ws, const Grid& grid, int kind, const std::string& file, int gap);

// Sorts rows 2.. of the grid by column `col`: numbers by value before texts, texts without regard
// to case; rows that compare equal keep their order.
void SortFlexRows(Grid& grid, int col, bool ascending);

// The viewer window's handlers. Files are named reports folder + layout name + extension.
class FlexScreen {
 public:
  explicit FlexScreen(Workspace& ws) : ws_(ws) {}
  Grid& grid() { return Flex(ws_).grid; }

  // A click on a cell: one in the heading row sorts by its column, ascending and descending in
  // turn. True when the rows were sorted.
  bool msgFlex_Click(int row, int col);
  void cmdCSV_Click();      // "CSV File", opened in the editor
  void cmdText_Click();     // "Text File", opened in the editor
  void cmdHTM_Click();      // "Web Table", shown in the browser
  void cmdHTMW_Click();     // "Web Text", shown in the browser
  void cmdExcel_Click();    // "Excel File" (.xls), opened with its application
  void cmdXlsx_Click();     // "Excel Workbook" (.xlsx), opened with its application
  void cmdPDF_Click();      // "PDF": the text file converted to PDF, opened with its application
  // "Grid Print": true when the user agreed to "LinePrint grid as shown above?".
  bool cmdGridPrint_Click();
  void cmdFontUp_Click() { ChangeFont(1); }
  void cmdFontDown_Click() { ChangeFont(-1); }

  std::string FilePath(const std::string& extension) const;
  // The last file an export button wrote.
  const std::string& LastFile() const { return last_file_; }

 private:
  void Export(const char* procedure, int kind, const std::string& extension,
              void (Ui::*open)(const std::string&));
  void ChangeFont(int step);

  Workspace& ws_;
  std::string last_file_;
};

}  // namespace swiss
