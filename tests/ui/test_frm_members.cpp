// The player-database window offscreen, opened from the main menu on a club file of a few hundred
// players: letters, sorting, the details grid with its drop-downs, new, save, delete and Return;
// and a file of 350,000 players listed through the model/view list.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/startup.h"
#include "club_data.h"
#include "members/member_index.h"
#include "members/members.h"
#include "ui/frm_members.h"
#include "ui/qt_ui.h"
#include "ui/shell.h"
#include "view_helpers.h"

using namespace swiss;
using uitest::ClickCell;
using uitest::ClickRow;
using uitest::EditCell;
using uitest::Shot;
using uitest::Text;

namespace {

// A file of this size is large enough that a single letter leaves some but not all players, which
// the letter test depends on.
constexpr int kClubPlayers = 300;
using M = MembersScreen;

}  // namespace

class FrmMembersTest : public QObject {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> dir_;
  // The fixtures are unique_ptrs so init can rebuild them for each test; the Workspace holds ui_,
  // settings_ and clock_, and the Shell holds the workspace, which is why cleanup resets shell_
  // before ws_.
  std::unique_ptr<QtUi> ui_;
  std::unique_ptr<SettingsStore> settings_;
  std::unique_ptr<FixedClock> clock_;
  std::unique_ptr<Workspace> ws_;
  std::unique_ptr<Shell> shell_;

  // Called from each test rather than from init, so each test chooses its file size; Invalidate
  // drops the member index so the next read picks up the file just written.
  void Initialise(int players) {
    StartupOptions options;
    options.data_folder = (dir_->path() + "/data").toStdString();
    QVERIFY(CommonInitialise(*ws_, options));
    uitest::WriteClubFile(ws_->startup.MembersFilePath, players);
    MemberIndexOf(*ws_).Invalidate();
  }

  // Opens "Player Database" from the main menu; returns the view.
  FrmMembers* Open() {
    // Goes through the main menu's button, as a user would; it returns nullptr when the menu or
    // the form fails to load, so the caller's QVERIFY fails instead of dereferencing null.
    if (!shell_->Show(ScreenId::kMainMenu)) return nullptr;
    shell_->current()->findChild<QPushButton*>("cmdUpdateMembership")->click();
    if (!FormLoaded("frmMembers")) return nullptr;
    shell_->current()->show();
    return shell_->current()->findChild<FrmMembers*>();
  }

  // The list row of player `pid`, or -1.
  static int RowOf(FrmMembers* form, int pid) {
    // A linear search that trims the PID text, because the list pads PIDs with leading spaces (for
    // example "   1").
    QAbstractItemModel* list = form->list()->model();
    for (int r = 0; r < list->rowCount(); ++r) {
      if (list->index(r, M::kColPID).data().toString().trimmed() == QString::number(pid)) return r;
    }
    return -1;
  }

