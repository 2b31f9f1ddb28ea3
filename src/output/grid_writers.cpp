// The grid file writers.
#include "output/grid_writers.h"

#include <algorithm>

#include "app/atomic_file.h"
#include "app/error.h"
#include "app/text.h"
#include "output/html_escape.h"

namespace swiss {
namespace {

// Characters, not bytes, so that accented names line up in the text file.
int DisplayLength(std::string_view s) {
  int n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

// A cell holding a comma, a quote or a line break is quoted (quotes doubled) so that it stays one
// field; every other cell is written as it stands.
std::string CsvCell(const std::string& text) {
  // Example: He said "hi" contains a quote, so it is written as "He said ""hi""".
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string out = "\"";
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

void WriteFile(const std::string& file, const std::string& contents) {
  WriteFileAtomically(file, contents);
}

// Appends text and the CR LF line end that every writer uses.
void Line(std::string& out, std::string_view text) {
  out += text;
  out += kCrLf;
}

// The HTML of FlexToHTM and FlexToExcel; `excel` selects the spreadsheet form.
std::string HtmlTable(const StartupState& startup, const Grid& grid, bool marquee, bool excel) {
  std::string out;
  if (marquee) {
    // The marquee tag opens before the page head and closes after </html>, so it encloses the
    // whole document.
    Line(out,
         "<MARQUEE SCROLLAMOUNT=\"2\" SCROLLDELAY=\"20\" ONMOUSEDOWN=this.stop() "
         "ONMOUSEUP=this.start() TRUESPEED=TRUE ALIGN=MIDDLE DIRECTION=UP HEIGHT=100% "
         "WIDTH='100%' >");
  }
  // The page title is always "names", whatever the grid holds.
  out += GetHtmlHeader(startup, "names");
  Line(out, excel ? "\t<table border=1>" : "\t<table>");
  Line(out, "\t\t<tr>");
  // Row 0 is the heading row. A merged one becomes a single heading cell across the table: the
  // spreadsheet form gives the actual column count and the table colour, while the page form uses
  // colspan=100%.
  if (grid.Merged(0)) {
    std::string text = EscapeHtml(grid.Text(0, 0));
    if (excel) {
      Line(out, "<th colspan=\"" + std::to_string(grid.Cols()) +
                    "\" BGCOLOR=" + startup.HTMTableColour + ">" + text + "</th>");
    } else {
      Line(out, "<th colspan=100%>" + text + "</th>");
    }
  } else {
    for (int c = 0; c < grid.Cols(); ++c)
      Line(out, "\t\t\t<th>" + EscapeHtml(grid.Text(0, c)) + "</th>");
  }
  Line(out, "\t\t</tr>");

  for (int r = 1; r < grid.Rows(); ++r) {
    // Row 1 and every row whose first cell is bold take class "odd"; all other rows take "even".
    // In the spreadsheet form, the same choice picks HTMColColour or HTMRowColour for each cell's
    // BGCOLOR.
    bool odd = r == 1 || grid.Cell(r, 0).bold;
    Line(out, std::string("\t\t<tr class=\"") + (odd ? "odd" : "even") + "\">");
    for (int c = 0; c < grid.Cols(); ++c) {
      const GridCell& cell = grid.Cell(r, c);
      std::string td = "\t\t\t<td";
      if (excel) {
        td += " BGCOLOR=\"" + (odd ? startup.HTMColColour : startup.HTMRowColour) + "\"";
      }
      int span = 1;
      // In a merged row, the cells that repeat the current cell's text join it. Texts "A", "A",
      // "B" give one cell with colspan 2 and then "B"; c += span - 1 below skips the joined cells.
      if (grid.Merged(r)) {
        while (c + span < grid.Cols() && grid.Text(r, c + span) == cell.text) ++span;
        if (span > 1) td += " colspan=\"" + std::to_string(span) + "\"";
      }
      // Alignment comes from the column, not from the cell.
      switch (grid.ColAlign(c)) {
        case GridAlign::kRight:
          td += " class=\"right\">";
          break;
        case GridAlign::kCentre:
          td += " class=\"centre\">";
          break;
        case GridAlign::kLeft:
          td += ">";
          break;
      }
      std::string trimmed = Trim(cell.text);
      // A cell that is blank after trimming gets &nbsp; so that the cell is not empty.
      // HtmlTablesToGrid reads it back as an empty text.
      if (trimmed.empty()) {
        td += "&nbsp;";
      } else if (cell.bold) {
        // Bold cells are written trimmed in the page form and untrimmed in the spreadsheet form.
        // Plain cells are always written untrimmed.
        td += "<strong>" + EscapeHtml(excel ? cell.text : trimmed) + "</strong>";
      } else {
        td += EscapeHtml(cell.text);
      }
      Line(out, td + "</td>");
      c += span - 1;
    }
    Line(out, "\t\t</tr>");
  }
  Line(out, "\t</table>");
  Line(out, "</body></html>");
  if (marquee) Line(out, "</MARQUEE>");
  // Only the page form ends with one extra CR LF.
  if (!excel) out += kCrLf;
  // The page is built as UTF-8 and converted only at the end.
  return Utf8ToCp1252(out);
}

}  // namespace

// The colour settings are inserted as they stand; only the title is escaped. tr.odd, h1 and h2 use
// HTMColColour, tr.even uses HTMRowColour, and th uses HTMTableColour.
std::string GetHtmlHeader(const StartupState& s, const std::string& title) {
  std::string out;
  Line(out, "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">");
  Line(out, "<html xmlns=\"http://www.w3.org/1999/xhtml\">");
  Line(out, "<head>");
  Line(out, "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\" />");
  Line(out, "<title>" + EscapeHtml(title) + "</title>");
  Line(out, "<style media=\"screen\" type=\"text/css\">");
  Line(out,
       "\tbody {font-family:Arial, Helvetica, sans-serif; font-size:0.8em; color:#000000; "
       "background-color:#ffffff;}");
  Line(out,
       "\ttable {border-collapse:collapse;  border:#666666 solid 1px; margin:auto; "
       "background-color:#ffffff;}");
  Line(out, "\ttr.odd {background-color:" + s.HTMColColour + "}");
  Line(out, "\ttr.even {background-color:" + s.HTMRowColour + "}");
  Line(out, "\ttd, th {padding:2px; border:#666666 solid 1px; text-align:left;}");
  Line(out, "\tth {background-color:" + s.HTMTableColour + "; font-weight:bold;}");
  Line(out, "\t.right {text-align:right}");
  Line(out, "\t.centre {text-align:center}");
  Line(out, "\t.left {text-align:left}");
  Line(out, "\th1 {font-size:130%; text-align:center; color:" + s.HTMColColour + ";}");
  Line(out, "\th2 {font-size:110%; text-align:center; color:" + s.HTMColColour + ";}");
  Line(out, "\t.footer {font-size:90%; text-align:center; color:#000066;}");
  Line(out, "</style>");
  Line(out, "</head>");
  Line(out, "<body>");
  return out;
}

// The first cell of each row is always written, even in a merged row, so a title row yields one
// field.
std::string FlexCsvText(const Grid& grid) {
  std::string out;
  for (int r = 0; r < grid.Rows(); ++r) {
    std::string line = CsvCell(grid.Text(r, 0));
    if (!grid.Merged(r)) {
      for (int c = 1; c < grid.Cols(); ++c) line += "," + CsvCell(grid.Text(r, c));
    }
    Line(out, line);
  }
  return out;
}

std::string FlexTxtText(const Grid& grid, int gap) {
  std::vector<int> width(grid.Cols(), 0);
  // Widths come only from unmerged rows, so a long merged title does not widen its first column.
  for (int r = 0; r < grid.Rows(); ++r) {
    if (grid.Merged(r)) continue;
    for (int c = 0; c < grid.Cols(); ++c) {
      width[c] = std::max(width[c], DisplayLength(Trim(grid.Text(r, c))));
    }
  }
  std::vector<int> start(grid.Cols(), 0);  // counted from 0
  // Each column starts after the previous column's width plus gap. Widths 4 and 6 with gap 2 give
  // starts 0 and 6.
  for (int c = 1; c < grid.Cols(); ++c) start[c] = start[c - 1] + width[c - 1] + gap;

  std::string out;
  for (int r = 0; r < grid.Rows(); ++r) {
    std::string line;
    int length = 0;
    for (int c = 0; c < grid.Cols(); ++c) {
      std::string text = Trim(grid.Text(r, c));
      // Blank cells write nothing, so lines carry no trailing blanks.
      if (text.empty()) continue;
      // In a merged row a title runs on across the cells that repeat it.
      if (grid.Merged(r) && c > 0 && Trim(grid.Text(r, c - 1)) == text) continue;
      if (grid.CellAlign(r, c) == GridAlign::kRight) {
        // Right-aligned text is padded on the left to its column's width.
        text.insert(0, std::max(0, width[c] - DisplayLength(text)), ' ');
      }
      // A text that ran past this column's start keeps one blank before the next.
      int pad = length < start[c] ? start[c] - length : (length > 0 ? 1 : 0);
      line.append(pad, ' ');
      line += text;
      // length counts characters, not bytes, matching how start was built.
      length += pad + DisplayLength(text);
    }
    Line(out, line);
  }
  return out;
}

// The page form: the table takes its look from the head's stylesheet, and a marquee may wrap it.
std::string FlexHtmText(const StartupState& startup, const Grid& grid, bool marquee) {
  return HtmlTable(startup, grid, marquee, false);
}

// The spreadsheet form never has a marquee.
std::string FlexExcelText(const StartupState& startup, const Grid& grid) {
  return HtmlTable(startup, grid, false, true);
}

// Each FlexTo* builds the full text in memory, then hands it to WriteFileAtomically.
void FlexToCSV(const std::string& file, const Grid& grid) { WriteFile(file, FlexCsvText(grid)); }

void FlexToTxt(const std::string& file, const Grid& grid, int gap) {
  WriteFile(file, FlexTxtText(grid, gap));
}

void FlexToHTM(const StartupState& startup, const std::string& file, const Grid& grid,
               bool marquee) {
  WriteFile(file, FlexHtmText(startup, grid, marquee));
}

void FlexToExcel(const StartupState& startup, const std::string& file, const Grid& grid) {
  WriteFile(file, FlexExcelText(startup, grid));
}

}  // namespace swiss
