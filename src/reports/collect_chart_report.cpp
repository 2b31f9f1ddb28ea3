#include "reports/collect_chart_report.h"

#include <algorithm>
#include <array>
#include <vector>

#include "app/error.h"
#include "app/text.h"
#include "output/flex_viewer.h"
#include "reports/ranking_tables.h"
#include "reports/report_files.h"
#include "reports/report_frame.h"
#include "reports/report_text.h"
#include "reports/room_support.h"
#include "reports/score_cell.h"
#include "reports/team_round_info.h"
#include "reports/totals.h"

namespace swiss {

namespace {

constexpr const char* kForm = "frmReports";

// A match score as entered (x 100 in the records), blank when none.
std::string Entered(int16_t x100) {
  return x100 == kNoMatchScore ? std::string() : Figure(x100 / 100.0);
}

// The table of a round: global table number, the two teams and, from the records of the
// primary, the two entered scores.
struct ChartTable {
  int number = 0;
  int home = 0, away = 0;
  int16_t home_score = kNoMatchScore, away_score = kNoMatchScore;
};

std::vector<ChartTable> Tables(Workspace& ws, int r) {
  std::vector<ChartTable> list;
  if (r < 1 || r > kMaxRounds) return list;
  for (int position : SectionPositions(ws, 0)) {
    const EventRecord& p = ws.image.Event(ComponentAt(ws, position));
    const EventRecord& m = ws.image.Event(ComponentAt(ws, position + 1));
    if (r < p.FirstRound || r > p.LastRound) continue;
    for (int t = 1; t <= p.TeamSlots && t <= kMaxTables; ++t) {
      int h = p.Assigns(t, r, 1), a = p.Assigns(t, r, 2);
      if (h == 0 && a == 0) continue;
      list.push_back({t + p.FirstTable - 1, h, a, p.MatchScoreX100(t, r), m.MatchScoreX100(t, r)});
    }
  }
  return list;
}

}  // namespace

namespace {

constexpr int kChartColumns = 13;
constexpr std::array<int, kChartColumns> kChartWidths = {6, 7, 7, 7, 7, 6, 6, 4, 6, 7, 7, 7, 7};
constexpr std::array<const char*, kChartColumns> kChartTitles = {
    " Table", "  TeamH", "  TeamA", "  CurrH", "  CurrA", "  VPsH", "  VPsA",
    "----",   " Table",  "  TeamH", "  TeamA", "  NextH", "  NextA"};

// The chart of round r as plain cells; `cells` holds 8 entries when the next round has no table
// on that line, else 13. Empty when the round has nothing to chart.
struct ChartLine {
  std::vector<std::string> cells;
  bool played = false;  // the line has a table of round r
};

std::vector<ChartLine> ChartLines(Workspace& ws, int r) {
  const EventRecord& ev = ws.Current();
  if (r < 1 || r > ev.LastAssignedRound || r > kMaxRounds) return {};
  std::vector<ChartTable> now = Tables(ws, r);
  if (now.empty()) return {};  // the round lies outside the sections listed
  std::vector<ChartTable> next =
      r + 1 <= ev.LastAssignedRound ? Tables(ws, r + 1) : std::vector<ChartTable>{};
  RankingTables& rt = ws.Module<RankingTables>();
  GetTotals(ws, 1, r, false, true);
  // The totals before this round's match, and after it for the next round's teams.
  auto total = [&](int team, int through) -> std::string {
    if (team < 1 || team > kMaxTeams) return {};
    return Figure((through > 0 ? rt.CumulativeVPs(through, team) : 0.0f) + rt.TeamAdjust(team));
  };
  std::vector<ChartLine> lines(std::max(now.size(), next.size()));
  for (size_t i = 0; i < lines.size(); ++i) {
    ChartLine& line = lines[i];
    if (i < now.size()) {
      const ChartTable& c = now[i];
      line.played = true;
      line.cells = {std::to_string(c.number), std::to_string(c.home),   std::to_string(c.away),
                    total(c.home, r - 1),     total(c.away, r - 1),     Entered(c.home_score),
                    Entered(c.away_score)};
    } else {
      line.cells.assign(7, "");
    }
    line.cells.push_back("");
    if (i < next.size()) {
      const ChartTable& c = next[i];
      for (std::string cell : {std::to_string(c.number), std::to_string(c.home),
                               std::to_string(c.away), total(c.home, r), total(c.away, r)}) {
        line.cells.push_back(std::move(cell));
      }
    }
  }
  return lines;
}

}  // namespace

void PrintCollectChart(Workspace& ws, ReportWriter& out, int r, bool line_print) {
  std::vector<ChartLine> lines = ChartLines(ws, r);
  if (lines.empty()) return;
  // The last round of the event has no next round to assign.
  const int rounds = ws.Current().RoundCount;
  const bool has_next = r + 1 <= rounds && r + 1 <= kMaxRounds;
  const size_t columns = has_next ? kChartTitles.size() : 7;
  ReportStyle style = GetReportStyle(ws);
  OpenHTMLTable(ws, out, false);
  out.RowStart(style.table_colour);
  if (out.html()) {
    out.Write("<TH COLSPAN=8>Round " + std::to_string(r) + " Match Results</TH>");
    if (has_next) out.Write("<TH COLSPAN=5>Round " + std::to_string(r + 1) + " Assigns</TH>");
  } else if (has_next) {
    out.Cell(Left("Round " + std::to_string(r) + " Match Results", 52));
    out.Cell("Round " + std::to_string(r + 1) + " Assigns");
  } else {
    out.Cell("Round " + std::to_string(r) + " Match Results");
  }
  out.RowEnd();
  out.RowStart(style.table_colour);
  for (size_t c = 0; c < columns; ++c) out.TitleCell(kChartTitles[c]);
  out.RowEnd();
  for (size_t i = 0; i < lines.size(); ++i) {
    out.RowStart(style.row_colour);
    for (size_t c = 0; c < lines[i].cells.size() && c < columns; ++c) {
      // The separator column is blank; a line with no table of round r is blank up to it.
      out.Cell(c == 7 ? std::string("    ") : Right(lines[i].cells[c], kChartWidths[c]));
    }
    out.RowEnd();
    if (line_print && i > 0 && i % 50 == 0) out.SoftBreak();
  }
  out.CloseTable();
}

Grid CollectChartGrid(Workspace& ws, int r) {
  Grid grid;
  grid.Reset("Collect Chart", kChartColumns);
  grid.layout_name = "CollectChart";
  std::vector<ChartLine> lines = ChartLines(ws, r);
  if (lines.empty()) return grid;
  // Two titles over their own columns: equal neighbours of the merged row show as one.
  for (int c = 0; c < kChartColumns; ++c) {
    grid.AddCell(c < 8 ? "Round " + std::to_string(r) + " Match Results"
                       : "Round " + std::to_string(r + 1) + " Assigns");
    grid.Cell(0, c).bold = true;
    grid.Cell(0, c).role = CellRole::kTitle;
  }
  grid.SetMerged(0, true);
  grid.NewRow();
  for (const char* t : kChartTitles) grid.AddHeading(Trim(t));
  for (const ChartLine& line : lines) {
    grid.NewRow();
    for (const std::string& cell : line.cells) grid.AddCell(cell);
  }
  for (int c = 0; c < kChartColumns; ++c) {
    if (c != 7) grid.SetColAlign(c, GridAlign::kRight);
  }
  return grid;
}

bool ReportCollectChart(Workspace& ws, const std::string& path, int format, int round,
                        bool line_print) {
  if (format == kFormatGrid) {
    try {
      // The grid shows one round: "All" shows the last assigned one.
      ShowFlexGrid(ws, CollectChartGrid(ws, round > 0 ? round : ws.Current().LastAssignedRound),
                   "CollectChart");
      return true;
    } catch (...) {
      ReportCurrentError(ws.ui, "ReportCollectChart", kForm, true);
      return false;
    }
  }
  ReportWriter out(WritingMode(format));
  try {
    const EventRecord& ev = ws.Current();
    OpenReport(ws, out, path, "Collect Chart", false, true);
    if (!out.html()) out.Line();
    // "All" charts every assigned round, each on a page of its own when printed.
    int from = round > 0 ? round : 1, to = round > 0 ? round : ev.LastAssignedRound;
    for (int r = from; r <= to && r <= kMaxRounds; ++r) {
      if (r > from) {
        out.Line();
        if (line_print) out.SoftBreak();
      }
      SessionScope scope(ws, ev.EventKind == kKindMultiSession ? SessionHoldingRound(ws, r) : 0);
      PrintCollectChart(ws, out, r, line_print);
    }
    CloseReport(ws, out, false);
    return true;
  } catch (...) {
    ReportCurrentError(ws.ui, "ReportCollectChart", kForm, true);
    try {
      out.Close();
    } catch (...) {
    }
    return false;
  }
}

}  // namespace swiss
