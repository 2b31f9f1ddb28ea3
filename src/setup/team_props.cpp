/*
 * Gathers the per-team properties kept in the component event records into event-wide tables, sets
 * default strat levels from the squad's strat letters, collects membership numbers and ranks, and
 * writes the report's adjustments section. PropsTeams is the shared map: it numbers teams across
 * components by a running offset and pairs each number with its component slot and team slot.
 * LoadTable, SetDefaultStrats and DisplayAdjusts all walk that list. SetStratLevel and SetArrayNBO
 * read the Names tables, so those must be filled before either runs.
 */
#include "setup/team_props.h"

#include <fmt/format.h>

#include "app/text.h"
#include "members/member_record.h"
#include "setup/names.h"

namespace swiss {
namespace {

constexpr int kStratPlayers = 4;

bool ValidSlot(int slot) { return slot >= 1 && slot <= kMaxSlots; }

// Copies one per-team-slot field of the property components into a per-team table.
template <class T, int N, class Get>
void LoadTable(Workspace& ws, Arr<T, N>& table, const T& cleared, Get get) {
  // Filled first, so a team number that no listed component covers keeps the cleared value rather
  // than what an earlier load left there.
  table.Fill(cleared);
  for (const PropsTeam& t : PropsTeams(ws)) {
    // PropsTeams hands out numbers in rising order, so once one passes kMaxTeams the rest would
    // too; the scan ends there.
    if (t.team > kMaxTeams) break;
    table(t.team) = get(ws.image.Event(t.slot), t.team_slot);
  }
}

std::string RightAlign(const std::string& text, size_t width) {
  // RightAlign("7", 3) gives "  7"; text as long as the width or longer comes back unchanged.
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// Left-aligned in `width` characters (UTF-8 aware), longer text cut.
std::string LeftAlignCut(const std::string& text, size_t width) {
  // Counts characters by skipping UTF-8 continuation bytes (top bits 10) and stops at the lead
  // byte of the character after the first `width`, so a multi-byte character is never split. For
  // "Zoë" and width 2 the loop stops at byte 2 and returns "Zo"; width 5 pads it with two spaces.
  size_t chars = 0, i = 0;
  for (; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    if (chars == width) break;
    ++chars;
  }
  return text.substr(0, i) + std::string(width - chars, ' ');
}

}  // namespace

TeamPropsTables& TeamProps(Workspace& ws) { return ws.Module<TeamPropsTables>(); }

std::vector<PropsTeam> PropsTeams(Workspace& ws) {
  const EventRecord& ev = ws.Current();
  const bool multi_session = ev.EventKind == kKindMultiSession;
  std::vector<PropsTeam> teams;
  int offset = 0;
  for (int i = 1; i <= ev.SectionSlotCount && i <= kMaxComponents; ++i) {
    const int slot = ev.SectionSlots(i);
    if (!ValidSlot(slot)) continue;
    const EventRecord& sec = ws.image.Event(slot);
    if (multi_session && sec.PartNumber != 1) continue;
    // The count is capped at kMaxTeamSlots, but the offset still grows by the full TeamSlots, so
    // each component's numbers stay fixed: components of 10 and 8 team slots give teams 1..10 and
    // 11..18.
    const int count = std::min<int>(sec.TeamSlots, kMaxTeamSlots);
    for (int j = 1; j <= count; ++j) teams.push_back({offset + j, slot, j});
    offset += sec.TeamSlots;
  }
  return teams;
}

void SetArrayCategory(Workspace& ws) {
  LoadTable(ws, TeamProps(ws).TeamCategory, FixedText<4>(),
            [](const EventRecord& e, int j) { return e.Category(j); });
}

void SetArrayStratLevel(Workspace& ws) {
  LoadTable(ws, TeamProps(ws).TeamStratLevel, FixedText<1>("A"),
            [](const EventRecord& e, int j) { return e.StratLevel(j); });
}

void SetArrayLRTExempt(Workspace& ws) {
  LoadTable(ws, TeamProps(ws).TeamLRTExempt, uint8_t{0},
            [](const EventRecord& e, int j) { return e.LRTExempt(j); });
}

void SetArrayPlaying(Workspace& ws, int session) {
  auto& playing = TeamProps(ws).TeamPlaying;
  playing.Fill(0);
  const EventRecord& ev = ws.Current();
  for (int i = 1; i <= ev.SectionSlotCount && i <= kMaxComponents; ++i) {
    const int slot = ev.SectionSlots(i);
    if (!ValidSlot(slot)) continue;
    const EventRecord& sec = ws.image.Event(slot);
    if (session != 0 && sec.PartNumber != session) continue;
    for (int k = 1; k <= sec.TeamSlots && k <= kMaxTables; ++k) {
      // Rounds run from FirstRound to FirstRound+RoundCount-1: FirstRound 3 with RoundCount 2
      // gives rounds 3 and 4.
      for (int h = sec.FirstRound; h < sec.FirstRound + sec.RoundCount; ++h) {
        if (h < 1 || h > kMaxRounds) continue;
        for (int side = 1; side <= 2; ++side) {
          const int team = sec.Assigns(k, h, side);
          if (team > 0 && team <= kMaxTeams) playing(team) = kTrue;
        }
      }
    }
  }
}

void SetArrayNBO(Workspace& ws, int first_team, int last_team, PlayerNumbers& numbers,
                 PlayerRanks& ranks) {
  const NamesTables& names = Names(ws);
  for (int t = std::max(first_team, 1); t <= last_team && t <= kMaxTeams; ++t) {
    for (int p = 1; p <= kMaxPlayers; ++p) {
      const std::string& entry = names.EventPlayerEntry(p, t);
      if (Trim(entry).empty()) continue;
      MemberRecord rec = GetNameDetails(ws, entry);
      const std::string number = ToUpper(Trim(rec.NBONo.Get()));
      // The rank is set only together with a number; a player who is not found (PID 0) or who has
      // no number gets a single blank, and the rank keeps its earlier value.
      if (rec.PID != 0 && !number.empty()) {
        numbers(p, t) = number;
        ranks(p, t) = rec.MPRank;
      } else {
        numbers(p, t) = " ";
      }
    }
  }
}

std::string SetStratLevel(Workspace& ws, int team) {
  if (team < 1 || team > kMaxTeams) return "A";
  const NamesTables& names = Names(ws);
  int a = 0, b = 0, c = 0;
  for (int p = 1; p <= kStratPlayers; ++p) {
    MemberRecord rec = GetNameDetails(ws, names.EventPlayerEntry(p, team));
    // Any of the four who is missing from the player database, or who has no letter, gives "A" at
    // once.
    if (rec.PID == 0) return "A";
    const std::string strat = ToUpper(rec.Strat.Get());
    if (strat.empty()) return "A";
    a += strat == "A";
    b += strat == "B";
    c += strat == "C";
  }
  // Each later test is narrower and overrides the earlier one. A,B,B,C: a=1 gives B. B,B,C,C: a=0,
  // b=2 stays B. B,C,C,C: b=1 gives C. Letters other than A, B and C count nowhere, so four such
  // letters give D.
  std::string level = "A";
  if (a < 2) level = "B";
  if (a == 0 && b < 2) level = "C";
  if (a == 0 && b == 0 && c < 2) level = "D";
  return level;
}

void SetDefaultStrats(Workspace& ws, bool copy_to_category) {
  for (const PropsTeam& t : PropsTeams(ws)) {
    const std::string level = SetStratLevel(ws, t.team);
    EventRecord& sec = ws.image.Event(t.slot);
    // This writes into the component records, not into TeamPropsTables, so SetArrayStratLevel and
    // SetArrayCategory must run again for the tables to follow.
    sec.StratLevel(t.team_slot) = level;
    if (!copy_to_category) continue;
    sec.Category(t.team_slot) = level == "B"   ? "B"
                                : level == "C" ? "BC"
                                : level == "D" ? "BCD"
                                               : "";
  }
}

void DisplayAdjusts(Workspace& ws, ReportWriter& out) {
  const StartupState& s = ws.startup;
  out.OpenTable();
  out.RowStart(s.HTMTableColour);
  out.SpanCell("ADJUSTMENTS", "100%");
  out.RowEnd();
  out.RowStart(s.HTMColColour);
  out.TitleCell("Team  ");
  out.TitleCell("  Adjust ");
  out.TitleCellLeft("    Names");
  out.RowEnd();
  for (const PropsTeam& t : PropsTeams(ws)) {
    const EventRecord& sec = ws.image.Event(t.slot);
    const float adjust = sec.AdjustVPs(t.team_slot);
    if (adjust == 0) continue;
    const NamesRecord& rec = ws.image.Names(t.slot);
    std::string names;
    for (int p = 1; p <= kStratPlayers; ++p) {
      if (p > 1) names += " & ";
      // Names come from the component's own names record by team slot, not from the tables that
      // SetStratLevel uses.
      names += DecodeNumber(ws, Trim(rec.PlayerName(t.team_slot, p).Get()));
    }
    out.RowStart(s.HTMRowColour);
    out.Cell(" " + RightAlign(std::to_string(t.team), 3) + "  ");
    out.Cell("  " + RightAlign(fmt::format("{}", adjust), 4) + "       ");
    out.CellLeft(LeftAlignCut(names, 92));
    out.RowEnd();
  }
  out.CloseTable();
}

}  // namespace swiss
