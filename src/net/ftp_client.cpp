// libcurl behind the FTP client. One easy handle per session keeps the control connection open
// between transfers; the server's replies are kept so a failure can quote the last one.
#include "net/ftp_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <mutex>

#include "app/text.h"

namespace swiss {
namespace {

// curl_global_init runs once per process, even when several threads open clients, before the first
// easy handle is made.
void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// "host", "host:port" or "ftp[s]://host[:port][/...]" -> "ftp[s]://host[:port]/".
std::string BaseUrl(const std::string& server) {
  std::string s = Trim(server);
  std::string scheme = "ftp://";
  if (auto p = s.find("://"); p != std::string::npos) {
    scheme = ToLower(s.substr(0, p + 3));
    s = s.substr(p + 3);
  }
  if (auto slash = s.find('/'); slash != std::string::npos) s.resize(slash);
  return scheme + s + "/";
}

// Keeps the server's last reply line (never a command we sent, so never the password).
size_t KeepReply(char* data, size_t size, size_t count, void* target) {
  // libcurl passes FTP reply lines to the header callback. Each call overwrites the target, so
  // after a transfer it holds the last nonblank line, cut to 2048 characters.
  std::string line(data, size * count);
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  if (!line.empty()) *static_cast<std::string*>(target) = line.substr(0, 2048);
  // Returning the full count tells libcurl the data was taken; a smaller value would abort the
  // transfer.
  return size * count;
}

// The file being sent, read in blocks. In ASCII mode libcurl turns each LF into CR LF on the
// wire, so a local CR LF is first reduced to LF.
struct Source {
  std::FILE* file = nullptr;
  // The file size in bytes, or -1 when it could not be read.
  int64_t total = 0;
  // Bytes read from the file so far, including an LF taken ahead from the next block.
  int64_t done = 0;
  bool ascii = false;
  const FtpClient::Progress* progress = nullptr;
};

size_t ReadBlock(char* buffer, size_t size, size_t count, void* arg) {
  auto* src = static_cast<Source*>(arg);
  // Reads at most kBlockSize bytes per call, even when libcurl's buffer is larger.
  const size_t want = std::min<size_t>(FtpClient::kBlockSize, size * count);
  const size_t got = std::fread(buffer, 1, want, src->file);
  // When nothing is read, a read error aborts the upload; end of file returns 0, which ends it.
  if (got == 0) return std::ferror(src->file) ? CURL_READFUNC_ABORT : 0;
  src->done += static_cast<int64_t>(got);
  size_t out = got;
  if (src->ascii) {
    out = 0;
    for (size_t i = 0; i < got; ++i) {
      // A CR followed by LF in the same block is dropped, so "a\r\nb" goes out as "a\nb".
      if (buffer[i] == '\r' && i + 1 < got && buffer[i + 1] == '\n') continue;
      if (buffer[i] == '\r' && i + 1 == got) {
        // The LF may open the next block: take it now.
        const int next = std::getc(src->file);
        if (next == '\n') {
          buffer[out++] = '\n';
          ++src->done;
          continue;
        }
        // Anything other than LF is pushed back to start the next block, and the lone CR is kept
        // below.
        if (next != EOF) std::ungetc(next, src->file);
      }
      buffer[out++] = buffer[i];
    }
  }
  // Progress counts file bytes, not bytes sent, so at the end done equals total.
  if (*src->progress) (*src->progress)(src->done, src->total);
  return out;
}

// The file being received, written to a temporary name and renamed when complete.
struct Sink {
  CURL* curl = nullptr;
  std::FILE* file = nullptr;
  int64_t done = 0;
  int64_t total = -1;
  const FtpClient::Progress* progress = nullptr;
};

size_t WriteBlock(char* data, size_t size, size_t count, void* arg) {
  auto* sink = static_cast<Sink*>(arg);
  // fwrite counts whole items. A short write returns less than size*count, which libcurl treats as
  // a write error and stops the transfer.
  const size_t n = std::fwrite(data, size, count, sink->file) * size;
  sink->done += static_cast<int64_t>(n);
  curl_off_t announced = -1;
  // The size the server announced, when it did.
  if (sink->total < 0 &&
      curl_easy_getinfo(sink->curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced) == CURLE_OK) {
    // total stays -1 until the size is known, and is asked again on each block.
    sink->total = announced;
  }
  if (*sink->progress) (*sink->progress)(sink->done, sink->total);
  return n;
}

struct FileCloser {
  // unique_ptr calls the deleter only for a non-null pointer, so a failed fopen needs no check
  // here.
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

// Owns the easy handle and copies of the login. reply is the target of KeepReply.
struct FtpClient::Session {
  CURL* curl = nullptr;
  std::string base;
  std::string user, password;
  std::string reply;
  ~Session() {
    if (curl) curl_easy_cleanup(curl);
    // The password is overwritten before its memory is freed.
    std::fill(password.begin(), password.end(), '\0');
  }
};

FtpClient::FtpClient() = default;
FtpClient::~FtpClient() { CloseConnection(); }

void FtpClient::SetTimeouts(long connect_ms, long stall_ms) {
  // Read only in OpenConnection, so new times apply from the next connection.
  connect_ms_ = connect_ms;
  stall_ms_ = stall_ms;
}

bool FtpClient::Fail(const std::string& operation, int code, const std::string& text) {
  last_error_ = operation + " error code: " + std::to_string(code) + " Message: " + text;
  // Replies starting with 4 or 5 are FTP failure codes; only those are quoted after " Server: ".
  if (session_ && !session_->reply.empty() && session_->reply[0] >= '4') {
    last_error_ += " Server: " + session_->reply;
  }
  // Always returns false, so callers can write `return Fail(...)`.
  return false;
}

bool FtpClient::OpenConnection(const std::string& server, const std::string& user,
                               const std::string& password) {
  // Any earlier session is dropped and the last error cleared before anything else.
  CloseConnection();
  last_error_.clear();
  GlobalInit();
  // A blank server fails before any handle is created.
  if (Trim(server).empty()) return Fail("InternetConnect", CURLE_URL_MALFORMAT, "no server");
  auto s = std::make_unique<Session>();
  s->curl = curl_easy_init();
  if (!s->curl) return Fail("InternetOpen", CURLE_FAILED_INIT, "could not start a session");
  s->base = BaseUrl(server);
  s->user = user;
  s->password = password;
  CURL* c = s->curl;
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "ftp,ftps");
  // No signals are used for timeouts, so the client can run on threads other than the main one.
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  // An empty proxy turns off proxies taken from the environment.
  curl_easy_setopt(c, CURLOPT_PROXY, "");
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, connect_ms_);
  // A transfer that moves nothing for the stall time has lost its server.
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
  // Example: a stall time of 30000 ms gives 30 s below 1 byte/s; anything under 1000 ms gives 1 s.
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, std::max(1L, stall_ms_ / 1000));
  curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, std::max(1L, stall_ms_ / 1000));
  // No user: anonymous, or the log-in written in the address.
  if (!s->user.empty()) {
    curl_easy_setopt(c, CURLOPT_USERNAME, s->user.c_str());
    curl_easy_setopt(c, CURLOPT_PASSWORD, s->password.c_str());
  }
  curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, KeepReply);
  curl_easy_setopt(c, CURLOPT_HEADERDATA, &s->reply);
  // "-" selects active mode on the default interface; nullptr selects passive mode.
  curl_easy_setopt(c, CURLOPT_FTPPORT, active_ ? "-" : nullptr);
  // Missing remote folders are created on upload, with a second CWD try when MKD fails.
  curl_easy_setopt(c, CURLOPT_FTP_CREATE_MISSING_DIRS, static_cast<long>(CURLFTP_CREATE_DIR_RETRY));
  // TLS is required on both the control and the data connection.
  if (explicit_tls_) curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
  // Log in and stop: no listing, no transfer.
  curl_easy_setopt(c, CURLOPT_URL, s->base.c_str());
  curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
  // The session is stored before perform, so Fail can quote the login's reply.
  session_ = std::move(s);
  const CURLcode rc = curl_easy_perform(c);
  // NOBODY is cleared so later transfers carry data.
  curl_easy_setopt(c, CURLOPT_NOBODY, 0L);
  if (rc != CURLE_OK) {
    Fail("InternetConnect", rc, curl_easy_strerror(rc));
    // A failed login leaves no session and connected_ false.
    session_.reset();
    return false;
  }
  connected_ = true;
  return true;
}

