/*
 * Maps event-wide team numbers to their place in the part-1 components of the current event,
 * stores line-ups typed as squad member numbers, and derives the seating table from them. TeamRef
 * walks the current event's component slots and counts TeamSlots of part-1 components only, so
 * team numbers run on consecutively across them. TeamLineup turns that mapping into a pointer into
 * the component's Lineups. SetAllPlayers goes through each component, round and table, copying the
 * line-ups of the teams assigned to that table onto every board the table plays.
 */
#include "setup/seating.h"

#include <algorithm>
#include <charconv>

#include "app/text.h"

namespace swiss {
namespace {

// Squad member number as typed ("5", " 5"); 0 for anything else.
uint8_t MemberNumber(std::string_view text) {
  // The whole trimmed text must be a decimal integer. For example, "5" gives 5, while "5a", "-1",
  // "" or a number above kMaxPlayers give 0.
  std::string t = Trim(text);
  int value = 0;
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
  if (ec != std::errc() || end != t.data() + t.size()) return 0;
  return value >= 0 && value <= kMaxPlayers ? static_cast<uint8_t>(value) : 0;
}

void SavePair(Workspace& ws, int team, int round, int seat, std::string_view first,
              std::string_view second) {
  LineupGrid* lineup = TeamLineup(ws, team);
  // Unknown teams and rounds outside 1..kMaxRounds are ignored without any message.
  if (lineup == nullptr || round < 1 || round > kMaxRounds) return;
  (*lineup)(seat, round) = MemberNumber(first);
  (*lineup)(seat + 1, round) = MemberNumber(second);
}

// Writes one side's two seats of every board the table plays in the round.
void SeatSide(Workspace& ws, SeatTable& grid, int team, int round, int table, int first_board,
              int boards, int seat) {
  const LineupGrid* lineup = TeamLineup(ws, team);
  if (lineup == nullptr) return;
  // Boards first_board to first_board+boards-1 get the side's seats. For example, first board 7
  // with 4 boards covers boards 7..10.
  for (int l = first_board; l < first_board + boards; ++l) {
    if (l < 1 || l > kMaxBoards) continue;  // an unset first board covers nothing
    grid(seat, table, l) = (*lineup)(seat, round);
    grid(seat + 1, table, l) = (*lineup)(seat + 1, round);
  }
}

void SeatComponent(Workspace& ws, int e) {
  const EventRecord& current = ws.Current();
  const EventRecord& sec = ws.image.Event(e);
  SeatTable& grid = Seating(ws).SeatPlayers(e);
  for (int j = 1; j <= sec.RoundCount; ++j) {
    // The component's round j becomes an event round through FirstRound. For example, with
    // FirstRound 5, j = 1 is round 5.
    const int h = j + sec.FirstRound - 1;
    if (h < 1 || h > kMaxRounds) continue;
    const int triple = sec.TripleFirstTable(h);
    for (int k = 1; k <= sec.TeamSlots && k <= kMaxTables; ++k) {
      int b = current.BoardSet;
      // In a round whose TripleKind is 2, the three tables from TripleFirstTable play ShortSet
      // boards instead of BoardSet. With triple 4, those are tables 4, 5 and 6.
      if (sec.TripleKind(h) == 2 && triple > 0 && k >= triple && k <= triple + 2) {
        b = current.ShortSet;
      }
      // Element 3 is the table's first board, and elements 1 and 2 are its NS and EW teams. A team
      // of 0 leaves those seats untouched.
      const int f = sec.Assigns(k, h, 3);
      if (int t = sec.Assigns(k, h, 1); t > 0) SeatSide(ws, grid, t, h, k, f, b, kSeatN);
      if (int u = sec.Assigns(k, h, 2); u > 0) SeatSide(ws, grid, u, h, k, f, b, kSeatE);
    }
  }
}

}  // namespace

SeatingTables& Seating(Workspace& ws) { return ws.Module<SeatingTables>(); }

LineupRef TeamRef(Workspace& ws, int team) {
  const EventRecord& ev = ws.Current();
  int sum = 0;
  for (int i = 1; i <= ev.SectionSlotCount && i <= kMaxComponents; ++i) {
    const int slot = ev.SectionSlots(i);
    if (slot < 1 || slot > kMaxSlots) continue;
    const EventRecord& sec = ws.image.Event(slot);
    // Components of other parts are neither matched nor counted.
    if (sec.PartNumber != 1) continue;
    // For example, with part-1 components of 10 and 8 team slots, team 12 maps to the second
    // component, team slot 2.
    if (team > sum && team <= sum + sec.TeamSlots) return {slot, team - sum};
    sum += sec.TeamSlots;
  }
  return {};
}

LineupGrid* TeamLineup(Workspace& ws, int team) {
  LineupRef ref = TeamRef(ws, team);
  // A team slot beyond kMaxTeamSlots gives nullptr even though the team was found.
  if (!ref || ref.team_slot > kMaxTeamSlots) return nullptr;
  return &ws.image.Event(ref.slot).Lineups(ref.team_slot);
}

void SaveNSPlayers(Workspace& ws, int team, int round, std::string_view first,
                   std::string_view second) {
  SavePair(ws, team, round, kSeatN, first, second);
}

void SaveEWPlayers(Workspace& ws, int team, int round, std::string_view first,
                   std::string_view second) {
  SavePair(ws, team, round, kSeatE, first, second);
}

void CopyLineup(Workspace& ws, int team, int round) {
  LineupGrid* lineup = TeamLineup(ws, team);
  if (lineup == nullptr || round < 1 || round > kMaxRounds) return;
  // Only later rounds are written, up to the event's RoundCount capped at kMaxRounds. When round
  // is already the last, nothing is copied.
  const int last = std::min<int>(ws.Current().RoundCount, kMaxRounds);
  for (int r = round + 1; r <= last; ++r) {
    for (int seat = kSeatN; seat <= kSeatW; ++seat) (*lineup)(seat, r) = (*lineup)(seat, round);
  }
}

void SetAllPlayers(Workspace& ws) {
  const EventRecord& ev = ws.Current();
  for (int i = 1; i <= ev.SectionSlotCount && i <= kMaxComponents; ++i) {
    const int e = ev.SectionSlots(i);
    // Slots outside 1..kMaxSlots are skipped.
    if (e >= 1 && e <= kMaxSlots) SeatComponent(ws, e);
  }
}

}  // namespace swiss
