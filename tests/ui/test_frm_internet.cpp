// The internet screen and the sending screen offscreen: every button present and bound, the
// national body's captions, the connection check's answer, and the sending screen showing the
// message and keeping the password out of the settings file.
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/startup.h"
#include "net/email.h"
#include "net/net_services.h"
#include "store/lifecycle.h"
#include "ui/frm_internet.h"
#include "ui/frm_send_mail.h"
#include "ui/qt_ui.h"
#include "ui/shell.h"
#include "shell_test.h"
#include "view_helpers.h"

using namespace swiss;

// Each test runs on a fresh shell from ShellTest: init starts it at a fixed clock time and cleanup
// stops and drops it, so no screen or module state carries from one test into the next.
class InternetViewsTest : public uitest::ShellTest {
  Q_OBJECT


 private slots:
  void init() {
    QVERIFY(StartShell(DateTime{2026, 12, 13, 19, 30, 0}));
    // The test's own password store: no desktop keyring is touched.
    ws_->Module<NetServices>().keyring = nullptr;
  }

  // Qt Test calls this after every test function, including one that failed, so a failing test
  // still stops and drops its shell before the next test starts.
  void cleanup() {
    StopShell();
    DropShell();
  }

  void InternetScreenShowsEveryFunction() {
    // The event fields and the title are set before FrmInternet is constructed, because the window
    // title compared below is taken from ws_->EventTitle when the form is built.
    QVERIFY(CreateEvent(*ws_));
    auto& ev = ws_->Current();
    ev.EventName = "Winter Swiss";
    ev.EventKind = kKindMultiSession;
    ev.PartCount = 2;
    ws_->EventTitle = "Event 1: Club Winter Swiss";
    auto dialog = std::make_unique<FrmInternet>(*ws_);
    FrmInternet* form = dialog.get();
    QCOMPARE(form->windowTitle(), QString("Event 1: Club Winter Swiss"));
    // Each listed button must both exist and be enabled; QVERIFY2 names the first button that
    // fails.
    for (const char* name : {"cmdBWFile", "cmdBWSite", "cmdP2P", "cmdXMLFolder", "cmdEmailResults",
                             "cmdEmailEvent", "cmdClubSite", "cmdCheck", "cmdReturn"}) {
      auto* b = form->findChild<QPushButton*>(name);
      QVERIFY2(b && b->isEnabled(), name);
    }
    QCOMPARE(form->findChild<QPushButton*>("cmdP2P")->text(), QString("Create HRA DPV File"));
    QCOMPARE(form->findChild<QPushButton*>("cmdEmailEvent")->text(),
             QString("Email HRA Event Data File"));
    // These two boxes are checked as the form sets them at construction, for the multi-session
    // event of two parts set up above.
    QVERIFY(form->findChild<QCheckBox*>("chkKamtor12")->isChecked());
    QVERIFY(form->findChild<QCheckBox*>("chkSectionName")->isHidden());
    // A fixed size gives the screenshot the same dimensions on every run.
    form->resize(1366, 768);
    form->show();
    uitest::Shot(form, "internet_screen");

    // Cancel is queued before the click so the scripted UI already has an answer when the check
    // asks its question; offscreen, the last message shown must be the not-connected one.
    ui_->QueueAnswer(kAnswerCancel);
    form->findChild<QPushButton*>("cmdCheck")->click();
    QCOMPARE(ui_->messages().back(), std::string("Internet Not Connected"));
    // Ticking chkBWTest before Return shows that Return copies the box into the
    // InternetScreenMemory module, which is still readable after the form has closed.
    form->findChild<QCheckBox*>("chkBWTest")->setChecked(true);
    form->findChild<QPushButton*>("cmdReturn")->click();
    QVERIFY(form->model().closed);
    QVERIFY(ws_->Module<InternetScreenMemory>().chkBWTest);
  }

  void SendingScreenShowsTheMessageAndKeepsThePasswordOut() {
    ws_->EventTitle = "Event 1: Club Winter Swiss";
    // The attachment is a real file in the test's temporary folder; the list below shows only its
    // file name, not the folder.
    const std::string page = (dir_->path() + "/Results1-Dec13-2026.htm").toStdString();
    std::ofstream(page) << "<p>Ranks</p>";
    SendMailScreen model(*ws_);
    // Both recipients end up in Bcc, joined with ";", and the To box stays empty.
    model.Form_Load(ComposeMessage(*ws_, {"ann@club.example", "bob@club.example"},
                                   "Results Club Winter Swiss", {page}));
    FrmSendMail dialog(*ws_, model);
    // The sending window's title is the event title followed by " Send Mail".
    QCOMPARE(dialog.windowTitle(), QString("Event 1: Club Winter Swiss Send Mail"));
    QCOMPARE(dialog.findChild<QLineEdit*>("txtTo")->text(), QString());
    QCOMPARE(dialog.findChild<QLineEdit*>("txtBcc")->text(),
             QString("ann@club.example;bob@club.example"));
    auto* list = dialog.findChild<QListWidget*>("lstAttachments");
    QCOMPARE(list->count(), 1);
    QCOMPARE(list->item(0)->text(), QString("Results1-Dec13-2026.htm"));
    auto* password = dialog.findChild<QLineEdit*>("txtPassword");
    QCOMPARE(password->echoMode(), QLineEdit::Password);
    dialog.findChild<QLineEdit*>("txtSMTP")->setText("mail.club.example");
    dialog.findChild<QCheckBox*>("chkRemoteServer")->setChecked(true);
    password->setText("Dialog-s3cret");
    dialog.resize(1000, 600);
    dialog.show();
    uitest::Shot(&dialog, "send_mail");

    // Remove empties the list, which held a single attachment.
    dialog.findChild<QPushButton*>("cmdRemove")->click();
    QCOMPARE(list->count(), 0);
    // Return saves the settings: the SMTP server name must appear in the settings file and no part
    // of the password may; the password is read back instead from the credentials store under
    // kSmtpAccount.
    dialog.findChild<QPushButton*>("cmdReturn")->click();
    QVERIFY(model.closed);
    std::ifstream in(settings_->path());
    std::stringstream text;
    text << in.rdbuf();
    QVERIFY(text.str().find("mail.club.example") != std::string::npos);
    QVERIFY(text.str().find("s3cret") == std::string::npos);
    // value_or("") turns a missing entry into an empty string, so the comparison fails cleanly
    // instead of throwing.
    QCOMPARE(ws_->Module<NetServices>().credentials().Read(kSmtpAccount).value_or(""),
             std::string("Dialog-s3cret"));
  }
};

// QTEST_MAIN creates the application object and runs each private slot as a test, with init before
// it and cleanup after it.
QTEST_MAIN(InternetViewsTest)
#include "test_frm_internet.moc"
