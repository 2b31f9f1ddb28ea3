// Table score and legality, checked case by case and over the whole score space.
#include "scoring/table_score.h"

#include <gtest/gtest.h>

#include <string>

#include "laws_scoring.h"
#include "scoring/score_tables.h"

namespace swiss {
namespace {

// Each row holds the input texts and the North-South score they should give. Every refused input
// in the cases below expects 1.
struct ScoreCase {
  int board;
  const char* contract;
  const char* declarer;
  const char* result;
  int score;
};

TEST(CalculateScore, ExamplesAndEdges) {
  // Signs are from North-South, so East going down 13 in 7NTxx on board 4 gives +7600. A game
  // counts on doubled trick value: 2Hx is 120, so with the 300 bonus and 50 for the double it
  // scores 470, while 2Cx at 80 only gets 50 + 50 for 180.
  const ScoreCase cases[] = {
      // Largest scores.
      {4, "7 NT xx", "N", "=", 2980},
      {4, "1 NT xx", "S", "+6", 3160},
      {4, "7 NT xx", "N", "-13", -7600},
      {4, "7 NT xx", "E", "-13", 7600},
      // Game by effective level.
      {1, "2 H x", "N", "=", 470},
      {1, "2 C x", "N", "=", 180},
      {1, "1 NT xx", "N", "=", 560},
      {1, "1 C xx", "N", "=", 230},
      {1, "3 C x", "N", "=", 470},
      // Trick limits and result forms.
      {1, "7 S", "N", "+1", 1},
      {1, "1 NT", "N", "-7", -350},
      {1, "1 NT", "N", "-8", 1},
      {1, "4 S", "N", "0", 1},
      {1, "4 S", "N", "+0", 1},
      {1, "4 S", "N", "-0", 1},
      {1, "4 S", "N", "", 1},
      {1, "4 S", "N", "+1.0", 1},
      // Declarer sides and vulnerability by board.
      {1, "4 S", "NS", "=", 420},
      {1, "4 S", "EW", "=", -420},
      {2, "4 S", "N", "=", 620},
      {2, "4 S", "W", "=", -420},
      {17, "4 S", "N", "=", 420},
      {64, "4 S", "E", "=", -620},
      {64, "4 S", "S", "=", 420},
      {1, "4 H x", "N", "-1", -100},
      {1, "4 S", "X", "=", 1},
      {1, "4 S", "", "=", 1},
      {0, "4 S", "N", "=", 1},
      // PASS and malformed contracts.
      {1, "PASS", "", "", 0},
      {1, " PASS ", "N", "=", 0},
      {1, "Pass", "N", "=", 1},
      {1, "8 S", "N", "=", 1},
      {1, "0 S", "N", "=", 1},
      {1, "4 X", "N", "=", 1},
      {1, "4 S X", "N", "=", 1},
      {1, "", "N", "=", 1},
      {1, "4", "N", "=", 1},
      {1, "3 N", "N", "=", 400},
      {1, "3 N x", "N", "=", 550},
      {1, "3 NT x", "N", "=", 550},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CalculateScore(c.board, c.contract, c.declarer, c.result).score, c.score)
        << c.board << " " << c.contract << " " << c.declarer << " " << c.result;
  }
}

TEST(CalculateScore, OverUnderAndStrainOutputs) {
  TableScore s = CalculateScore(1, "3 NT", "N", "+2");
  EXPECT_EQ(s.over_under, 2);
  EXPECT_EQ(s.strain, "NT");
  s = CalculateScore(1, "4 H x", "E", "-3");
  EXPECT_EQ(s.over_under, -3);
  EXPECT_EQ(s.strain, "H");
  s = CalculateScore(1, "PASS", "", "");
  EXPECT_EQ(s.over_under, 0);
  EXPECT_EQ(s.strain, "");
  // The outputs are filled as far as the checks got.
  s = CalculateScore(1, "2 D", "Q", "-1");
  EXPECT_EQ(s.score, 1);
  EXPECT_EQ(s.over_under, -1);
  EXPECT_EQ(s.strain, "D");
}

// Every level, strain, doubling, number of tricks, declarer and board vulnerability against the
// laws' scoring table.
TEST(CalculateScore, WholeScoreSpaceMatchesTheLaws) {
  const char* kStrains[] = {"C", "D", "H", "S", "NT"};
  const char* kDoublings[] = {"", " x", " xx"};
  const char* kDeclarers[] = {"N", "S", "E", "W", "NS", "EW"};
  int checked = 0;
  // Boards 1..16 are one full vulnerability cycle, so every vulnerability pairing is met by each
  // declarer.
  for (int board = 1; board <= 16; ++board) {
    const VulnerabilityInfo& vul = Vulnerability(board);
    for (const char* declarer : kDeclarers) {
      // This counts N, S and "NS" as North-South. The other three declarers score for East-West,
      // so their expected score is negated.
      const bool ns = declarer[0] == 'N' || declarer[0] == 'S';
      for (int level = 1; level <= 7; ++level) {
        for (int strain = 0; strain < 5; ++strain) {
          for (int doubling = 0; doubling < 3; ++doubling) {
            const std::string contract =
                std::to_string(level) + " " + kStrains[strain] + kDoublings[doubling];
            for (int tricks = 0; tricks <= 13; ++tricks) {
              // q is the over- or undertrick count: level 3 with 11 tricks gives q = 2 and the
              // text "+2", and level 7 with 0 tricks gives -13.
              const int q = tricks - level - 6;
              const std::string result =
                  q == 0 ? "=" : (q > 0 ? "+" : "-") + std::to_string(q > 0 ? q : -q);
              const int declarer_score =
                  testing::LawsScore(level, strain, doubling, tricks, ns ? vul.ns : vul.ew);
              const TableScore s = CalculateScore(board, contract, declarer, result);
              // ASSERT stops at the first mismatch, so one bad rule reports once instead of across
              // thousands of combinations.
              ASSERT_EQ(s.score, ns ? declarer_score : -declarer_score)
                  << board << " " << contract << " " << declarer << " " << result;
              ASSERT_EQ(s.over_under, q);
              ++checked;
            }
          }
        }
      }
    }
  }
  // 16*6*7*5*3*14 = 141120. Matching the count shows that no combination was skipped by the loops.
  EXPECT_EQ(checked, 16 * 6 * 7 * 5 * 3 * 14);
}

// Without any_vul the board's vulnerability decides. On board 2, where only North-South is
// vulnerable, -620 (an East-West vulnerable game) is refused, but it is accepted on board 3 or
// with any_vul. Board 0 accepts only 0, and 10 is never legal.
TEST(Legal, ExamplesAndEdges) {
  struct {
    int score, board;
    bool any_vul, legal;
  } cases[] = {
      {-620, 2, false, false}, {-620, 3, false, true}, {-620, 2, true, true},
      {620, 2, false, true},   {620, 3, false, false}, {0, 1, false, true},
      {0, 0, false, true},     {7600, 4, false, true}, {7600, 1, false, false},
      {-7600, 4, false, true}, {7601, 4, true, false}, {-7601, 4, true, false},
      {10, 1, true, false},    {3160, 2, false, true}, {3160, 3, false, false},
      {420, 0, false, false},  {8001, 1, true, false}, {15050, 1, true, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Legal(c.score, c.board, c.any_vul), c.legal)
        << c.score << " board " << c.board << (c.any_vul ? " any" : "");
  }
}

// Legal is exactly "some contract, doubling and number of tricks gives North-South this score at
// this board's vulnerability", and reads the same both ways on mirrored boards.
TEST(Legal, WholeSpaceAndMirroredBoards) {
  // This collects the union over all 16 positions, which is the reference for the any_vul check at
  // the end.
  std::set<int> any;
  for (int board = 1; board <= 16; ++board) {
    const VulnerabilityInfo& vul = Vulnerability(board);
    const std::set<int> possible = testing::PossibleNSScores(vul.ns, vul.ew);
    any.insert(possible.begin(), possible.end());
    // mirror is the first board whose vulnerability swaps North-South and East-West. Swapping
    // sides negates the score, so Legal(s, board) must equal Legal(-s, mirror), as with boards 2
    // and 3.
    int mirror = 1;
    while (Vulnerability(mirror).ns != vul.ew || Vulnerability(mirror).ew != vul.ns) ++mirror;
    // Only multiples of 10 are stepped here; the off-grid scores are checked separately below.
    for (int s = -7600; s <= 7600; s += 10) {
      ASSERT_EQ(Legal(s, board, false), possible.count(s) == 1) << s << " board " << board;
      ASSERT_EQ(Legal(s, board, false), Legal(-s, mirror, false)) << s << " board " << board;
    }
  }
  for (int s = -7600; s <= 7600; s += 10) {
    ASSERT_EQ(Legal(s, 1, true), any.count(s) == 1) << s;
  }
  // Scores off the 10-point grid never occur.
  for (int s = -7605; s <= 7605; s += 10) ASSERT_FALSE(Legal(s, 4, true)) << s;
}

}  // namespace
}  // namespace swiss
