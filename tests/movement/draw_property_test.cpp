// Over seeded random events: every completed draw pairs each present team exactly once, repeats
// no meeting unless Danish or allowed, and seats the triple correctly in primary and mirror.
// SWISSTEAMS_DRAW_EVENTS raises the number of events; SWISSTEAMS_DRAW_SEED replays one run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <random>
#include <set>

#include "app/scripted_ui.h"
#include "movement/draw_event_builder.h"
#include "movement/round_status.h"
#include "movement/swiss_draw.h"

namespace swiss {
namespace {

// Answers Yes to every question.
class YesUi : public ScriptedUi {
 public:
  // Answers Yes whatever the prompt says, so no question asked through YesNo can stop a draw in
  // the property run; only a draw that fails outright does.
  int YesNo(const std::string&, DefaultButton, const std::string&) override { return kAnswerYes; }
};

// An unset or empty variable gives the fallback, and a value atoi cannot read gives 0, so a seed
// of "abc" replays seed 0.
int EnvInt(const char* name, int fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::atoi(v) : fallback;
}

// Checks one drawn round against the history read before the draw; holds references, so it must
// not outlive the workspace and options it was built from.
struct RoundCheck {
  Workspace& ws;
  int round;
  const DrawOptions& options;
  std::set<int> expected;                     // teams that must be drawn
  std::map<std::pair<int, int>, int> met_in;  // earlier meeting -> session
  // Teams that already sat in a triple, as History collected them; consulted only when
  // triples_again is off.
  std::set<int> tripled;

