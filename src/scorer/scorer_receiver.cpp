/*
 * Drives the two receiving ticks against the scorer database. Tick first marks rows that an
 * earlier tick saved but could not mark, then reads new rows, applies them to the current event,
 * saves through Save, and marks the consumed rows Processed. ResultsTick and NumbersTick supply
 * the read, apply and mark steps. ScorerReceiving carries the unmarked id lists, results list,
 * refused texts and receive round from tick to tick. DbStep turns a database lock into out.locked
 * and any other fault into out.error. BMStartReceiving rebuilds the list, BMStopReceiving marks
 * leftovers, and SessionComplete checks that every assigned match's boards hold a score.
 */
#include "scorer/scorer_receiver.h"

#include <algorithm>

#include "app/console_ui.h"
#include "app/error.h"
#include "app/error_text.h"
#include "app/scorer_log.h"
#include "app/scripted_ui.h"
#include "app/ui.h"
#include "entry/table_boards.h"
#include "scorer/scorer_database.h"
#include "scorer/scorer_db.h"
#include "store/lifecycle.h"

namespace swiss {
namespace {

// Passed with the procedure name to CurrentErrorText, so logged faults name this module.
constexpr const char* kModule = "modBridgemate";

const std::string& DbPath(Workspace& ws) { return ws.Module<ScorerState>().ScorerDatabasePath; }

// Saves the event; saving puts the whole session list back, so the scorer session is chosen again.
bool Save(Workspace& ws) {
  const bool ok = BackupEvent(ws, ws.CurrentEvent);
  const int session = ws.Module<ScorerState>().session;
  // The session is chosen again only for multi-session events that already have a session (1 or
  // more). The backup's result is returned whatever the reselect does.
  if (ws.Current().EventKind == kKindMultiSession && session >= 1) SetSession(ws, session);
  return ok;
}

// Runs one step against the scorer database: a lock ends the tick quietly (logged), any other
// fault becomes the error text (logged). True when the step ran.
template <class F>
bool DbStep(Workspace& ws, TickOutcome& out, const char* procedure, F&& step) {
  try {
    step();
    return true;
  } catch (const UnansweredQuestion&) {
    // Question exceptions from the UI pass straight to the caller and are never turned into tick
    // errors.
    throw;
  } catch (const UnexpectedQuestion&) {
    throw;
  } catch (const ScorerDbError& e) {
    const std::string text = CurrentErrorText(procedure, kModule);
    AppendScorerLog(ws, text);
    // A lock is logged but leaves out.error empty. Setting out.locked tells the caller to try the
    // same work on the next tick.
    if (IsLockError(e.number())) {
      out.locked = true;
    } else {
      out.error = text;
    }
  } catch (...) {
    out.error = CurrentErrorText(procedure, kModule);
    AppendScorerLog(ws, out.error);
  }
  return false;
}

// The common shape of both ticks: mark what an earlier tick left unmarked, read, apply, save,
// mark.
template <class Row, class Read, class Apply, class Mark>
TickOutcome Tick(Workspace& ws, std::vector<int64_t>& unmarked, const char* read_procedure,
                 Read&& read, Apply&& apply, Mark&& mark) {
  TickOutcome out;
  if (!unmarked.empty()) {
    // If the leftover marking fails, the tick returns before reading. Those rows still have
    // Processed = 0, so reading now would apply them a second time.
    if (!DbStep(ws, out, read_procedure, [&] { mark(unmarked); })) return out;
    unmarked.clear();
  }
  std::vector<Row> rows;
  if (!DbStep(ws, out, read_procedure, [&] { rows = read(); })) return out;
  // Counts every row read, including rows that are later refused.
  out.read = static_cast<int>(rows.size());
  // With nothing read there is no apply, no save and no mark.
  if (rows.empty()) return out;
  std::vector<int64_t> consumed;
  bool wrote = false;
  // A fault while applying returns before saving or marking, so the same rows are read again on
  // the next tick.
  if (!DbStep(ws, out, read_procedure, [&] { apply(rows, out, consumed, wrote); })) return out;
  if (wrote) {
    out.saved = Save(ws);
    // Unsaved rows stay unmarked: they are read and applied again on the next tick.
    if (!out.saved) return out;
  }
  // unmarked was cleared above, so a failed marking leaves exactly this batch's ids to be marked
  // first on the next tick. When wrote is false, for example when every row was refused, the
  // consumed rows are marked without a save.
  if (!DbStep(ws, out, read_procedure, [&] { mark(consumed); })) unmarked = consumed;
  return out;
}

}  // namespace

ScorerReceiving& Receiving(Workspace& ws) { return ws.Module<ScorerReceiving>(); }

TickOutcome ResultsTick(Workspace& ws, bool ask, bool all) {
  ScorerReceiving& rc = Receiving(ws);
  return Tick<ReceivedResult>(
      ws, rc.unmarked_results, "BMReadResults",
      [&] { return ReadReceivedData(DbPath(ws), all, rc.receive_round); },
      [&](const std::vector<ReceivedResult>& rows, TickOutcome& out,
          std::vector<int64_t>& consumed, bool& wrote) {
        // rc.list is passed so the per-table counts grow as cells are written. The anomaly texts
        // build up in rc.refused for the whole receiving session.
        out.results = BMProcessResults(ws, rows, ask, &rc.list);
        consumed = out.results.consumed;
        wrote = out.results.processed;
        for (const std::string& a : out.results.anomalies) rc.refused.push_back(a);
      },
      [&](const std::vector<int64_t>& ids) { MarkResultsProcessed(DbPath(ws), ids); });
}

TickOutcome NumbersTick(Workspace& ws, bool ask, bool all) {
  ScorerReceiving& rc = Receiving(ws);
  return Tick<PlayerNumberEntry>(
      ws, rc.unmarked_numbers, "BMReadPlayerNumbers",
      [&] { return BMReadPlayerNumbers(ws, DbPath(ws), all, rc.add_visitors); },
      [&](const std::vector<PlayerNumberEntry>& rows, TickOutcome& out,
          std::vector<int64_t>& consumed, bool& wrote) {
        out.players = BMProcessPlayerNumbers(ws, rows, ask);
        consumed = out.players.consumed;
        // The event is saved only when some player was seated.
        wrote = out.players.seated;
      },
      [&](const std::vector<int64_t>& rows) { MarkPlayerNumbersProcessed(DbPath(ws), rows); });
}

void BMStartReceiving(Workspace& ws) {
  ScorerReceiving& rc = Receiving(ws);
  rc.receiving = true;
  // Records the event that receiving works for.
  rc.slot = ws.CurrentEvent;
  AppendScorerLog(ws, "Start Receiving");
  try {
    rc.list = ProcessedResultsList(DbPath(ws));
  } catch (const ScorerDbError&) {
    // A locked database leaves an empty list instead of stopping the start.
    rc.list = {};  // the list fills as results arrive
  }
}

void BMStopReceiving(Workspace& ws) {
  ScorerReceiving& rc = Receiving(ws);
  // A second stop does nothing.
  if (!rc.receiving) return;
  rc.receiving = false;
  AppendScorerLog(ws, "Stop Receiving");
  try {
    // Results are marked before numbers. A throw on the results marking skips both clears, so both
    // lists keep their ids.
    MarkResultsProcessed(DbPath(ws), rc.unmarked_results);
    rc.unmarked_results.clear();
    MarkPlayerNumbersProcessed(DbPath(ws), rc.unmarked_numbers);
    rc.unmarked_numbers.clear();
  } catch (const ScorerDbError&) {
    // Left unmarked: applying them again next time gives the same cells.
  }
}

bool SessionComplete(Workspace& ws) {
  EventRecord& control = ws.Current();
  // Example: LastAssignedRound 7 and receive_round 20 give up_to 7.
  const int up_to = std::min<int>({control.LastAssignedRound, Receiving(ws).receive_round, kMaxRounds});
  bool any = false;
  for (int i = 1; i <= std::min<int>(control.SectionSlotCount, kMaxComponents); ++i) {
    const int slot = control.SectionSlots(i);
    if (slot < 1 || slot > kMaxSlots) continue;
    const EventRecord& sec = ws.image.Event(slot);
    const ContractsRecord& cells = ws.image.Contracts(slot);
    // A section's own LastRound caps the range only when it is positive.
    const int last = std::min<int>(up_to, sec.LastRound > 0 ? sec.LastRound : up_to);
    for (int r = std::max<int>(sec.FirstRound, 1); r <= last; ++r) {
      for (int t = 1; t <= std::min<int>(sec.TeamSlots, kMaxTables); ++t) {
        // Only tables with both teams assigned in that round count as matches.
        if (sec.Assigns(t, r, 1) <= 0 || sec.Assigns(t, r, 2) <= 0) continue;
        const TableBoards tb = BoardsOfTable(control, sec, t, r);
        for (int k = 0; tb.HasMatch() && k < tb.count; ++k) {
          const int b = tb.Stored(k);
          if (b < 1 || b > kMaxBoards) continue;
          any = true;
          // Returns false at the first unscored board.
          if (cells.Cell(b, t).Score == kUnscored) return false;
        }
      }
    }
  }
  // A session with no checkable board is reported as not complete.
  return any;
}

}  // namespace swiss
