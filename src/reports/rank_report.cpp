/*
 * Writes the rankings report as text, HTML or CSV. ReportRanks opens the writer, prints the
 * headings and settles the note and masterpoint options. It then works out the round shown,
 * computes totals up to it and calls PrintRanks, and a second time in cross-IMP mode when player
 * pairs are asked for. PrintRanks changes the RankingTables scores in place: left-out teams get
 * kUnrankedScore before GetRanks, and adjustments may be subtracted. It then builds a list of
 * Column entries, each a title and a cell function chosen by the options, and prints one title row
 * and one row per team. Butler-scored events go to PrintButler, which ranks player entries
 * instead.
 */
#include "reports/rank_report.h"

#include <cctype>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/error.h"
#include "app/event_codes.h"
#include "app/text.h"
#include "masterpoints/masterpoints.h"
#include "movement/round_status.h"
#include "reports/ranking.h"
#include "reports/ranking_tables.h"
#include "reports/report_files.h"
#include "reports/report_frame.h"
#include "reports/report_text.h"
#include "reports/team_round_info.h"
#include "reports/totals.h"
#include "reports/travellers_report.h"
#include "scoring/match_tables.h"
#include "scoring/vp_scales.h"
#include "setup/prizes.h"
#include "setup/team_props.h"
#include "store/lifecycle.h"

