// Duplicate scoring of one table result and the legality test of a typed score.
#include "scoring/table_score.h"

#include <array>
#include <cstdlib>

#include "scoring/score_codes.h"
#include "scoring/score_tables.h"

namespace swiss {
namespace {

// The index of no trumps, its position in kStrainTexts; clubs and diamonds are 0 and 1, so an
// index below 2 means a minor.
constexpr int kNT = 4;

// Doubled undertrick penalties for 1..13 down; redoubled is twice these.
constexpr std::array<int, 14> kDoubledNotVul = {0,    100,  300,  500,  800,  1100, 1400,
                                                1700, 2000, 2300, 2600, 2900, 3200, 3500};
// Indexed by tricks down, so index 0 is never read. For example, 3 down doubled and vulnerable
// reads 800, and redoubled it is 1600.
constexpr std::array<int, 14> kDoubledVul = {0,    200,  500,  800,  1100, 1400, 1700,
                                             2000, 2300, 2600, 2900, 3200, 3500, 3800};

// Mid$: up to `count` characters from 1-based `start`, clipped to the text.
std::string_view Mid(std::string_view s, size_t start, size_t count) {
  // The start is 1-based; a start past the end gives an empty view instead of reaching substr with
  // an out-of-range position.
  if (start > s.size()) return {};
  return s.substr(start - 1, count);
}

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

int StrainIndex(std::string_view strain) {
  // A bare "N" counts as no trumps, so "3 N" scores like "3 NT".
  if (strain == "N") return kNT;
  for (int i = 0; i < 5; ++i) {
    if (strain == kStrainTexts[i]) return i;
  }
  return -1;
}

// "=" -> 0; "+n" / "-n" with n non-zero -> +-n; anything else false.
bool ParseResult(std::string_view result, int& q) {
  if (result == "=") {
    q = 0;
    return true;
  }
  // A sign followed by one to three digits; "+0" and "-00" pass this test but are turned away by
  // the zero check below.
  if (result.size() < 2 || result.size() > 4 || (result[0] != '+' && result[0] != '-')) {
    return false;
  }
  int n = 0;
  for (char c : result.substr(1)) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + (c - '0');
  }
  if (n == 0) return false;
  q = result[0] == '-' ? -n : n;
  return true;
}

}  // namespace

int DeclarerScore(int level, int strain, int doubling, int q, bool vulnerable) {
  // Minors score 20 a trick; majors and no trumps score 30.
  const int trick_value = strain < 2 ? 20 : 30;
  if (q < 0) {
    const int down = -q;
    int penalty;
    // Undoubled undertricks cost 50 or 100 each; doubled ones come from the tables and are twice
    // that when redoubled.
    if (doubling == 0) {
      penalty = down * (vulnerable ? 100 : 50);
    } else {
      penalty = (vulnerable ? kDoubledVul : kDoubledNotVul)[down] * (doubling == 2 ? 2 : 1);
    }
    return -penalty;
  }
  const int factor = doubling == 0 ? 1 : doubling == 1 ? 2 : 4;
  const int effective_level = level * factor;
  int points = level * trick_value + (strain == kNT ? 10 : 0);
  // The 50 or 100 added after multiplying is the bonus for making a doubled or redoubled contract.
  // Adding it here means it is not multiplied.
  if (doubling == 1) points = points * 2 + 50;
  if (doubling == 2) points = points * 4 + 100;
  const int game_level = strain == kNT ? 3 : strain >= 2 ? 4 : 5;
  // Game is judged on the level times the doubling factor. For example, 2 S x has an effective
  // level of 4, which reaches the major game level; not vulnerable, that gives 60*2+50 = 170 plus
  // 300, which is 470.
  int bonus = effective_level >= game_level ? (vulnerable ? 500 : 300) : 50;
  if (level == 6) bonus += vulnerable ? 750 : 500;
  if (level == 7) bonus += vulnerable ? 1500 : 1000;
  // Doubled overtricks are 100 or 200 each, and redoubled ones twice that (factor / 2 is 1 or 2);
  // undoubled ones are worth one trick value.
  const int overtrick = doubling == 0 ? trick_value : (vulnerable ? 200 : 100) * (factor / 2);
  return points + q * overtrick + bonus;
}

TableScore CalculateScore(int board, std::string_view contract, std::string_view declarer,
                          std::string_view result) {
  TableScore out;
  // PASS is caught before any parsing, so it gets score 0 while over_under and strain keep their
  // defaults.
  if (TrimBlanks(contract) == "PASS") {
    out.score = 0;
    return out;
  }
  // Every early return from here on leaves score at 1, the invalid marker.
  if (contract.empty() || contract[0] < '1' || contract[0] > '7') return out;
  const int level = contract[0] - '0';
  std::string_view strain_text = TrimBlanks(Mid(contract, 3, 2));
  const int strain = StrainIndex(strain_text);
  if (strain < 0) return out;
  // The doubling follows the strain as written: "3 NT x" and "3 N x" are both doubled.
  std::string_view doubling_text = TrimBlanks(Mid(contract, strain_text.size() == 2 ? 6 : 5, 2));
  int doubling;
  if (doubling_text.empty()) {
    doubling = 0;
  } else if (doubling_text == "x") {
    doubling = 1;
  } else if (doubling_text == "xx") {
    doubling = 2;
  } else {
    return out;
  }
  out.strain = kStrainTexts[strain];

  int q = 0;
  // Tricks taken are level + 6 + q, so these bounds keep them within 0..13; for example, 7 bid and
  // 13 down gives -6.
  if (!ParseResult(TrimBlanks(result), q) || level + q > 7 || level + q < -6) return out;
  out.over_under = q;

  std::string_view dec = TrimBlanks(declarer);
  bool ns_declares;
  if (dec == "N" || dec == "S" || dec == "NS") {
    ns_declares = true;
  } else if (dec == "E" || dec == "W" || dec == "EW") {
    ns_declares = false;
  } else {
    return out;
  }
  // Vulnerability needs a board number of 1 or more.
  if (board < 1) return out;
  const VulnerabilityInfo& vul = Vulnerability(board);
  const int score = DeclarerScore(level, strain, doubling, q, ns_declares ? vul.ns : vul.ew);
  // An East-West declarer's score is negated, so the stored score is always North-South's.
  out.score = ns_declares ? score : -score;
  return out;
}

bool Legal(int score, int board, bool any_vulnerability) {
  // Zero is accepted before the board is checked, so it is legal even on board 0.
  if (score == 0) return true;
  if (board < 1) return false;
  const int s = std::abs(score);
  // Anything larger than the biggest ordinary score is rejected without looking at the sets.
  if (s > kMaxOrdinaryScore) return false;
  const ScoreTables& t = GetScoreTables();
  // When vulnerability is ignored, a match in any of the four sets is enough.
  if (any_vulnerability) {
    return t.making[0][s] || t.making[1][s] || t.penalties[0][s] || t.penalties[1][s];
  }
  // Read from the scoring side: a negative score is East-West's, so mirror the board.
  const VulnerabilityInfo& vul = Vulnerability(board);
  const bool own = score > 0 ? vul.ns : vul.ew;
  const bool other = score > 0 ? vul.ew : vul.ns;
  // For example, on a board where only NS are vulnerable, +620 must be in the vulnerable making
  // set or in the set of penalties against a non-vulnerable side.
  return (!own && t.making[0][s]) || (!other && t.penalties[0][s]) || (own && t.making[1][s]) ||
         (other && t.penalties[1][s]);
}

}  // namespace swiss
