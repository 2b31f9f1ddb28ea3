// libcurl behind the HTTP client.
#include "net/http_client.h"

#include <curl/curl.h>

#include <fstream>
#include <memory>
#include <mutex>

namespace swiss {
namespace {

// The once_flag makes curl_global_init run a single time per process, however many requests or
// threads reach Open first.
void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// libcurl write callback that appends each received chunk to the std::string given as
// CURLOPT_WRITEDATA. Returning size * count tells curl every byte was taken, so with size 1 and
// count 1400 it appends 1400 bytes and returns 1400.
size_t Collect(char* data, size_t size, size_t count, void* target) {
  static_cast<std::string*>(target)->append(data, size * count);
  return size * count;
}

// These deleters let unique_ptr free the easy handle, header list and MIME tree on every return
// path, including the early error returns.
struct CurlDeleter {
  void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct HeaderDeleter {
  void operator()(curl_slist* h) const { curl_slist_free_all(h); }
};
struct MimeDeleter {
  void operator()(curl_mime* m) const { curl_mime_free(m); }
};
using Curl = std::unique_ptr<CURL, CurlDeleter>;

// Sets up the options that every request shares. The body string must outlive the transfer,
// because Collect writes into it through the stored pointer. If curl_easy_init fails, an empty
// Curl is returned, and each caller turns that into NoHandle().
Curl Open(const std::string& url, const HttpOptions& o, std::string* body) {
  GlobalInit();
  Curl c(curl_easy_init());
  if (!c) return c;
  curl_easy_setopt(c.get(), CURLOPT_URL, url.c_str());
  curl_easy_setopt(c.get(), CURLOPT_USERAGENT, o.user_agent.c_str());
  curl_easy_setopt(c.get(), CURLOPT_CONNECTTIMEOUT_MS, o.connect_timeout_ms);
  curl_easy_setopt(c.get(), CURLOPT_TIMEOUT_MS, o.timeout_ms);
  curl_easy_setopt(c.get(), CURLOPT_NOSIGNAL, 1L);
  // The empty string also keeps curl from taking a proxy from the environment.
  curl_easy_setopt(c.get(), CURLOPT_PROXY, "");  // a direct connection
  // With verify_tls false, both the certificate check and the host name check are off. The value 2
  // is what turns the host name check on.
  curl_easy_setopt(c.get(), CURLOPT_SSL_VERIFYPEER, o.verify_tls ? 1L : 0L);
  curl_easy_setopt(c.get(), CURLOPT_SSL_VERIFYHOST, o.verify_tls ? 2L : 0L);
  // Only http and https are allowed, and this also applies to the redirects that Get follows.
  curl_easy_setopt(c.get(), CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c.get(), CURLOPT_WRITEFUNCTION, Collect);
  curl_easy_setopt(c.get(), CURLOPT_WRITEDATA, body);
  return c;
}

// Runs the transfer. The error text is curl's own description, which never holds the body.
HttpResponse Perform(CURL* c, std::string&& body) {
  HttpResponse r;
  CURLcode rc = curl_easy_perform(c);
  // On a failed transfer, ok stays false, status stays 0 and the partial body is dropped.
  if (rc != CURLE_OK) {
    r.error = curl_easy_strerror(rc);
    return r;
  }
  // Any completed exchange counts as ok, a 404 included, so callers must check status themselves.
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &r.status);
  r.ok = true;
  r.body = std::move(body);
  return r;
}

// Result used when no easy handle could be created, so no request was sent.
HttpResponse NoHandle() {
  HttpResponse r;
  r.error = "could not start a connection";
  return r;
}

}  // namespace

// Only ASCII letters and digits pass through, so even "-._~" are escaped. Each byte becomes its
// high and low nibble in kHex. For example, a space (0x20) gives "%20", and the UTF-8 bytes C3 A9
// give "%C3%A9".
std::string UrlEncodeStrict(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (char ch : text) {
    auto c = static_cast<unsigned char>(ch);
    bool plain = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (plain) {
      out += ch;
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

// For {{"user","a b"},{"x","1"}} this gives "user=a%20b&x=1". No fields give an empty body.
std::string FormBody(const std::vector<std::pair<std::string, std::string>>& fields) {
  std::string body;
  for (const auto& [name, value] : fields) {
    if (!body.empty()) body += '&';
    body += UrlEncodeStrict(name) + "=" + UrlEncodeStrict(value);
  }
  return body;
}

HttpResponse HttpClient::PostForm(
    const std::string& url, const std::vector<std::pair<std::string, std::string>>& fields) const {
  // Receives the reply through Collect. It must stay alive until Perform moves it into the
  // response.
  std::string reply;
  Curl c = Open(url, options_, &reply);
  if (!c) return NoHandle();
  // Kept in a local because curl reads POSTFIELDS from this buffer during the transfer, so it has
  // to live until Perform returns.
  const std::string body = FormBody(fields);
  std::unique_ptr<curl_slist, HeaderDeleter> headers(
      curl_slist_append(nullptr, "Content-Type: application/x-www-form-urlencoded"));
  // Each append passes the list to curl_slist_append and takes ownership of the returned head
  // back. The list is freed only after Perform, because curl uses it during the transfer.
  headers.reset(curl_slist_append(headers.release(), "Cache-Control: no-cache"));
  headers.reset(curl_slist_append(headers.release(), "Pragma: no-cache"));
  curl_easy_setopt(c.get(), CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(c.get(), CURLOPT_POSTFIELDS, body.c_str());
  // The explicit size means curl does not measure the body with strlen.
  curl_easy_setopt(c.get(), CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
  return Perform(c.get(), std::move(reply));
}

HttpResponse HttpClient::PostMultipart(const std::string& url,
                                       const std::vector<FormPart>& parts) const {
  std::string reply;
  Curl c = Open(url, options_, &reply);
  if (!c) return NoHandle();
  // The MIME tree is tied to this handle and freed on every return.
  std::unique_ptr<curl_mime, MimeDeleter> mime(curl_mime_init(c.get()));
  for (const FormPart& p : parts) {
    curl_mimepart* part = curl_mime_addpart(mime.get());
    curl_mime_name(part, p.name.c_str());
    if (p.file_path.empty()) {
      curl_mime_data(part, p.value.data(), p.value.size());
    } else if (curl_mime_filedata(part, p.file_path.c_str()) != CURLE_OK) {
      HttpResponse r;
      r.error = "cannot read " + p.file_path;
      return r;
    }
  }
  curl_easy_setopt(c.get(), CURLOPT_MIMEPOST, mime.get());
  return Perform(c.get(), std::move(reply));
}

HttpResponse HttpClient::Get(const std::string& url) const {
  std::string reply;
  Curl c = Open(url, options_, &reply);
  if (!c) return NoHandle();
  // Redirects are followed for GET only, up to five, and only to http or https.
  curl_easy_setopt(c.get(), CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(c.get(), CURLOPT_MAXREDIRS, 5L);
  return Perform(c.get(), std::move(reply));
}

HttpResponse HttpClient::GetToFile(const std::string& url, const std::string& path) const {
  HttpResponse r = Get(url);
  // Failures and non-2xx replies are returned with their body, and the file is left untouched. For
  // example, a 404 returns ok true and status 404 with no file written.
  if (!r.ok || r.status < 200 || r.status >= 300) return r;
  // trunc replaces any earlier content of the file.
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(r.body.data(), static_cast<std::streamsize>(r.body.size()));
  f.close();
  // Checking after close also catches failures to open, write or flush.
  if (!f) {
    r.ok = false;
    r.error = "cannot write " + path;
  }
  // On success the content is in the file, so the returned body is emptied.
  r.body.clear();
  return r;
}

}  // namespace swiss
