/*
 * Writes the round assignment report, showing the tables and opponents of the teams for one round
 * or for each assigned round. ReportAssigns opens the writer and adds the HTML header. For each
 * round it sets the session scope of a multi-session event, then calls PrintAssigns. PrintAssigns
 * splits the round into blocks (overall or per pair of sections) and lists either one line per
 * table (condensed) or one line per team with rank, total, names, place and opponent.
 * WriteCurrentAssigns and WriteAllAssigns both write Assigns.txt; the second writes the opponent
 * history and each session's movement.
 */
#include "reports/assigns_report.h"

#include <algorithm>
#include <vector>

#include "admin/settings_catalogue.h"
#include "app/error.h"
#include "app/text.h"
#include "reports/history_report.h"
#include "reports/movement_report.h"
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

// Where the team goes: its table and rooms. In an Australian movement the team's North-South pair
// stays at its own table and its East-West pair goes to the opponent's.
std::string WhereText(Workspace& ws, int r, int team, const std::vector<int>& links) {
  RankingTables& rt = ws.Module<RankingTables>();
  const TeamRound& info = rt.TeamRoundInfo(r, team);
  if (info.Triple) {
    return "NS " + info.MatchSection + "/" + info.Section2 + " " + std::to_string(info.Table) +
           " EW " + std::to_string(info.NextTripleTable) + "/" + std::to_string(info.Table2);
  }
  if (IsTrue(ws.Current().Australian)) {
    auto table = [&](int k) {
      // A team beyond the links list keeps its own number as its table. Example: with links[5] = 3
      // and links shorter than 9, team 5 against team 8 reads "NS Table 3 / EW Table 8".
      return std::to_string(k < static_cast<int>(links.size()) ? links[k] : k);
    };
    return "NS Table " + table(team) + " / EW Table " + table(info.Opponent);
  }
  // Otherwise the text names the team's table, its own match section for North-South and the
  // opponent's for East-West.
  const TeamRound& opp = rt.TeamRoundInfo(r, info.Opponent);
  return "Table " + std::to_string(info.Table) + " NS " + info.MatchSection + " / EW " +
         opp.MatchSection;
}

std::string OpponentText(const TeamRound& info) {
  std::string text = std::to_string(info.Opponent);
  // Example: opponents 4 and 9 read "4/9 TRI".
  if (info.Opponent2 != 0) text += "/" + std::to_string(info.Opponent2) + " TRI";
  return text;
}

std::string NameText(Workspace& ws, int team, bool team_names_only) {
  if (team_names_only) return TeamLabel(ws, team);
  std::string names;
  int n = 0;
  for (const auto& name : SquadNames(ws, team)) {
    // Takes at most the first four squad names, joined with commas and cut to 72 characters.
    if (++n > 4) break;
    names += (names.empty() ? "" : ",") + name;
  }
  return Cut(names, 72);
}

struct Block {
  std::string title;           // "Overall" or "Sections A / B"
  std::vector<int> positions;  // the primaries it lists
};

std::vector<Block> Blocks(Workspace& ws, const AssignsRequest& rq, int r) {
  std::vector<Block> blocks;
  std::vector<int> positions = SectionPositions(ws, rq.section);
  std::vector<int> in_round;
  for (int p : positions) {
    const EventRecord& e = ws.image.Event(ComponentAt(ws, p));
    // Only sections whose event covers round r take part; when none does, the round prints
    // nothing.
    if (r >= e.FirstRound && r <= e.LastRound) in_round.push_back(p);
  }
  const EventRecord& ev = ws.Current();
  // There is one Overall block only when all sections are asked for, more than one takes part and
  // the round's draw scope is 1. Otherwise each position gets its own block, titled with its
  // section and the next one's, since each position stands for the pair p and p + 1.
  if (rq.section == 0 && in_round.size() > 1 && ev.RoundDrawScope(r) == 1) {
    return {{"Overall", in_round}};
  }
  for (int p : in_round) {
    blocks.push_back({"Sections " + ws.image.Event(ComponentAt(ws, p)).SectionName.Get() + " / " +
                          ws.image.Event(ComponentAt(ws, p + 1)).SectionName.Get(),
                      {p}});
  }
  return blocks;
}

}  // namespace

