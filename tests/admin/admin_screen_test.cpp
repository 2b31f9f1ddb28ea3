// The administration screen's questions and messages, the automatic backup on Exit, the reset of
// all settings and the update check against a version file served from 127.0.0.1.
#include "admin/admin_screen.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "admin/data_maintenance.h"
#include "admin/settings_catalogue.h"
#include "admin/update_check.h"
#include "app/event_menu.h"
#include "app/text.h"
#include "net/email.h"
#include "net/net_services.h"
#include "store/store_fixture.h"
#include "support/test_workspace.h"

namespace swiss {
namespace {

namespace fs = std::filesystem;
using testing::MakeComponent;
using testing::TestWorkspace;

// The first folder holds only three of the backup files, so Restore says so and asks for a folder
// again. The complete backup folder is then accepted, and the old data set it returns is named in
// the final message.
TEST(AdminScreen, RestoreAsksForTheFolderAgainUntilItHoldsEveryFile) {
  TestWorkspace t;
  Workspace& ws = t.ws();
  MakeComponent(ws);
  const std::string backup = BackupData(ws);
  const std::string partial = t.dir().str() + "/partial";
  fs::create_directories(partial);
  for (const char* name : {"STEvents.dat", "STBoards.dat", "STContracts.dat"}) {
    fs::copy_file(backup + "/" + name, partial + "/" + name);
  }
  AdminScreen screen(ws);
  screen.Form_Load();
  t.ui().Expect("Restore Event File Data from Backup?", kAnswerYes);
  t.ui().ExpectInput(partial);
  t.ui().ExpectInput(backup);
  const std::string old_set = screen.cmdRestore_Click();
  EXPECT_TRUE(t.ui().AllAnswered());
  EXPECT_EQ(t.ui().messages(),
            (std::vector<std::string>{
                "Selected Backup Folder does not contain all the backup files?",
                "Backup Files now restored and old Event Files stored in " + old_set}));
}

// One case per answer: Yes backs up then compresses, No compresses without a backup, and Cancel
// does neither and shows no message. The two components are made out of date order, and a
// compression records two moves.
TEST(AdminScreen, CompressAsksAboutTheBackupAndCancelEndsIt) {
  const std::string question = "Compress the Scorer Data File in date order. Make a Backup first?";
  struct Case {
    int answer;
    bool backed_up, compressed;
  };
  for (const Case& c : {Case{kAnswerYes, true, true}, Case{kAnswerNo, false, true},
                        Case{kAnswerCancel, false, false}}) {
    TestWorkspace t;
    MakeComponent(t.ws(), {.date = "02/02/2025"});
    MakeComponent(t.ws(), {.date = "01/01/2025"});
    AdminScreen screen(t.ws());
    t.ui().Expect(question, c.answer);
    const std::string backup = screen.cmdCompress_Click();
    EXPECT_EQ(!backup.empty(), c.backed_up) << c.answer;
    EXPECT_EQ(screen.compress_moves().size(), c.compressed ? 2u : 0u) << c.answer;
    if (c.compressed) {
      EXPECT_EQ(t.ui().LastMessage(),
                "Compression complete. " + (backup.empty() ? "" : "Backup in " + backup));
    } else {
      EXPECT_TRUE(t.ui().messages().empty());
    }
  }
}

// An empty folder with prefix X leads to an offer to create the four X data files. The switch to
// them happens only on Yes, which changes both the start-up path and the saved setting; No keeps
// the old path and stores no setting.
TEST(AdminScreen, OkSwitchesToTheNewDataFilesOnlyWhenConfirmed) {
  for (int answer : {kAnswerYes, kAnswerNo}) {
    TestWorkspace t;
    Workspace& ws = t.ws();
    const std::string old_events = ws.startup.EventsFilePath;
    const std::string other = t.dir().str() + "/other";
    fs::create_directories(other);
    AdminScreen screen(ws);
    screen.Form_Load();
    screen.txtPrefix = "X";
    t.ui().ExpectInput(other);
    t.ui().Expect("Selected Folder does not contain files XEvents.Dat, XBoards.Dat, "
                  "XContracts.dat, XNames.dat\r\nDo you wish to create these new (empty) data "
                  "files?",
                  kAnswerYes);
    screen.cmdSetFolder_Click();
    EXPECT_EQ(screen.txtDataFile[0], other + "/XEvents.Dat");
    EXPECT_TRUE(fs::exists(other + "/XNames.dat"));
    t.ui().Expect("Switch to using the new data files?", answer);
    screen.cmdOK_Click();
    EXPECT_EQ(screen.leave, AdminScreen::Leave::kMainMenu);
    const bool switched = answer == kAnswerYes;
    EXPECT_EQ(ws.startup.EventsFilePath, switched ? other + "/XEvents.Dat" : old_events);
    EXPECT_EQ(ws.settings.Get(setting::kEventsFile), switched ? other + "/XEvents.Dat" : "");
  }
}

// A recipient of "nobody" is refused with a message naming the support address, and nothing is
// handed to the mail hook. A padded address is trimmed and sent once, with the fault report
// subject and attachments.
TEST(AdminScreen, FaultReportGoesToTheRecipientThroughTheMailProgram) {
  TestWorkspace t;
  Workspace& ws = t.ws();
  std::vector<MailMessage> handed;
  ws.Module<NetServices>().mail_program = [&](const MailMessage& m) {
    handed.push_back(m);
    return true;
  };
  AdminScreen screen(ws);
  screen.Form_Load();
  screen.txtRecipient = "nobody";
  screen.cmdEmailFault_Click();
  EXPECT_EQ(t.ui().LastMessage(),
            "Please set Recipient Email Address (Normally " + SupportAddress(ws) + ")");
  EXPECT_TRUE(handed.empty());
  screen.txtRecipient = " scorer@club.example ";
  screen.cmdEmailFault_Click();
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_EQ(handed[0].to, std::vector<std::string>{"scorer@club.example"});
  EXPECT_EQ(handed[0].subject, FaultReportSubject(ws));
  EXPECT_FALSE(handed[0].attachments.empty());  // the data files at least
}

// Four settings across several sections are stored first. After the reset only the RFCM entry
// remains, and the MAPI setting reads "1" although nothing stores it.
TEST(AdminScreen, ResetDeletesTheProgramsSettingsOnly) {
  TestWorkspace t;
  Workspace& ws = t.ws();
  ws.settings.Save(setting::kEventsFile, "/elsewhere/STEvents.dat");
  ws.settings.Save("ST", "FormPosition", "Left", "300");
  ws.settings.Save("RMT", "Admin", "chkMAPI", "0");
  ws.settings.Save("RFCM", "Settings", "LogFileLocation", "/opt/bcs");
  AdminScreen screen(ws);
  t.ui().Expect(
      "Reset Registry Defaults? This can clear 'Invalid 380 Property' and similar issues?",
      kAnswerYes);
  screen.cmdResetReg_Click();
  const auto all = ws.settings.All();
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(std::get<0>(all[0]), "RFCM");
  EXPECT_EQ(ws.settings.Get(setting::kUseMapi), "1");
}

// The expected folder name and date follow the test workspace's clock reading 13/12/2026 19:30:00.
// The second Exit at that same time makes no backup and no suffixed folder.
TEST(MainMenuExit, MakesTheBackupWhenDueAndRecordsTheDate) {
  TestWorkspace t;
  MakeComponent(t.ws());
  MainMenuScreen menu(t.ws());
  EXPECT_TRUE(menu.cmdExit_Click());
  EXPECT_TRUE(fs::is_regular_file(t.ws().startup.BackupsFolder +
                                  "Backup2026-12-13-193000/STEvents.dat"));
  EXPECT_EQ(t.settings().Get(setting::kBackupDate), "13/12/2026 19:30:00");
  EXPECT_FALSE(menu.cmdExit_Click());  // not due again for 31 days
  EXPECT_FALSE(fs::exists(t.ws().startup.BackupsFolder + "Backup2026-12-13-193000-2"));
}

TEST(VersionValue, WeighsMajorMinorAndRevision) {
  EXPECT_GT(VersionValue("5.10.2"), VersionValue("5.9.9"));
  EXPECT_EQ(VersionValue("5.10.2"), 510020);
  EXPECT_EQ(VersionValue("6"), 600000);
  EXPECT_EQ(VersionValue("x.y"), 0);
}

// A download folder on 127.0.0.1 serving STVersion.txt (or nothing when `version` is empty).
class VersionServer {
 public:
  // The handler captures version by value because it runs after the constructor returns; an empty
  // version answers 404.
  explicit VersionServer(std::string version) {
    server_.Get("/dl/STVersion.txt", [version](const httplib::Request&, httplib::Response& res) {
      if (version.empty()) {
        res.status = 404;
      } else {
        res.set_content(version + "\r\n", "text/plain");
      }
    });
    // bind_to_any_port picks a free port on the loopback address, so parallel tests do not
    // collide; the server then listens on its own thread.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // stop() before the server runs would leave it listening for good.
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // stop ends listen_after_bind on the server thread, so the join can return.
  ~VersionServer() {
    server_.stop();
    thread_.join();
  }
  std::string folder() const { return "http://127.0.0.1:" + std::to_string(port_) + "/dl/"; }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
};

// Runs the update check against each kind of reply. A newer version asks two questions and opens
// the members area on Yes, while declining opens nothing more. The installed version gets the
// up-to-date message. A 404, a reply that is not accepted as a version, and a stopped server each
// give the download failure message.
TEST(CheckUpdate, AnnouncesANewerVersionOnly) {
  TestWorkspace t;
  Workspace& ws = t.ws();
  const std::string newer = "99.0.1";
  {
    VersionServer server(newer);
    ws.settings.Save(setting::kUpdateFolder, server.folder());
    t.ui().Expect("Version 99.0.1 is available.\rGo to the HRA members area to download?",
                  kAnswerYes);
    t.ui().Expect("Software needs to close before you re-install\rClose now?", kAnswerYes);
    EXPECT_TRUE(CheckUpdate(ws));
    EXPECT_EQ(t.ui().opened(), std::vector<std::string>{ws.settings.Get(setting::kMembersArea)});

    t.ui().Expect("", kAnswerNo);
    EXPECT_FALSE(CheckUpdate(ws));
    EXPECT_EQ(t.ui().opened().size(), 1u);
  }
  {
    // A server offering the installed version text asks no question and reports the latest
    // version.
    VersionServer server(ws.startup.VersionText);
    ws.settings.Save(setting::kUpdateFolder, server.folder());
    EXPECT_FALSE(CheckUpdate(ws));
    EXPECT_EQ(t.ui().LastMessage(), "You have the latest version " + ws.startup.VersionText);
  }
  // The empty reply makes the server answer 404, while the digit string is served but still
  // refused.
  for (const std::string& reply : {std::string(), std::string("12345678901")}) {
    VersionServer server(reply);
    ws.settings.Save(setting::kUpdateFolder, server.folder());
    EXPECT_FALSE(CheckUpdate(ws));
    EXPECT_EQ(t.ui().LastMessage(), "Unable to download Version file") << reply;
  }
  // gone keeps the folder of a server already destroyed, so nothing is listening on that port.
  std::string gone;
  {
    VersionServer server("1.0.0");
    gone = server.folder();
  }
  ws.settings.Save(setting::kUpdateFolder, gone);
  EXPECT_FALSE(CheckUpdate(ws));
  EXPECT_EQ(t.ui().LastMessage(), "Unable to download Version file");
  EXPECT_TRUE(t.ui().AllAnswered());
}

}  // namespace
}  // namespace swiss
