// The match-results screen on the offscreen platform: a result typed by team with its
// confirmation, a result typed into the grid's cell editor, the Big Screen window, and the event
// menu's "Match Results" opening it.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "../entry/entry_fixture.h"
#include "app/scripted_ui.h"
#include "app/startup.h"
#include "ui/frm_match_results.h"
#include "ui/grid_editing.h"
#include "ui/shell.h"

namespace swiss {

// Every test builds its own Env, so draws, results and the scripted UI are never shared between
// tests.
class FrmMatchResultsTest : public QObject {
  Q_OBJECT

  // A six-round event of eight teams taking match VPs on the SBU scale; rounds 1-4 have results.
  struct Env {
    // Members are built in declaration order: settings places its file inside dir, and ws holds
    // ui, settings and clock, so moving ws or settings above the members they use would hand them
    // objects that are not yet constructed.
    QTemporaryDir dir;
    ScriptedUi ui;
    SettingsStore settings{(dir.path() + "/settings.ini").toStdString()};
    FixedClock clock{DateTime{2026, 12, 13, 19, 30, 0}};
    Workspace ws{ui, settings, clock};
    // results_mode is written into each slot's ResultsMode; 2 is the VP mode used by most tests
    // and the only mode in which rounds 1-4 get scores, while ImpModeShowsTheVPSplitAndHighestImps
    // passes 1.
    explicit Env(int results_mode = 2) {
      StartupOptions options;
      options.data_folder = (dir.path() + "/data").toStdString();
      CommonInitialise(ws, options);
      testing::MakeSwissEvent(
          ws, {.tables = 4, .rounds = 6, .board_set = 8, .vp_scale = 1, .save = false});
      // home[r-1][t-1] and away[r-1][t-1] are the teams at table t in round r; for example, round
      // 6 table 1 is team 1 against team 8, which is the first grid row checked below.
      const int home[6][4] = {{1, 3, 5, 7}, {1, 2, 5, 6}, {1, 2, 3, 4},
                              {1, 2, 3, 4}, {1, 2, 3, 4}, {1, 2, 3, 4}};
      const int away[6][4] = {{2, 4, 6, 8}, {3, 4, 7, 8}, {5, 6, 7, 8},
                              {6, 5, 8, 7}, {7, 8, 5, 6}, {8, 7, 6, 5}};
      for (int r = 1; r <= 6; ++r) {
        for (int t = 1; t <= 4; ++t) {
          // Each round uses its own 8 boards, starting at (r-1)*8+1: round 1 plays boards 1-8 and
          // round 2 plays boards 9-16.
          testing::Draw(ws, t, r, home[r - 1][t - 1], away[r - 1][t - 1], (r - 1) * 8 + 1, 8);
        }
      }
      // vps[r-1][t-1] is the primary slot's score in hundredths for table t in round r, and the
      // mirror slot gets 2000 minus that value, so the two sides of every match add up to 20 VPs.
      const int vps[4][4] = {{1500, 1250, 1000, 1800},
                             {900, 1400, 1100, 600},
                             {1600, 750, 1200, 1000},
                             {400, 1300, 2000, 800}};
      // All three slots get the same mode and event name, and every match is first marked as
      // having no IMPs and no score, so only the rounds filled in below count as played.
      for (int slot : {testing::kControlSlot, testing::kPrimarySlot, testing::kMirrorSlot}) {
        EventRecord& ev = ws.image.Event(slot);
        ev.ResultsMode = static_cast<uint8_t>(results_mode);
        ev.MatchIMPs.Fill(kNoMatchImps);
        ev.MatchScoreX100.Fill(kNoMatchScore);
        ev.EventName = "Club Swiss Teams";
      }
      ws.image.Event(testing::kMirrorSlot).SectionName = "B";
      // The results_mode test in the loop condition ends the loop at once in IMP mode, so Env(1)
      // starts with no match scores at all.
      for (int r = 1; r <= 4 && results_mode == 2; ++r) {
        for (int t = 1; t <= 4; ++t) {
          int v = vps[r - 1][t - 1];
          ws.image.Event(testing::kPrimarySlot).MatchScoreX100(t, r) = static_cast<int16_t>(v);
          ws.image.Event(testing::kMirrorSlot).MatchScoreX100(t, r) =
              static_cast<int16_t>(2000 - v);
        }
      }
      BackupEvent(ws, testing::kControlSlot);
      ws.EventTitle = "Event 1   Club Swiss Teams";
    }
  };

