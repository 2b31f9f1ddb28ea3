// The grid viewer window offscreen: it shows the viewer's grid, a click on a heading sorts, and
// the print layout repeats the heading rows on every page (read back from a PDF with pdftotext).
#include <QApplication>
#include <QProcess>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <memory>

#include "app/scripted_ui.h"
#include "app/startup.h"
#include "ui/frm_flex.h"

using namespace swiss;

namespace {

// Saves a picture only when SWISSTEAMS_SHOTS is set, creating the folder first; otherwise it does
// nothing.
void Shot(QWidget* w, const char* name) {
  const QByteArray dir = qgetenv("SWISSTEAMS_SHOTS");
  if (dir.isEmpty() || !w) return;
  std::filesystem::create_directories(dir.toStdString());
  w->grab().save(QString(dir) + "/" + name + ".png");
}

// The visible grid viewer, or null. The tests rely on there being at most one.
FrmFlex* Viewer() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->objectName() == "frmFlex" && w->isVisible()) return qobject_cast<FrmFlex*>(w);
  }
  return nullptr;
}

}  // namespace

class FrmFlexTest : public QObject {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> dir_;
  ScriptedUi ui_;
  std::unique_ptr<SettingsStore> settings_;
  FixedClock clock_{DateTime{2026, 12, 13, 19, 30, 0}};
  std::unique_ptr<Workspace> ws_;

  // Teams 1..n with a name and their VPs, shown through the viewer's own operations.
  void ShowTeams(int n) {
    ScreenGrid grid{{"Team", "Name", "VPs"}, {}};
    for (int t = 1; t <= n; ++t) {
      // Names follow the letter at (t*7) mod 26 and VPs follow (t*37) mod 41, so the VPs start out
      // unsorted. t=1 gives Team H with 37, t=2 gives 33, t=10 gives 1 and t=11 gives 38.
      grid.rows.push_back({std::to_string(t), "Team " + std::string(1, char('A' + (t * 7) % 26)),
                           std::to_string((t * 37) % 41)});
    }
    // The viewer is installed before GridToFlex hands it the grid, the title and the base name for
    // exports.
    InstallFlexViewer(*ws_);
    GridToFlex(*ws_, grid, "Ranking after Round 3", "Ranks");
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
  void cleanup() { ws_.reset(); }

  void ShowsTheGridAndSortsOnAHeadingClick() {
    ShowTeams(12);
    FrmFlex* flex = Viewer();
    QVERIFY(flex);
    QCOMPARE(flex->windowTitle(), QString("Ranking after Round 3"));
    auto* grid = flex->findChild<QTableWidget*>("msgFlex");
    // 12 teams plus the merged title row and the heading row make 14 rows.
    QCOMPARE(grid->rowCount(), 14);
    QCOMPARE(grid->columnSpan(0, 0), 3);  // the merged title row
    // Row 1 holds the headings, which are shown bold.
    QVERIFY(grid->item(1, 2)->font().bold());
    for (const char* name : {"cmdCSV", "cmdText", "cmdHTM", "cmdHTMW", "cmdExcel", "cmdXlsx",
                             "cmdPrinter", "cmdGridPrint", "cmdFontUp", "cmdFontDown"}) {
      QVERIFY2(flex->findChild<QPushButton*>(name), name);
    }
    Shot(flex, "frm_flex");

    auto click = [&](int row, int col) {
      QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                        grid->visualItemRect(grid->item(row, col)).center());
    };
    // Clicking the VPs heading sorts the data rows (row 2 onward) ascending. The loop checks that
    // each value is at least the one before it.
    click(1, 2);
    int previous = -1;
    for (int r = 2; r < grid->rowCount(); ++r) {
      const int vps = grid->item(r, 2)->text().toInt();
      QVERIFY(vps >= previous);
      previous = vps;
    }
    // A second click on the same heading reverses the order, so the first data row is at least the
    // last one (row 13).
    click(1, 2);
    QVERIFY(grid->item(2, 2)->text().toInt() >= grid->item(13, 2)->text().toInt());
    click(5, 1);  // a data cell leaves the order alone
    QVERIFY(grid->item(2, 2)->text().toInt() >= grid->item(13, 2)->text().toInt());

    flex->findChild<QPushButton*>("cmdCSV")->click();
    // The CSV file is named from the Ranks argument and placed in the reports folder, and the
    // scripted UI records it as opened.
    QCOMPARE(QString::fromStdString(ui_.opened().back()),
             QString::fromStdString(ws_->startup.ReportsFolder + "Ranks.csv"));
  }

  void NewContentReplacesTheOpenViewer() {
    ShowTeams(3);
    FrmFlex* first = Viewer();
    // The second call reuses the same window and replaces its content: 5 teams plus the title and
    // heading rows make 7.
    ShowTeams(5);
    QCOMPARE(Viewer(), first);
    QCOMPARE(Viewer()->findChild<QTableWidget*>("msgFlex")->rowCount(), 7);
  }

  void PrintRepeatsTheHeadingRowsOnEveryPage() {
    // 150 teams run over several pages, enough for the check below that there are at least three.
    ShowTeams(150);
    FrmFlex* flex = Viewer();
    QVERIFY(flex);
    const QString pdf = dir_->path() + "/grid.pdf";
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    QVERIFY(flex->PrintTo(printer));

    // If pdftotext cannot run, the test fails on CI (CI=true) and is skipped everywhere else.
    const bool ci = qgetenv("CI") == "true";
    QProcess text;
    text.start("pdftotext", {"-layout", pdf, "-"});
    if (!text.waitForFinished(30000) || text.exitStatus() != QProcess::NormalExit) {
      if (ci) QFAIL("pdftotext is needed (poppler-utils)");
      QSKIP("pdftotext is not installed");
    }
    // pdftotext separates pages with form feeds, so splitting on them gives one string per page.
    const QStringList pages = QString::fromUtf8(text.readAllStandardOutput()).split('\f');
    QVERIFY2(pages.size() >= 3, qPrintable(QString::number(pages.size())));
    // Both of the first two pages must repeat the title and the Team/Name/VPs heading row.
    for (int p = 0; p < 2; ++p) {
      QVERIFY2(pages[p].contains("Ranking after Round 3"), qPrintable(pages[p].left(200)));
      QVERIFY(pages[p].contains(QRegularExpression("Team\\s+Name\\s+VPs")));
    }
    // Team 1, named Team H, starts page 1 and must not appear again on page 2. This shows page 2
    // continues the rows instead of starting them over.
    QVERIFY(pages[0].contains(QRegularExpression("\\n\\s*1\\s+Team")));
    QVERIFY(!pages[1].contains(QRegularExpression("\\n\\s*1\\s+Team H")));
  }
};

QTEST_MAIN(FrmFlexTest)
#include "test_frm_flex.moc"
