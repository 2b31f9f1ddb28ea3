#include "reports/ranking.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <numeric>
#include <vector>

#include "reports/ranking_internal.h"
#include "reports/totals.h"
#include "scoring/vp_scales.h"

namespace swiss {
namespace {

using ranking_detail::Bound;
using ranking_detail::Trapped;

constexpr const char* kRanksForm = "frmReports";

// value / boards to 2 decimals, halves to the even hundredth, on the decimal the single-precision
// value stands for (its shortest form), so 1 IMP over 8 boards is 0.12 and 3 over 8 is 0.38.
float BankersAverage(float value, int boards) {
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  std::string_view text(buf, static_cast<size_t>(res.ptr - buf));
  bool negative = !text.empty() && text.front() == '-';
  if (negative) text.remove_prefix(1);
  // Digits and decimal exponent of the shortest form (d.ddd, dddd or d.dde-X).
  long long digits = 0;
  int exponent = 0;
  bool after_point = false;
  size_t i = 0;
  for (; i < text.size() && text[i] != 'e'; ++i) {
    if (text[i] == '.') {
      after_point = true;
      continue;
    }
    digits = digits * 10 + (text[i] - '0');
    if (after_point) --exponent;
  }
  if (i < text.size()) exponent += std::atoi(std::string(text.substr(i + 1)).c_str());
  // hundredths = digits x 10^(exponent + 2) / boards.
  __int128 num = digits, den = boards;
  int shift = exponent + 2;
  if (shift > 30 || shift < -30) return static_cast<float>(static_cast<double>(value) / boards);
  for (; shift > 0; --shift) num *= 10;
  for (; shift < 0; ++shift) den *= 10;
  __int128 q = num / den, r = num % den;
  if (2 * r > den || (2 * r == den && q % 2 != 0)) ++q;
  double hundredths = static_cast<double>(q);
  return static_cast<float>((negative ? -hundredths : hundredths) / 100.0);
}

// Positions low..high of `entries` in descending order of key, equal keys in ascending entry
// number: a stable sort of the entries taken in ascending order.
void OrderByKey(RankingTables& rt, const std::vector<float>& key, int low, int high) {
  std::vector<int> order(static_cast<size_t>(high - low + 1));
  std::iota(order.begin(), order.end(), low);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return key[static_cast<size_t>(a)] > key[static_cast<size_t>(b)];
  });
  for (size_t n = 0; n < order.size(); ++n) rt.RankOrder(low + static_cast<int>(n)) = order[n];
}

// Places by equal values of `value` over consecutive positions: TeamPlace = the group's first
// position, PlaceSize[first] = the group's size.
void PlaceGroups(RankingTables& rt, const std::vector<float>& value, int low, int high) {
  for (int p = low; p <= high; ++p) rt.PlaceSize(p) = 1;
  for (int first = low; first <= high;) {
    float v = value[static_cast<size_t>(rt.RankOrder(first))];
    int end = first + 1;
    while (end <= high && value[static_cast<size_t>(rt.RankOrder(end))] == v) ++end;
    for (int p = first; p < end; ++p) rt.TeamPlace(rt.RankOrder(p)) = first;
    rt.PlaceSize(first) = end - first;
    first = end;
  }
}

// Rounds whose matches count for wins, draws and head-to-head: those up to the ranked round, so a
// ranking after an earlier round reads as it stood then.
int CountedRounds(Workspace& ws) {
  int last = Bound(ws.Current().LastAssignedRound, kMaxRounds);
  int ranked = ws.Module<ranking_detail::RankedRound>().round;
  return ranked > 0 && ranked < last ? ranked : last;
}

// Of two teams sharing a place, the one that lost a match between them goes second.
void HeadToHead(Workspace& ws, RankingTables& rt, int low, int high) {
  const MatchTables& m = ws.Module<MatchTables>();
  for (int p = low; p < high; ++p) {
    if (rt.PlaceSize(p) != 2) continue;
    int b = rt.RankOrder(p), c = rt.RankOrder(p + 1);
    for (int k = 1, last = CountedRounds(ws); k <= last; ++k) {
      if (rt.Opponent(k, b) == c && m.RoundVPs(k, b) < m.RoundVPs(k, c)) {
        rt.RankOrder(p) = c;
        rt.RankOrder(p + 1) = b;
        break;
      }
    }
    ++p;
  }
}