  // Returns an empty string for a cell that has no item, rather than dereferencing null.
  static QString Cell(QTableWidget* grid, int row, int column) {
    auto* item = grid->item(row, column);
    return item ? item->text() : QString();
  }
  // This overload reads display data through the model, so it works for GridEditView; an
  // out-of-range cell gives an invalid index and therefore an empty string.
  static QString Cell(QTableView* grid, int row, int column) {
    return grid->model()->index(row, column).data().toString();
  }

 private slots:
  void EntersAResultByTeamAndInTheGrid() {
    Env env;
    Shell shell(env.ws);
    FrmMatchResults form(shell);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    GridEditView* grid = form.grid();
    QCOMPARE(grid->objectName(), QString("msgResults"));
    QCOMPARE(grid->model()->rowCount(), 8);  // tables 1..TeamSlots
    // Row 0 reads 1 against 8, and team 7 below meets team 2; both are round 6 pairings in the
    // draw tables.
    QCOMPARE(Cell(grid, 0, kResSection), QString("A-B"));
    QCOMPARE(Cell(grid, 0, kResHome), QString("1"));
    QCOMPARE(Cell(grid, 0, kResAway), QString("8"));
    // In VP mode the VPs column is hidden and the result header reads "VPs"; the IMP-mode test
    // checks the reverse.
    QVERIFY(grid->isColumnHidden(kResVPs));
    QCOMPARE(grid->model()->headerData(kResHomeResult, Qt::Horizontal).toString(), QString("VPs"));
    auto* awaiting = form.findChild<QLabel*>("lblAwaiting");
    QCOMPARE(awaiting->text(), QString("Awaiting 4 Results"));

    auto* team = form.findChild<QLineEdit*>("txtTeam");
    auto* result = form.findChild<QLineEdit*>("txtResult");
    QVERIFY(team->hasFocus());
    QTest::keyClicks(team, "7");
    QTest::keyClick(team, Qt::Key_Return);
    QCOMPARE(form.findChild<QLabel*>("lblOpponent")->text(), QString("2"));
    QVERIFY(result->hasFocus());
    // Team 7's total is 47 from rounds 1-4: 18 (home, round 1), 9 (2000-1100), 8 (2000-1200) and
    // 12 (2000-800) hundredths-derived VPs.
    QCOMPARE(form.findChild<QLineEdit*>("txtTeamTotal")->text(), QString("47"));
    // The exact confirmation text is registered with its answer: team 7 goes to 47+11.5=58.5, and
    // team 2 gets 20-11.5=8.5, taking it from 39.5 (5+14+7.5+13) to 48.
    env.ui.Expect(
        "TEAM  7      VPs = 11.5     Total = 58.5 \r\n"
        "TEAM  2      VPs = 8.5      Total = 48   ",
        kAnswerOk);
    QTest::keyClicks(result, "11.5");
    QTest::keyClick(result, Qt::Key_Return);
    // AllAnswered confirms that the expected confirmation was actually shown and answered.
    QVERIFY(env.ui.AllAnswered());
    // Row 1 is table 2, where team 2 is home, so the typed 11.5 for team 7 lands in the away
    // column and the home side gets 20 minus it.
    QCOMPARE(Cell(grid, 1, kResHomeResult), QString("8.5"));
    QCOMPARE(Cell(grid, 1, kResAwayResult), QString("11.5"));
    QVERIFY(team->hasFocus());
    QCOMPARE(team->text(), QString());
    QCOMPARE(awaiting->text(), QString("Awaiting 3 Results"));

    // Typing over the home result of table 3: the editor opens with the key and commits on Enter.
    const QModelIndex table3 = grid->model()->index(2, kResHome);
    // Clicking the home-team column makes the home-result column of that row current, as the next
    // compare shows.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(table3).center());
    QCOMPARE(grid->currentIndex(), grid->model()->index(2, kResHomeResult));
    // The first key opens the editor already holding "1"; adding "4" makes 14 for the home side,
    // and the away side becomes 20-14=6.
    QTest::keyClick(grid, Qt::Key_1);
    QLineEdit* editor = form.editor();
    QVERIFY(editor && editor->isVisible());
    QCOMPARE(editor->geometry(), grid->visualRect(grid->currentIndex()));
    QTest::keyClicks(editor, "4");
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(Cell(grid, 2, kResHomeResult), QString("14"));
    QCOMPARE(Cell(grid, 2, kResAwayResult), QString("6"));
    // After Enter on row index 2, grid_row is 3 and the editor reopens on row index 3, so entry
    // runs on down the column.
    QCOMPARE(form.model().grid_row, 3);
    editor = form.editor();
    QVERIFY(editor && editor->isVisible());  // on the next row
    QCOMPARE(editor->geometry(), grid->visualRect(grid->model()->index(3, kResHomeResult)));
    // Escape closes the editor without committing anything, and form.editor() then returns null.
    QTest::keyClick(editor, Qt::Key_Escape);
    QVERIFY(!form.editor());
    // A double click opens the editor with the cell's text.
    const QPoint table3_result = grid->visualRect(grid->model()->index(2, kResHomeResult)).center();
    // The single click makes the cell current before the double click; the release is sent after
    // the double click.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, table3_result);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, table3_result);
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, table3_result);
    QVERIFY(form.editor());
    QCOMPARE(form.editor()->text(), QString("14"));
    QTest::keyClick(form.editor(), Qt::Key_Escape);

