// Printing through Qt Print Support offscreen: text reports printed into a PDF and read back by
// pdftotext (page breaks, margin), the print preview, the printer-settings screen and the text
// viewer with its find box.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "app/scripted_ui.h"
#include "app/startup.h"
#include "output/text_files.h"
#include "reports/report_files.h"
#include "ui/frm_printer.h"
#include "ui/frm_text_viewer.h"
#include "ui/frm_web_browser.h"
#include "ui/print_service_qt.h"
#include "view_helpers.h"

using namespace swiss;

namespace {

// pdftotext is looked up on the PATH.
bool HavePdfToText() { return !QStandardPaths::findExecutable("pdftotext").isEmpty(); }

// The "-" argument sends the text to standard output; if pdftotext does not finish within 30 s, an
// empty string is returned.
QString PdfText(const QString& pdf, const QStringList& options) {
  QProcess p;
  p.start("pdftotext", options + QStringList{pdf, "-"});
  if (!p.waitForFinished(30000)) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

// The pages' non-empty lines, trimmed.
QList<QStringList> Pages(const QString& pdf) {
  QList<QStringList> pages;
  // pdftotext ends each page with a form feed, so the piece after the last one is not a page; the
  // i + 1 bound below skips it.
  const QStringList raw = PdfText(pdf, {"-layout"}).split('\f');
  for (qsizetype i = 0; i + 1 < raw.size(); ++i) {
    QStringList lines;
    for (const QString& l : raw[i].split('\n')) {
      // Blank lines are dropped, so spacing does not count as page content.
      if (!l.trimmed().isEmpty()) lines << l.trimmed();
    }
    pages << lines;
  }
  return pages;
}

// Left edge (points) of the first word on the first page.
double FirstWordLeft(const QString& pdf) {
  // With -bbox, pdftotext writes HTML in which each word carries its xMin coordinate.
  const QString html = PdfText(pdf, {"-bbox"});
  const int at = html.indexOf("<word xMin=\"");
  if (at < 0) return -1;
  // 12 is the length of the word xMin=" prefix; the number runs to the next quote, so an attribute
  // of 72.000000 gives 72.0.
  return html.mid(at + 12, 20).section('"', 0, 0).toDouble();
}

}  // namespace

// A missing pdftotext fails the test when CI is "true" and skips it otherwise.
#define REQUIRE_PDFTOTEXT()                                             \
  if (!HavePdfToText()) {                                               \
    if (qgetenv("CI") == "true") QFAIL("pdftotext is missing");         \
    QSKIP("pdftotext is not installed (scripts/install-deps adds it)"); \
  }

class PrintingTest : public QObject {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> dir_;
  ScriptedUi ui_;
  // Settings and the workspace are held in unique_ptrs so init can build new ones in a new
  // temporary folder before every test.
  std::unique_ptr<SettingsStore> settings_;
  FixedClock clock_{DateTime{2026, 12, 13, 19, 30, 0}};
  std::unique_ptr<Workspace> ws_;

  QString Path(const char* name) const { return dir_->path() + "/" + name; }
  std::string WriteLines(const char* name, const QStringList& lines) {
    std::string path = Path(name).toStdString();
    // Lines are joined with CRLF, and the last line is also ended.
    WriteWholeFile(path, (lines.join("\r\n") + "\r\n").toStdString());
    return path;
  }
  QString PrintToPdf(const std::string& text, const char* pdf) {
    // The size 10 and the 1 after it match the arguments given to LinesPerPage in
    // LongTextRunsOntoTheNextPage.
    return PrintJobToPdf(TextPrintJob{text, "Courier New", 10, 1, "test"}, pdf);
  }
  QString PrintJobToPdf(const TextPrintJob& job, const char* pdf) {
    // The shared printer service is pointed at the PDF path before every job, so each job writes
    // its own file.
    QtPrintService& printer = QtPrinter(*ws_);
    printer.SetPdfOutput(Path(pdf));
    printer.PrintTextFile(job);
    return Path(pdf);
  }

 private slots:
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    settings_ = std::make_unique<SettingsStore>((dir_->path() + "/settings.ini").toStdString());
    ws_ = std::make_unique<Workspace>(ui_, *settings_, clock_);
    StartupOptions options;
    options.data_folder = (dir_->path() + "/data").toStdString();
    QVERIFY(CommonInitialise(*ws_, options));
  }

