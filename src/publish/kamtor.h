// The national body's results-exchange document (KAMTOR, versions 1.1 and 1.2) for the current
// Swiss-teams event, one session or all, and its companion players report. The document is built
// as a pugixml tree and written in the exchange files' line layout (xml_layout.h).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/workspace.h"

namespace swiss {

inline constexpr const char* kP2PModule = "modP2P";

struct KamtorRequest {
  int session = 0;  // 0 all sessions; 1..PartCount that session; PartCount + 1 results only
  bool version12 = true;
  bool section_label = false;   // "Include Section Name"
  bool category_label = false;  // "Include Prize Category"
};

struct KamtorFiles {
  std::string document;
  std::string report;
};

// SESSION_COUNT: 1 for one session; for all sessions from the boards played (RoundCount x
// BoardSet): up to 35 one, 71 two, 99 three (or PartCount from 4), beyond four (or PartCount from
// 5); the results-only document of a multi-session event counts one more.
int KamtorSessionCount(const EventRecord& ev, int session);
// "ST" + Mon + dd + "-" + yyyy + "-" + slot (+ "-S" + session) + ".xml", or the Scottish form.
std::string KamtorFileName(Workspace& ws, int session);
// The players report below its opening lines: the label lines and one line per player.
struct KamtorReport {
  std::vector<std::string> lines;
  int unmatched = 0;  // players without a numeric national number
};

// The document's text for the current event (nothing is written).
std::string KamtorDocument(Workspace& ws, const KamtorRequest& request, KamtorReport* report);

// Writes the document and the report into XMLFolder and marks the event P2PDone. Requires the
// club name and number ("Please set Club Name and Club Number in Event Details"). nullopt after
// a message.
std::optional<KamtorFiles> P2PWriteFile(Workspace& ws, const KamtorRequest& request);

}  // namespace swiss
