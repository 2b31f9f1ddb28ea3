// The line-up, properties and prizes windows offscreen: each builds from its model, shows it and
// forwards clicks and keys to it.
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <memory>

#include "app/scripted_ui.h"
#include "app/startup.h"
#include "store/lifecycle.h"
#include "ui/frm_lineup.h"
#include "ui/frm_prizes.h"
#include "ui/frm_props.h"
#include "ui/grid_editing.h"

using namespace swiss;

namespace {

// Saves the widget's picture when SWISSTEAMS_SHOTS names a folder.
void Shot(QWidget* w, const char* name) {
  // The variable is read on every call, so shots can be switched on for a single run. When it is
  // unset or empty, or the widget is null, nothing is written and the test carries on.
  const QByteArray dir = qgetenv("SWISSTEAMS_SHOTS");
  if (dir.isEmpty() || !w) return;
  // Any missing parent folders are created first so that save() has a place to write; an existing
  // folder is left as it is.
  std::filesystem::create_directories(dir.toStdString());
  w->grab().save(QString(dir) + "/" + name + ".png");
}

// Item views take mouse input on their viewport, so the click goes there, at the centre of the
// row's rectangle. The list is not scrolled first, so the row must already be in view.
void ClickItem(QListWidget* list, int row) {
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualItemRect(list->item(row)).center());
}

// This overload does not scroll either. The cell must be visible, or its rectangle will not be
// where the click lands.
void ClickCell(QTableWidget* grid, int row, int col) {
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                    grid->visualItemRect(grid->item(row, col)).center());
}

// Unlike the widget overloads, this one scrolls first, so visualRect() gives an on-screen
// rectangle even after the window has been resized smaller.
void ClickCell(QTableView* grid, int row, int col) {
  const QModelIndex index = grid->model()->index(row, col);
  grid->scrollTo(index);
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
}

}  // namespace

