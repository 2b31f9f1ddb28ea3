#include "reports/report_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "app/text.h"
#include "scoring/rounding.h"
#include "setup/names.h"
#include "setup/seating.h"

namespace swiss {

namespace {

// Characters of a UTF-8 text (continuation bytes do not count).
int Width(std::string_view text) {
  int n = 0;
  for (unsigned char c : text) n += (c & 0xC0) != 0x80 ? 1 : 0;
  return n;
}

}  // namespace

std::string Blanks(int n) { return std::string(static_cast<size_t>(n > 0 ? n : 0), ' '); }

std::string Right(std::string_view text, int n) {
  return Blanks(n - Width(text)) + std::string(text);
}

std::string Left(std::string_view text, int n) {
  return std::string(text) + Blanks(n - Width(text));
}

std::string Right(long long value, int n) { return Right(std::to_string(value), n); }

std::string Cut(std::string_view text, int n) {
  int seen = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && seen++ == n) {
      return std::string(text.substr(0, i));
    }
  }
  return std::string(text);
}

std::string TwoDecimals(double value) {
  double r = RoundHalfAway(value, 2);
  if (r == 0) r = 0;  // no "-0.00"
  return fmt::format("{:.2f}", r);
}

long long Whole(double value) {
  // Figures read from a damaged file can be any float: clamp rather than overflow the cast.
  constexpr double kLimit = 9.2e18;  // just inside the range of long long
  double r = RoundHalfAway(value, 0);
  if (std::isnan(r)) return 0;
  return static_cast<long long>(std::clamp(r, -kLimit, kLimit));
}

int ComponentCount(Workspace& ws) {
  int n = ws.Current().SectionSlotCount;
  return n > kMaxComponents ? kMaxComponents : n;
}

int ComponentAt(Workspace& ws, int position) { return ws.Current().SectionSlots(position); }

TeamSlotRef FindTeamSlot(Workspace& ws, int team) {
  const EventRecord& control = ws.Current();
  if (control.EventKind != kKindMultiSection && control.EventKind != kKindMultiSession) {
    return team >= 1 && team <= control.TeamSlots ? TeamSlotRef{ws.CurrentEvent, team}
                                                  : TeamSlotRef{};
  }
  // Team numbers run over the team slots of the components in order; in a multi-session event
  // those of the first session.
  int offset = 0;
  for (int i = 1, n = ComponentCount(ws); i <= n; ++i) {
    int slot = ComponentAt(ws, i);
    if (slot < 1 || slot > kMaxSlots) continue;
    const EventRecord& comp = ws.image.Event(slot);
    if (control.EventKind == kKindMultiSession && comp.PartNumber != 1) continue;
    if (team > offset && team <= offset + comp.TeamSlots) return {slot, team - offset};
    offset += comp.TeamSlots;
  }
  return {};
}

std::string ReportTeamName(Workspace& ws, int team) {
  TeamSlotRef r = FindTeamSlot(ws, team);
  if (r.component == 0 || r.slot > kMaxTeamSlots) return {};
  return ws.image.Names(r.component).TeamName(r.slot).Get();
}

std::string ReportPlayerName(Workspace& ws, int team, int player) {
  // The display name (a membership number shows as the player's name), from the combined name
  // tables when they cover the team.
  const NamesTables& names = Names(ws);
  if (team >= 1 && team <= names.EventTeamCount && player >= 1 && player <= kMaxPlayers) {
    return names.EventPlayerName(player, team);
  }
  TeamSlotRef r = FindTeamSlot(ws, team);
  if (r.component == 0 || r.slot > kMaxTeamSlots) return {};
  return DecodeNumber(ws, ws.image.Names(r.component).PlayerName(r.slot, player).Get());
}

std::string RoundNotAssignedText(int round, int last_assigned) {
  return "Round " + std::to_string(round) + " has not been assigned - the last assigned round is " +
         std::to_string(last_assigned);
}

void PrepareReportTables(Workspace& ws) {
  CombineNames(ws);
  SetAllPlayers(ws);
}

std::string ReportCategory(Workspace& ws, int team) {
  TeamSlotRef r = FindTeamSlot(ws, team);
  if (r.component == 0 || r.slot > kMaxTeamSlots) return {};
  return Trim(ws.image.Event(r.component).Category(r.slot).Get());
}

std::string ReportStratLevel(Workspace& ws, int team) {
  TeamSlotRef r = FindTeamSlot(ws, team);
  if (r.component == 0 || r.slot > kMaxTeamSlots) return {};
  return Trim(ws.image.Event(r.component).StratLevel(r.slot).Get());
}

}  // namespace swiss
