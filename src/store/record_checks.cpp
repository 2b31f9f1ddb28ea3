#include "store/record_checks.h"

#include <fmt/format.h>

#include <algorithm>

namespace swiss {
namespace {

// Collects the first failing value of a record.
class RangeCheck {
 public:
  RangeCheck(const std::string& file, int slot) : file_(file), slot_(slot) {}

  // i, j, k: the element's position in an array field (1-based; 0 = not used). Only the first
  // failure is kept; the test itself stays small enough to inline into the record-wide loops.
  void operator()(const char* field, int value, int lo, int hi, int i = 0, int j = 0, int k = 0) {
    if (value < lo || value > hi) [[unlikely]] Fail(field, value, lo, hi, i, j, k);
  }
  template <class A, class Get>
  void Each(const char* field, const A& array, int lo, int hi, Get get) {
    for (int i = 1; i <= A::kCount; ++i) {
      (*this)(field, get(array.v[static_cast<size_t>(i - 1)]), lo, hi, i);
    }
  }
  template <class A>
  void Each(const char* field, const A& array, int lo, int hi) {
    Each(field, array, lo, hi, [](auto x) { return static_cast<int>(x); });
  }
  const std::string& error() const { return error_; }

 private:
  [[gnu::noinline, gnu::cold]] void Fail(const char* field, int value, int lo, int hi, int i, int j,
                                         int k) {
    if (!error_.empty()) return;
    std::string index;
    for (int n : {i, j, k}) {
      if (n > 0) index += (index.empty() ? "(" : ",") + std::to_string(n);
    }
    if (!index.empty()) index += ")";
    error_ = fmt::format("{} slot {}: {}{} {} is out of range {}..{}", file_, slot_, field, index,
                         value, lo, hi);
  }

  const std::string& file_;
  int slot_;
  std::string error_;
};

bool IsControlKind(int kind) { return kind == kKindMultiSection || kind == kKindMultiSession; }

}  // namespace

std::string CheckEventRecord(const EventRecord& ev, const std::string& file, int slot) {
  RangeCheck check(file, slot);
  // A control event counts the team slots of all its sections; a component only its own tables.
  const int team_slots = IsControlKind(ev.EventKind) ? kMaxTeams : kMaxTeamSlots;
  const struct {
    const char* name;
    int value, lo, hi;
  } scalars[] = {
      // 0 marks a free slot, whose record may still be read: a control's section, an event
      // opened by number before its slot is looked at.
      {"SlotNumber", ev.SlotNumber, 0, kMaxSlots},
      {"RoundCount", ev.RoundCount, 0, kMaxRounds},
      {"SectionSlotCount", ev.SectionSlotCount, 0, kMaxComponents},
      {"PartCount", ev.PartCount, 0, kMaxSessions},
      {"PartNumber", ev.PartNumber, 0, kMaxSessions},
      {"TeamSlots", ev.TeamSlots, 0, team_slots},
      {"TeamCount", ev.TeamCount, 0, team_slots},
      {"FirstRound", ev.FirstRound, 0, kMaxRounds},
      {"LastRound", ev.LastRound, 0, kMaxRounds},
      {"LastAssignedRound", ev.LastAssignedRound, 0, kMaxRounds},
      {"ScorerUpdateRound", ev.ScorerUpdateRound, 0, kMaxRounds},
      {"BoardSet", ev.BoardSet, 0, kMaxBoards},
      {"ShortSet", ev.ShortSet, 0, kMaxBoards},
      {"SessionBoards", ev.SessionBoards, 0, kMaxBoards},
      {"FirstTable", ev.FirstTable, 0, kMaxTables},
      {"FirstTeam", ev.FirstTeam, 0, kMaxTeams},
      {"MaxPlayers", ev.MaxPlayers, 0, kMaxPlayers},
      {"NumberOfAwards", ev.NumberOfAwards, 0, 20},
  };
  for (const auto& s : scalars) check(s.name, s.value, s.lo, s.hi);
  // The team numbers of a component run from FirstTeam over its team slots.
  if (ev.FirstTeam > 0) {
    check("FirstTeam", ev.FirstTeam, 0, std::max(0, kMaxTeams - ev.TeamSlots + 1));
  }
  check.Each("SectionSlots", ev.SectionSlots, 0, kMaxSlots);
  check.Each("TripleFirstTable", ev.TripleFirstTable, 0, kMaxTables - 2);
  check.Each("TripleKind", ev.TripleKind, 0, 2);
  check.Each("SitterTeams", ev.SitterTeams, 0, kMaxTeams);
  check.Each("SitterValues", ev.SitterValues, 0, kMaxTeams);
  check.Each("MissingTeams", ev.MissingTeams, -32768, kMaxTeams);
  check.Each("MatchAdjusts.Table", ev.MatchAdjusts, 0, kMaxTables,
             [](const MatchAdjust& a) { return static_cast<int>(a.Table); });
  check.Each("MatchAdjusts.Round", ev.MatchAdjusts, 0, kMaxRounds,
             [](const MatchAdjust& a) { return static_cast<int>(a.Round); });
  check.Each("SplitSlots.Table", ev.SplitSlots, 0, kMaxTables,
             [](const SplitSlot& s) { return static_cast<int>(s.Table); });
  for (int t = 1; t <= kMaxTables && check.error().empty(); ++t) {
    for (int r = 1; r <= kMaxRounds; ++r) {
      check("Assigns", ev.Assigns(t, r, 1), 0, kMaxTeams, t, r, 1);
      check("Assigns", ev.Assigns(t, r, 2), 0, kMaxTeams, t, r, 2);
      // First boards are numbered as played, which an American movement takes past 64.
      check("Assigns", ev.Assigns(t, r, 3), 0, 255, t, r, 3);
    }
  }
  for (int team = 1; team <= kMaxTeamSlots && check.error().empty(); ++team) {
    for (int seat = 1; seat <= 4; ++seat) {
      for (int r = 1; r <= kMaxRounds; ++r) {
        check("Lineups", ev.Lineups(team)(seat, r), 0, kMaxPlayers, team, seat, r);
      }
    }
  }
  return check.error();
}

std::string CheckBoardsRecord(const BoardsRecord& rec, const std::string& file, int slot) {
  RangeCheck check(file, slot);
  for (int b = 1; b <= kMaxBoards && check.error().empty(); ++b) {
    for (int t = 1; t <= kMaxTables; ++t) {
      const BoardCell& c = rec.Cell(b, t);
      check("NSTeam", c.NSTeam, 0, kMaxTeams, b, t);
      check("EWTeam", c.EWTeam, 0, kMaxTeams, b, t);
    }
  }
  return check.error();
}

}  // namespace swiss
