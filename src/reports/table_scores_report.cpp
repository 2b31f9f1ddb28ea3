/*
 * Prints the table-scores report. ReportTableScores picks the rounds: those of one session, one
 * round, or every assigned round. For each round it scopes the session, refreshes the totals
 * through that round, and prints a header and PrintTableScores for each section position.
 * PrintTableScores checks the position and round, then emits one TableBlock per assigned table,
 * filtered by team and by long triples. TableBlock sets the primary component (position) against
 * its mirror (position + 1) board by board. Any fault is caught, shown through ReportCurrentError,
 * and makes ReportTableScores return false.
 */
#include "reports/table_scores_report.h"

#include <map>
#include <vector>

#include "app/error.h"
#include "app/text.h"
#include "entry/table_boards.h"
#include "reports/report_files.h"
#include "reports/report_frame.h"
#include "reports/report_text.h"
#include "reports/room_support.h"
#include "reports/score_cell.h"
#include "reports/totals.h"
#include "reports/travellers_report.h"
#include "scoring/match_tables.h"

namespace swiss {

namespace {

// Form name passed to ReportCurrentError when the report fails.
constexpr const char* kForm = "frmReports";
constexpr int kRuleWidth = 108;
// Column count of every row: the 14 column titles, also the span of each team line.
constexpr int kColumns = 14;

// The strains of each board (as played) declared from both sides at the tables of the two rooms.
std::map<int, MixedStrains> SectionMarks(Workspace& ws, int position) {
  // Keyed by the played board number, the number TableBlock looks up. Only lines whose position is
  // the primary's or its mirror's (position + 1) add their cell.
  std::map<int, MixedStrains> marks;
  for (const auto& [board, lines] : SetBoards(ws)) {
    for (const auto& l : lines) {
      if (l.position == position || l.position == position + 1) marks[board].Add(l.cell);
    }
  }
  return marks;
}

// One room's contract, declarer and lead (18 characters in text).
void RoomCells(ReportWriter& out, const ScoreCell& cell, const BoardCell& board,
               const MixedStrains* marks) {
  // An unscored room keeps the row's shape. Text output gets one cell of 18 blanks, the width of 9
  // + 4 + 5 characters written below. Other formats get three empty cells.
  if (cell.Score == kUnscored) {
    if (out.format() == ReportFormat::kText) return out.Cell(Blanks(18));
    for (int i = 0; i < 3; ++i) out.Cell("");
    return;
  }
  out.CellLeft(" " + Left(ContractResultText(cell, board), 8));
  out.Cell(Right(DeclarerText(cell, marks), 3) + " ");
  out.CellLeft(" " + Left(LeadCodeText(cell), 4));
}

// Home or away heading line. The team number is padded to 3 and followed by the squad names joined
// by bare commas. That part is padded to 72, then come IMPs (width 4), the adjustment (5) and VPs
// (5).
std::string TeamLine(Workspace& ws, int team, int opponent, float adjust) {
  MatchTables& mt = ws.Module<MatchTables>();
  std::string names;
  for (const auto& n : SquadNames(ws, team)) names += (names.empty() ? "" : ",") + n;
  // MatchImps and MatchVPs are kept as (opponent, team).
  return Left("Team " + Left(std::to_string(team), 3) + names, 72) + "Total " +
         Right(Figure(mt.MatchImps(opponent, team)), 4) + " Adj " + Right(Figure(adjust), 5) +
         " VPs " + Right(Figure(mt.MatchVPs(opponent, team)), 5);
}

// ps is the primary component and ms its mirror. h and a are the primary's home and away teams at
// table t. tm is the table in the other room where the same match was played.
void TableBlock(Workspace& ws, ReportWriter& out, const ReportStyle& style, int position, int r,
                int t, const std::map<int, MixedStrains>& marks, bool line_print) {
  const EventRecord& control = ws.Current();
  int ps = ComponentAt(ws, position), ms = ComponentAt(ws, position + 1);
  const EventRecord& p = ws.image.Event(ps);
  const EventRecord& m = ws.image.Event(ms);
  int h = p.Assigns(t, r, 1), a = p.Assigns(t, r, 2);
  int tm = OtherRoomTable(p, r, t);
  TableAdjust adj = MatchAdjustOf(p, m, r, t);

  // In line-print mode each table block may start on a new page.
  if (line_print) out.SoftBreak();
  if (out.format() == ReportFormat::kText) out.Line(std::string(kRuleWidth, '='));
  // Two heading rows: home against away with the home adjustment, then away against home with the
  // away adjustment.
  for (auto [team, opp, value] : {std::tuple{h, a, adj.home}, std::tuple{a, h, adj.away}}) {
    out.RowStart(style.table_colour);
    out.SpanTitleLeft(TeamLine(ws, team, opp, value), kColumns);
    out.RowEnd();
  }
  out.RowStart(style.column_colour);
  for (const std::string& title :
       {"TABLE " + Left(std::to_string(t), 3), std::string("Board"), std::string(" Contract"),
        std::string(" Dec"), std::string(" Lead"), std::string("    NS+"), std::string("  NS-"),
        std::string(" Contract"), std::string(" Dec"), std::string(" Lead"), std::string("   EW+"),
        std::string("  EW-"), std::string("     HImps "), std::string("     AImps ")}) {
    out.TitleCell(title);
  }
  out.RowEnd();

  const ContractsRecord& pc = ws.image.Contracts(ps);
  const ContractsRecord& mc = ws.image.Contracts(ms);
  const BoardsRecord& pb = ws.image.Boards(ps);
  const BoardsRecord& mb = ws.image.Boards(ms);
  BoardImpsTable& imps = ws.Module<MatchTables>().BoardImps(ps);
  // Each entry has a stored board index into the records and a played number that is shown and
  // used as the key into marks. A stored index outside 1..kMaxBoards is skipped.
  TableBoards tb = BoardsOfTable(control, p, t, r);
  for (int k = 0; k < tb.count; ++k) {
    int b = tb.Stored(k);
    if (b < 1 || b > kMaxBoards) continue;
    auto found = marks.find(tb.Played(k));
    // A board with no recorded strains passes a null mark to RoomCells.
    const MixedStrains* mark = found == marks.end() ? nullptr : &found->second;
    out.RowStart(style.row_colour);
    if (out.format() == ReportFormat::kText) {
      // In text, the TABLE and Board columns share one cell: 9 blanks, then the played number
      // right-aligned in 5.
      out.Cell(Blanks(9) + Right(tb.Played(k), 5));
    } else {
      out.Cell("");
      out.Cell(std::to_string(tb.Played(k)));
    }
    // The first room is the primary at table t, followed by its score. The second room is the
    // mirror at table tm, followed by its score.
    RoomCells(out, pc.Cell(b, t), pb.Cell(b, t), mark);
    if (out.format() == ReportFormat::kText) out.Cell(" ");
    PrintTScore(out, pc.Cell(b, t).Score);
    RoomCells(out, mc.Cell(b, tm), mb.Cell(b, tm), mark);
    PrintTScore(out, mc.Cell(b, tm).Score, true);
    const ImpPair& pair = imps(b, t);
    // No IMPs are shown when the first room is unscored or the board was not played. Each blank
    // cell is 11 wide, the width of a 10-wide figure plus its 1-character flag.
    if (pc.Cell(b, t).Score == kUnscored || pair.NotPlayed()) {
      out.Cell(Blanks(11));
      out.Cell(Blanks(11));
    } else {
      // An arrow-switched board: the home team sat East-West in the first room.
      bool switched = pb.Cell(b, t).NSTeam != h;
      // ImpPair is taken from the primary's side-1 team. Example: with h = 5 and NSTeam = 8, the
      // home column shows pair.away, tagged "A".
      float home = switched ? pair.away : pair.home;
      float away = switched ? pair.home : pair.away;
      out.Cell(Right(Figure(home), 10) + (switched ? "A" : " "));
      out.Cell(Right(Figure(away), 10) + " ");
    }
    out.RowEnd();
  }
  // Text output ends each block with an empty line; HTML does not.
  if (!out.html()) out.Line();
}

}  // namespace

void PrintTableScores(Workspace& ws, ReportWriter& out, int position, int r, int team,
                      bool omit_long_triples, bool line_print) {
  // Needs a mirror at position + 1. Without one, or with the round outside the primary's range,
  // nothing is printed, not even the round heading.
  if (position < 1 || position + 1 > ComponentCount(ws)) return;
  const EventRecord& p = ws.image.Event(ComponentAt(ws, position));
  if (r < p.FirstRound || r > p.LastRound) return;
  out.Heading(4, "ROUND " + Left(std::to_string(r), 2));
  out.Line();
  OpenHTMLTable(ws, out, false);
  ReportStyle style = GetReportStyle(ws);
  std::map<int, MixedStrains> marks = SectionMarks(ws, position);
  int first = p.TripleFirstTable(r);
  // Table numbers are bounded by both the primary's team slots and kMaxTables.
  for (int t = 1; t <= p.TeamSlots && t <= kMaxTables; ++t) {
    int h = p.Assigns(t, r, 1), a = p.Assigns(t, r, 2);
    // A table without both teams assigned is left out.
    if (h == 0 || a == 0) continue;
    // team 0 prints every table; any other value prints only the table where that team is home or
    // away.
    if (team != 0 && team != h && team != a) continue;
    // A triple covers three tables: first, first + 1 and first + 2. first 0 means there is no
    // triple.
    bool triple = first >= 1 && t >= first && t <= first + 2;
    // Triple tables of kind 1 are dropped when the request asks to omit long triples.
    if (triple && p.TripleKind(r) == 1 && omit_long_triples) continue;
    TableBlock(ws, out, style, position, r, t, marks, line_print);
  }
  out.CloseTable();
}

bool ReportTableScores(Workspace& ws, const TableScoresRequest& rq) {
  ReportWriter out(WritingMode(rq.format));
  try {
    EventRecord& ev = ws.Current();
    OpenReport(ws, out, rq.path, "Table Scores", false, true);
    if (out.html()) {
      out.Heading(2, "TableScores");
      out.Line();
    }
    std::vector<int> rounds;
    // Rounds never run past the last assigned round, capped at kMaxRounds.
    int last = std::min<int>(ev.LastAssignedRound, kMaxRounds);
    if (rq.session > 0) {
      SessionScope scope(ws, rq.session);
      // Only the first component whose PartNumber matches the session gives the round range. The
      // loop stops there.
      for (int i = 1, n = ComponentCount(ws); i <= n; ++i) {
        const EventRecord& c = ws.image.Event(ComponentAt(ws, i));
        if (c.PartNumber != rq.session) continue;
        for (int r = c.FirstRound; r <= c.LastRound && r <= last; ++r) rounds.push_back(r);
        break;
      }
    } else if (rq.round > 0) {
      // The requested round is not checked here; PrintTableScores skips it when it is outside a
      // primary's range.
      rounds.push_back(rq.round);
    } else {
      for (int r = 1; r <= last; ++r) rounds.push_back(r);
    }
    bool first = true;
    for (int r : rounds) {
      // Outside a multi-session event the scope is session 0.
      int session = ev.EventKind == kKindMultiSession ? SessionHoldingRound(ws, r) : 0;
      SessionScope scope(ws, session);
      // Recomputes the board results and totals through round r, so each team line shows the
      // figures of that round.
      GetSingleTotals(ws, 1, r, true);
      for (int position : SectionPositions(ws, rq.section)) {
        // In line-print mode every section after the first starts on a fresh page.
        if (rq.line_print && !first) out.HardBreak();
        first = false;
        PrintHeader(ws, out, ws.image.Event(ComponentAt(ws, position)).PartNumber, position, true);
        PrintTableScores(ws, out, position, r, rq.team, rq.omit_long_triples, rq.line_print);
      }
    }
    CloseReport(ws, out, false);
    return true;
  } catch (...) {
    ReportCurrentError(ws.ui, "ReportTableScores", kForm, true);
    // Closing the writer after a fault must not raise a second fault. Anything Close throws is
    // swallowed, and the call returns false.
    try {
      out.Close();
    } catch (...) {
    }
    return false;
  }
}

}  // namespace swiss
