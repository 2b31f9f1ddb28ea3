// HTML report tables back into a grid.
#include "output/html_grid.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <vector>

#include "app/text.h"

namespace swiss {
namespace {

// One td or th as read: span is its COLSPAN clamped to 1..100, and heading is true for th.
struct ParsedCell {
  std::string text;
  int span = 1;
  bool heading = false;
  bool full = false;  // COLSPAN given as a percentage: the whole row
  GridAlign align = GridAlign::kLeft;
};

// title marks a row made from an h1-h4 or caption element; such a row holds one cell with the
// element's text.
struct ParsedRow {
  std::vector<ParsedCell> cells;
  bool title = false;
};

std::string Lower(std::string s) {
  // Each char goes through unsigned char so that bytes above 0x7F are valid input to std::tolower.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The value of attribute `name` (lower case) in a lower-cased tag, quotes removed.
std::string Attribute(const std::string& tag, const std::string& name) {
  // Takes the first "name=" in the tag. In `td colspan="3" class=right`, the colspan value is 3
  // and the class value is right. An unquoted value ends at a blank.
  size_t p = tag.find(name + "=");
  if (p == std::string::npos) return {};
  p += name.size() + 1;
  if (p < tag.size() && (tag[p] == '"' || tag[p] == '\'')) {
    char q = tag[p++];
    return tag.substr(p, tag.find(q, p) - p);
  }
  size_t end = tag.find_first_of(" >", p);
  return tag.substr(p, end == std::string::npos ? std::string::npos : end - p);
}

std::string DecodeEntities(const std::string& s) {
  // Only these references are replaced; any other & sequence is copied unchanged. &nbsp; becomes a
  // plain blank, so a cell holding only &nbsp; cleans to an empty text.
  static const std::pair<const char*, const char*> kNamed[] = {
      {"&nbsp;", " "},  {"&amp;", "&"}, {"&lt;", "<"},  {"&gt;", ">"},
      {"&quot;", "\""}, {"&#39;", "'"}, {"&apos;", "'"}};
  std::string out;
  for (size_t i = 0; i < s.size();) {
    bool matched = false;
    if (s[i] == '&') {
      for (const auto& [entity, text] : kNamed) {
        if (s.compare(i, std::string_view(entity).size(), entity) == 0) {
          out += text;
          i += std::string_view(entity).size();
          matched = true;
          break;
        }
      }
    }
    if (!matched) out += s[i++];
  }
  return out;
}

std::string Clean(const std::string& raw) {
  std::string text = DecodeEntities(raw);
  std::replace_if(
      text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  return Trim(text);
}

}  // namespace

Grid HtmlTablesToGrid(const std::string& page, const std::string& title) {
  // The page is converted from Windows-1252 first, the encoding the HTML writers produce.
  const std::string html = Cp1252ToUtf8(page);
  std::vector<ParsedRow> rows;
  ParsedRow* row = nullptr;
  ParsedCell* cell = nullptr;
  std::string* title_text = nullptr;
  for (size_t i = 0; i < html.size();) {
    // Text between tags goes to the open cell and to the open title. Text outside both is dropped.
    if (html[i] != '<') {
      size_t next = html.find('<', i);
      std::string text = html.substr(i, next - i);
      if (cell) cell->text += text;
      if (title_text) *title_text += text;
      i = next == std::string::npos ? html.size() : next;
      continue;
    }
    size_t close = html.find('>', i);
    // A tag with no closing '>' ends the scan, and what was read so far is kept.
    if (close == std::string::npos) break;
    const std::string tag = Lower(html.substr(i + 1, close - i - 1));
    i = close + 1;
    // The tag name is everything up to the first whitespace, so "/td" and "td" differ, and
    // attributes are not part of the name.
    const std::string name = tag.substr(0, tag.find_first_of(" \t\r\n"));
    if (name == "tr") {
      row = &rows.emplace_back();
      cell = nullptr;
    } else if (name == "td" || name == "th") {
      // A cell with no open tr starts a row of its own.
      if (!row) row = &rows.emplace_back();
      cell = &row->cells.emplace_back();
      cell->heading = name == "th";
      const std::string span = Attribute(tag, "colspan");
      if (!span.empty() && span.back() == '%') {
        cell->full = true;
      } else if (!span.empty()) {
        // A span that does not parse leaves the default of 1.
        std::from_chars(span.data(), span.data() + span.size(), cell->span);
        cell->span = std::clamp(cell->span, 1, 100);
      }
      // Both align and class are searched, and "cent" matches "center" as well as "centre".
      const std::string align = Attribute(tag, "align") + Attribute(tag, "class");
      if (align.find("right") != std::string::npos) cell->align = GridAlign::kRight;
      if (align.find("cent") != std::string::npos) cell->align = GridAlign::kCentre;
    } else if (name == "/td" || name == "/th") {
      cell = nullptr;
    } else if (name == "/tr" || name == "/table") {
      row = nullptr;
      cell = nullptr;
    } else if ((name.size() == 2 && name[0] == 'h' && name[1] >= '1' && name[1] <= '4') ||
               name == "caption") {
      // h1 to h4 and caption start a title row whose single cell collects text until the closing
      // tag. Any open row or cell is closed.
      ParsedRow& r = rows.emplace_back();
      r.title = true;
      title_text = &r.cells.emplace_back().text;
      row = nullptr;
      cell = nullptr;
    } else if (name == "/h1" || name == "/h2" || name == "/h3" || name == "/h4" ||
               name == "/caption") {
      title_text = nullptr;
    } else if (name == "br" && cell) {
      cell->text += ' ';
    }
  }
  // Rows with no cells, such as an empty tr, are removed before columns are counted.
  rows.erase(
      std::remove_if(rows.begin(), rows.end(), [](const ParsedRow& r) { return r.cells.empty(); }),
      rows.end());
  // The column count is that of the widest non-title row, with a full-width cell counting as 1,
  // and it is never less than 1.
  int columns = 1;
  for (const ParsedRow& r : rows) {
    int width = 0;
    for (const ParsedCell& c : r.cells) width += c.full ? 1 : c.span;
    if (!r.title) columns = std::max(columns, width);
  }
  Grid grid;
  grid.Reset(title, columns);
  bool first = true;
  for (const ParsedRow& r : rows) {
    // Every row but the first calls NewRow before filling, so the first parsed row fills the row
    // that is current after Reset.
    if (!first) grid.NewRow();
    first = false;
    const int at = grid.CurrentRow();
    // A lone cell spanning the whole table is read as a title: with 3 columns, one td with colspan
    // 3 goes to AddTitle.
    if (r.title || (r.cells.size() == 1 && (r.cells[0].full || r.cells[0].span >= columns))) {
      grid.AddTitle(Clean(r.cells[0].text));
      continue;
    }
    int col = 0;
    for (const ParsedCell& c : r.cells) {
      const std::string text = Clean(c.text);
      // A spanning cell copies its text into every column it covers, matching how the writers'
      // merged rows repeat a text. A full cell fills to the last column, and col < columns stops
      // text past the edge.
      for (int k = 0; k < (c.full ? columns - col : c.span) && col < columns; ++k, ++col) {
        GridCell& g = grid.Cell(at, col);
        g.text = text;
        g.bold = c.heading;
        g.role = c.heading ? CellRole::kHeading : CellRole::kData;
        // Left alignment leaves the grid's own default in place.
        if (c.align != GridAlign::kLeft) g.align = c.align;
      }
      // Any spanning cell marks the whole row merged.
      if (c.span > 1 || c.full) grid.SetMerged(at, true);
    }
  }
  return grid;
}

}  // namespace swiss
