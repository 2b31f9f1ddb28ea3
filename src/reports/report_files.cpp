/*
 * Maps each report kind to its file base name and its printer setting keys, and builds report file
 * paths in the reports folder. Names that carry a date read the event date as text: characters 1-2
 * as the day, 4-5 as the month and 7-10 as the year. Print settings come from the "ST" settings
 * under "Printer", except for kinds without font keys.
 */
#include "reports/report_files.h"

#include <array>

#include "app/text.h"

namespace swiss {

namespace {

struct KindInfo {
  std::string_view base;
  // "Printer" keys in "ST"; an empty font key means fixed Courier New 10 portrait.
  // Their defaults are in the settings catalogue.
  std::string_view font_key, size_key, orientation_key;
};

// Info indexes this table by the ReportKind value, so its rows must follow the enum's order; VP
// Scale reuses the History keys.
constexpr std::array<KindInfo, kReportKindCount> kKinds{{
    {"Ranks", "RanksFont", "RanksFontSize", "RanksOrt"},
    {"MatchScores", "MatchFont", "MatchFontSize", "MatchOrt"},
    {"CheckSlips", "CheckFont", "CheckFontSize", "CheckOrt"},
    {"TableScores", "TableFont", "TableFontSize", "TableOrt"},
    {"Travellers", "BoardsFont", "BoardsFontSize", "BoardsOrt"},
    {"LineUp", "SeatingFont", "SeatingFontSize", "SeatingOrt"},
    {"Assigns", "AssignsFont", "AssignsFontSize", "AssignsOrt"},
    {"MoveCards", "MoveFont", "MoveFontSize", "MoveOrt"},
    {"History", "HistoryFont", "HistoryFontSize", "HistoryOrt"},
    {"CollectChart", "", "", ""},
    {"ClubPrint", "", "", ""},
    {"VP Scale", "HistoryFont", "HistoryFontSize", "HistoryOrt"},
}};

const KindInfo& Info(ReportKind kind) { return kKinds[static_cast<size_t>(kind)]; }

// Trims, then left-pads with zeros to two characters: "5" gives "05", and longer text is returned
// unchanged.
std::string TwoDigits(std::string_view s) {
  std::string t = Trim(s);
  return t.size() < 2 ? std::string(2 - t.size(), '0') + t : t;
}

// Characters from..from+count-1 (1-based) of the event date, as the date text stands.
std::string DatePart(const EventRecord& ev, size_t from, size_t count) {
  std::string date = ev.EventDate.Get();
  // A date shorter than `from` gives empty text, and substr clips at the end, so a short date
  // yields a partial field.
  if (date.size() < from) return {};
  return date.substr(from - 1, count);
}

}  // namespace

ReportFormat WritingMode(int format) {
  if (format == kFormatHtml || format == kFormatScrollAssigns) return ReportFormat::kHtml;
  if (format == kFormatCsv) return ReportFormat::kCsv;
  return ReportFormat::kText;
}

std::string_view ReportBaseName(ReportKind kind) { return Info(kind).base; }

// Only the day is padded: a date "05/03/2024" with session 2 gives "ClubPrint2024-03-05S2-".
std::string ClubPrintBaseName(const EventRecord& ev, int session) {
  return "ClubPrint" + DatePart(ev, 7, 4) + "-" + DatePart(ev, 4, 2) + "-" +
         TwoDigits(DatePart(ev, 1, 2)) + "S" + std::to_string(session) + "-";
}

std::string ReportPath(const Workspace& ws, std::string_view base, int slot,
                       std::string_view extension) {
  return ws.startup.ReportsFolder + std::string(base) + std::to_string(slot) +
         std::string(extension);
}

std::string ResultsPagePath(Workspace& ws, int slot) {
  static constexpr std::array<std::string_view, 12> kMonths{
      "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const EventRecord& ev = ws.image.Event(slot);
  std::string month = DatePart(ev, 4, 2);
  std::string mon;
  // A month that is not numeric or lies outside 1..12 leaves the name empty; slot 3 dated
  // "05/03/2024" gives "Results3-Mar05-2024.htm".
  if (IsNumeric(month)) {
    int m = std::stoi(month);
    if (m >= 1 && m <= 12) mon = kMonths[static_cast<size_t>(m - 1)];
  }
  return ws.startup.ReportsFolder + "Results" + std::to_string(slot) + "-" + mon +
         TwoDigits(DatePart(ev, 1, 2)) + "-" + DatePart(ev, 7, 4) + ".htm";
}

PrintValues SetPrintValues(Workspace& ws, ReportKind kind) {
  const KindInfo& k = Info(kind);
  if (k.font_key.empty()) return PrintValues{"Courier New", 10, 1};
  PrintValues v;
  v.font = ws.settings.Get("ST", "Printer", std::string(k.font_key));
  v.size = ws.settings.GetInt("ST", "Printer", std::string(k.size_key));
  // The stored orientation counts from 0, and adding 1 gives 1 for portrait and 2 for landscape.
  v.orientation = ws.settings.GetInt("ST", "Printer", std::string(k.orientation_key)) + 1;
  return v;
}

}  // namespace swiss
