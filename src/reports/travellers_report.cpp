/*
 * Gathers every table's result on each board from all listed components and prints them as
 * travellers: fixed-width text blocks (two boards side by side, or one with pair names or a deal
 * diagram), CSV rows, or HTML tables three to a row, each followed by the components' split
 * scores. SetBoards walks components, tables, rounds and the boards of each table's match, keying
 * the lines by board as played. BoardsInRange and InSection then sort, range-limit and
 * section-filter that map before a writer lays it out. ReportTravellers drives each session under
 * a SessionScope and picks the writer. CrossImpLists swaps the MatchTables list builder for
 * TravellerBoardLists while it lives.
 */
#include "reports/travellers_report.h"

#include <algorithm>
#include <filesystem>

#include "app/error.h"
#include "app/text.h"
#include "entry/table_boards.h"
#include "publish/hand_records.h"
#include "reports/ranking_tables.h"
#include "reports/report_files.h"
#include "reports/report_frame.h"
#include "reports/report_text.h"
#include "reports/room_support.h"
#include "reports/score_cell.h"
#include "reports/totals.h"
#include "scoring/match_tables.h"
#include "scoring/split_score_report.h"
#include "scoring/vp_scales.h"
#include "setup/seating.h"

namespace swiss {

namespace {

// Form name passed with the procedure name when ReportTravellers reports an exception.
constexpr const char* kForm = "frmReports";
// Width of one board's block in text, and the gap between two blocks.
constexpr int kBoardWidth = 65;
// Width of each pair-name column; with pair names a block is 65 + 2 * 44 = 153 characters wide.
constexpr int kPairWidth = 44;
constexpr int kGap = 5;

// Seven characters wide, matching the " " + six-wide IMP cells under it; Butler scoring gets its
// own title, any other method not point-a-board falls back to IMPs.
std::string ImpTitle(const EventRecord& ev) {
  if (ev.ScoringMethod == kScoringPointABoard) return "   Pnts";
  if (ev.ScoringMethod == kScoringButler) return "  XIMPs";
  return "   IMPs";
}

// Looks up the two seat numbers for that slot, table and stored board; a seat of zero or less
// gives an empty name, and " & " is used only when both names exist, so one missing player leaves
// just the other.
std::string PairName(Workspace& ws, const TravellerLine& l, bool ns) {
  int team = ns ? l.ns : l.ew;
  SeatTable& seats = Seating(ws).SeatPlayers(l.slot);
  int first = seats(ns ? kSeatN : kSeatE, l.table, l.stored);
  int second = seats(ns ? kSeatS : kSeatW, l.table, l.stored);
  std::string a = first > 0 ? DisplayPlayerName(ws, team, first) : std::string();
  std::string b = second > 0 ? DisplayPlayerName(ws, team, second) : std::string();
  if (a.empty() || b.empty()) return a + b;
  return a + " & " + b;
}

// The cells of one result line (text widths; CSV and HTML trim them).
std::vector<std::string> LineCells(Workspace& ws, const TravellerLine& l, const MixedStrains* marks,
                                   bool pair_names) {
  // Australian events blank the table column but keep its five-character width so later columns
  // stay aligned.
  const bool aus = IsTrue(ws.Current().Australian);
  std::vector<std::string> c;
  c.push_back(Right(Cut(l.section, 8), 8));
  c.push_back(aus ? Blanks(5) : Right(l.table, 3) + Blanks(2));
  c.push_back(Right(l.ns, 3));
  c.push_back(Right(l.ew, 4));
  c.push_back(Blanks(3) + Left(ContractResultText(l.cell, l.board), 8));
  c.push_back(Right(DeclarerText(l.cell, marks), 3));
  c.push_back(" " + Left(LeadCodeText(l.cell), 4));
  c.push_back(" " + ScoreCellText(l.cell.Score));
  // Unscored lines get seven blanks, the same width as a printed figure, so the pair-name columns
  // after them do not shift.
  c.push_back(l.scored ? " " + Right(Figure(l.ns_imps), 6) : Blanks(7));
  c.push_back(l.scored ? " " + Right(Figure(l.ew_imps), 6) : Blanks(7));
  if (pair_names) {
    // The North-South pair sits under its title, clear of the IMPs.
    c.push_back(Blanks(5) + Left(PairName(ws, l, true), kPairWidth - 5));
    c.push_back(Left(PairName(ws, l, false), kPairWidth));
  }
  return c;
}

// Eleven titles matching the eleven cells of LineCells, plus two pair-name titles when asked; CSV
// writes these texts unchanged.
std::vector<std::string> TitleCells(const EventRecord& ev, bool pair_names) {
  std::vector<std::string> t{"Section", " Table",  " NS",   "  EW",       "  Contract", " Dec",
                             " Lead",   "    NS+", "  NS-", ImpTitle(ev), ImpTitle(ev)};
  if (pair_names) {
    t.push_back("     NS" + Blanks(kPairWidth - 7));
    // "EW" plus 42 blanks makes exactly kPairWidth.
    t.push_back("EW" + Blanks(42));
  }
  return t;
}

// Strains of the board declared from both sides (suit/declarer order only).
MixedStrains MarksOf(const std::vector<TravellerLine>& lines) {
  MixedStrains m;
  // Every line of the board is added, whatever the order; the result is passed on only when
  // SuitMarks holds.
  for (const auto& l : lines) m.Add(l.cell);
  return m;
}

struct Range {
  // Defaults cover every board; BoardRange overwrites both ends.
  int low = 1, high = kMaxBoards;
};

Range BoardRange(const TravellersRequest& rq) {
  Range r;
  // A bound of zero or less leaves that end open: low 0 and high 0 give boards 1 to kMaxBoards.
  r.low = rq.low_board <= 0 ? 1 : rq.low_board;
  r.high = rq.high_board <= 0 ? kMaxBoards : rq.high_board;
  return r;
}

// The "*" marks belong to the suit/declarer order.
bool SuitMarks(const TravellersRequest& rq) { return rq.suit_order && !rq.ns_order; }

TravellerOrder OrderOf(const TravellersRequest& rq) {
  // ns_order wins when both orders are set, and SuitMarks makes the same choice, so "*" marks
  // appear only when lines really are in suit order.
  if (rq.ns_order) return TravellerOrder::kNS;
  if (rq.suit_order) return TravellerOrder::kSuit;
  return TravellerOrder::kTable;
}

// One board's text block: its lines, each exactly `width` wide.
std::vector<std::string> BoardBlock(Workspace& ws, int board,
                                    const std::vector<TravellerLine>& lines,
                                    const TravellersRequest& rq) {
  const EventRecord& ev = ws.Current();
  // 65 without pair names, 153 with them; PrintTravellers uses the same sum to blank-fill short
  // blocks.
  const int width = kBoardWidth + (rq.pair_names ? 2 * kPairWidth : 0);
  MixedStrains marks = MarksOf(lines);
  // Null tells DeclarerText to show no marks.
  const MixedStrains* shown = SuitMarks(rq) ? &marks : nullptr;
  auto joined = [&](const std::vector<std::string>& cells) {
    std::string s;
    for (const auto& c : cells) s += c;
    // Each row is padded or cut to exactly width so blocks joined side by side line up.
    return Left(s, width);
  };
  std::vector<std::string> block;
  // Row layout is fixed: 0 rule, 1 board title, 2 column titles, 3 rule, 4 onward one row per
  // line; WithHand relies on rows 2 and i + 4.
  block.push_back(std::string(static_cast<size_t>(width), '='));
  block.push_back(Left("BOARD " + Left(std::to_string(board), 2), width));
  block.push_back(joined(TitleCells(ev, rq.pair_names)));
  block.push_back(std::string(static_cast<size_t>(width), '='));
  for (const auto& l : lines) block.push_back(joined(LineCells(ws, l, shown, rq.pair_names)));
  return block;
}

// Adds each line's result against par and, to the right, the board's deal and analysis.
void WithHand(std::vector<std::string>& block, int board, const std::vector<TravellerLine>& lines,
              const SessionHands& hands) {
  // Without analysis no vPar column is added, but the deal diagram still goes beside the block.
  const DoubleDummy* dd = hands.Analysis(board);
  if (dd != nullptr) {
    block[2] += " vPar";
    // Line i sits in row i + 4; the size bound keeps the index inside the block.
    for (size_t i = 0; i < lines.size() && i + 4 < block.size(); ++i) {
      block[i + 4] += Right(ParImpsText(lines[i].cell.Score, *dd), 5);
    }
  }
  // Measured after the vPar text so every diagram row starts in the same column.
  size_t width = 0;
  for (const auto& l : block) width = std::max(width, l.size());
  std::vector<std::string> diagram = DealDiagramLines(board, hands.deals.Board(board), dd);
  for (size_t row = 0; row < diagram.size(); ++row) {
    // A diagram taller than the block gets empty rows, which Left then pads to the block's width.
    if (row >= block.size()) block.emplace_back();
    block[row] = Left(block[row], static_cast<int>(width)) + Blanks(kGap) + diagram[row];
  }
}

// For each slot, finds the lowest and highest stored board among the printed lines, then prints
// that component's assigned scores for that range in component order; components with no printed
// line are skipped. Slot lines at stored boards 5, 3 and 4 give the range 3 to 5.
void SplitScores(Workspace& ws, ReportWriter& out, const TravellerBoards& boards) {
  // Split scores are kept per component by board as stored.
  std::map<int, std::pair<int, int>> stored;  // slot -> low, high
  for (const auto& [board, lines] : boards) {
    for (const auto& l : lines) {
      // A new slot starts with both ends at this board; later lines only widen the range.
      auto [it, fresh] = stored.try_emplace(l.slot, l.stored, l.stored);
      if (!fresh) {
        it->second.first = std::min(it->second.first, l.stored);
        it->second.second = std::max(it->second.second, l.stored);
      }
    }
  }
  // Walks components by ComponentAt, so output follows the component list rather than slot number
  // order.
  for (int i = 1, n = ComponentCount(ws); i <= n; ++i) {
    auto it = stored.find(ComponentAt(ws, i));
    if (it == stored.end()) continue;
    if (out.html()) {
      PrintAssignedScoresHTM(ws, out, it->first, it->second.first, it->second.second);
    } else {
      PrintAssignedScores(ws, out, it->first, it->second.first, it->second.second);
    }
  }
}

// Sorting happens before the range cut; the range is compared against the board as played, the
// map's key.
TravellerBoards BoardsInRange(Workspace& ws, const TravellersRequest& rq) {
  TravellerBoards all = SetBoards(ws);
  Order(all, OrderOf(rq));
  Range range = BoardRange(rq);
  TravellerBoards chosen;
  for (auto& [board, lines] : all) {
    if (board >= range.low && board <= range.high) chosen.emplace(board, std::move(lines));
  }
  return chosen;
}

// The components of the chosen section pair only (all when none is chosen).
TravellerBoards InSection(TravellerBoards boards, int section) {
  if (section <= 0) return boards;
  int position = 2 * section - 1;
  for (auto& [board, lines] : boards) {
    std::erase_if(lines, [&](const TravellerLine& l) {
      return l.position != position && l.position != position + 1;
    });
  }
  std::erase_if(boards, [](const auto& entry) { return entry.second.empty(); });
  return boards;
}

}  // namespace

// The last round used is the lowest of the section's last round, the control event's last assigned
// round and kMaxRounds.
TravellerBoards SetBoards(Workspace& ws) {
  const EventRecord& control = ws.Current();
  MatchTables& mt = ws.Module<MatchTables>();
  TravellerBoards boards;
  for (int i = 1, n = ComponentCount(ws); i <= n; ++i) {
    int slot = ComponentAt(ws, i);
    if (slot < 1 || slot > kMaxSlots) continue;
    const EventRecord& sec = ws.image.Event(slot);
    const BoardsRecord& cells = ws.image.Boards(slot);
    const ContractsRecord& scores = ws.image.Contracts(slot);
    BoardImpsTable& imps = mt.BoardImps(slot);
    int last = std::min<int>({sec.LastRound, control.LastAssignedRound, kMaxRounds});
    for (int t = 1; t <= sec.TeamSlots && t <= kMaxTables; ++t) {
      for (int r = std::max<int>(sec.FirstRound, 1); r <= last; ++r) {
        // A table-round is used only when both team assignments for it are set.
        if (sec.Assigns(t, r, 1) == 0 || sec.Assigns(t, r, 2) == 0) continue;
        // Stored(k) is where the result sits in the section's boards, Played(k) is the board
        // number the line is filed under.
        TableBoards tb = BoardsOfTable(control, sec, t, r);
        if (!tb.HasMatch()) continue;
        for (int k = 0; k < tb.count; ++k) {
          int b = tb.Stored(k);
          if (b < 1 || b > kMaxBoards) continue;
          const BoardCell& bc = cells.Cell(b, t);
          // Cells without both teams are not results and are left out.
          if (bc.NSTeam == 0 || bc.EWTeam == 0) continue;
          TravellerLine l;
          l.position = i;
          l.slot = slot;
          l.section = sec.SectionName.Get();
          l.table = t;
          l.stored = b;
          l.ns = bc.NSTeam;
          l.ew = bc.EWTeam;
          l.cell = scores.Cell(b, t);
          l.board = bc;
          const ImpPair& p = imps(b, t);
          // A line counts as scored only with a score entered and an IMP pair not marked as not
          // played; unscored lines still print, with blank IMP cells.
          l.scored = l.cell.Score != kUnscored && !p.NotPlayed();
          l.ns_imps = p.home;
          l.ew_imps = p.away;
          boards[tb.Played(k)].push_back(std::move(l));
        }
      }
    }
  }
  // Table order: section by section, table by table.
  for (auto& [board, lines] : boards) {
    // The walk is table first, round second, so this stable sort restores component-then-table
    // order for every board.
    std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) {
      return a.position != b.position ? a.position < b.position : a.table < b.table;
    });
  }
  return boards;
}

