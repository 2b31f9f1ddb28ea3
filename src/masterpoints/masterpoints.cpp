/*
 * Computes each team's local and green masterpoint awards for the current event into
 * MasterpointTables. GetMasterpoints clears the team range and checks eligibility through
 * SetMasterPointVals. It then applies the Ireland or Cyprus rules by country, or else the
 * scale-code path. On that path BuildScheme turns the event's scale code into a Scheme of place
 * awards and per-match awards, and AwardTeams combines it with each team's place and match wins,
 * so the ranking must be current first. Stratified events repeat this for each strat on a
 * narrowing field, and Trapped reports exceptions instead of passing them on.
 */
#include "masterpoints/masterpoints.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "app/error.h"
#include "app/text.h"
#include "masterpoints/mp_awards.h"
#include "masterpoints/mp_rounding.h"
#include "reports/ranking.h"
#include "scoring/match_tables.h"
#include "scoring/rounding.h"
#include "setup/team_props.h"

namespace swiss {
namespace {

// Selects which rule set BuildScheme applies to a scale code.
enum class Family {
  kClub,
  kQuali,
  kSpecialQuali,
  kCountyNew,
  kCountyOld,
  kInterCounty,
  kHR,
  kSP,
  kGrid
};

// A scale code, its multiplier h and the letter A..E (0..4) the board-count rules look at.
struct ScaleCode {
  std::string_view code;
  float h;
  Family family;
  int letter;
};

// Letter -1 marks codes the board-count rules never change. The inter-county codes use the letter
// as their digit 1..3, and each lookup matches the trimmed code exactly.
constexpr std::array kScaleCodes{
    ScaleCode{"A", 1, Family::kClub, 0},          ScaleCode{"FA", 1, Family::kClub, 0},
    ScaleCode{"B", 1.5, Family::kClub, 1},        ScaleCode{"FB", 1.5, Family::kClub, 1},
    ScaleCode{"C", 2, Family::kClub, 2},          ScaleCode{"FC", 2, Family::kClub, 2},
    ScaleCode{"D", 3, Family::kClub, 3},          ScaleCode{"FD", 3, Family::kClub, 3},
    ScaleCode{"E", 4, Family::kClub, 4},          ScaleCode{"FE", 4, Family::kClub, 4},
    ScaleCode{"PH", 3, Family::kClub, -1},        ScaleCode{"QA", 1, Family::kQuali, 0},
    ScaleCode{"QB", 1.5, Family::kQuali, 1},      ScaleCode{"QC", 2, Family::kQuali, 2},
    ScaleCode{"QD", 3, Family::kQuali, 3},        ScaleCode{"QE", 4, Family::kQuali, 4},
    ScaleCode{"AF", 1, Family::kSpecialQuali, 0}, ScaleCode{"BF", 1.5, Family::kSpecialQuali, 1},
    ScaleCode{"CF", 2, Family::kSpecialQuali, 2}, ScaleCode{"DF", 3, Family::kSpecialQuali, 3},
    ScaleCode{"EF", 4, Family::kSpecialQuali, 4}, ScaleCode{"I1", 2, Family::kInterCounty, 1},
    ScaleCode{"I2", 2, Family::kInterCounty, 2},  ScaleCode{"I3", 2, Family::kInterCounty, 3},
    ScaleCode{"NA", 2, Family::kGrid, -1},        ScaleCode{"NB", 2, Family::kGrid, -1},
    ScaleCode{"NC", 2, Family::kGrid, -1},        ScaleCode{"ND", 2, Family::kGrid, -1},
    ScaleCode{"G", 0, Family::kGrid, -1},         ScaleCode{"CG", 0, Family::kCountyNew, -1},
    ScaleCode{"CN", 0, Family::kCountyOld, -1},   ScaleCode{"SP", 0, Family::kSP, -1},
    ScaleCode{"HR", 0, Family::kHR, -1},
};

// h by letter A..E for long events, and for short qualifying finals.
constexpr std::array<float, 5> kLongH{1.5f, 2, 3, 4, 6};
// For example, code "QC" (h 2) in a qualifying final of 17 or fewer boards uses 1.5.
constexpr std::array<float, 5> kShortFinalH{0.75f, 1, 1.5f, 2, 3};

// An unknown code gives nullptr, which makes BuildScheme award nothing.
const ScaleCode* FindScale(const std::string& code) {
  for (const ScaleCode& s : kScaleCodes) {
    if (s.code == code) return &s;
  }
  return nullptr;
}

// What one run awards: ranking awards by place and awards per match won or drawn.
struct Scheme {
  // Both lists are indexed by place, so element k is the award for place k.
  AwardList green = NewAwards();
  AwardList local = NewAwards();
  float won_green = 0, drawn_green = 0;  // D, C
  int won_local = 0, drawn_local = 0;    // v, u
  int minimum = 0;                       // smallest local award
  bool change_to_green = false;          // later matches earn green, earlier local points
};

RankingTables& Ranking(Workspace& ws) { return ws.Module<RankingTables>(); }
MasterpointTables& Tables(Workspace& ws) { return ws.Module<MasterpointTables>(); }

// PlaceSize comes from the ranking, so tie handling follows the ranking's current places.
TieRule Ties(Workspace& ws) {
  return TieRule{Ranking(ws).PlaceSize, Trim(ws.Current().Country.Get()) == "Australia"};
}

// "A".."D" give 0..3; any other text, including an empty one, gives 0.
int StratIndex(const std::string& strat) {
  return strat.size() == 1 && strat[0] >= 'A' && strat[0] <= 'D' ? strat[0] - 'A' : 0;
}

// The multiplier after the board-count rules.
float ScaleH(const EventRecord& ev, const ScaleCode& sc, int boards) {
  const size_t letter = static_cast<size_t>(sc.letter);
  // Only A..E club codes change, and only from 72 boards up; "C" then rises from 2 to 3.
  if (sc.family == Family::kClub && sc.letter >= 0 && boards >= 72) return kLongH[letter];
  // Quali codes change only for MPEventType 2..4. At 36 boards or more they take the long table
  // and at 17 or fewer the short-final table, while 18..35 boards keep the table's h.
  if (sc.family == Family::kQuali && ev.MPEventType >= 2 && ev.MPEventType <= 4) {
    if (boards >= 36) return kLongH[letter];
    if (boards <= 17) return kShortFinalH[letter];
  }
  return sc.h;
}

// Ranking local awards and match awards of the A..E, quali-final and special quali-final codes.
void FamilyAwards(Workspace& ws, const ScaleCode& sc, float h, int boards, int n,
                  const std::string& strat, Scheme& s) {
  const EventRecord& ev = ws.Current();
  // A second qualifier uses a smaller base award w and a smaller field size t.
  const bool second_qualifier = ev.MPEventType == 1;
  // -1 marks an unstratified run; stratified runs use a smaller step for each strat and a minimum
  // of 0.
  const int si = strat.empty() ? -1 : StratIndex(strat);
  double step = 0, w = 0, t = 0;
  int p = 0;
  // Club codes take step, the drop between places, and p, the number of places paid, from the
  // board count. With code "A" unstratified, 24 boards and 12 competitors, step is 10 and p is 4,
  // so places 1..4 get 40, 30, 20 and 10.
  if (sc.family == Family::kClub) {
    constexpr std::array<int, 4> kSteps{9, 7, 5, 3};
    step = (si < 0 ? 10 : kSteps[static_cast<size_t>(si)]) * static_cast<double>(h);
    if (boards <= 17) {
      p = (n + 3) / 4, w = 75, t = 30;
    } else if (boards <= 35) {
      p = (n + 2) / 3, w = 100, t = 30;
    } else {
      p = (n + 1) / 2;
      w = second_qualifier ? 180 : 300, t = second_qualifier ? 36 : 60;
    }
  } else {
    const bool quali = sc.family == Family::kQuali;
    constexpr std::array<int, 4> kSteps{15, 12, 9, 6};
    if (quali) {
      step = (si < 0 ? 18 : kSteps[static_cast<size_t>(si)]) * static_cast<double>(h);
      if (boards >= 72) step *= 1.5;
      p = (n + 3) / 4;
      // When a quarter of the field exceeds the team count, the same total p*step is spread over
      // TeamCount places instead.
      if (n / 4.0 > ev.TeamCount && ev.TeamCount > 0) {
        step = p * step / ev.TeamCount;
        p = ev.TeamCount;
      }
      w = second_qualifier ? 180 : 300, t = second_qualifier ? 40 : 65;
    } else {
      step = 40 * static_cast<double>(h);
      p = (n + 7) / 8;
      w = second_qualifier ? 180 : 300, t = second_qualifier ? 36 : 60;
    }
    // Quali and special-quali codes also pay per match from 36 boards. BoardSet 12 with h 2 gives
    // 36 local per win and (36+1)/2 = 18 per draw. A BoardSet of 18..35 counts as 18, and a larger
    // one as 27.
    if (boards >= 36) {
      const int g = ev.BoardSet < 18 ? ev.BoardSet : ev.BoardSet <= 35 ? 18 : 27;
      double v = RoundUpTo(g * static_cast<double>(h) * 1.5, 1);
      if (!quali && ev.MPWinAward == 1) v = RoundHalfAway(v * 1.5, 0);
      if (!quali && ev.MPWinAward >= 2 && ev.MPWinAward <= 4) {
        v *= ev.MPWinAward == 2 ? 2 : ev.MPWinAward == 3 ? 3 : 4;
      }
      s.won_local = static_cast<int>(v);
      s.drawn_local = (s.won_local + 1) / 2;
    }
  }
  // Bigger fields raise the cap w by the square root of n/t; n 120 with t 30 doubles it.
  if (t < n) w = RoundUpTo(w * std::sqrt(n / t), 1);
  const double largest = RoundUpTo(w * static_cast<double>(h), 1);
  float top = static_cast<float>(p * step);
  float fstep = static_cast<float>(step);
  // When the places would start above the cap, they start at the cap and step down evenly. With
  // club "A", 40 boards and 100 competitors, p is 50 and w rises to 388. Step 7.76 then replaces
  // 10, and place 50 gets 8 after rounding up.
  if (top > largest) {
    top = static_cast<float>(largest);
    fstep = top / static_cast<float>(p);
  }
  float award = top;
  // Awards for places beyond kMaxTeams are not stored.
  for (int k = 1; k <= std::min(p, kMaxTeams); ++k) {
    s.local[static_cast<size_t>(k)] = static_cast<float>(RoundUpTo(award, 1));
    award -= fstep;
  }
  // An h of 1.5 gives a minimum of 9 local points.
  s.minimum = si < 0 ? static_cast<int>(std::lround(6 * static_cast<double>(h))) : 0;
  AdjustForTies(s.local, p, s.minimum, 1, Ties(ws));
}

// Local ranking awards (when the grid sets them) and match awards from the awards grid.
void GridAwards(Workspace& ws, int n, Scheme& s) {
  const EventRecord& ev = ws.Current();
  // The grid's ranking list applies only when the event sets a number of awards; match awards are
  // copied as they stand.
  if (ev.NumberOfAwards > 0) {
    SetAwardsLocal(ws.ui, s.local, n, ev.TopLocalAward, ev.LowestLocalAward, ev.NumberOfAwards,
                   Ties(ws));
  }
  s.won_local = ev.MatchWonLocalAward;
  s.drawn_local = ev.MatchDrawnLocalAward;
  s.won_green = ev.MatchWonGreenAward;
  s.drawn_green = ev.MatchDrawnGreenAward;
}

void NationalGreenAwards(Workspace& ws, int n, const std::string& strat, Scheme& s) {
  const EventRecord& ev = ws.Current();
  const size_t row = static_cast<size_t>(StratIndex(strat));
  const std::array<int, 4> percent{ev.HRPercentA, ev.HRPercentB, ev.HRPercentC, ev.HRPercentD};
  const std::array<float, 4> top{ev.HRTopAwardA, ev.HRTopAwardB, ev.HRTopAwardC, ev.HRTopAwardD};
  const std::array<float, 4> lowest{ev.HRLowestAwardA, ev.HRLowestAwardB, ev.HRLowestAwardC,
                                    ev.HRLowestAwardD};
  // No strat gets an award unless strat A's percentage is set.
  if (percent[0] < 1 || percent[row] < 1) return;
  // The paid places are that percentage of the field rounded up, so 25% of 30 competitors pays 8
  // places.
  const int k = static_cast<int>(RoundUpTo(n * static_cast<double>(percent[row]) / 100, 1));
  SetAwardsHRs(s.green, k, top[row], lowest[row]);
  if (k > 0 && k <= kMaxTeams) {
    // The last paid place's award is the floor of the tie adjustment, which works in steps of
    // 0.01.
    AdjustForTies(s.green, k, FloatDecimal(s.green[static_cast<size_t>(k)]), 0.01, Ties(ws));
  }
}

std::vector<SPScaleRow> SpecialScale(const EventRecord& ev) {
  std::vector<SPScaleRow> rows;
  // Rows are taken until the first one whose LowPlace is below 1.
  for (int i = 1; i <= ev.SPScale.kCount && ev.SPScale(i).LowPlace >= 1; ++i) {
    rows.push_back(ev.SPScale(i));
  }
  return rows;
}

void InterCountyAwards(const EventRecord& ev, int digit, int n, Scheme& s) {
  float d = 0;
  // The per-win green grows with the board set and the digit. BoardSet 16 gives 0.25 for digit 1,
  // 0.5 for digit 2 and nothing for digit 3. Draws earn nothing here.
  if (ev.BoardSet >= 24) {
    d = 0.25f * digit;
  } else if (ev.BoardSet >= 16) {
    d = digit <= 2 ? 0.25f * digit : 0;
  } else if (ev.BoardSet >= 8) {
    d = digit == 1 ? 0.25f : 0;
  }
  s.won_green = d;
  // Paid places grow with the field: 12 competitors pay two places, 2d and d.
  const int places = n > 15 ? 3 : n > 10 ? 2 : n > 5 ? 1 : 0;
  for (int k = 1; k <= places; ++k) s.green[static_cast<size_t>(k)] = d * (places - k + 1);
}

// The award lists of one run for the event's scale code; false when the code awards nothing.
bool BuildScheme(Workspace& ws, int boards, int n, const std::string& strat, Scheme& s) {
  const EventRecord& ev = ws.Current();
  const ScaleCode* sc = FindScale(Trim(ev.MPScaleCode.Get()));
  // An unknown code leaves the scheme empty, and the caller clears the teams.
  if (sc == nullptr) return false;
  const float h = ScaleH(ev, *sc, boards);
  switch (sc->family) {
    case Family::kClub:
    case Family::kQuali:
    case Family::kSpecialQuali:
      FamilyAwards(ws, *sc, h, boards, n, strat, s);
      break;
    case Family::kCountyOld:
      // The old county scale pays only for a board set of 7 or 8; its match award is 0.25 green
      // from 36 boards.
      if (ev.BoardSet > 8 || ev.BoardSet < 7) return false;
      s.won_green = s.drawn_green = boards < 36 || ev.BoardSet < 6 ? 0.0f : 0.25f;
      SetAwardsSwissTeamsCG(ws.ui, s.green, n, Ties(ws));
      if (ev.NumberOfAwards > 0) {
        SetAwardsLocal(ws.ui, s.local, n, ev.TopLocalAward, ev.LowestLocalAward, ev.NumberOfAwards,
                       Ties(ws));
      }
      break;
    case Family::kCountyNew: {
      // BoardSet 8 gives 8/29 rounded up to 0.28 per win and 0.14 per draw. A field of 30 pays
      // (30+5)/6 = 5 places, from a top award of 30/24+0.5 rounded up to 2.0 down to 0.25.
      s.won_green = static_cast<float>(RoundUpTo(ev.BoardSet / 29.0, 0.01));
      s.drawn_green = static_cast<float>(RoundUpTo(FloatDecimal(s.won_green) / 2, 0.01));
      const int places = (n + 5) / 6;
      SetAwardsHRs(s.green, places, static_cast<float>(RoundUpTo(n / 24.0 + 0.5, 0.5)), 0.25f);
      if (places >= 1 && places <= kMaxTeams) {
        AdjustForTies(s.green, places, FloatDecimal(s.green[static_cast<size_t>(places)]), 0.01,
                      Ties(ws));
      }
      break;
    }
    case Family::kInterCounty:
      InterCountyAwards(ev, sc->letter, n, s);
      break;
    case Family::kHR:
      NationalGreenAwards(ws, n, strat, s);
      GridAwards(ws, n, s);
      break;
    case Family::kSP:
      SetAwardsSP(ws.ui, s.green, SpecialScale(ev), n, IsTrue(ev.SPRoundUp), Ties(ws));
      GridAwards(ws, n, s);
      break;
    case Family::kGrid:
      GridAwards(ws, n, s);
      break;
  }
  // Only the HR and SP scales split the rounds, and only when the change comes after round 1 or
  // later but before the last round.
  const int c = ev.ChangeToGreenAfterMatch;
  s.change_to_green =
      (sc->family == Family::kHR || sc->family == Family::kSP) && c >= 1 && c < ev.RoundCount;
  return true;
}

// Wins and draws of every team over rounds 1..last, as the ranking counts them.
void CountWins(Workspace& ws, int last, TeamArray<int>& wins, TeamArray<int>& draws) {
  const EventRecord& ev = ws.Current();
  const MatchTables& m = ws.Module<MatchTables>();
  // A match counts as won when its VPs exceed the draw value and as drawn when they equal it.
  // Rounds are clamped to 0..kMaxRounds and teams run over TeamSlots.
  const float draw = DrawValue(ev);
  last = std::clamp(last, 0, kMaxRounds);
  for (int k = 1, teams = std::clamp<int>(ev.TeamSlots, 0, kMaxTeams); k <= teams; ++k) {
    for (int r = 1; r <= last; ++r) {
      const float score = m.RoundVPs(r, k);
      if (score > draw) ++wins(k);
      if (score == draw) ++draws(k);
    }
  }
}

// 1.25 green gives 125.
int Hundredths(float green) { return static_cast<int>(std::lround(FloatDecimal(green) * 100)); }

void AwardTeams(Workspace& ws, const Scheme& s, int first, int last) {
  const EventRecord& ev = ws.Current();
  const RankingTables& rt = Ranking(ws);
  MasterpointTables& mp = Tables(ws);
  TeamArray<int> early_wins, early_draws;
  // The early counts cover rounds up to the change, or up to the last assigned round if that comes
  // first.
  if (s.change_to_green) {
    CountWins(ws, std::min<int>(ev.ChangeToGreenAfterMatch, ev.LastAssignedRound), early_wins,
              early_draws);
  }
  const double d = FloatDecimal(s.won_green), c = FloatDecimal(s.drawn_green);
  for (int i = first; i <= last; ++i) {
    // Each team in the range is reset first, so a team without a valid place ends with nothing.
    mp.LocalPoints(i) = 0;
    mp.GreenPoints(i) = 0;
    mp.GreenHundredthsOver5(i) = 0;
    const int place = rt.TeamPlace(i);
    if (place <= 0 || place > kMaxTeams) continue;
    const int wins = rt.MatchWins(i), draws = rt.MatchDraws(i);
    const int ew = s.change_to_green ? early_wins(i) : 0;
    const int ed = s.change_to_green ? early_draws(i) : 0;
    const double rank_green = FloatDecimal(s.green[static_cast<size_t>(place)]);
    const int rank_local = static_cast<int>(std::lround(s.local[static_cast<size_t>(place)]));
    float green;
    int local;
    // With the change after round 3, a team with 5 wins, 2 of them early, gets 3 wins' worth of
    // green and 2 wins' worth of local on top of its place awards.
    if (s.change_to_green) {
      green = static_cast<float>(RoundHalfAway(rank_green + (wins - ew) * d + (draws - ed) * c, 2));
      local = rank_local + ew * s.won_local + ed * s.drawn_local;
    } else {
      green = static_cast<float>(RoundHalfAway(rank_green + wins * d + draws * c, 2));
      local = rank_local + s.won_local * wins + s.drawn_local * draws;
    }
    // Any positive local award is raised to the scheme minimum; zero stays zero.
    if (local > 0 && local < s.minimum) local = s.minimum;
    // With DeductGreenAwards set, the green in hundredths comes off the local points, floored at
    // 0: 100 local and 0.40 green leave 60.
    if (IsTrue(ev.DeductGreenAwards)) local = std::max(0, local - Hundredths(green));
    mp.GreenPoints(i) = green;
    mp.LocalPoints(i) = local;
    // Only 5 or more green points fill this column, so 5.5 gives 550; the DC file sends it as
    // Gold.
    if (FloatDecimal(green) >= 5) {
      mp.GreenHundredthsOver5(i) = static_cast<float>(RoundUpTo(green * 100.0, 1));
    }
  }
}

void ClearTeams(MasterpointTables& mp, int first, int last) {
  for (int i = first; i <= last; ++i) {
    mp.GreenPoints(i) = 0;
    mp.LocalPoints(i) = 0;
    mp.GreenHundredthsOver5(i) = 0;
    for (int st = 0; st < kStrats; ++st) {
      mp.GreenOf(st)(i) = 0;
      mp.LocalOf(st)(i) = 0;
      // A strat may have no place column, so that column is cleared only when it exists.
      if (auto* place = mp.StratPlaceOf(st)) (*place)(i) = 0;
    }
  }
}

int MissingCount(const EventRecord& ev) {
  int count = 0;
  // Entries are counted up to the first one below 1.
  for (int i = 1; i <= ev.MissingTeams.kCount && ev.MissingTeams(i) >= 1; ++i) ++count;
  return count;
}

// Local points of the teams at ranking positions 1..n by their place.
void AwardLocalByPosition(Workspace& ws, const AwardList& awards, int n, int multiplier, int first,
                          int last) {
  const RankingTables& rt = Ranking(ws);
  MasterpointTables& mp = Tables(ws);
  // Walks ranking positions but reads the award by the team's place, so tied teams share their
  // place's award. The result overwrites the team's local points.
  for (int pos = 1; pos <= std::min(n, kMaxTeams); ++pos) {
    const int team = rt.RankOrder(pos);
    if (team < first || team > last) continue;
    const int place = rt.TeamPlace(team);
    if (place < 1 || place > kMaxTeams) continue;
    mp.LocalPoints(team) =
        static_cast<int>(std::lround(awards[static_cast<size_t>(place)])) * multiplier;
  }
}

void SetMPsIreland(Workspace& ws, int n, int first, int last) {
  const EventRecord& ev = ws.Current();
  // A ClubFactor outside 4..6 falls back to 5.
  const int factor = ev.ClubFactor >= 4 && ev.ClubFactor <= 6 ? ev.ClubFactor : 5;
  // With 10 competitors and factor 5, top is 45 over 5 places with step 9, giving 45, 36, 27, 18
  // and 9 before ties.
  const int top = factor * (n - 1);
  const int places = static_cast<int>(RoundUpTo(n / 2.0, 1));
  const int step =
      places > 0 ? static_cast<int>(RoundDownTo(top / static_cast<double>(places), 1)) : 0;
  AwardList awards = NewAwards();
  for (int k = 1; k <= std::min(places, kMaxTeams); ++k) {
    awards[static_cast<size_t>(k)] = static_cast<float>(top - (k - 1) * step);
  }
  AdjustForTies(awards, n, 1, 1, Ties(ws));
  AwardLocalByPosition(ws, awards, n, 1, first, last);
}

// Cyprus: local awards by field size (4..32 competitors) and the event code's green list.
struct CyprusCode {
  int multiplier;
  std::vector<int> green;
  int tie_places;
  bool win_award;
};

// Row n-4 holds the local awards by place for n competitors. Outside 4..32 the list is empty, so
// there are no ranking local awards.
const std::vector<int>& CyprusLocal(int n) {
  static const std::array<std::vector<int>, 29> kTable{{
      {12, 8},
      {15, 10},
      {18, 12},
      {21, 14, 10},
      {24, 16, 11},
      {27, 18, 12},
      {30, 20, 14, 10},
      {33, 22, 15, 10},
      {36, 24, 16, 11},
      {39, 26, 18, 12, 8},
      {42, 28, 19, 13, 9},
      {45, 30, 20, 14, 10},
      {48, 32, 22, 15, 10, 7},
      {51, 34, 23, 16, 11, 8},
      {54, 36, 24, 16, 11, 8},
      {57, 38, 26, 18, 12, 8, 6},
      {60, 40, 27, 18, 12, 8, 6},
      {63, 42, 28, 19, 13, 9, 6},
      {66, 44, 30, 20, 14, 10, 7, 5},
      {69, 46, 31, 21, 14, 10, 7, 5},
      {72, 48, 32, 22, 15, 10, 7, 5},
      {75, 50, 33, 23, 15, 10, 8, 5},
      {78, 52, 35, 24, 16, 11, 8, 6, 4},
      {81, 54, 37, 25, 17, 11, 8, 6, 4},
      {84, 56, 38, 26, 18, 12, 8, 6, 4, 4},
      {87, 58, 39, 26, 18, 12, 8, 6, 4, 4},
      {90, 60, 40, 27, 18, 12, 8, 6, 4, 4},
      {93, 62, 41, 28, 19, 13, 9, 6, 4, 4},
      {96, 64, 43, 29, 20, 14, 10, 7, 5, 4, 4},
  }};
  static const std::vector<int> kNone;
  return n >= 4 && n <= 32 ? kTable[static_cast<size_t>(n - 4)] : kNone;
}

CyprusCode CyprusEventCode(int code) {
  const std::vector<int> a{8, 4, 2}, b{6, 2, 1}, c{4, 2, 1};
  // Code 7 adjusts ties over 7 places, codes 4 and 13 upward skip the adjustment, and all others
  // use 3 places.
  const int ties = code == 7 ? 7 : (code == 4 || code >= 13) ? 0 : 3;
  const bool win = code == 3 || code == 5 || code == 6 || code == 7 || code == 9 || code == 11;
  switch (code) {
    case 1:
    case 4:
    case 5:
    case 6:
    case 7:
      return {3, a, ties, win};
    case 3:
      return {3, b, ties, win};
    case 8:
      return {3, {20, 10, 6, 4, 3, 2, 1}, ties, win};
    case 9:
      return {3, {16, 8, 4}, ties, win};
    case 10:
      return {2, b, ties, win};
    case 11:
    case 12:
      return {2, c, ties, win};
    // Unlisted codes pay local awards at multiplier 1 and no green.
    default:
      return {1, {}, ties, win};
  }
}

void SetMPsCBF(Workspace& ws, int n, int teams, int first, int last) {
  const EventRecord& ev = ws.Current();
  const RankingTables& rt = Ranking(ws);
  MasterpointTables& mp = Tables(ws);
  AwardList local = NewAwards(), green = NewAwards();
  const std::vector<int>& list = CyprusLocal(n);
  // List entries fill places 1.. in order. With 10 competitors and event code 1, the local awards
  // are 90, 60, 42 and 30 and the green awards 8, 4 and 2, before tie adjustment.
  for (size_t k = 0; k < list.size(); ++k) local[k + 1] = static_cast<float>(list[k]);
  AdjustForTies(local, static_cast<int>(list.size()), 4, 1, Ties(ws));
  const CyprusCode code = CyprusEventCode(ev.EventCode);
  for (size_t k = 0; k < code.green.size(); ++k) green[k + 1] = static_cast<float>(code.green[k]);
  if (!code.green.empty() && code.tie_places > 0) {
    AdjustForTies(green, code.tie_places, 1, 1, Ties(ws));
  }
  // Only ranking positions 1..15 are considered, for both the local and the green list.
  AwardLocalByPosition(ws, local, 15, code.multiplier, first, last);
  for (int pos = 1; pos <= 15; ++pos) {
    const int team = rt.RankOrder(pos), place = team >= 1 ? rt.TeamPlace(team) : 0;
    if (team < first || team > last || place < 1 || place > kMaxTeams) continue;
    mp.GreenPoints(team) = green[static_cast<size_t>(place)];
  }
  if (!code.win_award) return;
  // Codes with a win award add 4 local points per match won. This applies to every team in the
  // range up to the team count, whether placed or not.
  for (int i = std::max(first, 1); i <= std::min(last, teams); ++i) {
    mp.LocalPoints(i) += 4 * rt.MatchWins(i);
  }
}

template <class F>
auto Trapped(Workspace& ws, const char* procedure, F&& body) -> decltype(body()) {
  try {
    return body();
  } catch (...) {
    ReportCurrentError(ws.ui, procedure, kMasterpointsModule);
    return decltype(body()){};
  }
}

}  // namespace

MasterPointVals SetMasterPointVals(Workspace& ws) {
  const EventRecord& ev = ws.Current();
  MasterPointVals vals;
  // A positive MPNumTables overrides the count of teams not listed as missing.
  vals.competitors = ev.MPNumTables > 0 ? ev.MPNumTables : ev.TeamCount - MissingCount(ev);
  vals.boards = ev.RoundCount * ev.BoardSet;
  const std::string country = Trim(ev.Country.Get());
  const int min_boards = country == "Scotland" ? 20 : 12;
  // The minimum is checked on the rounds assigned so far, while boards holds the whole schedule.
  // Three rounds of 4 boards meet the 12-board minimum but not Scotland's 20.
  if (ev.LastAssignedRound * ev.BoardSet < min_boards) {
    ws.ui.Message("Competitors must play at least " + std::to_string(min_boards) +
                  " boards for Masterpoints");
    return vals;
  }
  const int min_competitors = country == "Cyprus" ? 4 : 3;
  // The special scale "SP" is exempt from the field-size minimum.
  if (Trim(ev.MPScaleCode.Get()) != "SP" && vals.competitors < min_competitors) {
    ws.ui.Message("Masterpoint awards only on Special Scale for Teams events with less than " +
                  std::to_string(min_competitors) + " complete tables");
    return vals;
  }
  vals.ok = true;
  return vals;
}

void SetMPsHRA(Workspace& ws, int boards, int competitors, const std::string& strat, int first,
               int last) {
  Trapped(ws, "SetMPsHRA", [&] {
    Scheme s;
    // A code that awards nothing clears the range, strat columns included.
    if (!BuildScheme(ws, boards, competitors, strat, s)) {
      ClearTeams(Tables(ws), first, last);
      return 0;
    }
    AwardTeams(ws, s, first, last);
    return 0;
  });
}

void SetMPsHRAStratified(Workspace& ws, int boards, int first, int last) {
  Trapped(ws, "SetMPsHRAStratified", [&] {
    const EventRecord& ev = ws.Current();
    RankingTables& rt = Ranking(ws);
    MasterpointTables& mp = Tables(ws);
    SetArrayStratLevel(ws);
    const TeamPropsTables& props = TeamProps(ws);
    const int teams = std::clamp<int>(ev.TeamCount, 0, kMaxTeams);
    // Ranks are recomputed with teams excluded, so the missing marks are saved to be restored at
    // the end.
    const TeamArray<int> saved_missing = rt.TeamMissing;
    auto level = [&](int team) { return StratIndex(props.TeamStratLevel(team).Get()); };
    std::array<int, kStrats> count{};
    // Only teams not already missing count toward their strat.
    for (int i = 1; i <= teams; ++i) {
      if (rt.TeamMissing(i) == 0) ++count[static_cast<size_t>(level(i))];
    }
    GetRanks(ws, 1, teams);
    int remaining = count[0] + count[1] + count[2] + count[3];
    // Each strat's run ranks the field without the strats above it. With 4, 6, 8 and 2 teams in
    // A..D, the fields are 20, 16 and 10; D would leave 2, so it gets no run.
    for (int st = 0; st < kStrats; ++st) {
      if (st > 0) {
        remaining -= count[static_cast<size_t>(st - 1)];
        if (remaining <= 2) break;
        for (int i = 1; i <= teams; ++i) {
          if (level(i) == st - 1) rt.TeamMissing(i) = -1;
        }
        GetRanks(ws, 1, teams);
      }
      SetMPsHRA(ws, boards, remaining, std::string(1, static_cast<char>('A' + st)), first, last);
      for (int i = first; i <= last; ++i) {
        // Only teams still in the field record an award for this strat.
        if (rt.TeamMissing(i) != 0) continue;
        mp.GreenOf(st)(i) = mp.GreenPoints(i);
        mp.LocalOf(st)(i) = mp.LocalPoints(i);
        if (auto* place = mp.StratPlaceOf(st)) (*place)(i) = rt.TeamPlace(i);
      }
    }
    for (int i = first; i <= last; ++i) {
      float green = 0;
      int local = 0;
      // Green and local maxima are taken separately, so they can come from different strats.
      for (int st = 0; st < kStrats; ++st) {
        green = std::max(green, mp.GreenOf(st)(i));
        local = std::max(local, mp.LocalOf(st)(i));
      }
      mp.GreenPoints(i) = green;
      mp.LocalPoints(i) = local;
      mp.GreenHundredthsOver5(i) =
          FloatDecimal(green) >= 5 ? static_cast<float>(RoundUpTo(green * 100.0, 1)) : 0.0f;
    }
    // Restoring the marks and ranking again returns the ranking to the whole field.
    rt.TeamMissing = saved_missing;
    GetRanks(ws, 1, teams);
    return 0;
  });
}

bool GetMasterpoints(Workspace& ws, int first, int last) {
  return Trapped(ws, "GetMasterpoints", [&] {
    // The range is clamped to 1..kMaxTeams before anything is cleared.
    first = std::max(first, 1);
    last = std::min(last, kMaxTeams);
    ClearTeams(Tables(ws), first, last);
    const EventRecord& ev = ws.Current();
    const MasterPointVals vals = SetMasterPointVals(ws);
    // Returns true only when the scale-code path ran. Ireland and Cyprus store awards but return
    // false, so the DC file gets no lines for them.
    if (!vals.ok || Trim(ev.MPScaleCode.Get()) == "No") return false;
    const std::string country = Trim(ev.Country.Get());
    if (country == "Ireland") {
      SetMPsIreland(ws, vals.competitors, first, last);
      return false;
    }
    if (country == "Cyprus") {
      SetMPsCBF(ws, vals.competitors, ev.TeamCount, first, last);
      return false;
    }
    if (IsTrue(ev.Stratified)) {
      SetMPsHRAStratified(ws, vals.boards, first, last);
    } else {
      SetMPsHRA(ws, vals.boards, vals.competitors, "", first, last);
    }
    return true;
  });
}

MasterpointColumns SetMPs(Workspace& ws, int first, int last) {
  MasterpointColumns cols;
  const EventRecord& ev = ws.Current();
  // Default strats are set only while the strats are not fixed.
  if (IsTrue(ev.Stratified) && !IsTrue(ev.StratsFixed)) SetDefaultStrats(ws, false);
  GetMasterpoints(ws, first, last);
  const MasterpointTables& mp = Tables(ws);
  // Each flag ends true when any team in the range has a positive value in that column.
  for (int i = std::max(first, 1); i <= std::min(last, kMaxTeams); ++i) {
    cols.green |= mp.GreenPoints(i) > 0;
    cols.green_b |= mp.GreenPointsB(i) > 0;
    cols.green_c |= mp.GreenPointsC(i) > 0;
    cols.green_d |= mp.GreenPointsD(i) > 0;
    cols.local |= mp.LocalPoints(i) > 0;
    cols.local_b |= mp.LocalPointsB(i) > 0;
    cols.local_c |= mp.LocalPointsC(i) > 0;
    cols.local_d |= mp.LocalPointsD(i) > 0;
  }
  return cols;
}

}  // namespace swiss
