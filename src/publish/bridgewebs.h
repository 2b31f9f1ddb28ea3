// BridgeWebs, the clubs' web-site service: the semicolon-separated results file, the results
// upload (that file or the results XML) and the player-database exchange, each one HTTP POST of
// URL-encoded form fields. The club password goes only into the request body; it is never shown,
// logged or written to a report.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/workspace.h"
#include "net/http_client.h"

namespace swiss {

inline constexpr const char* kBridgeWebsModule = "modBridgewebs";
// The service's upload interface (setting "ST" / "BridgeWebs" / "URL"); the club is appended as
// "?club=".
inline constexpr const char* kBridgeWebsDefaultUrl =
    "https://www.bridgewebs.com/cgi-bin/bwx/api.cgi";

using FormFields = std::vector<std::pair<std::string, std::string>>;

// BridgeWebsFolder + "ST" + Mon + dd + "-" + yyyy + "-" + slot + ".csv".
std::string BridgeWebsFileName(Workspace& ws);
// Writes the results file of the current event; returns its path ("" after a message).
// `note` is the report screen's note box.
std::string WriteBridgeWebsFile(Workspace& ws, const std::string& note);

// The address the requests go to: the given one (or the setting's), with "?club=" + club.
std::string BridgeWebsUrl(Workspace& ws, const std::string& url, const std::string& club);
// The results upload's form fields: club, password, filename, data and the session deal files.
FormFields ResultsUploadFields(Workspace& ws, const std::string& path);
// The service's message: the text after "message = " up to the line end; nullopt when absent.
std::optional<std::string> ServiceMessage(const std::string& reply);

// Asks, posts `path` and reports the outcome; on success marks the event (and its components)
// BridgeWebsDone and saves it. Returns the service's reply text (nullopt when nothing was sent).
std::optional<std::string> UploadResults(Workspace& ws, const std::string& path,
                                         const std::string& url, const HttpOptions& options = {});

// Player database exchange with the club's site (club and password from the settings).
FormFields PlayerDatabaseFields(Workspace& ws, bool upload, const std::string& csv);

}  // namespace swiss