// kTable leaves the order SetBoards set; the stable sorts below keep that order among lines with
// equal keys.
void Order(TravellerBoards& boards, TravellerOrder order) {
  if (order == TravellerOrder::kTable) return;
  for (auto& [board, lines] : boards) {
    if (order == TravellerOrder::kNS) {
      std::stable_sort(lines.begin(), lines.end(),
                       [](const auto& a, const auto& b) { return a.ns < b.ns; });
      continue;
    }
    auto key = [](const TravellerLine& l) {
      int strain = StrainOf(l.cell);
      // A negative strain becomes 5 so it sorts after every real strain.
      return std::pair<int, int>(strain < 0 ? 5 : strain, DeclarerRank(l.cell));
    };
    std::stable_sort(lines.begin(), lines.end(),
                     [&](const auto& a, const auto& b) { return key(a) < key(b); });
  }
}

// A vector indexed by board as played, grown as boards appear; boards 1 to 3 give size 4 with
// index 0 left empty, and any gap stays empty too.
BoardResultLists TravellerBoardLists(Workspace& ws) {
  BoardResultLists lists;
  for (const auto& [board, lines] : SetBoards(ws)) {
    // A negative key cannot index the vector and is skipped.
    if (board < 0) continue;
    if (lists.size() <= static_cast<size_t>(board)) lists.resize(static_cast<size_t>(board) + 1);
    for (const auto& l : lines) {
      lists[static_cast<size_t>(board)].push_back(CrossEntry{l.position, l.ns, l.ew, l.cell.Score});
    }
  }
  return lists;
}