void PrintAssigns(Workspace& ws, ReportWriter& out, const AssignsRequest& rq, int r, int format) {
  RankingTables& rt = ws.Module<RankingTables>();
  // The number of columns the title rows span: 11 when condensed, 7 otherwise.
  const int columns = rq.condensed ? 11 : 7;
  const bool scroll = format == kFormatScrollAssigns || format == kFormatScrollText;
  const int per_page = ws.settings.GetInt(setting::kAssignsPerPage);
  // Rank and total columns appear only from round 2 on, so the totals call runs first, for rounds
  // 1 to r - 1.
  if (r > 1) GetTotals(ws, 1, r - 1, false, true);
  SetArrayTeam(ws, r);
  ReportStyle style = GetReportStyle(ws);
  if (out.html() && format == kFormatScrollAssigns) {
    out.Line(
        "<MARQUEE SCROLLAMOUNT=\"2\" SCROLLDELAY=\"20\" ONMOUSEDOWN=this.stop() "
        "ONMOUSEUP=this.start() TRUESPEED=TRUE ALIGN=MIDDLE DIRECTION=UP HEIGHT=100% "
        "WIDTH='100%' >");
  }
  int entries = 0;
  for (const Block& block : Blocks(ws, rq, r)) {
    OpenHTMLTable(ws, out, false);
    std::vector<std::string> titles;
    if (!scroll) titles.push_back(Trim(ws.EventHeading));
    titles.push_back("ROUND " + std::to_string(r) + " ASSIGNMENTS");
    titles.push_back(block.title);
    for (const auto& t : titles) {
      out.RowStart(style.table_colour);
      out.SpanTitleLeft(t, columns);
      out.RowEnd();
    }
    if (!out.html()) out.Line();
    if (!rq.condensed) {
      out.RowStart(style.table_colour);
      out.TitleCell("Team");
      if (r > 1) {
        out.TitleCell(" Rank");
        out.TitleCell("  Total");
      }
      if (out.html()) {
        out.Write("<TH ALIGN=LEFT COLSPAN=4>Names</TH>");
      } else {
        out.TitleCellLeft("  Names");
      }
      out.RowEnd();
    }
    // entries carries across blocks. With line printing and 20 per page, a soft break follows the
    // 20th, 40th and later lines of the whole round; a setting of 0 turns breaks off.
    auto soft_break = [&] {
      if (rq.line_print && per_page > 0 && ++entries % per_page == 0) out.SoftBreak();
    };
    if (rq.condensed) {
      // One line per table: its place and both teams.
      for (int position : block.positions) {
        const EventRecord& p = ws.image.Event(ComponentAt(ws, position));
        for (int t = 1; t <= p.TeamSlots && t <= kMaxTables; ++t) {
          int h = p.Assigns(t, r, 1), a = p.Assigns(t, r, 2);
          // Tables without both a home and an away team are skipped.
          if (h == 0 || a == 0) continue;
          out.RowStart(style.row_colour);
          // The home team sits North-South in the first section named above. An Australian match
          // is played at both teams' own tables: no single table to name.
          out.CellLeft(IsTrue(ws.Current().Australian) ? Blanks(9)
                                                       : Left("Table " + std::to_string(t), 9));
          out.Cell(Right(h, 4));
          out.CellLeft(" " + Left(NameText(ws, h, true), 28));
          out.Cell("  v " + Right(a, 4));
          out.CellLeft(" " + Left(NameText(ws, a, true), 28));
          out.RowEnd();
          soft_break();
        }
      }
    } else {
      // Marks each team seated as home team, in either section of the pair, at a table that also
      // has an away team. Only marked teams are listed, in team-number order.
      std::vector<bool> listed(kMaxTeams + 1, false);
      for (int position : block.positions) {
        for (int i : {position, position + 1}) {
          const EventRecord& e = ws.image.Event(ComponentAt(ws, i));
          for (int t = 1; t <= e.TeamSlots && t <= kMaxTables; ++t) {
            int h = e.Assigns(t, r, 1);
            if (h >= 1 && h <= kMaxTeams && e.Assigns(t, r, 2) != 0) listed[h] = true;
          }
        }
      }
      // Squad names may run past 28 characters: the column takes the longest.
      size_t name_width = 28;
      for (int team = 1; team <= kMaxTeams; ++team) {
        // Example: a 35-character squad string widens the name column of every line to 35.
        if (listed[team])
          name_width = std::max(name_width, NameText(ws, team, rq.team_names_only).size());
      }
      std::vector<int> links = AustralianLinks(ws, SessionHoldingRound(ws, r));
      for (int team = 1; team <= kMaxTeams; ++team) {
        if (!listed[team]) continue;
        const TeamRound& info = rt.TeamRoundInfo(r, team);
        if (info.Opponent == 0) continue;
        out.RowStart(style.row_colour);
        out.Cell(Right(team, 4));
        if (r > 1) {
          out.Cell(" " + Right(rt.TeamPlace(team), 4));
          // The total is the VPs through the previous round plus the team's adjustment.
          out.Cell(" " + Right(Figure(rt.CumulativeVPs(r - 1, team) + rt.TeamAdjust(team)), 6));
        }
        out.CellLeft(" " +
                     Left(NameText(ws, team, rq.team_names_only), static_cast<int>(name_width)));
        out.CellLeft(" " + Left(WhereText(ws, r, team, links), 28));
        out.CellLeft(" v TEAM " + Left(OpponentText(info), 11));
        out.RowEnd();
        soft_break();
      }
    }
    out.CloseTable();
    out.Line();
  }
  if (out.html() && format == kFormatScrollAssigns) out.Line("</MARQUEE>");
}