 private slots:
  // Each test gets a new temporary folder, and SWISSTEAMS_CONFIG points to a file inside it;
  // SetScripted(true) lets the tests' QueueAnswer calls supply the answers to questions.
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    qputenv("SWISSTEAMS_CONFIG", (dir_->path() + "/env-settings.ini").toUtf8());
    ui_ = std::make_unique<QtUi>();
    ui_->SetScripted(true);
    settings_ = std::make_unique<SettingsStore>((dir_->path() + "/settings.ini").toStdString());
    clock_ = std::make_unique<FixedClock>(DateTime{2026, 10, 17, 19, 30, 0});
    ws_ = std::make_unique<Workspace>(*ui_, *settings_, *clock_);
    shell_ = std::make_unique<Shell>(*ws_);
  }

  void cleanup() {
    // Forms are unloaded and their deferred deletes flushed while the workspace they use still
    // exists, and only then are shell_ and ws_ reset.
    UnloadAllForms();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Any message the scripted UI did not expect fails the test, and the failure shows the first
    // such message.
    const std::string unexpected = ui_->unexpected().empty() ? "" : ui_->unexpected().front();
    QVERIFY2(unexpected.empty(), unexpected.c_str());
    shell_.reset();
    ws_.reset();
  }

  void ListsLettersAndSortsFromTheMainMenu() {
    Initialise(kClubPlayers);
    FrmMembers* form = Open();
    QVERIFY(form);
    QCOMPARE(shell_->current()->windowTitle(), QString("Player Database"));
    QTableView* list = form->list();
    QCOMPARE(list->model()->rowCount(), kClubPlayers);
    QCOMPARE(form->findChild<QLineEdit*>("txtCount")->text(), QString::number(kClubPlayers));
    QCOMPARE(form->findChild<QLineEdit*>("txtFileName")->text(),
             QString::fromStdString(ws_->startup.MembersFilePath));
    QStringList headings;
    for (int c = 0; c < list->model()->columnCount(); ++c) {
      if (!list->isColumnHidden(c))
        headings << list->model()->headerData(c, Qt::Horizontal).toString();
    }
    // Hidden columns are skipped, so only the headings a user can see are compared.
    QCOMPARE(headings, QStringList({"PID", "Forename", "Surname", "Tag", "HRANo", "CM"}));
    QCOMPARE(list->model()->index(0, M::kColPID).data().toString(), QString("   1"));

    // After the letter filter, the count box must agree with the list, and every listed surname
    // must start with S.
    form->findChild<QPushButton*>("cmdLetterS")->click();
    const int s_count = list->model()->rowCount();
    QVERIFY(s_count > 0 && s_count < kClubPlayers);
    QCOMPARE(form->findChild<QLineEdit*>("txtCount")->text(), QString::number(s_count));
    for (int r = 0; r < s_count; ++r) {
      QVERIFY(list->model()->index(r, M::kColSurname).data().toString().startsWith("S"));
    }

    // The Surname heading sorts on surname and first name, then the other way round.
    const QPoint surname(list->horizontalHeader()->sectionViewportPosition(M::kColSurname) + 5, 5);
    auto key = [&](int r) {
      return list->model()->index(r, M::kColSurname).data().toString() +
             list->model()->index(r, M::kColForename).data().toString();
    };
    QTest::mouseClick(list->horizontalHeader()->viewport(), Qt::LeftButton, {}, surname);
    // Keys are upper-cased before comparing, so the check expects an order that ignores case; for
    // the descending click only the two ends are compared.
    for (int r = 1; r < s_count; ++r) QVERIFY(key(r - 1).toUpper() <= key(r).toUpper());
    QTest::mouseClick(list->horizontalHeader()->viewport(), Qt::LeftButton, {}, surname);
    QVERIFY(key(0).toUpper() >= key(s_count - 1).toUpper());
    QCOMPARE(list->horizontalHeader()->sortIndicatorSection(), int(M::kColSurname));
    QCOMPARE(list->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);

    form->findChild<QPushButton*>("cmdLetterAll")->click();
    QCOMPARE(list->model()->rowCount(), kClubPlayers);
    Shot(shell_->current(), "frm_members");
  }

  void ClickedPlayerIsEditedAndSaved() {
    Initialise(kClubPlayers);
    FrmMembers* form = Open();
    const int pid = 12;
    // ClubPlayer(pid) builds the same record WriteClubFile wrote, giving the expected values to
    // compare against.
    const MemberRecord before = uitest::ClubPlayer(pid);
    ClickRow(form->list(), RowOf(form, pid));
    QTableWidget* details = form->details();
    QCOMPARE(Text(details, M::kRowPID, 0), QString("Player ID"));
    QCOMPARE(Text(details, M::kRowPID, 1), QString::number(pid));
    QCOMPARE(Text(details, M::kRowSurname, 1), QString::fromStdString(before.Surname.Get()));
    QCOMPARE(Text(details, M::kRowCounty, 1),
             QString::fromStdString(CountyName(before.County.Get())));
    QCOMPARE(form->dropDown(M::kRowStrat)->currentText(), QString("A"));
    // The LRB drop-down's index must equal the record's Grade value.
    QCOMPARE(form->dropDown(M::kRowLRB)->currentIndex(), int{before.Grade});
    QCOMPARE(Text(details, M::kRowClubMember, 1), QString(M::kTicked));
    Shot(shell_->current(), "frm_members_details");

    // The club-member box toggles on a click; text rows are edited in place; a drop-down
    // choice marks the details changed.
    ClickCell(details, M::kRowClubMember, 1);
    QCOMPARE(Text(details, M::kRowClubMember, 1), QString(M::kUnticked));
    QVERIFY(EditCell(details, M::kRowTag, 1, "ZZ"));
    QVERIFY(EditCell(details, M::kRowTelM, 1, "07700 900123"));
    QVERIFY(!EditCell(details, M::kRowPID, 1, "99"));  // not editable
    QComboBox* strat = form->dropDown(M::kRowStrat);
    // setCurrentIndex does not emit activated, which Qt emits only for a user's choice, so the
    // test emits it itself to drive the form's handler.
    strat->setCurrentIndex(2);
    emit strat->activated(2);
    QVERIFY(form->model().changed);

    // The Yes answer is queued before the click because the save asks its question straight away;
    // the question text includes the player's first name and surname.
    ui_->QueueAnswer(kAnswerYes);
    form->findChild<QPushButton*>("cmdSavePlayer")->click();
    QCOMPARE(ui_->questions().back(),
             "Save " + before.FirstName.Get() + " " + before.Surname.Get() + " Details ?");
    const MemberRecord after = GetMember(*ws_, pid);
    QCOMPARE(QString::fromStdString(after.Tag.Get()), QString("ZZ"));
    QCOMPARE(QString::fromStdString(after.TelM.Get()), QString("07700 900123"));
    // Drop-down index 2 is stored as "C", and unticking the club-member box stores "N"; the list
    // row is refreshed with the new Tag and CM.
    QCOMPARE(QString::fromStdString(after.Strat.Get()), QString("C"));
    QCOMPARE(QString::fromStdString(after.ClubMember.Get()), QString("N"));
    const int row = RowOf(form, pid);
    QCOMPARE(form->list()->model()->index(row, M::kColTag).data().toString(), QString("ZZ"));
    QCOMPARE(form->list()->model()->index(row, M::kColCM).data().toString(), QString("N"));

    // Delete clears a text row.
    details->setCurrentCell(M::kRowTelM, 1);
    QTest::keyClick(details, Qt::Key_Delete);
    QCOMPARE(Text(details, M::kRowTelM, 1), QString());
  }

  void NewPlayerThenDeleteThenReturn() {
    Initialise(kClubPlayers);
    FrmMembers* form = Open();
    form->findChild<QPushButton*>("cmdNewPlayer")->click();
    QTableWidget* details = form->details();
    // A new player takes the next PID after the last in the file: 300 players, so PID 301.
    QCOMPARE(Text(details, M::kRowPID, 1), QString::number(kClubPlayers + 1));
    QVERIFY(EditCell(details, M::kRowFirstName, 1, "Rosalind"));
    QVERIFY(EditCell(details, M::kRowSurname, 1, "Ashworth"));
    // The number is typed as "0099123" but stored as "99123", so leading zeros are dropped on
    // save.
    QVERIFY(EditCell(details, M::kRowNumber, 1, "0099123"));
    ui_->QueueAnswer(kAnswerYes);
    form->findChild<QPushButton*>("cmdSavePlayer")->click();
    const MemberRecord added = GetMember(*ws_, kClubPlayers + 1);
    QVERIFY(added.InUse());
    QCOMPARE(QString::fromStdString(added.NBONo.Get()), QString("99123"));
    QCOMPARE(form->list()->model()->rowCount(), kClubPlayers + 1);
    // After the save the list holds 301 rows, and its current row is the new player's.
    QCOMPARE(form->list()->currentIndex().row(), RowOf(form, kClubPlayers + 1));

    ui_->QueueAnswer(kAnswerYes);
    // Delete asks by full name; after Yes the record is no longer in use, and both the list and
    // the count go back to 300.
    form->findChild<QPushButton*>("cmdDeletePlayer")->click();
    QCOMPARE(ui_->questions().back(),
             std::string("Delete Rosalind Ashworth from the Player's Database?"));
    QVERIFY(!GetMember(*ws_, kClubPlayers + 1).InUse());
    QCOMPARE(form->list()->model()->rowCount(), kClubPlayers);
    QCOMPARE(form->findChild<QLineEdit*>("txtCount")->text(), QString::number(kClubPlayers));

    // The ticked chkNBOInput is saved to settings under ST/Names when Return is pressed, and
    // Return goes back to the main menu.
    form->findChild<QCheckBox*>("chkNBOInput")->click();
    form->findChild<QPushButton*>("cmdReturn")->click();
    QVERIFY(FormLoaded("frmMainMenu"));
    QVERIFY(ws_->settings.GetBool("ST", "Names", "chkNBOInput", false));
  }

  void PrintShowsTheListInAGridWindow() {
    Initialise(kClubPlayers);
    FrmMembers* form = Open();
    form->findChild<QPushButton*>("cmdLetterK")->click();
    const int listed = form->list()->model()->rowCount();
    // Clicking chkRank ticks it, and the printed grid then carries a RANK heading in column 6 of
    // its second row.
    form->findChild<QCheckBox*>("chkRank")->click();
    form->findChild<QPushButton*>("cmdPrint")->click();
    QWidget* flex = nullptr;  // the grid viewer is a window of its own
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->objectName() == "frmFlex" && w->isVisible()) flex = w;
    }
    QVERIFY(flex && flex->isVisible());
    auto* grid = flex->findChild<QTableWidget*>("msgFlex");
    // The grid has two heading rows plus one row per player shown under the K filter.
    QCOMPARE(grid->rowCount(), 2 + listed);
    QCOMPARE(grid->columnCount(), 10);
    QCOMPARE(grid->item(1, 6)->text(), QString("RANK"));
  }

  // A full file (349,999 players): the list opens at "A" and "All" lists every player through the
  // model/view table; clicking the last shows its details.
  void LargeFileListsEveryPlayer() {
    // The form is built directly rather than through the shell; it opens filtered to letter A, so
    // the first listing shows only a part of the file.
    constexpr int kLarge = kMaxMemberRecords;
    Initialise(kLarge);
    FrmMembers form(*ws_);
    form.show();
    QCOMPARE(form.model().letter, std::string("A"));
    QVERIFY(form.list()->model()->rowCount() > 0);
    form.findChild<QPushButton*>("cmdLetterAll")->click();
    QCOMPARE(form.list()->model()->rowCount(), kLarge);
    // After "All", the last row is the player whose PID equals the row count, and clicking it
    // loads that PID into the details.
    ClickRow(form.list(), kLarge - 1);
    QCOMPARE(Text(form.details(), M::kRowPID, 1), QString::number(kLarge));
  }
};

QTEST_MAIN(FrmMembersTest)
#include "test_frm_members.moc"
