// Hand-record readers: the same deal written in each format reads back to the same hands; broken
// deals are reported and left out; the double-dummy figures of deals worked out by hand.
#include "publish/deals.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "publish/double_dummy.h"

namespace swiss {
namespace {

// N, E, S, W as S.H.D.C; every card once, North void in diamonds.
const std::array<std::string, 4> kHands = {"AKQ.T98.-.J765432", "JT98.AKQJ.AKQ.AK",
                                           "7654.7654.JT9.QT", "32.32.8765432.98"};

std::string Holding(int hand, int suit) {
  std::string h = kHands[static_cast<size_t>(hand)];
  for (int i = 0; i < suit; ++i) h = h.substr(h.find('.') + 1);
  h = h.substr(0, h.find('.'));
  return h;
}

// Hand (0..3) holding card c (0..51: spades A..2, hearts, diamonds, clubs).
int HandOfCard(int c) {
  char rank = kRankOrder[static_cast<size_t>(c % 13)];
  for (int hand = 0; hand < 4; ++hand) {
    if (Holding(hand, c / 13).find(rank) != std::string::npos) return hand;
  }
  return -1;
}

std::string PbnFrom(int first_hand, int board) {
  std::string deal = std::string(1, kHandLetters[static_cast<size_t>(first_hand)]) + ":";
  for (int k = 0; k < 4; ++k) {
    if (k) deal += ' ';
    // A void is written as nothing between the dots.
    for (char c : kHands[static_cast<size_t>((first_hand + k) % 4)]) {
      if (c != '-') deal += c;
    }
  }
  return "[Event \"Club\"]\r\n[Board \"" + std::to_string(board) + "\"]\r\n[Dealer \"N\"]\r\n" +
         "[Vulnerable \"None\"]\r\n[Deal \"" + deal + "\"]\r\n\r\n";
}

std::string Dlm(int board) {
  std::string letters;
  for (int j = 0; j < 26; ++j) {
    letters += static_cast<char>('a' + HandOfCard(2 * j) * 4 + HandOfCard(2 * j + 1));
  }
  char num[3];
  std::snprintf(num, sizeof num, "%02d", board);
  return "[Document]\r\nStatus=Sealed\r\nFrom board " + std::to_string(board) + "\r\nTo board " +
         std::to_string(board) + "\r\n[Boards]\r\nBoard " + num + "=" + letters + "\r\n";
}

std::string Bri() {
  std::string s;
  for (int hand = 0; hand < 3; ++hand) {
    for (int c = 0; c < 52; ++c) {
      if (HandOfCard(c) != hand) continue;
      char num[3];
      std::snprintf(num, sizeof num, "%02d", c + 1);
      s += num;
    }
  }
  return s;
}

// One DUP record of 156 characters holding `board` of first..last.
std::string DupRecord(int first, int last) {
  std::string r(156, ' ');
  std::string deal;
  for (int hand = 0; hand < 4; ++hand) {
    for (int suit = 0; suit < 4; ++suit) {
      if (hand || suit) deal += static_cast<char>(3 + suit);
      std::string h = Holding(hand, suit);
      if (h != "-") deal += h;
    }
  }
  r.replace(80, deal.size(), deal);
  r[147] = 'Y';
  char num[4];
  std::snprintf(num, sizeof num, "%3d", first);
  r.replace(148, 3, num);
  std::snprintf(num, sizeof num, "%3d", last);
  r.replace(153, 3, num);
  return r;
}

void ExpectHands(const DealTable& t, int board) {
  ASSERT_TRUE(t.Has(board)) << board;
  for (int hand = 0; hand < 4; ++hand) {
    EXPECT_EQ(HandText(t.Board(board), hand), kHands[static_cast<size_t>(hand)])
        << "board " << board << " hand " << kHandLetters[static_cast<size_t>(hand)];
  }
}

TEST(Deals, PbnFromAnySeatGivesTheSameHands) {
  for (int first = 0; first < 4; ++first) {
    DealTable t = SetDealPBN(PbnFrom(first, 3));
    EXPECT_TRUE(CheckDeals(t).empty());
    EXPECT_EQ(t.first, 3);
    EXPECT_EQ(t.last, 3);
    ExpectHands(t, 3);
  }
}

TEST(Deals, EveryFormatReadsTheSameDeal) {
  struct Case {
    const char* name;
    DealFormat format;
    std::string bytes;
    int board;
  };
  const Case cases[] = {
      {"x.pbn", DealFormat::kPBN, PbnFrom(0, 1) + PbnFrom(2, 2), 2},
      {"x.DLM", DealFormat::kDLM, Dlm(5), 5},
      // Blank filler between boards is removed before decoding.
      {"x.bri", DealFormat::kBRI, Bri() + "     " + Bri(), 2},
      {"x.dup", DealFormat::kDUP, DupRecord(7, 8) + DupRecord(7, 8), 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DealFormatOfName(c.name), c.format);
    DealTable t = ParseDeals(c.bytes, c.format);
    EXPECT_TRUE(CheckDeals(t).empty());
    ExpectHands(t, c.board);
    EXPECT_EQ(t.last, c.board);
  }
}

TEST(Deals, IncompleteDealIsReportedAndLeftOut) {
  // Board 7 gives North's spade ace to East as well; board 8 lacks a card.
  std::string bad7 =
      "[Board \"7\"]\n[Deal \"N:AKQ.T98..J765432 AJT98.AKQJ.AKQ.K "
      "7654.7654.JT9.QT 32.32.8765432.98\"]\n";
  std::string bad8 =
      "[Board \"8\"]\n[Deal \"N:AKQ.T98..J765432 JT98.AKQJ.AKQ.A "
      "7654.7654.JT9.QT 32.32.8765432.98\"]\n";
  DealTable t = SetDealPBN(PbnFrom(1, 6) + bad7 + bad8);
  EXPECT_EQ(CheckDeals(t), (std::vector<int>{7, 8}));
  EXPECT_TRUE(t.Has(6));
  EXPECT_FALSE(t.Has(7));
  EXPECT_FALSE(t.Has(8));
  EXPECT_EQ(IncompleteDealText(7), "Board 7: deal is not complete");
}

// The last record cut off right after its deal: read, and nothing read past the end (the bytes
// sit in a buffer of their exact size so that the sanitizer build sees any overrun).
TEST(Deals, DupFileEndingAfterTheLastDeal) {
  const std::string text = DupRecord(7, 8) + DupRecord(7, 8).substr(0, 147);
  const std::vector<char> bytes(text.begin(), text.end());
  DealTable t = ParseDeals(std::string_view(bytes.data(), bytes.size()), DealFormat::kDUP);
  EXPECT_TRUE(CheckDeals(t).empty());
  ExpectHands(t, 7);
  ExpectHands(t, 8);
}

TEST(Deals, GarbageNeverCrashesAndYieldsNothingComplete) {
  const std::string inputs[] = {
      "",    "[Board \"\"]", "[Board \"999\"]\n[Deal \"Q:\"]", std::string(400, 'Y'), "Board 01=zz",
      "9999"};
  for (const auto& bytes : inputs) {
    for (auto f : {DealFormat::kPBN, DealFormat::kDUP, DealFormat::kDLM, DealFormat::kBRI}) {
      DealTable t = ParseDeals(bytes, f);
      CheckDeals(t);
      for (int b = 1; b <= kMaxDealBoards; ++b) EXPECT_FALSE(t.Has(b));
    }
  }
}

// Each hand holds one whole suit, so every contract's tricks follow by hand: the side holding the
// trumps takes all 13 (a ruff wins the first trick), and in no trumps the opening leader runs his
// suit. Par: the higher-ranking grand slam at the table, no sacrifice (7NT doubled goes 13 down).
TEST(DoubleDummy, WholeSuitDealsWorkedOutByHand) {
  struct Case {
    std::array<const char*, 4> hands;
    const char* digits;  // N, S, E, W by NT, S, H, D, C
    int par;             // board 1: North deals, nobody vulnerable
  };
  const Case cases[] = {
      {{"AKQJT98765432...", ".AKQJT98765432..", "..AKQJT98765432.", "...AKQJT98765432"},
       "0D0D00D0D000D0D00D0D",
       1510},
      {{".AKQJT98765432..", "AKQJT98765432...", "...AKQJT98765432", "..AKQJT98765432."},
       "00D0D00D0D0D0D00D0D0",
       -1510},
  };
  for (const Case& c : cases) {
    std::string pbn = "[Board \"1\"]\n[Deal \"N:" + std::string(c.hands[0]) + " " + c.hands[1] +
                      " " + c.hands[2] + " " + c.hands[3] + "\"]\n";
    DealTable t = SetDealPBN(pbn);
    ASSERT_TRUE(CheckDeals(t).empty());
    auto dd = SolveDeals(t);
    ASSERT_EQ(dd.count(1), 1u);
    EXPECT_EQ(TricksDigits(dd[1]), c.digits);
    EXPECT_EQ(dd[1].par_score, c.par);
  }
}

}  // namespace
}  // namespace swiss
