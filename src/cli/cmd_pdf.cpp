// "pdf TEXTFILE [--lines N] [--font-size P] [--width W] [--out PDF]": converts any text file to
// PDF and prints the PDF's path.
#include <ostream>
#include <string>

#include "cli/cli_app.h"
#include "output/pdf_writer.h"
#include "output/print_text.h"

namespace swiss::cli {
namespace {

// Defaults match the help texts. Width 0 leaves short lines unpadded.
struct PdfArgs {
  std::string source;
  int lines = kPdfLinesPerPage;
  int font_size = 10;
  int width = 0;
  std::string out;
};

// The target defaults to the path PdfPathFor gives for the source. CreatePDFFile reports its
// failures through the workspace's ui. The path is printed only on success.
int Convert(CliContext& ctx, const PdfArgs& args) {
  PdfWriter pdf;
  pdf.SourceFile = args.source;
  pdf.TargetFile = args.out.empty() ? PdfPathFor(args.source) : args.out;
  pdf.RecordsPerPage = args.lines;
  pdf.FontSize = args.font_size;
  pdf.Width = args.width;
  if (!pdf.CreatePDFFile(ctx.ws.ui)) return kExitRefused;
  ctx.out << pdf.TargetFile << '\n';
  return kExitOk;
}

void Register(CLI::App& root, Action& chosen) {
  static PdfArgs args;
  args = PdfArgs{};
  auto* cmd = root.add_subcommand("pdf", "Convert a text file to PDF");
  cmd->add_option("TEXTFILE", args.source, "Text file")->required();
  // CLI11 enforces these ranges before Convert runs.
  cmd->add_option("--lines", args.lines, "Lines per page (default 60)")->check(CLI::Range(1, 1000));
  cmd->add_option("--font-size", args.font_size, "Font size in points (default 10)")
      ->check(CLI::Range(1, 72));
  cmd->add_option("--width", args.width, "Fill short lines with blanks to this width (default 0)")
      ->check(CLI::Range(0, 1000));
  cmd->add_option("--out", args.out, "PDF file (default: beside the text file, .pdf)");
  cmd->callback([&chosen] { chosen = [](CliContext& ctx) { return Convert(ctx, args); }; });
}

const RegisterCommands kRegister(57, Register);

}  // namespace
}  // namespace swiss::cli
