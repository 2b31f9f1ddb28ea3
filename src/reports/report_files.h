// What every report run shares: the report kinds, the output formats and targets, the file name a
// report gets in the reports folder, and each kind's print settings (font, size, orientation).
#pragma once

#include <string>
#include <string_view>

#include "app/workspace.h"
#include "reports/report_writer.h"

namespace swiss {

// The reports of the report screen, in the order of its "Print Menu".
enum class ReportKind {
  kRanks,
  kMatchScores,
  kCheckSlips,
  kTableScores,
  kTravellers,
  kLineup,
  kAssignments,
  kMovement,
  kHistory,
  kCollectChart,
  kClubPrint,
  kVPScale,
};
inline constexpr int kReportKindCount = 12;

// Output format of one run, with the program's codes.
inline constexpr int kFormatText = 1;
inline constexpr int kFormatHtml = 2;
inline constexpr int kFormatCsv = 3;
inline constexpr int kFormatScrollText = 4;
inline constexpr int kFormatGrid = 5;
inline constexpr int kFormatScrollAssigns = 7;

// The writing mode of a format: HTML for 2 (and 7, where the assignments writer asks for it),
// CSV for 3, text for everything else.
ReportFormat WritingMode(int format);

// "Print To": codes 1..5 as the program keeps them, then the grid and the hidden screen text.
enum class PrintTo {
  kNotepad = 1,
  kCsvFile = 2,
  kXlsFile = 3,
  kWebTable = 4,
  kWebText = 5,
  kDataGrid = 6,
  kScreenText = 7,
};

// Base name of a report file ("Ranks", "MatchScores", ..., "VP Scale"); Club Print has its own.
std::string_view ReportBaseName(ReportKind kind);
// "ClubPrint" + yyyy + "-" + mm + "-" + dd + "S" + session + "-" from the event date.
std::string ClubPrintBaseName(const EventRecord& ev, int session);
// Reports folder + base + slot + extension.
std::string ReportPath(const Workspace& ws, std::string_view base, int slot,
                       std::string_view extension);
// The default results page: "Results" + slot + "-" + Mon + dd + "-" + yyyy + ".htm".
std::string ResultsPagePath(Workspace& ws, int slot);

// Font, size and orientation (1 portrait, 2 landscape) a report kind prints with.
struct PrintValues {
  std::string font;
  int size = 11;
  int orientation = 1;
};
PrintValues SetPrintValues(Workspace& ws, ReportKind kind);

}  // namespace swiss
