/*
 * Prints a Grid through a QPainter on a QPrinter in two ways. PrintGridPages measures columns and
 * rows in printer units, reserves bands for the page number and the title, lets LayGridPages split
 * the grid into pages, then draws each chosen page below those bands with DrawPage. FlexPrint
 * measures the same way but lays out rows only, draws every column of each page clipped to the
 * paper, and opens a fresh painter per page.
 */
#include "ui/grid_print.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <algorithm>

#include "app/text.h"
#include "output/grid.h"
#include "output/grid_print_layout.h"

namespace swiss {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The cell's bold flag replaces the base font's; face and size stay the caller's.
QFont CellFont(const QFont& base, const GridCell& cell) {
  QFont f = base;
  f.setBold(cell.bold);
  return f;
}

// Column widths and row heights of the grid in the printer's units.
struct Measured {
  std::vector<double> widths, heights;
  double pad = 0;
};

// Each width is the widest trimmed text of its column plus a pad on each side, and every row gets
// the same height, one bold line plus a pad. Merged rows are skipped, so text drawn across several
// columns does not widen the one it sits in. With an average character width of 50 units: pad 30,
// least width 110, a 400-unit text gives 460.
Measured Measure(QPaintDevice* device, const Grid& grid, const QFont& font) {
  Measured m;
  QFont bold = font;
  bold.setBold(true);
  QFontMetricsF plain_fm(font, device), bold_fm(bold, device);
  m.pad = plain_fm.averageCharWidth() * 0.6;
  m.widths.assign(grid.Cols(), 2 * m.pad + plain_fm.averageCharWidth());
  m.heights.assign(grid.Rows(), bold_fm.height() + m.pad);
  for (int r = 0; r < grid.Rows(); ++r) {
    if (grid.Merged(r)) continue;
    for (int c = 0; c < grid.Cols(); ++c) {
      const GridCell& cell = grid.Cell(r, c);
      double w = (cell.bold ? bold_fm : plain_fm).horizontalAdvance(Q(Trim(cell.text)));
      m.widths[c] = std::max(m.widths[c], w + 2 * m.pad);
    }
  }
  return m;
}

// kLeft falls through to the left alignment below; every case is centred vertically.
Qt::Alignment Align(GridAlign a) {
  switch (a) {
    case GridAlign::kRight:
      return Qt::AlignRight | Qt::AlignVCenter;
    case GridAlign::kCentre:
      return Qt::AlignHCenter | Qt::AlignVCenter;
    case GridAlign::kLeft:
      break;
  }
  return Qt::AlignLeft | Qt::AlignVCenter;
}

// Draws the rows and columns of one page from (x0, y0); returns the height used.
double DrawPage(QPainter& p, const Grid& grid, const QFont& font, const Measured& m,
                const GridPage& page, double x0, double y0, const GridPrintSettings& s) {
  double y = y0;
  for (int r : page.rows) {
    double x = x0, h = m.heights[r];
    for (size_t i = 0; i < page.cols.size(); ++i) {
      int c = page.cols[i];
      const GridCell& cell = grid.Cell(r, c);
      double w = m.widths[c];
      // A merged row draws equal neighbours as one cell.
      size_t j = i;
      // In a merged row, following page columns with identical text fold into this box and j ends
      // on the last one folded, so i = j skips them. Texts A, A, A, B give one box three widths
      // wide, then B. Only columns of this page fold, so a run split across pages is drawn on
      // each.
      while (grid.Merged(r) && j + 1 < page.cols.size() &&
             grid.Text(r, page.cols[j + 1]) == cell.text) {
        w += m.widths[page.cols[++j]];
      }
      QRectF box(x, y, w, h);
      // Filled before the border and text are drawn, so the grey covers neither; any role but
      // kData counts as a heading.
      if (s.shade_headings && cell.role != CellRole::kData) p.fillRect(box, QColor(225, 225, 225));
      if (s.grid_lines) p.drawRect(box);
      p.setFont(CellFont(font, cell));
      // The text is inset by the pad on both sides, and a folded run takes the alignment of its
      // first column.
      p.drawText(box.adjusted(m.pad, 0, -m.pad, 0), Align(grid.CellAlign(r, c)),
                 Q(Trim(cell.text)));
      x += w;
      i = j;
    }
    y += h;
  }
  return y - y0;
}

// Device units are millimetres times dots per inch over 25.4: 5 mm at 600 dpi is about 118 units.
double Mm(QPrinter& printer, double mm) { return mm * printer.resolution() / 25.4; }

}  // namespace