  void Run() {
    const EventRecord& control = ws.Current();
    std::map<int, int> seen;  // team -> appearances in primary sections
    // SectionSlots alternates primary and mirror, so stepping by two visits each primary once and
    // finds its mirror at pos + 1; counting only primaries keeps each team at one appearance.
    for (int pos = 1; pos <= control.SectionSlotCount; pos += 2) {
      const EventRecord& ev = ws.image.Event(control.SectionSlots(pos));
      const EventRecord& mirror = ws.image.Event(control.SectionSlots(pos + 1));
      // A section whose session does not cover this round has nothing to check.
      if (round < ev.FirstRound || round > ev.LastRound) continue;
      const int t0 = ev.TripleFirstTable(round);
      ASSERT_EQ(mirror.TripleFirstTable(round), t0);
      int teams_here = 0;
      for (int t = 1; t <= ev.TeamSlots; ++t) {
        const int h = ev.Assigns(t, round, 1), a = ev.Assigns(t, round, 2);
        // A half-filled table would mean a team drawn against nobody.
        ASSERT_EQ(h == 0, a == 0) << "table " << t << " seats one team";
        if (h == 0) continue;
        // Column 3 holds the round's first board; e.g. FirstRound 1, BoardSet 4 and round 3 give
        // (3 - 1) * 4 + 1 = 9.
        ASSERT_EQ(ev.Assigns(t, round, 3), (round - ev.FirstRound) * ev.BoardSet + 1);
        seen[h]++;
        seen[a]++;
        teams_here += 2;
        const bool in_triple = t0 > 0 && t >= t0 && t <= t0 + 2;
        if (!in_triple) {
          // At pair tables the lower number is at home and the mirror swaps the two seats.
          ASSERT_LT(h, a);
          ASSERT_EQ(mirror.Assigns(t, round, 1), a);
          ASSERT_EQ(mirror.Assigns(t, round, 2), h);
        }
        // The key is ordered (low, high) to match the keys History writes.
        auto it = met_in.find({std::min(h, a), std::max(h, a)});
        // A repeat stands only in a Danish draw, or with allow_rematch when the earlier meeting
        // was in another session (PartNumber).
        if (it != met_in.end() && !options.danish) {
          ASSERT_TRUE(options.allow_rematch && it->second != ev.PartNumber)
              << h << " and " << a << " met before";
        }
      }
      // With homes A < B < C, the primary's away column rotates to C, A, B and the mirror's to B,
      // C, A; e.g. teams 3, 4, 5 seat 3v5, 4v3, 5v4 and in the mirror 3v4, 4v5, 5v3.
      if (t0 > 0) {
        const int A = ev.Assigns(t0, round, 1), B = ev.Assigns(t0 + 1, round, 1),
                  C = ev.Assigns(t0 + 2, round, 1);
        ASSERT_TRUE(A < B && B < C);
        ASSERT_EQ(ev.Assigns(t0, round, 2), C);
        ASSERT_EQ(ev.Assigns(t0 + 1, round, 2), A);
        ASSERT_EQ(ev.Assigns(t0 + 2, round, 2), B);
        ASSERT_EQ(mirror.Assigns(t0, round, 2), B);
        ASSERT_EQ(mirror.Assigns(t0 + 1, round, 2), C);
        ASSERT_EQ(mirror.Assigns(t0 + 2, round, 2), A);
        // TripleKind 1 is a long triple and 2 a short one; 0 means no triple.
        ASSERT_EQ(ev.TripleKind(round), options.long_triple ? 1 : 2);
        // The triple's three tables hold six seats; e.g. 10 seats leave 2 pairs, so the triple
        // must start at table 3.
        const int pairs = (teams_here - 6) / 2;
        ASSERT_EQ(t0, pairs + 1) << "triple not right after the pairs";
        for (int team : {A, B, C}) {
          // Each triple team sits once at home and once away, so one count is taken back to leave
          // it at exactly one.
          seen[team]--;  // a triple seats each of its teams twice
          if (!options.triples_again) {
            ASSERT_EQ(tripled.count(team), 0u) << team;
          }
        }
      } else {
        ASSERT_EQ(ev.TripleKind(round), 0);
      }
    }
    std::set<int> drawn;
    // Each team must appear once, and the set must match expected exactly, catching a missing
    // team, a drawn absentee or a long-triple team drawn again.
    for (auto [team, count] : seen) {
      ASSERT_EQ(count, 1) << "team " << team;
      drawn.insert(team);
    }
    ASSERT_EQ(drawn, expected);
  }
};

// The earlier meetings and triples, read back from the records; triples only from `session`
// when it is not 0 (a re-match across sessions forgets the other sessions' triples too).
void History(Workspace& ws, int round, int session, std::map<std::pair<int, int>, int>& met,
             std::set<int>& tripled) {
  // Reads every position, mirrors included; a mirror holds the same meetings, so re-reading them
  // only rewrites the same keys.
  const EventRecord& control = ws.Current();
  for (int pos = 1; pos <= control.SectionSlotCount; ++pos) {
    const EventRecord& ev = ws.image.Event(control.SectionSlots(pos));
    // Only rounds before the one being drawn count, so a redraw ignores the pairs it replaces.
    for (int r = ev.FirstRound; r < round && r <= ev.LastRound; ++r) {
      const int t0 = ev.TripleFirstTable(r);
      for (int t = 1; t <= ev.TeamSlots; ++t) {
        const int h = ev.Assigns(t, r, 1), a = ev.Assigns(t, r, 2);
        if (h == 0 || a == 0) continue;
        met[{std::min(h, a), std::max(h, a)}] = ev.PartNumber;
        if (t0 > 0 && t >= t0 && t <= t0 + 2 && (session == 0 || ev.PartNumber == session)) {
          // The braces insert both teams into the set, not a pair.
          tripled.insert({h, a});
        }
      }
    }
  }
}

TEST(DrawProperty, EveryCompletedDrawPairsEachPresentTeamOnceWithoutRepeats) {
  // The seed is printed and traced so a failing run can be replayed by setting
  // SWISSTEAMS_DRAW_SEED.
  const unsigned seed = static_cast<unsigned>(
      EnvInt("SWISSTEAMS_DRAW_SEED", static_cast<int>(std::random_device{}())));
  const int events = EnvInt("SWISSTEAMS_DRAW_EVENTS", 300);
  std::printf("draw property: seed %u, %d events\n", seed, events);
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 rng(seed);
  // Both helpers draw from the one engine, so the whole run depends only on the seed.
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  auto chance = [&](double p) { return std::bernoulli_distribution(p)(rng); };
  int completed = 0;
  for (int e = 0; e < events; ++e) {
    // Each event gets its own UI, settings, clock and workspace, so no state carries over between
    // events.
    YesUi ui;
    SettingsStore settings = SettingsStore::InMemory();
    FixedClock clock(DateTime{2026, 1, 1, 0, 0, 0});
    Workspace ws(ui, settings, clock);
    testing::DrawEventSpec spec;
    // One to three sections of 2 to 8 tables, and one or two sessions of 2 to 6 rounds each.
    spec.tables.assign(pick(1, 3), 0);
    for (int& t : spec.tables) t = pick(2, 8);
    spec.rounds.assign(pick(1, 2), 0);
    for (int& r : spec.rounds) r = pick(2, 6);
    spec.results_mode = 2;
    testing::BuildDrawEvent(ws, spec);
    EventRecord& control = ws.Current();
    // A few missing teams, highest numbers first as round 1 wants them.
    const int missing =
        pick(0, std::min(2, control.TeamCount - 2 * static_cast<int>(spec.tables.size())));
    // Missing teams count down from TeamCount; e.g. TeamCount 12 with two missing gives 12 then
    // 11. The cap of two, and of TeamCount less two per section, keeps the field drawable.
    for (int i = 1; i <= missing; ++i) control.MissingTeams(i) = control.TeamCount - i + 1;
    // Seeded from the engine, so the ranking also replays with the seed.
    testing::RandomRanking ranking(rng());
    SCOPED_TRACE("event " + std::to_string(e));
    for (int round = 1; round <= control.RoundCount; ++round) {
      DrawOptions options;
      options.danish = chance(0.1);
      options.allow_rematch = chance(0.2);
      options.long_triple = chance(0.5);
      // Within-section draws are refused at a session start and mean nothing with one section, so
      // they are tried only where the draw accepts them.
      options.within_section =
          round > 1 && !NewSession(ws, round) && spec.tables.size() > 1 && chance(0.3);
      // Each fallback keeps the earlier changes: short triple, then remove_top3_fix, then
      // triples_again, then Danish, the same order as the workround message.
      std::vector<DrawOptions> attempts{options};
      DrawOptions o = options;
      o.long_triple = false;
      attempts.push_back(o);
      o.remove_top3_fix = true;
      attempts.push_back(o);
      o.triples_again = true;
      attempts.push_back(o);
      o.danish = true;
      attempts.push_back(o);
      bool drawn = false;
      for (const DrawOptions& attempt : attempts) {
        std::map<std::pair<int, int>, int> met;
        std::set<int> tripled;
        int session = 0;
        // With allow_rematch the session of the first section playing this round limits triples to
        // that session; otherwise 0 keeps every session's triples.
        for (int pos = 1; attempt.allow_rematch && pos <= control.SectionSlotCount; ++pos) {
          const EventRecord& ev = ws.image.Event(control.SectionSlots(pos));
          if (round >= ev.FirstRound && round <= ev.LastRound) {
            session = ev.PartNumber;
            break;
          }
        }
        History(ws, round, session, met, tripled);
        // Who must be drawn: present real teams, less the long triple's second part.
        std::set<int> expected;
        for (int t = 1; t <= control.TeamCount; ++t) {
          if (!MissingTeam(ws, t)) expected.insert(t);
        }
        // Last round's long-triple teams sit this round out; every triple team is home once, so
        // erasing the three home teams removes all three.
        for (int pos = 1; pos <= control.SectionSlotCount; ++pos) {
          const EventRecord& ev = ws.image.Event(control.SectionSlots(pos));
          // round > 1 keeps TripleKind(round - 1) from reading round 0.
          if (round > 1 && round >= ev.FirstRound && round <= ev.LastRound &&
              ev.TripleKind(round - 1) == 1 && ev.TripleFirstTable(round - 1) > 0) {
            for (int k = 0; k < 3; ++k) {
              expected.erase(ev.Assigns(ev.TripleFirstTable(round - 1) + k, round - 1, 1));
            }
          }
        }
        // A failed attempt moves on to the next, more permissive options.
        if (!DrawRound(ws, ranking, round, attempt, false)) continue;
        drawn = true;
        RoundCheck check{ws, round, attempt, expected, met, tripled};
        check.Run();
        // An ASSERT inside Run returns only from Run, so the test must stop here itself.
        if (::testing::Test::HasFatalFailure()) return;
        break;
      }
      if (!drawn) {
        // Only a field that cannot be drawn at all may stop the event: a section left with a
        // single team, or a long triple that cannot be avoided.
        ASSERT_TRUE(ui.LastMessage() == "Error: Too few teams (minimum 2) in assignment" ||
                    ui.LastMessage() == "Long Triple is not allowed as the last round of a session")
            << ui.LastMessage();
        // Later rounds build on this one, so the event ends here.
        break;
      }
      ++completed;
      // Scoring fills in results so the next round draws after a completed round.
      testing::ScoreRound(ws, round);
    }
  }
  std::printf("draw property: %d rounds drawn\n", completed);
}

}  // namespace
}  // namespace swiss
