// An FTP(S) client over libcurl, one object per session, used for the live ranking upload.
//
// Typical use:
//   FtpClient ftp;
//   ftp.SetModePassive();                // or SetModeActive(); passive is the default
//   ftp.SetTransferBinary();             // or SetTransferASCII(); binary is the default
//   if (!ftp.OpenConnection("ftp.example.org:21", user, password) ||
//       !ftp.FTPUploadFile("/tmp/Ranks3.htm", "public_html/ranks.htm")) {
//     log << ftp.GetLastErrorMessage();  // never holds the password
//   }
//   ftp.CloseConnection();               // also done by the destructor
//
// No operation throws: each returns false on failure and records why. The server may be given as
// "host", "host:port", "ftp://host[:port]" or "ftps://host[:port]" (TLS from the first byte);
// SetExplicitTls(true) asks a plain ftp:// server to switch to TLS before logging in. Remote names
// are relative to the login folder; a leading "/" makes them absolute. In ASCII mode lines are
// sent with CR LF endings, as the protocol wants text.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace swiss {

class FtpClient {
 public:
  // Called after every block sent or received: bytes done so far and the file's size.
  using Progress = std::function<void(int64_t done, int64_t total)>;

  FtpClient();
  ~FtpClient();
  FtpClient(const FtpClient&) = delete;
  FtpClient& operator=(const FtpClient&) = delete;

  void SetModeActive() { active_ = true; }
  void SetModePassive() { active_ = false; }
  void SetTransferBinary() { ascii_ = false; }
  void SetTransferASCII() { ascii_ = true; }
  void SetExplicitTls(bool on) { explicit_tls_ = on; }
  void SetProgress(Progress progress) { progress_ = std::move(progress); }
  // Connecting, and a transfer that moves nothing for `stall_ms`, give up after these times.
  void SetTimeouts(long connect_ms, long stall_ms);

  // Logs in (closing any open connection first); false when the server cannot be reached or
  // refuses the login. The password is held only while the connection is open.
  bool OpenConnection(const std::string& server, const std::string& user,
                      const std::string& password);
  void CloseConnection();
  bool connected() const { return connected_; }

  // Sends the local file to the remote name (both trimmed; either empty fails at once).
  bool FTPUploadFile(const std::string& local, const std::string& remote);
  // Fetches the remote file into the local one (written only when the whole file arrived).
  bool FTPDownloadFile(const std::string& local, const std::string& remote);

  // Why the last operation failed: operation name + " error code: " + number + " Message: " +
  // text, followed by the server's last reply when it gave one.
  const std::string& GetLastErrorMessage() const { return last_error_; }

  // Sizes of the blocks written to the server.
  static constexpr int kBlockSize = 255;

 private:
  struct Session;
  bool Fail(const std::string& operation, int code, const std::string& text);
  bool Transfer(const std::string& operation, const std::string& local, const std::string& remote,
                bool upload);

  std::unique_ptr<Session> session_;
  bool active_ = false;
  bool ascii_ = false;
  bool explicit_tls_ = false;
  bool connected_ = false;
  long connect_ms_ = 20000;
  long stall_ms_ = 30000;
  Progress progress_;
  std::string last_error_;
};

// One upload on its own connection: the URL's host, port and path, then CloseConnection. Returns
// "" on success, else the error text.
std::string FtpPutFile(const std::string& url, const std::string& user, const std::string& password,
                       const std::string& local, bool ascii, bool active);

}  // namespace swiss
