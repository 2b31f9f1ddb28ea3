// The grid viewer's operations and handlers.
#include "output/flex_viewer.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "app/clock.h"
#include "app/handler_error.h"
#include "app/text.h"
#include "output/grid_writers.h"
#include "output/grid_xlsx.h"
#include "output/print_text.h"

namespace swiss {
namespace {

// Module and form names given to the fault handlers, so a report says where a fault came from.
constexpr const char* kModule = "modFlexGrid";
constexpr const char* kForm = "frmFlex";

std::optional<double> Number(const std::string& text) {
  std::string t = Trim(text);
  if (!IsNumeric(t)) return std::nullopt;
  // std::from_chars does not accept a leading '+', so it is removed once IsNumeric has passed.
  if (!t.empty() && t[0] == '+') t.erase(0, 1);
  double value = 0;
  auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
  if (ec != std::errc()) return std::nullopt;
  return value;
}

// -1, 0 or 1: numbers by value and before texts, texts without regard to case.
int Compare(const std::string& a, const std::string& b) {
  std::optional<double> x = Number(a), y = Number(b);
  // By value, "9" comes before "10"; a number comes before any text, so "5" precedes "abc".
  if (x && y) return *x < *y ? -1 : *x > *y ? 1 : 0;
  if (x || y) return x ? -1 : 1;
  std::string p = ToUpper(Trim(a)), q = ToUpper(Trim(b));
  return p < q ? -1 : p > q ? 1 : 0;
}

void Show(Workspace& ws) {
  FlexViewer& v = Flex(ws);
  // Counted even when no window is installed, so callers without one can still see that a grid was
  // shown.
  ++v.shown;
  if (v.show) v.show();
}

void FillFromScreen(Grid& g, const ScreenGrid& screen, const std::string& title, int skip) {
  // `skip` counts from 1: four headings with skip 2 give three columns and leave out index 1. At
  // least one column is kept.
  int columns = static_cast<int>(screen.headings.size()) - (skip > 0 ? 1 : 0);
  g.Reset(title, std::max(columns, 1));
  g.AddTitle(title);
  auto add_row = [&](const std::vector<std::string>& cells, bool heading) {
    g.NewRow();
    for (int c = 0; c < static_cast<int>(screen.headings.size()); ++c) {
      if (c + 1 == skip) continue;
      // Rows shorter than the heading row get empty cells.
      const std::string text = c < static_cast<int>(cells.size()) ? cells[c] : std::string();
      heading ? g.AddHeading(text) : g.AddCell(text);
    }
  };
  add_row(screen.headings, true);
  for (const auto& row : screen.rows) add_row(row, false);
}

}  // namespace

FlexViewer& Flex(Workspace& ws) { return ws.Module<FlexViewer>(); }

void FlexReset(Workspace& ws, const std::string& title, int columns) {
  FlexViewer& v = Flex(ws);
  if (v.close) v.close();
  v.grid.Reset(title, columns);
  // With no sort column, the next heading click sorts ascending.
  v.sort_col = -1;
}

void FlexResize(Grid& grid) {
  // A column is empty when only merged rows (titles running across) reach into it.
  std::vector<int> empty;
  for (int c = 0; c < grid.Cols(); ++c) {
    bool blank = true;
    for (int r = 0; r < grid.Rows() && blank; ++r) {
      // Merged rows are ignored, so a column that only the title spans counts as blank.
      blank = grid.Merged(r) || Trim(grid.Text(r, c)).empty();
    }
    if (blank) empty.push_back(c);
  }
  // The blank columns are cleared only when some column is not blank, so the title text stays in a
  // grid that is empty apart from it. Clearing is what lets DeleteEmptyColumns remove them.
  if (static_cast<int>(empty.size()) < grid.Cols()) {
    for (int c : empty) {
      for (int r = 0; r < grid.Rows(); ++r) grid.SetText(r, c, "");
    }
  }
  grid.DeleteEmptyColumns();
  if (grid.Rows() < 2) return;
  // Row 1 is the heading row; a grid with only a title row has none.
  for (int c = 0; c < grid.Cols(); ++c) grid.Cell(1, c).bold = true;
}

void GridToFlex(Workspace& ws, const ScreenGrid& grid, const std::string& title,
                const std::string& layout_name) {
  FlexReset(ws, title, static_cast<int>(grid.headings.size()));
  Grid& g = Flex(ws).grid;
  FillFromScreen(g, grid, title, 0);
  g.title = title;
  g.layout_name = layout_name;
  FlexResize(g);
  Show(ws);
}

void ListViewToFlex(Workspace& ws, const ScreenGrid& list, int skip_column,
                    const std::string& title, const std::string& layout_name) {
  // The dated text becomes the title row, while g.title, the caption, stays undated.
  const std::string dated = title + " " + FormatDate(ws.clock.Now());
  FlexReset(ws, title, static_cast<int>(list.headings.size()));
  Grid& g = Flex(ws).grid;
  FillFromScreen(g, list, dated, skip_column);
  g.title = title;
  g.layout_name = layout_name;
  FlexResize(g);
  Show(ws);
}

void ShowFlexGrid(Workspace& ws, const Grid& grid, const std::string& layout_name) {
  FlexViewer& v = Flex(ws);
  if (v.close) v.close();
  v.grid = grid;
  v.sort_col = -1;
  // An empty name keeps the layout name the grid already had.
  if (!layout_name.empty()) v.grid.layout_name = layout_name;
  FlexResize(v.grid);
  Show(ws);
}

void WriteFlexFile(Workspace& ws, const Grid& grid, int kind, const std::string& file, int gap) {
  switch (kind) {
    case kFlexHtml:
    case kFlexMarquee:
      // Web pages and marquee pages share one writer; the flag picks the marquee form.
      FlexToHTM(ws.startup, file, grid, kind == kFlexMarquee);
      break;
    case kFlexCsv:
      FlexToCSV(file, grid);
      break;
    case kFlexExcel:
      FlexToExcel(ws.startup, file, grid);
      break;
    case kFlexXlsx:
      FlexToXlsx(ws.startup, file, grid);
      break;
    default:
      // Any other kind, including kFlexText and kFlexShow, writes text.
      FlexToTxt(file, grid, gap);
  }
}

bool FlexReport(Workspace& ws, int kind, const std::string& file, const std::string& title,
                int gap) {
  try {
    Grid& g = Flex(ws).grid;
    g.title = title;
    FlexResize(g);
    if (kind == kFlexShow) {
      Show(ws);
    } else {
      WriteFlexFile(ws, g, kind, file, gap);
    }
    return true;
  } catch (...) {
    ReportHandlerError(ws.ui, "FlexReport", kModule);
    return false;
  }
}

void SortFlexRows(Grid& grid, int col, bool ascending) {
  // Rows 0 and 1 are the title and heading rows and never move, so at least two data rows (four
  // rows) are needed.
  if (col < 0 || col >= grid.Cols() || grid.Rows() < 4) return;
  std::vector<int> order(grid.Rows() - 2);
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i) + 2;
  // A stable sort keeps rows that compare equal in their current order.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    int c = Compare(grid.Text(a, col), grid.Text(b, col));
    return ascending ? c < 0 : c > 0;
  });
  Grid sorted = grid;
  for (size_t i = 0; i < order.size(); ++i) {
    int to = static_cast<int>(i) + 2;
    for (int c = 0; c < grid.Cols(); ++c) sorted.Cell(to, c) = grid.Cell(order[i], c);
    // The merged flag moves with its row; column alignment stays as it is.
    sorted.SetMerged(to, grid.Merged(order[i]));
  }
  grid = std::move(sorted);
}

