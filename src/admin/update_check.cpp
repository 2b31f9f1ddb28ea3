/*
 * Checks online for a newer release: fetches the version text from the update folder setting plus
 * "STVersion.txt", turns both versions into numbers and compares them. When newer, it asks the
 * user and opens the members area in the browser. CheckUpdate returns true only when the user
 * chose to close now, and shows any AppError together with the update folder for a manual
 * download.
 */
#include "admin/update_check.h"

#include "admin/settings_catalogue.h"
#include "app/error.h"
#include "app/text.h"
#include "net/http_client.h"

namespace swiss {
namespace {

constexpr const char* kModule = "modAdmin";

// Reads the leading digits of the trimmed part and stops at the first non-digit: "12a" gives 12
// and "" gives 0. Once past 1000000 it stops, so the result stays at most 10000009.
long PartValue(const std::string& part) {
  long v = 0;
  for (char c : Trim(part)) {
    if (c < '0' || c > '9') break;
    v = v * 10 + (c - '0');
    if (v > 1000000) break;  // a silly part cannot overflow the sum
  }
  return v;
}

// The version text as fetched, or empty when nothing usable arrived.
std::string FetchVersion(const std::string& address) {
  HttpOptions options;
  options.user_agent = "SwissTeams";
  options.connect_timeout_ms = 15000;
  options.timeout_ms = 30000;
  const HttpResponse reply = HttpClient(options).Get(address);
  if (!reply.ok || reply.status < 200 || reply.status > 299) return {};
  const std::string text = Trim(reply.body);
  // A body longer than ten characters is treated as unusable, so only a short version text counts
  // as a success.
  return text.size() > 10 ? std::string() : text;
}

}  // namespace

long VersionValue(const std::string& version) {
  const std::vector<std::string> parts = Split(version, '.');
  auto part = [&](size_t i) { return i < parts.size() ? PartValue(parts[i]) : 0; };
  // "3.12.4" gives 300000 + 12000 + 40 = 312040. Missing parts count as 0, so "3" gives 300000,
  // and parts after the third are ignored. The order holds while the second and third parts stay
  // below 100.
  return part(0) * 100000 + part(1) * 1000 + part(2) * 10;
}

std::string VersionFileAddress(const Workspace& ws) {
  return ws.settings.Get(setting::kUpdateFolder) + "STVersion.txt";
}

bool CheckUpdate(Workspace& ws) {
  const std::string folder = ws.settings.Get(setting::kUpdateFolder);
  try {
    const std::string version = FetchVersion(VersionFileAddress(ws));
    if (version.empty()) {
      ws.ui.Message("Unable to download Version file");
      return false;
    }
    if (VersionValue(version) <= VersionValue(ws.startup.VersionText)) {
      ws.ui.Message("You have the latest version " + ws.startup.VersionText);
      return false;
    }
    if (ws.ui.YesNo("Version " + version +
                    " is available.\rGo to the HRA members area to download?") != kAnswerYes) {
      return false;
    }
    const int close =
        ws.ui.YesNoCancel("Software needs to close before you re-install\rClose now?");
    // Cancel (any answer other than yes or no) ends the check without opening the browser; "No"
    // still opens the browser but returns false.
    if (close != kAnswerYes && close != kAnswerNo) return false;
    ws.ui.OpenInBrowser(ws.settings.Get(setting::kMembersArea));
    return close == kAnswerYes;
  } catch (const AppError& e) {
    ws.ui.Message(ErrorText(e.number(), e.what(), "CheckUpdate", kModule) + kCrLf +
                  "You can download new version of this application manually at " + folder);
    return false;
  }
}

}  // namespace swiss
