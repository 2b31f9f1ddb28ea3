/*
 * Prints the movement grid of each section pair: for every round, each table's NS team, EW team
 * and board range. Only tables seated in some round are shown, kAcross at a time, with one row per
 * round. ReportMovement walks each session under a SessionScope and each section pair in it. With
 * line printing, it puts a hard page break between pairs, and PrintMovement puts a soft one
 * between groups of tables.
 */
#include "reports/movement_report.h"

#include <algorithm>

#include "app/error.h"
#include "entry/table_boards.h"
#include "reports/report_files.h"
#include "reports/report_frame.h"
#include "reports/report_text.h"
#include "reports/room_support.h"

namespace swiss {

namespace {

constexpr const char* kForm = "frmReports";
constexpr int kAcross = 8;
constexpr int kTableWidth = 13;  // " NS" + "  EW" + "   Set"

}  // namespace

void PrintMovement(Workspace& ws, ReportWriter& out, int position, bool line_print) {
  if (position < 1 || position + 1 > ComponentCount(ws)) return;
  const EventRecord& control = ws.Current();
  const EventRecord& p = ws.image.Event(ComponentAt(ws, position));
  const bool aus = IsTrue(control.Australian);
  ReportStyle style = GetReportStyle(ws);
  PrintHeader(ws, out, p.PartNumber, position, true);
  // The last round shown is the smallest of the section's last round, the event's last assigned
  // round and kMaxRounds.
  int last = std::min<int>({p.LastRound, control.LastAssignedRound, kMaxRounds});
  std::vector<int> tables;
  // Keeps only tables with a team in some shown round, so unused tables take no column. For
  // example, 20 used tables print as groups 1–8, 9–16 and 17–20.
  for (int t = 1; t <= p.TeamSlots && t <= kMaxTables; ++t) {
    for (int r = std::max<int>(p.FirstRound, 1); r <= last; ++r) {
      if (p.Assigns(t, r, 1) != 0 || p.Assigns(t, r, 2) != 0) {
        tables.push_back(t);
        break;
      }
    }
  }
  OpenHTMLTable(ws, out, false);
  for (size_t g = 0; g < tables.size(); g += kAcross) {
    if (line_print && g > 0) out.SoftBreak();
    size_t end = std::min(tables.size(), g + kAcross);
    if (out.format() == ReportFormat::kText) {
      // The text rule is kTableWidth per table in the group, so 3 tables give 39 '=' signs.
      out.Line(std::string(static_cast<size_t>(kTableWidth) * (end - g), '='));
    }
    if (!aus) {
      out.RowStart(style.table_colour);
      for (size_t i = g; i < end; ++i) {
        std::string head = std::to_string(tables[i]) + " Table ";
        if (out.html()) {
          // In HTML, each table heading spans that table's three cells.
          out.Write("<TH COLSPAN=3>" + head + "</TH>");
        } else {
          out.TitleCell(Left(Right(head, 10), kTableWidth));
        }
      }
      out.RowEnd();
    }
    out.RowStart(style.table_colour);
    for (size_t i = g; i < end; ++i) {
      out.TitleCell(" NS");
      out.TitleCell("  EW");
      out.TitleCell("   Set");
    }
    out.RowEnd();
    for (int r = std::max<int>(p.FirstRound, 1); r <= last; ++r) {
      out.RowStart(style.row_colour);
      for (size_t i = g; i < end; ++i) {
        int t = tables[i];
        int h = p.Assigns(t, r, 1), a = p.Assigns(t, r, 2);
        TableBoards tb = BoardsOfTable(control, p, t, r);
        // Shows the first and last board played, such as "9-12". This is written only when
        // TableBoards has a match and both teams are seated.
        std::string set =
            tb.HasMatch() && h != 0 && a != 0
                ? std::to_string(tb.Played(0)) + "-" + std::to_string(tb.Played(tb.count - 1))
                : std::string();
        out.Cell(h != 0 ? Right(h, 3) : Blanks(3));
        out.Cell(a != 0 ? Right(a, 4) : Blanks(4));
        out.Cell(Right(set, 6));
      }
      out.RowEnd();
    }
    if (!out.html()) out.Line();
  }
  out.CloseTable();
}

// On a fault, the error is shown, the writer is closed (a second failure while closing is
// swallowed) and false is returned.
bool ReportMovement(Workspace& ws, const std::string& path, int format, int section,
                    bool line_print) {
  ReportWriter out(WritingMode(format));
  try {
    OpenReport(ws, out, path, "Movement", false, true);
    bool first = true;
    for (int session : ReportSessions(ws, 0)) {
      SessionScope scope(ws, session);
      for (int position : SectionPositions(ws, section)) {
        if (line_print && !first) out.HardBreak();
        first = false;
        PrintMovement(ws, out, position, line_print);
      }
    }
    CloseReport(ws, out, false);
    return true;
  } catch (...) {
    ReportCurrentError(ws.ui, "ReportMovement", kForm, true);
    try {
      out.Close();
    } catch (...) {
    }
    return false;
  }
}

}  // namespace swiss