// Saves the current builder before installing TravellerBoardLists; the destructor puts the saved
// one back, so nested objects restore in reverse order.
CrossImpLists::CrossImpLists(Workspace& ws) : ws_(ws) {
  MatchTables& mt = ws.Module<MatchTables>();
  saved_ = mt.board_lists;
  mt.board_lists = TravellerBoardLists;
}

CrossImpLists::~CrossImpLists() { ws_.Module<MatchTables>().board_lists = saved_; }

void PrintTravellers(Workspace& ws, ReportWriter& out, const TravellersRequest& rq,
                     const SessionHands* hands) {
  const EventRecord& ev = ws.Current();
  TravellerBoards boards = InSection(BoardsInRange(ws, rq), rq.section);
  // CSV gets the same padded cells as text, one row each for the board heading, the titles and
  // every line.
  if (out.format() == ReportFormat::kCsv) {
    for (const auto& [board, lines] : boards) {
      MixedStrains marks = MarksOf(lines);
      out.Cell("BOARD " + std::to_string(board));
      out.RowEnd();
      for (const auto& t : TitleCells(ev, rq.pair_names)) out.Cell(t);
      out.RowEnd();
      for (const auto& l : lines) {
        for (const auto& c : LineCells(ws, l, SuitMarks(rq) ? &marks : nullptr, rq.pair_names)) {
          out.Cell(c);
        }
        out.RowEnd();
      }
    }
  } else {
    // Two boards side by side; one when the pair names make the lines long.
    // With hand records each board stands alone, its deal beside it.
    const int across = rq.pair_names || hands ? 1 : 2;
    // Blank fill for a block with fewer rows than its neighbour.
    const int width = kBoardWidth + (rq.pair_names ? 2 * kPairWidth : 0);
    bool first = true;
    for (auto it = boards.begin(); it != boards.end();) {
      std::vector<std::vector<std::string>> blocks;
      for (int k = 0; k < across && it != boards.end(); ++k, ++it) {
        blocks.push_back(BoardBlock(ws, it->first, it->second, rq));
        if (hands && hands->Has(it->first)) WithHand(blocks.back(), it->first, it->second, *hands);
      }
      // A soft break goes between groups of boards, never before the first.
      if (rq.line_print && !first) out.SoftBreak();
      first = false;
      size_t rows = 0;
      // The tallest block sets how many rows the group prints.
      for (const auto& b : blocks) rows = std::max(rows, b.size());
      for (size_t row = 0; row < rows; ++row) {
        std::string line;
        for (size_t k = 0; k < blocks.size(); ++k) {
          if (k > 0) line += Blanks(kGap);
          line += row < blocks[k].size() ? blocks[k][row] : Blanks(width);
        }
        // Trailing blanks from padding are dropped from every printed row.
        out.Line(TrimRight(line));
      }
      out.Line();
    }
  }
  // Split scores follow the boards in both text and CSV.
  SplitScores(ws, out, boards);
}

