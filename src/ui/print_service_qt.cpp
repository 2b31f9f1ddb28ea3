/*
 * Prints and previews text report files through Qt Print Support. A job's file is read into lines
 * by FileLines. Prepare gives the target printer the job's orientation, its margins and a document
 * name. PaintText then draws the lines in a bold fixed-pitch font, starting a new page on a break
 * line, on the job's line limit, or when the next line would pass the printable height. A held
 * QPrinter, A4 at first, carries the chosen printer and its page settings from one call to the
 * next. A set PDF output file sends PrintTextFile to a fresh A4 PDF printer instead, and QtPrinter
 * keeps one service per Workspace.
 */
#include "ui/print_service_qt.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPen>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinterInfo>
#include <cmath>

#include "app/error.h"

namespace swiss {

namespace {

// A report line equal to this whole string ends the page; a line of 79 or 81 dots prints as
// ordinary text.
const QString kPageBreak(80, QLatin1Char('.'));
// Paper edges kept clear at top, right and bottom (inches); the left edge is the operator's
// "LeftMargin" setting.
constexpr double kEdgeInches = 0.4;

// An empty font name falls back to Courier New and a size of zero or less to 10 points; the
// TypeWriter hint and fixed pitch keep report columns aligned, and every report prints bold.
QFont PrintFont(const TextPrintJob& job) {
  QFont f(QString::fromStdString(job.font.empty() ? "Courier New" : job.font));
  f.setStyleHint(QFont::TypeWriter);
  f.setFixedPitch(true);
  f.setPointSizeF(job.size > 0 ? job.size : 10);
  f.setBold(true);
  return f;
}

// Reads the whole file as UTF-8 and drops every carriage return, so CRLF and LF files split alike.
// The one empty entry left by a final newline is removed, so "a\nb\n" gives two lines, not three.
// A file that cannot be opened throws AppError.
QStringList FileLines(const std::string& file) {
  QFile f(QString::fromStdString(file));
  if (!f.open(QIODevice::ReadOnly)) throw AppError(53, "File not found: " + file);
  QString text = QString::fromUtf8(f.readAll());
  text.remove(QLatin1Char('\r'));
  QStringList lines = text.split(QLatin1Char('\n'));
  if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
  return lines;
}

// Owns the service that QtPrinter creates; the core's Printing module is given only a raw pointer
// to it.
struct QtPrinting {
  std::unique_ptr<QtPrintService> service;
};

}  // namespace

// High resolution uses the printer's own dots, so the paint-rectangle and font-metric sizes below
// are all in device dots.
QtPrintService::QtPrintService(SettingsStore& settings)
    : settings_(settings), printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
  printer_->setPageSize(QPageSize(QPageSize::A4));
}

QStringList QtPrintService::Printers() { return QPrinterInfo::availablePrinterNames(); }

// The printer is set under its installed spelling, so "laser" selects "Laser"; the first
// case-insensitive match wins.
bool QtPrintService::PrinterSetOld(const QString& name) {
  for (const QString& p : Printers()) {
    if (p.compare(name, Qt::CaseInsensitive) == 0) {
      printer_->setPrinterName(p);
      return true;
    }
  }
  return false;
}

// The dialog edits printer_ itself, so an accepted choice is already current with nothing to copy
// back.
bool QtPrintService::PrinterSetNew(QWidget* owner) {
  QPrintDialog dialog(printer_.get(), owner);
  return dialog.exec() == QDialog::Accepted;
}

void QtPrintService::SetPdfOutput(const QString& file) { pdf_output_ = file; }

// The setting text must parse as a number from 0 to 2 inches; anything else, such as "abc" or "3",
// gives 0.1.
double QtPrintService::LeftMarginInches() const {
  bool ok = false;
  double m =
      QString::fromStdString(settings_.Get("RMT", "Printer", "LeftMargin", "0.1")).toDouble(&ok);
  return ok && m >= 0 && m <= 2 ? m : 0.1;
}

// Orientation 1 is portrait and 2 is landscape; any other value keeps the device's orientation.
// The top, right and bottom margins are 0.4 inch (10.16 mm). The left margin is zero because
// PaintText shifts each line by the LeftMargin setting. The document name is the caption, or the
// file path when there is no caption.
void QtPrintService::Prepare(QPrinter& device, const TextPrintJob& job) const {
  if (job.orientation == 1 || job.orientation == 2) {
    device.setPageOrientation(job.orientation == 2 ? QPageLayout::Landscape
                                                   : QPageLayout::Portrait);
  }
  const double edge = kEdgeInches * 25.4;
  device.setPageMargins(QMarginsF(0, edge, edge, edge), QPageLayout::Millimeter);
  device.setDocName(QString::fromStdString(job.caption.empty() ? job.file : job.caption));
}

// Measures on a throwaway printer, given the held printer's page size and orientation and then the
// job's settings, so printer_ is never changed. The line height is rounded as PaintText rounds it;
// a 4000-dot printable height with 80-dot lines gives 50. A zero line height gives 60.
int QtPrintService::LinesPerPage(const std::string& font, int size, int orientation) {
  TextPrintJob job;
  job.font = font;
  job.size = size;
  job.orientation = orientation;
  QPrinter measure(QPrinter::HighResolution);
  measure.setPageSize(printer_->pageLayout().pageSize());
  measure.setPageOrientation(printer_->pageLayout().orientation());
  Prepare(measure, job);
  QFontMetricsF metrics(PrintFont(job), &measure);
  double line = std::round(metrics.height());
  double height = measure.pageLayout().paintRectPixels(measure.resolution()).height();
  return line > 0 ? static_cast<int>(std::lround(height / line)) : 60;
}

