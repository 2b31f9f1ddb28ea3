// The Swiss draw at its largest and at its hardest.
//  - BM_DrawRound20Of500Teams: round 20 of a 500-team event in 5 sections, rounds 1..19 drawn and
//    scored by a seeded generator (random match VPs, ranking by running total), drawn across the
//    field. The whole draw: history, ranking, sections, pairing, placement (without the save).
//  - BM_PairThirtyTeams/*: the pair search of one 30-team section on hand-made histories that
//    make a plain backtracking search explode.
//  - BM_DrawLateRoundOf30Teams: round 15 of a 30-team single-section event, seeded generator.
#include <benchmark/benchmark.h>

#include <map>
#include <random>

#include "../tests/movement/draw_event_builder.h"
#include "app/scripted_ui.h"
#include "movement/pairing.h"
#include "movement/swiss_draw.h"

namespace swiss {
namespace {

class QuietUi : public ScriptedUi {
 public:
  void Message(const std::string&, const std::string&) override {}
  int YesNo(const std::string&, DefaultButton, const std::string&) override { return kAnswerYes; }
};

// Ranks by running VPs (ties by team number); every drawn round is scored with random VPs.
class SimulatedTotals : public RankingSource {
 public:
  explicit SimulatedTotals(unsigned seed) : rng_(seed) {}
  std::vector<double> total = std::vector<double>(kMaxTeams + 11, 0.0);

  TeamRanking Rank(Workspace& ws, int) override {
    TeamRanking r;
    for (int t = 1; t <= ws.Current().TeamSlots; ++t) r.order.push_back(t);
    std::stable_sort(r.order.begin(), r.order.end(),
                     [&](int a, int b) { return total[a] > total[b]; });
    r.vps = total;
    return r;
  }
  void Score(Workspace& ws, int round) {
    const EventRecord& control = ws.Current();
    for (int pos = 1; pos <= control.SectionSlotCount; pos += 2) {
      const EventRecord& ev = ws.image.Event(control.SectionSlots(pos));
      for (int t = 1; t <= ev.TeamSlots; ++t) {
        const int h = ev.Assigns(t, round, 1), a = ev.Assigns(t, round, 2);
        if (h == 0 || a == 0) continue;
        const double v = std::uniform_int_distribution<int>(0, 2000)(rng_) / 100.0;
        total[h] += v;
        total[a] += 20 - v;
      }
    }
    testing::ScoreRound(ws, round);
  }

 private:
  std::mt19937 rng_;
};

// Draws rounds 1 .. last - 1 (easing the options only when a round cannot be drawn) and returns
// the options that draw round `last`.
DrawOptions Generate(Workspace& ws, SimulatedTotals& totals, int last) {
  DrawOptions options;
  for (int round = 1; round <= last; ++round) {
    DrawOptions o;
    o.long_triple = false;
    std::vector<DrawOptions> attempts{o};
    o.remove_top3_fix = true;
    attempts.push_back(o);
    o.triples_again = true;
    attempts.push_back(o);
    o.danish = true;
    attempts.push_back(o);
    for (const DrawOptions& attempt : attempts) {
      if (DrawRound(ws, totals, round, attempt, false)) {
        options = attempt;
        break;
      }
    }
    if (round < last) totals.Score(ws, round);
  }
  return options;
}

struct Event {
  QuietUi ui;
  SettingsStore settings = SettingsStore::InMemory();
  FixedClock clock{DateTime{2026, 1, 1, 0, 0, 0}};
  Workspace ws{ui, settings, clock};
  SimulatedTotals totals{20260101};
  DrawOptions options;
  int round;

  Event(const testing::DrawEventSpec& spec, int draw_round) : round(draw_round) {
    testing::BuildDrawEvent(ws, spec);
    options = Generate(ws, totals, round);
  }
};

void BM_DrawRound20Of500Teams(benchmark::State& state) {
  testing::DrawEventSpec spec;
  spec.tables = {50, 50, 50, 50, 50};
  spec.rounds = {20};
  spec.board_set = 3;
  spec.short_set = 1;
  spec.results_mode = 2;
  static Event event(spec, 20);
  for (auto _ : state) {
    benchmark::DoNotOptimize(DrawRound(event.ws, event.totals, 20, event.options, false));
  }
  state.counters["fix"] = event.options.remove_top3_fix;
  state.counters["danish"] = event.options.danish;
}
BENCHMARK(BM_DrawRound20Of500Teams)->Unit(benchmark::kMillisecond);

void BM_DrawLateRoundOf30Teams(benchmark::State& state) {
  testing::DrawEventSpec spec;
  spec.tables = {15};
  spec.rounds = {15};
  spec.board_set = 4;
  spec.short_set = 2;
  spec.results_mode = 2;
  static Event event(spec, 15);
  for (auto _ : state) {
    benchmark::DoNotOptimize(DrawRound(event.ws, event.totals, 15, event.options, false));
  }
  state.counters["fix"] = event.options.remove_top3_fix;
  state.counters["danish"] = event.options.danish;
}
BENCHMARK(BM_DrawLateRoundOf30Teams)->Unit(benchmark::kMicrosecond);

// Hand-made 30-team histories (positions in ranking order).
std::vector<std::vector<char>> Field(int which) {
  std::vector<std::vector<char>> met(30, std::vector<char>(30, 0));
  auto meet = [&](int a, int b) { met[a][b] = met[b][a] = 1; };
  switch (which) {
    case 0:  // the bottom team may meet only the top team: every slot is retried to the top
      for (int a = 1; a < 29; ++a) meet(a, 29);
      break;
    case 1:  // the bottom three met everyone else: no pairing exists at all
      for (int a = 0; a < 27; ++a) {
        for (int b = 27; b < 30; ++b) meet(a, b);
      }
      break;
    case 2:  // the bottom five met all but one another and the top team
      for (int a = 1; a < 25; ++a) {
        for (int b = 25; b < 30; ++b) meet(a, b);
      }
      break;
    default: {  // dense random history: each pair met with probability 0.6
      std::mt19937 rng(30);
      for (int a = 0; a < 30; ++a) {
        for (int b = a + 1; b < 30; ++b) {
          if (std::bernoulli_distribution(0.6)(rng)) meet(a, b);
        }
      }
    }
  }
  return met;
}

void BM_PairThirtyTeams(benchmark::State& state) {
  const auto met = Field(static_cast<int>(state.range(0)));
  auto may_meet = [&](int a, int b) { return !met[a][b]; };
  bool paired = false;
  for (auto _ : state) {
    auto pairs = PairSlots(30, may_meet, true);
    paired = pairs.has_value();
    benchmark::DoNotOptimize(pairs);
  }
  state.counters["paired"] = paired;
}
BENCHMARK(BM_PairThirtyTeams)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->ArgName("field")
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace swiss
