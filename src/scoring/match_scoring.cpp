/*
 * Turns stored table scores into match scoring in three stages. FillScores indexes every section's
 * scores by the two teams at each table. ScoreSection compares each table with its counterpart (or
 * with all tables under cross-IMPs) into BoardImps. SetMatchVPs sums one match's board results
 * into IMPs, VPs and adjustments. SetBoardIMPs refills the score index itself, but SetMatchVPs
 * reads BoardImps as last computed. Each public entry catches any error and reports it under this
 * module's name instead of throwing.
 */
#include "scoring/match_scoring.h"

#include <cmath>

#include "app/error.h"
#include "scoring/adjustments.h"
#include "scoring/board_comparison.h"
#include "scoring/cross_imps.h"
#include "scoring/rounding.h"
#include "scoring/vp_scales.h"
#include "store/data_files.h"

namespace swiss {
namespace {

constexpr const char* kModule = "modScores";
constexpr int kCrossImpsMethod = 2;

// Maps a section number to its component slot, throwing error 9 when the position is outside
// SectionSlots or the stored slot is outside 1..kMaxSlots.
int SectionSlot(const EventRecord& control, int section) {
  if (section < 1 || section > control.SectionSlotCount || section > kMaxComponents) {
    ThrowSubscriptOutOfRange();
  }
  int slot = control.SectionSlots(section);
  if (slot < 1 || slot > kMaxSlots) ThrowSubscriptOutOfRange();
  return slot;
}

// Clamps a section's table count to 0..kMaxTables so the table loops stay inside the board tables.
int TablesOf(const EventRecord& sec) {
  return sec.TeamSlots < 0 ? 0 : (sec.TeamSlots > kMaxTables ? kMaxTables : sec.TeamSlots);
}

// Clears boards low..high first, so a pair no longer seated reads kUnscored. Entries are keyed (EW
// team, NS team), so a later table with the same two teams in the same seats overwrites an earlier
// one.
void FillScores(Workspace& ws, int low, int high) {
  EventRecord& control = ws.Current();
  TeamBoardScores& scores = ws.Module<MatchTables>().TeamBoardScore;
  for (int b = low; b <= high; ++b) scores.Clear(b);
  for (int i = 1; i <= control.SectionSlotCount; ++i) {
    int slot = SectionSlot(control, i);
    const EventRecord& sec = ws.image.Event(slot);
    const BoardsRecord& boards = ws.image.Boards(slot);
    const ContractsRecord& contracts = ws.image.Contracts(slot);
    int tables = TablesOf(sec);
    for (int b = low; b <= high; ++b) {
      for (int t = 1; t <= tables; ++t) {
        const BoardCell& cell = boards.Cell(b, t);
        if (cell.NSTeam == 0 || cell.EWTeam == 0) continue;
        scores.Set(cell.EWTeam, cell.NSTeam, b, contracts.Cell(b, t).Score);
      }
    }
  }
}

ImpPair ToPair(const BoardResult& r) { return ImpPair{r.ns, r.ew}; }

// Sets a field of a section's event record; a change notes the record for the next save of an
// entry. Rescoring one board rewrites these fields in every section, mostly with the same values.
void StoreInEvent(Workspace& ws, int slot, int16_t& field, int16_t value) {
  if (field == value) return;
  field = value;
  MarkTouched(ws, DataFile::kEvents, slot);
}

// The board results of one section on one board.
void ScoreSection(Workspace& ws, MatchTables& m, int section, int board, int method,
                  const BoardResultLists& lists) {
  EventRecord& control = ws.Current();
  int slot = SectionSlot(control, section);
  EventRecord& sec = ws.image.Event(slot);
  const BoardsRecord& boards = ws.image.Boards(slot);
  const ContractsRecord& contracts = ws.image.Contracts(slot);
  BoardImpsTable& imps = m.BoardImps(slot);
  int partner = PartnerSection(section);
  // Counts every table with a score, including ones whose teams are missing, and becomes the
  // board's BoardTablesScored.
  int16_t scored = 0;
  for (int j = 1, tables = TablesOf(sec); j <= tables; ++j) {
    ImpPair& result = imps(board, j);
    // Reset first, so an unscored table, a missing team or an unknown method leaves the not-played
    // marker.
    result = ImpPair{kNoImps, kNoImps};
    if (contracts.Cell(board, j).Score == kUnscored) continue;
    ++scored;
    const BoardCell& cell = boards.Cell(board, j);
    int h = cell.NSTeam, a = cell.EWTeam;
    if (h == 0 || a == 0) continue;
    // here is this table's score (h North-South, a East-West); other is where the same teams met
    // with seats exchanged, kUnscored if they did not.
    int here = m.TeamBoardScore.Get(a, h, board);
    int other = m.TeamBoardScore.Get(h, a, board);
    switch (method) {
      case 0:
        result = ToPair(Teamof4Imps(ws, section, here, partner, other));
        break;
      case 1:
        result = ToPair(Teamof4Pab(ws, section, here, partner, other, 0));
        break;
      case kCrossImpsMethod:
        result = ToPair(PairCrossImps(ws, board, j, lists, h, a, section, here));
        // The cross-IMP result is also kept apart in CrossImps.
        m.CrossImps(slot)(board, j) = result;
        break;
      default:
        break;
    }
  }
  StoreInEvent(ws, slot, sec.BoardTablesScored(board), scored);
}

// True for the three tables starting at the round's TripleFirstTable; a first table of 0 or less
// means the round has no triple.
bool InTriple(const EventRecord& sec, int table, int round) {
  int first = sec.TripleFirstTable(round);
  return first > 0 && table >= first && table <= first + 2;
}

}  // namespace

void SetScoresPerBoard(Workspace& ws, int board) {
  try {
    if (board < 0 || board > kMaxBoards) ThrowSubscriptOutOfRange();
    // Board 0 means every board 1..kMaxBoards.
    if (board == 0) {
      FillScores(ws, 1, kMaxBoards);
    } else {
      FillScores(ws, board, board);
    }
  } catch (...) {
    ReportCurrentError(ws.ui, "SetScoresPerBoard", kModule);
  }
}

void SetBoardIMPs(Workspace& ws, int board) {
  try {
    if (board < 1 || board > kMaxBoards) ThrowSubscriptOutOfRange();
    // Refilled first, so here and other reflect this board's current contracts.
    FillScores(ws, board, board);
    MatchTables& m = ws.Module<MatchTables>();
    EventRecord& control = ws.Current();
    int method = control.ScoringMethod;
    BoardResultLists lists;
    // Built once per board and shared by every section; without a builder the lists stay empty.
    if (method == kCrossImpsMethod && m.board_lists) lists = m.board_lists(ws);
    for (int i = 1; i <= control.SectionSlotCount; ++i) {
      ScoreSection(ws, m, i, board, method, lists);
    }
  } catch (...) {
    ReportCurrentError(ws.ui, "SetBoardIMPs", kModule);
  }
}

MatchValues SetMatchVPs(Workspace& ws, int section, int table, int round) {
  MatchValues shown;
  try {
    MatchTables& m = ws.Module<MatchTables>();
    EventRecord& control = ws.Current();
    int slot = SectionSlot(control, section);
    EventRecord& sec = ws.image.Event(slot);
    if (table < 1 || table > kMaxTables || round < 1 || round > kMaxRounds) {
      ThrowSubscriptOutOfRange();
    }
    int h = sec.Assigns(table, round, 1);
    int a = sec.Assigns(table, round, 2);
    // An empty table writes nothing and returns both values 0.
    if (h == 0 && a == 0) return shown;
    int method = control.ScoringMethod;
    bool triple = InTriple(sec, table, round);
    bool long_triple = triple && sec.TripleKind(round) == 1;
    bool short_triple = triple && sec.TripleKind(round) == 2;

    if (h == 0 || a == 0) {
      // A bye: the present team gets the scale's bye VPs.
      int present = h != 0 ? h : a;
      // Only method 0 writes the bye; other methods show whatever RoundVPs the present team
      // already holds.
      if (method == 0) m.RoundVPs(round, present) = static_cast<float>(ByeVPs(control.VPScale));
      (h != 0 ? shown.home : shown.away) = m.RoundVPs(round, present);
    } else {
      // A short triple plays ShortSet boards, otherwise BoardSet, from the match's first board:
      // first 9 with BoardSet 8 scores boards 9..16.
      int boards = short_triple ? control.ShortSet : control.BoardSet;
      int first = sec.Assigns(table, round, 3);
      // Reset before summing, so rescoring a match replaces its IMPs instead of adding to them.
      m.RoundImps(round, h) = 0;
      m.RoundImps(round, a) = 0;
      m.MatchImps(a, h) = 0;
      m.MatchImps(h, a) = 0;
      if (method == kCrossImpsMethod) {
        m.RoundCrossBoards(round, h) = 0;
        m.RoundCrossBoards(round, a) = 0;
      }
      const BoardsRecord& cells = ws.image.Boards(slot);
      const ContractsRecord& scores = ws.image.Contracts(slot);
      const BoardImpsTable& imps = m.BoardImps(slot);
      bool unfinished = false;
      int compared = 0;
      for (int b = first; b < first + boards; ++b) {
        if (b < 1 || b > kMaxBoards) ThrowSubscriptOutOfRange();
        // The board's own teams: an arrow switch exchanges them for that board.
        const BoardCell& cell = cells.Cell(b, table);
        int bh = cell.NSTeam, ba = cell.EWTeam;
        // A board cell without both teams ends the call here, with both values 0 and nothing
        // stored.
        if (bh == 0 || ba == 0) return shown;
        const ImpPair& r = imps(b, table);
        if (r.NotPlayed()) {
          unfinished = true;
        } else {
          // MatchImps is keyed (opponent, team), so bh's IMPs go under (ba, bh).
          m.RoundImps(round, bh) += r.home;
          m.MatchImps(ba, bh) += r.home;
          m.RoundImps(round, ba) += r.away;
          m.MatchImps(bh, ba) += r.away;
          ++compared;
          if (method == kCrossImpsMethod) {
            ++m.RoundCrossBoards(round, bh);
            ++m.RoundCrossBoards(round, ba);
          }
        }
        // A board counts as played once scored, even when no comparison was possible.
        if (scores.Cell(b, table).Score != kUnscored) {
          for (int team : {bh, ba}) {
            ++m.RoundBoards(round, team);  // checks the team number
            ++m.BoardsPlayed[team];
          }
        }
      }
      // Rounded to whole IMPs half away from zero: 12.5 becomes 13 and -12.5 becomes -13.
      for (float* v : {&m.RoundImps(round, h), &m.RoundImps(round, a), &m.MatchImps(a, h),
                       &m.MatchImps(h, a)}) {
        *v = RoundHalfAway(*v, 0);
      }
      m.MatchUnfinished(round, h) = 0;
      m.MatchUnfinished(round, a) = 0;

      // A match with any uncompared board is left out (0 VPs, flagged -1) only while
      // omit_unfinished is on. With no board compared at all, both teams get 0 VPs without the
      // flag.
      bool omitted = unfinished && m.omit_unfinished;
      if (compared == 0 || omitted) {
        m.RoundVPs(round, h) = 0;
        m.RoundVPs(round, a) = 0;
        if (omitted) {
          m.MatchUnfinished(round, h) = -1;
          m.MatchUnfinished(round, a) = -1;
        }
      } else if (method == 0) {
        // Each team from its own total: weighted scores need not mirror.
        auto vps = [&](int team) {
          // When ImpsToVPs gives no conversion, that team gets 0 VPs.
          auto split =
              ImpsToVPs(control, std::floor(m.RoundImps(round, team)), boards, short_triple);
          return split ? split->vps : 0.0f;
        };
        shown.home = vps(h);
        shown.away = vps(a);
        // A long triple's home VPs count in this round and the away team's in the next. In a short
        // triple the VPs add to the round's existing value, so each short match contributes.
        if (long_triple) {
          m.RoundVPs(round, h) = shown.home;
          m.RoundVPs(round + 1, a) = shown.away;  // the second half counts in the next round
        } else if (short_triple) {
          m.RoundVPs(round, h) += shown.home;
          m.RoundVPs(round, a) += shown.away;
        } else {
          m.RoundVPs(round, h) = shown.home;
          m.RoundVPs(round, a) = shown.away;
        }
      } else if (method == 1) {
        // Method 1 uses the rounded totals as the points. The cross-IMP method sets no VPs here,
        // so shown stays 0 and RoundVPs keep their value.
        shown.home = m.RoundVPs(round, h) = m.RoundImps(round, h);
        shown.away = m.RoundVPs(round, a) = m.RoundImps(round, a);
      }
    }

    // Each in-use adjustment for this table and round adds to the shown values and to the present
    // teams' RoundVPs.
    for (int i = 1; i <= kMatchAdjustEntries; ++i) {
      const MatchAdjust& adj = sec.MatchAdjusts(i);
      if (!IsTrue(adj.InUse) || adj.Table != table || adj.Round != round) continue;
      shown.home += adj.NSAdjust;
      if (h != 0) m.RoundVPs(round, h) += adj.NSAdjust;
      shown.away += adj.EWAdjust;
      if (a != 0) m.RoundVPs(round, a) += adj.EWAdjust;
    }
    // Kept (opponent, team), adjustments included, only for a match with two teams.
    if (h != 0 && a != 0) {
      m.MatchVPs(a, h) = shown.home;
      m.MatchVPs(h, a) = shown.away;
    }
    // Stored in hundredths, so 15.5 VPs becomes 1550. A value outside int16, or NaN, throws error
    // 6.
    auto x100 = [](float v) {
      float scaled = v * 100.0f;
      if (!(std::fabs(scaled) < 32767.5f)) throw AppError(6, "Overflow");
      return static_cast<int16_t>(std::nearbyint(scaled));
    };
    // The home value goes to this section's record and the away value to the partner section's
    // record at the same table and round.
    StoreInEvent(ws, slot, sec.MatchScoreX100(table, round), x100(shown.home));
    int partner = SectionSlot(control, PartnerSection(section));
    StoreInEvent(ws, partner, ws.image.Event(partner).MatchScoreX100(table, round),
                 x100(shown.away));
  } catch (...) {
    // After the report, the values computed so far are returned.
    ReportCurrentError(ws.ui, "SetMatchVPs", kModule);
  }
  return shown;
}

}  // namespace swiss
