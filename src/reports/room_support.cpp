/*
 * Shares helpers among the room reports, all reading the current event through the Workspace.
 * SessionScope narrows a multi-session component list with SetSession, and its destructor restores
 * the full list only if it narrowed it, so a report that throws still leaves the list whole. The
 * section helpers treat the component list as primary/mirror pairs at positions (1, 2), (3, 4) and
 * so on.
 */
#include "reports/room_support.h"

#include "app/text.h"
#include "reports/report_text.h"
#include "setup/names.h"
#include "store/lifecycle.h"

namespace swiss {

SessionScope::SessionScope(Workspace& ws, int session) : ws_(ws) {
  // A session of 0 or less, or an event that is not multi-session, leaves narrowed_ false, and the
  // destructor then does nothing.
  if (session <= 0 || ws.Current().EventKind != kKindMultiSession) return;
  SetSession(ws, session);
  narrowed_ = true;
}

SessionScope::~SessionScope() {
  if (narrowed_) RestoreFullSessionList(ws_);
}

std::vector<int> ReportSessions(Workspace& ws, int chosen) {
  const EventRecord& ev = ws.Current();
  if (chosen > 0) return {chosen};
  if (ev.EventKind == kKindMultiSession) {
    std::vector<int> all;
    for (int s = 1; s <= ev.PartCount && s <= kMaxSessions; ++s) all.push_back(s);
    return all;
  }
  return {ev.PartNumber};
}

int SessionHoldingRound(Workspace& ws, int r) {
  // The first component whose round range holds r decides the session.
  for (int i = 1, n = ComponentCount(ws); i <= n; ++i) {
    const EventRecord& c = ws.image.Event(ComponentAt(ws, i));
    if (r >= c.FirstRound && r <= c.LastRound) return c.PartNumber;
  }
  return 1;
}

std::vector<int> SectionPositions(Workspace& ws, int section) {
  std::vector<int> list;
  for (int i = 1, n = ComponentCount(ws); i + 1 <= n; i += 2) {
    // Section s maps to primary position 2s - 1, so section 2 is position 3; a final odd component
    // with no mirror is never listed.
    if (section > 0 && i != 2 * section - 1) continue;
    list.push_back(i);
  }
  return list;
}

std::string DisplayPlayerName(Workspace& ws, int team, int player) {
  std::string entry = Trim(ReportPlayerName(ws, team, player));
  return IsNumeric(entry) ? DecodeNumber(ws, entry) : entry;
}

std::vector<std::string> SquadNames(Workspace& ws, int team) {
  std::vector<std::string> names;
  for (int p = 1; p <= kMaxPlayers; ++p) {
    std::string name = DisplayPlayerName(ws, team, p);
    if (!name.empty()) names.push_back(name);
  }
  return names;
}

std::string TeamLabel(Workspace& ws, int team) {
  std::string name = Trim(ReportTeamName(ws, team));
  if (name.empty()) name = DisplayPlayerName(ws, team, 1);
  return ToUpper(name);
}

TableAdjust MatchAdjustOf(const EventRecord& p, const EventRecord& m, int r, int t) {
  for (const EventRecord* e : {&p, &m}) {
    for (int i = 1; i <= 20; ++i) {
      const MatchAdjust& a = e->MatchAdjusts(i);
      if (!IsTrue(a.InUse) || a.Round != r || a.Table != t) continue;
      // A mirror entry's NS adjustment belongs to the away team, so the sides swap.
      return e == &p ? TableAdjust{a.NSAdjust, a.EWAdjust} : TableAdjust{a.EWAdjust, a.NSAdjust};
    }
  }
  return {};
}

int OtherRoomTable(const EventRecord& sec, int r, int t, bool from_mirror) {
  int first = r >= 1 && r <= kMaxRounds ? sec.TripleFirstTable(r) : 0;
  // Tables outside the round's triple, and rounds without one, face the same table number. With
  // first = 4: primary 4, 5, 6 give 6, 4, 5, and from the mirror 6, 4, 5 give 4, 5, 6.
  if (first < 1 || t < first || t > first + 2) return t;
  if (from_mirror) return t == first + 2 ? first : t + 1;
  return t == first ? first + 2 : t - 1;
}

}  // namespace swiss
