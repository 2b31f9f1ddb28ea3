/*
 * Turns stored table scores into report text. ScoreDisplay decodes a score into plus and minus
 * column texts, and every printer builds on it: the fixed 11-character text cell, two cells for
 * HTML and CSV, or the single column of check slips. Ordinary scores are placed by sign, fouled
 * boards are stored offset by -20000, and weighted, artificial and passed-out codes fill one
 * merged text. The remaining helpers give contract, lead and declarer text, strain and declarer
 * ranks, the both-sides strain mark and the dealer.
 */
#include "reports/score_cell.h"

#include <fmt/format.h>

#include "app/text.h"
#include "reports/report_text.h"
#include "scoring/rounding.h"
#include "scoring/score_codes.h"
#include "scoring/score_tables.h"

namespace swiss {

namespace {

// Fouled boards keep the table score offset by -20000: a North-South plus score lands in
// -20000..-12400, a minus score below -20000.
constexpr int kFouledOffset = 20000;
constexpr int kFouledPlusTop = -12400;

std::string TwoDigits(int n) { return fmt::format("{:02}", n); }

}  // namespace

ScoreColumns ScoreDisplay(int s, bool ew) {
  ScoreColumns c;
  // Places the text by comparing the NS sign with the view: NS +420 seen from East-West lands in
  // the minus column.
  auto side = [&](std::string text, bool ns_plus) {
    // From East-West the NS+ column is EW-.
    (ns_plus != ew ? c.plus : c.minus) = std::move(text);
  };
  if (s == 0) {
    c.plus = "Pass";
    c.merged = true;
  } else if (s == kUnscored) {
  } else if (s >= 10 && s <= kMaxOrdinaryScore) {
    side(std::to_string(s), true);
  } else if (s <= -10 && s >= -kMaxOrdinaryScore) {
    side(std::to_string(-s), false);
  } else if (IsWeightedScore(s)) {
    c.plus = "Art";
    c.merged = true;
  } else if (IsArtificialScore(s)) {
    int ns = ArtificialNSPercent(s), ewp = ArtificialEWPercent(s);
    // From East-West the percentages swap: NS 60 and EW 40 read "40/60".
    c.plus = ew ? TwoDigits(ewp) + "/" + TwoDigits(ns) : TwoDigits(ns) + "/" + TwoDigits(ewp);
    c.merged = true;
  } else if (s >= -kFouledOffset && s <= kFouledPlusTop) {
    // -20000 itself is a fouled board passed out: "F0".
    side("F" + std::to_string(s + kFouledOffset), true);
  } else if (s < -kFouledOffset) {
    // Example: -20420 gives "F420" in the minus column.
    side("F" + std::to_string(-(s + kFouledOffset)), false);
  }
  return c;
}

std::string ScoreCellText(int score, bool ew) {
  ScoreColumns c = ScoreDisplay(score, ew);
  // The merged text starts four blanks in and is fitted to 11 characters: "    Pass   ".
  if (c.merged) return Left(Blanks(4) + c.plus, 11);
  if (!c.plus.empty()) return Right(c.plus, 6) + Blanks(5);
  if (!c.minus.empty()) return Blanks(5) + Right(c.minus, 6);
  return Blanks(11);
}

void PrintTScore(ReportWriter& out, int score, bool ew) {
  // Text mode writes one 11-character cell; the other modes write two cells.
  if (out.format() == ReportFormat::kText) return out.Cell(ScoreCellText(score, ew));
  PrintTScoreHTM(out, score, ew);
}

void PrintTScoreHTM(ReportWriter& out, int score, bool ew) {
  ScoreColumns c = ScoreDisplay(score, ew);
  out.Cell(c.plus);
  out.Cell(c.minus);
}

std::string ScoreOneColumn(int score, bool ew) {
  ScoreColumns c = ScoreDisplay(score, ew);
  if (c.merged || !c.plus.empty()) return c.plus;
  if (c.minus.empty()) return {};
  // A fouled minus score keeps its "F" in front of the sign.
  return c.minus[0] == 'F' ? "F-" + c.minus.substr(1) : "-" + c.minus;
}

std::string Figure(double value) {
  double r = RoundHalfAway(value, 2);
  // Assigning 0 turns -0 into 0, so the result prints "0" rather than "-0".
  if (r == 0) r = 0;
  std::string text = fmt::format("{:.2f}", r);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

std::string ContractResultText(const ScoreCell& cell, const BoardCell& board) {
  std::string contract = Trim(ContractText(cell.ContractCode));
  // An empty or passed-out contract gets no result appended.
  if (contract.empty() || cell.ContractCode == kPassCode) return contract;
  return contract + std::string(ResultText(board.ResultCode));
}

std::string LeadCodeText(const ScoreCell& cell) { return Trim(LeadText(cell.LeadCode)); }

int StrainOf(const ScoreCell& cell) {
  int code = cell.ContractCode;
  if (code < 2 || code >= kContractCodeCount) return -1;
  // From code 2 up, contract codes cycle through the five strains: code 2 is clubs, 6 is no trumps
  // and 7 is clubs again.
  return (code - 2) % 5;
}

int DeclarerRank(const ScoreCell& cell) {
  switch (cell.Declarer.Get().empty() ? ' ' : cell.Declarer.Get()[0]) {
    case 'N':
      return 0;
    case 'S':
      return 1;
    case 'E':
      return 2;
    case 'W':
      return 3;
    default:
      return 4;
  }
}

void MixedStrains::Add(const ScoreCell& cell) {
  int strain = StrainOf(cell);
  int d = DeclarerRank(cell);
  // Cells without a strain or a declarer mark nothing.
  if (strain < 0 || d > 3) return;
  (d <= 1 ? ns_ : ew_)[strain] = true;
}

bool MixedStrains::Marked(const ScoreCell& cell) const {
  int strain = StrainOf(cell);
  return strain >= 0 && ns_[strain] && ew_[strain];
}

std::string DeclarerText(const ScoreCell& cell, const MixedStrains* marks) {
  std::string d = cell.Declarer.Get();
  if (marks != nullptr && !d.empty() && marks->Marked(cell)) return "*" + d;
  return d;
}

// Board 1 is N, 2 is E, 5 is N again; the double modulo keeps board 0 in range and gives W.
char Dealer(int board) { return "NESW"[((board - 1) % 4 + 4) % 4]; }

}  // namespace swiss
