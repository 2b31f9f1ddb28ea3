/*
 * Reports a round's progress by walking the section records whose round range holds the round
 * (ForRecords) and counting either board scores or match scores, chosen by the control event's
 * ResultsMode (0 means board scores). In board-score mode every record, primary or mirror, adds
 * its boards. In match-score mode RoundComplete and RedrawLoss read only primary records, while
 * RoundStarted reads every record. LastCompletedRound chains RoundComplete upward from round 1.
 */
#include "movement/round_status.h"

#include "movement/redraw_loss.h"
#include "movement/section_layout.h"

namespace swiss {
namespace {

// Only TripleKind 2 marks a short triple, and it covers exactly three tables from
// TripleFirstTable; for example, first 4 covers tables 4, 5 and 6.
bool ShortTripleTable(const EventRecord& ev, int table, int round) {
  const int first = ev.TripleFirstTable(round);
  return ev.TripleKind(round) == 2 && first > 0 && table >= first && table <= first + 2;
}

// Calls visit(slot, record, primary) for every section record holding the round.
template <class Visit>
void ForRecords(Workspace& ws, int round, Visit&& visit) {
  // Odd SectionSlots positions are primaries, so position 3 is primary and position 4 is its
  // mirror; slots below 1 are empty positions and are skipped.
  const EventRecord& control = ws.Current();
  for (int pos = 1; pos <= control.SectionSlotCount; ++pos) {
    const int slot = control.SectionSlots(pos);
    if (slot < 1) continue;
    const EventRecord& ev = ws.image.Event(slot);
    if (RecordHoldsRound(ev, round)) visit(slot, ev, pos % 2 == 1);
  }
}

// Counts unscored (scored == false) or scored (scored == true) boards with both teams set.
int CountBoards(Workspace& ws, int slot, const EventRecord& ev, int round, bool scored) {
  const BoardsRecord& boards = ws.image.Boards(slot);
  const ContractsRecord& contracts = ws.image.Contracts(slot);
  int count = 0;
  // Assigns(t, round, 3) holds the table's first board, and 0 means the table has no boards. The
  // last board is clamped to kMaxBoards; for example, first board 9 with a set of 4 counts boards
  // 9-12. Cells lacking either team count neither way.
  for (int t = 1; t <= std::min<int>(ev.TeamSlots, kMaxTables); ++t) {
    const int first = ev.Assigns(t, round, 3);
    if (first < 1) continue;
    const int last = std::min(first + BoardsAtTable(ev, t, round) - 1, kMaxBoards);
    for (int b = first; b <= last; ++b) {
      const BoardCell& cell = boards.Cell(b, t);
      if (cell.NSTeam == 0 || cell.EWTeam == 0) continue;
      if ((contracts.Cell(b, t).Score != kUnscored) == scored) ++count;
    }
  }
  return count;
}

}  // namespace

int BoardsAtTable(const EventRecord& ev, int table, int round) {
  return ShortTripleTable(ev, table, round) ? ev.ShortSet : ev.BoardSet;
}

RoundCompletion RoundComplete(Workspace& ws, int round) {
  RoundCompletion result;
  const EventRecord& control = ws.Current();
  // A round beyond LastAssignedRound gives complete false with 0 outstanding, while round 0 or
  // below counts as complete.
  if (round > control.LastAssignedRound || round > kMaxRounds) return result;
  if (round < 1) {
    result.complete = true;
    return result;
  }
  const bool board_scores = control.ResultsMode == 0;
  ForRecords(ws, round, [&](int slot, const EventRecord& ev, bool primary) {
    if (board_scores) {
      result.outstanding += CountBoards(ws, slot, ev, round, false);
    } else if (primary) {
      // A match is outstanding only when both teams are assigned and no score is entered, so a
      // table with an empty seat never holds a round open.
      for (int t = 1; t <= std::min<int>(ev.TeamSlots, kMaxTables); ++t) {
        if (ev.MatchScoreX100(t, round) == kNoMatchScore && ev.Assigns(t, round, 1) != 0 &&
            ev.Assigns(t, round, 2) != 0) {
          ++result.outstanding;
        }
      }
    }
  });
  result.complete = result.outstanding == 0;
  return result;
}

std::string RedrawLoss(Workspace& ws, int round) {
  // An empty string means nothing would be lost. In match mode every table with a score counts
  // here, even when a team is missing.
  if (round < 1 || round > kMaxRounds) return {};
  const EventRecord& control = ws.Current();
  const bool board_scores = control.ResultsMode == 0;
  int results = 0;
  ForRecords(ws, round, [&](int slot, const EventRecord& ev, bool primary) {
    if (board_scores) {
      results += CountBoards(ws, slot, ev, round, true);
    } else if (primary) {
      for (int t = 1; t <= std::min<int>(ev.TeamSlots, kMaxTables); ++t) {
        if (ev.MatchScoreX100(t, round) != kNoMatchScore) ++results;
      }
    }
  });
  std::string text;
  if (results > 0) {
    text = "Round " + std::to_string(round) + " has " + std::to_string(results) +
           (board_scores ? " scored boards" : " match results");
  }
  // For example, redrawing round 3 with LastAssignedRound 5 gives "rounds 4-5 are drawn", and with
  // 4 it gives "round 4 is drawn". With no results before it, the first letter is capitalised so
  // the text starts with "Round".
  const int last = control.LastAssignedRound;
  if (last > round) {
    std::string later = last == round + 1 ? "round " + std::to_string(last) + " is drawn"
                                          : "rounds " + std::to_string(round + 1) + "-" +
                                                std::to_string(last) + " are drawn";
    if (text.empty()) later[0] = 'R';
    text += (text.empty() ? "" : " and ") + later;
  }
  return text;
}

bool RoundStarted(Workspace& ws, int round) {
  if (round < 1 || round > kMaxRounds) return false;
  const bool board_scores = ws.Current().ResultsMode == 0;
  bool started = false;
  ForRecords(ws, round, [&](int slot, const EventRecord& ev, bool) {
    // Returning early keeps a found result: otherwise the assignment from a later record's count
    // could set started back to false.
    if (started) return;
    if (board_scores) {
      started = CountBoards(ws, slot, ev, round, true) > 0;
      return;
    }
    for (int t = 1; t <= std::min<int>(ev.TeamSlots, kMaxTables) && !started; ++t) {
      started = ev.MatchScoreX100(t, round) != kNoMatchScore;
    }
  });
  return started;
}

int LastCompletedRound(Workspace& ws) {
  // Counts consecutive complete rounds from 1 and stops at the first incomplete one. For example,
  // rounds 1 and 2 complete, 3 not, 4 complete gives 2. Rounds beyond LastAssignedRound are never
  // complete, so the count cannot pass them.
  const int rounds = std::min<int>(ws.Current().RoundCount, kMaxRounds);
  int n = 0;
  while (n < rounds && RoundComplete(ws, n + 1).complete) ++n;
  return n;
}

bool MissingTeam(Workspace& ws, int team) {
  const EventRecord& control = ws.Current();
  // The list ends at the first entry below 1 or after 200 entries.
  for (int i = 1; i <= 200 && control.MissingTeams(i) >= 1; ++i) {
    if (control.MissingTeams(i) == team) return true;
  }
  return false;
}

}  // namespace swiss
