// The national bodies' event-code lists offered by the event details screen: the code is what is
// stored and exported, the display text what the list shows. Index 0 of each list is the default.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/workspace.h"

namespace swiss {

struct EventCodeList {
  std::string label;                  // caption beside the list, e.g. "HRA DPV Rate"
  std::vector<std::string> codes;     // stored code per index
  std::vector<std::string> displays;  // list text per index
  // Scottish list only: the event name and the club each code belongs to ("All..." = any club).
  std::vector<std::string> names;
  std::vector<std::string> clubs;
};

// The tables built at start-up (ws.Module<EventCodeTables>()).
struct EventCodeTables {
  EventCodeList abf, cbf, hra, sbu;
  bool built = false;
};

// Fetches `url` into the file `path`; false on any failure.
using Downloader = std::function<bool(const std::string& url, const std::string& path)>;

// Where the Scottish event-code list is fetched from.
inline constexpr const char* kScottishEventCodesUrl =
    "https://www.sbu.org.uk/mempad/eventcodes.csv";

// Builds the four countries' tables. The Scottish list is downloaded with `download` into
// SharedDataFolder/EventsSBU.csv; without a downloader (or when it fails) it holds one empty entry.
void InitialiseEventCodes(Workspace& ws, const Downloader& download = nullptr);

// Reads a downloaded Scottish list: first line "MEMPAD...", then code,name,club[,...] lines. A
// missing file or marker gives the list of one empty entry.
EventCodeList ReadScottishEventCodes(const std::string& path);

// The list used for an event of this country (Australia, Cyprus, England, Scotland); nullptr for
// any other country, whose events have no code.
const EventCodeList* EventCodesForCountry(const EventCodeTables& tables,
                                          const std::string& country);

// The first index whose code equals `code`; -1 when none does.
int FindEventCode(const EventCodeList& list, const std::string& code);

}  // namespace swiss
