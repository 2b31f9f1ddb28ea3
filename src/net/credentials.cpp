/*
 * Keeps secrets per account in a map for the life of the program. The environment store first
 * reads a variable named after the upper-cased account and falls back to that map when the
 * variable is unset.
 */
#include "net/credentials.h"

#include <cstdlib>

#include "app/text.h"

namespace swiss {

std::optional<std::string> SessionCredentials::Read(const std::string& account) {
  auto it = secrets_.find(account);
  if (it == secrets_.end()) return std::nullopt;
  return it->second;
}

bool SessionCredentials::Write(const std::string& account, const std::string& secret) {
  secrets_[account] = secret;
  // False tells the caller the secret lasts only until the program ends; the environment store
  // inherits this.
  return false;
}

void SessionCredentials::Erase(const std::string& account) { secrets_.erase(account); }

std::string EnvironmentCredentials::VariableFor(const std::string& account) {
  return "SWISSTEAMS_" + ToUpper(account) + "_PASSWORD";
}

std::optional<std::string> EnvironmentCredentials::Read(const std::string& account) {
  if (const char* v = std::getenv(VariableFor(account).c_str())) return std::string(v);
  return SessionCredentials::Read(account);
}

}  // namespace swiss
