// The outside services the mail and network functions use, installed by the front end: the
// password store, the desktop's mail program, the sending screen and the program's own browser
// windows. Tests replace them; nothing here is global (ws.Module<NetServices>()).
#pragma once

#include <functional>
#include <string>

#include "net/credentials.h"
#include "net/smtp_client.h"

namespace swiss {

class SendMailScreen;

struct NetServices {
  // The desktop keyring; nullptr: passwords are kept for the session only.
  CredentialStore* keyring = nullptr;
  SessionCredentials session;
  CredentialStore& credentials() { return keyring ? *keyring : session; }
  bool told_session_only = false;  // the "no keyring" note is shown once

  // Hands a message to the desktop's mail program; false when none took it. Empty: xdg-email.
  std::function<bool(const MailMessage&)> mail_program;
  // Shows the sending screen until it closes. Empty: the message is sent at once with the stored
  // settings, as the command line does.
  std::function<void(SendMailScreen&)> show_send_screen;
  // The program's own browser window and scrolling window ("PC Browser" 0). Empty: the Ui's.
  std::function<void(const std::string&)> browser_window;
  std::function<void(const std::string&)> scroll_window;
  // The system's connected state (without the ping). Empty: a default route is present.
  std::function<bool()> connected_state;
  // Fetches a list over HTTP into a file; false on any failure. Empty: DownloadToFile.
  std::function<bool(const std::string& url, const std::string& path)> download;
};

}  // namespace swiss
