// The PDF writer checked by real PDF tools: qpdf must find the file sound (offsets, lengths) and
// pdftotext must give back the text's lines page by page.
#include "output/pdf_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "output/text_files.h"
#include "support/external_tools.h"
#include "support/test_workspace.h"

namespace swiss {
namespace {

using testing::RunTool;
using testing::ShellQuote;

// Pages as pdftotext -layout gives them, each a list of lines with runs of blanks as one (the
// tool only estimates the gaps between words) and no trailing blanks.
std::string Squeezed(const std::string& text) {
  // Leading blanks are dropped and runs of blanks become one, so "  a   b " gives "a b".
  std::string out;
  for (char ch : text) {
    if (ch == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += ch;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// Splits pdftotext output into pages on form feeds and lines on newlines. Vector starts with one
// page so the first line has somewhere to go.
std::vector<std::vector<std::string>> PdfPages(const std::string& pdf) {
  auto r = RunTool("pdftotext -layout " + ShellQuote(pdf) + " -");
  EXPECT_EQ(r.status, 0) << "pdftotext failed on " << pdf;
  std::vector<std::vector<std::string>> pages(1);
  std::string line;
  auto end_line = [&] {
    pages.back().push_back(Squeezed(line));
    line.clear();
  };
  for (char ch : r.out) {
    if (ch == '\f') {
      // A partial line just before a form feed is kept rather than lost.
      if (!line.empty()) end_line();
      pages.emplace_back();
    } else if (ch == '\n') {
      end_line();
    } else {
      line += ch;
    }
  }
  // The output ends in a form feed, which leaves one empty page to discard.
  pages.pop_back();  // after the last form feed
  for (auto& p : pages) {
    while (!p.empty() && p.back().empty()) p.pop_back();
  }
  return pages;
}

void ExpectSound(const std::string& pdf) {
  // stderr is folded into the output so that qpdf's messages reach the failure text.
  auto r = RunTool("qpdf --check " + ShellQuote(pdf) + " 2>&1");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("No syntax or stream encoding errors"), std::string::npos) << r.out;
}

// Every line gets a CR LF ending, including the last.
std::string WriteText(const testing::TempDir& dir, const std::vector<std::string>& lines) {
  std::string path = (dir.path() / "Ranks12.txt").string();
  std::string text;
  for (const auto& l : lines) text += l + "\r\n";
  WriteWholeFile(path, text);
  return path;
}

std::vector<std::string> Numbered(int n) {
  std::vector<std::string> lines;
  for (int i = 1; i <= n; ++i)
    lines.push_back("Line " + std::to_string(i) + "  Team " + std::to_string(i));
  return lines;
}

struct PagesCase {
  const char* name;
  std::vector<std::string> lines;
  int per_page;
  std::vector<size_t> page_sizes;
};

TEST(PdfWriter, ToolsReadBackEveryLinePageByPage) {
  // The test is skipped when either tool is missing.
  SWISS_REQUIRE_TOOLS("qpdf", "pdftotext");
  const std::string dots(80, '.');
  // An empty source still gives one page with no lines. 61 lines at 60 per page gives 60 + 1. The
  // last case checks that parentheses, a backslash, accented letters and 80 dots survive on a
  // single page.
  const PagesCase cases[] = {
      {"empty file", {}, 60, {0}},
      {"one full page", Numbered(60), 60, {60}},
      {"61 lines", Numbered(61), 60, {60, 1}},
      {"3 per page", Numbered(7), 3, {3, 3, 1}},
      {"escapes and page marks",
       {"Rank (1) \\ Team", "O'Brien & Sons)", "Café Zürich", dots, "end"},
       60,
       {5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempDir dir;
    PdfWriter w;
    w.SourceFile = WriteText(dir, c.lines);
    w.TargetFile = (dir.path() / "Ranks12.pdf").string();
    w.RecordsPerPage = c.per_page;
    w.FontSize = 9;
    testing::TestWorkspace tw(false);
    ASSERT_TRUE(w.CreatePDFFile(tw.ui()));
    ExpectSound(w.TargetFile);
    auto pages = PdfPages(w.TargetFile);
    ASSERT_EQ(pages.size(), c.page_sizes.size());
    size_t next = 0;
    for (size_t p = 0; p < pages.size(); ++p) {
      ASSERT_EQ(pages[p].size(), c.page_sizes[p]) << "page " << p + 1;
      // next runs across all pages, so the lines must come back in the original order.
      for (const auto& got : pages[p]) EXPECT_EQ(got, Squeezed(c.lines[next++]));
    }
  }
}

TEST(PdfWriter, ShortLinesAreFilledOnlyWellShortOfTheWidth) {
  struct Case {
    int width;
    std::string line;
    std::string shown;
  } cases[] = {
      {0, "abc", "(abc)"},
      {12, "abc", "(abc         )"},
      {12, "abcd", "(abcd)"},  // 12 - 9 < 4: left alone
      {20, "a(b", "(a\\(b                 )"},
  };
  // A line is padded with blanks to Width only when its length is at most Width - 9. Width 0 never
  // pads. Length is counted before escaping, so "a(b" gets 17 blanks to reach 20.
  for (const auto& c : cases) {
    PdfWriter w;
    w.Width = c.width;
    std::string doc = w.Document({c.line});
    EXPECT_NE(doc.find("T* " + c.shown + " Tj"), std::string::npos) << c.width << " " << c.line;
  }
}

TEST(PdfWriter, LaysTheFileOutWithTheFixedObjects) {
  PdfWriter w;
  w.FontSize = 11;
  // With FontSize 11 the leading is 12. The page is 595 by 842, and the first line sits at y 802.
  // The object numbers and the trailer size are fixed.
  std::string doc = w.Document({"x"});
  EXPECT_EQ(doc.rfind("%PDF-1.2 \n", 0), 0u);
  for (const char* part :
       {"4 0 obj\n<< /Type /Font /Subtype /Type1 /Name /F1 /BaseFont /Courier /Encoding 5 0 R >>",
        "/BaseEncoding /WinAnsiEncoding", "7 0 obj\n<< /Type /Page /Parent 3 0 R",
        "BT\n/F1 11 Tf\n1 0 0 1 50 802 Tm\n12 TL\nT* (x) Tj\nET\n",
        "/Type /Catalog /Pages 3 0 R /PageLayout /OneColumn", "/Count 1 /MediaBox [ 0 0 595 842 ]",
        "/Size 10 /Root 2 0 R /Info 1 0 R"}) {
    EXPECT_NE(doc.find(part), std::string::npos) << part;
  }
}

TEST(PdfWriter, MissingSourceIsReportedAndWritesNothing) {
  testing::TestWorkspace tw(false);
  testing::TempDir dir;
  PdfWriter w;
  w.SourceFile = (dir.path() / "none.txt").string();
  w.TargetFile = (dir.path() / "none.pdf").string();
  // A missing source makes CreatePDFFile return false, reports the message and creates no target
  // file.
  EXPECT_FALSE(w.CreatePDFFile(tw.ui()));
  ASSERT_FALSE(tw.ui().messages().empty());
  EXPECT_EQ(tw.ui().messages().back(), w.SourceFile + " File does not exist");
  EXPECT_FALSE(std::filesystem::exists(w.TargetFile));
}

TEST(TextFiles, SetFileLinesAndFileMerge) {
  testing::TempDir dir;
  std::string a = (dir.path() / "a.txt").string(), b = (dir.path() / "b.txt").string();
  WriteWholeFile(a, "\"x\",1\r\ny\r\n");
  // true strips the double quotes; false keeps them. The final CR LF yields a trailing empty
  // entry.
  EXPECT_EQ(SetFileLines(a, true), (std::vector<std::string>{"x,1", "y", ""}));
  EXPECT_EQ(SetFileLines(a, false), (std::vector<std::string>{"\"x\",1", "y", ""}));
  EXPECT_EQ(FileMerge(a, b), 0);
  // The first merge into the empty b returns 0 and the second returns 10, b's length before each
  // append.
  EXPECT_EQ(FileMerge(a, b), 10);
  EXPECT_EQ(ReadWholeFile(b), "\"x\",1\r\ny\r\n\"x\",1\r\ny\r\n");
  WriteWholeFile(a, "one\rtwo\n\nthree");
  // CR, LF and a blank line all split lines, and a last line with no ending is still read.
  EXPECT_EQ(ReadTextLines(a), (std::vector<std::string>{"one", "two", "", "three"}));
}

}  // namespace
}  // namespace swiss