std::string PrintGridPages(QPrinter& printer, const Grid& grid, const QFont& font,
                           const GridPrintSettings& s, int* pages_printed) {
  if (pages_printed) *pages_printed = 0;
  // Full-page mode puts the origin at the paper's corner, so the margins come only from the
  // settings.
  printer.setFullPage(true);
  QPainter p;
  if (!p.begin(&printer)) return "Printer Problems";
  const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
  const QRectF area(Mm(printer, s.left_mm), Mm(printer, s.top_mm),
                    paper.width() - Mm(printer, s.left_mm + s.right_mm),
                    paper.height() - Mm(printer, s.top_mm + s.bottom_mm));
  QFont title_font = font;
  title_font.setBold(true);
  title_font.setPointSizeF(font.pointSizeF() * std::clamp(s.title_factor, 1.0, 3.0));
  QFontMetricsF title_fm(title_font, &printer), fm(font, &printer);
  // The title band is one and a half title lines plus 1.2 plain lines per sub-heading. Like the
  // page-number band it is reserved on every page, so the grid starts at the same height whether
  // or not the title or number is drawn there.
  double title_height = s.title.empty() ? 0 : title_fm.height() * 1.5;
  title_height += fm.height() * 1.2 * s.sub_headings.size();
  const double number_height = s.number_after_first ? fm.height() * 1.5 : 0;

  Measured m = Measure(&printer, grid, font);
  GridPrintMeasures gm;
  gm.col_widths = m.widths;
  gm.row_heights = m.heights;
  gm.page_width = area.width();
  gm.page_height = area.height() - title_height - number_height;
  gm.repeat_rows = s.repeat_rows;
  GridPageLayout layout = LayGridPages(gm);
  // The painter opened above is ended before the layout's caption is returned.
  if (!layout.problem.empty()) {
    p.end();
    return layout.problem;
  }
  const int total = static_cast<int>(layout.pages.size());
  bool first = true;
  for (int n = 1; n <= total; ++n) {
    // n counts every laid-out page, so a selection such as {2, 4} prints those two under their own
    // numbers, and newPage comes only between pages actually printed.
    if (!s.pages.empty() && std::find(s.pages.begin(), s.pages.end(), n) == s.pages.end()) {
      continue;
    }
    if (!first) printer.newPage();
    first = false;
    double y = area.top();
    if (s.number_after_first && n > 1) {
      p.setFont(font);
      p.drawText(QRectF(area.left(), y, area.width(), fm.height()), Qt::AlignRight,
                 QString::number(n));
    }
    y += number_height;
    if (!s.title.empty() && (n == 1 || s.title_all_pages)) {
      p.setFont(title_font);
      p.drawText(QRectF(area.left(), y, area.width(), title_fm.height()), Qt::AlignHCenter,
                 Q(s.title));
      p.setFont(font);
      // Sub-headings start one and a half title lines below the title's top, 1.2 plain lines
      // apart.
      double sy = y + title_fm.height() * 1.5;
      for (const std::string& line : s.sub_headings) {
        p.drawText(QRectF(area.left(), sy, area.width(), fm.height()), Qt::AlignHCenter, Q(line));
        sy += fm.height() * 1.2;
      }
    }
    y += title_height;
    DrawPage(p, grid, font, m, layout.pages[n - 1], area.left(), y, s);
    if (pages_printed) ++*pages_printed;
  }
  p.end();
  return {};
}

bool FlexPrint(QPrinter& printer, const Grid& grid, const QFont& font, int orientation,
               int row_limit, int top_twips, int left_twips, int repeat_rows) {
  printer.setPageOrientation(orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
  printer.setFullPage(true);
  // 1440 twips make an inch: 720 twips at 300 dpi is 150 device units.
  const double top = top_twips / 1440.0 * printer.resolution();
  const double left = left_twips / 1440.0 * printer.resolution();
  const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
  Measured m = Measure(&printer, grid, font);
  GridPrintMeasures gm;
  gm.row_heights = m.heights;
  gm.page_height = paper.height() - 2 * top;
  gm.repeat_rows = repeat_rows;
  gm.row_limit = row_limit;
  // The picture is printed as it stands: every column on the page, clipped at its edge.
  gm.col_widths.assign(1, 0);
  gm.page_width = 1;
  GridPageLayout layout = LayGridPages(gm);
  GridPrintSettings plain;
  plain.shade_headings = false;
  // The page is a copy, so its columns can be replaced with every column of the grid.
  for (GridPage page : layout.pages) {
    page.cols.clear();
    for (int c = 0; c < grid.Cols(); ++c) page.cols.push_back(c);
    // A refusal stops at that page; the pages before it have already gone out as their own jobs.
    QPainter p;
    if (!p.begin(&printer)) return false;  // each page its own job
    p.setClipRect(QRectF(0, 0, paper.width(), paper.height()));
    DrawPage(p, grid, font, m, page, left, top, plain);
    p.end();
  }
  return true;
}

}  // namespace swiss
