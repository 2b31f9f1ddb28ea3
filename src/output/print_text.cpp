/*
 * Sends a text report to one of four outputs chosen by PrintMode. The printer and preview modes
 * both need the printer held by the Printing module. The PDF mode converts the report beside it
 * with ConvertReportToPdf and then opens the result with the desktop's program. PrintTXTFile
 * catches any exception, reports it under "modPrint" and returns false.
 */
#include "output/print_text.h"

#include <filesystem>

#include "app/error.h"
#include "app/print_service.h"
#include "output/pdf_writer.h"

namespace swiss {

void OpenFile(Ui& ui, const std::string& file) {
  // The desktop's browser hand-off opens any file with the program registered for its type.
  ui.OpenInBrowser(file);
}

std::string PreviewCaption(const std::string& file) {
  return "Printer Preview (Dotted Lines = User Page Breaks) - " + file;
}

std::string PdfPathFor(const std::string& file) {
  // The last three characters are replaced whatever they are: "report.txt" gives "report.pdf". A
  // name shorter than three characters gives just "pdf".
  return file.substr(0, file.size() >= 3 ? file.size() - 3 : 0) + "pdf";
}

std::string ConvertReportToPdf(Workspace& ws, const std::string& file, int font_size) {
  PdfWriter pdf;
  pdf.SourceFile = file;
  pdf.TargetFile = PdfPathFor(file);
  pdf.RecordsPerPage = kPdfLinesPerPage;
  // Width 0 turns off line padding in the PDF writer.
  pdf.Width = 0;
  pdf.FontSize = font_size;
  pdf.Font = "Courier";
  return pdf.CreatePDFFile(ws.ui) ? pdf.TargetFile : std::string();
}

bool PrintTextJob(Workspace& ws, const TextPrintJob& job) {
  PrintService* printer = ws.Module<Printing>().printer;
  if (!printer) {
    ws.ui.Message("No printer is available: the report is in " + job.file);
    return false;
  }
  return printer->PrintTextFile(job);
}

bool PrintTXTFile(Workspace& ws, const std::string& file, PrintMode mode, const std::string& font,
                  int font_size, int orientation) {
  try {
    TextPrintJob job{file, font, font_size, orientation, file};
    switch (mode) {
      case PrintMode::kPrinter:
        return PrintTextJob(ws, job);
      case PrintMode::kPreview: {
        PrintService* printer = ws.Module<Printing>().printer;
        if (!printer) {
          ws.ui.Message("No printer is available: the report is in " + file);
          return false;
        }
        job.caption = PreviewCaption(file);
        printer->PreviewTextFile(job);
        return true;
      }
      case PrintMode::kScreen:
        ws.ui.OpenInViewer(file);
        return true;
      case PrintMode::kPdf: {
        std::string pdf = ConvertReportToPdf(ws, file, font_size);
        if (pdf.empty()) return false;
        OpenFile(ws.ui, pdf);
        return true;
      }
    }
    // Reached only for a value outside the four enumerators, such as one cast from an integer.
    return false;
  } catch (...) {
    ReportCurrentError(ws.ui, "PrintTXTFile", "modPrint");
    return false;
  }
}

}  // namespace swiss