bool ReportAssigns(Workspace& ws, const AssignsRequest& rq) {
  ReportWriter out(WritingMode(rq.format));
  try {
    const EventRecord& ev = ws.Current();
    out.Open(rq.path);
    if (out.html()) PrintHTMHeader(ws, out, "Assignments", rq.format == kFormatScrollAssigns);
    std::vector<int> rounds;
    if (rq.round > 0) {
      rounds.push_back(rq.round);
    } else {
      // Round 0 means every round from 1 to LastAssignedRound, capped at kMaxRounds.
      for (int r = 1; r <= ev.LastAssignedRound && r <= kMaxRounds; ++r) rounds.push_back(r);
    }
    bool first = true;
    for (int r : rounds) {
      // With line printing, each round after the first starts a new page.
      if (rq.line_print && !first) out.HardBreak();
      first = false;
      // The scope lasts for one round: a multi-session event reads the session holding round r,
      // any other event session 0.
      SessionScope scope(ws, ev.EventKind == kKindMultiSession ? SessionHoldingRound(ws, r) : 0);
      PrintAssigns(ws, out, rq, r, rq.format);
    }
    EndHTML(out);
    out.Close();
    return true;
  } catch (...) {
    ReportCurrentError(ws.ui, "ReportAssigns", kForm, true);
    // Close errors are swallowed so that the first error remains the one reported; the caller gets
    // false.
    try {
      out.Close();
    } catch (...) {
    }
    return false;
  }
}

std::string WriteCurrentAssigns(Workspace& ws, int round) {
  AssignsRequest rq;
  // The name is fixed in the reports folder and shared with WriteAllAssigns, so each overwrites
  // the other's file.
  rq.path = ws.startup.ReportsFolder + "Assigns.txt";
  rq.round = round;
  rq.team_names_only = true;
  return ReportAssigns(ws, rq) ? rq.path : std::string();
}

std::string WriteAllAssigns(Workspace& ws) {
  std::string path = ws.startup.ReportsFolder + "Assigns.txt";
  ReportWriter out(ReportFormat::kText);
  try {
    out.Open(path);
    out.Line(ws.EventHeading);
    out.Line();
    SetOpponents(ws);
    PrintHistoryOpps(ws, out);
    out.Line();
    out.Line();
    // Each session's movement follows under its own session scope, for every section position.
    for (int session : ReportSessions(ws, 0)) {
      SessionScope scope(ws, session);
      for (int position : SectionPositions(ws, 0)) PrintMovement(ws, out, position, false);
    }
    out.Close();
    return path;
  } catch (...) {
    ReportCurrentError(ws.ui, "cmdShowAllAssigns_Click", "frmAssignments", true);
    try {
      out.Close();
    } catch (...) {
    }
    return {};
  }
}

}  // namespace swiss
