// "ftp put FILE --url ftp://HOST[:PORT]/PATH [--user U] [--ascii] [--active]": uploads one file.
//   The password comes from SWISSTEAMS_FTP_PASSWORD; it is never asked for on the command line.
#include <ostream>
#include <string>

#include "cli/cli_app.h"
#include "net/credentials.h"
#include "net/ftp_client.h"

namespace swiss::cli {
namespace {

struct PutArgs {
  std::string file, url, user;
  bool ascii = false, active = false;
};

int Put(CliContext& ctx, const PutArgs& a) {
  // Takes everything before "://" as the scheme. The next line also refuses a URL with no "://" at
  // all.
  const std::string scheme = a.url.substr(0, a.url.find("://"));
  if (a.url.find("://") == std::string::npos || (scheme != "ftp" && scheme != "ftps")) {
    ctx.err << "ftp put: --url must be ftp://HOST[:PORT]/PATH\n";
    return kExitUsage;
  }
  EnvironmentCredentials credentials;
  // With no --user, the log-in is anonymous and no password is read; a missing stored password
  // also becomes empty.
  const std::string password = a.user.empty() ? "" : credentials.Read(kFtpAccount).value_or("");
  const std::string error = FtpPutFile(a.url, a.user, password, a.file, a.ascii, a.active);
  // FtpPutFile reports failure as a non-empty error text; an empty text means the upload
  // succeeded.
  if (!error.empty()) {
    ctx.ws.ui.Message("FTP upload failed: " + error);
    return kExitRefused;
  }
  ctx.out << "Uploaded " << a.file << '\n';
  return kExitOk;
}

void Register(CLI::App& root, Action& chosen) {
  static PutArgs args;
  // Reset because the static outlives one parse, so earlier values would otherwise remain.
  args = PutArgs{};
  auto* ftp = root.add_subcommand("ftp", "FTP transfers (password from SWISSTEAMS_FTP_PASSWORD)");
  ftp->require_subcommand(1);
  auto* put = ftp->add_subcommand("put", "Upload a file");
  put->add_option("FILE", args.file, "Local file")->required()->check(CLI::ExistingFile);
  put->add_option("--url", args.url, "ftp://HOST[:PORT]/PATH (a PATH ending in / keeps the name)")
      ->required();
  put->add_option("--user", args.user, "Log-in name (default: anonymous)");
  put->add_flag("--ascii", args.ascii, "Text transfer (default: binary)");
  put->add_flag("--active", args.active, "Active mode (default: passive)");
  put->callback([&chosen] { chosen = [](CliContext& ctx) { return Put(ctx, args); }; });
}

const RegisterCommands kRegister(90, Register);

}  // namespace
}  // namespace swiss::cli
