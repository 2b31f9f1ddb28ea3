// libcurl behind the SMTP client.
#include "net/smtp_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <ctime>
#include <filesystem>
#include <memory>
#include <mutex>

namespace swiss {
namespace {

void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Replacing CR and LF with spaces keeps a value on one header line. For example, "Hi\r\nBcc: x"
// becomes "Hi  Bcc: x".
std::string OneLine(const std::string& s) {
  std::string out = s;
  for (char& c : out) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return out;
}

bool Ascii(const std::string& s) {
  for (unsigned char c : s) {
    if (c >= 0x80) return false;
  }
  return true;
}

// RFC 2047 "B" encoding of a UTF-8 text.
std::string EncodedWord(const std::string& s) {
  // Pure ASCII text is sent as it is.
  if (Ascii(s)) return s;
  static constexpr char kB64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  size_t i = 0;
  // Each full group of three bytes becomes four base64 characters.
  for (; i + 2 < s.size(); i += 3) {
    unsigned v = (static_cast<unsigned char>(s[i]) << 16) |
                 (static_cast<unsigned char>(s[i + 1]) << 8) | static_cast<unsigned char>(s[i + 2]);
    out += {kB64[v >> 18], kB64[(v >> 12) & 63], kB64[(v >> 6) & 63], kB64[v & 63]};
  }
  // One leftover byte ends with "==", and two leftover bytes end with one "=". For example, "é"
  // (C3 A9) gives "=?UTF-8?B?w6k=?=".
  if (i < s.size()) {
    unsigned v = static_cast<unsigned char>(s[i]) << 16;
    if (i + 1 < s.size()) v |= static_cast<unsigned char>(s[i + 1]) << 8;
    out += kB64[v >> 18];
    out += kB64[(v >> 12) & 63];
    out += i + 1 < s.size() ? kB64[(v >> 6) & 63] : '=';
    out += '=';
  }
  return "=?UTF-8?B?" + out + "?=";
}

// "<addr>" for the envelope.
std::string Envelope(const std::string& address) {
  std::string a = OneLine(address);
  // An address that already starts with "<" is kept; otherwise "a@x" becomes "<a@x>".
  if (!a.empty() && a.front() == '<') return a;
  return "<" + a + ">";
}

std::string MimeType(const std::string& path) {
  std::string ext = std::filesystem::path(path).extension().string();
  // The extension is lowercased first, so ".PDF" also gives application/pdf. Unknown extensions
  // give application/octet-stream.
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (ext == ".htm" || ext == ".html") return "text/html";
  if (ext == ".txt" || ext == ".csv") return "text/plain";
  if (ext == ".xml") return "application/xml";
  if (ext == ".pdf") return "application/pdf";
  return "application/octet-stream";
}

struct CurlDeleter {
  void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct ListDeleter {
  void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};
struct MimeDeleter {
  void operator()(curl_mime* m) const { curl_mime_free(m); }
};
using List = std::unique_ptr<curl_slist, ListDeleter>;

void Append(List& list, const std::string& line) {
  // curl_slist_append returns the list's head, which the unique_ptr owns again.
  list.reset(curl_slist_append(list.release(), line.c_str()));
}

// The server's last reply line, for the error text.
size_t KeepReply(char* data, size_t size, size_t count, void* target) {
  std::string line(data, size * count);
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  if (!line.empty()) *static_cast<std::string*>(target) = line.substr(0, 512);
  return size * count;
}

SmtpResult Failure(int code, const std::string& text) {
  SmtpResult r;
  r.code = code;
  r.error = text;
  return r;
}

}  // namespace

// The time comes in as a parameter, so the Date header, written in UTC, can be fixed. With no To
// addresses the header reads "undisclosed-recipients:;". Bcc addresses never appear in any header.
std::vector<std::string> MailHeaders(const MailMessage& m, long long unix_time) {
  char date[64];
  const std::time_t t = static_cast<std::time_t>(unix_time);
  std::tm tm{};
  gmtime_r(&t, &tm);
  std::strftime(date, sizeof date, "Date: %a, %d %b %Y %H:%M:%S +0000", &tm);
  std::vector<std::string> h = {date, "From: " + OneLine(m.from)};
  std::string to;
  for (const auto& a : m.to) to += (to.empty() ? "" : ", ") + OneLine(a);
  h.push_back("To: " + (to.empty() ? std::string("undisclosed-recipients:;") : to));
  h.push_back("Subject: " + EncodedWord(OneLine(m.subject)));
  // The atomic serial increments on every call, so two mails built in the same second still get
  // different Message-IDs. The domain is taken from after the first "@" in From.
  static std::atomic<unsigned> serial{0};
  const std::string domain = m.from.find('@') != std::string::npos
                                 ? OneLine(m.from.substr(m.from.find('@') + 1))
                                 : std::string("localhost");
  h.push_back("Message-ID: <" + std::to_string(unix_time) + "." + std::to_string(++serial) +
              ".swissteams@" + domain + ">");
  return h;
}

SmtpResult SendSmtp(const SmtpServer& server, const MailMessage& m) {
  GlobalInit();
  // The recipient check comes before any handle is created, so mail without recipients never
  // connects.
  if (m.to.empty() && m.bcc.empty()) return Failure(CURLE_SEND_ERROR, "No recipient");
  std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
  if (!curl) return Failure(CURLE_FAILED_INIT, "could not start a connection");
  CURL* c = curl.get();
  const bool implicit_tls = server.ssl && server.port == 465;
  const std::string url = std::string(implicit_tls ? "smtps://" : "smtp://") + server.host + ":" +
                          std::to_string(server.port);
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_PROXY, "");
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, server.timeout_ms);
  // A server that stops answering, or a transfer that stalls, ends the attempt.
  curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, std::max(1L, server.timeout_ms / 1000));
  // A transfer running below 1 byte per second for that many seconds is aborted.
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, std::max(1L, server.timeout_ms / 1000));
  if (server.ssl && !implicit_tls) {
    curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
  }
  if (server.authenticate) {
    curl_easy_setopt(c, CURLOPT_USERNAME, server.user.c_str());
    curl_easy_setopt(c, CURLOPT_PASSWORD, server.password.c_str());
  }
  std::string reply;
  curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, KeepReply);
  curl_easy_setopt(c, CURLOPT_HEADERDATA, &reply);

  const std::string from = Envelope(m.from);
  curl_easy_setopt(c, CURLOPT_MAIL_FROM, from.c_str());
  List rcpt;
  for (const auto& a : m.to) Append(rcpt, Envelope(a));
  // Bcc addresses go only into the envelope recipients.
  for (const auto& a : m.bcc) Append(rcpt, Envelope(a));
  curl_easy_setopt(c, CURLOPT_MAIL_RCPT, rcpt.get());

  List headers;
  for (const auto& line : MailHeaders(m, static_cast<long long>(std::time(nullptr)))) {
    Append(headers, line);
  }
  // For SMTP this list supplies the message's header lines.
  curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());

  std::unique_ptr<curl_mime, MimeDeleter> mime(curl_mime_init(c));
  // The first part is the UTF-8 text body, sent quoted-printable. Each attachment follows in
  // base64, with a type chosen by MimeType.
  curl_mimepart* text = curl_mime_addpart(mime.get());
  curl_mime_data(text, m.body.data(), m.body.size());
  curl_mime_type(text, "text/plain; charset=UTF-8");
  curl_mime_encoder(text, "quoted-printable");
  for (const auto& path : m.attachments) {
    curl_mimepart* part = curl_mime_addpart(mime.get());
    // An unreadable attachment fails before any connection, and the unique_ptrs free the handle,
    // lists and MIME tree.
    if (curl_mime_filedata(part, path.c_str()) != CURLE_OK) {
      return Failure(CURLE_READ_ERROR, "cannot read " + path);
    }
    curl_mime_type(part, MimeType(path).c_str());
    curl_mime_encoder(part, "base64");
  }
  curl_easy_setopt(c, CURLOPT_MIMEPOST, mime.get());

  const CURLcode rc = curl_easy_perform(c);
  if (rc != CURLE_OK) {
    std::string text = curl_easy_strerror(rc);
    // The server's last line is added only when it starts with '4' or higher, so a 4xx or 5xx
    // reply such as "550 ..." is included and a "250 ..." is not.
    if (!reply.empty() && reply[0] >= '4') text += " (" + reply + ")";
    return Failure(rc, text);
  }
  SmtpResult ok;
  ok.ok = true;
  return ok;
}

}  // namespace swiss
