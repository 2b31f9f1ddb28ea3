// Browser links and the internet-connection check: opening a page in the desktop's browser or in
// the program's own window ("RMT" / "Admin" / "PC Browser"), the national body's, the club's and
// the BridgeWebs sites (addresses are settings with defaults below), and the connection test.
#pragma once

#include <string>

#include "app/workspace.h"

namespace swiss {

inline constexpr const char* kWebLinksModule = "modInternet";

// The shell's failure codes (below 32) and their reasons; 0 for any other code.
const char* ShellFailureReason(int code);

// "PC Browser" non-zero: the desktop's browser; zero: the program's own window.
void OpenBrowser(Workspace& ws, const std::string& path_or_address);
// The same choice for the scrolling display page (the program's own scrolling window).
void OpenScroller(Workspace& ws, const std::string& path);
// Asks the desktop to open it; returns 42 when handed over, else the failure code after showing
// the reason (a local file that is not there: 2, its folder missing: 3).
int OpenPCBrowser(Workspace& ws, const std::string& path_or_address, int show_mode);

// Without ping: the system's connected state. With ping: warns (OK/Cancel, Cancel preselected) and
// fetches a public page ("ST" / "Internet" / "CheckURL"); true when a reply arrives.
bool InternetConnected(Workspace& ws, bool ping);

// The national body's site for a code (setting "RMT" / "Web Sites" / code, else the default).
std::string NationalBodySite(Workspace& ws, const std::string& code);
void WebSiteNBO(Workspace& ws);
// The club's own site ("RMT" / "Event Details" / "WebSite").
void WebSiteClub(Workspace& ws);
// The BridgeWebs page of the event's club.
void WebSiteBridgeWebs(Workspace& ws);
std::string BridgeWebsSite(Workspace& ws, const std::string& club);

// Downloads one list over HTTP into `path` (kept unchanged when the download fails); used for the
// Scottish event codes and the club lists.
bool DownloadToFile(const std::string& url, const std::string& path);
// The same through the workspace's download service (replaced in tests).
bool DownloadList(Workspace& ws, const std::string& url, const std::string& path);

// The Scottish event-code list is fetched at start-up only for a club whose default country is
// Scotland; the address is "ST" / "Internet" / "EventCodesURL".
bool DownloadScottishEventCodes(Workspace& ws, const std::string& url, const std::string& path);
// The club list of a country that has one to fetch (England, Scotland): its address, "" for none.
std::string ClubListUrl(Workspace& ws, const std::string& country);

}  // namespace swiss
