/*
 * Writes a report through a C stdio file, turning each cell, heading and row call into HTML
 * markup, or into plain text or CSV, by the writer's format. Open must come before any write. A
 * failed open, a write with no open file, a failed write and a failed close each throw AppError,
 * so callers catch at the report level. In text and CSV, header cells are gathered in header_
 * until WriteHeaderLine emits them, and break markers are written only in text, for later
 * pagination.
 */
#include "reports/report_writer.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "app/error.h"
#include "app/text.h"
#include "output/html_escape.h"

namespace swiss {

// Ignores fclose's result, since a destructor must not throw; only Close reports a failed close.
ReportWriter::~ReportWriter() {
  if (file_ != nullptr) std::fclose(file_);
}

// Binary mode, so kReportLineEnd reaches the file as given with no newline translation. Any open
// file is closed first, which can itself throw, and path_ is set only after the open succeeds.
void ReportWriter::Open(const std::string& path, bool append) {
  Close();
  file_ = std::fopen(path.c_str(), append ? "ab" : "wb");
  if (file_ == nullptr) {
    int err = errno;
    throw AppError(err, std::string(std::strerror(err)) + ": " + path);
  }
  path_ = path;
}

void ReportWriter::Close() {
  if (file_ == nullptr) return;
  // file_ is cleared before the throw, so a later Close or the destructor does not close the same
  // file again.
  bool failed = std::fclose(file_) != 0;
  file_ = nullptr;
  if (failed) throw AppError(errno, "Could not write " + path_);
}

void ReportWriter::Write(std::string_view text) {
  // Writing before Open or after Close throws instead of failing silently; an empty text skips
  // fwrite.
  if (file_ == nullptr) throw AppError(52, "Bad file name or number");
  if (!text.empty() && std::fwrite(text.data(), 1, text.size(), file_) != text.size()) {
    throw AppError(errno, "Could not write " + path_);
  }
}

void ReportWriter::Line(std::string_view text) {
  Write(text);
  Write(kReportLineEnd);
}

void ReportWriter::HtmlElement(std::string_view open, std::string_view text,
                               std::string_view close) {
  // Trimmed first, so an all-blank text also becomes &nbsp;, which keeps the HTML cell from
  // collapsing.
  std::string t = Trim(text);
  Write(open);
  // Cell texts are data (names, titles, notes): never markup.
  Write(t.empty() ? std::string("&nbsp;") : EscapeHtml(t));
  Write(close);
}

void ReportWriter::PlainCell(std::string_view text) {
  // In CSV every cell is trimmed and followed by a comma, including the last cell of a row. Text
  // output is written untrimmed, keeping any padding.
  if (format_ == ReportFormat::kCsv) {
    Write(Trim(text));
    Write(",");
  } else {
    Write(text);
  }
}

void ReportWriter::Cell(std::string_view text) {
  if (html()) return HtmlElement("<TD ALIGN=CENTER>", text, "</TD>");
  PlainCell(text);
}

void ReportWriter::CellLeft(std::string_view text) {
  if (html()) return HtmlElement("<TD ALIGN=LEFT>", text, "</TD>");
  PlainCell(text);
}

void ReportWriter::TitleCell(std::string_view text) {
  if (html()) return HtmlElement("<TH ALIGN=CENTER>", text, "</TH>");
  PlainCell(text);
}

void ReportWriter::TitleCellLeft(std::string_view text) {
  if (html()) return HtmlElement("<TH ALIGN=LEFT>", text, "</TH>");
  PlainCell(text);
}

void ReportWriter::Span(std::string_view tag, std::string_view align, std::string_view text,
                        std::string_view columns) {
  if (html()) {
    std::string open = "<" + std::string(tag) + " ALIGN=" + std::string(align) +
                       " COLSPAN=" + std::string(columns) + ">";
    return HtmlElement(open, text, "</" + std::string(tag) + ">");
  }
  PlainCell(text);
  // In CSV a span adds one comma per spanned column after the cell's own comma; for example,
  // columns "3" gives the text and four commas. A columns text that is not numeric adds none.
  if (format_ == ReportFormat::kCsv && IsNumeric(columns)) {
    int n = std::stoi(Trim(columns));
    for (int i = 0; i < n; ++i) Write(",");
  }
}

void ReportWriter::SpanCell(std::string_view text, int columns) {
  Span("TD", "CENTER", text, std::to_string(columns));
}
void ReportWriter::SpanCell(std::string_view text, std::string_view columns) {
  Span("TD", "CENTER", text, columns);
}
void ReportWriter::SpanCellLeft(std::string_view text, int columns) {
  Span("TD", "LEFT", text, std::to_string(columns));
}
void ReportWriter::SpanTitleLeft(std::string_view text, int columns) {
  Span("TH", "LEFT", text, std::to_string(columns));
}
void ReportWriter::SpanTitleLeft(std::string_view text, std::string_view columns) {
  Span("TH", "LEFT", text, columns);
}

void ReportWriter::PlainTitleCell(std::string_view text) {
  if (html()) return HtmlElement("<TH>", text, "</TH>");
  PlainCell(text);
}

void ReportWriter::RowSpanCell(std::string_view text, int rows) {
  if (html()) {
    return HtmlElement("<TD ALIGN=CENTER ROWSPAN=" + std::to_string(rows) + ">", text, "</TD>");
  }
  PlainCell(text);
}

void ReportWriter::RowSpanCellLeft(std::string_view text, int rows) {
  if (html()) {
    return HtmlElement("<TD ALIGN=LEFT ROWSPAN=" + std::to_string(rows) + ">", text, "</TD>");
  }
  PlainCell(text);
}

void ReportWriter::Caption(std::string_view text) {
  if (html()) return HtmlElement("<CAPTION><B>", text, "</B></CAPTION>");
  PlainCell(text);
}

// Outside HTML, header cells collect in header_ and nothing reaches the file until
// WriteHeaderLine.
void ReportWriter::HeaderCell(std::string_view text) {
  if (html()) return HtmlElement("<TH ALIGN=CENTER>", text, "</TH>");
  if (format_ == ReportFormat::kCsv) {
    header_ += Trim(text);
    header_ += ',';
  } else {
    header_ += text;
  }
}

void ReportWriter::HeaderCellLeft(std::string_view text) {
  if (html()) return HtmlElement("<TH ALIGN=LEFT>", text, "</TH>");
  HeaderCell(text);
}

void ReportWriter::WriteHeaderLine() {
  // In text the header sits between two rules of '=' as long as header_. HTML writes nothing here,
  // since its header cells went straight out, and header_ is cleared in every format.
  if (format_ == ReportFormat::kText) {
    std::string rule(header_.size(), '=');
    Line(rule);
    Line(header_);
    Line(rule);
  } else if (format_ == ReportFormat::kCsv) {
    Line(header_);
  }
  header_.clear();
}

void ReportWriter::Heading(int level, std::string_view text) {
  if (html()) {
    // Levels are clamped to 1 through 4; for example 0 gives H1 and 6 gives H4.
    std::string n = std::to_string(level < 1 ? 1 : (level > 4 ? 4 : level));
    return HtmlElement("<H" + n + ">", text, "</H" + n + ">");
  }
  PlainCell(text);
}

void ReportWriter::RowStart(std::string_view colour) {
  if (html()) Write("<TR BGCOLOR=\"" + std::string(colour) + "\">");
}

// RowStart writes nothing outside HTML, but RowEnd always ends the line, so each text or CSV row
// is one line.
void ReportWriter::RowEnd() {
  if (html()) {
    Line("</TR>");
  } else {
    Write(kReportLineEnd);
  }
}

void ReportWriter::OpenTable() {
  if (html()) Line("<TABLE>");
}

void ReportWriter::CloseTable() {
  if (html()) Line("</TABLE>");
}

// Markers appear only in text output: a line of dots marks where a page may break and a line of
// commas where it must, for the pagination step to act on.
void ReportWriter::SoftBreak() {
  if (format_ == ReportFormat::kText) Line(std::string(kBreakMarkerLength, '.'));
}

void ReportWriter::HardBreak() {
  if (format_ == ReportFormat::kText) Line(std::string(kBreakMarkerLength, ','));
}

// For example, folder "R/", base "Ranks", slot 3 and CSV give "R/Ranks3.csv"; no separator is
// added between the folder and the base.
std::string ReportFileName(const std::string& reports_folder, std::string_view base, int slot,
                           ReportFormat format) {
  const char* ext = format == ReportFormat::kHtml  ? ".htm"
                    : format == ReportFormat::kCsv ? ".csv"
                                                   : ".txt";
  return reports_folder + std::string(base) + std::to_string(slot) + ext;
}

}  // namespace swiss
