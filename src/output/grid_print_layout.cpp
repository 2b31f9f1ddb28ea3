// Cutting a grid into printed pages.
#include "output/grid_print_layout.h"

#include <algorithm>
#include <charconv>
#include <numeric>
#include <set>

namespace swiss {
namespace {

// Cuts items from..n-1 into runs whose sizes (with the repeated ones' `repeat`) fit `room`, at
// most `limit` items each (0 = no limit).
std::vector<std::vector<int>> Runs(const std::vector<double>& sizes, int from, double repeat,
                                   double room, int limit) {
  // Packs greedily: an item closes the current run when adding it would pass room, or when the run
  // already holds limit items. used restarts at repeat for every run, so each page's space counts
  // the repeated rows or columns. A run always takes at least one item, so an item larger than
  // room still gets a run of its own. Example: sizes 10,20,20,20 from 1, with repeat 10 and room
  // 50, give runs {1,2} (10+20+20 = 50, not over) and {3}.
  std::vector<std::vector<int>> runs;
  std::vector<int> run;
  double used = repeat;
  for (int i = from; i < static_cast<int>(sizes.size()); ++i) {
    bool full = !run.empty() &&
                (used + sizes[i] > room || (limit > 0 && static_cast<int>(run.size()) >= limit));
    if (full) {
      runs.push_back(run);
      run.clear();
      used = repeat;
    }
    run.push_back(i);
    used += sizes[i];
  }
  // When every item is repeated, one empty run is still returned so that the layout has one page.
  if (!run.empty() || runs.empty()) runs.push_back(run);
  return runs;
}

// Sums the first n sizes, with n cut to the vector's length.
double Sum(const std::vector<double>& v, int n) {
  return std::accumulate(v.begin(), v.begin() + std::min<size_t>(n, v.size()), 0.0);
}

}  // namespace

GridPageLayout LayGridPages(const GridPrintMeasures& m) {
  GridPageLayout out;
  // A single row or column larger than the page can never be placed, so layout stops with no
  // pages. When both checks fail, the column message is the one kept, since it is assigned last.
  for (double h : m.row_heights) {
    if (h > m.page_height) out.problem = "Invalid Grid Row Height";
  }
  for (double w : m.col_widths) {
    if (w > m.page_width) out.problem = "Invalid Grid Column Width";
  }
  if (!out.problem.empty()) return out;

  int repeat_rows = std::clamp(m.repeat_rows, 0, static_cast<int>(m.row_heights.size()));
  int repeat_cols = std::clamp(m.repeat_cols, 0, static_cast<int>(m.col_widths.size()));
  double max_row =
      m.row_heights.empty() ? 0 : *std::max_element(m.row_heights.begin(), m.row_heights.end());
  double max_col =
      m.col_widths.empty() ? 0 : *std::max_element(m.col_widths.begin(), m.col_widths.end());
  // The repeats are dropped when they plus the largest row (or column) would overflow a page. This
  // guarantees that every body row fits beneath them.
  if (repeat_rows > 0 && Sum(m.row_heights, repeat_rows) + max_row > m.page_height) {
    repeat_rows = 0;
    out.rows_not_repeated = true;
  }
  if (repeat_cols > 0 && Sum(m.col_widths, repeat_cols) + max_col > m.page_width) {
    repeat_cols = 0;
    out.cols_not_repeated = true;
  }
  // The repeated rows start the first band as themselves.
  auto bands =
      Runs(m.row_heights, repeat_rows, Sum(m.row_heights, repeat_rows), m.page_height, m.row_limit);
  auto sections = Runs(m.col_widths, repeat_cols, Sum(m.col_widths, repeat_cols), m.page_width, 0);
  out.pages_across = static_cast<int>(sections.size());
  out.pages_down = static_cast<int>(bands.size());
  // Across is the outer loop, so pages are listed down each column section before moving right.
  // Each page lists the repeated indices 0.. first, then its own band or section.
  for (int a = 0; a < out.pages_across; ++a) {
    for (int d = 0; d < out.pages_down; ++d) {
      GridPage page;
      page.across = a;
      page.down = d;
      for (int r = 0; r < repeat_rows; ++r) page.rows.push_back(r);
      page.rows.insert(page.rows.end(), bands[d].begin(), bands[d].end());
      for (int c = 0; c < repeat_cols; ++c) page.cols.push_back(c);
      page.cols.insert(page.cols.end(), sections[a].begin(), sections[a].end());
      out.pages.push_back(std::move(page));
    }
  }
  return out;
}

// Reads numbers and ranges separated by blanks or commas; the set drops duplicates and sorts, so
// "5, 1-3 2" gives 1, 2, 3, 5. pages is assigned only on success and is left unchanged when the
// result is false.
bool ParsePageList(const std::string& text, int total, std::vector<int>& pages) {
  std::set<int> chosen;
  size_t i = 0;
  auto skip = [&] {
    while (i < text.size() && (text[i] == ' ' || text[i] == ',')) ++i;
  };
  auto number = [&](int& n) {
    auto [ptr, ec] = std::from_chars(text.data() + i, text.data() + text.size(), n);
    if (ec != std::errc()) return false;
    i = ptr - text.data();
    return true;
  };
  skip();
  // Empty text, or text made only of separators, is rejected.
  if (i == text.size()) return false;
  while (i < text.size()) {
    int from = 0, to = 0;
    // from_chars fails on a non-digit and on a number too large for int; both give false.
    if (!number(from)) return false;
    to = from;
    size_t after = i;
    while (i < text.size() && text[i] == ' ') ++i;
    if (i < text.size() && text[i] == '-') {
      ++i;
      while (i < text.size() && text[i] == ' ') ++i;
      if (!number(to)) return false;
    } else {
      // Without a dash, the blanks just read are given back so that they act as separators.
      i = after;
    }
    // A reversed range such as "5-3", page 0 or a page past total rejects the whole list.
    if (from < 1 || to > total || from > to) return false;
    for (int p = from; p <= to; ++p) chosen.insert(p);
    // Each entry must be followed by a separator or the end, so "3x" and "3-5x" are rejected.
    if (i < text.size() && text[i] != ' ' && text[i] != ',') return false;
    skip();
  }
  pages.assign(chosen.begin(), chosen.end());
  return true;
}

}  // namespace swiss