void FtpClient::CloseConnection() {
  // Freeing the session cleans up the handle and zeroes the stored password.
  session_.reset();
  connected_ = false;
}

bool FtpClient::Transfer(const std::string& operation, const std::string& local,
                         const std::string& remote, bool upload) {
  last_error_.clear();
  const std::string local_name = Trim(local), remote_name = Trim(remote);
  if (local_name.empty() || remote_name.empty()) {
    return Fail(operation, CURLE_BAD_FUNCTION_ARGUMENT, "a file name is empty");
  }
  // Needs a successful OpenConnection first.
  if (!session_) return Fail(operation, CURLE_COULDNT_CONNECT, "not connected");
  CURL* c = session_->curl;
  const std::string url =
      session_->base + (remote_name[0] == '/' ? "%2F" + remote_name.substr(1) : remote_name);
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_TRANSFERTEXT, ascii_ ? 1L : 0L);
  // Set again on each transfer, so mode changes made after connecting take effect.
  curl_easy_setopt(c, CURLOPT_FTPPORT, active_ ? "-" : nullptr);
  // Cleared so Fail quotes only this transfer's replies.
  session_->reply.clear();
  CURLcode rc;
  if (upload) {
    File f(std::fopen(local_name.c_str(), "rb"));
    if (!f) return Fail(operation, CURLE_READ_ERROR, "cannot read " + local_name);
    std::error_code ec;
    // If the size cannot be read, file_size returns its error value, which becomes -1 here.
    Source src{f.get(), static_cast<int64_t>(std::filesystem::file_size(local_name, ec)), 0, ascii_,
               &progress_};
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_READFUNCTION, ReadBlock);
    curl_easy_setopt(c, CURLOPT_READDATA, &src);
    rc = curl_easy_perform(c);
    // UPLOAD is reset so the same handle can download next.
    curl_easy_setopt(c, CURLOPT_UPLOAD, 0L);
  } else {
    const std::string part = local_name + ".part";
    File f(std::fopen(part.c_str(), "wb"));
    if (!f) return Fail(operation, CURLE_WRITE_ERROR, "cannot write " + local_name);
    Sink sink{c, f.get(), 0, -1, &progress_};
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, WriteBlock);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
    rc = curl_easy_perform(c);
    // The flush is checked before the file is closed, so a full disk is caught. f.reset closes the
    // file before the rename.
    const bool flushed = std::fflush(f.get()) == 0;
    f.reset();
    std::error_code ec;
    if (rc == CURLE_OK && flushed) std::filesystem::rename(part, local_name, ec);
    // The partial file is removed on any failure, so the local name never holds half a file.
    if (rc != CURLE_OK || !flushed || ec) std::filesystem::remove(part, ec);
    // The transfer succeeded but the data could not reach the disk.
    if (rc == CURLE_OK && !flushed) return Fail(operation, CURLE_WRITE_ERROR, "disk full");
  }
  if (rc != CURLE_OK) return Fail(operation, rc, curl_easy_strerror(rc));
  return true;
}

