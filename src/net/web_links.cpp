/*
 * Opens web pages and local files in a browser, checks for an internet connection and downloads
 * lists over HTTP. A target that is not an address is first checked on disk, and a missing file or
 * folder is reported through ShellFailureReason instead of being opened. OpenBrowser and
 * OpenScroller choose between the desktop browser and a window the NetServices module may install,
 * under the "PC Browser" setting. InternetConnected and DownloadList likewise prefer a NetServices
 * function when one is installed, else use the route tables or HttpClient. Site addresses come
 * from settings, with compiled-in defaults for the national bodies, BridgeWebs and the club lists.
 */
#include "net/web_links.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/text.h"
#include "net/http_client.h"
#include "net/net_services.h"

namespace swiss {
namespace {

namespace fs = std::filesystem;

struct SiteDefault {
  const char* code;
  const char* address;
};

// Defaults only: every address can be changed under "RMT" / "Web Sites".
constexpr SiteDefault kNationalSites[] = {
    {"ABF", "https://www.abf.com.au/"},
    {"ACBL", "https://www.acbl.org/"},
    {"CBAI", "https://www.cbai.ie/"},
    {"CBF", "https://www.cyprusbridge.org/"},
    {"HRA", "https://www.harrowmere-bridge.org/clubs/"},
    {"FSB", "https://www.fsb.ch/"},
    {"FVB", "https://www.fvbridge.org/"},
    {"PBF", "https://www.fpbridge.pt/"},
    {"SAF", "https://www.sabf.co.za/"},
    {"SBU", "https://www.sbu.org.uk/"},
    {"WBU", "https://www.wbu.org.uk/masterpoints/upload"},
};

// Anything containing "://" or starting with "mailto:" skips the disk checks in OpenPCBrowser; a
// path such as "C:\reports\a.htm" does not.
bool IsAddress(const std::string& s) {
  return s.find("://") != std::string::npos || StartsWith(s, "mailto:");
}

// A default route in the kernel's IPv4 or IPv6 table.
bool DefaultRoute() {
  std::ifstream v4("/proc/net/route");
  std::string line;
  // The first line of /proc/net/route is a column header, so it is read and dropped before the
  // loop.
  std::getline(v4, line);
  while (std::getline(v4, line)) {
    std::istringstream f(line);
    std::string iface, dest;
    f >> iface >> dest;
    // A destination of all zeros is the default route; one on the loopback interface does not
    // count as a way out.
    if (dest == "00000000" && iface != "lo") return true;
  }
  std::ifstream v6("/proc/net/ipv6_route");
  while (std::getline(v6, line)) {
    // An all-zero destination with prefix length 00 is the IPv6 default route, again skipping
    // lines that name the loopback interface.
    if (StartsWith(line, "00000000000000000000000000000000 00") &&
        line.find(" lo") == std::string::npos) {
      return true;
    }
  }
  return false;
}

}  // namespace

// The captions are returned as they stand; callers append the path after a blank.
const char* ShellFailureReason(int code) {
  switch (code) {
    case 2:
      return "File not found - ";
    case 3:
      return "Path not found -";
    case 11:
      return "Executable file invalid";
    case 14:
      return "Type of executable file unknown";
    case 31:
      return "No Application associated with given file name extension";
    default:
      return nullptr;
  }
}

int OpenPCBrowser(Workspace& ws, const std::string& path, int /*show_mode*/) {
  // Starts at the "handed over" value, so an address, or a file that exists, goes to the browser.
  int code = 42;
  if (!IsAddress(path)) {
    std::error_code ec;
    const fs::path p(path);
    // The error_code overloads do not throw; a parent folder that cannot be read counts as missing
    // (3). A bare name such as "a.htm" has no parent path and only gets the existence check (2).
    if (p.has_parent_path() && !fs::is_directory(p.parent_path(), ec)) {
      code = 3;
    } else if (!fs::exists(p, ec)) {
      code = 2;
    }
  }
  // Only the two codes set above can fall below 32, so ShellFailureReason never returns null here.
  if (code < 32) {
    ws.ui.Message(std::string(ShellFailureReason(code)) + " " + path);
    return code;
  }
  ws.ui.OpenInBrowser(path);
  return code;
}

void OpenBrowser(Workspace& ws, const std::string& path) {
  auto& net = ws.Module<NetServices>();
  // The setting defaults to 1, so the desktop browser is used unless it is set to 0 and a window
  // has been installed.
  if (ws.settings.GetInt("RMT", "Admin", "PC Browser", 1) != 0 || !net.browser_window) {
    OpenPCBrowser(ws, path, 3);
  } else {
    net.browser_window(path);
  }
}

void OpenScroller(Workspace& ws, const std::string& path) {
  auto& net = ws.Module<NetServices>();
  if (ws.settings.GetInt("RMT", "Admin", "PC Browser", 1) != 0 || !net.scroll_window) {
    OpenPCBrowser(ws, path, 1);
  } else {
    net.scroll_window(path);
  }
}

bool InternetConnected(Workspace& ws, bool ping) {
  if (!ping) {
    auto& net = ws.Module<NetServices>();
    // An installed service's answer wins; without one the kernel's route tables decide, and no
    // network traffic is made.
    return net.connected_state ? net.connected_state() : DefaultRoute();
  }
  const int answer = ws.ui.OkCancel(
      "This 'pings' an internet site and may take up to 20 secs. \r\n"
      "It may also show a Security Check 'Allow always/Allow once/Block'\r\n"
      "which is standard for programs making automatic internet connections",
      DefaultButton::kSecond);
  // Cancel is the preselected button, and a cancelled check returns false without contacting
  // anything.
  if (answer != kAnswerOk) return false;
  HttpOptions options;
  options.user_agent = "Swiss Teams";
  options.connect_timeout_ms = 20000;
  options.timeout_ms = 20000;
  const std::string url = ws.settings.Get("ST", "Internet", "CheckURL", "https://www.example.com/");
  // Only the transport's ok flag is used, not the HTTP status, unlike DownloadToFile.
  return HttpClient(options).Get(url).ok;
}

std::string NationalBodySite(Workspace& ws, const std::string& code) {
  std::string fallback;
  // A code that is not in the table leaves the fallback empty, so only a setting can give it a
  // site.
  for (const SiteDefault& s : kNationalSites) {
    if (code == s.code) fallback = s.address;
  }
  // With no setting and no default the result is "", and WebSiteNBO then opens nothing.
  return ws.settings.Get("RMT", "Web Sites", code, fallback);
}

void WebSiteNBO(Workspace& ws) {
  if (!InternetConnected(ws, false)) {
    ws.ui.Message("Sorry - You need to connect to the Internet.");
    return;
  }
  const std::string site = NationalBodySite(ws, ws.startup.NationalBodyCode);
  if (!site.empty()) OpenPCBrowser(ws, site, 1);
}

void WebSiteClub(Workspace& ws) {
  const std::string site = Trim(ws.settings.Get("RMT", "Event Details", "WebSite", ""));
  if (site.empty()) {
    ws.ui.Message("Please put your Web Upload Address in the Event Details");
    return;
  }
  // The address is checked for being set and confirmed before the connection check, so the user is
  // asked first.
  if (ws.ui.YesNo("Go to the Club Website at " + site + "?") != kAnswerYes) return;
  if (!InternetConnected(ws, false)) {
    ws.ui.Message("Sorry - You are currently not connected to the Internet.");
    return;
  }
  OpenBrowser(ws, site);
}

std::string BridgeWebsSite(Workspace& ws, const std::string& club) {
  // The club name is strictly URL-encoded and appended, so the base setting must end where the
  // club value goes.
  return ws.settings.Get("ST", "BridgeWebs", "SiteURL",
                         "https://www.bridgewebs.com/cgi-bin/bwx/bw.cgi?club=") +
         UrlEncodeStrict(club);
}

void WebSiteBridgeWebs(Workspace& ws) {
  // Trimmed and lowercased before encoding, so " MyClub " gives the same page as "myclub".
  const std::string club = ToLower(Trim(ws.Current().BridgeWebsClub.Get()));
  OpenBrowser(ws, BridgeWebsSite(ws, club));
}

bool DownloadToFile(const std::string& url, const std::string& path) {
  HttpOptions options;
  options.user_agent = "Swiss Teams";
  options.connect_timeout_ms = 10000;
  options.timeout_ms = 30000;
  const HttpResponse r = HttpClient(options).GetToFile(url, path);
  // Both must hold: a reply with status 404 gives false even though the transfer itself succeeded.
  return r.ok && r.status >= 200 && r.status < 300;
}

bool DownloadList(Workspace& ws, const std::string& url, const std::string& path) {
  auto& net = ws.Module<NetServices>();
  // A download service installed in the workspace (as in tests) replaces the HTTP fetch.
  return net.download ? net.download(url, path) : DownloadToFile(url, path);
}

bool DownloadScottishEventCodes(Workspace& ws, const std::string& url, const std::string& path) {
  // The country setting defaults to "England", so without it nothing is fetched and false is
  // returned.
  if (ws.settings.Get("RMT", "Club Defaults", "Country", "England") != "Scotland") return false;
  // A stored "EventCodesURL" takes precedence over the address the caller passes.
  return DownloadList(ws, ws.settings.Get("ST", "Internet", "EventCodesURL", url), path);
}

std::string ClubListUrl(Workspace& ws, const std::string& country) {
  if (country == "England") {
    return ws.settings.Get("ST", "Internet", "ClubsHRAURL",
                           "https://www.harrowmere-bridge.org/clubs/ClubsHRA.csv");
  }
  if (country == "Scotland") {
    return ws.settings.Get("ST", "Internet", "ClubsSBUURL",
                           "https://www.sbu.org.uk/mempad/clubs.csv");
  }
  // The comparison is exact, so "england" or any other country gives "".
  return {};
}

}  // namespace swiss
