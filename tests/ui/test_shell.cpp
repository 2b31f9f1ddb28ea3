// The desktop shell offscreen: start-up to the main menu, the event list, the event menu and the
// close box, with questions answered through QtUi's scripted mode.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/process_list.h"
#include "app/startup.h"
#include "store/lifecycle.h"
#include "ui/frm_event_list.h"
#include "ui/frm_event_menu.h"
#include "ui/frm_main_menu.h"
#include "ui/program.h"
#include "ui/qt_ui.h"

using namespace swiss;

namespace {

// Saves the widget's picture when SWISSTEAMS_SHOTS names a folder.
void Shot(QWidget* w, const char* name) {
  const QByteArray dir = qgetenv("SWISSTEAMS_SHOTS");
  if (dir.isEmpty() || !w) return;
  // If the folder is missing, it and any parent folders are created so that save() can write the
  // picture.
  std::filesystem::create_directories(dir.toStdString());
  w->grab().save(QString(dir) + "/" + name + ".png");
}

// The buttons are sorted by their y position, so the list follows the on-screen order rather than
// the order they were created. Two buttons at the same height can come back in either order,
// because std::sort is not stable.
QStringList ButtonsTopToBottom(QWidget* form) {
  auto buttons = form->findChildren<QPushButton*>();
  std::sort(buttons.begin(), buttons.end(),
            [](QPushButton* a, QPushButton* b) { return a->y() < b->y(); });
  QStringList names;
  for (auto* b : buttons) names << b->objectName();
  return names;
}

}  // namespace

// init() gives each test its own temporary folder and config variable, a scripted QtUi, settings,
// a clock, a workspace and a shell.
class ShellTest : public QObject {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<QtUi> ui_;
  std::unique_ptr<SettingsStore> settings_;
  std::unique_ptr<FixedClock> clock_;
  std::unique_ptr<Workspace> ws_;
  // The shell holds the workspace, which holds ui_, settings_ and clock_. cleanup() therefore
  // resets shell_ before ws_.
  std::unique_ptr<Shell> shell_;

  std::string DataFolder() const { return (dir_->path() + "/data").toStdString(); }

  // Only the tests that need a prepared data folder call this. The start-up tests hand the same
  // options to Program instead.
  void Initialise() {
    StartupOptions options;
    options.data_folder = DataFolder();
    QVERIFY(CommonInitialise(*ws_, options));
  }

  // Saves a new event; returns its slot.
  int SaveEvent(const std::string& name, const std::string& date, int kind = kKindComponent) {
    // The slot is read from CurrentEvent right after CreateEvent. If either the creation or the
    // backup fails, 0 is returned, so QVERIFY(SaveEvent(...)) fails at the call site.
    if (!CreateEvent(*ws_)) return 0;
    const int slot = ws_->CurrentEvent;
    auto& ev = ws_->Current();
    ev.EventName = name;
    ev.EventDate = date;
    ev.EventKind = static_cast<uint8_t>(kind);
    ev.SectionName = "A";
    ev.TeamSlots = 8;
    ev.RoundCount = 6;
    ev.BoardSet = 4;
    return BackupEvent(*ws_, slot) ? slot : 0;
  }

  template <class Form>
  Form* Current() {
    // qobject_cast yields null when the shell is showing a screen of another type, and the callers
    // check for that with QVERIFY.
    return qobject_cast<Form*>(shell_->current());
  }