bool FtpClient::FTPUploadFile(const std::string& local, const std::string& remote) {
  return Transfer("FtpOpenFile:PutFile", local, remote, true);
}

bool FtpClient::FTPDownloadFile(const std::string& local, const std::string& remote) {
  return Transfer("FtpOpenFile:GetFile", local, remote, false);
}

std::string FtpPutFile(const std::string& url, const std::string& user, const std::string& password,
                       const std::string& local, bool ascii, bool active) {
  const auto scheme_end = url.find("://");
  // The path begins at the first '/' after the host.
  const auto path_start = url.find('/', scheme_end == std::string::npos ? 0 : scheme_end + 3);
  std::string remote = path_start == std::string::npos ? "" : url.substr(path_start + 1);
  if (remote.empty() || remote.back() == '/') {
    remote += std::filesystem::path(Trim(local)).filename().string();
  }
  FtpClient ftp;
  if (active) ftp.SetModeActive();
  if (ascii) ftp.SetTransferASCII();
  // The whole URL is passed, and BaseUrl keeps only the scheme, host and port.
  if (!ftp.OpenConnection(url, user, password) || !ftp.FTPUploadFile(local, remote)) {
    return ftp.GetLastErrorMessage();
  }
  // An empty string means success. The client's destructor closes the connection.
  return {};
}

}  // namespace swiss
