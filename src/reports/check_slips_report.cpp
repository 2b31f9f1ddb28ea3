#include "reports/check_slips_report.h"

#include <algorithm>
#include <map>
#include <optional>

#include "app/error.h"
#include "app/text.h"
#include "entry/table_boards.h"
#include "movement/round_status.h"
#include "reports/ranking_tables.h"
#include "reports/report_files.h"
#include "reports/report_frame.h"
#include "reports/report_text.h"
#include "reports/room_support.h"
#include "reports/score_cell.h"
#include "reports/totals.h"
#include "reports/travellers_report.h"
#include "scoring/match_tables.h"
#include "scoring/vp_scales.h"

namespace swiss {

namespace {

constexpr const char* kForm = "frmReports";
constexpr int kSlipWidth = 70;

// A match of a team: where it sits North-South (its home table) and the other room.
struct Match {
  int round = 0;
  int position = 0;  // own component in SectionSlots
  int table = 0;
  int other_position = 0;
  int other_table = 0;
};

// What one slip shows: the team, the round whose match it names on line 5 (the previous one for
// the second half of a long triple) and the matches whose boards it lists.
struct SlipPlan {
  int team = 0;
  int round = 0;
  std::vector<Match> matches;
  int opponent = 0, opponent2 = 0;
  bool triple = false;
};

struct Slip {
  int team = 0;
  std::vector<std::string> lines;
  size_t board_from = 0;  // lines from here on are board lines
};

int PartnerPosition(int position) { return position % 2 == 1 ? position + 1 : position - 1; }

bool AtTriple(const EventRecord& sec, int r, int t) {
  int first = sec.TripleFirstTable(r);
  return first >= 1 && t >= first && t <= first + 2;
}

bool LongTripleRound(const EventRecord& sec, int r) {
  return r >= 1 && r <= kMaxRounds && sec.TripleFirstTable(r) >= 1 && sec.TripleKind(r) == 1;
}

// The team's home tables in round r within the section pair starting at `primary` (every pair of
// the list when 0): one match, two at a triple.
std::vector<Match> HomeMatches(Workspace& ws, int team, int r, int primary) {
  std::vector<Match> list;
  for (int i = 1, n = ComponentCount(ws); i <= n; ++i) {
    if (primary > 0 && i != primary && i != primary + 1) continue;
    const EventRecord& sec = ws.image.Event(ComponentAt(ws, i));
    if (r < sec.FirstRound || r > sec.LastRound) continue;
    for (int t = 1; t <= sec.TeamSlots && t <= kMaxTables; ++t) {
      if (sec.Assigns(t, r, 1) != team || sec.Assigns(t, r, 2) == 0) continue;
      Match m{r, i, t, PartnerPosition(i), 0};
      // The triple is kept in both records; the other room is found from this one.
      m.other_table = OtherRoomTable(sec, r, t, i % 2 == 0);
      list.push_back(m);
    }
  }
  std::sort(list.begin(), list.end(), [](const Match& a, const Match& b) {
    return a.table != b.table ? a.table < b.table : a.position < b.position;
  });
  return list;
}

bool PointABoard(const EventRecord& ev) { return ev.ScoringMethod == kScoringPointABoard; }

// The team's value of a board result at a table where the board's cell seats it.
float TeamValue(const ImpPair& pair, const BoardCell& cell, int team) {
  return cell.NSTeam == team ? pair.home : pair.away;
}

// Decides which match each slip of a section pair shows.
class SlipPlanner {
 public:
  SlipPlanner(Workspace& ws, int primary) : ws_(ws), primary_(primary) {}

  // The slip of `team` for row t of the component at `position` in round r.
  SlipPlan Plan(int team, int position, int t, int r) {
    const EventRecord& own = Event(position);
    const EventRecord& p = Event(primary_);
    SlipPlan plan;
    plan.team = team;
    plan.round = r;
    plan.triple = AtTriple(own, r, t);
    plan.matches = HomeMatches(ws_, team, r, primary_);
    int h = own.Assigns(t, r, 1), a = own.Assigns(t, r, 2);
    plan.opponent = h == team ? a : h;
    if (plan.triple && LongTripleRound(p, r)) {
      // A long triple's first round counts the match the team plays at home in the primary; the
      // other one belongs to the next round.
      std::erase_if(plan.matches, [&](const Match& m) { return m.position != primary_; });
      if (!plan.matches.empty()) plan.opponent = p.Assigns(plan.matches[0].table, r, 2);
    }
    if (plan.triple) plan.opponent2 = ThirdTeam(r, team, plan.opponent);
    return plan;
  }

