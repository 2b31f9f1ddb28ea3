// The names window offscreen, opened through the shell on a field of twenty teams and a club
// file of a few hundred players: the grid by team size and colour, typing through the edit box,
// the player list, every button, the player database and back, OK and Cancel.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>
#include <memory>

#include "app/startup.h"
#include "club_data.h"
#include "members/member_index.h"
#include "members/members.h"
#include "setup/names.h"
#include "store/lifecycle.h"
#include "ui/frm_members.h"
#include "ui/frm_names.h"
#include "ui/qt_ui.h"
#include "ui/shell.h"
#include "view_helpers.h"

using namespace swiss;
using uitest::Background;
using uitest::ClickCell;
using uitest::ClickRow;
using uitest::CurrentColumn;
using uitest::CurrentRow;
using uitest::Shot;
using uitest::Text;

namespace {

// With 300 players, the letter filter on W leaves a part of the list.
constexpr int kClubPlayers = 300;
// Each team takes two grid rows while cboMaxPlayers is 6, so the grid starts with 40 rows.
constexpr int kTeams = 20;

}  // namespace

class FrmNamesTest : public QObject {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> dir_;
  // These are set up as in the members test; cleanup resets shell_ before ws_ because the shell
  // holds the workspace.
  std::unique_ptr<QtUi> ui_;
  std::unique_ptr<SettingsStore> settings_;
  std::unique_ptr<FixedClock> clock_;
  std::unique_ptr<Workspace> ws_;
  std::unique_ptr<Shell> shell_;

  // Opens "Player Names" through the shell; returns the view.
  FrmNames* Open() {
    // The window comes from the shell's screen for Player Names; the FrmNames view is found inside
    // that window.
    if (!shell_->Show(ScreenId::kPlayerNames)) return nullptr;
    shell_->current()->show();
    return shell_->current()->findChild<FrmNames*>();
  }

  // Types `text` into the grid's cell: the first character opens the edit box, Enter ends it.
  void Type(FrmNames* form, int row, int col, const QString& text) {
    // The first character, sent to the grid, opens the edit box already holding it; the rest goes
    // into the box and Return commits. Empty text sends no key, so no box opens and the QVERIFY
    // fails.
    ClickCell(form->grid(), row, col);
    QTest::keyClicks(form->grid(), text.left(1));
    QVERIFY(form->editBox() && form->editBox()->isVisible());
    QTest::keyClicks(form->editBox(), text.mid(1));
    QTest::keyClick(form->editBox(), Qt::Key_Return);
  }

  QPushButton* ButtonOf(QWidget* form, const char* name) {
    return form->findChild<QPushButton*>(name);
  }

