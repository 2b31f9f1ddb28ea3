// A small HTTP(S) client over libcurl: form POSTs (URL-encoded or multipart with files), GET to a
// file, time-outs and certificate checks. Request bodies and form values are never logged or put
// into an error text, so a password sent in a form stays out of every message.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace swiss {

// Every byte other than 0-9, a-z and A-Z as "%" and two hexadecimal digits.
std::string UrlEncodeStrict(std::string_view text);
// name=value pairs, each encoded, joined by "&", in the order given.
std::string FormBody(const std::vector<std::pair<std::string, std::string>>& fields);

struct HttpOptions {
  std::string user_agent = "HTTP Client";
  long connect_timeout_ms = 60000;
  long timeout_ms = 60000;  // the whole transfer, sending and receiving
  bool verify_tls = true;
};

struct HttpResponse {
  bool ok = false;    // a reply arrived (any status)
  long status = 0;    // HTTP status code
  std::string body;   // the reply text, whole
  std::string error;  // why no reply arrived (connection, time-out, TLS)
};

// One part of a multipart form: a value, or a file sent under its own name.
struct FormPart {
  std::string name;
  std::string value;
  std::string file_path;  // non-empty: send this file's content
};

class HttpClient {
 public:
  explicit HttpClient(HttpOptions options = {}) : options_(std::move(options)) {}

  // POST with a body of URL-encoded fields (Content-Type application/x-www-form-urlencoded, no
  // caching).
  HttpResponse PostForm(const std::string& url,
                        const std::vector<std::pair<std::string, std::string>>& fields) const;
  // POST as multipart/form-data.
  HttpResponse PostMultipart(const std::string& url, const std::vector<FormPart>& parts) const;
  // GET into a file (written only when the status is 2xx; the file is left alone otherwise).
  HttpResponse GetToFile(const std::string& url, const std::string& path) const;
  // GET the reply text.
  HttpResponse Get(const std::string& url) const;

 private:
  HttpOptions options_;
};

}  // namespace swiss