bool FlexScreen::msgFlex_Click(int row, int col) {
  FlexViewer& v = Flex(ws_);
  if (row != 1 || col < 0 || col >= v.grid.Cols()) return false;
  // A new column starts ascending; clicking the same column again reverses the order.
  v.sort_ascending = v.sort_col == col ? !v.sort_ascending : true;
  v.sort_col = col;
  SortFlexRows(v.grid, col, v.sort_ascending);
  return true;
}

std::string FlexScreen::FilePath(const std::string& extension) const {
  const Grid& g = Flex(ws_).grid;
  // Without a layout name the files are called "Grid", e.g. reports folder + "Grid.csv".
  return ws_.startup.ReportsFolder + (g.layout_name.empty() ? "Grid" : g.layout_name) + extension;
}

void FlexScreen::Export(const char* procedure, int kind, const std::string& extension,
                        void (Ui::*open)(const std::string&)) {
  RunHandler(ws_.ui, procedure, kForm, [&] {
    std::string path = FilePath(extension);
    WriteFlexFile(ws_, Flex(ws_).grid, kind, path, 2);
    // Set only after the write returns, so a write that throws leaves the previous file name.
    last_file_ = path;
    (ws_.ui.*open)(path);
  });
}

void FlexScreen::cmdCSV_Click() { Export("cmdCSV_Click", kFlexCsv, ".csv", &Ui::OpenInEditor); }
void FlexScreen::cmdText_Click() { Export("cmdText_Click", kFlexText, ".txt", &Ui::OpenInEditor); }
void FlexScreen::cmdHTM_Click() { Export("cmdHTM_Click", kFlexHtml, ".htm", &Ui::OpenInBrowser); }
void FlexScreen::cmdHTMW_Click() { Export("cmdHTMW_Click", kFlexText, ".txt", &Ui::OpenInBrowser); }
void FlexScreen::cmdExcel_Click() {
  Export("cmdExcel_Click", kFlexExcel, ".xls", &Ui::OpenInBrowser);
}
void FlexScreen::cmdXlsx_Click() {
  Export("cmdXlsx_Click", kFlexXlsx, ".xlsx", &Ui::OpenInBrowser);
}

void FlexScreen::cmdPDF_Click() {
  RunHandler(ws_.ui, "cmdPDF_Click", kForm, [&] {
    std::string text = FilePath(".txt");
    WriteFlexFile(ws_, Flex(ws_).grid, kFlexText, text, 2);
    // The text file is printed to PDF in Courier at the viewer's font size; LastFile changes only
    // when that succeeds.
    if (!PrintTXTFile(ws_, text, PrintMode::kPdf, "Courier", Flex(ws_).font_size, 1)) return;
    last_file_ = PdfPathFor(text);
  });
}

bool FlexScreen::cmdGridPrint_Click() {
  return MessBox2(ws_.ui, "LinePrint grid as shown above?") == kAnswerYes;
}

void FlexScreen::ChangeFont(int step) {
  FlexViewer& v = Flex(ws_);
  // Kept between 6 and 36 points, so a further step at 36 stays at 36.
  v.font_size = std::clamp(v.font_size + step, 6, 36);
}

}  // namespace swiss
