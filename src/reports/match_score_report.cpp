/*
 * Writes the match-score report, round by round and section pair by section pair.
 * ReportMatchScores picks the rounds and computes the totals for each round. In multi-session
 * events it switches to that round's session and restores the full list afterwards. It then calls
 * PrintMatchScores for each pair. Detailed output uses DetailedTable per table: NS scores from
 * this section, EW scores from the matching section, board IMPs and the match result. The assigned
 * scores of the last detailed table's boards follow. Otherwise ResultsForm writes one line per
 * match. Board codes are turned into text by NsScoreText and EwScoreText.
 */
#include "reports/match_score_report.h"

#include <fmt/format.h>

#include <vector>

#include "app/error.h"
#include "app/text.h"
#include "reports/report_files.h"
#include "reports/report_frame.h"
#include "reports/report_text.h"
#include "reports/totals.h"
#include "scoring/match_tables.h"
#include "scoring/rounding.h"
#include "scoring/split_score_report.h"
#include "scoring/vp_scales.h"
#include "store/lifecycle.h"

namespace swiss {

namespace {

constexpr const char* kForm = "frmReports";

// A number as the program prints it: no trailing zeros, at most `places` decimals.
std::string Number(double value, int places) {
  // Trailing zeros are stripped only when a point is present, so places = 0 keeps "10" intact. For
  // example, Number(15.0, 2) gives "15" and Number(-0.004, 2) gives "0".
  double r = RoundHalfAway(value, places);
  if (r == 0) r = 0;
  std::string text = fmt::format("{:.{}f}", r, places);
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  return text;
}

// A match adjustment seen from the primary section's home team (home) and its opponents (away).
struct Adjust {
  float home = 0;
  float away = 0;
};

// Checks the 20 adjustment slots of the primary section first, then those of the matching section,
// and returns the first in-use entry for round r and table t. A primary entry maps NS to home; a
// matching entry maps EW to home. With no entry, both values are zero.
Adjust MatchAdjustOf(const EventRecord& p, const EventRecord& m, int r, int t) {
  for (const EventRecord* e : {&p, &m}) {
    for (int i = 1; i <= 20; ++i) {
      const MatchAdjust& a = e->MatchAdjusts(i);
      if (!IsTrue(a.InUse) || a.Round != r || a.Table != t) continue;
      return e == &p ? Adjust{a.NSAdjust, a.EWAdjust} : Adjust{a.EWAdjust, a.NSAdjust};
    }
  }
  return {};
}

// First displayed board number of table t.
int DisplayedFirst(const EventRecord& ev, const EventRecord& p, int r, int t, int b0, int f) {
  // For triples, tables tf to tf+2 are the triple tables.
  int tf = ev.TripleFirstTable(r);
  bool triple = tf >= 1 && t >= tf && t <= tf + 2;
  // In American events the start steps by BoardSet per table and wraps at HighBoard. For example,
  // with set 4, HighBoard 10 and no triple, table 3 starts at 1 + 8 % 10 = 9 and table 4 at 1 + 12
  // % 10 = 3. If HighBoard is not positive, every table starts at c.
  if (IsTrue(ev.American)) {
    int c = triple ? ev.TripleLowBoard : 1;
    int o = triple ? t - tf + 1 : t;
    int high = ev.HighBoard > 0 ? ev.HighBoard : 1;
    return c + ((o - 1) * p.BoardSet) % high;
  }
  // In triple style 1, the third table starts at Triple3LowBoard when it is set, and the second
  // table starts one set after the stored first board.
  if (triple && ev.TripleStyle == 1) {
    if (t == tf + 2 && ev.Triple3LowBoard != 0) return ev.Triple3LowBoard;
    if (t == tf + 1) return b0 + f;
  }
  return b0;
}

// A board the records hold a cell for. A first board past the record (a damaged file, or a
// set running over the last board) is shown as not played rather than read.
bool OnRecord(int board, int table) {
  return board >= 1 && board <= kMaxBoards && table >= 1 && table <= kMaxTables;
}

// Writes the block for table t: a header with the displayed board numbers, NS and EW score rows,
// and the home team's IMP row ending with the match result. Short triples (kind 2) play ShortSet
// boards instead of BoardSet.
void DetailedTable(Workspace& ws, ReportWriter& out, const ReportStyle& style, int ps, int ms,
                   int r, int t, bool line_print) {
  EventRecord& ev = ws.Current();
  EventRecord& p = ws.image.Event(ps);
  int h = p.Assigns(t, r, 1), a = p.Assigns(t, r, 2);
  int f = p.BoardSet;
  int tf = ev.TripleFirstTable(r);
  bool triple = tf >= 1 && t >= tf && t <= tf + 2;
  bool short_triple = triple && ev.TripleKind(r) == 2;
  if (short_triple) f = ev.ShortSet;
  int b0 = p.Assigns(t, r, 3);
  if (out.html()) {
    out.RowStart(style.table_colour);
  } else {
    out.Line();
  }
  if (line_print) out.SoftBreak();
  // The text rule grows with the number of boards: 4 boards give 6 * 3 + 46 = 64 '=' signs.
  if (out.format() == ReportFormat::kText) out.Line(std::string(6 * (f - 1) + 46, '='));

  out.TitleCell(IsTrue(ev.Australian) ? "Table    " : "Table " + Left(std::to_string(t), 3));
  out.TitleCellLeft(" Board    ");
  int m = DisplayedFirst(ev, p, r, t, b0, f);
  for (int i = 0; i < f; ++i) out.TitleCell(Blanks(4) + Right(m + i, 2));
  out.TitleCell("   Total");
  out.TitleCell("          VPs");
  out.RowEnd();

  const ContractsRecord& pc = ws.image.Contracts(ps);
  const ContractsRecord& mc = ws.image.Contracts(ms);
  // The EW scores come from the matching section. In a triple the tables are rotated: with tf = 5,
  // table 5 reads table 7, table 6 reads table 5 and table 7 reads table 6. Every other table
  // reads the same table number.
  int tm = triple ? (t == tf ? tf + 2 : t - 1) : t;
  out.RowStart(style.column_colour);
  out.Cell("  " + Right(h, 3));
  out.Cell("     NS Score ");
  for (int b = b0; b < b0 + f; ++b) {
    out.Cell(" " + Right(OnRecord(b, t) ? NsScoreText(pc.Cell(b, t).Score) : "", 5));
  }
  out.RowEnd();
  out.RowStart(style.column_colour);
  out.Cell("  " + Right(a, 3));
  out.Cell("     EW Score ");
  for (int b = b0; b < b0 + f; ++b) {
    out.Cell(" " + Right(OnRecord(b, tm) ? EwScoreText(mc.Cell(b, tm).Score) : "", 5));
  }
  out.RowEnd();

  MatchTables& mt = ws.Module<MatchTables>();
  BoardImpsTable& imps = mt.BoardImps(ps);
  const BoardsRecord& boards = ws.image.Boards(ps);
  out.RowStart(style.row_colour);
  out.Cell(" Team " + Left(std::to_string(h), 3));
  out.Cell(" IMPs      ");
  float home_total = 0, away_total = 0;
  for (int b = b0; b < b0 + f; ++b) {
    // A board off the record, not played, or unscored at this table shows "--" and adds nothing to
    // either total.
    if (!OnRecord(b, t) || imps(b, t).NotPlayed() || pc.Cell(b, t).Score == kUnscored) {
      out.Cell("   -- ");
      continue;
    }
    const ImpPair& pair = imps(b, t);
    // The pair is seen from the teams seated NS and EW at this board.
    bool ew = boards.Cell(b, t).EWTeam == h;
    float home = ew ? pair.away : pair.home;
    home_total += home;
    away_total += ew ? pair.home : pair.away;
    // "A" marks boards where the home team sat EW, whose pair was swapped above.
    out.Cell(" " + Right(Number(home, 2), 4) + (ew ? "A" : " "));
  }
  // The IMP total is shown to one decimal place.
  out.Cell("  " + Right(Number(home_total, 1), 5));
  Adjust adj = MatchAdjustOf(p, ws.image.Event(ms), r, t);
  std::string result;
  // For point-a-board scoring, the result is each side's total plus its adjustment. Otherwise each
  // side's IMP total is converted by ImpsToVPs; if there is no conversion result, that side gets 0
  // VPs before its adjustment is added.
  if (ev.ScoringMethod == kScoringPointABoard) {
    result = Right(Number(home_total + adj.home, 2) + " - " + Number(away_total + adj.away, 2), 10);
  } else {
    auto hv = ImpsToVPs(ev, home_total, f, short_triple);
    auto av = ImpsToVPs(ev, away_total, f, short_triple);
    double hvps = (hv ? hv->vps : 0) + adj.home;
    double avps = (av ? av->vps : 0) + adj.away;
    result = Right(Number(hvps, 2) + " - " + Number(avps, 2), 13);
  }
  out.Cell(result);
  // The adjustment cell appears only when either side has one.
  if (adj.home != 0 || adj.away != 0) {
    out.Cell("  Adj = " + Number(adj.home, 2) + "/" + Number(adj.away, 2));
  }
  out.RowEnd();
}

// Writes one row per table. A table without both teams still gets an empty row. Both score columns
// are filled only when the primary section holds a match score.
void ResultsForm(Workspace& ws, ReportWriter& out, const ReportStyle& style, int ps, int ms,
                 int r) {
  EventRecord& ev = ws.Current();
  EventRecord& p = ws.image.Event(ps);
  EventRecord& m = ws.image.Event(ms);
  bool aus = IsTrue(ev.Australian);
  bool imp_entry = ev.ResultsMode == 1;
  bool continuous = ev.VPScale == 6 && ev.ScoringMethod == kScoringImpsToVPs;
  out.RowStart(style.column_colour);
  out.TitleCell(aus ? Blanks(5) : "Table");
  out.TitleCell("   Team");
  out.TitleCellLeft("  Name" + Blanks(23));
  out.TitleCell(" Team");
  out.TitleCellLeft("  Name" + Blanks(19));
  if (imp_entry) out.TitleCell(Blanks(6) + "Imps");
  // After the IMPs column a blank keeps "15" and "15.23" from reading as one number.
  out.TitleCell(imp_entry ? " VP Score" : "VP Score");
  out.RowEnd();
  for (int t = 1; t <= kMaxTables && t <= p.TeamSlots; ++t) {
    int h = p.Assigns(t, r, 1), a = p.Assigns(t, r, 2);
    out.RowStart(style.row_colour);
    if (h == 0 || a == 0) {
      out.RowEnd();
      continue;
    }
    out.Cell(aus ? Blanks(3) : Right(t, 3));
    out.Cell(Blanks(5) + Right(h, 4));
    out.CellLeft(" " + Left(ReportTeamName(ws, h), 24));
    out.Cell(Blanks(5) + Right(a, 4));
    out.CellLeft(" " + Left(ReportTeamName(ws, a), 24));
    if (p.MatchScoreX100(t, r) != kNoMatchScore) {
      if (imp_entry) {
        int16_t mi = p.MatchIMPs(t, r);
        out.Cell(mi == kNoMatchImps ? Blanks(10) : Blanks(4) + Right(mi, 6));
      }
      // Scores are stored times 100, so 1523 prints as "15.23". The home score comes from the
      // primary section and the away score from the matching one.
      std::string hs = Number(p.MatchScoreX100(t, r) / 100.0, 2);
      std::string as = Number(m.MatchScoreX100(t, r) / 100.0, 2);
      // Scores are 5 characters wide for scale 6 with IMPs-to-VPs scoring, and 2 characters wide
      // otherwise.
      out.Cell((imp_entry ? " " : "") + (continuous ? Left(hs, 5) + " - " + Right(as, 5)
                                                    : Left(hs, 2) + " - " + Right(as, 2)));
    }
    out.RowEnd();
  }
}

// The component holding round r (and its session).
int ComponentOfRound(Workspace& ws, int r) {
  for (int i = 1, n = ComponentCount(ws); i <= n; ++i) {
    const EventRecord& c = ws.image.Event(ComponentAt(ws, i));
    if (r >= c.FirstRound && r <= c.LastRound) return ComponentAt(ws, i);
  }
  return 0;
}

}  // namespace

// A score of 10000 or more is split into two two-digit parts. For example, 10307 gives "03/07"
// here and "07/03" from EwScoreText. Unlike EwScoreText, codes 7601 to 9999 outside 8001–8005
// print as plain numbers.
std::string NsScoreText(int score) {
  if (score == 0) return "Pass";
  if (score == kUnscored) return "--";
  if (score >= 10000) {
    return fmt::format("{:02}/{:02}", score / 100 % 100, score % 100);
  }
  if (score >= 8001 && score <= 8005) return "Art";
  return std::to_string(score);
}

std::string EwScoreText(int score) {
  if (score == 0) return "Pass";
  if (score == kUnscored) return "--";
  if (score >= 10000) {
    return fmt::format("{:02}/{:02}", score % 100, score / 100 % 100);
  }
  if (score >= 8001 && score <= 8005) return "Art";
  // Checked after the 8001–8005 case, so those codes still print "Art". Ordinary scores are
  // negated, so 420 gives "-420" and -100 gives "100".
  if (score >= 7601 && score <= 9999) return "";
  return std::to_string(-score);
}

void PrintMatchScores(Workspace& ws, ReportWriter& out, int position, int r, int team,
                      bool results_only, bool omit_long_triples, bool line_print) {
  EventRecord& ev = ws.Current();
  // Both the primary and the matching section must exist, or nothing is written.
  if (position < 1 || position + 1 > ComponentCount(ws)) return;
  int ps = ComponentAt(ws, position), ms = ComponentAt(ws, position + 1);
  EventRecord& p = ws.image.Event(ps);
  PrintHeader(ws, out, p.PartNumber, position, true);
  out.Heading(4, "ROUND " + Left(std::to_string(r), 2));
  out.Line();
  OpenHTMLTable(ws, out, false);
  ReportStyle style = GetReportStyle(ws);
  // Records the first board and set size of the last detailed table printed. After the table, the
  // assigned scores for that table's boards are written; for example, b0 = 9 and f = 4 gives
  // boards 9–12. With no detailed table, last_b0 stays 0 and nothing is added.
  int last_b0 = 0, last_f = 0;
  if (ev.ResultsMode == 0 && !results_only) {
    for (int t = 1; t <= kMaxTables && t <= p.TeamSlots; ++t) {
      int h = p.Assigns(t, r, 1), a = p.Assigns(t, r, 2);
      if (h == 0 || a == 0) continue;
      if (team != 0 && team != h && team != a) continue;
      int tf = ev.TripleFirstTable(r);
      bool triple = tf >= 1 && t >= tf && t <= tf + 2;
      // Long triples (kind 1) are skipped only when asked.
      if (triple && ev.TripleKind(r) == 1 && omit_long_triples) continue;
      DetailedTable(ws, out, style, ps, ms, r, t, line_print);
      last_b0 = p.Assigns(t, r, 3);
      last_f = triple && ev.TripleKind(r) == 2 ? ev.ShortSet : p.BoardSet;
    }
  } else {
    ResultsForm(ws, out, style, ps, ms, r);
  }
  // Closes the HTML table opened by OpenHTMLTable above; text output needs nothing.
  if (out.html()) {
    out.Line("</TABLE>");
    out.Line("<BR>");
  }
  if (last_b0 > 0) {
    if (out.html()) {
      PrintAssignedScoresHTM(ws, out, ps, last_b0, last_b0 + last_f - 1);
    } else {
      PrintAssignedScores(ws, out, ps, last_b0, last_b0 + last_f - 1);
    }
  }
}

bool ReportMatchScores(Workspace& ws, const MatchScoresRequest& rq) {
  ReportWriter out(WritingMode(rq.format));
  bool restricted = false;
  try {
    EventRecord& ev = ws.Current();
    out.Open(rq.path, rq.club_print);
    // Club printing writes anchor links to the other club sections instead of the event headings,
    // or a page break for line printing.
    if (rq.club_print) {
      if (out.html()) {
        out.Line("<h2><b><a name=MatchScores>MatchScores</a>&nbsp;&nbsp;&nbsp;&nbsp;</b></h2>");
        out.Line("<a href='#Ranks'>Ranks</a>&nbsp;&nbsp;&nbsp;&nbsp;");
        out.Line("<a href='#Travellers'>Travellers</a>");
      } else if (rq.line_print) {
        out.HardBreak();
      }
    } else if (out.html()) {
      PrintHTMHeader(ws, out, "Match Scores", false);
      out.Heading(2, Trim(ws.EventHeading));
      out.Line();
      out.Heading(2, "MatchScores");
      out.Line();
    } else {
      out.Line(ws.EventHeading);
    }
    std::vector<int> rounds;
    int last = ev.LastAssignedRound > kMaxRounds ? kMaxRounds : ev.LastAssignedRound;
    // A session takes precedence over a round. It selects the rounds of the first component with
    // that part number, capped at the last assigned round.
    if (rq.session > 0) {
      for (int i = 1, n = ComponentCount(ws); i <= n; ++i) {
        const EventRecord& c = ws.image.Event(ComponentAt(ws, i));
        if (c.PartNumber != rq.session) continue;
        for (int r = c.FirstRound; r <= c.LastRound && r <= last; ++r) rounds.push_back(r);
        break;
      }
    } else if (rq.round > 0) {
      rounds.push_back(rq.round);
    } else {
      for (int r = 1; r <= last; ++r) rounds.push_back(r);
    }
    const bool multi = ev.EventKind == kKindMultiSession;
    for (int r : rounds) {
      int comp = ComponentOfRound(ws, r);
      // The session is narrowed for this round only. The `restricted` flag lets the catch block
      // restore the full list if printing fails part-way.
      if (multi && comp != 0) {
        SetSession(ws, ws.image.Event(comp).PartNumber);
        restricted = true;
      }
      GetSingleTotals(ws, 1, r, true);
      bool first = true;
      // Pairs sit at odd positions, so section s is at position 2s - 1; for example, section 2
      // starts at position 3. The line-print page break comes between pairs, never before the
      // first pair of a round.
      for (int i = 1, n = ComponentCount(ws); i + 1 <= n; i += 2) {
        if (rq.section > 0 && i != 2 * rq.section - 1) continue;
        if (rq.line_print && !first) out.HardBreak();
        first = false;
        PrintMatchScores(ws, out, i, r, rq.team, rq.results_only, rq.omit_long_triples,
                         rq.line_print);
        out.Line();
      }
      if (restricted) {
        RestoreFullSessionList(ws);
        restricted = false;
      }
      out.Line();
    }
    EndHTML(out);
    out.Close();
    return true;
  } catch (...) {
    if (restricted) RestoreFullSessionList(ws);
    ReportCurrentError(ws.ui, "ReportMatchScores", kForm, true);
    try {
      out.Close();
    } catch (...) {
    }
    return false;
  }
}

}  // namespace swiss