bool RankTeams(Workspace& ws, RankingTables& rt, int low, int high) {
  bool ok = GetMatchWins(ws);
  ok = SetArrayCarry(ws) && ok;
  std::vector<float> total(static_cast<size_t>(high) + 1, 0.0f), key(total);
  for (int i = 1; i <= high; ++i) {
    float t = rt.TeamMissing(i) != 0
                  ? kUnrankedScore
                  : static_cast<float>(static_cast<double>(rt.TeamScore(i)) + rt.TeamCarry(i));
    total[static_cast<size_t>(i)] = t;
    // One weighted sum: a large tie-break can outweigh a difference of one win.
    key[static_cast<size_t>(i)] =
        static_cast<float>(static_cast<double>(t) + rt.TieBreakPoints(i) / 100000.0 +
                           rt.MatchWins(i) / 1000.0 + rt.MatchDraws(i) / 2000.0);
  }
  OrderByKey(rt, key, low, high);
  PlaceGroups(rt, total, low, high);
  HeadToHead(ws, rt, low, high);
  return ok;
}

void RankPlayers(RankingTables& rt, int low, int high) {
  for (int t = 1; t <= high / kMaxPlayers; ++t) {
    for (int j = 1; j <= kMaxPlayers; ++j) {
      int e = (t - 1) * kMaxPlayers + j;
      int boards = rt.PlayerBoards(j, t);
      rt.TeamScore(e) = boards < 1 ? kUnrankedScore : BankersAverage(rt.PlayerIMPs(j, t), boards);
    }
  }
  std::vector<float> key(static_cast<size_t>(high) + 1, 0.0f);
  for (int e = low; e <= high; ++e) key[static_cast<size_t>(e)] = rt.TeamScore(e);
  OrderByKey(rt, key, low, high);
  PlaceGroups(rt, key, low, high);
}

}  // namespace

float DrawValue(const EventRecord& control) {
  switch (control.ScoringMethod) {
    case kScoringImpsToVPs:
      switch (control.VPScale) {
        case kScaleWBF:
        case kScaleIRL:
        case kScaleACBL30:
          return 15;
        default:
          return control.VPScale >= 8 ? 0 : 10;
      }
    case kScoringPointABoard:
      return control.BoardSet;
    default:
      return 0;
  }
}

bool GetMatchWins(Workspace& ws) {
  return Trapped(ws, "GetMatchWins", kReportModule, [&] {
    const EventRecord& control = ws.Current();
    const MatchTables& m = ws.Module<MatchTables>();
    RankingTables& rt = ws.Module<RankingTables>();
    float draw = DrawValue(control);
    rt.MatchWins.Clear();
    rt.MatchDraws.Clear();
    int last = CountedRounds(ws);
    for (int k = 1, teams = Bound(control.TeamSlots, kMaxTeams); k <= teams; ++k) {
      for (int r = 1; r <= last; ++r) {
        float score = m.RoundVPs(r, k);
        if (score > draw) {
          ++rt.MatchWins(k);
        } else if (score == draw) {
          ++rt.MatchDraws(k);
        }
      }
    }
    return true;
  });
}

bool GetRanks(Workspace& ws, int low, int high) {
  return Trapped(
      ws, "GetRanks", kRanksForm,
      [&] {
        RankingTables& rt = ws.Module<RankingTables>();
        if (low < 1) ThrowSubscriptOutOfRange();
        if (high < low) return true;
        if (high > kMaxTeams) ThrowSubscriptOutOfRange();
        if (ws.Current().ScoringMethod != kScoringButler) return RankTeams(ws, rt, low, high);
        RankPlayers(rt, low, high);
        return true;
      },
      /*is_form=*/true);
}

}  // namespace swiss
