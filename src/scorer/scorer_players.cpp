/*
 * Moves player numbers and names between the event and the PlayerNumbers table of the scorer
 * database, in both directions. BMReadPlayerNumbers reads rows into PlayerNumberEntry values and
 * turns numbers into display names. BMProcessPlayerNumbers places each entry into a team's squad
 * and line-up and returns the row ids it consumed. The caller then passes those ids to
 * MarkPlayerNumbersProcessed. BMWriteNamesToBCS rebuilds the table from the first-round line-ups
 * of every section.
 */
#include "scorer/scorer_players.h"

#include <algorithm>

#include "app/error_text.h"
#include "app/scorer_log.h"
#include "app/text.h"
#include "app/ui.h"
#include "entry/table_boards.h"
#include "members/member_index.h"
#include "scorer/scorer_database.h"
#include "scorer/scorer_db.h"
#include "setup/names.h"
#include "setup/seating.h"
#include "store/lifecycle.h"

namespace swiss {
namespace {

bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

// Maps the first character of the trimmed, upper-cased direction to 1..4 in N, S, E, W order, and
// anything else to 0. For example, " south" gives 'S', found at index 1, so 2.
int SeatOf(const std::string& direction) {
  static const std::string kSeats = "NSEW";
  const std::string d = ToUpper(Trim(direction));
  const size_t p = d.empty() ? std::string::npos : kSeats.find(d[0]);
  return p == std::string::npos ? 0 : static_cast<int>(p) + 1;
}

// Accepts only up to nine plain digits, so stoi cannot overflow. Texts such as "-5", "1.5" or
// "1234567890" give 0.
int NumberValue(const std::string& number) {
  const std::string t = Trim(number);
  if (!IsNumeric(t) || t.find_first_not_of("0123456789") != std::string::npos || t.size() > 9) {
    return 0;
  }
  return std::stoi(t);
}

// The team an entry belongs to (0 = none).
int TeamOf(Workspace& ws, const PlayerNumberEntry& e, int round, bool home_table) {
  EventRecord& control = ws.Current();
  const int count = std::min<int>(control.SectionSlotCount, kMaxComponents);
  const int seat = SeatOf(e.direction);
  // Non-Australian: the table number is a table of section e.section. N/S, or any seat when
  // home_table is set, reads that table's direction-1 team, and E/W reads its direction-2 team.
  // Any other seat gives 0.
  if (!InRange(round, 1, kMaxRounds)) return 0;
  if (!IsTrue(control.Australian)) {
    if (!InRange(e.section, 1, count) || !InRange(e.table, 1, kMaxTables)) return 0;
    const EventRecord& sec = ws.image.Event(control.SectionSlots(e.section));
    const bool home = home_table || seat == kSeatN || seat == kSeatS;
    if (!home && seat != kSeatE && seat != kSeatW) return 0;
    return sec.Assigns(e.table, round, home ? 1 : 2);
  }
  // Australian: the table number is a pair number, mapped to a team through TeamOfPair only in a
  // multi-team event.
  if (e.table > control.TeamSlots - count) return 0;
  int team = e.table;
  if (IsTrue(control.AustralianMulti)) {
    const ScorerState& links = ws.Module<ScorerState>();
    team = InRange(team, 1, kMaxTeams) && !links.TeamOfPair.empty() ? links.TeamOfPair[team] : 0;
  }
  if (home_table || seat == kSeatN || seat == kSeatS) return team;
  // An E/W seat belongs to the opponent: the direction-2 team at the first table in an
  // odd-numbered section where the team sits at direction 1 in this round.
  for (int i = 1; i <= count; i += 2) {
    const EventRecord& sec = ws.image.Event(control.SectionSlots(i));
    for (int t = 1; t <= kMaxTables; ++t) {
      if (sec.Assigns(t, round, 1) == team) return sec.Assigns(t, round, 2);
    }
  }
  return 0;
}

// The squad position for the entry's player, writing the name where a new one goes; 0 when the
// squad is full.
int SquadPosition(NamesRecord& names, int team_slot, const PlayerNumberEntry& e, int seat,
                  bool first_round) {
  // On the first round a seat 1..4 is also the squad position, and its name is overwritten.
  // Otherwise the player is found by name or by number text. A new player takes the first empty
  // position from 5, so positions 1..4 are never handed out here.
  auto entry = [&](int p) { return Trim(names.PlayerName(team_slot, p).Get()); };
  if (first_round && InRange(seat, 1, 4)) {
    names.PlayerName(team_slot, seat) = e.name;
    return seat;
  }
  const std::string number = NumberValue(e.number) > 0 ? Trim(e.number) : std::string();
  for (int p = 1; p <= kMaxPlayers; ++p) {
    const std::string have = entry(p);
    if (!have.empty() && (have == Trim(e.name) || (!number.empty() && have == number))) return p;
  }
  for (int p = 5; p <= kMaxPlayers; ++p) {
    if (entry(p).empty()) {
      names.PlayerName(team_slot, p) = e.name;
      return p;
    }
  }
  return 0;
}

}  // namespace

std::vector<PlayerNumberEntry> BMReadPlayerNumbers(Workspace& ws, const std::string& db_path,
                                                   bool all, bool add_visitors) {
  std::vector<PlayerNumberEntry> out;
  {
    ScorerDb db = ScorerDb::Open(db_path);
    // The 200 ms busy timeout replaces kBusyTimeoutMs, so a file held by the control program fails
    // fast with a lock error.
    db.SetBusyTimeout(200);
    const std::string sql = std::string("SELECT rowid AS RowKey, * FROM PlayerNumbers") +
                            (all ? "" : " WHERE Processed = 0") + " ORDER BY rowid";
    // Reading stops after kMaxNumbersRead entries, and the remaining rows are left for a later
    // read.
    for (Recordset rs = db.OpenQuery(sql); !rs.AtEnd() && out.size() < kMaxNumbersRead;
         rs.MoveNext()) {
      const DbValue number = rs.Get("Number");
      const std::string name = rs.Get("Name").AsText();
      if (number.IsNull()) continue;
      const std::string trimmed = Trim(name);
      const int value = NumberValue(number.AsText());
      // A row is dropped when its Number is null, or when it has neither a usable number nor a
      // name other than "n/a".
      if ((trimmed.empty() || ToLower(trimmed) == "n/a") && value == 0) continue;
      PlayerNumberEntry e;
      e.row = rs.Get("RowKey").AsInt();
      e.section = static_cast<int>(rs.Get("Section").AsInt());
      e.table = static_cast<int>(rs.Get("Table").AsInt());
      e.round = static_cast<int>(rs.Get("Round").AsInt());
      e.direction = rs.Get("Direction").AsText();
      e.number = value > 0 ? Trim(number.AsText()) : "0";
      e.name = trimmed;
      out.push_back(std::move(e));
    }
  }
  // Each number is decoded. When the lookup finds nothing, the cleaned number text is shown
  // instead of the name typed at the table.
  for (PlayerNumberEntry& e : out) {
    if (NumberValue(e.number) == 0) continue;
    const DecodedName d = DecodeName(ws, e.number, true, add_visitors);
    const bool problem = d.display.empty() || d.display.find(kNotFoundMarker) != std::string::npos;
    e.name = problem ? Clean(e.number) : d.display;
  }
  return out;
}

PlayersOutcome BMProcessPlayerNumbers(Workspace& ws, const std::vector<PlayerNumberEntry>& entries,
                                      bool ask) {
  PlayersOutcome out;
  AppendScorerLog(ws, "Process " + std::to_string(entries.size()) + " Player Numbers");
  EventRecord& control = ws.Current();
  // Squads and line-ups live in the session-1 components: work on the whole event.
  const bool narrowed = control.EventKind == kKindMultiSession;
  const int session = ws.Module<ScorerState>().session;
  bool home_table = ws.settings.GetBool("ST", "Settings", "HomeTableEntry", false);
  for (const PlayerNumberEntry& e : entries) {
    const int count = std::min<int>(control.SectionSlotCount, kMaxComponents);
    int round = e.round;
    // A round of 0 means the section's first round.
    if (round == 0 && InRange(e.section, 1, count)) {
      round = ws.image.Event(control.SectionSlots(e.section)).FirstRound;
    }
    // Once an entry carries an explicit round, home-table entry stays off for it and for every
    // later entry.
    if (e.round != 0) home_table = false;
    const int team = TeamOf(ws, e, round, home_table);
    const int seat = SeatOf(e.direction);
    // The full session list is restored around each entry and the session is set back afterwards,
    // so the squad names are always those of the whole event.
    if (narrowed) RestoreFullSessionList(ws);
    const LineupRef ref = team >= 1 ? TeamRef(ws, team) : LineupRef{};
    bool stop = false;
    if (ref && InRange(seat, 1, 4) && ref.team_slot <= kMaxTeamSlots) {
      NamesRecord& names = ws.image.Names(ref.slot);
      // Only round 1 of the first session may overwrite positions 1..4. Later entries search the
      // squad.
      const bool first_round = round == 1 && (session <= 1);
      const int p = SquadPosition(names, ref.team_slot, e, seat, first_round);
      if (p == 0) {
        const std::string text = e.name + " cannot be registered. 8 players already registered " +
                                 "for team " + std::to_string(team);
        out.refusals.push_back(text);
        // Without ask, a refused entry is still consumed. When the user cancels, the loop breaks
        // before the row is added to consumed, so it stays unprocessed.
        stop = ask && ws.ui.OkCancel(text) != kAnswerOk;
      } else {
        LineupGrid& lineup = ws.image.Event(ref.slot).Lineups(ref.team_slot);
        const int last = std::min<int>(control.RoundCount, kMaxRounds);
        // From the entry's round to the last round, the player is removed from any seat and put on
        // this seat, replacing whoever sat there. For example, round 3, seat E (3), position 6,
        // with 7 rounds: in rounds 3..7, seat 3 becomes 6.
        for (int r = round; r <= last; ++r) {
          for (int s = 1; s <= 4; ++s) {
            if (lineup(s, r) == p) lineup(s, r) = 0;
          }
          lineup(seat, r) = static_cast<uint8_t>(p);
        }
        out.seated = true;
      }
    }
    if (narrowed && session >= 1) SetSession(ws, session);
    if (stop) {
      out.cancelled = true;
      break;
    }
    out.consumed.push_back(e.row);
  }
  // Player lists and combined names are rebuilt once, after all entries, and only when someone was
  // seated.
  if (out.seated) {
    if (narrowed) RestoreFullSessionList(ws);
    SetAllPlayers(ws);
    CombineNames(ws);
    if (narrowed && session >= 1) SetSession(ws, session);
  }
  return out;
}

void MarkPlayerNumbersProcessed(const std::string& db_path, const std::vector<int64_t>& rows) {
  // An empty list does not open the file.
  if (rows.empty()) return;
  ScorerDb db = ScorerDb::Open(db_path);
  db.SetBusyTimeout(200);
  // All updates commit together. A fault before Commit leaves the ScorerTransaction to roll them
  // back.
  ScorerTransaction tx(db);
  for (int64_t row : rows) {
    db.Execute("UPDATE PlayerNumbers SET Processed = 1 WHERE rowid = ?1", {row});
  }
  tx.Commit();
}

std::string BMWriteNamesToBCS(Workspace& ws) {
  try {
    EventRecord& control = ws.Current();
    const bool australian = IsTrue(control.Australian);
    const ScorerState& links =
        australian ? BMSetAustLinks(ws, ws.Module<ScorerState>().session) : ws.Module<ScorerState>();
    const bool narrowed = control.EventKind == kKindMultiSession;
    // The names of squads live in session 1: gather them over the whole event first.
    std::vector<int> positions;
    for (int i = 1; i <= std::min<int>(control.SectionSlotCount, kMaxComponents); ++i) {
      positions.push_back(control.SectionSlots(i));
    }
    if (narrowed) RestoreFullSessionList(ws);
    CombineNames(ws);
    const NamesTables& names = Names(ws);
    struct SeatText {
      std::string name, number;
    };
    // Gives empty texts when the team has no line-up or the position is out of range. The name is
    // cut to 18 characters, and a number below 1 is left empty.
    auto seated = [&](int team, int round, int seat) {
      SeatText out;
      const LineupGrid* lineup = team >= 1 ? TeamLineup(ws, team) : nullptr;
      if (!lineup || !InRange(team, 1, kMaxTeams)) return out;
      const int p = (*lineup)(seat, round);
      if (!InRange(p, 1, kMaxPlayers)) return out;
      out.name = names.EventPlayerName(p, team).substr(0, 18);
      const float n = names.EventPlayerNumber(p, team);
      if (n >= 1) out.number = std::to_string(static_cast<int64_t>(n));
      return out;
    };
    ScorerDb db = ScorerDb::Open(ws.Module<ScorerState>().ScorerDatabasePath);
    ScorerTransaction tx(db);
    // The table is cleared and refilled inside one transaction. An exception unwinds through the
    // ScorerTransaction, which rolls back, so the old rows stay.
    db.Execute("DELETE FROM PlayerNumbers");
    // The record set starts empty after the DELETE and is used only to add rows.
    Recordset rs = db.OpenTable("PlayerNumbers");
    for (size_t i = 0; i < positions.size(); ++i) {
      const int slot = positions[i];
      if (!InRange(slot, 1, kMaxSlots)) continue;
      const EventRecord& sec = ws.image.Event(slot);
      const int round = sec.FirstRound;
      if (!InRange(round, 1, kMaxRounds)) continue;
      for (int t = 1; t <= std::min<int>(sec.TeamSlots, kMaxTables); ++t) {
        const int ns = sec.Assigns(t, round, 1), ew = sec.Assigns(t, round, 2);
        int section = static_cast<int>(i) + 1, table = t;
        if (australian) {
          // Australian tables in a triple position are written only from odd-numbered sections.
          // Every table is reported as section 1, numbered by the pair of its N/S team.
          if (TriplePosition(sec, t, round) > 0 && section % 2 == 0) continue;
          section = 1;
          table = InRange(ns, 1, kMaxTeams) ? links.PairOfTeam[static_cast<size_t>(ns)] : ns;
        }
        const SeatText seats[] = {seated(ns, round, kSeatN), seated(ns, round, kSeatS),
                                  seated(ew, round, kSeatE), seated(ew, round, kSeatW)};
        // A table with no name or number in any seat is skipped.
        if (std::all_of(std::begin(seats), std::end(seats),
                        [](const SeatText& s) { return s.name.empty() && s.number.empty(); })) {
          continue;
        }
        static const char* kDirections[] = {"N", "S", "E", "W"};
        for (int s = 0; s < 4; ++s) {
          rs.AddNew();
          rs.Set("Section", section);
          rs.Set("Table", table);
          rs.Set("Direction", kDirections[s]);
          rs.Set("Number", seats[s].number);
          rs.Set("Name", seats[s].name);
          rs.Set("Round", 0);
          // The rows are marked processed, so a read of unprocessed rows does not take them back
          // in.
          rs.Set("Processed", true);
          rs.Set("Updated", true);
          rs.Update();
        }
      }
    }
    tx.Commit();
    if (narrowed && ws.Module<ScorerState>().session >= 1) {
      SetSession(ws, ws.Module<ScorerState>().session);
    }
    AppendScorerLog(ws, "Write Names to BCS");
    // An empty text means success. Any exception becomes error text instead of propagating.
    return {};
  } catch (...) {
    return CurrentErrorText("BMWriteNamesToBCS", "modBridgemate");
  }
}

}  // namespace swiss
