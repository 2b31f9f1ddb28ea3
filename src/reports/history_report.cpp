/*
 * Writes the event history report: the rank list with each team's players, every team's
 * round-by-round record with the ascenders prize, and the opponents of each round. ReportHistory
 * opens the writer and writes the heading. It then calls PrintHistoryRank, PrintHistoryMove and
 * PrintHistoryOpps in that order, followed by DisplayAdjusts, with two blank lines between parts
 * in text output. Each part refreshes the totals and ranks it reads from RankingTables before
 * reading them, except PrintHistoryOpps. Here PrintHistoryOpps runs after PrintHistoryMove, which
 * has already called SetOpponents. Team and round counts are clamped to kMaxTeams and kMaxRounds
 * so that no loop runs past the tables.
 */
#include "reports/history_report.h"

#include <fmt/format.h>

#include <memory>
#include <vector>

#include "app/error.h"
#include "app/text.h"
#include "reports/ranking.h"
#include "reports/ranking_tables.h"
#include "reports/report_files.h"
#include "reports/report_frame.h"
#include "reports/report_text.h"
#include "reports/team_round_info.h"
#include "reports/totals.h"
#include "scoring/match_tables.h"
#include "scoring/rounding.h"
#include "setup/team_props.h"

namespace swiss {

namespace {

constexpr const char* kForm = "frmReports";

// Rounds half away from zero to two places, then strips trailing zeros and a bare point. For
// example, 12.50 gives "12.5", 3.00 gives "3" and 0.00 gives "0".
std::string Number(double value) {
  double r = RoundHalfAway(value, 2);
  // A negative zero compares equal to 0, and assigning 0 drops its sign so that "-0" is never
  // printed.
  if (r == 0) r = 0;
  std::string text = fmt::format("{:.2f}", r);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

int TeamCount(Workspace& ws) {
  int n = ws.Current().TeamCount;
  return n > kMaxTeams ? kMaxTeams : n;
}

int LastRound(Workspace& ws) {
  int n = ws.Current().LastAssignedRound;
  return n > kMaxRounds ? kMaxRounds : n;
}

// A team counts as in play only when TeamMissing reports 0 for it; the rank, opponents and prize
// listings skip every other team.
bool InPlay(Workspace& ws, int team) { return ws.Module<RankingTables>().TeamMissing(team) == 0; }

// Leaves the HTML table open; each section closes it with EndTable after writing its rows.
void SectionTitle(Workspace& ws, ReportWriter& out, const std::string& text) {
  OpenHTMLTable(ws, out, false);
  out.RowStart(GetReportStyle(ws).table_colour);
  out.SpanTitleLeft(text, "100%");
  out.RowEnd();
}

void EndTable(ReportWriter& out) {
  if (out.html()) out.Line("</TABLE>");
}

// HTML parts are already separated by their closed tables, so only text output gets the blank
// lines.
void TwoEmptyLines(ReportWriter& out) {
  if (out.html()) return;
  out.Line();
  out.Line();
}

// One labelled row of per-round cells.
template <class F>
void RoundRow(ReportWriter& out, const std::string& colour, const std::string& label, int rounds,
              F&& cell) {
  out.RowStart(colour);
  out.CellLeft(label);
  for (int k = 1; k <= rounds; ++k) out.Cell(cell(k));
  out.RowEnd();
}

// Looks for the biggest climb in rank up to `round`, measured from half-way (round/2, at least 1)
// and from one round later. For example, at round 7 it compares the ranks after rounds 3 and 4
// with the rank after round 7. A team 10th after round 3 and 2nd after round 7 has climbed 8
// places.
void Ascenders(Workspace& ws, ReportWriter& out, const std::string& colour, int round) {
  RankingTables& rt = ws.Module<RankingTables>();
  int h = round / 2 < 1 ? 1 : round / 2;
  // RankAfterRound is read for round h+1 below, so h+1 must stay within the rounds the tables
  // hold.
  if (h + 1 > kMaxRounds) return;
  int max1 = 0, max2 = 0;
  for (int k = 1, n = TeamCount(ws); k <= n; ++k) {
    if (!InPlay(ws, k)) continue;
    max1 = std::max(max1, rt.RankAfterRound(h, k) - rt.RankAfterRound(round, k));
    max2 = std::max(max2, rt.RankAfterRound(h + 1, k) - rt.RankAfterRound(round, k));
  }
  // If no team climbed from either starting round, no prize row is written at all.
  if (max1 <= 0 || max2 <= 0) return;
  for (int from : {h, h + 1}) {
    int best = from == h ? max1 : max2;
    std::string teams;
    for (int k = 1, n = TeamCount(ws); k <= n; ++k) {
      // Every team tied for the best climb is listed, each followed by a comma.
      if (InPlay(ws, k) && rt.RankAfterRound(from, k) - rt.RankAfterRound(round, k) == best) {
        teams += std::to_string(k) + ",";
      }
    }
    out.RowStart(colour);
    // The span covers the label cell plus one cell per round, the same width as the RoundRow rows
    // above it.
    out.SpanCellLeft("Ascenders Prize: Team " + teams + " climbed " + std::to_string(best) +
                         " places from Round " + std::to_string(from),
                     round + 1);
    out.RowEnd();
  }
}

}  // namespace

// Takes totals through the last assigned round and then the ranks, then fills the per-player
// numbers shown in the "NBO-No" column. Each team row is followed by one row per non-blank player
// name.
void PrintHistoryRank(Workspace& ws, ReportWriter& out) {
  RankingTables& rt = ws.Module<RankingTables>();
  GetTotals(ws, 1, LastRound(ws), false, true);
  GetRanks(ws, 1, TeamCount(ws));
  auto numbers = std::make_unique<PlayerNumbers>();
  auto ranks = std::make_unique<PlayerRanks>();
  SetArrayNBO(ws, 1, TeamCount(ws), *numbers, *ranks);
  ReportStyle style = GetReportStyle(ws);
  SectionTitle(ws, out, "RANK HISTORY");
  out.RowStart(style.table_colour);
  out.TitleCellLeft("TEAM");
  out.TitleCellLeft("  NAMES" + Blanks(22));
  out.TitleCellLeft(" NBO-No");
  out.TitleCell("   RANK");
  out.TitleCell(" CATY");
  out.TitleCell(" STRAT");
  out.RowEnd();
  for (int k = 1, n = TeamCount(ws); k <= n; ++k) {
    if (!InPlay(ws, k)) continue;
    out.RowStart(style.column_colour);
    out.CellLeft(Right(k, 3) + Blanks(8));
    out.Cell("");
    out.CellLeft("  " + Left(ReportTeamName(ws, k), 26));
    out.Cell(Blanks(3) + Right(rt.TeamPlace(k), 3));
    out.Cell(Blanks(3) + Right(ReportCategory(ws, k), 4));
    out.Cell(" " + Right(ReportStratLevel(ws, k), 1));
    out.RowEnd();
    for (int p = 1; p <= kMaxPlayers; ++p) {
      std::string name = Trim(ReportPlayerName(ws, k, p));
      if (name.empty()) continue;
      out.RowStart(style.row_colour);
      out.Cell("");
      out.CellLeft(Blanks(6) + Left(name, 26));
      out.CellLeft("  " + Left(Trim((*numbers)(p, k)), 8));
      out.RowEnd();
    }
  }
  EndTable(out);
}

// With round below 1 nothing is written, not even the title. Ranks and cumulative VPs are computed
// for every round from 1 to `round`, so the "Current VPs" and "Current Rank" cells have a value
// for each column.
void PrintHistoryMove(Workspace& ws, ReportWriter& out, int round, int team) {
  EventRecord& ev = ws.Current();
  RankingTables& rt = ws.Module<RankingTables>();
  MatchTables& mt = ws.Module<MatchTables>();
  if (round < 1) return;
  GetTotals(ws, 1, round, false, true);
  for (int k = 1; k <= round; ++k) GetRankVPs(ws, 1, k);
  for (int k = 1; k <= LastRound(ws); ++k) SetArrayTeam(ws, k);
  SetOpponents(ws);
  ReportStyle style = GetReportStyle(ws);
  SectionTitle(ws, out, "TEAM HISTORY");
  const bool aus = IsTrue(ev.Australian);
  for (int k = 1, n = TeamCount(ws); k <= n; ++k) {
    // A nonzero `team` selects that team alone, even if it is not in play; with team 0 every team
    // in play is listed.
    if (team != 0 ? k != team : !InPlay(ws, k)) continue;
    out.RowStart(style.table_colour);
    out.CellLeft("TEAM " + std::to_string(k));
    out.CellLeft("  " + ToUpper(ReportTeamName(ws, k)));
    std::string cat = ReportCategory(ws, k);
    if (!cat.empty()) out.CellLeft(" Category " + cat);
    out.RowEnd();
    const std::string& c = style.row_colour;
    RoundRow(out, c, "   Round       ", round,
             [&](int r) { return Blanks(4) + Right("R" + std::to_string(r), 4); });
    RoundRow(out, c, "   Opponents   ", round, [&](int r) {
      int o1 = rt.Opponent(r, k), o2 = rt.Opponent2(r, k);
      // With a second opponent, both are shown second first. For example, o1 = 5 and o2 = 12 gives
      // "12/5"; a 0 opponent gives a blank cell.
      std::string text = o2 != 0 ? std::to_string(o2) + "/" + std::to_string(o1)
                                 : (o1 != 0 ? std::to_string(o1) : "");
      return Right(text, 8);
    });
    // Australian events get no Section or Table rows.
    if (!aus) {
      RoundRow(out, c, "   Section     ", round,
               [&](int r) { return "  " + Right(Cut(rt.TeamRoundInfo(r, k).MatchSection, 6), 6); });
      RoundRow(out, c, "   Table       ", round, [&](int r) {
        int t = rt.TeamRoundInfo(r, k).Table;
        return Blanks(4) + Right(t != 0 ? std::to_string(t) : "", 4);
      });
    }
    // The IMPs row appears only when ResultsMode is 0.
    if (ev.ResultsMode == 0) {
      RoundRow(out, c, "   IMPs        ", round,
               [&](int r) { return Blanks(4) + Right(Number(mt.RoundImps(r, k)), 4); });
    }
    RoundRow(out, c, "   VPs         ", round,
             [&](int r) { return Blanks(3) + Right(Number(mt.RoundVPs(r, k)), 5); });
    RoundRow(out, c, "   Current VPs ", round,
             [&](int r) { return Blanks(3) + Right(Number(rt.CumulativeVPs(r, k)), 5); });
    RoundRow(out, c, "   Current Rank", round,
             [&](int r) { return Blanks(4) + Right(rt.RankAfterRound(r, k), 4); });
    out.RowStart(c);
    out.CellLeft("   Tie-Break Points  ");
    // Tie-break points and the IMP quotient are single values, labelled with the round they were
    // computed through.
    out.CellLeft("R" + std::to_string(round) + " = " + Number(rt.TieBreakPoints(k)));
    out.RowEnd();
    out.RowStart(c);
    out.CellLeft("   IMP Quotient      ");
    out.CellLeft("R" + std::to_string(round) + " = " + Number(rt.ImpQuotient(k)));
    out.RowEnd();
  }
  // The prize is written only with the full listing, not for a single team.
  if (team == 0) Ascenders(ws, out, style.column_colour, round);
  EndTable(out);
}

void PrintHistoryOpps(Workspace& ws, ReportWriter& out) {
  RankingTables& rt = ws.Module<RankingTables>();
  ReportStyle style = GetReportStyle(ws);
  int rounds = LastRound(ws);
  SectionTitle(ws, out, "Opponents In Each Round");
  out.RowStart(style.table_colour);
  out.TitleCell("Team/");
  for (int r = 1; r <= rounds; ++r) out.TitleCell("  Rd" + Right(r, 2));
  out.RowEnd();
  for (int k = 1, n = TeamCount(ws); k <= n; ++k) {
    if (!InPlay(ws, k)) continue;
    out.RowStart(style.row_colour);
    out.Cell("  " + Right(k, 3));
    for (int r = 1; r <= rounds; ++r) {
      int o = rt.Opponent(r, k);
      out.Cell("  " + Right(o != 0 ? std::to_string(o) : "", 4));
    }
    out.RowEnd();
  }
  EndTable(out);
}

// A round of 0 means the last assigned round. On any fault, the error is shown, the writer is
// closed (a second failure while closing is swallowed) and false is returned.
bool ReportHistory(Workspace& ws, const std::string& path, int format, int round) {
  ReportWriter out(WritingMode(format));
  try {
    if (round == 0) round = LastRound(ws);
    out.Open(path);
    if (out.html()) {
      PrintHTMHeader(ws, out, "History", false);
      out.Heading(2, Trim(ws.EventHeading));
      out.Line();
      out.Heading(2, "History");
      out.Line();
    } else {
      out.Line(ws.EventHeading);
    }
    PrintHistoryRank(ws, out);
    TwoEmptyLines(out);
    PrintHistoryMove(ws, out, round, 0);
    TwoEmptyLines(out);
    PrintHistoryOpps(ws, out);
    TwoEmptyLines(out);
    DisplayAdjusts(ws, out);
    TwoEmptyLines(out);
    EndHTML(out);
    out.Close();
    return true;
  } catch (...) {
    ReportCurrentError(ws.ui, "ReportHistory", kForm, true);
    try {
      out.Close();
    } catch (...) {
    }
    return false;
  }
}

}  // namespace swiss
