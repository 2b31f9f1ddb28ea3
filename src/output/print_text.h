// Printing a text report: to the printer, to the print preview, to the viewer or to a PDF file
// beside it. Page-break lines (exactly 80 ".") start a new printed page.
#pragma once

#include <string>

#include "app/print_service.h"
#include "app/workspace.h"

namespace swiss {

enum class PrintMode { kPrinter = 1, kPreview = 2, kScreen = 3, kPdf = 4 };

// Lines on a page of a report converted to PDF.
inline constexpr int kPdfLinesPerPage = 60;

// The cancel code of the printer dialog.
inline constexpr int kPrintCancelled = 32755;

// Opens a file with the desktop's program for its type (a PDF in the PDF reader).
void OpenFile(Ui& ui, const std::string& file);

// Caption of the print preview window.
std::string PreviewCaption(const std::string& file);
// The PDF a text file converts to: the name without its last three characters, then "pdf".
std::string PdfPathFor(const std::string& file);

// Converts a text report to PDF as printing does (60 lines a page, Courier at `font_size`);
// returns the PDF path, or empty when the source is missing (already shown).
std::string ConvertReportToPdf(Workspace& ws, const std::string& file, int font_size);

// Sends a job to the printer; where there is none (the command line) says where the file is.
bool PrintTextJob(Workspace& ws, const TextPrintJob& job);

// orientation: 1 portrait, 2 landscape, anything else leaves the printer's orientation alone.
// A cancel ends silently; faults are shown. Returns true when the job was done.
bool PrintTXTFile(Workspace& ws, const std::string& file, PrintMode mode, const std::string& font,
                  int font_size, int orientation);

}  // namespace swiss
