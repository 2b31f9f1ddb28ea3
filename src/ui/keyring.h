// The desktop keyring (Secret Service, KWallet) through qtkeychain, behind the core's password
// store. When no keyring answers, secrets are kept for the session only.
#pragma once

#include "net/credentials.h"

namespace swiss {

class Workspace;

class Keyring : public CredentialStore {
 public:
  std::optional<std::string> Read(const std::string& account) override;
  bool Write(const std::string& account, const std::string& secret) override;
  void Erase(const std::string& account) override;

 private:
  SessionCredentials session_;
  bool unavailable_ = false;
};

// Installs the desktop program's mail and network services: the keyring, the sending screen, the
// program's own browser windows.
void InstallNetServices(Workspace& ws);

}  // namespace swiss
