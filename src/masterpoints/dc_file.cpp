/*
 * Builds and edits the direct-credit award file and writes masterpoint certificates, both from the
 * awards GetMasterpoints leaves in MasterpointTables after GetRanks. Every writer goes through
 * WriteLines, which ends each line with CR LF and throws when the stream fails, while ReadLines
 * accepts CR LF or bare LF endings. AppendEventAwards appends one event's block and RemoveDCEvent
 * can cut it out again. ReadDCEvents and AppendDCTotals sum the event lines to close the file.
 * Each counter file holds its number as one line of digits.
 */
#include "masterpoints/dc_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "admin/settings_catalogue.h"
#include "app/clock.h"
#include "app/text.h"
#include "masterpoints/masterpoints.h"
#include "masterpoints/mp_rounding.h"
#include "reports/ranking.h"
#include "setup/names.h"

namespace swiss {
namespace fs = std::filesystem;
namespace {

constexpr const char* kCrLf = "\r\n";
constexpr const char* kAwardHeader =
    "C,Date,Description,Club No,HRA No,Forename,Surname,Local,Blue,Green,Gold,Net,MPYear";
constexpr const char* kEventHeader =
    "C,Date,Description,All Awards,Awards Sent,Awards Pnted,Tables,Winners,Scale,Event Type";
constexpr const char* kTotalsHeader = "C,Total Awards,Total Sent,Total Printed";

// A missing or unreadable file gives an empty list, since the first getline fails. A trailing
// carriage return is dropped so files with CR LF and bare LF endings read alike.
std::vector<std::string> ReadLines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// Binary mode writes the CR LF exactly as given. append true adds to the file's end; false
// replaces the file. An open or write failure surfaces after the flush as a runtime_error naming
// the path.
void WriteLines(const std::string& path, const std::vector<std::string>& lines, bool append) {
  std::ofstream out(path, std::ios::binary | (append ? std::ios::app : std::ios::trunc));
  for (const std::string& line : lines) out << line << kCrLf;
  out.flush();
  if (!out) throw std::runtime_error("Cannot write " + path);
}

// A number between its commas with one blank either side, as the national body reads it.
std::string Spaced(long long n) { return " " + std::to_string(n) + " "; }

// Fields are joined as they are; callers pass DCField text so a comma inside a value cannot add a
// column.
std::string Join(const std::vector<std::string>& fields) {
  std::string line;
  for (size_t i = 0; i < fields.size(); ++i) line += (i ? "," : "") + fields[i];
  return line;
}

// An index past the end gives 0, as does a field atoi cannot read, so a short or damaged event
// line counts as zero awards.
int Field(const std::vector<std::string>& fields, size_t i) {
  return i < fields.size() ? std::atoi(Trim(fields[i]).c_str()) : 0;
}

// Ranking positions 1..TeamCount of teams with an award, in ranking order.
std::vector<int> AwardedTeams(Workspace& ws) {
  const EventRecord& ev = ws.Current();
  const RankingTables& rt = ws.Module<RankingTables>();
  const MasterpointTables& mp = ws.Module<MasterpointTables>();
  std::vector<int> teams;
  // Positions run over TeamCount, capped at kMaxTeams; a position whose RankOrder falls outside
  // 1..kMaxTeams is skipped.
  for (int p = 1; p <= std::min<int>(ev.TeamCount, kMaxTeams); ++p) {
    const int team = rt.RankOrder(p);
    if (team < 1 || team > kMaxTeams) continue;
    // A team with neither local nor green points has nothing to send or print.
    if (mp.LocalPoints(team) <= 0 && mp.GreenPoints(team) <= 0) continue;
    teams.push_back(team);
  }
  return teams;
}

// Ranks and computes the awards; false (nothing to write) unless the national scheme ran.
bool ComputeAwards(Workspace& ws) {
  // GetRanks runs first because GetMasterpoints reads each team's place and match wins from the
  // ranking. GetMasterpoints returns false for Ireland, Cyprus, the "No" scale or an ineligible
  // event, so those get no award lines and no certificates.
  const int teams = ws.Current().TeamCount;
  GetRanks(ws, 1, teams);
  return GetMasterpoints(ws, 1, teams);
}

// Pads on the left to width n; text already n or longer comes back unchanged, never cut.
std::string RightIn(const std::string& text, size_t n) {
  return text.size() >= n ? text : std::string(n - text.size(), ' ') + text;
}

// Pads on the right to width n, never cutting; this lines up the certificate columns.
std::string PadTo(const std::string& text, size_t n) {
  return text.size() >= n ? text : text + std::string(n - text.size(), ' ');
}

}  // namespace

std::string MasterpointFolder(Workspace& ws) {
  return (fs::path(ws.startup.DataFolder) / "Masterpoints").string();
}
std::string SerialNoPath(Workspace& ws) {
  return (fs::path(MasterpointFolder(ws)) / "MPSerialNo.txt").string();
}
std::string CertNoPath(Workspace& ws) {
  return (fs::path(MasterpointFolder(ws)) / "MPCertNo.txt").string();
}
std::string CertificatesPath(Workspace& ws) {
  return ws.startup.ReportsFolder + "MasterPoints.txt";
}

// Existing counter files are left alone, so calling this again never resets a serial or
// certificate number.
void EnsureMasterpointFiles(Workspace& ws) {
  fs::create_directories(MasterpointFolder(ws));
  if (!fs::exists(SerialNoPath(ws))) WriteCounter(SerialNoPath(ws), 1);
  if (!fs::exists(CertNoPath(ws))) WriteCounter(CertNoPath(ws), 0);
}

// Only the first line is read, and it is trimmed before the numeric check.
std::optional<int> ReadCounter(const std::string& path) {
  std::ifstream in(path);
  std::string text;
  if (!in || !std::getline(in, text)) return std::nullopt;
  text = Trim(text);
  if (text.empty() || !IsNumeric(text)) return std::nullopt;
  return std::atoi(text.c_str());
}

void WriteCounter(const std::string& path, int value) {
  WriteLines(path, {std::to_string(value)}, false);
}

// With club number "123", serial 7 and club name "Oak Tree Club" the result is
// "PS000123-0007AOak.csv". The number is padded with zeros on the left to six characters but never
// cut, and the serial is zero-padded to four digits.
std::string DCFileName(const std::string& club_number, int serial, const std::string& club_name) {
  std::string word = Trim(club_name);
  if (auto blank = word.find(' '); blank != std::string::npos) word = word.substr(0, blank);
  for (char& c : word) {
    if (c == '/' || c == '\\' || c == ':' || c == '.') c = '_';
  }
  std::string number = Trim(club_number);
  for (char& c : number) {
    if (c == '/' || c == '\\' || c == ':' || c == '.') c = '_';
  }
  return fmt::format("PS{:0>6}-{:04d}A{}.csv", number, serial, word);
}

std::vector<std::string> ListDCFiles(Workspace& ws) {
  std::vector<std::string> names;
  std::error_code ec;
  // The error_code overload turns a missing folder into an empty list instead of an exception.
  for (const auto& entry : fs::directory_iterator(MasterpointFolder(ws), ec)) {
    const std::string name = entry.path().filename().string();
    if (StartsWith(name, "PS") && name.size() > 4 && name.substr(name.size() - 4) == ".csv") {
      names.push_back(name);
    }
  }
  // For one club number, the zero-padded serials make this plain string sort follow serial order.
  std::sort(names.begin(), names.end());
  return names;
}

// Only an exact dd/mm/yyyy shape with two-digit day and month passes, and the date must also be a
// real one. The yyyymmdd result sorts as a string in date order.
std::string RevDate(const std::string& date) {
  const std::string d = Trim(date);
  if (d.size() != 10 || d[2] != '/' || d[5] != '/') return {};
  const std::string day = d.substr(0, 2), month = d.substr(3, 2), year = d.substr(6, 4);
  if (!IsNumeric(day) || !IsNumeric(month) || !IsNumeric(year)) return {};
  if (!ValidDate(std::stoi(day), std::stoi(month), std::stoi(year))) return {};
  return year + month + day;
}

// The text is trimmed before any character is replaced.
std::string DCField(const std::string& text) {
  std::string f = Trim(text);
  for (char& c : f) {
    if (c == ',') c = ';';
    if (c == '\r' || c == '\n') c = ' ';
  }
  return f;
}

std::vector<DCEvent> ReadDCEvents(const std::string& path) {
  std::vector<DCEvent> events;
  for (const std::string& line : ReadLines(path)) {
    std::vector<std::string> f = Split(line, ',');
    // Only event lines, with "E" in the first field, are read; award lines, the "C" header lines
    // and the totals line are skipped.
    if (f.empty() || f[0] != "E") continue;
    DCEvent e;
    e.date = f.size() > 1 ? f[1] : "";
    e.name = f.size() > 2 ? f[2] : "";
    e.rev_date = RevDate(e.date);
    e.all = Field(f, 3), e.sent = Field(f, 4), e.printed = Field(f, 5);
    events.push_back(e);
  }
  return events;
}

bool DCFinalised(const std::string& path) {
  for (const std::string& line : ReadLines(path)) {
    // Any line starting "T," counts, and AppendDCTotals writes such a line.
    if (StartsWith(line, "T,")) return true;
  }
  return false;
}

AwardCounts AppendEventAwards(Workspace& ws, const std::string& path) {
  const EventRecord& ev = ws.Current();
  const std::string date = DCField(ev.EventDate.Get()), name = DCField(ev.EventName.Get());
  // The MP year is the yyyy of a dd/mm/yyyy date; a date shorter than ten characters leaves it
  // blank.
  const std::string year = date.size() >= 10 ? date.substr(6, 4) : "";
  // With BluePointed set, local points go to the Blue column and the Local column gets 0.
  const bool blue = IsTrue(ev.BluePointed);
  std::vector<std::string> lines{kAwardHeader};
  AwardCounts counts;
  if (ComputeAwards(ws)) {
    const MasterpointTables& mp = ws.Module<MasterpointTables>();
    const NamesTables& names = Names(ws);
    for (int team : AwardedTeams(ws)) {
      const int local = mp.LocalPoints(team);
      // Green is sent in hundredths, so 1.25 green points becomes 125. Gold carries
      // GreenHundredthsOver5, which AwardTeams fills only for 5 or more green points.
      const long long green = static_cast<long long>(RoundUpTo(mp.GreenPoints(team) * 100.0, 1));
      const long long gold = std::llround(mp.GreenHundredthsOver5(team));
      for (int p = 1; p <= kMaxPlayers; ++p) {
        const MemberRecord rec = GetNameDetails(ws, names.EventPlayerEntry(p, team));
        // A player without a membership number gets no award line. Only a slot with a name counts
        // as printed, for a certificate by hand, so empty player slots count as nothing.
        if (rec.NBONo.Blank()) {
          if (!Trim(names.EventPlayerName(p, team)).empty()) ++counts.printed;
          continue;
        }
        lines.push_back(Join({"A", date, name, std::to_string(rec.PID), DCField(rec.NBONo.Get()),
                              DCField(rec.FirstName.Get()), DCField(rec.Surname.Get()),
                              Spaced(blue ? 0 : local), Spaced(blue ? local : 0),
                              std::to_string(green), std::to_string(gold), "0", year}));
        ++counts.sent;
      }
    }
  }
  // The event header and line are written even when no awards were computed, so every block ends
  // with one "E" line and RemoveDCEvent and ReadDCEvents stay in step with the blocks.
  lines.push_back(kEventHeader);
  // All Awards is sent plus printed, and the Tables field takes TeamSlots.
  lines.push_back(Join({"E", date, name, std::to_string(counts.sent + counts.printed),
                        std::to_string(counts.sent), std::to_string(counts.printed),
                        std::to_string(ev.TeamSlots), "1", Trim(ev.MPScaleCode.Get()), "P"}));
  WriteLines(path, lines, true);
  return counts;
}

void RemoveDCEvent(Workspace& ws, const std::string& path, size_t k) {
  const std::vector<std::string> lines = ReadLines(path);
  std::vector<std::string> kept;
  size_t events = 0;
  for (const std::string& line : lines) {
    const bool event_line = StartsWith(line, "E,");
    // The block of event k runs from after event k-1's line through event k's line.
    if (events != k) kept.push_back(line);
    // The line is kept or dropped before the counter moves, so event k's own "E" line goes with
    // block k. With two events, k 0 drops everything up to and including the first "E" line. Lines
    // after the last event line, such as a totals block, fall in the block numbered by the event
    // count, so they are kept for any smaller k.
    if (event_line) ++events;
  }
  // The kept lines go to a scratch file, which is copied over the original and then removed.
  const std::string scratch = (fs::path(MasterpointFolder(ws)) / "TempMPFile.csv").string();
  WriteLines(scratch, kept, false);
  fs::copy_file(scratch, path, fs::copy_options::overwrite_existing);
  fs::remove(scratch);
}

void AppendDCTotals(const std::string& path) {
  long long all = 0, sent = 0, printed = 0;
  // Sums the All, Sent and Printed fields of every event line read by ReadDCEvents.
  for (const DCEvent& e : ReadDCEvents(path)) all += e.all, sent += e.sent, printed += e.printed;
  WriteLines(path, {kTotalsHeader, Join({"T", Spaced(all), Spaced(sent), Spaced(printed)})}, true);
}

namespace {

struct Body {
  const char* country;
  const char* heading;
  const char* office;  // the masterpoint office line
  const char* code;
};

// Any country not in the table, including an empty one, uses the last entry.
const Body& BodyOf(const std::string& country) {
  static const Body kBodies[] = {
      {"Wales", "    WELSH BRIDGE UNION MPs", "    ", "WBU"},
      {"Scotland", " SCOTTISH BRIDGE UNION MPs", " MASTER POINTS OFFICE,SBU", "SBU"},
      {"Ireland", "    IRISH BRIDGE UNION MPs", "    MASTER POINTS OFFICE,Irish BU", "Irish BU"},
      {"", "  HARROWMERE MPs", "  MASTER POINTS OFFICE,HRA,", "HRA"},
  };
  for (const Body& b : kBodies) {
    if (country == b.country) return b;
  }
  return kBodies[3];
}

// The lines of one certificate.
std::vector<std::string> Certificate(Workspace& ws, const CertificateOptions& o, int team,
                                     const std::string& player, int& number) {
  const EventRecord& ev = ws.Current();
  const MasterpointTables& mp = ws.Module<MasterpointTables>();
  const Body& body = BodyOf(Trim(ev.Country.Get()));
  std::string heading = body.heading;
  // Only the printer layout numbers certificates, and each one uses up a number: prefix "PS" and
  // number 42 append "PS000042".
  if (o.printer) heading += o.prefix + fmt::format("{:06d}", number++);
  std::vector<std::string> lines{std::string(34, '_'), heading, PadTo(o.club_name, 30), player};
  // A points line appears only for a kind of points the team actually won; green is printed with
  // two decimals and right-aligned in five characters.
  if (mp.GreenPoints(team) > 0) {
    lines.push_back("Green Points " + RightIn(fmt::format("{:.2f}", mp.GreenPoints(team)), 5));
  }
  if (mp.LocalPoints(team) > 0) {
    lines.push_back("Local Points " + RightIn(std::to_string(mp.LocalPoints(team)), 5));
  }
  lines.push_back(RightIn(Trim(ev.EventDate.Get()), 10));
  if (o.printer) {
    // The office's postal address is the club's to set.
    std::string office = body.office;
    // Only these two bodies take an address from the settings; the other office lines are used as
    // they stand.
    if (body.code == std::string("WBU") || body.code == std::string("HRA")) {
      office += ws.settings.Get(body.code == std::string("WBU") ? setting::kOfficeAddressWbu
                                                                : setting::kOfficeAddressHra);
    }
    for (std::string line :
         {std::string("This certificate is valid for 3 years from the date of issue."),
          std::string("It should be submitted for registration within that period to"), office,
          "Provided you are an individual member of the " + std::string(body.code) +
              ",these points will",
          std::string("be entered on your record and you may attain ranks of Master Player.")}) {
      lines.push_back(line);
    }
  } else {
    lines.push_back("Valid for THREE years only");
  }
  lines.push_back(std::string(34, '_'));
  return lines;
}

}  // namespace

int WriteMasterPoints(Workspace& ws, const CertificateOptions& o, const std::string& path) {
  int number = o.next_number;
  std::vector<std::string> out;
  if (ComputeAwards(ws)) {
    const NamesTables& names = Names(ws);
    for (int team : AwardedTeams(ws)) {
      // Players p and p+1 are taken together so that their certificates print side by side.
      for (int p = 1; p < kMaxPlayers; p += 2) {
        std::vector<std::string> pair[2];
        for (int side = 0; side < 2; ++side) {
          const std::string name = Trim(names.EventPlayerName(p + side, team));
          if (name.empty()) continue;
          // When members_too is false, a named player who has a membership number gets no
          // certificate.
          if (!o.members_too &&
              !GetNameDetails(ws, names.EventPlayerEntry(p + side, team)).NBONo.Blank()) {
            continue;
          }
          pair[side] = Certificate(ws, o, team, name, number);
        }
        if (pair[0].empty() && pair[1].empty()) continue;
        // Rows run to the longer certificate, with the shorter one's missing rows left blank.
        const size_t rows = std::max(pair[0].size(), pair[1].size());
        for (size_t i = 0; i < rows; ++i) {
          const std::string left = i < pair[0].size() ? pair[0][i] : "";
          const std::string right = i < pair[1].size() ? pair[1][i] : "";
          // A row with text on one side only is written alone. Otherwise the left text is padded
          // to column 39, or to 78 when it is already longer than 39, before the right text.
          out.push_back(pair[0].empty() ? right
                        : right.empty() ? left
                                        : PadTo(left, left.size() > 39 ? 78 : 39) + right);
        }
      }
    }
  }
  // The file is replaced even when no certificate was written, which leaves it empty.
  fs::create_directories(fs::path(path).parent_path());
  WriteLines(path, out, false);
  // This equals next_number unless the printer layout numbered certificates.
  return number;
}

}  // namespace swiss
