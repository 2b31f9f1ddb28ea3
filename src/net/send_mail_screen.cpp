/*
 * Supports the program's own mail screen. Form_Load fills the server fields and ticks from the
 * "RMT"/"Email" settings, takes the password from the password store and copies the caller's
 * message. Server() and Message() turn the fields, as they stand, into the SmtpServer and
 * MailMessage that cmdSend_Click gives to SendSmtp. cmdReturn_Click writes the fields back to
 * settings, removes any password from the settings file and stores the password through
 * NetServices. cmdAdd_Click and cmdRemove_Click keep lstAttachments_index inside the attachments
 * list, or at -1 when the list is empty.
 */
#include "net/send_mail_screen.h"

#include <filesystem>

#include "app/error.h"
#include "app/text.h"
#include "net/email.h"
#include "net/net_services.h"

namespace swiss {
namespace {

// Joins with ";", which SplitAddresses reads back, so {"a@x","b@y"} becomes "a@x;b@y".
std::string Join(const std::vector<std::string>& list) {
  std::string out;
  for (const auto& a : list) out += (out.empty() ? "" : ";") + a;
  return out;
}

}  // namespace

std::vector<std::string> SplitAddresses(const std::string& text) {
  std::string unified = text;
  // Commas become semicolons first, so one split covers both separators.
  for (char& c : unified) {
    if (c == ',') c = ';';
  }
  std::vector<std::string> out;
  // Empty pieces are dropped, so " a@x, b@y;;c@z " gives {"a@x","b@y","c@z"}.
  for (const auto& part : Split(unified, ';')) {
    std::string a = Trim(part);
    if (!a.empty()) out.push_back(a);
  }
  return out;
}

void SendMailScreen::Form_Load(const MailMessage& m) {
  auto& s = ws_.settings;
  caption = ws_.EventTitle + " Send Mail";
  txtFrom = s.Get("RMT", "Email", "FromAddress", kSupportAddress);
  txtPort = s.Get("RMT", "Email", "Port", "25");
  txtSMTP = s.Get("RMT", "Email", "SMTP", kDefaultSmtpServer);
  txtUserName = s.Get("RMT", "Email", "UserName", "");
  // A missing stored password shows as an empty field.
  txtPassword = ws_.Module<NetServices>().credentials().Read(kSmtpAccount).value_or("");
  chkRemoteServer = s.GetInt("RMT", "Email", "chkRemoteServer", 0) == 1;
  chkAuthorisation = s.GetInt("RMT", "Email", "chkAuthorisation", 0) == 1;
  chkSSL = s.GetInt("RMT", "Email", "chkSSL", 0) == 1;
  txtTo = Join(m.to);
  txtBcc = Join(m.bcc);
  txtSubject = m.subject;
  txtBody = m.body;
  attachments = m.attachments;
  // An index of -1 means nothing is selected.
  lstAttachments_index = attachments.empty() ? -1 : 0;
}

std::vector<std::string> SendMailScreen::AttachmentNames() const {
  std::vector<std::string> names;
  for (const auto& a : attachments) names.push_back(std::filesystem::path(a).filename().string());
  return names;
}

void SendMailScreen::cmdAdd_Click() {
  auto file =
      ws_.ui.ChooseOpenFile("Add Attachment", ws_.startup.ReportsFolder, "All Files (*.*)|*.*");
  if (!file || file->empty()) return;
  attachments.push_back(*file);
  lstAttachments_index = static_cast<int>(attachments.size()) - 1;
}

void SendMailScreen::cmdRemove_Click() {
  if (lstAttachments_index < 0 || lstAttachments_index >= static_cast<int>(attachments.size())) {
    return;
  }
  attachments.erase(attachments.begin() + lstAttachments_index);
  // The selection stays in range. With three items and index 2, removing it leaves index 1.
  // Removing the only item leaves -1.
  lstAttachments_index = std::min(lstAttachments_index, static_cast<int>(attachments.size()) - 1);
}

SmtpServer SendMailScreen::Server() const {
  SmtpServer server;
  // Without "Remote Server" the mail goes to this computer's own mail server.
  server.host = chkRemoteServer ? Trim(txtSMTP) : "localhost";
  // A port that is not numeric falls back to 25, while " 587 " gives 587.
  server.port = IsNumeric(Trim(txtPort)) ? std::stoi(Trim(txtPort)) : 25;
  // SSL and login apply only to a remote server, so localhost is always plain and without
  // authentication.
  server.ssl = chkRemoteServer && chkAuthorisation && chkSSL;
  server.authenticate = chkRemoteServer && chkAuthorisation;
  server.user = Trim(txtUserName);
  server.password = txtPassword;
  server.timeout_ms = 60000;
  return server;
}

MailMessage SendMailScreen::Message() const {
  MailMessage m;
  m.from = Trim(txtFrom);
  m.to = SplitAddresses(txtTo);
  m.bcc = SplitAddresses(txtBcc);
  m.subject = txtSubject;
  m.body = txtBody;
  m.attachments = attachments;
  return m;
}

// Status lines build up over repeated sends, because lstStatus is never cleared here. A refused
// send shows curl's code and text and returns false.
bool SendMailScreen::cmdSend_Click() {
  try {
    lstStatus.push_back("Setting Message Configuration...");
    const SmtpServer server = Server();
    const MailMessage message = Message();
    lstStatus.push_back("Adding Attachments...");
    lstStatus.push_back("Sending Email...");
    const SmtpResult r = SendSmtp(server, message);
    if (!r.ok) {
      ws_.ui.Message("Error " + std::to_string(r.code) + "\r\n" + r.error);
      lstStatus.push_back("Error sending Email");
      return false;
    }
    sent = true;
    ws_.ui.Message("Email Sent Successfully!", "Email Sent");
    lstStatus.push_back("Email sent successfully");
    return true;
  } catch (...) {
    ReportCurrentError(ws_.ui, "cmdSend_Click", kSendMailForm, true);
    return false;
  }
}

void SendMailScreen::cmdReturn_Click() {
  auto& s = ws_.settings;
  s.Save("RMT", "Email", "FromAddress", Trim(txtFrom));
  s.Save("RMT", "Email", "Port", Trim(txtPort));
  s.Save("RMT", "Email", "SMTP", Trim(txtSMTP));
  s.Save("RMT", "Email", "UserName", Trim(txtUserName));
  s.SaveInt("RMT", "Email", "chkRemoteServer", chkRemoteServer ? 1 : 0);
  s.SaveInt("RMT", "Email", "chkAuthorisation", chkAuthorisation ? 1 : 0);
  s.SaveInt("RMT", "Email", "chkSSL", chkSSL ? 1 : 0);
  // An older settings file may still hold one; it must not stay there.
  s.Delete("RMT", "Email", "Password");
  auto& net = ws_.Module<NetServices>();
  // An empty field removes the stored password instead of saving an empty one.
  if (txtPassword.empty()) {
    net.credentials().Erase(kSmtpAccount);
  } else if (!net.credentials().Write(kSmtpAccount, txtPassword) && !net.told_session_only) {
    net.told_session_only = true;
    ws_.ui.Message(
        "No desktop keyring is available, so the password is kept only until the program "
        "ends.");
  }
  closed = true;
}

}  // namespace swiss
