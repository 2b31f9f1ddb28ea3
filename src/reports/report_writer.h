// One open report file and the format-neutral writing operations every report uses: the same
// calls produce fixed-width text, CSV or HTML. Reports end their rows themselves (RowStart/RowEnd).
// Column titles of text and CSV reports are gathered into one header line (HeaderCell) that the
// report writes at once (WriteHeaderLine).
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace swiss {

// The three modes of the writing operations. Report targets that write text (the viewer, the
// printer, the scrolling display) all use kText.
enum class ReportFormat { kText, kHtml, kCsv };

// Line end of report files.
inline constexpr std::string_view kReportLineEnd = "\r\n";

// A line of 80 "." may break the page here; a line of 80 "," must break it.
inline constexpr int kBreakMarkerLength = 80;

class ReportWriter {
 public:
  explicit ReportWriter(ReportFormat format = ReportFormat::kText) : format_(format) {}
  ~ReportWriter();
  ReportWriter(const ReportWriter&) = delete;
  ReportWriter& operator=(const ReportWriter&) = delete;

  // Opens the report file for writing (or appending); throws AppError when it cannot.
  void Open(const std::string& path, bool append = false);
  void Close();
  bool IsOpen() const { return file_ != nullptr; }
  ReportFormat format() const { return format_; }
  bool html() const { return format_ == ReportFormat::kHtml; }
  const std::string& path() const { return path_; }

  // Raw output, in every mode.
  void Write(std::string_view text);
  void Line(std::string_view text = {});  // text and a line end

  // Cells. Text: written as given (already padded); CSV: trimmed and followed by ",";
  // HTML: the element named, empty text becoming "&nbsp;".
  void Cell(std::string_view text);       // <TD ALIGN=CENTER>
  void CellLeft(std::string_view text);   // <TD ALIGN=LEFT>
  void TitleCell(std::string_view text);  // <TH ALIGN=CENTER>
  void TitleCellLeft(std::string_view text);
  void SpanCell(std::string_view text, int columns);  // <TD ALIGN=CENTER COLSPAN=n>
  void SpanCellLeft(std::string_view text, int columns);
  void SpanTitleLeft(std::string_view text, int columns);  // <TH ALIGN=LEFT COLSPAN=n>
  // Spans whose width is a text such as "100%": CSV adds the commas only for a number.
  void SpanCell(std::string_view text, std::string_view columns);
  void SpanTitleLeft(std::string_view text, std::string_view columns);
  void PlainTitleCell(std::string_view text);             // <TH>
  void RowSpanCell(std::string_view text, int rows);      // <TD ALIGN=CENTER ROWSPAN=n>
  void RowSpanCellLeft(std::string_view text, int rows);  // <TD ALIGN=LEFT ROWSPAN=n>
  void Caption(std::string_view text);                    // <CAPTION><B>..</B></CAPTION>

  // Column titles: HTML <TH ALIGN=CENTER|LEFT>; text appends the title to the header line, CSV
  // the trimmed title and ",".
  void HeaderCell(std::string_view text);
  void HeaderCellLeft(std::string_view text);
  const std::string& header() const { return header_; }
  void ClearHeader() { header_.clear(); }
  // Writes the header line gathered so far and clears it: text frames it with lines of "=" of
  // its length; CSV writes it as one row; HTML writes nothing.
  void WriteHeaderLine();
  // <H1>..<H4> in HTML; the text alone otherwise.
  void Heading(int level, std::string_view text);

  // Rows: HTML <TR BGCOLOR="colour"> ... </TR>; text and CSV rows end with a line end.
  void RowStart(std::string_view colour);
  void RowEnd();
  // HTML only: <TABLE> and </TABLE>; nothing in the other modes.
  void OpenTable();
  void CloseTable();

  // Page-break markers; text mode only.
  void SoftBreak();
  void HardBreak();

 private:
  void HtmlElement(std::string_view open, std::string_view text, std::string_view close);
  void PlainCell(std::string_view text);
  void Span(std::string_view tag, std::string_view align, std::string_view text,
            std::string_view columns);

  ReportFormat format_;
  std::FILE* file_ = nullptr;
  std::string path_;
  std::string header_;
};

// Report file name: reports folder (with its trailing separator) + base + slot + extension
// (".txt", ".htm" or ".csv" by format). report_files.h knows the targets' other extensions.
std::string ReportFileName(const std::string& reports_folder, std::string_view base, int slot,
                           ReportFormat format);

}  // namespace swiss
