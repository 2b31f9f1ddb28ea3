/*
 * Writes a chosen movement and the team, round and board layout into the current event and marks
 * it as a component. It can also lay a complete round-robin draw over the components of a new
 * event. SetMovementDetails fills the event record and then hands over to SetMovementSetUpValues.
 * SetRoundRobin works in three passes. The first clears the draw, the board cells and the scores
 * of every listed component. The second takes the list as consecutive (primary, mirror) pairs and
 * writes each round's circle-method pairing into both: the mirror gets NS and EW swapped and the
 * same boards. The third records the last assigned round and saves each component, stopping at the
 * first failed save.
 */
#include "setup/movement_setup.h"

#include <algorithm>

#include "store/lifecycle.h"
#include "store/record_values.h"

namespace swiss {

void SetMovementDetails(Workspace& ws, const MovementChoice& m, int team_slots, int rounds,
                        int high_board, int first_table, int first_team, int first_round,
                        int triple_style) {
  auto& ev = ws.Current();
  // Both Australian styles set Australian; only the multi style also sets AustralianMulti.
  ev.Australian =
      ToBool16(m.style == MovementStyle::kAustralian || m.style == MovementStyle::kAustralianMulti);
  ev.AustralianMulti = ToBool16(m.style == MovementStyle::kAustralianMulti);
  ev.American = ToBool16(m.style == MovementStyle::kAmerican);
  ev.LastAssignedRound = 0;
  ev.TripleStyle = static_cast<uint8_t>(triple_style);
  ev.Triple3LowBoard = static_cast<uint8_t>(m.t3_low_board_position);
  // The combo position is 0-based while TripleLowBoard holds a board number, so position 0 becomes
  // board 1.
  ev.TripleLowBoard = static_cast<uint8_t>(m.t1_low_board_position + 1);
  ev.ShortSet = static_cast<uint8_t>(m.short_set);
  ev.EventKind = kKindComponent;
  ev.TeamSlots = static_cast<int16_t>(team_slots);
  ev.TeamCount = static_cast<int16_t>(team_slots - 2);
  ev.FirstTable = static_cast<int16_t>(first_table);
  ev.FirstTeam = static_cast<int16_t>(first_team);
  ev.RoundCount = static_cast<uint8_t>(rounds);
  ev.FirstRound = static_cast<uint8_t>(first_round);
  // LastRound counts on from FirstRound, so 7 rounds starting at round 3 end at round 9.
  ev.LastRound = static_cast<uint8_t>(rounds + first_round - 1);
  ev.BoardSet = static_cast<uint8_t>(m.board_set);
  // For example, 7 rounds of 7-board sets give 49 session boards.
  ev.SessionBoards = static_cast<uint8_t>(rounds * m.board_set);
  ev.FirstBoard = 1;
  // Only the USA movement reads HighBoard; a long UK event's rounds x boards may pass 255.
  ev.HighBoard = static_cast<uint8_t>(std::min(high_board, 255));
  // Runs after every field above has been written for the current slot.
  SetMovementSetUpValues(ws, ws.CurrentEvent);
}

bool SetRoundRobin(Workspace& ws, const std::vector<int>& components, int teams, int count) {
  // Every listed component is cleared, including an unpaired last one that the pairing loop below
  // never reaches.
  for (int c = 0; c < count; ++c) {
    const int slot = components[static_cast<size_t>(c)];
    ws.image.Event(slot).Assigns.Fill(0);
    auto& boards = ws.image.Boards(slot);
    auto& contracts = ws.image.Contracts(slot);
    for (int t = 1; t <= kMaxTables; ++t) {
      for (int b = 1; b <= kMaxBoards; ++b) {
        boards.Cell(b, t).NSTeam = 0;
        boards.Cell(b, t).EWTeam = 0;
        // Each of the component's contract cells is marked unscored, not just the cells the new
        // draw will use.
        contracts.Cell(b, t).Score = kUnscored;
      }
    }
  }
  // With 8 teams this gives 4 tables; with 7 teams it also gives 4.
  const int tables = (teams + 1) / 2;
  for (int j = 1; j <= teams - 1; ++j) {
    // Components are taken two at a time, so with an odd count the last one keeps an empty draw.
    for (int c = 0; c + 1 < count; c += 2) {
      const int p = components[static_cast<size_t>(c)];
      const int m = components[static_cast<size_t>(c + 1)];
      auto& primary = ws.image.Event(p);
      auto& mirror = ws.image.Event(m);
      // Only the primary's round range is checked; the mirror is written for the same rounds.
      if (j < primary.FirstRound || j > primary.LastRound) continue;
      for (int l = 1; l <= tables; ++l) {
        // Team `teams` stays at table 1 NS while the others rotate. With 8 teams in round 3: table
        // 1 gets ns 8 and ew 3, table 2 gets 2 and 4, table 3 gets 1 and 5, and table 4 gets 7
        // (8+3-4) and 6.
        const int ns = l == 1 ? teams : (j < l ? teams + j - l : j - l + 1);
        // Teams 1..teams-1 turn round the fixed team: wrap by teams - 1 so every round seats
        // every team once.
        int ew = j + l - 1;
        // For example, with 8 teams in round 6 at table 4, ew starts at 9 and wraps by 7 to team
        // 2.
        if (ew >= teams) ew -= teams - 1;
        // Rounds are numbered from the primary's FirstRound. With FirstRound 1 and 7-board sets,
        // round 3 plays boards 15 to 21.
        const int first = (j - primary.FirstRound) * primary.BoardSet + 1;
        primary.Assigns(l, j, 1) = static_cast<int16_t>(ns);
        primary.Assigns(l, j, 2) = static_cast<int16_t>(ew);
        primary.Assigns(l, j, 3) = static_cast<int16_t>(first);
        mirror.Assigns(l, j, 1) = static_cast<int16_t>(ew);
        mirror.Assigns(l, j, 2) = static_cast<int16_t>(ns);
        mirror.Assigns(l, j, 3) = static_cast<int16_t>(first);
        // Boards past kMaxBoards are left out of the cells, although Assigns still records the
        // first board.
        for (int b = first; b < first + primary.BoardSet && b <= kMaxBoards; ++b) {
          auto& pc = ws.image.Boards(p).Cell(b, l);
          pc.NSTeam = static_cast<int16_t>(ns);
          pc.EWTeam = static_cast<int16_t>(ew);
          auto& mc = ws.image.Boards(m).Cell(b, l);
          mc.NSTeam = static_cast<int16_t>(ew);
          mc.EWTeam = static_cast<int16_t>(ns);
        }
      }
      // The round-robin uses no triple tables, so each drawn round's triple fields are zeroed.
      primary.TripleFirstTable(j) = 0;
      primary.TripleKind(j) = 0;
    }
  }
  for (int c = 0; c < count; ++c) {
    const int slot = components[static_cast<size_t>(c)];
    // LastAssignedRound is teams - 1 for every component, whatever its own round range.
    ws.image.Event(slot).LastAssignedRound = static_cast<uint8_t>(teams - 1);
    // Components after a failed save are neither stamped nor saved.
    if (!BackupEvent(ws, slot)) return false;
  }
  return true;
}

}  // namespace swiss