  // A line of exactly 80 dots acts as a page break and gives 2 pages; 79 or 81 dots print as
  // ordinary text on one page.
  void PageBreakLinesOfExactlyEightyDots() {
    REQUIRE_PDFTOTEXT();
    struct Case {
      int dots;
      int pages;
    } cases[] = {{80, 2}, {79, 1}, {81, 1}};
    for (const auto& c : cases) {
      const QString dots(c.dots, '.');
      auto text = WriteLines("dots.txt", {"Rank 1 Aces", dots, "Rank 2 Kings"});
      const auto pages = Pages(PrintToPdf(text, "dots.pdf"));
      QCOMPARE(pages.size(), c.pages);
      QCOMPARE(pages.front().front(), QString("Rank 1 Aces"));
      QCOMPARE(pages.back().back(), QString("Rank 2 Kings"));
      // Only on one page is the dots line itself printed, as the second line.
      if (c.pages == 1) QCOMPARE(pages.front()[1], dots);
    }
  }

  void LongTextRunsOntoTheNextPage() {
    REQUIRE_PDFTOTEXT();
    QStringList lines;
    // The page length is taken from the service for the same font and size, so the test follows
    // whatever the page fits.
    const int per_page = QtPrinter(*ws_).LinesPerPage("Courier New", 10, 1);
    for (int i = 1; i <= per_page + 3; ++i) lines << QString("Line %1").arg(i);
    const auto pages = Pages(PrintToPdf(WriteLines("long.txt", lines), "long.pdf"));
    QCOMPARE(pages.size(), 2);
    // The count rounds the last part-line up, as the paginator's four-line reserve allows.
    QVERIFY(pages[0].size() == per_page || pages[0].size() == per_page - 1);
    // The second page starts with the line right after the last one on the first page, so no line
    // is lost or repeated at the break.
    QCOMPARE(pages[1].front(), QString("Line %1").arg(pages[0].size() + 1));
    QCOMPARE(pages[1].back(), QString("Line %1").arg(per_page + 3));
  }

  // Masterpoint certificates print fixed pages with some lines small.
  void FixedPagesAndSmallLines() {
    REQUIRE_PDFTOTEXT();
    QStringList lines;
    for (int i = 1; i <= 7; ++i) lines << QString("Line %1").arg(i);
    TextPrintJob job{WriteLines("fixed.txt", lines), "Courier New", 12, 1, "test"};
    // With 3 lines per page, the 7 lines split 3, 3 and 1.
    job.page_lines = 3;
    // The sizes apply by position within a page, so the second line of each page is printed at 6.
    job.page_line_sizes = {12, 6, 12};
    const auto pages = Pages(PrintJobToPdf(job, "fixed.pdf"));
    QCOMPARE(pages.size(), 3);
    QCOMPARE(pages[0], QStringList({"Line 1", "Line 2", "Line 3"}));
    QCOMPARE(pages[2], QStringList({"Line 7"}));
  }

  void LeftMarginMovesEveryLine() {
    REQUIRE_PDFTOTEXT();
    auto text = WriteLines("margin.txt", {"Aces", "Kings"});
    // Switching the margin from 0 to 0.5 should move the first word by 0.5 × 72 = 36 points.
    settings_->Save("RMT", "Printer", "LeftMargin", "0");
    const double at0 = FirstWordLeft(PrintToPdf(text, "m0.pdf"));
    settings_->Save("RMT", "Printer", "LeftMargin", "0.5");
    const double at5 = FirstWordLeft(PrintToPdf(text, "m5.pdf"));
    QVERIFY2(at0 >= 0 && at5 >= 0, "no text in the PDF");
    // A tolerance of 1.5 points allows for rounding in the PDF coordinates.
    QVERIFY2(std::abs(at5 - at0 - 36.0) < 1.5, qPrintable(QString("%1 -> %2").arg(at0).arg(at5)));
  }

  void LinesPerPageFollowTheFontAndThePage() {
    QtPrintService& printer = QtPrinter(*ws_);
    const int small = printer.LinesPerPage("Courier New", 8, 1);
    const int large = printer.LinesPerPage("Courier New", 14, 1);
    const int landscape = printer.LinesPerPage("Courier New", 8, 2);
    // A larger font fits fewer lines, and the third argument set to 2 fits fewer than 1 at the
    // same size.
    QVERIFY2(small > large && large > 20, qPrintable(QString("%1 %2").arg(small).arg(large)));
    QVERIFY(landscape < small);
  }

  void PreviewShowsTheCaptionedPages() {
    auto text = WriteLines("Ranks1.txt", {"RANKINGS", QString(80, '.'), "page two"});
    QString title, name;
    // PreviewTextFile blocks in the dialog's own loop, so a timer reads the dialog's title and
    // name, takes the shot and closes it.
    QTimer::singleShot(200, [&] {
      QWidget* dialog = QApplication::activeModalWidget();
      // If no modal dialog is open, name and title stay empty and the comparisons below fail.
      if (!dialog) return;
      title = dialog->windowTitle();
      name = dialog->objectName();
      uitest::Shot(dialog, "frm_preview");
      dialog->close();
    });
    TextPrintJob job{text, "Courier New", 11, 2,
                     "Printer Preview (Dotted Lines = User Page Breaks) - " + text};
    QtPrinter(*ws_).PreviewTextFile(job);
    QCOMPARE(name, QString("frmPreview"));
    QCOMPARE(title, QString::fromStdString(job.caption));
  }

