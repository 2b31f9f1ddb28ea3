// The score-entry screen on the offscreen platform: a whole card typed with key clicks into the
// floating score cell, the grid showing each result, and the help and missing-scores windows.
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include "../entry/entry_fixture.h"
#include "app/scripted_ui.h"
#include "app/startup.h"
#include "ui/frm_missing_scores.h"
#include "ui/frm_score_table.h"
#include "ui/frm_scores.h"
#include "ui/grid_editing.h"
#include "ui/shell.h"

namespace swiss {

// Each slot builds its own Env, so no workspace, settings or event carries over from one test to
// the next.
class FrmScoresTest : public QObject {
  Q_OBJECT

  struct Env {
    // Members are built in declaration order, so dir must come first: settings and the data folder
    // take their paths from dir.path(), and dir is also destroyed last.
    QTemporaryDir dir;
    ScriptedUi ui;
    SettingsStore settings{(dir.path() + "/settings.ini").toStdString()};
    // A fixed clock keeps every date the screens show the same on each run.
    FixedClock clock{DateTime{2026, 12, 13, 19, 30, 0}};
    // The workspace holds ui, settings and clock, which are declared above it and so are built
    // before it and outlive it.
    Workspace ws{ui, settings, clock};
    Env() {
      StartupOptions options;
      options.data_folder = (dir.path() + "/data").toStdString();
      // The data folder must be set up before MakeSwissEvent builds the event with 2 tables and a
      // 4-board set.
      CommonInitialise(ws, options);
      testing::MakeSwissEvent(ws, {.tables = 2, .board_set = 4});
      // The three spaces are kept as typed, because the help window's title is compared against
      // this exact string.
      ws.EventTitle = "Event 1   Winter Swiss";
    }
  };

  // Reads the text through the model, so the check sees what the grid displays rather than the
  // stored number.
  static QString Cell(QTableView* grid, int row, int column) {
    return grid->model()->index(row, column).data().toString();
  }

 private slots:
  void TypesAWholeCardFromTheKeyboard() {
    Env env;
    Shell shell(env.ws);
    FrmScores form(shell);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The score cell is the card's editor on the highlighted row's "Score" cell.
    auto cell = [&form] { return form.editor(); };
    // cell() is re-read at each use because the editor can go away: after Escape it returns null.
    QVERIFY(cell());
    QCOMPARE(cell()->objectName(), QString("txtScore"));
    QVERIFY(cell()->isVisible());
    GridEditView* card = form.card();
    auto row = [card] { return card->currentIndex().row(); };
    // The 4 rows come from board_set = 4 in Env.
    QCOMPARE(card->model()->rowCount(), 4);
    QCOMPARE(row(), 0);
    QCOMPARE(card->currentIndex().column(), int{kColScore});
    // The floating editor must sit exactly on the highlighted Score cell, or typing would appear
    // over a different cell.
    QCOMPARE(cell()->geometry(), card->visualRect(card->currentIndex()));

    // After Return, "4S=N" shows as contract "4S=" with 420 in NS plus, and the cursor moves down
    // one row.
    QTest::keyClicks(cell(), "4S=N");
    QTest::keyClick(cell(), Qt::Key_Return);
    QCOMPARE(row(), 1);
    QTest::keyClicks(cell(), "100-");  // the trailing minus accepts at once
    QCOMPARE(row(), 2);
    // Lower case is accepted: "3nt9s" is shown as "3NT=" with 400 in NS plus.
    QTest::keyClicks(cell(), "3nt9s");
    QTest::keyClick(cell(), Qt::Key_Return);
    // A split such as "40/60" fills both columns, here as 40% in NS plus and 60% in NS minus.
    QTest::keyClicks(cell(), "40/60");
    QTest::keyClick(cell(), Qt::Key_Return);
    QCOMPARE(row(), 0);  // from the last row back to the first
    QCOMPARE(cell()->text(), QString());

    QCOMPARE(Cell(card, 0, kColContract), QString("4S="));
    QCOMPARE(Cell(card, 0, kColNSPlus), QString("420"));
    QCOMPARE(Cell(card, 1, kColNSMinus), QString("100"));
    QCOMPARE(Cell(card, 2, kColContract), QString("3NT="));
    QCOMPARE(Cell(card, 2, kColNSPlus), QString("400"));
    QCOMPARE(Cell(card, 3, kColNSPlus), QString("40%"));
    QCOMPARE(Cell(card, 3, kColNSMinus), QString("60%"));
    // The entered score also reaches the event's contract image as a stored int16 of 400, not only
    // the grid text.
    QCOMPARE(env.ws.image.Contracts(testing::kPrimarySlot).Cell(3, 1).Score, int16_t{400});
    // None of the four valid entries raised a message.
    QVERIFY(env.ui.messages().empty());

    // A refused entry: beep, message, the cell emptied and kept.
    QTest::keyClick(cell(), Qt::Key_Down);
    // A refused score leaves the row at 1, clears the typing and keeps the earlier 100 in NS
    // minus.
    QTest::keyClicks(cell(), "-620");
    QTest::keyClick(cell(), Qt::Key_Return);
    QCOMPARE(QString::fromStdString(env.ui.LastMessage()), QString("Illegal Score"));
    QCOMPARE(row(), 1);
    QCOMPARE(cell()->text(), QString());
    QCOMPARE(Cell(card, 1, kColNSMinus), QString("100"));

    // Up from the first row goes to the last; Escape hides the editor.
    QTest::keyClick(cell(), Qt::Key_Up);
    // From row 1, the first Up goes to 0 and the second wraps round to row 3.
    QTest::keyClick(cell(), Qt::Key_Up);
    QCOMPARE(row(), 3);
    QTest::keyClick(cell(), Qt::Key_Escape);
    QVERIFY(!cell());

    // "*" moves to the next table.
    QTest::keyClick(card, Qt::Key_Return);
    QVERIFY(cell() && cell()->isVisible());
    // "*" switches the form to table 2, and the summary's first row, second column then reads "3".
    QTest::keyClicks(cell(), "*");
    QCOMPARE(form.model().table(), 2);
    QCOMPARE(form.findChild<QTableWidget*>("msgSummary")->item(0, 1)->text(), QString("3"));

    // Screenshots are taken only when the variable names a folder; the extra "/" and "4" keys fill
    // the editor for the picture.
    if (qEnvironmentVariableIsSet("SWISSTEAMS_SCREENSHOTS")) {
      QTest::keyClicks(cell(), "/");
      QTest::keyClicks(cell(), "4");
      form.grab().save(qEnvironmentVariable("SWISSTEAMS_SCREENSHOTS") + "/frm_scores.png");
    }
  }

