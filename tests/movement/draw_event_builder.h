// Builds events for the draw in the in-memory image, as the event details set them up: one
// control event over primary/mirror component pairs per section row and session. Header-only so
// that the draw benchmark can use it too. Also a ranking source that tests set by hand.
#pragma once

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "app/workspace.h"
#include "movement/ranking_source.h"
#include "store/records.h"

namespace swiss::testing {

struct DrawEventSpec {
  std::vector<int> tables = {5};  // tables per section row
  std::vector<int> rounds = {7};  // rounds per session
  int board_set = 4;
  int short_set = 2;
  int results_mode = 0;  // 0 board scores, 2 match VPs
  bool australian = false;
  bool australian_multi = false;
  int control_slot = 1;
};

// Sets up the event and makes the control event current. Returns the control slot; components
// follow it in slot order.
inline int BuildDrawEvent(Workspace& ws, const DrawEventSpec& spec) {
  const int control_slot = spec.control_slot;
  int next_slot = control_slot + 1;
  std::vector<int> components;
  const int sessions = static_cast<int>(spec.rounds.size());
  int first_round = 1, total_rounds = 0, teams = 0, team_slots = 0;
  for (int r : spec.rounds) total_rounds += r;
  for (int s = 1; s <= sessions; ++s) {
    int first_table = 1, first_team = 1;
    for (size_t row = 0; row < spec.tables.size(); ++row) {
      for (int side = 0; side < 2; ++side) {
        const int slot = next_slot++;
        components.push_back(slot);
        EventRecord& ev = ws.image.Event(slot);
        ev = EventRecord{};
        ev.SlotNumber = static_cast<int16_t>(slot);
        ev.EventKind = kKindComponent;
        ev.SectionSlots(1) = static_cast<uint8_t>(slot);
        ev.SectionSlotCount = 1;
        ev.PartCount = 1;
        ev.PartNumber = static_cast<int16_t>(s);
        ev.TeamSlots = static_cast<int16_t>(spec.tables[row] + 1);
        ev.TeamCount = static_cast<int16_t>(spec.tables[row] - 1);
        ev.FirstTable = static_cast<int16_t>(first_table);
        ev.FirstTeam = static_cast<int16_t>(first_team);
        ev.FirstRound = static_cast<uint8_t>(first_round);
        ev.LastRound = static_cast<uint8_t>(first_round + spec.rounds[s - 1] - 1);
        ev.RoundCount = static_cast<uint8_t>(spec.rounds[s - 1]);
        ev.BoardSet = static_cast<uint8_t>(spec.board_set);
        ev.ShortSet = static_cast<uint8_t>(spec.short_set);
        ev.SessionBoards = static_cast<uint8_t>(spec.rounds[s - 1] * spec.board_set);
        ev.FirstBoard = 1;
        ev.LongTriple = kTrue;
        ev.TripleStyle = static_cast<uint8_t>(side + 1);
        ev.ResultsMode = static_cast<uint8_t>(spec.results_mode);
        ev.Australian = ToBool16(spec.australian || spec.australian_multi);
        ev.AustralianMulti = ToBool16(spec.australian_multi);
        ev.SectionName = std::string(1, static_cast<char>('A' + 2 * row + side)) + "sec";
        ev.MatchIMPs.Fill(kNoMatchImps);
        ev.MatchScoreX100.Fill(kNoMatchScore);
        ws.image.Boards(slot) = BoardsRecord{};
        ContractsRecord& contracts = ws.image.Contracts(slot);
        for (auto& cell : contracts.Cells.v) cell = ScoreCell{0, {}, 0, kUnscored};
        NamesRecord& names = ws.image.Names(slot);
        names = NamesRecord{};
        for (int t = 1; t <= ev.TeamSlots; ++t) {
          names.TeamName(t) = "Team" + std::to_string(first_team + t - 1);
        }
        first_team += ev.TeamSlots;
        if (s == 1) team_slots += ev.TeamSlots;
      }
      if (s == 1) teams += 2 * spec.tables[row];
      first_table += spec.tables[row] + 1;
    }
    first_round += spec.rounds[s - 1];
  }
  EventRecord& control = ws.image.Event(control_slot);
  control = EventRecord{};
  control.SlotNumber = static_cast<int16_t>(control_slot);
  control.EventKind = sessions > 1 ? kKindMultiSession : kKindMultiSection;
  for (size_t i = 0; i < components.size(); ++i) {
    control.SectionSlots(static_cast<int>(i) + 1) = static_cast<uint8_t>(components[i]);
  }
  control.SectionSlotCount = static_cast<uint8_t>(components.size());
  control.PartCount = static_cast<uint8_t>(sessions);
  control.PartNumber = sessions > 1 ? 0 : 1;
  control.TeamSlots = static_cast<int16_t>(team_slots);
  control.TeamCount = static_cast<int16_t>(teams);
  control.RoundCount = static_cast<uint8_t>(total_rounds);
  control.FirstRound = 1;
  control.LastRound = static_cast<uint8_t>(total_rounds);
  control.BoardSet = static_cast<uint8_t>(spec.board_set);
  control.ShortSet = static_cast<uint8_t>(spec.short_set);
  control.LongTriple = kTrue;
  control.ResultsMode = static_cast<uint8_t>(spec.results_mode);
  control.Australian = ToBool16(spec.australian || spec.australian_multi);
  control.AustralianMulti = ToBool16(spec.australian_multi);
  control.SectionName = "Multi";
  control.MatchIMPs.Fill(kNoMatchImps);
  control.MatchScoreX100.Fill(kNoMatchScore);
  ws.CurrentEvent = control_slot;
  return control_slot;
}

// Enters a score on every board of every table of the round (board-score events) or a match
// result at every table (match-result events), so that the round is complete.
inline void ScoreRound(Workspace& ws, int round, int score = 420) {
  EventRecord& control = ws.Current();
  for (int pos = 1; pos <= control.SectionSlotCount; ++pos) {
    const int slot = control.SectionSlots(pos);
    EventRecord& ev = ws.image.Event(slot);
    if (round < ev.FirstRound || round > ev.LastRound) continue;
    for (int t = 1; t <= ev.TeamSlots; ++t) {
      const int first = ev.Assigns(t, round, 3);
      if (first < 1 || ev.Assigns(t, round, 1) == 0) continue;
      if (control.ResultsMode != 0) {
        ev.MatchScoreX100(t, round) = 1000;
        continue;
      }
      for (int b = first; b < first + ev.BoardSet && b <= kMaxBoards; ++b) {
        if (ws.image.Boards(slot).Cell(b, t).NSTeam != 0) {
          ws.image.Contracts(slot).Cell(b, t).Score = static_cast<int16_t>(score);
        }
      }
    }
  }
}

// A ranking set by the test: the order given, then every other team number up to TeamSlots.
class FixedRanking : public RankingSource {
 public:
  std::vector<int> order;
  std::vector<double> vps = std::vector<double>(kMaxTeams + 1, 0.0);
  int calls = 0;
  int last_round = -1;

  TeamRanking Rank(Workspace& ws, int at_round) override {
    ++calls;
    last_round = at_round;
    TeamRanking r;
    r.order = order;
    const int team_slots = ws.Current().TeamSlots;
    for (int t = 1; t <= team_slots; ++t) {
      if (std::find(order.begin(), order.end(), t) == order.end()) r.order.push_back(t);
    }
    r.vps = vps;
    return r;
  }
};

// A ranking shuffled by a seeded generator on every call.
class RandomRanking : public RankingSource {
 public:
  explicit RandomRanking(unsigned seed) : rng_(seed) {}
  TeamRanking Rank(Workspace& ws, int) override {
    TeamRanking r;
    for (int t = 1; t <= ws.Current().TeamSlots; ++t) r.order.push_back(t);
    std::shuffle(r.order.begin(), r.order.end(), rng_);
    r.vps.assign(kMaxTeams + 1, 0.0);
    return r;
  }

 private:
  std::mt19937 rng_;
};

}  // namespace swiss::testing
