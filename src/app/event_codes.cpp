/*
 * Builds the national event-code lists. The three fixed tables become EventCodeLists with matching
 * codes and displays vectors. The Scottish list is read from a downloaded file that starts with a
 * MEMPAD marker line. InitialiseEventCodes must run before any lookup: it stores all four lists in
 * the workspace's EventCodeTables and sets built. EventCodesForCountry picks a list by country
 * name, and FindEventCode returns the first index that holds a code.
 */
#include "app/event_codes.h"

#include <fstream>

#include "app/text.h"

namespace swiss {
namespace {

struct CodeRow {
  const char* code;
  const char* display;
};

// Each display text starts with its code, so the list shows both.
constexpr CodeRow kAbf[] = {
    {"0E", "0E Basic Duplicates (Green Points)"},
    {"0F", "0F Supervised Duplicates (Blue/Green Points)"},
    {"B4", "B4 Special Duplicates (Red Points)"},
    {"B5", "B5 InterClub Tournaments (Red Points)"},
};

constexpr CodeRow kCbf[] = {
    {"00", "00 Normal Club Game"},
    {"01", "01 Open Pairs Final"},
    {"02", "02 Open Pairs Qualifier"},
    {"03", "03 Swiss Pairs"},
    {"04", "04 Open Teams Round Robin"},
    {"05", "05 Open Teams Knockout"},
    {"06", "06 Open Teams Swiss"},
    {"07", "07 Open Teams BAM"},
    {"08", "08 Festival Pairs"},
    {"09", "09 Festival Teams"},
    {"10", "10 Mixed Pairs"},
    {"11", "11 InterClub League"},
    {"12", "12 Club Gold Point Event"},
};

// "10" stands twice: the first entry is the default, the second keeps its historical place.
constexpr CodeRow kHra[] = {
    {"10", "10 Normal Club Session"},
    {"02", "02 Null Session"},
    {"03", "03 Annual Club Free Session"},
    {"04", "04 Teaching / Supervised Play (No MPs, No LRT)"},
    {"06", "06 Children In Need Sim Pairs"},
    {"07", "07 Special Sim Pairs (Non-HRA Clubs only)"},
    {"10", "10 Normal Club Session"},
    {"11", "11 Charged Novice Event, no MPs or LRT"},
    {"20", "20 County Event"},
    {"21", "21 League/Knockout Event"},
    {"22", "22 Approved Novice Session"},
    {"30", "30 Licensed Affiliated Event"},
    {"40", "40 Licensed Affiliated Charity Event"},
    {"50", "50 Blue Point Event"},
    {"60", "60 Licensed County Green Point Event"},
    {"70", "70 Commercial Event in England"},
    {"71", "71 Commercial Event outside of England"},
    {"99", "99 HRA Event (HRA Staff use only)"},
};

template <size_t N>
EventCodeList FromRows(const char* label, const CodeRow (&rows)[N]) {
  EventCodeList list;
  list.label = label;
  for (const auto& r : rows) {
    list.codes.emplace_back(r.code);
    list.displays.emplace_back(r.display);
  }
  return list;
}

EventCodeList EmptyScottishList() {
  EventCodeList list;
  list.label = "SBU Event Id";
  // A single empty entry keeps index 0, the default, valid. names and clubs get one entry too, so
  // all vectors stay the same length.
  list.codes.assign(1, "");
  list.displays.assign(1, "");
  list.names.assign(1, "");
  list.clubs.assign(1, "");
  return list;
}

// Splits at commas into at most `n` fields, the last keeping the rest of the line; always n.
std::vector<std::string> SplitAtMost(const std::string& line, size_t n) {
  std::vector<std::string> fields;
  size_t start = 0;
  // The loop stops one field short of n, so the last field keeps the rest of the line. With n=4,
  // "A1,Open,ClubX,x,y" gives "A1", "Open", "ClubX", "x,y"; "A1,Open" gives "A1", "Open", "", "".
  while (fields.size() + 1 < n) {
    const size_t comma = line.find(',', start);
    if (comma == std::string::npos) break;
    fields.push_back(line.substr(start, comma - start));
    start = comma + 1;
  }
  fields.push_back(line.substr(start));
  fields.resize(n);
  return fields;
}

}  // namespace

EventCodeList ReadScottishEventCodes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string line;
  // A missing file, an empty file or a wrong first line all give the one-entry list. A marked file
  // with no entries gives empty vectors instead.
  if (!in || !std::getline(in, line) || !StartsWith(line, "MEMPAD")) return EmptyScottishList();
  EventCodeList list;
  list.label = "SBU Event Id";
  while (std::getline(in, line)) {
    // Strips the CR of CRLF line endings so that it does not end up in the last field.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Blank lines are skipped so that every index stays a real entry.
    if (Trim(line).empty()) continue;
    const auto fields = SplitAtMost(line, 4);
    list.codes.push_back(fields[0]);
    // The display shows club, then name: fields "A1", "Open", "ClubX" give "ClubX/Open".
    list.displays.push_back(fields[2] + "/" + fields[1]);
    list.names.push_back(fields[1]);
    list.clubs.push_back(fields[2]);
  }
  return list;
}

void InitialiseEventCodes(Workspace& ws, const Downloader& download) {
  auto& t = ws.Module<EventCodeTables>();
  t.abf = FromRows("ABF Grade", kAbf);
  t.cbf = FromRows("CBF Event Id", kCbf);
  t.hra = FromRows("HRA DPV Rate", kHra);
  const std::string path = ws.startup.SharedDataFolder + "/EventsSBU.csv";
  // An empty std::function tests false, so without a downloader no call is made and the file is
  // not read.
  if (download && download(kScottishEventCodesUrl, path)) {
    t.sbu = ReadScottishEventCodes(path);
  } else {
    t.sbu = EmptyScottishList();
  }
  t.built = true;
}

const EventCodeList* EventCodesForCountry(const EventCodeTables& tables,
                                          const std::string& country) {
  // Country names must match exactly, including case.
  if (country == "Australia") return &tables.abf;
  if (country == "Cyprus") return &tables.cbf;
  if (country == "England") return &tables.hra;
  if (country == "Scotland") return &tables.sbu;
  return nullptr;
}

int FindEventCode(const EventCodeList& list, const std::string& code) {
  for (size_t i = 0; i < list.codes.size(); ++i) {
    if (list.codes[i] == code) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace swiss