  void AClickedRowTakesTheTypingAfterAResize() {
    Env env;
    Shell shell(env.ws);
    FrmScores form(shell);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Resizing and then processing events lets the layout settle, so the click below lands on the
    // rows at their new positions.
    form.resize(640, 360);
    QCoreApplication::processEvents();
    GridEditView* card = form.card();
    // A click anywhere on board 3's row puts the score cell there.
    const QModelIndex contract = card->model()->index(2, kColContract);
    // The click is on the Contract column, yet the current index moves to the Score column of the
    // same row.
    QTest::mouseClick(card->viewport(), Qt::LeftButton, {}, card->visualRect(contract).center());
    QCOMPARE(card->currentIndex(), card->model()->index(2, kColScore));
    QVERIFY(form.editor());
    QCOMPARE(form.editor()->geometry(), card->visualRect(card->currentIndex()));
    QTest::keyClicks(form.editor(), "4S=N");
    QTest::keyClick(form.editor(), Qt::Key_Return);
    QCOMPARE(Cell(card, 2, kColContract), QString("4S="));
    // After Return the editor follows the cursor down to row 3 and takes that cell's new
    // rectangle.
    QCOMPARE(card->currentIndex(), card->model()->index(3, kColScore));
    QCOMPARE(form.editor()->geometry(), card->visualRect(card->currentIndex()));
  }

  // Both windows are built straight from the workspace, without a shell.
  void HelpAndMissingScoresWindows() {
    Env env;
    FrmScoreTable help(env.ws);
    QCOMPARE(help.windowTitle(), QString("Event 1   Winter Swiss"));
    QCOMPARE(help.grid()->rowCount(), 24);
    // The entry keeps its leading space.
    QCOMPARE(help.grid()->item(2, 0)->text(), QString(" Enter,R,."));

    FrmMissingScores missing(env.ws);
    auto* list = missing.findChild<QTreeWidget*>("lvwScores");
    QVERIFY(list);
    // The freshly made event has no scores entered, and the list is expected to hold 48 rows (3 ×
    // 2 × 2 × 4).
    QCOMPARE(list->topLevelItemCount(), 3 * 2 * 2 * 4);
    // The text has two spaces before the 1.
    QCOMPARE(list->topLevelItem(0)->text(0), QString("A -  1"));
    if (qEnvironmentVariableIsSet("SWISSTEAMS_SCREENSHOTS")) {
      missing.resize(520, 400);
      missing.grab().save(qEnvironmentVariable("SWISSTEAMS_SCREENSHOTS") + "/frm_missing.png");
      help.grab().save(qEnvironmentVariable("SWISSTEAMS_SCREENSHOTS") + "/frm_score_table.png");
    }
  }
};

}  // namespace swiss

// QTEST_MAIN creates the application and runs each private slot; the moc include is needed because
// the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(swiss::FrmScoresTest)
#include "test_frm_scores.moc"
