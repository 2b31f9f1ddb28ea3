/*
 * Converts text lines into an uncompressed PDF. PdfBuilder appends objects to one string and
 * records the byte offset where each object number starts, so Finish can write the cross-reference
 * table by number whatever order the objects were written in. Document writes the info, font,
 * encoding and resource objects first, then three objects per page, then the catalog and page
 * tree. The page tree comes last because its Kids list is only complete after the page loop.
 * CreatePDFFile checks the source, reads its lines and writes the finished bytes to the target.
 */
#include "output/pdf_writer.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "app/text.h"
#include "app/ui.h"
#include "output/text_files.h"

namespace swiss {

namespace {

// Objects 1..6 are fixed (info, catalog, page tree, font, encoding, resources); each page adds
// three from 7: the page, its content stream and the stream's length.
constexpr int kFirstPageObject = 7;

// A PDF literal string body: backslash and parentheses escaped.
void AppendLiteral(std::string& out, const std::string& text) {
  // Any backslash or parenthesis gets a backslash before it so it cannot end the string early; for
  // example "a(b)" becomes "a\(b\)".
  for (char ch : text) {
    if (ch == '\\' || ch == '(' || ch == ')') out += '\\';
    out += ch;
  }
}

// offsets_ is indexed by object number and sized object_count + 1, so index 0 stands for the free
// entry; an object that is never begun keeps offset 0 in the table.
class PdfBuilder {
 public:
  explicit PdfBuilder(int object_count) : offsets_(object_count + 1, 0) {}

  std::string& out() { return out_; }
  void Begin(int object) {
    offsets_[object] = out_.size();
    out_ += std::to_string(object) + " 0 obj\n";
  }
  void End() { out_ += "endobj\n"; }
  void Object(int object, const std::string& body) {
    Begin(object);
    out_ += body;
    out_ += '\n';
    End();
  }
  // Every cross-reference entry must be exactly 20 bytes: a 10-digit offset, a space, a 5-digit
  // generation, a space, "n", a space and a newline. For example offset 15 gives "0000000015 00000
  // n \n".
  void Finish() {
    size_t xref = out_.size();
    out_ += "xref\n0 " + std::to_string(offsets_.size()) + "\n";
    out_ += "0000000000 65535 f \n";
    char entry[24];
    for (size_t i = 1; i < offsets_.size(); ++i) {
      std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offsets_[i]);
      out_ += entry;
    }
    out_ += "trailer\n<< /Size " + std::to_string(offsets_.size()) +
            " /Root 2 0 R /Info 1 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
  }

 private:
  std::string out_;
  std::vector<size_t> offsets_;
};

std::string PageContent(const std::vector<std::string>& lines, size_t first, size_t last,
                        int font_size, int width) {
  // The text matrix puts the origin at 50,802 points and the leading is 12, so each T* moves down
  // 12 before its line; the first line sits at 790.
  std::string s = "BT\n/F1 " + std::to_string(font_size) + " Tf\n1 0 0 1 50 802 Tm\n12 TL\n";
  for (size_t i = first; i < last; ++i) {
    std::string line = Utf8ToCp1252(lines[i]);
    // Fill only where the line is well short of the width, as the writer always has.
    if (width - 9 >= static_cast<int>(line.size())) {
      line.append(static_cast<size_t>(width) - line.size(), ' ');
    }
    s += "T* (";
    AppendLiteral(s, line);
    s += ") Tj\n";
  }
  s += "ET\n";
  return s;
}

}  // namespace

std::string PdfWriter::Document(const std::vector<std::string>& lines) const {
  // A page size of zero or less falls back to 60 lines.
  const size_t per_page = RecordsPerPage > 0 ? static_cast<size_t>(RecordsPerPage) : 60;
  // Rounds up: 121 lines at 60 a page gives 3 pages. An empty input still gives one empty page, so
  // the page tree is never empty.
  const size_t pages = lines.empty() ? 1 : (lines.size() + per_page - 1) / per_page;
  // Six fixed objects plus three per page; 3 pages need objects 1..15.
  PdfBuilder pdf(kFirstPageObject - 1 + static_cast<int>(pages) * 3);
  std::string& out = pdf.out();
  out.reserve(lines.size() * 100 + pages * 200 + 1024);
  out += "%PDF-1.2 \n%\xE2\xE3\xCF\xD3\n";

  std::string title;
  // The title is only the file name of the source, converted and escaped like page text.
  AppendLiteral(title, Utf8ToCp1252(std::filesystem::path(SourceFile).filename().string()));
  pdf.Object(1, "<< /Creator (SwissTeams) /Producer (SwissTeams) /Title (" + title + ") >>");
  pdf.Object(4,
             "<< /Type /Font /Subtype /Type1 /Name /F1 /BaseFont /" + Font + " /Encoding 5 0 R >>");
  pdf.Object(5, "<< /Type /Encoding /BaseEncoding /WinAnsiEncoding >>");
  pdf.Object(6, "<< /ProcSet [ /PDF /Text ] /Font << /F1 4 0 R >> >>");

  std::string kids;
  for (size_t p = 0; p < pages; ++p) {
    const int page = kFirstPageObject + static_cast<int>(p) * 3;
    const size_t first = p * per_page;
    const size_t last = std::min(lines.size(), first + per_page);
    kids += " " + std::to_string(page) + " 0 R";
    pdf.Object(page, "<< /Type /Page /Parent 3 0 R /Resources 6 0 R /Contents " +
                         std::to_string(page + 1) + " 0 R >>");
    // The content is built before its object is begun so its byte size is known; the /Length
    // refers to object page + 2, which holds that size and is written right after the stream.
    std::string content = PageContent(lines, first, last, FontSize, Width);
    pdf.Begin(page + 1);
    out += "<< /Length " + std::to_string(page + 2) + " 0 R >>\nstream\n";
    out += content;
    out += "endstream\n";
    pdf.End();
    pdf.Object(page + 2, std::to_string(content.size()));
  }
  pdf.Object(2, "<< /Type /Catalog /Pages 3 0 R /PageLayout /OneColumn >>");
  pdf.Object(3, "<< /Type /Pages /Count " + std::to_string(pages) +
                    " /MediaBox [ 0 0 595 842 ] /Kids [" + kids + " ] >>");
  pdf.Finish();
  // The builder is discarded on return, so its string is moved out rather than copied.
  return std::move(out);
}

bool PdfWriter::CreatePDFFile(Ui& ui) const {
  std::error_code ec;
  // A directory or a missing path both fail this test; passing the error_code keeps the check from
  // throwing.
  if (!std::filesystem::is_regular_file(SourceFile, ec)) {
    ui.Message(SourceFile + " File does not exist");
    return false;
  }
  // Any write failure surfaces as the AppError thrown by WriteWholeFile, not as a false return.
  WriteWholeFile(TargetFile, Document(ReadTextLines(SourceFile)));
  return true;
}

}  // namespace swiss