  // The slip of a long triple's team in the round after the triple (round r + 1): the match of
  // round r where it was the away team, seen from its own North-South pair in the mirror.
  SlipPlan SecondHalf(int team, int r) {
    SlipPlan plan;
    plan.team = team;
    plan.round = r;
    plan.triple = true;
    plan.matches = HomeMatches(ws_, team, r, primary_);
    std::erase_if(plan.matches, [&](const Match& m) { return m.position == primary_; });
    if (!plan.matches.empty()) {
      plan.opponent = Event(primary_ + 1).Assigns(plan.matches[0].table, r, 2);
    }
    plan.opponent2 = ThirdTeam(r, team, plan.opponent);
    return plan;
  }

 private:
  const EventRecord& Event(int position) { return ws_.image.Event(ComponentAt(ws_, position)); }

  // The team of the round's triple that is neither `team` nor `opponent`.
  int ThirdTeam(int r, int team, int opponent) {
    const EventRecord& p = Event(primary_);
    int first = p.TripleFirstTable(r);
    for (int t = first; first >= 1 && t <= first + 2 && t <= kMaxTables; ++t) {
      for (int kind : {1, 2}) {
        int other = p.Assigns(t, r, kind);
        if (other != 0 && other != team && other != opponent) return other;
      }
    }
    return 0;
  }

  Workspace& ws_;
  int primary_;
};

class SlipWriter {
 public:
  SlipWriter(Workspace& ws, const CheckSlipsRequest& rq, int r, int position)
      : ws_(ws),
        rq_(rq),
        r_(r),
        position_(position),
        ev_(ws.Current()),
        rt_(ws.Module<RankingTables>()),
        mt_(ws.Module<MatchTables>()) {
    complete_ = RoundComplete(ws, r).complete;
  }

  // `next` is what line 1 says: the team's section pair and table in the next match.
  Slip Build(const SlipPlan& plan, const std::string& next) {
    const int team = plan.team;
    Slip s;
    s.team = team;
    const bool aus = IsTrue(ev_.Australian);
    s.lines.push_back(next);
    s.lines.push_back(TotalLine(team));
    std::string rounds = "ROUND", vps = PointABoard(ev_) ? "P_A_B" : "VPs  ";
    for (int k = 1; k <= r_; ++k) {
      rounds += Right(k, 4);
      vps += "  " + Right(Whole(mt_.RoundVPs(k, team)), 2);
    }
    s.lines.push_back(rounds + "  ADJ");
    // A wide adjustment ("-12.5") must not run into the last round's score.
    s.lines.push_back(vps + " " + Right(Figure(rt_.TeamAdjust(team)), 4));

    std::string line = "Match " + std::to_string(plan.round);
    if (!aus && !plan.matches.empty()) {
      const EventRecord& own = ws_.image.Event(ComponentAt(ws_, plan.matches[0].position));
      line += " at " + own.SectionName.Get() + " Table " + std::to_string(plan.matches[0].table);
    }
    line += " v Team " + std::to_string(plan.opponent);
    if (plan.opponent2 != 0) line += "/" + std::to_string(plan.opponent2);
    float adjust = MatchAdjust(plan);
    if (adjust != 0) line += " Adj " + Figure(adjust);
    if (plan.triple) line += " (TRIPLE)";
    s.lines.push_back(line);
    s.board_from = s.lines.size();
    if (rq_.expanded) {
      Expanded(s, team, plan.matches);
    } else {
      Normal(s, team, plan.matches);
    }
    return s;
  }

 private:
  // The team's adjustments of the matches shown (kept under the primary's table of each match).
  float MatchAdjust(const SlipPlan& plan) {
    const EventRecord& p = ws_.image.Event(ComponentAt(ws_, position_));
    const EventRecord& m = ws_.image.Event(ComponentAt(ws_, position_ + 1));
    float sum = 0;
    for (const Match& match : plan.matches) {
      int t = match.position == position_ ? match.table : match.other_table;
      TableAdjust adj = MatchAdjustOf(p, m, match.round, t);
      sum += p.Assigns(t, match.round, 1) == plan.team ? adj.home : adj.away;
    }
    return sum;
  }

