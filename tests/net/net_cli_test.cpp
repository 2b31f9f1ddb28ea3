// The command line's "ftp put" and "mail" against real servers on 127.0.0.1: a demo event whose
// players are members asking for results reaches the SMTP server with the right recipients and
// the results page attached; passwords come from the environment and appear in no output.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/settings_store.h"
#include "app/text.h"
#include "cli/cli_app.h"
#include "support/server_process.h"
#include "support/test_workspace.h"

namespace swiss {
namespace {

namespace fs = std::filesystem;
using testing::ServerProcess;
using testing::TempDir;

// Reads in binary mode so that line ends are compared exactly as they were written.
std::string ReadBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Holds the exit code and everything the command printed to its two output streams.
struct CliRun {
  int code;
  std::string out, err;
};

// Runs the command line in this process, with string streams in place of the console. The input
// stream is empty, so any prompt that reads an answer gets nothing.
CliRun Cli(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  std::istringstream in;
  const int code = cli::RunCli(args, out, err, in, false);
  return {code, out.str(), err.str()};
}

// Sets an environment variable for the test's lifetime.
struct EnvVar {
  // Overwriting is on, so a second EnvVar with the same name replaces the value. The destructor
  // unsets the variable rather than restoring the earlier value, so whichever of two same-named
  // EnvVars is destroyed first leaves the variable unset.
  EnvVar(const char* name, const std::string& value) : name_(name) {
    setenv(name, value.c_str(), 1);
  }
  ~EnvVar() { unsetenv(name_); }
  const char* name_;
};

TEST(NetCli, FtpPutUploadsWithTheEnvironmentPassword) {
  TempDir dir;
  fs::create_directories(dir.path() / "root");
  ServerProcess server("ftp_server.py", {(dir.path() / "root").string(), "scorer", "Ftp-s3cret"});
  SWISS_REQUIRE_SERVER(server);
  std::ofstream(dir.path() / "Ranks1.htm") << "<p>Ranks</p>\n";
  const std::string url = "ftp://127.0.0.1:" + std::to_string(server.port()) + "/live/";
  const std::string file = (dir.path() / "Ranks1.htm").string();

  // The password reaches the upload only through this variable; no password flag is passed.
  EnvVar right("SWISSTEAMS_FTP_PASSWORD", "Ftp-s3cret");
  CliRun ok = Cli({"ftp", "put", file, "--url", url, "--user", "scorer", "--ascii", "--active"});
  EXPECT_EQ(ok.code, 0) << ok.err;
  EXPECT_EQ(ReadBytes(dir.path() / "root" / "live" / "Ranks1.htm"), "<p>Ranks</p>\n");

  // Replaces the right password while `right` is still alive, so the next run logs in with the
  // wrong one.
  EnvVar wrong("SWISSTEAMS_FTP_PASSWORD", "Wrong-s3cret");
  CliRun refused = Cli({"ftp", "put", file, "--url", url + "again.htm", "--user", "scorer"});
  EXPECT_EQ(refused.code, 1);
  // Code 67 is the same refusal the FTP client reports on a failed log-in, prefixed by the
  // command's own wording.
  EXPECT_NE(refused.err.find("FTP upload failed: InternetConnect error code: 67"),
            std::string::npos)
      << refused.err;
  // Searches for the part both test passwords share, so neither the right nor the wrong password
  // may appear in any output.
  EXPECT_EQ((refused.out + refused.err).find("s3cret"), std::string::npos);
  // A non-FTP URL is turned away with exit code 2, which is kept apart from the 1 given for a
  // failed upload.
  EXPECT_EQ(Cli({"ftp", "put", file, "--url", "http://x/y"}).code, 2);
}

TEST(NetCli, MailResultsReachTheServerWithTheRightRecipients) {
  TempDir dir;
  const std::string data = (dir.path() / "data").string();
  // A fixed seed makes the demo event the same on every run.
  ASSERT_EQ(Cli({"demo", "--data", data, "--teams", "4", "--rounds", "2", "--seed", "7"}).code, 0);
  // The control event is listed last.
  const std::vector<std::string> events = Split(Trim(Cli({"--data", data, "events"}).out), '\n');
  ASSERT_FALSE(events.empty());
  // The slot is the text before the first '|' of the last listed event; if the line has no '|',
  // the whole line is used.
  const std::string slot = events.back().substr(0, events.back().find('|'));
  // Members: 1 plays and wants results when playing, 2 always wants them, 3 plays but never
  // wants them, 4 wants them when playing but did not play.
  const std::vector<std::vector<std::string>> members = {{"Ann", "Able", "ann@club.example", "0"},
                                                         {"Bob", "Baker", "bob@club.example", "2"},
                                                         {"Cy", "Cole", "cy@club.example", "1"},
                                                         {"Di", "Dunn", "di@club.example", "0"}};
  for (const auto& m : members) {
    CliRun r = Cli({"--data", data, "members", "add", "--first", m[0], "--surname", m[1], "--email",
                 m[2], "--email-results", m[3]});
    ASSERT_EQ(r.code, 0) << r.err;
  }
  // Names players 1 and 3, Ann and Cy, as team 1. The numbers assume members are numbered in the
  // order they were added.
  ASSERT_EQ(Cli({"--data", data, "--yes", "names", slot, "--team", "1", "--players", "1,3"}).code,
            0);

  CliRun dry = Cli({"--data", data, "mail", "results", slot, "--dry-run"});
  ASSERT_EQ(dry.code, 0) << dry.err;
  // Only the lines before "Subject" are compared. Ann plays and asks for results when playing (0),
  // and Bob always asks (2). Cy plays but never wants results (1), and Di did not play, so both
  // are left out.
  EXPECT_EQ(dry.out.substr(0, dry.out.find("Subject")),
            "Bcc: ann@club.example\nBcc: bob@club.example\n");

  const fs::path out = dir.path() / "out";
  fs::create_directories(out);
  // The server keeps each message in its own numbered folder under out, starting at 1.
  ServerProcess server("smtp_server.py", {out.string(), "club", "Sm7p-s3cret"});
  SWISS_REQUIRE_SERVER(server);
  // The command line reads its mail settings from the default settings file, so the server is set
  // there and not in a test workspace.
  SettingsStore settings(SettingsStore::DefaultPath());
  settings.Save("RMT", "Email", "SMTP", "127.0.0.1");
  settings.Save("RMT", "Email", "Port", std::to_string(server.port()));
  settings.Save("RMT", "Email", "FromAddress", "scorer@club.example");
  settings.Save("RMT", "Email", "UserName", "club");
  settings.SaveInt("RMT", "Email", "chkRemoteServer", 1);
  settings.SaveInt("RMT", "Email", "chkAuthorisation", 1);
  EnvVar password("SWISSTEAMS_SMTP_PASSWORD", "Sm7p-s3cret");
  CliRun sent = Cli({"--data", data, "mail", "results", slot});
  ASSERT_EQ(sent.code, 0) << sent.err;
  // The envelope lists MAIL FROM, then each RCPT TO in order.
  EXPECT_EQ(ReadBytes(out / "1" / "envelope"),
            "scorer@club.example\nann@club.example\nbob@club.example\n");
  EXPECT_NE(ReadBytes(out / "1" / "headers").find("Subject: Results "), std::string::npos);
  std::vector<std::string> attached;
  // Each attachment must match, byte for byte, the file of the same name in the data folder's
  // Reports.
  for (const auto& e : fs::directory_iterator(out / "1" / "attachments")) {
    attached.push_back(e.path().filename().string());
    EXPECT_EQ(ReadBytes(e.path()), ReadBytes(fs::path(data) / "Reports" / e.path().filename()));
  }
  ASSERT_EQ(attached.size(), 1u);
  EXPECT_EQ(attached[0].rfind("Results" + slot + "-", 0), 0u) << attached[0];

  // This is the second message sent to the server, so it lands in folder 2.
  CliRun event = Cli({"--data", data, "mail", "event", slot, "--to", "office@body.example"});
  ASSERT_EQ(event.code, 0) << event.err;
  EXPECT_EQ(ReadBytes(out / "2" / "envelope"), "scorer@club.example\noffice@body.example\n");
  for (const char* f : {"STEvents.dat", "STBoards.dat", "STContracts.dat", "STNames.dat"}) {
    EXPECT_TRUE(fs::exists(out / "2" / "attachments" / f)) << f;
  }
  // Although the send logged in, the password must not have been written to the settings file.
  const std::string settings_file = ReadBytes(SettingsStore::DefaultPath());
  EXPECT_EQ(settings_file.find("s3cret"), std::string::npos);
  EXPECT_EQ((sent.out + sent.err + event.out + event.err).find("s3cret"), std::string::npos);
}

}  // namespace
}  // namespace swiss
