/*
 * Holds the fixed rows of the score-entry help grid, which lists each key and entry form the score
 * cell accepts together with its meaning.
 */
#include "entry/score_entry_help.h"

namespace swiss {

// A function-local static, built on the first call only; the returned reference stays valid for
// the life of the program.
const std::vector<HelpRow>& SetScoreEntryTable() {
  static const std::vector<HelpRow> kRows = {
      {" 0", " Pass"},
      {" D", " Delete"},
      {" Enter,R,.", " Repeat - (Enter only repeats if blank score)"},
      {" N or *", " Next Board in nonSwiss, Next Table in Swiss"},
      {" P or /", " Previous Board in nonSwiss, Next Table in Swiss"},
      {" A", " ArrowSwitches"},
      {" W", " Weighted Score (specified in Weighted Score Table)"},
      {" S", " Show Weighted Score (in Weighted Score Table)"},
      {" F", " Fouled Board (Pairs Only)"},
      {" 420 or 420+", "Bridge Result of 420 to NS"},
      {" -100 or 100-", "Bridge result of 100 to EW"},
      {" 50/50", " Av to Both Sides"},
      {" 60/40", " Av+ to NS, Av- to EW"},
      {" Score Entry",
       " <Level><Denomination><Result><Declarer><Optional Lead>  Spaces/Case ignored"},
      {" 1N+1W6H", " 1N by W, making 8 Tricks, 6H led"},
      {" 4H=S AC", " 4H by S, making 10 Tricks, AC led"},
      {" 3Nx-2N", " 3N Doubled by N, making 7 Tricks"},
      {" 2S10E", " 2S by E, making 10 Tricks"},
      {" 6Dxx13W", " 6D Redoubled by W, making 13 Tricks"},
      {" 3NT**-2E", " 3N Redoubled by E, making 7 Tricks"},
      {" US Style", ""},
      {" 1N2N", " 1N by N, making 8 Tricks"},
      {" 4H4SS3", " 4H by S, making 10 Tricks, on S3 lead"},
      {" 6Dx-2N", " 6Dx by N, making 10 Tricks"},
  };
  return kRows;
}

}  // namespace swiss