  std::string TotalLine(int team) {
    auto total = [&](int k) { return rt_.CumulativeVPs(r_, k) + rt_.TeamAdjust(k); };
    std::string line =
        (PointABoard(ev_) ? "CURRENT PAB = " : "CURRENT VPs = ") + Left(Figure(total(team)), 5);
    if (rq_.exclude_leaders) return line;
    if (!complete_) line += " Estimated";
    int place = rt_.TeamPlace(team);
    line += " RANK " + std::to_string(place);
    if (place >= 1 && rt_.PlaceSize(place) >= 2) line += "=";
    int leader = rt_.RankOrder(1);
    if (leader >= 1) line += " LEADING SCORE =  " + Figure(total(leader));
    return line;
  }

  struct Board {
    int played = 0;
    int stored = 0;
    const Match* match = nullptr;
  };

  // The team's seats at a board: normally North-South at its own table and East-West in the
  // other room; an arrow switch turns both. Scores are shown from the team's side either way, so
  // that the two add up to its IMPs.
  struct Sides {
    bool ew_here = false;
    bool ew_there = true;
    bool switched = false;
  };
  Sides SidesOf(const Board& b, int team) {
    int own = ComponentAt(ws_, b.match->position);
    int other = ComponentAt(ws_, b.match->other_position);
    const BoardCell& here = ws_.image.Boards(own).Cell(b.stored, b.match->table);
    const BoardCell& there = ws_.image.Boards(other).Cell(b.stored, b.match->other_table);
    Sides s;
    s.ew_here = here.NSTeam != team;
    s.ew_there = !(there.NSTeam == team);
    s.switched = s.ew_here;
    return s;
  }

  std::vector<Board> Boards(const std::vector<Match>& matches) {
    std::vector<Board> list;
    for (const Match& m : matches) {
      const EventRecord& own = ws_.image.Event(ComponentAt(ws_, m.position));
      TableBoards tb = BoardsOfTable(ev_, own, m.table, m.round);
      for (int k = 0; k < tb.count; ++k) {
        if (tb.Stored(k) >= 1 && tb.Stored(k) <= kMaxBoards) {
          list.push_back({tb.Played(k), tb.Stored(k), &m});
        }
      }
    }
    return list;
  }

  void Normal(Slip& s, int team, const std::vector<Match>& matches) {
    std::string brd = "BRD", ns = "NS ", ew = "EW ", imp = PointABoard(ev_) ? "PTs" : "IMP";
    std::vector<std::string> totals;
    const Match* current = nullptr;
    // The match total adds the board figures as whole numbers.
    long long total = 0;
    for (const Board& b : Boards(matches)) {
      if (b.match != current) {
        if (current != nullptr) totals.push_back(std::to_string(total));
        current = b.match;
        total = 0;
      }
      int own = ComponentAt(ws_, b.match->position);
      int other = ComponentAt(ws_, b.match->other_position);
      const ScoreCell& here = ws_.image.Contracts(own).Cell(b.stored, b.match->table);
      const ScoreCell& there = ws_.image.Contracts(other).Cell(b.stored, b.match->other_table);
      const BoardCell& here_cell = ws_.image.Boards(own).Cell(b.stored, b.match->table);
      Sides sides = SidesOf(b, team);
      brd += Right(std::to_string(b.played) + (sides.switched ? "A" : ""), 6);
      ns += here.Score == kUnscored ? "    --"
                                    : Right(" " + ScoreOneColumn(here.Score, sides.ew_here), 6);
      ew += there.Score == kUnscored ? "    --"
                                     : Right(" " + ScoreOneColumn(there.Score, sides.ew_there), 6);
      const ImpPair& pair = mt_.BoardImps(own)(b.stored, b.match->table);
      if (here.Score == kUnscored || pair.NotPlayed()) {
        imp += "    --";
      } else {
        float v = TeamValue(pair, here_cell, team);
        imp += Right(Figure(v), 6);
        total += Whole(v);
      }
    }
    if (current != nullptr) totals.push_back(std::to_string(total));
    std::string joined;
    for (const auto& t : totals) joined += (joined.empty() ? "" : "/") + t;
    s.lines.push_back(brd + "  TOTAL" + (PointABoard(ev_) ? " P-A-B " : " VPs"));
    s.lines.push_back(ns);
    s.lines.push_back(ew);
    s.lines.push_back(imp + " " + Right(joined, 6) + " " +
                      Right(Figure(mt_.RoundVPs(r_, team)), 3));
  }