// Each board is one cell one third wide of an outer table, three cells to a row; a deal diagram,
// when loaded, follows its board's table as preformatted text.
void PrintTravellersHTM(Workspace& ws, ReportWriter& out, const TravellersRequest& rq,
                        const SessionHands* hands) {
  const EventRecord& ev = ws.Current();
  ReportStyle style = GetReportStyle(ws);
  TravellerBoards boards = InSection(BoardsInRange(ws, rq), rq.section);
  out.Line("<TABLE WIDTH='100%'>");
  // Counts cells in the open outer row; 0 means no row is open.
  int in_row = 0;
  for (const auto& [board, lines] : boards) {
    if (in_row == 0) out.Line("<TR VALIGN=TOP>");
    MixedStrains marks = MarksOf(lines);
    out.Line("<TD Width='33.3333333333333%'>");
    out.Line(
        "<TABLE  Width='100%'  CELLPADDING=1 STYLE=\"font-family:Arial;font-weight:normal;"
        "font-size:10pt\" > <THEAD Align=center>");
    out.RowStart(style.table_colour);
    out.Write("<TH COLSPAN=11>Board " + std::to_string(board) + " Dealer&nbsp;" +
              std::string(1, Dealer(board)) + "</TH>");
    out.RowEnd();
    out.RowStart(style.table_colour);
    // Nine titles plus the two-column IMP title make the eleven columns the board heading spans.
    for (const char* t : {"Section", "Tbl", "NS", "EW", "Cont", "By", "Ld", "NS+", "NS-"}) {
      out.PlainTitleCell(t);
    }
    out.Write(std::string("<TH COLSPAN=2>") +
              (ev.ScoringMethod == kScoringPointABoard ? "Pnts" : "Imps") + "</TH>");
    out.Line("</TR></THEAD>");
    out.Line("<TBODY ALIGN=CENTER>");
    for (const auto& l : lines) {
      out.RowStart(style.row_colour);
      out.Cell(l.section);
      // Australian events leave the table cell empty, as in the text layout.
      out.Cell(IsTrue(ev.Australian) ? std::string() : std::to_string(l.table));
      out.Cell(std::to_string(l.ns));
      out.Cell(std::to_string(l.ew));
      out.Cell(ContractResultText(l.cell, l.board));
      out.Cell(DeclarerText(l.cell, SuitMarks(rq) ? &marks : nullptr));
      out.Cell(LeadCodeText(l.cell));
      // Writes the score under the NS+ and NS- titles.
      PrintTScoreHTM(out, l.cell.Score);
      out.Cell(l.scored ? Figure(l.ns_imps) : std::string());
      out.Cell(l.scored ? Figure(l.ew_imps) : std::string());
      out.RowEnd();
    }
    out.Line("</TBODY></TABLE>");
    if (hands && hands->Has(board)) {
      out.Line("<PRE>");
      for (const auto& l :
           DealDiagramLines(board, hands->deals.Board(board), hands->Analysis(board))) {
        out.Line(TrimRight(l));
      }
      out.Line("</PRE>");
    }
    out.Line("</TD>");
    // The third cell closes the row; the next board opens a new one.
    if (++in_row == 3) {
      out.Line("</TR>");
      in_row = 0;
    }
  }
  // Closes a last row holding one or two boards.
  if (in_row != 0) out.Line("</TR>");
  out.Line("</TABLE>");
  out.Line("<BR>");
  SplitScores(ws, out, boards);
}

