/*
 * Draws one Swiss round across the current event's sections and writes it into their records.
 * DrawRound first runs its refusals, then builds the met and triple history and the sitter table,
 * applies the long-triple exclusions, and filters the ranked list into a draw list. It then gives
 * each team a primary section and runs Assign for each primary section into one shared SlotTable.
 * PlaceRecord then writes that slot table into the primary and its mirror, with the mirror seated
 * the other way round. Finally the round is marked drawn on the control and every section record,
 * the ranking source is notified, and the event is saved unless told not to.
 */
#include "movement/swiss_draw.h"

#include <algorithm>

#include "app/error.h"
#include "app/text.h"
#include "movement/round_status.h"
#include "store/lifecycle.h"

namespace swiss {
namespace {

// Unlike the short-triple test used for board counts, a triple of any kind counts here.
bool IsTripleTable(const EventRecord& ev, int table, int round) {
  const int first = ev.TripleFirstTable(round);
  return first > 0 && table >= first && table <= first + 2;
}

std::vector<int> MissingList(const EventRecord& control) {
  std::vector<int> list;
  for (int i = 1; i <= 200 && control.MissingTeams(i) >= 1; ++i) {
    list.push_back(control.MissingTeams(i));
  }
  return list;
}

// Sets how many teams one primary section takes in the block numbering; for example, 8 TeamSlots
// gives 14.
int BlockSize(const EventRecord& primary) { return 2 * primary.TeamSlots - 2; }

// Step 6: the teams playing the second part of last round's long triple.
std::vector<char> LongTripleExclusions(Workspace& ws, const std::vector<SectionRecord>& records,
                                       int round) {
  // The result is indexed by team number. The home teams at the three tables of last round's long
  // triple (TripleKind 1) are excluded. Only primary records add to the message text, so mirrors
  // do not repeat numbers.
  std::vector<char> excluded(kMaxTeams + 1, 0);
  if (round <= 1) return excluded;
  std::string listed;
  bool any = false;
  for (const auto& rec : records) {
    const EventRecord& ev = ws.image.Event(rec.slot);
    const int first = ev.TripleFirstTable(round - 1);
    if (ev.TripleKind(round - 1) != 1 || first < 1) continue;
    for (int t = first; t <= first + 2 && t <= kMaxTables; ++t) {
      const int team = ev.Assigns(t, round - 1, 1);
      if (team < 1 || team > kMaxTeams) continue;
      excluded[team] = 1;
      any = true;
      if (rec.primary) listed += " " + std::to_string(team);
    }
  }
  if (any) ws.ui.Message(" Long Triple Part 2 Teams" + listed + " excluded from this assignment");
  return excluded;
}

// Step 7: the ranked team list.
std::vector<int> RankedList(Workspace& ws, RankingSource& ranking, const EventLayout& layout,
                            int round, const DrawOptions& options) {
  const EventRecord& control = ws.Current();
  // Zigzag applies only in round 1 of an Australian event that is not multi, when ticked.
  // Otherwise the ranking after the previous round is used, and round 1 asks for round 1.
  const bool zigzag = round == 1 && options.zigzag && IsTrue(control.Australian) &&
                      !IsTrue(control.AustralianMulti);
  if (!zigzag) return ranking.Rank(ws, round == 1 ? 1 : round - 1).order;
  const std::vector<int> missing = MissingList(control);
  // Present teams fill the session-1 blocks from team 1. For example, 20 present with blocks of 14
  // and 14 gives a zigzag of 14 from 1 and then 6 from 15. Missing teams are appended and later
  // dropped by DrawRound's filter.
  const int present = control.TeamCount - static_cast<int>(missing.size());
  std::vector<int> list;
  int start = 1;
  for (const auto& rec : layout.records()) {
    if (!rec.primary || rec.session != 1) continue;
    const int block = BlockSize(ws.image.Event(rec.slot));
    const int count = std::clamp(present - start + 1, 0, block);
    const std::vector<int> part = ZigzagOrder(count, start);
    list.insert(list.end(), part.begin(), part.end());
    start += block;
  }
  list.insert(list.end(), missing.begin(), missing.end());
  return list;
}

// Step 9: the primary section (index into `primaries`) of every team of the draw. A team put in
// two different sections is marked kInTwoSections.
constexpr int kInTwoSections = -2;

std::vector<int> SectionOfTeams(Workspace& ws, const std::vector<SectionRecord>& primaries,
                                const std::vector<int>& draw_list, int round,
                                const DrawOptions& options) {
  std::vector<int> section(kMaxTeams + 1, -1);
  auto put = [&](int team, int m) {
    if (team < 1 || team > kMaxTeams) return;
    // The first placement sets the section, and a repeat in the same section changes nothing. A
    // different section marks kInTwoSections, which no later put undoes.
    section[team] = section[team] == -1 || section[team] == m ? m : kInTwoSections;
  };
  // In round 1, or when teams stay in their start section, the section follows team-number blocks.
  // Within sections, it follows where the team sat last round, plus the long-triple home teams of
  // two rounds back, who were excluded last round. Across the field, the draw list is cut into
  // consecutive blocks in rank order.
  if (round == 1 || options.start_section) {
    int start = 1;
    for (int m = 0; m < static_cast<int>(primaries.size()); ++m) {
      const int block = BlockSize(ws.image.Event(primaries[m].slot));
      for (int team = start; team < start + block; ++team) put(team, m);
      start += block;
    }
  } else if (options.within_section) {
    for (int m = 0; m < static_cast<int>(primaries.size()); ++m) {
      const EventRecord& ev = ws.image.Event(primaries[m].slot);
      // The spare table counts: a sitter may have played there.
      for (int t = 1; t <= std::min<int>(ev.TeamSlots, kMaxTables); ++t) {
        put(ev.Assigns(t, round - 1, 1), m);
        put(ev.Assigns(t, round - 1, 2), m);
      }
      // The round > 2 test comes before the read so that round - 2 is never below 1.
      const int first = round > 2 ? ev.TripleFirstTable(round - 2) : 0;
      if (round > 2 && ev.TripleKind(round - 2) == 1 && first > 0) {
        for (int t = first; t <= first + 2 && t <= kMaxTables; ++t) {
          put(ev.Assigns(t, round - 2, 1), m);
        }
      }
    }
  } else {
    size_t next = 0;
    for (int m = 0; m < static_cast<int>(primaries.size()); ++m) {
      const int block = BlockSize(ws.image.Event(primaries[m].slot));
      // Teams beyond the total of all blocks stay at -1, and EverySectionKnown then refuses the
      // draw.
      for (int k = 0; k < block && next < draw_list.size(); ++k) put(draw_list[next++], m);
    }
  }
  return section;
}

// Every team of the draw must be drawn in exactly one section; otherwise a team would silently
// sit the round out (or play twice). Shows which teams and returns false.
bool EverySectionKnown(Workspace& ws, const std::vector<int>& draw_list,
                       const std::vector<int>& section_of, int round) {
  std::string nowhere, twice;
  for (int team : draw_list) {
    if (section_of[team] == -1) nowhere += " " + std::to_string(team);
    if (section_of[team] == kInTwoSections) twice += " " + std::to_string(team);
  }
  if (nowhere.empty() && twice.empty()) return true;
  std::string text = "Unable to do the Round " + std::to_string(round) + " Draw.";
  if (!nowhere.empty()) text += std::string(kCrLf) + "Teams in no Section:" + nowhere;
  if (!twice.empty()) text += std::string(kCrLf) + "Teams in two Sections:" + twice;
  ws.ui.Message(text);
  return false;
}

// Step 11 for one section record: clears the round's old draw and places the slot table.
void PlaceRecord(Workspace& ws, const SectionRecord& rec, int round, const SlotTable& slots,
                 bool short_triple, bool new_session) {
  EventRecord& ev = ws.image.Event(rec.slot);
  BoardsRecord& boards = ws.image.Boards(rec.slot);
  ContractsRecord& contracts = ws.image.Contracts(rec.slot);
  const int tables = std::min<int>(ev.TeamSlots, kMaxTables);
  // At a session's first round, every earlier round's seating in this record is zeroed.
  if (new_session) {
    for (int r = 1; r < round; ++r) {
      for (int t = 1; t <= kMaxTables; ++t) {
        for (int k = 1; k <= 3; ++k) ev.Assigns(t, r, k) = 0;
      }
    }
  }
  // The old boards are cleared using the old first board and BoardsAtTable, which reads the old
  // TripleKind and TripleFirstTable. Those are overwritten only at the end, so this order matters.
  for (int t = 1; t <= tables; ++t) {
    const int old_first = ev.Assigns(t, round, 3);
    if (old_first > 0) {
      const int last = std::min(old_first + BoardsAtTable(ev, t, round) - 1, kMaxBoards);
      for (int b = old_first; b <= last; ++b) {
        boards.Cell(b, t) = BoardCell{};
        contracts.Cell(b, t) = ScoreCell{};
        contracts.Cell(b, t).Score = kUnscored;
      }
    }
    for (int k = 1; k <= 3; ++k) ev.Assigns(t, round, k) = 0;
    // Results typed for the old pairing would otherwise stand against the new opponents.
    ev.MatchScoreX100(t, round) = kNoMatchScore;
    ev.MatchIMPs(t, round) = kNoMatchImps;
    // The next round's seating is cleared too, but only within the record's own round range.
    if (round < ev.LastRound && round < kMaxRounds) {
      for (int k = 1; k <= 3; ++k) ev.Assigns(t, round + 1, k) = 0;
    }
  }

  // Boards are numbered per round within the record; for example, FirstRound 3, BoardSet 7 and
  // round 5 give first board 15.
  const int first_board = (round - ev.FirstRound) * ev.BoardSet + 1;
  int triple_first = 0;
  // The triple starts at the first table whose slot's home team is also the next slot's away team,
  // among tables with room for three.
  for (int t = 1; t + 2 <= tables && triple_first == 0; ++t) {
    const int s = rec.first_global + t - 1;
    if (slots.get(s).first != 0 && slots.get(s).first == slots.get(s + 1).second) triple_first = t;
  }
  for (int t = 1; t <= tables; ++t) {
    const int s = rec.first_global + t - 1;
    auto [home, away] = slots.get(s);
    const bool in_triple = triple_first > 0 && t >= triple_first && t <= triple_first + 2;
    // Mirror tables are seated the other way round. Inside a triple the mirror keeps the slot's
    // home team and takes another slot's away team; for a triple at tables 4-6, table 4 takes slot
    // 6's away team, 5 takes slot 4's and 6 takes slot 5's.
    if (!rec.primary) {
      std::swap(home, away);
      if (in_triple) {
        home = slots.get(s).first;
        away = t == triple_first ? slots.get(s + 2).second : slots.get(s - 1).second;
      }
    }
    ev.Assigns(t, round, 1) = static_cast<int16_t>(home);
    ev.Assigns(t, round, 2) = static_cast<int16_t>(away);
    // A table with an empty seat keeps first board 0 and gets no board cells.
    if (home == 0 || away == 0) continue;
    ev.Assigns(t, round, 3) = static_cast<int16_t>(first_board);
    // Short-triple tables get ShortSet boards and the rest get BoardSet. Board numbers below 1 or
    // above kMaxBoards are skipped.
    const int count = in_triple && short_triple ? ev.ShortSet : ev.BoardSet;
    for (int b = first_board; b < first_board + count && b <= kMaxBoards; ++b) {
      if (b < 1) continue;
      boards.Cell(b, t).NSTeam = static_cast<int16_t>(home);
      boards.Cell(b, t).EWTeam = static_cast<int16_t>(away);
    }
  }
  ev.TripleFirstTable(round) = static_cast<int16_t>(triple_first);
  // 0 means no triple, 1 a long triple and 2 a short one; BoardsAtTable reads 2 as short.
  ev.TripleKind(round) = triple_first == 0 ? 0 : short_triple ? 2 : 1;
}

}  // namespace

// For example, 6 from 1 gives 1,4,2,5,3,6. An odd count keeps its last three in order: 7 from 1
// gives 1,3,2,4,5,6,7. A count of 1 or 3 gives the teams in plain order.
std::vector<int> ZigzagOrder(int count, int first) {
  std::vector<int> order;
  if (count <= 0) return order;
  const int even = count % 2 == 0 ? count : count - 3;
  for (int k = 0; k < even / 2; ++k) {
    order.push_back(first + k);
    order.push_back(first + even / 2 + k);
  }
  for (int team = first + std::max(even, 0); team < first + count; ++team) order.push_back(team);
  return order;
}

// Session 0 takes every record, and any other value takes only records with that PartNumber.
// Rounds are capped by round - 1, the record's LastRound and kMaxRounds.
void BuildMetTables(Workspace& ws, int round, int session, DrawTables& tables) {
  tables.met.Clear();
  std::fill(tables.tripled.begin(), tables.tripled.end(), 0);
  const EventRecord& control = ws.Current();
  for (int pos = 1; pos <= control.SectionSlotCount; ++pos) {
    const int slot = control.SectionSlots(pos);
    if (slot < 1) continue;
    const EventRecord& ev = ws.image.Event(slot);
    if (session > 0 && ev.PartNumber != session) continue;
    const int last = std::min({round - 1, static_cast<int>(ev.LastRound), kMaxRounds});
    for (int l = std::max<int>(1, ev.FirstRound); l <= last; ++l) {
      for (int t = 1; t <= std::min<int>(ev.TeamSlots, kMaxTables); ++t) {
        const int home = ev.Assigns(t, l, 1), away = ev.Assigns(t, l, 2);
        if (home == 0 || away == 0) continue;
        tables.met.Mark(home, away);
        if (IsTripleTable(ev, t, l)) {
          for (int team : {home, away}) {
            if (team >= 1 && team <= kMaxTeams) tables.tripled[team] = 1;
          }
        }
      }
    }
  }
}

void LoadSitters(Workspace& ws, DrawTables& tables) {
  std::fill(tables.sitter_table.begin(), tables.sitter_table.end(), 0);
  const EventRecord& control = ws.Current();
  // Reads at most 60 entries and stops at the first team below 1; team numbers above kMaxTeams are
  // ignored.
  for (int i = 1; i <= 60; ++i) {
    const int team = control.SitterTeams(i);
    if (team < 1) break;
    if (team <= kMaxTeams) tables.sitter_table[team] = control.SitterValues(i);
  }
}

bool DrawRound(Workspace& ws, RankingSource& ranking, int round, const DrawOptions& options,
               bool save) {
  EventRecord& control = ws.Current();
  // A round out of range throws rather than returning false.
  if (round < 1 || round > kMaxRounds) throw AppError(9, "Subscript out of range");
  // 1-3: refusals.
  if (options.start_section && !options.within_section) {
    ws.ui.Message("'Across Field' assign not allowed with 'Teams remain in Start Section'");
    return false;
  }
  if (round > 1) {
    const RoundCompletion previous = RoundComplete(ws, round - 1);
    if (!previous.complete &&
        ws.ui.YesNo(std::to_string(previous.outstanding) +
                        " results outstanding: Are you sure you want to Assign" + "?",
                    DefaultButton::kSecond) != kAnswerYes) {
      return false;
    }
  }
  if (options.within_section && NewSession(ws, round)) {
    ws.ui.Message("Within Sections assign is not allowed at the start of a new session");
    return false;
  }

  const EventLayout layout = EventLayout::Build(ws);
  const std::vector<SectionRecord> records = layout.RecordsContaining(ws, round);
  // 4-5: who met whom.
  DrawTables tables;
  // With rematches allowed, only meetings in the session of the first record holding the round are
  // marked.
  int session = 0;
  if (options.allow_rematch && !records.empty())
    session = ws.image.Event(records[0].slot).PartNumber;
  BuildMetTables(ws, round, session, tables);
  LoadSitters(ws, tables);
  // 6-8: exclusions, ranking and the draw list. Only real teams are drawn: the team numbers
  // above TeamCount belong to no team.
  const std::vector<char> excluded = LongTripleExclusions(ws, records, round);
  const std::vector<int> ranked = RankedList(ws, ranking, layout, round, options);
  std::vector<int> draw_list;
  std::vector<char> listed(kMaxTeams + 1, 0);
  for (int team : ranked) {
    // Out-of-range, repeated, missing and excluded teams are dropped, and ranking order is kept.
    if (team < 1 || team > control.TeamCount || team > kMaxTeams || listed[team]) continue;
    if (MissingTeam(ws, team) || excluded[team]) continue;
    listed[team] = 1;
    draw_list.push_back(team);
  }
  // 9: each team's section.
  std::vector<SectionRecord> primaries;
  for (const auto& rec : records) {
    if (rec.primary) primaries.push_back(rec);
  }
  const std::vector<int> section_of = SectionOfTeams(ws, primaries, draw_list, round, options);
  if (!EverySectionKnown(ws, draw_list, section_of, round)) return false;

  // 10-11: pair and place, section by section.
  const bool new_session = NewSession(ws, round);
  const bool short_triple = !options.long_triple;
  AssignFlags flags;
  flags.round1 = round == 1;
  flags.danish = options.danish;
  flags.remove_top3_fix = options.remove_top3_fix;
  flags.triples_again = options.triples_again;
  flags.sitters_in_triple = options.sitters_in_triple;
  // The slots are indexed by global table number, with 4 extra entries.
  SlotTable slots(layout.TableCount() + 4);
  bool asked = false, any_triple = false, primary_placed = false;
  int m = -1;
  for (const auto& rec : records) {
    // A mirror is placed only after its own primary was placed in this loop. primary_placed is
    // reset per primary, so a primary with no teams leaves its mirror untouched.
    if (!rec.primary) {
      if (primary_placed) PlaceRecord(ws, rec, round, slots, short_triple, new_session);
      continue;
    }
    ++m;
    primary_placed = false;
    SectionToPair section;
    for (int team : draw_list) {
      if (section_of[team] == m) section.ranked.push_back(team);
    }
    if (section.ranked.empty()) continue;
    const int n = static_cast<int>(section.ranked.size());
    // The odd-count question is asked once per draw, even when several sections are odd. A long
    // triple is refused when the next round starts a session or this is the event's last round.
    if (n % 2 == 1 && !asked) {
      if (options.long_triple && (NewSession(ws, round + 1) || round == control.RoundCount)) {
        ws.ui.Message("Long Triple is not allowed as the last round of a session");
        return false;
      }
      asked = true;
      if (ws.ui.YesNo(std::string("Odd Number of Teams ") + kCrLf + "Please confirm " +
                      (options.long_triple ? "LONG" : "SHORT") + " Triple for Round " +
                      std::to_string(round) + "?") != kAnswerYes) {
        return false;
      }
    }
    section.first_table = rec.first_global;
    section.section_index = rec.section_index;
    section.section_label = layout.SectionLabel(rec.section_index);
    section.section_of_table = [&layout](int table) { return layout.SectionOfTable(table); };
    // Assign fills the slots and the met tables. On failure the draw stops, and sections already
    // placed keep their new seating.
    const AssignResult result = Assign(ws.ui, section, flags, tables, slots);
    if (!result.ok) return false;
    any_triple = any_triple || result.triple_first > 0;
    PlaceRecord(ws, rec, round, slots, short_triple, new_session);
    primary_placed = true;
  }

  // 12: the round is drawn.
  const int scope = options.within_section ? 2 : 1;
  control.LastAssignedRound = static_cast<uint8_t>(round);
  control.RoundDrawScope(round) = static_cast<uint8_t>(scope);
  ws.ui.Message("Round " + std::to_string(round) + " Assignments complete" + " (" +
                (scope == 2 ? "Within Sections" : "Over All Sections") +
                (!any_triple    ? ""
                 : short_triple ? ", Short Triple"
                                : ", Long Triple") +
                ")");
  for (const auto& rec : layout.records()) {
    EventRecord& ev = ws.image.Event(rec.slot);
    ev.LastAssignedRound = static_cast<uint8_t>(round);
    ev.RoundDrawScope(round) = static_cast<uint8_t>(scope);
  }
  ranking.AssignmentsChanged(ws);
  // With save false the draw returns true and no backup is made.
  return !save || BackupEvent(ws, ws.CurrentEvent);
}

}  // namespace swiss
