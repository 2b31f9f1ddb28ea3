// Code tables, vulnerability cycle and the possible-score sets.
#include "scoring/score_tables.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "laws_scoring.h"

namespace swiss {
namespace {

// PASS is code 1. The 35 undoubled contracts follow from 2 in level order, with NT last within
// each level, so 3NT is 2 + 2*5 + 4 = 16. The doubled run starts at 37 and the redoubled run at
// 72. Code 0 is a blank and 107 reads as empty.
TEST(ContractTable, CodesFollowLevelStrainAndDoubling) {
  const std::pair<int, const char*> cases[] = {
      {0, " "},    {1, "PASS"},  {2, "1C"},    {6, "1NT"},   {7, "2C"},      {36, "7NT"},
      {37, "1Cx"}, {51, "3NTx"}, {71, "7NTx"}, {72, "1Cxx"}, {106, "7NTxx"}, {107, ""}};
  for (auto [code, text] : cases) EXPECT_EQ(ContractText(code), text) << code;
}

// A round trip over each table: decoding a code's text must give that code back. This also proves
// that no two codes in a table share a text.
TEST(ContractTable, EveryTextEncodesToItsCode) {
  for (int code = 0; code < kContractCodeCount; ++code) {
    EXPECT_EQ(EncodeContract(ContractText(code)), code) << ContractText(code);
  }
  for (int code = 0; code < kLeadCodeCount; ++code) {
    EXPECT_EQ(EncodeLead(LeadText(code)), code) << LeadText(code);
  }
  for (int code = 0; code < kResultCodeCount; ++code) {
    EXPECT_EQ(EncodeResult(ResultText(code)), code) << ResultText(code);
  }
}

// Blanks are dropped and a bare N widens to NT. The doubling marks must be lower-case x and PASS
// must be upper case. An empty, unreadable or level-8 text gives 0, for example "4S x x" = 20 + 70
// = 90.
TEST(EncodeContract, BlanksNTWideningAndCase) {
  const std::pair<const char*, int> cases[] = {
      {"3 NT x", 51}, {"3Nx", 51}, {"3N", 16},  {"1N", 6},     {"3NTX", 0}, {"4Sx", 55},
      {"4SX", 0},     {"PASS", 1}, {"Pass", 0}, {"", 0},       {"   ", 0},  {"7 NT xx", 106},
      {"8NT", 0},     {"N", 0},    {"4 S", 20}, {"4S x x", 90}};
  for (auto [text, code] : cases) EXPECT_EQ(EncodeContract(text), code) << '"' << text << '"';
}

// Leads come in four runs. Suit then rank runs from 1 (C2=1, SA=52). Rank then suit runs from 53,
// so KH = 52 + 26 + 12 = 90. A bare suit takes 105..108, and T for ten takes 109..116 in both
// orders. Lower case and a rank of 1 give 0.
TEST(EncodeLead, EachSpellingKeepsItsCode) {
  const std::pair<const char*, int> cases[] = {
      {"C2", 1},   {"C10", 9},  {"CA", 13}, {"HK", 38}, {"SA", 52},  {"2C", 53},  {"10C", 61},
      {"KH", 90},  {"AS", 104}, {"C", 105}, {"S", 108}, {"CT", 109}, {"ST", 112}, {"TC", 113},
      {"TS", 116}, {"H K", 38}, {"hk", 0},  {"", 0},    {"C1", 0}};
  for (auto [text, code] : cases) EXPECT_EQ(EncodeLead(text), code) << '"' << text << '"';
}

// Down 1..13 take codes 1..13, "=" is 14, and +1..+6 are 15..20. The texts +7, +0, a bare 0 and
// -14 fall back to 0, which is also the code of the blank text. Blanks inside a text are ignored.
TEST(EncodeResult, KnownTextsOnly) {
  const std::pair<const char*, int> cases[] = {{"", 0},    {"-1", 1},    {"-13", 13}, {"=", 14},
                                               {"+1", 15}, {"+6", 20},   {"+7", 0},   {"+0", 0},
                                               {"0", 0},   {" - 2 ", 2}, {"-14", 0}};
  for (auto [text, code] : cases) EXPECT_EQ(EncodeResult(text), code) << '"' << text << '"';
}

TEST(Vulnerability, SixteenBoardCycle) {
  const char* kShort[] = {"-",  "NS",  "EW", "All", "NS",  "EW", "All", "-",
                          "EW", "All", "-",  "NS",  "All", "-",  "NS",  "EW"};
  const char* kLong[] = {"Love All", "NS Game",  "EW Game", "Game All", "NS Game",  "EW Game",
                         "Game All", "Love All", "EW Game", "Game All", "Love All", "NS Game",
                         "Game All", "Love All", "NS Game", "EW Game"};
  // These are the 1-based cycle positions where each side is vulnerable. Positions 4, 7, 10 and 13
  // are in both sets, matching "All" in the text tables.
  const std::set<int> ns_vul = {2, 4, 5, 7, 10, 12, 13, 15};
  const std::set<int> ew_vul = {3, 4, 6, 7, 9, 10, 13, 16};
  for (int board = 1; board <= 64; ++board) {
    // Boards 17, 33 and 49 fold back to position 1, so all 64 boards check the same 16-board
    // cycle.
    const int p = (board - 1) % 16 + 1;
    EXPECT_EQ(VulnerabilityPosition(board), p);
    const VulnerabilityInfo& v = Vulnerability(board);
    EXPECT_EQ(v.short_text, kShort[p - 1]) << board;
    EXPECT_EQ(v.long_text, kLong[p - 1]) << board;
    EXPECT_EQ(v.ns, ns_vul.count(p) == 1) << board;
    EXPECT_EQ(v.ew, ew_vul.count(p) == 1) << board;
  }
}

// Sizes and ranges of the four sets, and their content against the laws' scoring table.
TEST(PossibleScores, SetsMatchTheScoringRules) {
  // This runs before GetScoreTables is read, so the sets are already built when they are
  // inspected.
  InitialiseScores();
  const ScoreTables& t = GetScoreTables();
  // Index 0 holds the non-vulnerable set and 1 the vulnerable set, matching vul == 1 below. The
  // size and the lowest and highest members are checked for each.
  struct Expected {
    const ScoreSet& set;
    size_t size;
    int low, high;
  } cases[] = {{t.making[0], 118, 0, 2280},
               {t.making[1], 148, 0, 3160},
               {t.penalties[0], 34, 50, 7000},
               {t.penalties[1], 33, 100, 7600}};
  for (const auto& c : cases) {
    EXPECT_EQ(c.set.count(), c.size);
    int low = -1, high = -1;
    // 7600 is the largest penalty, so the scan covers every member. It records the first and last
    // set bits.
    for (int s = 0; s <= 7600; ++s) {
      if (!c.set[s]) continue;
      if (low < 0) low = s;
      high = s;
    }
    EXPECT_EQ(low, c.low);
    EXPECT_EQ(high, c.high);
  }
  for (int vul = 0; vul < 2; ++vul) {
    ScoreSet making, penalties;
    // A score of 0 is added by hand because the loops below only record contract results; this
    // matches the low of 0 checked above for both making sets.
    making.set(0);
    for (int level = 1; level <= 7; ++level) {
      for (int strain = 0; strain < 5; ++strain) {
        for (int doubling = 0; doubling < 3; ++doubling) {
          for (int tricks = 0; tricks <= 13; ++tricks) {
            // The laws give the declarer's score, negative when the contract fails. Failures land
            // in the penalty set as their absolute value.
            int s = testing::LawsScore(level, strain, doubling, tricks, vul == 1);
            (s >= 0 ? making : penalties).set(s >= 0 ? s : -s);
          }
        }
      }
    }
    EXPECT_EQ(t.making[vul], making) << vul;
    EXPECT_EQ(t.penalties[vul], penalties) << vul;
  }
}

}  // namespace
}  // namespace swiss