  void Expanded(Slip& s, int team, const std::vector<Match>& matches) {
    // The IMP column takes a seventh character so that "-13.00" keeps a blank before it.
    s.lines.push_back(std::string("Brd") + " Contract" + " D" + "  Ld" + " NSScr" + " Contract" +
                      " D" + "  Ld" + " EWScr" + "  NSMPs" + " NSXmps" + " EWXmps");
    float ns_total = 0, ew_total = 0, imps_total = 0;
    auto room = [&](const ScoreCell& c, const BoardCell& bc, bool ew) {
      return " " + Left(ContractResultText(c, bc), 8) + " " + Left(c.Declarer.Get(), 1) + " " +
             Right(LeadCodeText(c), 3) + " " + Right(ScoreOneColumn(c.Score, ew), 5);
    };
    for (const Board& b : Boards(matches)) {
      int own = ComponentAt(ws_, b.match->position);
      int other = ComponentAt(ws_, b.match->other_position);
      const ScoreCell& here = ws_.image.Contracts(own).Cell(b.stored, b.match->table);
      const ScoreCell& there = ws_.image.Contracts(other).Cell(b.stored, b.match->other_table);
      const BoardCell& here_cell = ws_.image.Boards(own).Cell(b.stored, b.match->table);
      const BoardCell& there_cell = ws_.image.Boards(other).Cell(b.stored, b.match->other_table);
      Sides sides = SidesOf(b, team);
      std::string line = Right(std::to_string(b.played) + (sides.switched ? "A" : ""), 3) +
                         room(here, here_cell, sides.ew_here) +
                         room(there, there_cell, sides.ew_there);
      const ImpPair& pair = mt_.BoardImps(own)(b.stored, b.match->table);
      if (here.Score == kUnscored || pair.NotPlayed()) {
        line += Blanks(7);
      } else {
        float v = TeamValue(pair, here_cell, team);
        imps_total += v;
        line += " " + Right(TwoDecimals(v), 6);
      }
      // The team's North-South pair here, its East-West pair in the other room.
      const ImpPair& xns = mt_.CrossImps(own)(b.stored, b.match->table);
      const ImpPair& xew = mt_.CrossImps(other)(b.stored, b.match->other_table);
      bool ns_played = here.Score != kUnscored && !xns.NotPlayed();
      bool ew_played = there.Score != kUnscored && !xew.NotPlayed();
      float vns = TeamValue(xns, here_cell, team);
      float vew = there_cell.EWTeam == team ? xew.away : xew.home;
      line += ns_played ? " " + Right(TwoDecimals(vns), 6) : std::string("    ---");
      line += ew_played ? " " + Right(TwoDecimals(vew), 6) : std::string("    ---");
      if (ns_played) ns_total += vns;
      if (ew_played) ew_total += vew;
      s.lines.push_back(line);
    }
    // The totals sit under their columns.
    s.lines.push_back(Left("VPs " + Figure(mt_.RoundVPs(r_, team)), 16) +
                      Left("Totals = " + Figure(imps_total), 36) + Right(TwoDecimals(ns_total), 7) +
                      Right(TwoDecimals(ew_total), 7));
  }