// Lines are drawn at the margin offset, with y stepping by the rounded font height. A break line
// takes no space: it only ends the page, after a dotted rule when dotted_breaks is set. A break as
// the last line still starts an empty page.
void QtPrintService::PaintText(QPrinter& device, const QStringList& lines, const TextPrintJob& job,
                               bool dotted_breaks) const {
  QPainter p;
  // A printer that cannot begin painting surfaces as an AppError to the caller.
  if (!p.begin(&device)) throw AppError(482, "The printer could not start printing");
  // Resolving the font against the device makes its metrics come out in the printer's dots.
  const QFont base(PrintFont(job), &device);
  // The font of a line: the job's size unless the job sizes that line of the page itself.
  auto font_of = [&](int on_page) {
    QFont f = base;
    // Sizes are indexed by position on the page: with sizes {14, 12}, each page's first line is 14
    // points, its second 12, and later lines take the job size.
    if (on_page < static_cast<int>(job.page_line_sizes.size())) {
      f.setPointSizeF(job.page_line_sizes[static_cast<size_t>(on_page)]);
    }
    return f;
  };
  const double height = device.pageLayout().paintRectPixels(device.resolution()).height();
  const double width = device.pageLayout().paintRectPixels(device.resolution()).width();
  // The margin is in inches and the resolution in dots per inch, so 0.1 inch at 1200 dpi starts
  // text 120 dots into the painted area.
  const double x = LeftMarginInches() * device.resolution();
  double y = 0;
  int on_page = 0;
  auto new_page = [&] {
    device.newPage();
    y = 0;
    on_page = 0;
  };
  for (const QString& text : lines) {
    if (text == kPageBreak) {
      if (dotted_breaks) {
        // The rule sits half a base-font line below the current y and runs to the right edge of
        // the paint area.
        const double mid = y + std::round(QFontMetricsF(base, &device).height()) / 2;
        p.save();
        p.setPen(QPen(Qt::gray, 0, Qt::DotLine));
        p.drawLine(QPointF(x, mid), QPointF(width, mid));
        p.restore();
      }
      new_page();
      continue;
    }
    // A positive page_lines ends the page once that many lines are on it, before the next line is
    // measured or drawn.
    if (job.page_lines > 0 && on_page >= job.page_lines) new_page();
    p.setFont(font_of(on_page));
    // A line whose rounded height would pass the paint height moves to a new page. Its font is
    // chosen again because on_page restarts at 0 and the first-line size may differ. The first
    // line of a page is drawn even when taller than the page.
    if (y + std::round(QFontMetricsF(p.font(), &device).height()) > height) {
      new_page();
      p.setFont(font_of(on_page));
    }
    const QFontMetricsF metrics(p.font(), &device);
    // drawText takes a baseline, so adding the ascent puts the top of the line at y.
    p.drawText(QPointF(x, y + metrics.ascent()), text);
    y += std::round(metrics.height());
    ++on_page;
  }
  p.end();
}

// With a PDF file set, the job prints into it and true is returned without any dialog. Otherwise
// the held printer is prepared, and a printer dialog appears only when none is installed or the
// current one is invalid. Cancelling that dialog returns false.
bool QtPrintService::PrintTextFile(const TextPrintJob& job) {
  QStringList lines = FileLines(job.file);
  if (!pdf_output_.isEmpty()) {
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(pdf_output_);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    Prepare(pdf, job);
    PaintText(pdf, lines, job, false);
    return true;
  }
  Prepare(*printer_, job);
  // Where no printer is installed the dialog still offers printing to a PDF file.
  if ((Printers().isEmpty() || !printer_->isValid()) &&
      !PrinterSetNew(QApplication::activeWindow())) {
    return false;
  }
  PaintText(*printer_, lines, job, false);
  return true;
}

// The preview paints through the same PaintText onto its own device, with dotted breaks. lines and
// job stay valid in the lambda because exec() blocks until the dialog closes.
void QtPrintService::PreviewTextFile(const TextPrintJob& job) {
  QStringList lines = FileLines(job.file);
  Prepare(*printer_, job);
  QPrintPreviewDialog preview(printer_.get(), QApplication::activeWindow());
  preview.setObjectName("frmPreview");
  preview.setWindowTitle(QString::fromStdString(job.caption));
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                   [&](QPrinter* device) { PaintText(*device, lines, job, true); });
  preview.exec();
}

// The first call creates the service from the Workspace's settings and points the core's Printing
// module at it; later calls return that same service.
QtPrintService& QtPrinter(Workspace& ws) {
  auto& holder = ws.Module<QtPrinting>();
  if (!holder.service) {
    holder.service = std::make_unique<QtPrintService>(ws.settings);
    ws.Module<Printing>().printer = holder.service.get();
  }
  return *holder.service;
}

}  // namespace swiss
