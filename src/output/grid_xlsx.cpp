// The .xlsx grid writer, on libxlsxwriter.
#include "output/grid_xlsx.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <tuple>
#include <vector>

#include "app/error.h"
#include "app/text.h"

namespace swiss {
namespace {

// Counts UTF-8 characters by skipping continuation bytes. It is used for the sheet name's length
// and for column widths.
int DisplayLength(std::string_view s) {
  int n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

// "#RRGGBB" as the library's colour number; nullopt when the setting is not a colour.
std::optional<lxw_color_t> Colour(const std::string& text) {
  // Example: "#FF8000" parses as hexadecimal 0xFF8000. The pointer check rejects a text such as
  // "#12G456", where parsing stops early.
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  unsigned value = 0;
  auto [ptr, ec] = std::from_chars(text.data() + 1, text.data() + 7, value, 16);
  if (ec != std::errc() || ptr != text.data() + 7) return std::nullopt;
  return value;
}

// Sheet names: at most 31 characters, none of []:*?/\.
std::string SheetName(const std::string& title) {
  // Forbidden characters are removed, not replaced, after the title is trimmed.
  std::string name;
  for (char c : Trim(title)) {
    if (std::string_view("[]:*?/\\").find(c) == std::string_view::npos) name += c;
  }
  if (DisplayLength(name) > 31) {
    // Cut at a character boundary.
    int count = 0;
    size_t i = 0;
    // The loop stops at the lead byte of the 32nd character. i is then that character's byte
    // offset, so the name keeps exactly 31 whole characters.
    for (; i < name.size(); ++i) {
      if ((static_cast<unsigned char>(name[i]) & 0xC0) != 0x80 && ++count > 31) break;
    }
    name.resize(i);
  }
  // A title that is empty after cleaning falls back to "Grid".
  return name.empty() ? "Grid" : name;
}

// One workbook being written; the library's formats are made once per look.
class XlsxWriter {
 public:
  // workbook_new gives null when the workbook cannot be created, and this becomes an AppError
  // before any sheet is added.
  XlsxWriter(const StartupState& startup, const std::string& file)
      : startup_(startup), file_(file), book_(workbook_new(file.c_str())) {
    if (!book_) throw AppError(EIO, "Cannot create " + file);
  }
  // Closes the workbook only when Close was not reached, for example when Write threw. Close sets
  // book_ to null, so the workbook is never closed twice.
  ~XlsxWriter() {
    if (book_) workbook_close(book_);
  }

  void Write(const Grid& grid) {
    // When the library rejects the cleaned name, the sheet is added with its default name.
    sheet_ = workbook_add_worksheet(book_, SheetName(grid.title).c_str());
    if (!sheet_) sheet_ = workbook_add_worksheet(book_, nullptr);
    for (int r = 0; r < grid.Rows(); ++r) WriteRow(grid, r);
    // Widths are set after all rows are written, measured from the grid itself.
    SetWidths(grid);
  }

  void Close() {
    // libxlsxwriter writes the file at workbook_close, so file errors surface here. They are
    // turned into an AppError naming the file.
    lxw_error error = workbook_close(book_);
    book_ = nullptr;
    if (error != LXW_NO_ERROR) {
      throw AppError(static_cast<int>(error), std::string(lxw_strerror(error)) + ": " + file_);
    }
  }

 private:
  // Cells of a merged row that repeat a cell's text are joined with it into one merged range, as
  // in the HTML writers.
  void WriteRow(const Grid& grid, int r) {
    for (int c = 0; c < grid.Cols(); ++c) {
      const GridCell& cell = grid.Cell(r, c);
      int span = 1;
      if (grid.Merged(r)) {
        while (c + span < grid.Cols() && grid.Text(r, c + span) == cell.text) ++span;
      }
      lxw_format* format = Format(cell, grid.CellAlign(r, c));
      std::string text = Trim(cell.text);
      std::optional<double> number = XlsxNumber(text);
      if (span > 1) {
        // worksheet_merge_range writes the text as a string. A numeric title then overwrites the
        // first cell as a number in the same format.
        worksheet_merge_range(sheet_, r, c, r, c + span - 1, text.c_str(), format);
        if (number) worksheet_write_number(sheet_, r, c, *number, format);
      } else if (number) {
        worksheet_write_number(sheet_, r, c, *number, format);
      } else if (!text.empty()) {
        worksheet_write_string(sheet_, r, c, text.c_str(), format);
      } else if (format) {
        worksheet_write_blank(sheet_, r, c, format);
      }
      c += span - 1;
    }
  }

  void SetWidths(const Grid& grid) {
    for (int c = 0; c < grid.Cols(); ++c) {
      int width = 0;
      for (int r = 0; r < grid.Rows(); ++r) {
        if (!grid.Merged(r)) width = std::max(width, DisplayLength(Trim(grid.Text(r, c))));
      }
      // Widths are at least 2 characters plus 2 of margin: a column whose longest text has 10
      // characters gets width 12, and an empty column gets 4.
      worksheet_set_column(sheet_, c, c, std::max(width, 2) + 2, nullptr);
    }
  }

  // Keeps one library format per combination of bold, role and alignment, cached in formats_.
  // Plain left-aligned data cells use the default format (nullptr). Title cells take
  // HTMTableColour and heading cells HTMColColour as fill; a setting that is not "#RRGGBB" leaves
  // no fill.
  lxw_format* Format(const GridCell& cell, GridAlign align) {
    auto key = std::make_tuple(cell.bold, static_cast<int>(cell.role), static_cast<int>(align));
    if (cell.role == CellRole::kData && !cell.bold && align == GridAlign::kLeft) return nullptr;
    auto it = formats_.find(key);
    if (it != formats_.end()) return it->second;
    lxw_format* f = workbook_add_format(book_);
    if (cell.bold) format_set_bold(f);
    if (align == GridAlign::kRight) format_set_align(f, LXW_ALIGN_RIGHT);
    if (align == GridAlign::kCentre) format_set_align(f, LXW_ALIGN_CENTER);
    const std::string& colour = cell.role == CellRole::kTitle     ? startup_.HTMTableColour
                                : cell.role == CellRole::kHeading ? startup_.HTMColColour
                                                                  : std::string();
    if (auto rgb = Colour(colour)) format_set_bg_color(f, *rgb);
    formats_.emplace(key, f);
    return f;
  }

  const StartupState& startup_;
  std::string file_;
  lxw_workbook* book_;
  lxw_worksheet* sheet_ = nullptr;
  // The formats belong to the workbook; the map only finds them again.
  std::map<std::tuple<bool, int, int>, lxw_format*> formats_;
};

}  // namespace

// Accepts an optional leading '-', then digits with at most one '.'. There must be at least one
// digit before the point and at most 15 digits in all, the limit beyond which a double may lose
// digits. So "-3" and "0.5" pass, while "", "-", ".5", "5." and "1,000" do not.
std::optional<double> XlsxNumber(const std::string& text) {
  std::string_view s = text;
  size_t i = s.size() > 0 && s[0] == '-' ? 1 : 0;
  size_t digits = 0, int_digits = 0;
  bool point = false;
  for (size_t k = i; k < s.size(); ++k) {
    if (s[k] >= '0' && s[k] <= '9') {
      ++digits;
      if (!point) ++int_digits;
    } else if (s[k] == '.' && !point) {
      point = true;
    } else {
      return std::nullopt;
    }
  }
  if (int_digits == 0 || digits > 15) return std::nullopt;
  // A leading zero carries meaning (membership numbers): keep it as text.
  if (int_digits > 1 && s[i] == '0') return std::nullopt;
  if (point && s.back() == '.') return std::nullopt;
  double value = 0;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // from_chars makes the final conversion and must consume the whole text.
  if (ec != std::errc() || ptr != s.data() + s.size()) return std::nullopt;
  return value;
}

void FlexToXlsx(const StartupState& startup, const std::string& file, const Grid& grid) {
  // Calls Write, then Close. If Write throws, the destructor still closes the workbook.
  XlsxWriter writer(startup, file);
  writer.Write(grid);
  writer.Close();
}

}  // namespace swiss