namespace swiss {

namespace {

// Form name passed with any error caught in ReportRanks.
constexpr const char* kForm = "frmReports";

// One column of the ranking table: its title, whether the title and cells sit left, and the cell
// of a team.
struct Column {
  std::string title;
  bool left = false;
  // Cell functions capture PrintRanks' locals by reference, so they are only called inside
  // PrintRanks.
  std::function<std::string(int team)> cell;
};

// "Red" replaces "GPs" for the Australian red-point grades.
bool RedPoints(Workspace& ws) {
  const EventRecord& ev = ws.Current();
  if (Trim(ev.Country.Get()) != "Australia") return false;
  std::string code = Trim(ev.EventCodeText.Get());
  // A stored code of "FFFF" is replaced by the entry at index EventCode of the Australian code
  // list; no list, or an index past its end, gives an empty code, which is not red-pointed.
  if (code == "FFFF") {
    const EventCodeList* list = EventCodesForCountry(ws.Module<EventCodeTables>(), "Australia");
    code = list != nullptr && ev.EventCode < list->codes.size() ? list->codes[ev.EventCode] : "";
  }
  return code == "B4" || code == "B5";
}

// The green and local (or blue) point columns: totals, and with per-strat detail the A..D
// awards (B, C and D only where some team has one).
void AddMasterpointColumns(Workspace& ws, std::vector<Column>& cols, const MasterpointColumns& has,
                           bool per_strat) {
  MasterpointTables& mp = ws.Module<MasterpointTables>();
  const bool blue = IsTrue(ws.Current().BluePointed);
  auto green = [](const TeamArray<float>& t) {
    // A zero award prints as six blanks; any other award prints as two decimals in five places
    // after a space, so 3.5 becomes "  3.50".
    return [&t](int k) { return t(k) == 0 ? Blanks(6) : " " + Right(TwoDecimals(t(k)), 5); };
  };
  auto local = [blue](const TeamArray<int>& t) {
    return [&t, blue](int k) {
      if (t(k) == 0) return Blanks(5);
      // Blue points are held in hundredths, so 250 prints as " 2.50"; local points print as whole
      // numbers.
      return " " + Right(blue ? TwoDecimals(t(k) / 100.0) : std::to_string(t(k)), 4);
    };
  };
  // With per-strat detail, strat A always gets a column and B to D only where the flags show an
  // award.
  const std::array<bool, kStrats> green_strat{true, has.green_b, has.green_c, has.green_d};
  const std::array<bool, kStrats> local_strat{true, has.local_b, has.local_c, has.local_d};
  const std::string gp = RedPoints(ws) ? "Red" : "GP", lp = blue ? "BP" : "LP";
  if (has.green) {
    cols.push_back({"   " + gp + (gp == "GP" ? "s" : ""), false, green(mp.GreenPoints)});
    for (int st = 0; per_strat && st < kStrats; ++st) {
      if (!green_strat[static_cast<size_t>(st)]) continue;
      cols.push_back({"   GP" + std::string(1, static_cast<char>('A' + st)), false,
                      green(mp.GreenOf(st))});
    }
  }
  if (has.local) {
    cols.push_back({"  " + lp + "s", false, local(mp.LocalPoints)});
    for (int st = 0; per_strat && st < kStrats; ++st) {
      if (!local_strat[static_cast<size_t>(st)]) continue;
      cols.push_back({"  " + lp + std::string(1, static_cast<char>('A' + st)), false,
                      local(mp.LocalOf(st))});
    }
  }
}

bool ContinuousVPs(const EventRecord& ev) {
  // Only VP scale 6 under IMP-to-VP scoring counts as continuous, and only then do VPs keep two
  // decimals.
  return ev.VPScale == 6 && ev.ScoringMethod == kScoringImpsToVPs;
}

// A VP figure as the event shows them: two decimals for the continuous scale, else whole.
std::string Vps(const EventRecord& ev, double value, int whole_width, int decimal_width) {
  return ContinuousVPs(ev) ? Right(TwoDecimals(value), decimal_width)
                           : Right(Whole(value), whole_width);
}

std::string Joined(const std::vector<std::string>& names, bool csv) {
  std::string text;
  for (const auto& n : names) {
    // CSV output separates names with ";", so the joined names contain no comma.
    if (!text.empty()) text += csv ? ";" : ", ";
    text += n;
  }
  return text;
}

std::vector<int> PlayersWithNames(Workspace& ws, int team, int first, int last) {
  std::vector<int> players;
  for (int p = first; p <= last; ++p) {
    // Returns only players whose report name is not blank, in player-number order.
    if (!Trim(ReportPlayerName(ws, team, p)).empty()) players.push_back(p);
  }
  return players;
}

// The next-round assignment text of a team (18 blanks' worth when it has no opponent).
std::string NextAssignment(Workspace& ws, int next, int team) {
  const EventRecord& ev = ws.Current();
  RankingTables& rt = ws.Module<RankingTables>();
  const TeamRound& info = rt.TeamRoundInfo(next, team);
  // Empty when the team has no opponent; the caller pads it to the column width.
  if (info.Opponent == 0) return {};
  if (IsTrue(ev.Australian)) {
    std::string text = "  TEAM " + std::to_string(info.Opponent);
    // Australian events show only the opponent, e.g. "  TEAM 7", or "  TEAM 7/9 TRI" when there is
    // a second opponent.
    if (info.Opponent2 != 0) text += "/" + std::to_string(info.Opponent2) + " TRI";
    return text;
  }
  if (info.Triple) {
    return "NS " + info.MatchSection + "/" + info.Section2 + " " + std::to_string(info.Table) +
           " EW " + std::to_string(info.NextTripleTable) + "/" + std::to_string(info.Table2);
  }
  const TeamRound& opp = rt.TeamRoundInfo(next, info.Opponent);
  // Shows the team's section name, the opponent's section name from the opponent's own round info,
  // and the table.
  return info.SectionName + "/" + opp.SectionName + " " + std::to_string(info.Table);
}

// Last round of session k of a multi-session event (0 for k = 0).
int SessionLastRound(Workspace& ws, int k) {
  // Searches the components for PartNumber k; when none matches it also returns 0, so callers
  // subtract nothing.
  if (k <= 0) return 0;
  for (int i = 1, n = ComponentCount(ws); i <= n; ++i) {
    const EventRecord& c = ws.image.Event(ComponentAt(ws, i));
    if (c.PartNumber == k) return c.LastRound;
  }
  return 0;
}

int SessionOfRound(Workspace& ws, int round) {
  for (int i = 1, n = ComponentCount(ws); i <= n; ++i) {
    const EventRecord& c = ws.image.Event(ComponentAt(ws, i));
    if (round >= c.FirstRound && round <= c.LastRound) return c.PartNumber;
  }
  // A round outside every component counts as session 1.
  return 1;
}

// Teams at the tables of the section pair starting at `position` in round r (either side).
std::vector<bool> SectionTeams(Workspace& ws, int position, int r) {
  std::vector<bool> in(kMaxTeams + 1, false);
  // An out-of-range position yields no teams at all.
  if (position < 1 || position > ComponentCount(ws)) return in;
  const EventRecord& p = ws.image.Event(ComponentAt(ws, position));
  for (int t = 1; t <= kMaxTables && t <= p.TeamSlots; ++t) {
    for (int kind = 1; kind <= 2; ++kind) {
      // Both kinds of assignment at each table are read; team numbers outside 1..kMaxTeams are
      // ignored.
      int team = p.Assigns(t, r, kind);
      if (team >= 1 && team <= kMaxTeams) in[static_cast<size_t>(team)] = true;
    }
  }
  return in;
}

// A team's place within strat B, C or D: its place among the listed teams of that strat or a
// lower one, in ranking order, teams with equal totals sharing the place. A strat is left out
// when no more than two teams play in it.
struct StratPlaces {
  char letter = 'B';
  std::vector<int> place;  // by team number, 0 = not in the strat
};

std::vector<StratPlaces> PlacesWithinStrats(Workspace& ws, const std::vector<bool>& listed) {
  RankingTables& rt = ws.Module<RankingTables>();
  const int teams = static_cast<int>(listed.size()) - 1;
  auto level = [&](int k) {
    std::string s = ToUpper(ReportStratLevel(ws, k));
    char c = s.empty() ? 'A' : s[0];
    // An empty level counts as A.
    return c < 'A' || c > 'D' ? 'D' : c;  // any other letter counts as D
  };
  std::vector<StratPlaces> all;
  for (char strat : {'B', 'C', 'D'}) {
    StratPlaces sp{strat, std::vector<int>(listed.size(), 0)};
    int position = 0, group_place = 0;
    float group_total = 0;
    for (int j = 1; j <= teams; ++j) {
      int k = rt.RankOrder(j);
      // A team is in strat X when its level letter is X or later, so strat C's teams are a subset
      // of strat B's.
      if (k < 1 || k > teams || !listed[static_cast<size_t>(k)] || level(k) < strat) continue;
      float total = static_cast<float>(static_cast<double>(rt.TeamScore(k)) + rt.TeamCarry(k));
      ++position;
      // Teams next to each other in rank order with equal totals share a place: totals 50, 50, 40
      // give places 1, 1, 3.
      if (position == 1 || total != group_total) group_place = position;
      group_total = total;
      sp.place[static_cast<size_t>(k)] = group_place;
    }
    // Stops at the first strat with two or fewer teams; each later strat is a subset of it, so
    // none of them can have more.
    if (position <= 2) break;
    all.push_back(std::move(sp));
  }
  return all;
}

void PrintDirectorLine(Workspace& ws, ReportWriter& out) {
  const EventRecord& ev = ws.Current();
  std::string line;
  if (!ev.DirectorName.Get().empty()) line += "Director: " + ev.DirectorName.Get();
  if (!ev.ScorerName.Get().empty()) line += "  Scorer: " + ev.ScorerName.Get();
  if (!ev.RanksNote.Get().empty()) line += "  Note: " + ev.RanksNote.Get();
  if (line.empty()) return;
  out.Heading(4, line);
  // Text output gets a second blank line.
  out.Line();
  if (!out.html()) out.Line();
}

void PrintButler(Workspace& ws, ReportWriter& out, const RankRequest& rq, int at);

}  // namespace

void PrintRanks(Workspace& ws, ReportWriter& out, const RankRequest& rq, int at) {
  EventRecord& ev = ws.Current();
  RankingTables& rt = ws.Module<RankingTables>();
  MatchTables& mt = ws.Module<MatchTables>();
  const RankOptions& o = rq.options;
  const bool csv = out.format() == ReportFormat::kCsv;
  // A section number counts two positions in SectionSlots: section 1 is position 1, section 2 is
  // position 3.
  const int position = rq.section > 0 ? 2 * rq.section - 1 : 0;

  if (rq.headings) {
    PrintHeader(ws, out, rq.session, position, true);
    PrintDirectorLine(ws, out);
  }
  if (ev.ScoringMethod == kScoringButler) return PrintButler(ws, out, rq, at);

  // Selection.
  const int teams = ev.TeamCount > kMaxTeams ? kMaxTeams : ev.TeamCount;
  // Every team is listed unless a section is chosen; then only the teams seated in that section in
  // round at are listed.
  std::vector<bool> listed(static_cast<size_t>(teams) + 1, true);
  listed[0] = false;
  if (position > 0) {
    std::vector<bool> in = SectionTeams(ws, position, at);
    for (int k = 1; k <= teams; ++k) listed[static_cast<size_t>(k)] = in[static_cast<size_t>(k)];
  }
  std::string filter = ToUpper(Trim(o.filter));
  bool some_adjust = false, some_category = false;
  for (int k = 1; k <= teams; ++k) {
    // For vector<bool>, auto gives a reference proxy, so setting l also changes listed, which the
    // strat places and the row order read later.
    auto l = listed[static_cast<size_t>(k)];
    if (o.include_missing) {
      // Including missing teams clears their missing flag in RankingTables itself.
      rt.TeamMissing(k) = 0;
    } else if (rt.TeamMissing(k) != 0) {
      l = false;
    }
    // Adjustments are subtracted from every team's score, listed or not, before ranking.
    if (o.exclude_adjusts) rt.TeamScore(k) -= rt.TeamAdjust(k);
    if (l && !filter.empty()) {
      std::string cat = ToUpper(ReportCategory(ws, k));
      // The team's category must appear within the filter text: filter "AB" keeps categories A, B
      // and AB. A team without a category is dropped.
      l = !cat.empty() && filter.find(cat) != std::string::npos;
    }
    if (!l) {
      // An unlisted team's score is overwritten with kUnrankedScore before GetRanks runs.
      rt.TeamScore(k) = kUnrankedScore;
      continue;
    }
    if (rt.TeamAdjust(k) != 0) some_adjust = true;
    if (!ReportCategory(ws, k).empty()) some_category = true;
  }
  const bool show_adjust = !o.exclude_adjusts && some_adjust;
  GetRanks(ws, 1, teams);
  std::vector<std::string> prizes;
  if (o.prizes) {
    // Categories are set first; SetPrizes returns prize codes indexed by team number.
    SetArrayCategory(ws);
    prizes = SetPrizes(ws, teams);
  }
  // Allocated even when NBO numbers are not asked for; SetArrayNBO fills it, and the ranks it
  // fills as well are not used here.
  auto numbers = std::make_unique<PlayerNumbers>();
  if (o.nbo_numbers) {
    auto ranks = std::make_unique<PlayerRanks>();
    SetArrayNBO(ws, 1, teams, *numbers, *ranks);
  }
  const MasterpointColumns mp_cols = o.masterpoints ? SetMPs(ws, 1, teams) : MasterpointColumns{};

  // Title.
  RoundCompletion status = RoundComplete(ws, at);
  // A section report or a fully scored round reads "after Round"; otherwise the title counts the
  // scores still outstanding.
  std::string title = (position > 0 || status.complete)
                          ? "RANKINGS after Round " + std::to_string(at)
                          : "RANKINGS - Round " + std::to_string(at) + " awaiting " +
                                std::to_string(status.outstanding) + " scores";
  ReportStyle style = GetReportStyle(ws);
  OpenHTMLTable(ws, out, true);
  out.Caption(title);
  if (out.html()) {
    out.Line();
  } else {
    out.Line();
    out.Line();
  }

  // Columns.
  const bool continuous = ContinuousVPs(ev);
  const bool multi = ev.EventKind == kKindMultiSession;
  const int session_now = multi ? SessionOfRound(ws, at) : 1;
  std::vector<Column> cols;
  cols.push_back({"Rank", false, [&](int k) {
                    int place = rt.TeamPlace(k);
                    // A shared place carries "=": place 3 held by two teams prints "  3=".
                    return Right(place, 3) + (rt.PlaceSize(place) >= 2 ? "=" : " ");
                  }});
  cols.push_back({" Team", false, [](int k) { return " " + Right(k, 4); }});
  if (some_category) {
    cols.push_back({" Caty", false, [&](int k) { return " " + Right(ReportCategory(ws, k), 4); }});
  }
  const bool stratified = IsTrue(ev.Stratified);
  if (stratified) {
    cols.push_back(
        {" St", false, [&](int k) { return " " + Left(ReportStratLevel(ws, k), 1) + " "; }});
  }
  std::vector<StratPlaces> strat_places;
  if (stratified && o.strat_awards) {
    strat_places = PlacesWithinStrats(ws, listed);
    for (size_t i = 0; i < strat_places.size(); ++i) {
      cols.push_back({std::string("  ") + strat_places[i].letter, false, [&, i](int k) {
                        int place = strat_places[i].place[static_cast<size_t>(k)];
                        return place > 0 ? Right(place, 3) : Blanks(3);
                      }});
    }
  }
  if (o.team_name_only) {
    cols.push_back({" Name   " + Blanks(21), true,
                    [&](int k) { return " " + Left(ReportTeamName(ws, k), 27); }});
  } else {
    cols.push_back({" Names  " + Blanks(64), true, [&, csv](int k) {
                      std::string text;
                      if (IsTrue(ev.TeamNamesEnabled)) {
                        text = ReportTeamName(ws, k);
                      } else {
                        std::vector<std::string> names;
                        // Without team names, the Names cell lists players 1 to 4 and the rest
                        // follow on extra rows.
                        for (int p : PlayersWithNames(ws, k, 1, 4)) {
                          names.push_back(ReportPlayerName(ws, k, p));
                        }
                        text = Joined(names, csv);
                      }
                      return " " + Left(Cut(text, 70), 70);
                    }});
  }
  const bool carry = rt.CarryExists;
  cols.push_back(
      {ev.ScoringMethod == kScoringPointABoard ? " Points" : "    VPs", false, [&](int k) {
         // When carried-forward VPs exist, this column holds the score alone and the C/F and Total
         // columns follow; otherwise it shows score plus carry.
         double v = carry ? rt.TeamScore(k) : rt.TeamScore(k) + rt.TeamCarry(k);
         return " " + Vps(ev, v, 6, 6);
       }});
  if (carry) {
    cols.push_back({"    C/F", false, [&](int k) {
                      return rt.TeamCarry(k) == 0 ? Blanks(7) : Vps(ev, rt.TeamCarry(k), 7, 7);
                    }});
    cols.push_back({"   Total", false,
                    [&](int k) { return " " + Vps(ev, rt.TeamScore(k) + rt.TeamCarry(k), 7, 7); }});
  }
  if (o.boards_played) {
    cols.push_back({" Bds", false, [&](int k) { return " " + Right(mt.RoundBoards(at, k), 3); }});
  }
  auto match_cell = [&](int r) {
    return [&, r](int k) {
      // An unfinished match shows "--" in the width of the VP cells.
      if (mt.MatchUnfinished(r, k) != 0) return Right("--", continuous ? 6 : 4);
      return Vps(ev, mt.RoundVPs(r, k), 4, 6);
    };
  };
  auto match_title = [&](int r) { return Right(" M" + std::to_string(r), continuous ? 6 : 4); };
  if (o.session_scores && multi && rq.session == 0) {
    for (int s = 1; s <= ev.PartCount && s <= kMaxSessions; ++s) {
      cols.push_back(
          {Right(" Sess" + std::to_string(s), 7), false, [&, s](int k) {
             // Example, sessions ending at rounds 4, 8 and 12 with at = 6: Sess1 is the cumulative
             // VPs at 4, Sess2 those at 6 less those at 4, and Sess3 is blank because lprev 8 is
             // not before 6.
             int lk = SessionLastRound(ws, s), lprev = SessionLastRound(ws, s - 1);
             double v;
             if (lk <= at) {
               v = rt.CumulativeVPs(lk, k) - (lprev > 0 ? rt.CumulativeVPs(lprev, k) : 0);
             } else if (lprev < at) {
               v = rt.CumulativeVPs(at, k) - (lprev > 0 ? rt.CumulativeVPs(lprev, k) : 0);
             } else {
               return Blanks(7);
             }
             return continuous ? " " + Right(TwoDecimals(v), 6) : "  " + Right(Whole(v), 5);
           }});
    }
  }
  if (o.session_cf) {
    // Match columns start at the first round of the session holding at; SessCF holds the
    // cumulative VPs at the end of the previous session.
    int first = multi ? SessionLastRound(ws, session_now - 1) + 1 : 1;
    if (multi && session_now > 1) {
      int prev = SessionLastRound(ws, session_now - 1);
      cols.push_back({" SessCF", false,
                      [&, prev](int k) { return Vps(ev, rt.CumulativeVPs(prev, k), 7, 7); }});
    }
    for (int r = first; r <= at; ++r) cols.push_back({match_title(r), false, match_cell(r)});
  }
  if (o.match_scores) {
    for (int r = 1; r <= at; ++r) cols.push_back({match_title(r), false, match_cell(r)});
  }
  if (o.latest_match) cols.push_back({match_title(at), false, match_cell(at)});
  if (show_adjust) {
    cols.push_back({"    Adj", false, [&](int k) {
                      if (rt.TeamAdjust(k) == 0) return Blanks(7);
                      return " " + Vps(ev, rt.TeamAdjust(k), 6, 6);
                    }});
  }
  if (o.tie_break) {
    cols.push_back({" SwissPts", false,
                    [&](int k) { return " " + Right(TwoDecimals(rt.TieBreakPoints(k)), 8); }});
  }
  if (o.imp_quotient) {
    cols.push_back({" ImpQuotn", false,
                    [&](int k) { return " " + Right(TwoDecimals(rt.ImpQuotient(k)), 8); }});
  }
  if (o.wins_draws) {
    cols.push_back({" Win", false, [&](int k) { return " " + Right(rt.MatchWins(k), 3); }});
    cols.push_back({" Draw", false, [&](int k) { return " " + Right(rt.MatchDraws(k), 4); }});
  }
  if (o.prizes) {
    cols.push_back({" Prize", false, [&](int k) {
                      const size_t index = static_cast<size_t>(k);
                      const std::string code =
                          index < prizes.size() ? prizes[index] : std::string();
                      // A team without a prize keeps the column's width, so later columns align.
                      if (code.empty()) return Blanks(6);
                      // A code starting with a digit is prefixed with "Q"; a team without a prize
                      // gets six blanks.
                      if (std::isdigit(static_cast<unsigned char>(code[0])) != 0)
                        return Blanks(4) + Right("Q" + code, 2);
                      return Blanks(5) + Right(code, 1);
                    }});
  }
  if (o.masterpoints) AddMasterpointColumns(ws, cols, mp_cols, stratified && o.strat_awards);
  if (o.nbo_numbers) {
    for (int p = 1; p <= 4; ++p) {
      cols.push_back({"  MemNo", false, [&, p, csv](int k) {
                        // In text output the numbers after the first are joined with "/"; CSV and
                        // HTML give each number its own cell with no separator.
                        std::string sep = p == 1 ? " " : (csv || out.html() ? "" : "/");
                        return sep + Right((*numbers)(p, k), 6);
                      }});
    }
  }
  const int next = at + 1;
  // Reads the next round's assignments that ReportRanks loaded with SetArrayTeam.
  if (o.next_assigns && next <= ev.LastAssignedRound && next <= kMaxRounds) {
    cols.push_back({Left("  R" + std::to_string(next) + "-Assignment", 18), true, [&, next](int k) {
                      std::string text = NextAssignment(ws, next, k);
                      return text.empty() ? Blanks(18) : "  " + Left(text, 24);
                    }});
  }

  // Title row.
  out.RowStart(style.table_colour);
  for (const auto& c : cols) {
    if (c.left) {
      out.HeaderCellLeft(c.title);
    } else {
      out.HeaderCell(c.title);
    }
  }
  // Width of the title row, taken before it is written, used for the closing rule of "=" in text
  // output.
  size_t rule = out.header().size();
  if (out.html()) {
    out.RowEnd();
  } else {
    out.WriteHeaderLine();
  }

  // Rows.
  std::vector<int> order;
  for (int j = 1; j <= teams; ++j) {
    // team_order lists teams by number instead of by rank; only listed teams get rows.
    int k = o.team_order ? j : rt.RankOrder(j);
    if (k >= 1 && k <= teams && listed[static_cast<size_t>(k)]) order.push_back(k);
  }
  bool column_colour = true;
  for (int k : order) {
    // Row colours alternate between teams, and a team's extra name rows use its colour.
    const std::string& colour = column_colour ? style.column_colour : style.row_colour;
    column_colour = !column_colour;
    out.RowStart(colour);
    for (const auto& c : cols) {
      if (c.left) {
        out.CellLeft(c.cell(k));
      } else {
        out.Cell(c.cell(k));
      }
    }
    out.RowEnd();
    if (o.team_name_only) continue;
    // With team names shown, every named player goes on the extra rows; without them, players 1 to
    // 4 are already in the Names cell, so the rows start at 5.
    int first = IsTrue(ev.TeamNamesEnabled) ? 1 : 5;
    std::vector<int> players = PlayersWithNames(ws, k, first, kMaxPlayers);
    // Each extra row holds up to four names, after blank cells for the leading columns.
    for (size_t i = 0; i < players.size(); i += 4) {
      std::vector<std::string> names;
      for (size_t j = i; j < i + 4 && j < players.size(); ++j) {
        names.push_back(ReportPlayerName(ws, k, players[j]));
      }
      out.RowStart(colour);
      out.Cell(Blanks(10));
      out.Cell("");
      if (some_category) out.Cell(Blanks(5));
      if (stratified) out.Cell(Blanks(3));
      out.CellLeft(Joined(names, csv));
      out.Cell("");
      out.RowEnd();
    }
  }
  if (out.html()) {
    out.Line("</TABLE>");
  } else {
    out.Line(std::string(rule, '='));
  }
}

namespace {

void PrintButler(Workspace& ws, ReportWriter& out, const RankRequest& rq, int at) {
  EventRecord& ev = ws.Current();
  RankingTables& rt = ws.Module<RankingTables>();
  const int position = rq.section > 0 ? 2 * rq.section - 1 : 0;
  // One entry per player slot: entry e is player (e-1) % kMaxPlayers + 1 of team (e-1) /
  // kMaxPlayers + 1.
  const int entries = (ev.TeamCount > kMaxTeams ? kMaxTeams : ev.TeamCount) * kMaxPlayers;
  std::vector<bool> in;
  if (position > 0) in = SectionTeams(ws, position, at);
  for (int e = 1; e <= entries; ++e) {
    int team = (e - 1) / kMaxPlayers + 1;
    // With a section chosen, each entry of a team not seated there is set to kUnrankedScore before
    // ranking.
    if (position > 0 && !in[static_cast<size_t>(team)]) rt.TeamScore(e) = kUnrankedScore;
  }
  GetRanks(ws, 1, entries);
  ReportStyle style = GetReportStyle(ws);
  OpenHTMLTable(ws, out, true);
  out.Caption("RANKINGS after Round " + std::to_string(at));
  out.Line();
  if (!out.html()) out.Line();
  const bool sessions =
      rq.options.session_scores && ev.EventKind == kKindMultiSession && rq.session == 0;
  out.RowStart(style.table_colour);
  out.HeaderCell("Rank");
  out.HeaderCell(" Player");
  out.HeaderCellLeft(" Names" + Blanks(40));
  if (sessions) {
    for (int s = 1; s <= ev.PartCount && s <= kMaxParts; ++s) {
      out.HeaderCell(Right(" Sess" + std::to_string(s), 8));
    }
  }
  out.HeaderCell("   XImps");
  out.HeaderCell("  Boards");
  out.HeaderCell(" XImps/Bd");
  size_t rule = out.header().size();
  if (out.html()) {
    out.RowEnd();
  } else {
    out.WriteHeaderLine();
  }
  for (int j = 1; j <= entries; ++j) {
    int e = rt.RankOrder(j);
    if (e < 1 || e > entries) continue;
    int team = (e - 1) / kMaxPlayers + 1, player = (e - 1) % kMaxPlayers + 1;
    int boards = rt.PlayerBoards(player, team);
    // Entries with no boards played, or ranked out by section, get no row.
    if (boards < 1 || rt.TeamScore(e) == kUnrankedScore) continue;
    int place = rt.TeamPlace(e);
    out.RowStart(style.row_colour);
    out.Cell(Right(place, 3) + (rt.PlaceSize(place) >= 2 ? "=" : " "));
    out.Cell(" " + Right(team, 3) + "/" + Left(std::to_string(player), 2));
    out.CellLeft(" " + Left(ReportPlayerName(ws, team, player), 45));
    if (sessions) {
      for (int s = 1; s <= ev.PartCount && s <= kMaxParts; ++s) {
        out.Cell(" " + Right(TwoDecimals(rt.PlayerPartIMPs(player, team, s)), 7));
      }
    }
    out.Cell(" " + Right(TwoDecimals(rt.PlayerIMPs(player, team)), 7));
    out.Cell(Blanks(5) + Right(boards, 3));
    out.Cell(" " + Right(TwoDecimals(rt.TeamScore(e)), 6));
    out.RowEnd();
  }
  if (out.html()) {
    out.Line("</TABLE>");
  } else {
    out.Line(std::string(rule, '='));
  }
}

}  // namespace

bool ReportRanks(Workspace& ws, const RankRequest& rq) {
  // restricted records whether SetSession narrowed the session list, so that the catch block can
  // restore it.
  ReportWriter out(WritingMode(rq.format));
  bool restricted = false;
  try {
    EventRecord& ev = ws.Current();
    out.Open(rq.path, rq.append);
    // Appended output gets no HTML header or event heading.
    if (!rq.append) {
      if (out.html()) {
        PrintHTMHeader(ws, out, "Ranks", rq.refresh);
        if (rq.headings) {
          out.Heading(2, Trim(ws.EventHeading));
          out.Line();
        }
      } else if (rq.headings) {
        out.Line(ws.EventHeading);
      }
    }
    if (out.html()) {
      // Club print writes a Ranks anchor with links to the Travellers and MatchScores anchors on
      // the same page.
      if (rq.club_print) {
        out.Line("<h2><b><a name=Ranks>Ranks</a>&nbsp;&nbsp;&nbsp;&nbsp;</b></h2>");
        out.Line("<a href='#Travellers'>Travellers</a>&nbsp;&nbsp;&nbsp;&nbsp;");
        out.Line("<a href='#MatchScores'>MatchScores</a>");
        out.Line("<br>");
      } else if (rq.headings) {
        out.Heading(2, "Ranks");
        out.Line();
      }
    }
    RankOptions options = rq.options;
    // An emptied note clears the stored one.
    if (options.note && Trim(*options.note) != ev.RanksNote.Get()) {
      ev.RanksNote = Trim(*options.note);
      BackupEvent(ws, ws.CurrentEvent);
    }
    if (options.masterpoints && Trim(ev.MPScaleCode.Get()) == "No") {
      ws.ui.Message("Warning - No MP Scale specified");
      // Only this report's copy of the options loses masterpoints.
      options.masterpoints = false;
    }
    MatchTables& mt = ws.Module<MatchTables>();
    std::optional<OmitUnfinishedMatches> omit;
    // The guard lives until the end of the try block, so it covers both PrintRanks passes.
    if (options.omit_unfinished) omit.emplace(mt);

    int low = 1;
    // Round 0 means the last assigned round. A session request uses its component's rounds
    // instead, and the result is then clamped to 1..kMaxRounds.
    int at = rq.round == 0 ? ev.LastAssignedRound : rq.round;
    const EventRecord* session_comp = nullptr;
    if (rq.session > 0) {
      for (int i = 1, n = ComponentCount(ws); i <= n; ++i) {
        const EventRecord& c = ws.image.Event(ComponentAt(ws, i));
        if (c.PartNumber == rq.session) {
          session_comp = &c;
          break;
        }
      }
      if (session_comp != nullptr) {
        low = session_comp->FirstRound;
        at = session_comp->LastRound;
      }
    }
    if (at > kMaxRounds) at = kMaxRounds;
    if (at < 1) at = 1;
    // PrintRanks ranks and prints from these totals, so they must be computed first.
    GetTotals(ws, low, at, false, true);
    // Strats not fixed by hand follow the players' own levels (names combined by GetTotals).
    if (IsTrue(ev.Stratified) && ev.StratsFixed != -1) SetDefaultStrats(ws, false);
    if (session_comp != nullptr) GetRankVPs(ws, session_comp->FirstRound, session_comp->LastRound);
    if (options.next_assigns && at + 1 <= kMaxRounds) SetArrayTeam(ws, at + 1);

    RankRequest body = rq;
    body.options = options;
    if (rq.section > 0 && ev.EventKind == kKindMultiSession) {
      // A section report of a multi-session event narrows the session list to the session holding
      // at; the list is restored after printing or in the catch block.
      SetSession(ws, SessionOfRound(ws, at));
      restricted = true;
    }
    PrintRanks(ws, out, body, at);
    if (rq.ximp_pairs) {
      // The players' cross-IMP ranking follows the teams' ranking, under the same headings.
      ButlerMode butler(ws);
      CrossImpLists lists(ws);
      GetTotals(ws, low, at, false, true);
      body.headings = false;
      out.Line();
      PrintRanks(ws, out, body, at);
    }
    if (restricted) {
      RestoreFullSessionList(ws);
      restricted = false;
    }
    if (rq.headings) PrintFooter(ws, out);
    // Club print with line print ends with a hard break, and club print alone writes no ending;
    // any other report closes its HTML.
    if (rq.club_print && rq.line_print) {
      out.HardBreak();
    } else if (!rq.club_print) {
      EndHTML(out);
    }
    out.Close();
    return true;
  } catch (...) {
    if (restricted) RestoreFullSessionList(ws);
    ReportCurrentError(ws.ui, "ReportRanks", kForm, true);
    // An exception from Close is swallowed so that false is still returned after the error is
    // reported.
    try {
      out.Close();
    } catch (...) {
    }
    return false;
  }
}

}  // namespace swiss