  Workspace& ws_;
  const CheckSlipsRequest& rq_;
  int r_;
  int position_;
  const EventRecord& ev_;
  RankingTables& rt_;
  MatchTables& mt_;
  bool complete_ = false;
};

// Line 1 of every team's slip: the next match when it is assigned, else this one. Australian
// events name the team's own table and no partner section.
std::map<int, std::string> NextLines(Workspace& ws, int r) {
  const EventRecord& ev = ws.Current();
  const bool aus = IsTrue(ev.Australian);
  int m = r + 1 <= ev.LastAssignedRound && r + 1 <= kMaxRounds ? r + 1 : r;
  std::vector<int> links = AustralianLinks(ws, SessionHoldingRound(ws, m));
  std::map<int, std::string> lines;
  for (int k = 1; k <= ev.TeamCount && k <= kMaxTeams; ++k) {
    std::string line = "MATCH " + std::to_string(m);
    std::vector<Match> home = HomeMatches(ws, k, m, 0);
    if (!home.empty()) {
      const EventRecord& own = ws.image.Event(ComponentAt(ws, home[0].position));
      const EventRecord& partner = ws.image.Event(ComponentAt(ws, home[0].other_position));
      line += " " + ToUpper(own.SectionName.Get());
      if (!aus) line += "/" + ToUpper(partner.SectionName.Get());
      int table = aus ? AustralianTable(links, own, m, home[0].table) : home[0].table;
      line += " TABLE " + std::to_string(table);
    }
    line += " TEAM " + std::to_string(k) + " " + ToUpper(DisplayPlayerName(ws, k, 1)) + "...";
    lines[k] = line;
  }
  return lines;
}

// The slips of a section pair in round r, two to a row in print order: the two teams of each
// table, the home team first. Australian events have a row for every table, each numbered after
// the team seated there North-South, so every team's slip is printed at both of its tables. The
// round after a long triple adds the triple's teams with the second half of their triple.
std::vector<SlipPlan> PlansOf(Workspace& ws, int position, int r) {
  const EventRecord& p = ws.image.Event(ComponentAt(ws, position));
  SlipPlanner planner(ws, position);
  struct Table {
    bool triple = false;  // an Australian triple table, listed after the numbered tables
    int number = 0;
    int position = 0;
    int table = 0;
  };
  std::vector<Table> rows;
  const bool aus = IsTrue(ws.Current().Australian);
  std::vector<int> links = AustralianLinks(ws, p.PartNumber);
  for (int i : {position, position + 1}) {
    if (i == position + 1 && !aus) break;
    const EventRecord& sec = ws.image.Event(ComponentAt(ws, i));
    for (int t = 1; t <= sec.TeamSlots && t <= kMaxTables; ++t) {
      if (sec.Assigns(t, r, 1) == 0 || sec.Assigns(t, r, 2) == 0) continue;
      if (aus) {
        rows.push_back({AtTriple(sec, r, t), AustralianTable(links, sec, r, t), i, t});
      } else {
        rows.push_back({false, t, i, t});
      }
    }
  }
  std::stable_sort(rows.begin(), rows.end(), [](const Table& a, const Table& b) {
    return a.triple != b.triple ? b.triple : a.number < b.number;
  });
  std::vector<SlipPlan> plans;
  for (const Table& row : rows) {
    const EventRecord& sec = ws.image.Event(ComponentAt(ws, row.position));
    for (int kind : {1, 2}) {
      plans.push_back(planner.Plan(sec.Assigns(row.table, r, kind), row.position, row.table, r));
    }
  }
  if (r > p.FirstRound && LongTripleRound(p, r - 1)) {
    for (int t = p.TripleFirstTable(r - 1), last = t + 2; t <= last && t <= kMaxTables; ++t) {
      for (int kind : {1, 2}) {
        int team = p.Assigns(t, r - 1, kind);
        if (team != 0) plans.push_back(planner.SecondHalf(team, r - 1));
      }
    }
  }
  return plans;
}

using Row = std::vector<Slip>;  // one or two slips

void WriteRow(ReportWriter& out, const ReportStyle& style, const Row& row) {
  size_t lines = 0;
  for (const Slip& s : row) lines = std::max(lines, s.lines.size());
  for (size_t i = 0; i < lines; ++i) {
    if (out.html()) {
      out.RowStart(i == 0 ? style.table_colour : style.column_colour);
      for (const Slip& s : row) {
        std::string text = i < s.lines.size() ? s.lines[i] : std::string();
        out.SpanCellLeft(text, i >= s.board_from ? 9 : 12);
      }
      out.RowEnd();
      continue;
    }
    std::string line;
    for (const Slip& s : row) {
      std::string text = i < s.lines.size() ? s.lines[i] : std::string();
      if (out.format() == ReportFormat::kCsv) {
        out.Cell(text);
      } else {
        line += Left(text, kSlipWidth) + "  ";
      }
    }
    if (out.format() == ReportFormat::kCsv) {
      out.RowEnd();
    } else {
      out.Line(TrimRight(line));
    }
  }
  if (!out.html()) out.Line();
}

}  // namespace

std::vector<std::vector<int>> CollatedPages(int n, int k) {
  std::vector<std::vector<int>> pages;
  if (n <= 0 || k <= 0) return pages;
  int p_count = (n + k - 1) / k;
  int full = n % k == 0 ? k : n % k;  // positions holding a row on every page
  for (int p = 1; p <= p_count; ++p) {
    std::vector<int> page;
    int start = 1;
    for (int j = 0; j < k; ++j) {
      int depth = j < full ? p_count : p_count - 1;
      if (p <= depth) page.push_back(start + p - 1);
      start += depth;
    }
    pages.push_back(page);
  }
  return pages;
}

bool ReportCheckSlips(Workspace& ws, const CheckSlipsRequest& rq) {
  ReportWriter out(WritingMode(rq.format));
  try {
    EventRecord& ev = ws.Current();
    std::vector<int> rounds;
    if (rq.round > 0) {
      rounds.push_back(std::min(rq.round, kMaxRounds));
    } else {
      for (int r = 1; r <= ev.LastAssignedRound && r <= kMaxRounds; ++r) rounds.push_back(r);
    }
    OpenReport(ws, out, rq.path, "Check Slips", false, false);
    ReportStyle style = GetReportStyle(ws);
    // One must-break between blocks (and between collated pages), none before the first.
    bool first_block = true;
    auto new_block = [&] {
      if (!first_block && (rq.line_print || rq.collated)) out.HardBreak();
      first_block = false;
    };
    for (int r : rounds) {
      std::map<int, std::string> next = NextLines(ws, r);
      SessionScope scope(ws, ev.EventKind == kKindMultiSession ? SessionHoldingRound(ws, r) : 0);
      if (rq.expanded) {
        // Cross-IMPs of every table, then the team results again.
        ButlerMode butler(ws);
        CrossImpLists lists(ws);
        GetTotals(ws, 1, r, false, true);
      }
      GetTotals(ws, 1, r, false, true);
      for (int position : SectionPositions(ws, rq.section)) {
        const EventRecord& p = ws.image.Event(ComponentAt(ws, position));
        if (r < p.FirstRound || r > p.LastRound) continue;
        new_block();
        PrintHeader(ws, out, p.PartNumber, position, true);
        out.Heading(4, "ROUND " + Left(std::to_string(r), 2));
        out.Line();
        OpenHTMLTable(ws, out, false);
        SlipWriter writer(ws, rq, r, position);
        std::vector<Slip> slips;
        for (const SlipPlan& plan : PlansOf(ws, position, r)) {
          if (rq.team != 0 && plan.team != rq.team) continue;
          slips.push_back(writer.Build(plan, next[plan.team]));
        }
        if (rq.team_order) {
          std::stable_sort(slips.begin(), slips.end(),
                           [](const Slip& a, const Slip& b) { return a.team < b.team; });
        }
        std::vector<Row> rows;
        for (size_t i = 0; i < slips.size(); i += 2) {
          Row row{slips[i]};
          if (i + 1 < slips.size()) row.push_back(slips[i + 1]);
          rows.push_back(std::move(row));
        }
        if (rq.collated) {
          bool first_page = true;
          for (const auto& page : CollatedPages(static_cast<int>(rows.size()), rq.per_page)) {
            if (!first_page) out.HardBreak();
            first_page = false;
            for (int i : page) WriteRow(out, style, rows[static_cast<size_t>(i - 1)]);
          }
        } else {
          for (size_t i = 0; i < rows.size(); ++i) {
            if (rq.line_print && i > 0) out.SoftBreak();
            WriteRow(out, style, rows[i]);
          }
        }
        out.CloseTable();
      }
    }
    CloseReport(ws, out, false);
    return true;
  } catch (...) {
    ReportCurrentError(ws.ui, "ReportCheckSlips", kForm, true);
    try {
      out.Close();
    } catch (...) {
    }
    return false;
  }
}

}  // namespace swiss
