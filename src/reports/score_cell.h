// How the room reports show one table result: the score in its NS+ / NS- columns (or EW+ / EW-
// seen from East-West) with passed-out, unscored, split, artificial and fouled-board codes; the
// contract, declarer and lead of a score cell; and the "*" mark for a strain declared from both
// sides.
#pragma once

#include <string>
#include <vector>

#include "app/workspace.h"
#include "reports/report_writer.h"

namespace swiss {

// The two column texts of a stored score. `ew` shows it from East-West: the sides swap.
struct ScoreColumns {
  std::string plus;     // NS+ (EW+)
  std::string minus;    // NS- (EW-)
  bool merged = false;  // one text across both columns ("Pass", "Art", "PP/QQ")
};
ScoreColumns ScoreDisplay(int score, bool ew = false);

// The 11-character text cell: "    Pass   ", a plus value right-aligned in 6 then 5 blanks, a
// minus value 5 blanks then right-aligned in 6.
std::string ScoreCellText(int score, bool ew = false);
// Text: the 11-character cell; CSV: the two columns; HTML: two cells.
void PrintTScore(ReportWriter& out, int score, bool ew = false);
void PrintTScoreHTM(ReportWriter& out, int score, bool ew = false);

// The score in one column, as check slips show it: "-420", "Pass", "60/40", "Art", "F420"; empty
// when unscored.
std::string ScoreOneColumn(int score, bool ew = false);

// A number as the reports print IMPs and VPs: at most two decimals, no trailing zeros.
std::string Figure(double value);

// The contract of a score cell followed by its result ("4S+1", "3NTx-2", "PASS"); empty when none.
std::string ContractResultText(const ScoreCell& cell, const BoardCell& board);
std::string LeadCodeText(const ScoreCell& cell);
// Strain 0..4 (C, D, H, S, NT) of a recorded contract; -1 for none and for a passed-out board.
int StrainOf(const ScoreCell& cell);
// Declarer 0..3 (N, S, E, W); 4 when none.
int DeclarerRank(const ScoreCell& cell);

// Strains that one board saw declared both by North or South and by East or West.
class MixedStrains {
 public:
  void Add(const ScoreCell& cell);
  bool Marked(const ScoreCell& cell) const;

 private:
  bool ns_[5] = {}, ew_[5] = {};
};

// The declarer as the reports show it: "*" before it when its strain is marked.
std::string DeclarerText(const ScoreCell& cell, const MixedStrains* marks);

// Dealer of a board as played: N, E, S, W in turn.
char Dealer(int board);

}  // namespace swiss