    // A refused team number empties the box.
    QTest::keyClicks(team, "12");
    QTest::keyClick(team, Qt::Key_Return);
    QCOMPARE(QString::fromStdString(env.ui.LastMessage()), QString("Team 12 not found?"));
    QCOMPARE(team->text(), QString());

    // Big Screen: the audience window shows the two teams of the next result.
    auto* big = form.findChild<QCheckBox*>("chkBigScreen");
    big->setChecked(true);
    // Team 3 reaches 65.5: 12.5, 11 (2000-900), 12 and 20 from rounds 1-4, plus the 10 typed here.
    QTest::keyClicks(team, "3");
    QTest::keyClick(team, Qt::Key_Return);
    env.ui.Expect("", kAnswerOk);
    QTest::keyClicks(result, "10");
    QTest::keyClick(result, Qt::Key_Return);
    QVERIFY(form.big_screen() && form.big_screen()->isVisible());
    auto* board = form.big_screen()->findChild<QTableWidget*>("msgBigScreen");
    QCOMPARE(board->rowCount(), 2);
    QCOMPARE(Cell(board, 0, 0), QString("3"));
    QCOMPARE(Cell(board, 0, 2), QString("65.5"));

    // Screenshots are taken only when the variable names a folder; team 4 is typed first so the
    // form is shown partway through an entry.
    if (qEnvironmentVariableIsSet("SWISSTEAMS_SCREENSHOTS")) {
      const QString folder = qEnvironmentVariable("SWISSTEAMS_SCREENSHOTS");
      QTest::keyClicks(team, "4");
      QTest::keyClick(team, Qt::Key_Return);
      form.grab().save(folder + "/frm_match_results.png");
      form.big_screen()->grab().save(folder + "/frm_big_screen.png");
    }
  }

  void ImpModeShowsTheVPSplitAndHighestImps() {
    Env env(1);
    Shell shell(env.ws);
    FrmMatchResults form(shell);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    GridEditView* grid = form.grid();
    QVERIFY(!grid->isColumnHidden(kResVPs));
    QCOMPARE(grid->model()->headerData(kResHomeResult, Qt::Horizontal).toString(), QString("Imps"));
    auto* team = form.findChild<QLineEdit*>("txtTeam");
    auto* result = form.findChild<QLineEdit*>("txtResult");
    // Team 8 is away at table 1 in round 6, so the 23 typed for it is stored as +23 away and -23
    // home.
    QTest::keyClicks(team, "8");
    QTest::keyClick(team, Qt::Key_Return);
    env.ui.Expect("", kAnswerOk);
    QTest::keyClicks(result, "23");
    QTest::keyClick(result, Qt::Key_Return);
    QCOMPARE(Cell(grid, 0, kResHomeResult), QString("-23"));
    QCOMPARE(Cell(grid, 0, kResAwayResult), QString("23"));
    QCOMPARE(Cell(grid, 0, kResVPs), QString("2 - 18"));  // SBU, 8 boards
    // Row 3 of the info table holds the highest IMP figure so far, which is the only result
    // entered.
    auto* info = form.findChild<QTableWidget*>("msgInfo");
    QCOMPARE(Cell(info, 3, 0), QString("Highest Imps"));
    QCOMPARE(Cell(info, 3, 1), QString("23"));
  }

  void EventMenuOpensTheScreenAndOKReturns() {
    Env env;
    Shell shell(env.ws);
    // Shell::Show opens the screen the event menu would open; after OK, the shell's current screen
    // must be the event menu again.
    QVERIFY(shell.Show(ScreenId::kMatchResults));
    auto* form = qobject_cast<FrmMatchResults*>(shell.current());
    QVERIFY(form);
    QCOMPARE(form->objectName(), QString("frmMatchResults"));
    form->findChild<QPushButton*>("cmdOK")->click();
    QVERIFY(shell.current() && shell.current()->id() == ScreenId::kEventMenu);
  }
};

}  // namespace swiss

// The test class is declared inside namespace swiss, so the macro needs the qualified name.
QTEST_MAIN(swiss::FrmMatchResultsTest)
#include "test_frm_match_results.moc"
