// Sending one e-mail over SMTP with libcurl: the text and every attachment as MIME parts, To in
// the header, Bcc only in the envelope. The password is handed to libcurl and to nothing else.
#pragma once

#include <string>
#include <vector>

namespace swiss {

struct SmtpServer {
  std::string host = "localhost";
  int port = 25;
  // Port 465 speaks TLS from the first byte; on any other port the server must switch to TLS
  // (STARTTLS) before anything is sent.
  bool ssl = false;
  bool authenticate = false;
  std::string user, password;
  long timeout_ms = 60000;
};

struct MailMessage {
  std::string from;
  std::vector<std::string> to, bcc;
  std::string subject;
  std::string body;
  std::vector<std::string> attachments;  // file paths; each goes under its own file name
};

struct SmtpResult {
  bool ok = false;
  int code = 0;       // libcurl's error number
  std::string error;  // libcurl's description and the server's last reply; never the password
};

SmtpResult SendSmtp(const SmtpServer& server, const MailMessage& message);

// The message's header lines (Date, From, To, Subject, Message-ID): line breaks in the values are
// turned into blanks so no value can add a header, and a text with other than ASCII characters is
// encoded as RFC 2047 asks.
std::vector<std::string> MailHeaders(const MailMessage& message, long long unix_time);

}  // namespace swiss
