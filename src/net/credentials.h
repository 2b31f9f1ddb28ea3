// Where passwords are kept: the desktop keyring in the desktop program, memory for the session
// elsewhere, never the settings file. Callers name an account ("smtp", "ftp"); the secret never
// goes into a message, a log or a report.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace swiss {

inline constexpr const char* kSmtpAccount = "smtp";
inline constexpr const char* kFtpAccount = "ftp";

class CredentialStore {
 public:
  virtual ~CredentialStore() = default;
  virtual std::optional<std::string> Read(const std::string& account) = 0;
  // Keeps the secret; false when it is kept only until the program ends.
  virtual bool Write(const std::string& account, const std::string& secret) = 0;
  virtual void Erase(const std::string& account) = 0;
};

// Secrets kept in memory until the program ends.
class SessionCredentials : public CredentialStore {
 public:
  std::optional<std::string> Read(const std::string& account) override;
  bool Write(const std::string& account, const std::string& secret) override;
  void Erase(const std::string& account) override;

 private:
  std::map<std::string, std::string> secrets_;
};

// The command-line program's store: SWISSTEAMS_SMTP_PASSWORD / SWISSTEAMS_FTP_PASSWORD (the
// account upper-cased) from the environment, else what this run was told.
class EnvironmentCredentials : public SessionCredentials {
 public:
  std::optional<std::string> Read(const std::string& account) override;
  static std::string VariableFor(const std::string& account);
};

}  // namespace swiss