 private slots:
  // The event is backed up as slot 1 after the field is made, so a Cancel later reloads this saved
  // field from the files.
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    qputenv("SWISSTEAMS_CONFIG", (dir_->path() + "/env-settings.ini").toUtf8());
    ui_ = std::make_unique<QtUi>();
    ui_->SetScripted(true);
    settings_ = std::make_unique<SettingsStore>((dir_->path() + "/settings.ini").toStdString());
    clock_ = std::make_unique<FixedClock>(DateTime{2026, 10, 17, 19, 30, 0});
    ws_ = std::make_unique<Workspace>(*ui_, *settings_, *clock_);
    shell_ = std::make_unique<Shell>(*ws_);
    StartupOptions options;
    options.data_folder = (dir_->path() + "/data").toStdString();
    QVERIFY(CommonInitialise(*ws_, options));
    uitest::WriteClubFile(ws_->startup.MembersFilePath, kClubPlayers);
    MemberIndexOf(*ws_).Invalidate();
    uitest::MakeField(*ws_, kTeams, 6);
    QVERIFY(BackupEvent(*ws_, 1));
  }

  void cleanup() {
    UnloadAllForms();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const std::string unexpected = ui_->unexpected().empty() ? "" : ui_->unexpected().front();
    QVERIFY2(unexpected.empty(), unexpected.c_str());
    shell_.reset();
    ws_.reset();
  }

  // The field has 20 teams with up to six players each: seats N, S, E, W on a team's first row and
  // two more on its second.
  void ShowsTheFieldTwoRowsPerTeamWithColours() {
    FrmNames* form = Open();
    QVERIFY(form);
    QVERIFY(FormLoaded("frmNames"));
    QCOMPARE(shell_->current()->windowTitle(), QString("Autumn Swiss Teams"));
    QTableView* grid = form->grid();
    QCOMPARE(grid->model()->rowCount(), 2 * kTeams);
    QStringList headings;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
      headings << grid->model()->headerData(c, Qt::Horizontal).toString();
    QCOMPARE(headings, QStringList({"No", "TEAMNAME", "N", "S", "E", "W"}));
    QCOMPARE(Text(grid, 0, 0), QString("1"));
    // A team's second row has an empty No cell; team 20 starts on row 38, which is (20-1)*2.
    QCOMPARE(Text(grid, 1, 0), QString(""));
    QCOMPARE(Text(grid, 38, 0), QString("20"));
    // Team 1: player 1 entered by membership number shows the name; player 5 is no club member.
    QCOMPARE(Text(grid, 0, 2), QString::fromStdString(uitest::ClubName(1)));
    QCOMPARE(Text(grid, 1, 2), QString::fromStdString(uitest::ClubName(5)));
    // Cyan marks a player who is not a club member, white a club member, and yellow a visitor.
    QCOMPARE(Background(grid, 1, 2), FrmNames::Colour(CellColour::kCyan));
    QCOMPARE(Background(grid, 0, 3), FrmNames::Colour(CellColour::kWhite));
    // Team 4's second player (the field's 17th) is a visitor.
    QCOMPARE(Text(grid, 6, 3), QString("Xavier Quill"));
    QCOMPARE(Background(grid, 6, 3), FrmNames::Colour(CellColour::kYellow));
    // The seventh and eighth seats of a six-player team take nobody.
    QVERIFY(Background(grid, 1, 4) != FrmNames::Colour(CellColour::kWhite));
    QCOMPARE(form->findChild<QLabel*>("lblVisitor")->text(), QString("Visitor"));
    QCOMPARE(form->findChild<QLabel*>("lblNonMember")->text(), QString("Club NonMember"));
    QCOMPARE(form->findChild<QLabel*>("lblPIDCheck")->text(), QString("PID Check Enabled"));
    QCOMPARE(form->findChild<QComboBox*>("cboMaxPlayers")->currentText(), QString("6"));
    // The player list holds every player in the club file, with "HRANo" as the heading of column
    // 2.
    QCOMPARE(form->playerList()->model()->rowCount(), kClubPlayers);
    QCOMPARE(form->playerList()->model()->headerData(2, Qt::Horizontal).toString(),
             QString("HRANo"));
    // The cursor starts on team 1's N cell with its player's details.
    QCOMPARE(CurrentRow(grid), 0);
    QCOMPARE(CurrentColumn(grid), 2);
    QCOMPARE(Text(form->details(), 0, 0), QString("Name"));
    QCOMPARE(Text(form->details(), 0, 1), QString::fromStdString(uitest::ClubName(1)));
    QCOMPARE(Text(form->details(), 2, 1), QString("100037"));
    Shot(shell_->current(), "frm_names");
  }

  void TypedEntriesAreDecodedAndOkStoresThem() {
    FrmNames* form = Open();
    QTableView* grid = form->grid();
    // Team 3 has four players; its second row takes the fifth and sixth.
    const MemberRecord known = uitest::ClubPlayer(151);
    // Row 5 is team 3's second row, so N there is the fifth seat; the membership number typed
    // shows as the player's name, the cursor moves on to S, and the edit box closes.
    Type(form, 5, 2, QString::fromStdString(known.NBONo.Get()));
    QCOMPARE(Text(grid, 5, 2), QString::fromStdString(uitest::ClubName(151)));
    QCOMPARE(CurrentRow(grid), 5);
    QCOMPARE(CurrentColumn(grid), 3);
    QVERIFY(!form->editBox());
    // A typed name that is not in the club file is capitalised word by word and coloured yellow.
    Type(form, 5, 3, "jo bloggs");
    QCOMPARE(Text(grid, 5, 3), QString("Jo Bloggs"));
    QCOMPARE(Background(grid, 5, 3), FrmNames::Colour(CellColour::kYellow));
    // Escape abandons an edit.
    ClickCell(grid, 5, 2);
    // "z" opens the edit box; Escape then leaves the cell as it was.
    QTest::keyClicks(grid, "z");
    QTest::keyClick(form->editBox(), Qt::Key_Escape);
    QCOMPARE(Text(grid, 5, 2), QString::fromStdString(uitest::ClubName(151)));
    Shot(shell_->current(), "frm_names_typed");

    // OK saves and returns to the event menu; the club player is stored under the membership
    // number that was typed, not the displayed name, and chkConvertPC is saved as 1.
    ButtonOf(form, "cmdOK")->click();
    QVERIFY(FormLoaded("frmEventMenu"));
    const NamesRecord& names = ws_->image.Names(2);
    QCOMPARE(QString::fromStdString(names.PlayerName(3, 5).Get()),
             QString::fromStdString(known.NBONo.Get()));
    QCOMPARE(QString::fromStdString(names.PlayerName(3, 6).Get()), QString("Jo Bloggs"));
    QCOMPARE(ws_->settings.GetInt("RMT", "Names", "chkConvertPC", 0), 1);
  }

  void TypingGoesToTheHighlightedCellAfterResizeAndScrolling() {
    FrmNames* form = Open();
    QTableView* grid = form->grid();
    // The smaller window leaves row 32 (team 17's first row, since (17-1)*2 = 32) below the
    // visible rows, so the click must scroll to it.
    shell_->current()->resize(700, 420);
    QCoreApplication::processEvents();
    // Team 17's S seat lies below the rows shown: clicking scrolls there, typing lands there.
    Type(form, 32, 3, "ann other");
    QCOMPARE(Text(grid, 32, 3), QString("Ann Other"));
    QCOMPARE(CurrentRow(grid), 32);
    QCOMPARE(CurrentColumn(grid), 4);
    QVERIFY(grid->viewport()->rect().contains(grid->visualRect(grid->currentIndex())));
    // Typing now goes to the highlighted cell, whatever had the focus.
    form->findChild<QCheckBox*>("chkAZOrder")->setFocus();
    QTest::keyClicks(grid, "b");
    QVERIFY(form->editBox());
    // The edit box is placed exactly over the current cell, even after the scroll.
    QCOMPARE(form->editBox()->geometry(), grid->visualRect(grid->currentIndex()));
    QTest::keyClicks(form->editBox(), "ob baker");
    QTest::keyClick(form->editBox(), Qt::Key_Return);
    QCOMPARE(Text(grid, 32, 4), QString("Bob Baker"));
    // Each committed entry moves one column to the right: from S (3) to E (4), then to W (5).
    QCOMPARE(CurrentColumn(grid), 5);
  }

  void PlayerListLettersSortAndFillTheCurrentCell() {
    FrmNames* form = Open();
    QTableView* list = form->playerList();
    ButtonOf(form, "cmdLetterW")->click();
    // Column 1 of the player list is the surname and column 0 the forename, which is the heading
    // clicked next.
    const int walsh = list->model()->rowCount();
    QVERIFY(walsh > 0 && walsh < kClubPlayers);
    for (int r = 0; r < walsh; ++r) {
      QVERIFY(list->model()->index(r, 1).data().toString().startsWith("W"));
    }
    // Forename heading: ascending, then descending.
    const QPoint forename(list->horizontalHeader()->sectionViewportPosition(0) + 5, 5);
    QTest::mouseClick(list->horizontalHeader()->viewport(), Qt::LeftButton, {}, forename);
    const QString first = list->model()->index(0, 0).data().toString();
    QTest::mouseClick(list->horizontalHeader()->viewport(), Qt::LeftButton, {}, forename);
    // The second click reverses the order, so the new first forename sorts at or after the first
    // one from the ascending order.
    QVERIFY(list->model()->index(0, 0).data().toString() >= first);
    QCOMPARE(list->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);

    ClickCell(form->grid(), 5, 2);
    const QString name = list->model()->index(0, 0).data().toString() + " " +
                         list->model()->index(0, 1).data().toString();
    // Clicking a player row writes "forename surname" into the current grid cell and moves the
    // cursor to the next column.
    ClickRow(list, 0);
    QCOMPARE(Text(form->grid(), 5, 2), name);
    QCOMPARE(CurrentColumn(form->grid()), 3);
    ButtonOf(form, "cmdLetterAll")->click();
    QCOMPARE(list->model()->rowCount(), kClubPlayers);
  }

  void PartnerBoxFillsTheCurrentCell() {
    FrmNames* form = Open();
    // The field's 4th player (team 1, W) has player 5 as partner.
    ClickCell(form->grid(), 0, 5);
    ClickCell(form->grid(), 4, 5);  // leaving the cell shows its partner
    auto* partner = form->findChild<QLineEdit*>("txtPartner");
    QCOMPARE(partner->text(), QString::fromStdString(uitest::ClubName(5)));
    // Clicking the partner box copies the partner's name into the current cell (row 4, W) and
    // moves to the next row.
    QTest::mouseClick(partner, Qt::LeftButton);
    QCOMPARE(Text(form->grid(), 4, 5), QString::fromStdString(uitest::ClubName(5)));
    QCOMPARE(CurrentRow(form->grid()), 5);
  }

  void EveryButtonIsWired() {
    FrmNames* form = Open();
    QTableView* grid = form->grid();
    // Yes confirms, and each team name becomes its first player's name; row 6 shows this for team
    // 4.
    ui_->QueueAnswer(kAnswerYes);
    ButtonOf(form, "cmdSetTeamNames")->click();
    QCOMPARE(ui_->questions().back(),
             std::string("Set the TeamNames to the first Player Name of the Team?"));
    QCOMPARE(Text(grid, 6, 1), Text(grid, 6, 2));

    // Update Player on a visitor adds the player, then needs the member service.
    ClickCell(grid, 6, 3);
    ButtonOf(form, "cmdUpdatePlayer")->click();
    QCOMPARE(ui_->LastMessage(), std::string(kMemberServiceNotSetUp));
    // The visitor is added to the file as player 301 before the member-service message is shown.
    QCOMPARE(GetNameDetails(*ws_, "Xavier Quill").PID, kClubPlayers + 1);

    // The two answers are used in the order the questions are asked: Yes to the first and No to
    // the second; five visitors are added, giving 305 players in the list.
    ui_->QueueAnswer(kAnswerYes);
    ui_->QueueAnswer(kAnswerNo);
    ButtonOf(form, "cmdAddVisitors")->click();
    QCOMPARE(ui_->LastMessage(), std::string("Update complete"));
    QCOMPARE(Background(grid, 12, 5), FrmNames::Colour(CellColour::kCyan));  // the 34th player
    QCOMPARE(form->playerList()->model()->rowCount(), kClubPlayers + 5);

    ButtonOf(form, "cmdPrintNames")->click();
    QWidget* flex = nullptr;  // the grid viewer is a window of its own
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->objectName() == "frmFlex" && w->isVisible()) flex = w;
    }
    QVERIFY(flex && flex->isVisible());
    // The printout has two heading rows plus 2 rows × 20 teams × 4 seats = 160 seat rows, 162 rows
    // in all.
    QCOMPARE(flex->findChild<QTableWidget*>("msgFlex")->rowCount(), 2 + 2 * kTeams * 4);
    flex->close();

    const std::string csv = dir_->filePath("names.csv").toStdString();
    std::ofstream(csv) << "Ann,Able\nBob,Baker\n";
    // Ok answers the first prompt and the queued input supplies the file path; the second name,
    // Bob Baker, lands in team 1's S seat.
    ui_->QueueAnswer(kAnswerOk);
    ui_->QueueInput(csv);
    ButtonOf(form, "cmdImportNames")->click();
    QCOMPARE(ui_->LastMessage(), std::string("2 names have been imported"));
    QCOMPARE(Text(grid, 0, 3), QString("Bob Baker"));

    ui_->QueueAnswer(kAnswerYes);
    // Clearing empties every player column (2 to 5) on every row, but the team names in column 1
    // are kept.
    ButtonOf(form, "cmdClearNames")->click();
    for (int r = 0; r < grid->model()->rowCount(); ++r) {
      for (int c = 2; c < 6; ++c) QVERIFY(Text(grid, r, c).isEmpty());
    }
    QVERIFY(!Text(grid, 0, 1).isEmpty());  // team names stay

    // Four players per team: one row each.
    auto* max = form->findChild<QComboBox*>("cboMaxPlayers");
    // Index 0 is four players, which is one row per team; activated is emitted by hand because
    // setCurrentIndex does not emit it. The change goes into the current event's MaxPlayers.
    max->setCurrentIndex(0);
    emit max->activated(0);
    QCOMPARE(grid->model()->rowCount(), kTeams);
    QCOMPARE(ws_->Current().MaxPlayers, 4);

    // Enabling team names lets the team-name column take typing.
    form->findChild<QCheckBox*>("chkTeamNames")->click();
    Type(form, 2, 1, "Grand Slammers");
    QCOMPARE(Text(grid, 2, 1), QString("Grand Slammers"));

    // No keeps the Names form open; Yes unloads it without saving, so the event reloaded from the
    // init backup still has six players and Xavier Quill.
    ui_->QueueAnswer(kAnswerNo);
    ButtonOf(form, "cmdCancel")->click();
    QCOMPARE(ui_->questions().back(),
             std::string("Confirm you wish to Cancel... All changes will be lost ?"));
    QVERIFY(FormLoaded("frmNames"));
    ui_->QueueAnswer(kAnswerYes);
    ButtonOf(form, "cmdCancel")->click();
    QVERIFY(FormLoaded("frmEventMenu"));
    // Reloaded from the files: the squads as they were.
    QCOMPARE(QString::fromStdString(ws_->image.Names(2).PlayerName(4, 2).Get()),
             QString("Xavier Quill"));
    QCOMPARE(ws_->image.Event(1).MaxPlayers, 6);
  }

  void PlayerDatabaseOpensInPlaceAndComesBack() {
    FrmNames* form = Open();
    // A typed name not in the club file starts out yellow; once saved as a club member in the
    // database, it turns white on return.
    Type(form, 5, 2, "Jo Bloggs");
    QCOMPARE(Background(form->grid(), 5, 2), FrmNames::Colour(CellColour::kYellow));
    ButtonOf(form, "cmdPlayerDatabase")->click();
    // The database opens inside the Names window and hides its grid, so the window title switches
    // to "Player Database".
    FrmMembers* members = form->playerDatabase();
    QVERIFY(members && members->isVisible());
    QVERIFY(!form->grid()->isVisible());
    QCOMPARE(shell_->current()->windowTitle(), QString("Player Database"));

    // A new player typed into the details grid and saved.
    members->findChild<QPushButton*>("cmdNewPlayer")->click();
    QTableWidget* details = members->details();
    QCOMPARE(Text(details, 0, 1), QString::number(kClubPlayers + 1));
    QVERIFY(uitest::EditCell(details, 3, 1, "Jo"));
    QVERIFY(uitest::EditCell(details, 4, 1, "Bloggs"));
    // Clicking the club-member cell ticks it, so the new player is saved as a club member.
    ClickCell(details, 1, 1);  // club member
    ui_->QueueAnswer(kAnswerYes);
    members->findChild<QPushButton*>("cmdSavePlayer")->click();
    QCOMPARE(ui_->questions().back(), std::string("Save Jo Bloggs Details ?"));
    QCOMPARE(QString::fromStdString(GetMember(*ws_, kClubPlayers + 1).Surname.Get()),
             QString("Bloggs"));

    members->findChild<QPushButton*>("cmdReturn")->click();
    // Deferred deletes are flushed so the database view is actually destroyed before
    // playerDatabase() is checked for null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!form->playerDatabase());
    QVERIFY(form->grid()->isVisible());
    QCOMPARE(shell_->current()->windowTitle(), QString("Autumn Swiss Teams"));
    QCOMPARE(Text(form->grid(), 5, 2), QString("Jo Bloggs"));
    QCOMPARE(Background(form->grid(), 5, 2), FrmNames::Colour(CellColour::kWhite));
    // On return the player list has been refreshed and includes the new player: 301 rows.
    QCOMPARE(form->playerList()->model()->rowCount(), kClubPlayers + 1);
  }
};

// QTEST_MAIN runs every private slot as a test, with init before each and cleanup after each.
QTEST_MAIN(FrmNamesTest)
#include "test_frm_names.moc"
