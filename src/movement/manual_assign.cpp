/*
 * Builds the manual-assignment grid of a round from the stored assignments and, when the grid is
 * submitted, checks every cell, writes a text report of teams seated twice, pairs that met before
 * and teams left out, and after a Yes stores the pairs. AssignmentRows and SetManualAssignments
 * must walk the primary sections in the same order and with the same cap on tables, since the
 * second maps row indexes back to sections by counting each section's tables. Stored pairs go to
 * the primary section and, swapped or rotated, to its partner section, together with the board
 * cells, the last assigned round and an event backup.
 */
#include "movement/manual_assign.h"

#include <fmt/format.h>

#include <cmath>
#include <fstream>
#include <map>

#include "app/error.h"
#include "app/text.h"
#include "movement/pairing.h"
#include "movement/round_status.h"
#include "movement/section_layout.h"
#include "movement/swiss_draw.h"
#include "store/lifecycle.h"

namespace swiss {
namespace {

// Pads with spaces on the right up to width; a string already that long or longer comes back
// unchanged.
std::string Left(std::string s, size_t width) {
  return s.size() >= width ? s : s + std::string(width - s.size(), ' ');
}

// Gives VPs with at most two decimals and no trailing zeros: 12.50 gives "12.5", 3.00 gives "3",
// and a tiny negative that formats as "-0.00" ends as "0".
std::string VPsText(double vps) {
  std::string s = fmt::format("{:.2f}", vps);
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}

// One typed row as team numbers, where 0 stands for a blank cell.
struct Parsed {
  int home = 0, away = 0;
  int triple = -1;  // index of the triple the row belongs to; -1 none
};

}  // namespace

std::string AssignReportPath(Workspace& ws) { return ws.startup.DataFolder + "/AssignReport.txt"; }

std::vector<AssignRow> AssignmentRows(Workspace& ws, int round) {
  std::vector<AssignRow> rows;
  const EventRecord& control = ws.Current();
  const bool australian = IsTrue(control.Australian);
  const EventLayout layout = EventLayout::Build(ws);
  // Tables per session. Both the divisor and the quotient are held at 1 or more, because the
  // quotient is used as a modulus below.
  const int per_session =
      std::max(1, control.SectionSlotCount / std::max<int>(1, control.PartCount));
  // Only primary records make rows; their partner sections get their pairs mirrored when the grid
  // is stored.
  for (const auto& rec : layout.RecordsContaining(ws, round)) {
    if (!rec.primary) continue;
    const EventRecord& ev = ws.image.Event(rec.slot);
    const std::string name = ev.SectionName.Get();
    const std::string mirror = rec.partner > 0 ? ws.image.Event(rec.partner).SectionName.Get() : "";
    const int triple_first = ev.TripleFirstTable(round);
    for (int t = 1; t <= std::min<int>(ev.TeamSlots, kMaxTables); ++t) {
      AssignRow row;
      row.primary_slot = rec.slot;
      row.table = t;
      const int home = ev.Assigns(t, round, 1), away = ev.Assigns(t, round, 2);
      const bool in_triple = triple_first > 0 && t >= triple_first && t <= triple_first + 2;
      if (australian) {
        int away_part = away;
        if (in_triple) {
          // In an Australian triple the away number shown is one above TeamCount. For example,
          // position % per_session = 1, TeamCount 20 and the triple's second table give w = 1 and
          // a label of 20 + 3 + 2 - 3 = 22.
          const int w = static_cast<int>(std::nearbyint((rec.position % per_session + 1) / 2.0));
          away_part = control.TeamCount + 3 * w + (t - triple_first + 1) - 3;
        }
        row.label = name + " - " + std::to_string(home) + "/" + std::to_string(away_part);
      } else {
        // Otherwise the label is the trimmed first five characters of the section name and of its
        // partner's name, followed by the table number.
        row.label = Trim(name.substr(0, std::min<size_t>(5, name.size()))) + "/" +
                    Trim(mirror.substr(0, std::min<size_t>(5, mirror.size()))) + " " +
                    std::to_string(t);
      }
      if (in_triple) {
        // Any TripleKind other than 2 is shown as a long triple.
        row.triple_kind = ev.TripleKind(round) == 2 ? 2 : 1;
        row.label += row.triple_kind == 2 ? " SHORT" : " LONG";
      }
      // Column 3 of the stored assignment holds the table's first board.
      row.first_board = ev.Assigns(t, round, 3);
      row.ns = std::to_string(home);
      row.ew = std::to_string(away);
      rows.push_back(row);
    }
  }
  return rows;
}

bool SetManualAssignments(Workspace& ws, RankingSource& ranking, int round,
                          const std::vector<AssignRow>& rows,
                          std::vector<std::string>* report_lines, bool* report_written) {
  // Cleared first, so every early return before the report is written leaves it false.
  if (report_written) *report_written = false;
  EventRecord& control = ws.Current();
  if (round < 1 || round > std::min<int>(control.RoundCount, kMaxRounds)) {
    ws.ui.Message("Pls set Round number");
    return false;
  }
  // Checks of every cell.
  std::vector<Parsed> parsed(rows.size());
  for (size_t r = 0; r < rows.size(); ++r) {
    for (int column = 1; column <= 2; ++column) {
      const std::string& text = column == 1 ? rows[r].ns : rows[r].ew;
      // A blank cell is allowed and stands for no team (0); anything else must be numeric.
      if (!Trim(text).empty() && !IsNumeric(text)) {
        ws.ui.Message("Entries must be Numeric");
        return false;
      }
      const double value = Trim(text).empty() ? 0.0 : std::stod(Trim(text));
      if (value > 32768 || value < 0) {
        ws.ui.Message("Table " + std::to_string(r + 1) + " Col " + std::to_string(column) +
                      " entry invalid");
        return false;
      }
      // A team is a whole number within the event's team slots (an Australian event numbers
      // its teams over twice its slots).
      const int last_team = (IsTrue(control.Australian) ? 2 : 1) * control.TeamSlots;
      // For example, an Australian event with 16 team slots accepts 32 but rejects 33 or 4.5.
      if (value > last_team || value != std::floor(value)) {
        ws.ui.Message("Invalid Team " + fmt::format("{}", value));
        return false;
      }
      (column == 1 ? parsed[r].home : parsed[r].away) = static_cast<int>(std::nearbyint(value));
    }
  }
  // Round 1 has no earlier totals, so the report shows every team with 0 VPs.
  const TeamRanking standings =
      round > 1 ? ranking.Rank(ws, round - 1) : TeamRanking{{}, std::vector<double>(kMaxTeams + 1)};

  // The rows of each primary section, and the triple check.
  const EventLayout layout = EventLayout::Build(ws);
  std::vector<SectionRecord> primaries;
  for (const auto& rec : layout.RecordsContaining(ws, round)) {
    if (rec.primary) primaries.push_back(rec);
  }
  std::map<int, size_t> first_row;  // primary slot -> index of its first row
  {
    size_t next = 0;
    for (const auto& rec : primaries) {
      first_row[rec.slot] = next;
      // Uses the same cap as AssignmentRows, so these offsets line up with the rows built there.
      next += std::min<int>(ws.image.Event(rec.slot).TeamSlots, kMaxTables);
    }
  }
  // For example, with two primaries of 10 tables each, table 3 of the second maps to row 10 + 3 -
  // 1 = 12.
  auto row_of = [&](int slot, int table) { return first_row[slot] + table - 1; };
  int triple_index = 0;
  for (const auto& rec : primaries) {
    const EventRecord& ev = ws.image.Event(rec.slot);
    const int first = ev.TripleFirstTable(round);
    if (first < 1) continue;
    const size_t r1 = row_of(rec.slot, first);
    // A triple whose three rows are not all in the grid is skipped instead of being read past the
    // end.
    if (r1 + 2 >= parsed.size()) continue;
    Parsed& a = parsed[r1];
    Parsed& b = parsed[r1 + 1];
    Parsed& c = parsed[r1 + 2];
    // The three rows must form the rotation Assign writes, so each team is home once and away
    // once: teams 4, 7, 9 as 4 v 9, 7 v 4, 9 v 7.
    if (c.home != a.away || a.home != b.away || b.home != c.away) {
      ws.ui.Message("Table " + std::to_string(first) +
                    "  Invalid Triple layout to 'move up one table' for Teams " +
                    std::to_string(a.home) + "," + std::to_string(b.home) + "," +
                    std::to_string(c.home));
      return false;
    }
    // The rows of one triple share an index, which lets the duplicate check below pass their
    // repeated teams.
    a.triple = b.triple = c.triple = triple_index++;
  }

  // The report of duplications, repeated meetings and omissions.
  DrawTables tables;
  // Fills the met table that the "already played" check reads.
  BuildMetTables(ws, round, 0, tables);
  auto form = [&](int team) {
    return Left("Team " + std::to_string(team) + " (" + VPsText(standings.VPs(team)) + " VPs)", 20);
  };
  auto table_text = [&](size_t r) {
    std::string head = "Table " + (r < rows.size() ? rows[r].label : std::to_string(r + 1));
    // Heads are padded to 34 columns; a longer head gets one trailing space so the team text never
    // touches it.
    return head.size() < 34 ? Left(head, 34) : head + " ";
  };
  std::vector<std::string> lines;
  std::map<int, size_t> seen;  // team -> row where first entered
  for (size_t r = 0; r < parsed.size(); ++r) {
    const Parsed& row = parsed[r];
    for (int side = 0; side < 2; ++side) {
      const int team = side == 0 ? row.home : row.away;
      const int opponent = side == 0 ? row.away : row.home;
      if (team == 0) continue;
      auto it = seen.find(team);
      if (it == seen.end()) {
        // The first seat of a team is recorded; any later seat is reported against it.
        seen[team] = r;
        continue;
      }
      const Parsed& earlier = parsed[it->second];
      // A triple seats each of its teams twice by design.
      if (row.triple >= 0 && earlier.triple == row.triple) continue;
      const int earlier_opponent = earlier.home == team ? earlier.away : earlier.home;
      // A duplicate gives two lines: the new seat and the first one, each with the opponent at
      // that table.
      lines.push_back(table_text(r) + form(team) + " v " + form(opponent));
      lines.push_back(table_text(it->second) + form(team) + " v " + form(earlier_opponent));
    }
    // Blank sides (0) are skipped.
    if (row.home != 0 && row.away != 0 && tables.met.Met(row.home, row.away)) {
      lines.push_back(table_text(r) + form(row.home) + " already played " + form(row.away));
    }
  }
  // Lists as omissions the teams 1 .. TeamCount that are seated nowhere and are not flagged
  // missing.
  for (int team = 1; team <= control.TeamCount; ++team) {
    if (!seen.count(team) && !MissingTeam(ws, team)) {
      lines.push_back(form(team) + " - Not Assigned (or in Long Triple II or Assigned against " +
                      "Missing Team)");
    }
  }
  {
    // Binary mode keeps the explicit CRLF endings as they are, and trunc replaces any earlier
    // report. The header is written even when there are no lines.
    std::ofstream out(AssignReportPath(ws), std::ios::binary | std::ios::trunc);
    if (!out) throw AppError(75, "Path/File access error");
    out << "Assignment Duplications and Omissions" << kCrLf << kCrLf;
    for (const auto& line : lines) out << line << kCrLf;
    // A stream failure during writing raises the same error as a failed open.
    if (!out) throw AppError(75, "Path/File access error");
  }
  if (report_lines) *report_lines = lines;
  if (report_written) *report_written = true;
  if (!lines.empty()) ws.ui.OpenInViewer(AssignReportPath(ws));

  // The second button is the default. Any answer but Yes returns false, with the report already
  // written and nothing stored.
  if (ws.ui.YesNo(std::string("Please confirm you wish to set these Assignments") + "?",
                  DefaultButton::kSecond) != kAnswerYes) {
    return false;
  }
  for (const auto& rec : primaries) {
    EventRecord& ev = ws.image.Event(rec.slot);
    // For example, FirstRound 1, BoardSet 8 and round 3 give first board 17.
    const int first_board = (round - ev.FirstRound) * ev.BoardSet + 1;
    const int triple_first = ev.TripleFirstTable(round);
    for (int t = 1; t <= std::min<int>(ev.TeamSlots, kMaxTables); ++t) {
      const size_t r = row_of(rec.slot, t);
      // Rows missing from the grid store an empty table (0 v 0).
      const Parsed row = r < parsed.size() ? parsed[r] : Parsed{};
      Parsed mirror{row.away, row.home};
      if (triple_first > 0 && t >= triple_first && t <= triple_first + 2) {
        // In a triple each team stays home at its table and, in the partner section, meets the
        // team it met away. Rows 4 v 9, 7 v 4, 9 v 7 give the partner 4 v 7, 7 v 9, 9 v 4.
        const size_t other = t == triple_first ? r + 2 : r - 1;
        mirror = {row.home, other < parsed.size() ? parsed[other].away : 0};
      }
      const int count = BoardsAtTable(ev, t, round);
      for (auto [slot, teams] : {std::pair{rec.slot, row}, std::pair{rec.partner, mirror}}) {
        // A primary without a partner (slot < 1) stores only its own rows.
        if (slot < 1) continue;
        EventRecord& target = ws.image.Event(slot);
        target.Assigns(t, round, 1) = static_cast<int16_t>(teams.home);
        target.Assigns(t, round, 2) = static_cast<int16_t>(teams.away);
        target.Assigns(t, round, 3) = static_cast<int16_t>(first_board);
        BoardsRecord& boards = ws.image.Boards(slot);
        // Board numbers written are held within 1 .. kMaxBoards, even when the round precedes
        // FirstRound or runs past the last board.
        for (int b = std::max(first_board, 1); b < first_board + count && b <= kMaxBoards; ++b) {
          boards.Cell(b, t).NSTeam = static_cast<int16_t>(teams.home);
          boards.Cell(b, t).EWTeam = static_cast<int16_t>(teams.away);
        }
      }
    }
  }
  // LastAssignedRound only rises. Re-setting an earlier round leaves it unchanged, and raising it
  // updates every record of the layout, not just the primaries.
  if (control.LastAssignedRound < round) {
    control.LastAssignedRound = static_cast<uint8_t>(round);
    for (const auto& rec : layout.records()) {
      ws.image.Event(rec.slot).LastAssignedRound = static_cast<uint8_t>(round);
    }
  }
  ranking.AssignmentsChanged(ws);
  ws.ui.Message("Assignments set OK");
  // The result is the backup's, so a failed backup returns false although the assignments are
  // already stored.
  return BackupEvent(ws, ws.CurrentEvent);
}

}  // namespace swiss