// Returns true after a complete write; any exception is shown to the user with procedure and form
// names, the writer is closed, and false comes back.
bool ReportTravellers(Workspace& ws, const TravellersRequest& rq) {
  ReportWriter out(WritingMode(rq.format));
  try {
    const EventRecord& ev = ws.Current();
    // With club_print the writer opens for appending after the earlier parts.
    out.Open(rq.path, rq.club_print);
    if (rq.club_print) {
      if (out.html()) {
        out.Line("<h2><b><a name=Travellers>Travellers</a>&nbsp;&nbsp;&nbsp;&nbsp;</b></h2>");
        out.Line("<a href='#Ranks'>Ranks</a>&nbsp;&nbsp;&nbsp;&nbsp;");
        out.Line("<a href='#MatchScores'>MatchScores</a>");
      }
      // In text the ranks part has already ended with a must-break marker.
    } else if (out.html()) {
      PrintHTMHeader(ws, out, "Travellers", false);
      out.Heading(2, Trim(ws.EventHeading));
      out.Line();
      out.Heading(2, "Travellers");
      out.Line();
    } else {
      out.Line(ws.EventHeading);
    }
    bool first = true;
    // Session 0 in the request asks for every session.
    for (int session : ReportSessions(ws, rq.session)) {
      // The workspace stays switched to this session for the rest of the loop body.
      SessionScope scope(ws, session);
      std::optional<SessionHands> hands;
      if (rq.hand_records) hands = LoadSessionHands(ws, session);
      // Match-result events keep no board results; without contracts only hand records remain.
      const bool results = rq.contracts && ev.ResultsMode == 0;
      // Totals are gathered only when board results are printed.
      if (results) GetTotals(ws, 1, 0, false, true);
      // Inside Club Print a session with nothing to show leaves no trace, so that the parts
      // around it join without an empty page.
      if (rq.club_print && (!results || InSection(BoardsInRange(ws, rq), rq.section).empty())) {
        continue;
      }
      // A hard break separates printed sessions, never before the first.
      if (rq.line_print && !first) out.HardBreak();
      first = false;
      // Passes the first position of the chosen section pair, so section 2 gives 3 and no section
      // gives 0.
      PrintHeader(ws, out, session, rq.section > 0 ? 2 * rq.section - 1 : 0, true);
      const SessionHands* shown = hands ? &*hands : nullptr;
      // Without board results only the hand records, when loaded, are printed.
      if (!results) {
        if (shown && out.html()) PrintDealHTM(out, shown->deals, shown->dd);
        if (shown && !out.html()) PrintDealTXT(out, shown->deals, shown->dd);
        continue;
      }
      // Player names are filled in before PairName reads seats.
      if (rq.pair_names) SetAllPlayers(ws);
      if (out.html()) {
        PrintTravellersHTM(ws, out, rq, shown);
      } else {
        PrintTravellers(ws, out, rq, shown);
      }
    }
    // Club Print output is not ended here.
    if (!rq.club_print) EndHTML(out);
    out.Close();
    return true;
  } catch (...) {
    ReportCurrentError(ws.ui, "ReportTravellers", kForm, true);
    try {
      // A second exception from Close is swallowed so the original failure is the one reported and
      // false is still returned.
      out.Close();
    } catch (...) {
    }
    return false;
  }
}

}  // namespace swiss