  void PrinterSettingsStoreWhatTheReportsRead() {
    FrmPrinter form(*ws_, QtPrinter(*ws_));
    form.resize(form.sizeHint());
    form.show();
    uitest::Shot(&form, "frm_printer");
    auto* size = form.findChild<QSpinBox*>("txtSizeRanks");
    QVERIFY(size);
    // The rankings font size starts at 11.
    QCOMPARE(size->value(), 11);
    size->setValue(14);
    // Index 0 of the orientation box reads back as orientation 1 at the check below.
    form.findChild<QComboBox*>("cboOrtRanks")->setCurrentIndex(0);
    // Index 5 of the margin box is stored as "0.5".
    form.findChild<QComboBox*>("cboLeftMargin")->setCurrentIndex(5);
    // Replacing the font dialog with this function lets the test choose a font; returning true
    // counts as accepted.
    form.choose_font = [](FontChoice& f) {
      f = {"DejaVu Sans Mono", 9};
      return true;
    };
    form.findChild<QPushButton*>("cmdFontCheck")->click();
    QCOMPARE(form.findChild<QLabel*>("lblFontCheck")->text(), QString("DejaVu Sans Mono"));
    // The first button named cmdReturn is the one clicked.
    form.findChildren<QPushButton*>("cmdReturn").front()->click();
    // SetPrintValues reads the saved settings back, so these checks see what the reports will use.
    PrintValues ranks = SetPrintValues(*ws_, ReportKind::kRanks);
    QCOMPARE(ranks.size, 14);
    QCOMPARE(ranks.orientation, 1);
    // The chosen font is also used for the check slips report.
    QCOMPARE(SetPrintValues(*ws_, ReportKind::kCheckSlips).font, std::string("DejaVu Sans Mono"));
    QCOMPARE(settings_->Get("RMT", "Printer", "LeftMargin"), std::string("0.5"));
    QCOMPARE(form.result(), int(QDialog::Accepted));
  }

  void ViewerShowsFindsAndAsksBeforeLosingChanges() {
    auto text =
        WriteLines("Ranks1.txt", {"RANKINGS after Round 2", "1  Aces", "2  Kings", "3  Aces"});
    FrmTextViewer* viewer = FrmTextViewer::ShowFile(*ws_, text);
    QVERIFY(viewer);
    QCOMPARE(viewer->windowTitle(), QString::fromStdString(text));
    QVERIFY(viewer->text()->toPlainText().contains("2  Kings"));
    uitest::Shot(viewer, "frm_text_viewer");

    FrmFind find(ui_, *viewer->text());
    find.findChild<QLineEdit*>("txtFind")->setText("aces");
    auto* cmdFind = find.findChild<QPushButton*>("cmdFind");
    cmdFind->click();
    // The search ignores case: "aces" selects "Aces".
    QCOMPARE(viewer->text()->textCursor().selectedText(), QString("Aces"));
    QCOMPARE(cmdFind->text(), QString("&Find Next"));
    QVERIFY(find.findChild<QPushButton*>("cmdReplace")->isEnabled());
    cmdFind->click();
    // The second search finds "3  Aces" in block 3; the label counts lines from 1 and shows 4.
    QCOMPARE(viewer->text()->textCursor().blockNumber(), 3);
    QCOMPARE(viewer->findChild<QLabel*>("lblLineNumber")->text(), QString("Line Number: 4"));

    viewer->text()->append("4  Tens");
    QVERIFY(viewer->changed());
    // The scripted UI answers No to the save question; AllAnswered then confirms that the question
    // was asked.
    ui_.Expect("Would you like to save your changes?", kAnswerNo);
    // Answering No lets the close go ahead, so close() returns true.
    QVERIFY(viewer->close());
    QVERIFY(ui_.AllAnswered());
  }

  void BrowserWindowShowsAPage() {
    std::string page = Path("Ranks1.htm").toStdString();
    WriteWholeFile(page, "<html><body><h2>RANKINGS</h2><p>O'Neill's Four</p></body></html>");
    FrmWebBrowser* browser = FrmWebBrowser::ShowFile(*ws_, page);
    QVERIFY(browser);
    QCOMPARE(browser->windowTitle(), QString::fromStdString(page));
    // The check reads the page as plain text, which includes the apostrophes of the HTML.
    QVERIFY(browser->findChild<QTextEdit*>("WebBrowser")->toPlainText().contains("O'Neill's Four"));
    browser->close();
  }
};

QTEST_MAIN(PrintingTest)
#include "test_printing.moc"
