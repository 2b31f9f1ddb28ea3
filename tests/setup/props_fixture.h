// Events built in memory for the line-up, properties and prizes tests: a control event in slot 1
// over components in the slots that follow, with line-ups, names and assignments set by the test.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "store/records.h"
#include "support/test_workspace.h"

namespace swiss::testing {

struct ComponentSpec {
  int part = 1;        // session
  int team_slots = 8;  // also its tables
  int first_round = 1;
  int round_count = 7;
};

class PropsFixture {
 public:
  Workspace& ws() { return tw.ws(); }
  ScriptedUi& ui() { return tw.ui(); }

  // Control event in slot 1 (kind 9, or 10 with more than one session) over components in slots
  // 2, 3, ... Line-ups hold 1, 2, 3, 4 in every round and strat levels "A", as created.
  void MakeEvent(const std::vector<ComponentSpec>& components, int board_set = 4,
                 int short_set = 2) {
    EventRecord& control = ws().image.Event(1);
    int sessions = 1, teams = 0, rounds = 0;
    for (const auto& c : components) sessions = std::max(sessions, c.part);
    control.EventKind = sessions > 1 ? kKindMultiSession : kKindMultiSection;
    control.SlotNumber = 1;
    control.SectionSlotCount = static_cast<uint8_t>(components.size());
    control.PartCount = static_cast<uint8_t>(sessions);
    control.BoardSet = static_cast<uint8_t>(board_set);
    control.ShortSet = static_cast<uint8_t>(short_set);
    control.MaxPlayers = 8;
    control.EventName = "Props Test";
    for (size_t i = 0; i < components.size(); ++i) {
      const ComponentSpec& c = components[i];
      const int slot = static_cast<int>(i) + 2;
      control.SectionSlots(static_cast<int>(i) + 1) = static_cast<uint8_t>(slot);
      EventRecord& sec = ws().image.Event(slot);
      sec.EventKind = kKindComponent;
      sec.SlotNumber = static_cast<int16_t>(slot);
      sec.SectionSlots(1) = static_cast<uint8_t>(slot);
      sec.SectionSlotCount = 1;
      sec.PartNumber = static_cast<int16_t>(c.part);
      sec.TeamSlots = static_cast<int16_t>(c.team_slots);
      sec.FirstRound = static_cast<uint8_t>(c.first_round);
      sec.RoundCount = static_cast<uint8_t>(c.round_count);
      sec.LastRound = static_cast<uint8_t>(c.first_round + c.round_count - 1);
      sec.BoardSet = static_cast<uint8_t>(board_set);
      for (int j = 1; j <= kMaxTeamSlots; ++j) {
        sec.StratLevel(j) = "A";
        for (int r = 1; r <= kMaxRounds; ++r) {
          for (int seat = 1; seat <= 4; ++seat)
            sec.Lineups(j)(seat, r) = static_cast<uint8_t>(seat);
        }
      }
      if (c.part == 1) {
        sec.FirstTeam = static_cast<int16_t>(teams + 1);
        teams += c.team_slots;
      }
      rounds = std::max(rounds, c.first_round + c.round_count - 1);
    }
    control.TeamSlots = static_cast<int16_t>(teams);
    control.TeamCount = static_cast<int16_t>(teams);
    control.RoundCount = static_cast<uint8_t>(rounds);
    control.LastRound = static_cast<uint8_t>(rounds);
    ws().CurrentEvent = 1;
  }

  EventRecord& Section(int slot) { return ws().image.Event(slot); }

  // Sets the team's name and squad members (entries as typed on the names screen).
  void Name(int slot, int team_slot, const std::string& team,
            const std::vector<std::string>& players) {
    NamesRecord& names = ws().image.Names(slot);
    names.TeamName(team_slot) = team;
    for (size_t p = 0; p < players.size(); ++p) {
      names.PlayerName(team_slot, static_cast<int>(p) + 1) = players[p];
    }
  }

  // NS and EW team and first board at a table of a component in an absolute round.
  void Assign(int slot, int table, int round, int ns, int ew, int first_board) {
    EventRecord& sec = Section(slot);
    sec.Assigns(table, round, 1) = static_cast<int16_t>(ns);
    sec.Assigns(table, round, 2) = static_cast<int16_t>(ew);
    sec.Assigns(table, round, 3) = static_cast<int16_t>(first_board);
  }

  TestWorkspace tw;
};

}  // namespace swiss::testing