 private slots:
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    // The config variable is pointed into this test's temporary folder before any of the objects
    // below are built.
    qputenv("SWISSTEAMS_CONFIG", (dir_->path() + "/env-settings.ini").toUtf8());
    ui_ = std::make_unique<QtUi>();
    // In scripted mode, questions are answered from the QueueAnswer queue and recorded in
    // questions() rather than waiting on a person.
    ui_->SetScripted(true);
    settings_ = std::make_unique<SettingsStore>((dir_->path() + "/settings.ini").toStdString());
    clock_ = std::make_unique<FixedClock>(DateTime{2026, 12, 13, 19, 30, 0});
    ws_ = std::make_unique<Workspace>(*ui_, *settings_, *clock_);
    shell_ = std::make_unique<Shell>(*ws_);
  }

  void cleanup() {
    // Forms dropped by UnloadAllForms are only deleted once DeferredDelete events are sent.
    // Sending them here removes the forms before the shell and workspace go away.
    UnloadAllForms();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Only the first unexpected message is reported, and an empty string means there was none.
    // QVERIFY2 prints that message as the failure text.
    const std::string unexpected = ui_->unexpected().empty() ? "" : ui_->unexpected().front();
    QVERIFY2(unexpected.empty(), unexpected.c_str());
    shell_.reset();
    ws_.reset();
  }

  void StartsToTheMainMenuAfterTheSplash() {
    StartupOptions options;
    options.data_folder = DataFolder();
    Program program(*ws_, options);
    // The copy check reports no other copy, so start-up asks no question and goes straight to the
    // splash.
    program.SetAnotherCopyCheck([] { return false; });
    QSignalSpy shown(&program.shell(), &Shell::shown);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(program.Main());
    QVERIFY(program.splash()->isVisible());
    Shot(program.splash(), "splash");
    // After 1.5 seconds the splash is checked to be still waiting. The main menu then has up to 5
    // seconds to be shown once, and the total time must be at least the splash's minimum.
    QTest::qWait(1500);
    QVERIFY(!program.splash()->continued());
    QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 1, 5000);
    QVERIFY(clock.elapsed() >= FrmSplash::kMinimumMs);
    QVERIFY(FormLoaded("frmMainMenu"));
    // Start-up writes STVersion.txt into the data folder.
    QVERIFY(std::filesystem::exists(DataFolder() + "/STVersion.txt"));

    auto* menu = qobject_cast<FrmMainMenu*>(program.shell().current());
    QVERIFY(menu);
    QCOMPARE(ButtonsTopToBottom(menu),
             QStringList({"cmdScorer", "cmdUpdateMembership", "cmdImportEvent", "cmdMasterpoints",
                          "cmdAdmin", "cmdExit"}));
    QVERIFY(menu->windowTitle().contains(". For support, please Email "));
    Shot(menu, "main_menu");

    menu->findChild<QPushButton*>("cmdUpdateMembership")->click();
    QVERIFY(FormLoaded("frmMembers"));
    program.shell().current()->findChild<QPushButton*>("cmdReturn")->click();
    // The members form is deleted through a deferred delete. Flushing it first makes current() the
    // main menu again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    menu = qobject_cast<FrmMainMenu*>(program.shell().current());
    QVERIFY(menu);
    menu->findChild<QPushButton*>("cmdScorer")->click();
    QVERIFY(FormLoaded("frmEventList"));
    QVERIFY(!FormLoaded("frmMainMenu"));

    QSignalSpy ended(&program, &Program::ended);
    // Return goes back to the main menu, and Exit there ends the program exactly once.
    qobject_cast<FrmEventList*>(program.shell().current())->ClickButton("cmdReturn");
    program.shell().current()->findChild<QPushButton*>("cmdExit")->click();
    QCOMPARE(ended.count(), 1);
    QVERIFY(!FormLoaded("frmMainMenu"));
  }

  void SecondCopyAnsweredNoEndsAtOnce() {
    Program program(*ws_, {});
    // Here the check finds another copy, and the queued No answer makes Main() return false before
    // any splash is made.
    program.SetAnotherCopyCheck([] { return true; });
    ui_->QueueAnswer(kAnswerNo);
    QVERIFY(!program.Main());
    QCOMPARE(ui_->questions().back(),
             OwnProgramName() + " is already running on this PC - Do you wish to continue?");
    QVERIFY(!program.splash());
  }

  void EventListShowsEventsAndSortsByDate() {
    Initialise();
    QVERIFY(SaveEvent("Spring Teams", "14/03/2025"));
    QVERIFY(SaveEvent("Winter Teams", "02/01/2026"));
    QVERIFY(SaveEvent("Autumn Teams", "20/10/2024"));
    QVERIFY(shell_->Show(ScreenId::kEventList));
    auto* form = Current<FrmEventList>();
    QVERIFY(form);
    QTreeWidget* list = form->list();
    QCOMPARE(list->topLevelItemCount(), 3);
    QCOMPARE(list->columnCount(), 14);
    QVERIFY(list->isColumnHidden(13));
    QCOMPARE(list->headerItem()->text(2), QString("Date"));
    // Before any header click, row 0 is the first event saved, not the one with the earliest date.
    QCOMPARE(list->topLevelItem(0)->text(1), QString("Spring Teams"));
    QCOMPARE(list->topLevelItem(0)->text(2), QString("14/03/25"));
    form->show();
    Shot(form, "event_list");

    auto names = [&] {
      QStringList n;
      for (int i = 0; i < list->topLevelItemCount(); ++i) n << list->topLevelItem(i)->text(1);
      return n;
    };
    // The click point is 5 pixels into the Date section of the header.
    const QPoint date_header(list->header()->sectionViewportPosition(2) + 5, 5);
    QTest::mouseClick(list->header()->viewport(), Qt::LeftButton, {}, date_header);
    // Ascending order follows the real dates, 2024, 2025 and 2026. Sorting the shown text instead
    // would give "02/01/26" before "14/03/25" before "20/10/24", which is the reverse.
    QCOMPARE(names(), QStringList({"Autumn Teams", "Spring Teams", "Winter Teams"}));
    QTest::mouseClick(list->header()->viewport(), Qt::LeftButton, {}, date_header);
    QCOMPARE(names(), QStringList({"Winter Teams", "Spring Teams", "Autumn Teams"}));
    QCOMPARE(list->header()->sortIndicatorSection(), 2);
    QCOMPARE(list->header()->sortIndicatorOrder(), Qt::DescendingOrder);
  }

  void ClickSelectsOneCtrlExtendsEnterAndDoubleClickRetrieve() {
    Initialise();
    const int first = SaveEvent("Club Teams", "01/02/2026");
    const int second = SaveEvent("Swiss Cup", "08/02/2026");
    QVERIFY(shell_->Show(ScreenId::kEventList));
    auto* form = Current<FrmEventList>();
    QTreeWidget* list = form->list();
    form->show();
    // Waiting for the window to be exposed makes sure the row rectangles are laid out and the
    // clicks reach the list.
    QVERIFY(QTest::qWaitForWindowExposed(form));
    auto row_at = [&](int row) { return list->visualItemRect(list->topLevelItem(row)).center(); };
    auto click_row = [&](int row, Qt::KeyboardModifiers keys = {}) {
      QTest::mouseClick(list->viewport(), Qt::LeftButton, keys, row_at(row));
    };
    // A click selects one row; the next click moves the selection; Ctrl extends it.
    click_row(0);
    QCOMPARE(form->model().SelectedSlots(), std::vector<int>{first});
    click_row(1);
    QCOMPARE(form->model().SelectedSlots(), std::vector<int>{second});
    click_row(0, Qt::ControlModifier);
    // A Ctrl-click adds row 0 to row 1, and both slots are reported, first then second.
    QCOMPARE(form->model().SelectedSlots(), (std::vector<int>{first, second}));
    QVERIFY(list->topLevelItem(0)->isSelected() && list->topLevelItem(1)->isSelected());
    Shot(form, "event_list_selected");

    // Delete asks for each selected row, bottom up.
    ui_->QueueAnswer(kAnswerNo);
    ui_->QueueAnswer(kAnswerNo);
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(ui_->questions().back(),
             "Confirm you want to delete Event " + std::to_string(first) + "?");
    QCOMPARE(list->topLevelItemCount(), 2);

    // Retrieve opens the current row (the one Ctrl-clicked last) and says so.
    form->findChild<QPushButton*>("cmdRetrieveEvent")->click();
    QVERIFY(FormLoaded("frmEventMenu"));
    QCOMPARE(ws_->CurrentEvent, first);
    QCOMPARE(ui_->LastMessage(), "Several events are selected: Event " + std::to_string(first) +
                                     ", the current row, is retrieved.");

    // Enter retrieves the current row.
    QVERIFY(shell_->Show(ScreenId::kEventList));
    form = Current<FrmEventList>();
    list = form->list();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    click_row(1);
    // Up moves the current row from 1 to 0, so Return retrieves the first event.
    QTest::keyClick(list, Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_Return);
    QVERIFY(FormLoaded("frmEventMenu"));
    QCOMPARE(ws_->CurrentEvent, first);

    // A double click retrieves the row clicked.
    QVERIFY(shell_->Show(ScreenId::kEventList));
    form = Current<FrmEventList>();
    list = form->list();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    // A double click as the mouse makes it: press, release, then the second press.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row_at(1));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row_at(1));
    QVERIFY(FormLoaded("frmEventMenu"));
    // The double click on row 1 retrieves the second event.
    QCOMPARE(ws_->CurrentEvent, second);
  }

  // Each data row gives an event kind, a ResultsMode and the buttons expected to be enabled,
  // listed top to bottom: 3 for a created event, 4 for a component and 10 for a control event.
  void EventMenuEnablesByTheEventsState_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("results");
    QTest::addColumn<QStringList>("enabled");
    QTest::newRow("created") << int(kKindCreated) << 0
                             << QStringList{"cmdDetails", "cmdLineup", "cmdExitEvent"};
    QTest::newRow("component") << int(kKindComponent) << 0
                               << QStringList{"cmdDetails", "cmdNames", "cmdLineup",
                                              "cmdExitEvent"};
    QTest::newRow("control") << int(kKindMultiSection) << 0
                             << QStringList{"cmdDetails",    "cmdNames",      "cmdLineup",
                                            "cmdAssign",     "cmdScores",     "cmdBridgeUnit",
                                            "cmdProperties", "cmdReports",    "cmdUndo",
                                            "cmdExitEvent"};
  }

  void EventMenuEnablesByTheEventsState() {
    QFETCH(int, kind);
    QFETCH(int, results);
    QFETCH(QStringList, enabled);
    Initialise();
    const int slot = SaveEvent("Club Teams", "01/02/2026", kind);
    // ResultsMode is set before LoadNewEvent and before the menu is shown.
    ws_->Current().ResultsMode = static_cast<uint8_t>(results);
    LoadNewEvent(*ws_, slot);
    QVERIFY(shell_->Show(ScreenId::kEventMenu));
    auto* form = Current<FrmEventMenu>();
    QVERIFY(form);
    QCOMPARE(form->windowTitle(), QString::fromStdString(ws_->EventTitle));
    const QStringList order = ButtonsTopToBottom(form);
    // All 11 buttons exist in every state; only which ones are enabled changes.
    QCOMPARE(order.size(), 11);
    QCOMPARE(order.front(), QString("cmdDetails"));
    QCOMPARE(order.back(), QString("cmdExitEvent"));
    QStringList actual;
    for (const QString& name : order) {
      if (form->findChild<QPushButton*>(name)->isEnabled()) actual << name;
    }
    QCOMPARE(actual, enabled);
    form->show();
    // The data tag is put into the name, so each row saves its own picture.
    Shot(form, (std::string("event_menu_") + QTest::currentDataTag()).c_str());

    auto* reports = form->findChild<QPushButton*>("cmdReports");
    // Reports is enabled only in the control row. That row goes to the reports form and back, then
    // checks that the event menu is current again.
    if (reports->isEnabled()) {
      reports->click();
      QVERIFY(FormLoaded("frmReports"));
      shell_->current()->findChild<QPushButton*>("cmdReturn")->click();
      form = Current<FrmEventMenu>();
      QVERIFY(form);
    }
    QVERIFY(FormLoaded("frmEventMenu"));
    form->findChild<QPushButton*>("cmdExitEvent")->click();
    QVERIFY(FormLoaded("frmEventList"));
  }

  void CloseBoxAsksBeforeEndingTheProgram() {
    Initialise();
    QVERIFY(shell_->Show(ScreenId::kMainMenu));
    QSignalSpy ended(shell_.get(), &Shell::ended);
    MainScreen* menu = shell_->current();
    menu->show();

    ui_->QueueAnswer(kAnswerNo);
    // With No queued, close() is refused: the menu stays loaded and ended is not emitted.
    QVERIFY(!menu->close());
    QCOMPARE(ui_->questions().back(), std::string("Confirm you wish to exit the program?"));
    QVERIFY(FormLoaded("frmMainMenu"));
    QCOMPARE(ended.count(), 0);

    ui_->QueueAnswer(kAnswerYes);
    // With Yes queued, the close goes ahead, ended fires once and the main menu is unloaded.
    QVERIFY(menu->close());
    QCOMPARE(ended.count(), 1);
    QVERIFY(!FormLoaded("frmMainMenu"));
  }

  void FormPositionCarriesToTheNextForm() {
    Initialise();
    QVERIFY(shell_->Show(ScreenId::kEventList));
    // When the next form is shown, the position of the form being left is saved to settings and
    // given to the new form.
    shell_->current()->move(12, 8);
    QVERIFY(shell_->Show(ScreenId::kMainMenu));
    QCOMPARE(settings_->GetInt("ST", "FormPosition", "Left", 0), 12);
    QCOMPARE(settings_->GetInt("ST", "FormPosition", "Top", 0), 8);
    QCOMPARE(shell_->current()->pos(), QPoint(12, 8));
  }

  void AnOffScreenPositionIsNeitherRestoredNorSaved() {
    Initialise();
    // A saved position with the title bar above the screen is not restored.
    settings_->SaveInt("ST", "FormPosition", "Left", -1);
    settings_->SaveInt("ST", "FormPosition", "Top", -20);
    QVERIFY(shell_->Show(ScreenId::kMainMenu));
    MainScreen* form = shell_->current();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Centred on the screen, whole.
    QVERIFY(screen.contains(form->geometry()));
    // Centred, give or take the window border the frame adds once shown.
    QVERIFY(std::abs(form->frameGeometry().center().x() - screen.center().x()) <= 8);
    // Leaving a form whose title bar is above the screen keeps the last good position.
    settings_->SaveInt("ST", "FormPosition", "Left", 30);
    settings_->SaveInt("ST", "FormPosition", "Top", 40);
    // The form is moved off the screen, so switching forms leaves the last good position of 30, 40
    // in settings.
    form->move(-1, -20);
    QVERIFY(shell_->Show(ScreenId::kEventList));
    QCOMPARE(settings_->GetInt("ST", "FormPosition", "Left", 0), 30);
    QCOMPARE(settings_->GetInt("ST", "FormPosition", "Top", 0), 40);
  }

  void WindowsGoOnAScreenPresentNow_data() {
    QTest::addColumn<QPoint>("saved");
    QTest::addColumn<QSize>("wanted");
    QTest::addColumn<QRect>("placed");
    // Primary 1366 x 728 available at 0,0; a second screen to its right.
    QTest::newRow("on screen") << QPoint(100, 50) << QSize(800, 600) << QRect(100, 50, 800, 600);
    // 900 + 800 overruns 1366, so x becomes 1366 - 800 = 566; 400 + 600 overruns 728, so y becomes
    // 728 - 600 = 128.
    QTest::newRow("moved back to show whole")
        << QPoint(900, 400) << QSize(800, 600) << QRect(566, 128, 800, 600);
    QTest::newRow("larger than the screen")
        << QPoint(0, 0) << QSize(1500, 900) << QRect(0, 0, 1366, 728);
    // The window is centred on the primary screen at (1366 - 800) / 2 = 283 and (728 - 600) / 2 =
    // 64.
    QTest::newRow("title bar above the screen")
        << QPoint(-1, -20) << QSize(800, 600) << QRect(283, 64, 800, 600);
    // x 4000 lies past the second screen, which ends at 1366 + 1920 = 3286. The window goes to the
    // primary screen and is cut to its size.
    QTest::newRow("a screen no longer there")
        << QPoint(4000, 100) << QSize(1500, 900) << QRect(0, 0, 1366, 728);
    QTest::newRow("on the second screen")
        << QPoint(1500, 10) << QSize(800, 600) << QRect(1500, 10, 800, 600);
  }

  void WindowsGoOnAScreenPresentNow() {
    QFETCH(QPoint, saved);
    QFETCH(QSize, wanted);
    QFETCH(QRect, placed);
    // The screens are passed in rather than read from the machine, so every data row gives the
    // same result on any display setup.
    const QList<QRect> screens = {QRect(0, 0, 1366, 728), QRect(1366, 0, 1920, 1040)};
    QCOMPARE(PlaceWindow(saved, wanted, screens), placed);
  }
};

QTEST_MAIN(ShellTest)
#include "test_shell.moc"
