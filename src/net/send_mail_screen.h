// The program's own sending screen (frmSendMail) without its widgets: the server settings, the
// message and its attachments, "Send Email" over SMTP and "Return". The password lives in the
// password store (keyring or session), never in the settings file.
#pragma once

#include <string>
#include <vector>

#include "app/workspace.h"
#include "net/smtp_client.h"

namespace swiss {

inline constexpr const char* kSendMailForm = "frmSendMail";

class SendMailScreen {
 public:
  explicit SendMailScreen(Workspace& ws) : ws_(ws) {}

  // Fills the fields from "RMT" / "Email" and the message.
  void Form_Load(const MailMessage& message);

  std::string caption;
  std::string txtFrom, txtPort, txtSMTP, txtUserName, txtPassword;
  bool chkRemoteServer = false, chkAuthorisation = false, chkSSL = false;
  std::string txtTo, txtBcc, txtSubject, txtBody;
  std::vector<std::string> attachments;  // full paths; the list shows the file names
  int lstAttachments_index = -1;
  std::vector<std::string> lstStatus;
  bool sent = false;    // a message left since the screen opened
  bool closed = false;  // "Return" was clicked

  std::vector<std::string> AttachmentNames() const;
  void cmdAdd_Click();
  void cmdRemove_Click();
  // "Send Email": true when the server took the message.
  bool cmdSend_Click();
  // "Return": stores the fields and ticks (the password in the password store) and closes.
  void cmdReturn_Click();

  // The server and message as the fields stand.
  SmtpServer Server() const;
  MailMessage Message() const;

 private:
  Workspace& ws_;
};

// Addresses typed in a To or Bcc box: separated by ";" or ",", blanks trimmed.
std::vector<std::string> SplitAddresses(const std::string& text);

}  // namespace swiss