// QtTest runs init() before each private slot, so every test starts from a fresh temporary folder,
// settings file and workspace. ws_ is declared last and so is destroyed first, before the objects
// it was given by reference.
class PropsViewsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> dir_;
  ScriptedUi ui_;
  std::unique_ptr<SettingsStore> settings_;
  FixedClock clock_{DateTime{2026, 12, 13, 19, 30, 0}};
  std::unique_ptr<Workspace> ws_;

 private slots:
  // The settings and the workspace are built before CommonInitialise, which needs the workspace
  // and a data folder inside this test's temporary directory.
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    settings_ = std::make_unique<SettingsStore>((dir_->path() + "/settings.ini").toStdString());
    ws_ = std::make_unique<Workspace>(ui_, *settings_, clock_);
    StartupOptions options;
    options.data_folder = (dir_->path() + "/data").toStdString();
    QVERIFY(CommonInitialise(*ws_, options));
    // A control event in slot 1 over one section of six teams in slot 2.
    EventRecord& control = ws_->image.Event(1);
    control.EventKind = kKindMultiSection;
    control.SlotNumber = 1;
    control.SectionSlotCount = 1;
    // This links the control event's first section to slot 2, which is the SlotNumber given to the
    // section record below.
    control.SectionSlots(1) = 2;
    control.TeamSlots = control.TeamCount = 6;
    control.RoundCount = control.LastRound = 5;
    control.EventName = "Winter Teams";
    EventRecord& sec = ws_->image.Event(2);
    sec.EventKind = kKindComponent;
    sec.SlotNumber = 2;
    sec.SectionSlots(1) = 2;
    sec.SectionSlotCount = 1;
    sec.PartNumber = 1;
    sec.TeamSlots = 6;
    sec.FirstTeam = sec.FirstRound = 1;
    sec.RoundCount = sec.LastRound = 5;
    // Team 3 has a blank name, so its players come out as "Ann son" and so on. The line-up test
    // checks row 3's text, which is built from that blank.
    const char* teams[] = {"Aces", "Kings", "", "Jacks", "Tens", "Nines"};
    const char* first[] = {"Ann", "Ben", "Cal", "Dot", "Eve", "Fay"};
    for (int j = 1; j <= 6; ++j) {
      sec.StratLevel(j) = "A";
      ws_->image.Names(2).TeamName(j) = teams[j - 1];
      for (int p = 1; p <= 6; ++p) {
        // Each player is the first name, a space, the team name and "son". For example, team 1's
        // player 5 is "Eve Acesson".
        ws_->image.Names(2).PlayerName(j, p) =
            std::string(first[p - 1]) + " " + teams[j - 1] + "son";
      }
      // In every round each team seats players 1 to 4 in seats 1 to 4. The line-up test later sees
      // seat 2 of team 1 in round 1 change from 2 to 5.
      for (int r = 1; r <= kMaxRounds; ++r) {
        for (int s = 1; s <= 4; ++s) sec.Lineups(j)(s, r) = static_cast<uint8_t>(s);
      }
    }
    // Teams 2 to 5 each get one non-default property. These are grid rows 1 to 4: the props test
    // reads "-1.5" at row 1, and row 3 shows LRTExempt 255 as ticked.
    sec.AdjustVPs(2) = -1.5f;
    sec.Category(3) = "VS";
    sec.LRTExempt(4) = 255;
    sec.CarryForward(5) = 12.25f;
    // Slot 1, the control event, is current, so Current().Prizes in the prizes test refers to that
    // event.
    ws_->CurrentEvent = 1;
    ws_->EventTitle = "Winter Teams";
  }

  void LineupShowsAndSeats() {
    FrmLineup form(*ws_);
    QCOMPARE(form.objectName(), QString("frmLineup"));
    auto* teams = form.findChild<QListWidget*>("lstTeam");
    QCOMPARE(teams->count(), 6);
    // Row index 2 is team 3, the one with the blank name.
    QCOMPARE(teams->item(2)->text(), QString("  3  Ann Son.."));
    auto* ns = form.findChild<QListWidget*>("lstNS");
    auto* ns_squad = form.findChild<QListWidget*>("lstNSPlayers");
    QCOMPARE(ns->count(), 2);
    // The squad list stays disabled until a seat row has been picked.
    QVERIFY(!ns_squad->isEnabled());
    form.show();
    ClickItem(ns, 1);
    QVERIFY(ns_squad->isEnabled());
    ClickItem(ns_squad, 1);  // " 5 Eve Acesson" of 2, 5, 6, 7, 8
    QCOMPARE(ns->item(1)->text(), QString(" 5 Eve Acesson"));
    // Picking squad row 1 while NS row 1 is selected writes player 5 into seat 2 of team 1 for
    // round 1.
    QCOMPARE(int{ws_->image.Event(2).Lineups(1)(2, 1)}, 5);
    Shot(&form, "frm_lineup");
    // The spy is attached before the click so that the emitted signal is counted.
    QSignalSpy finished(&form, &FrmLineup::Finished);
    form.findChild<QPushButton*>("cmdReturn")->click();
    QCOMPARE(finished.count(), 1);
  }

  void PropsEditsThroughTheModel() {
    FrmProps form(*ws_);
    QCOMPARE(form.objectName(), QString("frmProperties"));
    QTableView* grid = form.grid();
    auto text = [grid](int r, int c) { return grid->model()->index(r, c).data().toString(); };
    QCOMPARE(grid->model()->rowCount(), 6);
    // Column 8 is the LRx column. In the data, team 4's LRTExempt of 255 shows there as ticked.
    QCOMPARE(grid->model()->headerData(8, Qt::Horizontal).toString(), QString("LRx"));
    QCOMPARE(text(3, 8), QString(PropertiesScreen::kTicked));
    QCOMPARE(text(1, 5), QString("-1.5"));
    form.show();
    // Clicking the LRx cell toggles it. Row 0 becomes ticked, and after OK team 1's LRTExempt
    // reads 255.
    ClickCell(grid, 0, PropertiesScreen::kColLRx);
    QCOMPARE(text(0, 8), QString(PropertiesScreen::kTicked));
    ClickCell(grid, 0, PropertiesScreen::kColAdj);
    // Typing on the grid itself opens the edit box with that first key in it, so "-" followed by
    // "2.567" gives "-2.567".
    QTest::keyClicks(grid, "-");
    QVERIFY(form.editBox() && form.editBox()->isVisible());
    QCOMPARE(form.editBox()->geometry(), grid->visualRect(grid->currentIndex()));
    QTest::keyClicks(form.editBox(), "2.567");
    QTest::keyClick(form.editBox(), Qt::Key_Return);
    // Return commits the value, removes the edit box and moves the current cell down one row.
    QVERIFY(!form.editBox());
    QCOMPARE(text(0, 5), QString("-2.567"));
    QCOMPARE(grid->currentIndex().row(), 1);
    // After a resize the highlighted cell still takes the typing.
    form.resize(420, 200);
    QCoreApplication::processEvents();
    ClickCell(grid, 4, PropertiesScreen::kColAdj);
    QTest::keyClicks(grid, "1");
    QCOMPARE(form.editBox()->geometry(), grid->visualRect(grid->currentIndex()));
    QTest::keyClick(form.editBox(), Qt::Key_Return);
    QCOMPARE(text(4, 5), QString("1"));
    QCOMPARE(grid->currentIndex().row(), 5);
    Shot(&form, "frm_props");
    QSignalSpy finished(&form, &FrmProps::Finished);
    form.findChild<QPushButton*>("cmdOK")->click();
    QCOMPARE(finished.count(), 1);
    // The grid shows -2.567, but after OK the stored value is -2.57. QCOMPARE compares floats with
    // a fuzzy tolerance.
    QCOMPARE(ws_->image.Event(2).AdjustVPs(1), -2.57f);
    QCOMPARE(int{ws_->image.Event(2).LRTExempt(1)}, 255);
  }

  void PrizesTypedIntoTheGrid() {
    // These are set before the form is built, so the first grid row shows the 3 places.
    ws_->Current().Prizes(1).PrizeCategory = "P";
    ws_->Current().Prizes(1).Places = 3;
    FrmPrizes form(*ws_);
    QCOMPARE(form.objectName(), QString("frmPrizes"));
    QTableWidget* grid = form.grid();
    QCOMPARE(grid->rowCount(), 20);
    QCOMPARE(grid->item(0, 1)->text(), QString("3"));
    form.show();
    ClickCell(grid, 1, 0);
    QTest::keyClicks(grid, "v");
    // Clicking the next cell ends the "v" entry in row 1 before "2" is typed into the places
    // column.
    ClickCell(grid, 1, 1);
    QTest::keyClicks(grid, "2");
    QCOMPARE(grid->item(1, 0)->text(), QString("v"));
    Shot(&form, "frm_prizes");
    QSignalSpy finished(&form, &FrmPrizes::Finished);
    form.findChild<QPushButton*>("cmdOK")->click();
    QCOMPARE(finished.count(), 1);
    // Grid row 1 is prize entry 2. The lower-case "v" shown in the grid is stored as "V" once OK
    // is pressed.
    QCOMPARE(QString::fromStdString(ws_->Current().Prizes(2).PrizeCategory.Get()), QString("V"));
  }
};

QTEST_MAIN(PropsViewsTest)
#include "test_props_views.moc"
