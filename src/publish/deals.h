// Hand-record files: the deals of a session as a dealing program or machine writes them, read from
// any of four formats (PBN, DUP, DLM, BRI) into one deal table. The readers work on the file's
// bytes, so they can be fed anything; a reader stops at the first thing it cannot read and keeps
// what it had read. A board whose 52 cards are not all present exactly once is dropped by
// CheckDeals, so that nothing prints a wrong deal.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/workspace.h"

namespace swiss {

inline constexpr int kMaxDealBoards = 200;

enum class DealFormat { kPBN = 0, kDUP = 1, kDLM = 2, kBRI = 3, kUnknown = -1 };

// Hands in table order North, East, South, West; suits spades, hearts, diamonds, clubs.
inline constexpr std::array<char, 4> kHandLetters = {'N', 'E', 'S', 'W'};
inline constexpr std::array<char, 4> kSuitLetters = {'S', 'H', 'D', 'C'};
inline constexpr std::string_view kRankOrder = "AKQJT98765432";

struct Deal {
  // Index hand * 4 + suit; the ranks held ("AKT2"), "-" for a void.
  std::array<std::string, 16> holding;
  bool present = false;  // found in the file (and, after CheckDeals, complete)
  const std::string& Holding(int hand, int suit) const { return holding[hand * 4 + suit]; }
};

struct DealTable {
  std::array<Deal, kMaxDealBoards + 1> boards;  // 1..200
  int first = 0;                                // first and last board found (or chosen)
  int last = 0;
  const Deal& Board(int board) const { return boards.at(static_cast<size_t>(board)); }
  // Whether the board has a deal inside first..last.
  bool Has(int board) const {
    return board >= first && board <= last && board >= 1 && board <= kMaxDealBoards &&
           Board(board).present;
  }
};

// The reader for a file name, by its last three characters (any case).
DealFormat DealFormatOfName(std::string_view name);

// Reads a whole file's bytes into the table. Never throws on bad content.
DealTable ParseDeals(std::string_view bytes, DealFormat format);
DealTable SetDealPBN(std::string_view bytes);
DealTable SetDealDUP(std::string_view bytes);
DealTable SetDealDLM(std::string_view bytes);
DealTable SetDealBRI(std::string_view bytes);

// Clears the present flag of every board whose four hands do not hold each of the 52 cards
// exactly once; returns those boards.
std::vector<int> CheckDeals(DealTable& table);
// "Board 7: deal is not complete".
std::string IncompleteDealText(int board);

// Reads a hand-record file at `path` (throws AppError when it cannot be read), checks the deals
// and applies the board range when both first and last are given. Incomplete boards are listed
// in `incomplete`.
DealTable ReadDealFile(const std::string& path, int first, int last, std::vector<int>* incomplete);

// The hand-record folder: DataFolder + "/Deals/" (created when missing).
std::string DealsFolder(Workspace& ws);

// Reads the named file of the hand-record folder; each incomplete board is reported through the
// Ui ("Board 7: deal is not complete") and left out.
DealTable SetDeal(Workspace& ws, const std::string& name, int first, int last);

// A hand as "S.H.D.C" ("AKQ.T98.-.J765432").
std::string HandText(const Deal& deal, int hand);

// A shuffled deal (the same for the same seed), for demonstrations and benchmarks.
Deal ShuffledDeal(uint32_t seed);
// The present boards first..last as a PBN file.
std::string DealsToPBN(const DealTable& table);

// Dealer letter index (0 N .. 3 W) of a board.
inline int DealerOf(int board) { return (board - 1) % 4; }

}  // namespace swiss
