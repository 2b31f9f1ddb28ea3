// The printer of the desktop program: Qt Print Support behind the core's PrintService. Text
// reports print in their font with a line of 80 "." starting a new page; the preview shows the
// same pages with those breaks drawn as dotted lines.
#pragma once

#include <QPrinter>
#include <QString>
#include <QStringList>
#include <memory>

#include "app/print_service.h"
#include "app/workspace.h"

class QWidget;

namespace swiss {

class QtPrintService : public PrintService {
 public:
  explicit QtPrintService(SettingsStore& settings);

  QPrinter& printer() { return *printer_; }
  // Every installed printer, and the current one's name.
  static QStringList Printers();
  QString CurrentPrinter() const { return printer_->printerName(); }
  // Makes the named printer (compared without regard to case) current; false when unknown.
  bool PrinterSetOld(const QString& name);
  // The printer dialog preset to the current printer; the chosen printer and its page settings
  // become current. False when cancelled.
  bool PrinterSetNew(QWidget* owner);

  int LinesPerPage(const std::string& font, int size, int orientation) override;
  bool PrintTextFile(const TextPrintJob& job) override;
  void PreviewTextFile(const TextPrintJob& job) override;

  // Tests and "print to file": print into this PDF, asking nothing.
  void SetPdfOutput(const QString& file);

  // Paints the lines as pages onto `device`'s printer (shared by printing and the preview).
  void PaintText(QPrinter& device, const QStringList& lines, const TextPrintJob& job,
                 bool dotted_breaks) const;

 private:
  void Prepare(QPrinter& device, const TextPrintJob& job) const;
  double LeftMarginInches() const;

  SettingsStore& settings_;
  std::unique_ptr<QPrinter> printer_;
  QString pdf_output_;
};

// The Workspace's printer, created and installed on first use.
QtPrintService& QtPrinter(Workspace& ws);

}  // namespace swiss
