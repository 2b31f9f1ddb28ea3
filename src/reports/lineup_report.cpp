/*
 * Writes the start line-up report, either table seating per round or a list of the teams taking
 * part. For seating, ReportLineUp calls PrintLineUp once per requested round. PrintLineUp walks
 * each session under a SessionScope and each section pair in it. For every table it writes the
 * home and away teams with their squad names. With `teams_list` set, PrintLineUp2 instead lists
 * each playing team with its category.
 */
#include "reports/lineup_report.h"

#include <algorithm>

#include "app/error.h"
#include "app/text.h"
#include "reports/report_files.h"
#include "reports/report_frame.h"
#include "reports/report_text.h"
#include "reports/room_support.h"
#include "setup/team_props.h"

namespace swiss {

namespace {

constexpr const char* kForm = "frmReports";

// Joins the squad names with ";" in CSV output and with "," otherwise, with no separator before
// the first name. For example, {"A", "B"} gives "A,B".
std::string JoinedNames(Workspace& ws, int team, bool csv) {
  std::string text;
  for (const auto& n : SquadNames(ws, team)) text += (text.empty() ? "" : (csv ? ";" : ",")) + n;
  return text;
}

void TeamCells(Workspace& ws, ReportWriter& out, int team, bool team_names, int name_width) {
  out.Cell(Right(team, 3) + " ");
  if (team_names) out.CellLeft(" " + Left(Trim(ReportTeamName(ws, team)), name_width));
  out.CellLeft(JoinedNames(ws, team, out.format() == ReportFormat::kCsv));
}

}  // namespace

// The primary section sits at `position` and its matching section at position + 1. Only the
// primary's round range decides whether a pair is printed for `round`.
void PrintLineUp(Workspace& ws, ReportWriter& out, int round, int section) {
  const EventRecord& ev = ws.Current();
  const bool team_names = IsTrue(ev.TeamNamesEnabled);
  const bool aus = IsTrue(ev.Australian);
  const int columns = team_names ? 4 : 3;
  ReportStyle style = GetReportStyle(ws);
  for (int session : ReportSessions(ws, 0)) {
    SessionScope scope(ws, session);
    if (ev.EventKind == kKindMultiSession) {
      out.Heading(3, "SESSION " + std::to_string(session));
      out.Line();
    }
    for (int position : SectionPositions(ws, section)) {
      const EventRecord& p = ws.image.Event(ComponentAt(ws, position));
      if (round < p.FirstRound || round > p.LastRound) continue;
      const EventRecord& m = ws.image.Event(ComponentAt(ws, position + 1));
      OpenHTMLTable(ws, out, false);
      out.RowStart(style.table_colour);
      out.SpanTitleLeft(p.SectionName.Get() + "/" + m.SectionName.Get() + " Section " + "Round " +
                            std::to_string(round),
                        columns);
      out.RowEnd();
      out.RowStart(style.table_colour);
      out.TitleCell("Table");
      out.TitleCell(" Team");
      if (team_names) out.TitleCellLeft("  TeamName");
      out.TitleCellLeft("           Names");
      out.RowEnd();
      // Stops at whichever is smaller, the section's team slots or kMaxTables. Tables with neither
      // team seated are skipped.
      for (int t = 1; t <= p.TeamSlots && t <= kMaxTables; ++t) {
        int h = p.Assigns(t, round, 1), a = p.Assigns(t, round, 2);
        if (h == 0 && a == 0) continue;
        bool first = true;
        for (int team : {h, a}) {
          if (team == 0) continue;
          out.RowStart(style.row_colour);
          // Only the first row of a table shows its number, and never in Australian events. For
          // table 4 this is "  4" plus four blanks, the same 7 characters as the blank cell on the
          // second row.
          out.Cell(first && !aus ? Right(t, 3) + Blanks(4) : Blanks(7));
          first = false;
          TeamCells(ws, out, team, team_names, 20);
          out.RowEnd();
        }
      }
      out.CloseTable();
      out.Line();
    }
  }
}

// SetArrayPlaying and SetArrayCategory fill the playing flags and categories that the loop reads
// through TeamProps. The title spans 4 columns even when there is no team-name column. Categories
// are cut to 4 characters and names to 22.
void PrintLineUp2(Workspace& ws, ReportWriter& out) {
  const EventRecord& ev = ws.Current();
  const bool team_names = IsTrue(ev.TeamNamesEnabled);
  SetArrayPlaying(ws, 0);
  SetArrayCategory(ws);
  TeamPropsTables& props = TeamProps(ws);
  ReportStyle style = GetReportStyle(ws);
  OpenHTMLTable(ws, out, false);
  out.RowStart(style.table_colour);
  out.SpanTitleLeft("LIST OF TEAMS", 4);
  out.RowEnd();
  out.RowStart(style.table_colour);
  out.TitleCell("Team");
  out.TitleCell(" Cat ");
  if (team_names) out.TitleCellLeft("  TeamName            ");
  out.TitleCellLeft(" Names");
  out.RowEnd();
  for (int team = 1; team <= ev.TeamCount && team <= kMaxTeams; ++team) {
    if (!IsTrue(props.TeamPlaying(team))) continue;
    out.RowStart(style.row_colour);
    out.Cell(Right(team, 3) + " ");
    out.Cell(" " + Left(props.TeamCategory(team).Get(), 4) + " ");
    if (team_names) out.CellLeft(" " + Left(Trim(ReportTeamName(ws, team)), 22));
    out.CellLeft(JoinedNames(ws, team, out.format() == ReportFormat::kCsv));
    out.RowEnd();
  }
  out.CloseTable();
}

// A round above 0 prints just that round; otherwise rounds 1 to the last assigned round (capped at
// kMaxRounds) are printed. For example, round 0 with 5 assigned rounds prints rounds 1 to 5. On a
// fault, the error is shown, the writer is closed and false is returned.
bool ReportLineUp(Workspace& ws, const std::string& path, int format, int round, int section,
                  bool teams_list) {
  ReportWriter out(WritingMode(format));
  try {
    const EventRecord& ev = ws.Current();
    OpenReport(ws, out, path, "Start Lineup", false, true);
    if (teams_list) {
      PrintLineUp2(ws, out);
    } else {
      out.Heading(2, "TEAMS SEATING POSITIONS");
      out.Line();
      int last = std::min<int>(ev.LastAssignedRound, kMaxRounds);
      for (int r = round > 0 ? round : 1; r <= (round > 0 ? round : last); ++r) {
        PrintLineUp(ws, out, r, section);
      }
    }
    CloseReport(ws, out, false);
    return true;
  } catch (...) {
    ReportCurrentError(ws.ui, "ReportLineUp", kForm, true);
    try {
      out.Close();
    } catch (...) {
    }
    return false;
  }
}

}  // namespace swiss
