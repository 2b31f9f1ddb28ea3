// E-mail over SMTP against a real server (Debian's python3-aiosmtpd) that each test starts on
// 127.0.0.1 and stops; the server takes every message apart so the test reads what arrived.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/text.h"
#include "net/email.h"
#include "net/net_services.h"
#include "net/send_mail_screen.h"
#include "net/smtp_client.h"
#include "support/server_process.h"
#include "support/test_workspace.h"

namespace swiss {
namespace {

namespace fs = std::filesystem;
using testing::ServerProcess;
using testing::TempDir;
using testing::TestWorkspace;

constexpr const char* kUser = "club";
constexpr const char* kPassword = "Sm7p-secret";

std::string ReadBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Received {
  std::string envelope, headers, body;
};

Received Message(const fs::path& outdir, int n) {
  const fs::path folder = outdir / std::to_string(n);
  return {ReadBytes(folder / "envelope"), ReadBytes(folder / "headers"),
          ReadBytes(folder / "body")};
}

struct SmtpCase {
  const char* name;
  bool authenticate;
  std::vector<std::string> recipients;
  const char* envelope;   // MAIL FROM then every RCPT TO
  const char* to_header;  // the To line as it arrived
};

class SmtpSend : public ::testing::TestWithParam<SmtpCase> {};

// One recipient is in To; several are all in the envelope only (Bcc), never in a header. Every
// attachment arrives byte for byte under its own name.
TEST_P(SmtpSend, RecipientsSubjectAndAttachmentsArrive) {
  const SmtpCase& c = GetParam();
  TempDir dir;
  const fs::path out = dir.path() / "out";
  fs::create_directories(out);
  std::vector<std::string> args = {out.string()};
  if (c.authenticate) args.insert(args.end(), {kUser, kPassword});
  ServerProcess server("smtp_server.py", args);
  SWISS_REQUIRE_SERVER(server);

  std::string binary;
  for (int i = 0; i < 600; ++i) binary += static_cast<char>((i * 7) % 256);
  std::ofstream(dir.path() / "STEvents.dat", std::ios::binary) << binary;
  std::ofstream(dir.path() / "Results3-Dec13-2026.htm") << "<html><body>Ranks</body></html>\n";

  TestWorkspace tw;
  tw.settings().Save("RMT", "Email", "FromAddress", "scorer@club.example");
  MailMessage m = ComposeMessage(
      tw.ws(), c.recipients, "Results Club Swiss 13/12/2026",
      {(dir.path() / "STEvents.dat").string(), (dir.path() / "Results3-Dec13-2026.htm").string()});
  m.body = "Attached.";
  SmtpServer s;
  s.host = "127.0.0.1";
  s.port = server.port();
  s.authenticate = c.authenticate;
  s.user = kUser;
  s.password = kPassword;
  const SmtpResult r = SendSmtp(s, m);
  ASSERT_TRUE(r.ok) << r.error;

  const Received got = Message(out, 1);
  EXPECT_EQ(got.envelope, c.envelope);
  EXPECT_NE(got.headers.find(std::string("To: ") + c.to_header + "\n"), std::string::npos)
      << got.headers;
  EXPECT_EQ(got.headers.find("Bcc"), std::string::npos) << got.headers;
  EXPECT_NE(got.headers.find("Subject: Results Club Swiss 13/12/2026\n"), std::string::npos);
  EXPECT_NE(got.headers.find("From: scorer@club.example\n"), std::string::npos);
  EXPECT_EQ(Trim(got.body), "Attached.");
  EXPECT_EQ(ReadBytes(out / "1" / "attachments" / "STEvents.dat"), binary);
  EXPECT_EQ(ReadBytes(out / "1" / "attachments" / "Results3-Dec13-2026.htm"),
            "<html><body>Ranks</body></html>\n");
}

INSTANTIATE_TEST_SUITE_P(
    Servers, SmtpSend,
    ::testing::Values(
        SmtpCase{"OneRecipientPlain",
                 false,
                 {"ann@club.example"},
                 "scorer@club.example\nann@club.example\n",
                 "ann@club.example"},
        SmtpCase{"SeveralRecipientsWithLogIn",
                 true,
                 {"ann@club.example", "bob@club.example", "cy@club.example"},
                 "scorer@club.example\nann@club.example\nbob@club.example\ncy@club.example\n",
                 "undisclosed-recipients:;"}),
    [](const auto& info) { return std::string(info.param.name); });

// A refused log-in or a server that is not there fails on the screen with the error box and the
// status line, and the password appears in no message.
TEST(SendMailScreen, AFailedSendIsReportedWithoutThePassword) {
  TempDir dir;
  ServerProcess server("smtp_server.py", {dir.str(), kUser, kPassword});
  SWISS_REQUIRE_SERVER(server);
  for (int port : {server.port(), 1}) {
    TestWorkspace tw;
    SendMailScreen screen(tw.ws());
    screen.Form_Load(ComposeMessage(tw.ws(), {"ann@club.example"}, "Results", {}));
    screen.chkRemoteServer = true;
    screen.chkAuthorisation = true;
    screen.txtSMTP = "127.0.0.1";
    screen.txtPort = std::to_string(port);
    screen.txtUserName = kUser;
    screen.txtPassword = "not-the-Sm7p-secret";
    EXPECT_FALSE(screen.cmdSend_Click());
    ASSERT_EQ(tw.ui().messages().size(), 1u);
    EXPECT_EQ(tw.ui().messages()[0].rfind("Error ", 0), 0u) << tw.ui().messages()[0];
    EXPECT_EQ(tw.ui().messages()[0].find("not-the-Sm7p-secret"), std::string::npos);
    EXPECT_EQ(screen.lstStatus.back(), "Error sending Email");
    EXPECT_FALSE(fs::exists(dir.path() / "1"));
  }
}

// "Return" keeps every field in the settings except the password, which goes to the password
// store; with no keyring the operator is told once that it lasts for the session only.
TEST(SendMailScreen, ReturnKeepsThePasswordOutOfTheSettingsFile) {
  TestWorkspace tw;
  tw.settings().Save("RMT", "Email", "Password", "old-secret");
  SendMailScreen screen(tw.ws());
  screen.Form_Load(MailMessage{});
  screen.txtSMTP = "mail.club.example";
  screen.txtUserName = "club";
  screen.txtPassword = "n3w-secret";
  screen.chkRemoteServer = true;
  screen.cmdReturn_Click();
  screen.cmdReturn_Click();
  EXPECT_EQ(tw.ui().messages(),
            std::vector<std::string>{"No desktop keyring is available, so the password is kept "
                                     "only until the program ends."});
  const std::string file = ReadBytes(tw.settings().path());
  EXPECT_EQ(file.find("secret"), std::string::npos) << file;
  EXPECT_NE(file.find("mail.club.example"), std::string::npos) << file;
  SendMailScreen again(tw.ws());
  again.Form_Load(MailMessage{});
  EXPECT_EQ(again.txtPassword, "n3w-secret");
  EXPECT_TRUE(again.chkRemoteServer);
}

}  // namespace
}  // namespace swiss
