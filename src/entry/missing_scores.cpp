/*
 * Lists the boards still to be scored, or every board in play, for the missing-scores view and the
 * table-scorer session screen. BMShowScores walks the current event's section entries, each
 * section's rounds and tables with a match, and each stored board of a table. It adds one text row
 * per board that has both teams. MissingScoresScreen rebuilds the list whenever the round or the
 * option changes, and sorts it in place when a column heading is clicked.
 */
#include "entry/missing_scores.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/error.h"
#include "entry/table_boards.h"
#include "scorer/scorer_database.h"

namespace swiss {
namespace {

// Right-aligned to width 2, e.g. 7 gives " 7" and 12 gives "12", so that one- and two-digit
// numbers sort correctly as text; wider numbers are not cut.
std::string Right2(int n) { return fmt::format("{:>2}", n); }

}  // namespace

int BMShowScores(Workspace& ws, std::vector<MissingRow>& list, int round_choice, int section_pair,
                 bool all_boards) {
  list.clear();
  int n = 0;
  try {
    EventRecord& control = ws.Current();
    bool australian = IsTrue(control.Australian);
    bool multi = australian && IsTrue(control.AustralianMulti);
    int count = std::min<int>(control.SectionSlotCount, kMaxComponents);
    for (int j = 1; j <= count; ++j) {
      // section_pair k keeps only the two entries 2k - 1 and 2k, e.g. k = 2 keeps entries 3 and 4.
      if (section_pair != 0 && j != 2 * section_pair - 1 && j != 2 * section_pair) continue;
      int slot = control.SectionSlots(j);
      if (slot < 1 || slot > kMaxSlots) continue;
      const EventRecord& sec = ws.image.Event(slot);
      const BoardsRecord& boards = ws.image.Boards(slot);
      const ContractsRecord& contracts = ws.image.Contracts(slot);
      std::string name = sec.SectionName.Get();
      // The link table is built only in multi events; otherwise the vector is empty and never
      // indexed, because team_text returns early.
      const std::vector<int>& pair_of_team =
          multi ? BMSetAustLinks(ws, sec.PartNumber).PairOfTeam : std::vector<int>();
      // A team shows as its scorer pair number with the team number after it.
      auto team_text = [&](int team) {
        // Out-of-range teams also fall back to the plain number rather than index pair_of_team.
        if (!multi || team < 1 || team > kMaxTeams) return std::to_string(team);
        return std::to_string(pair_of_team[team]) + "  (" + std::to_string(team) + ")";
      };
      for (int r = 1; r <= std::min<int>(control.RoundCount, kMaxRounds); ++r) {
        if (round_choice != 0 && r != round_choice) continue;
        if (r < sec.FirstRound || r > sec.LastRound) continue;
        for (int t = 1; t <= std::min<int>(sec.TeamSlots, kMaxTables); ++t) {
          TableBoards tb = BoardsOfTable(control, sec, t, r);
          if (!tb.HasMatch()) continue;
          // Australian events name a table by its North-South team (its pair number in a
          // multi-section event); a triple table by the number the scorer database gives it.
          int label = t;
          if (australian) {
            const int pos = TriplePosition(sec, t, r);
            const int home = sec.Assigns(t, r, 1);
            if (pos > 0) {
              // Passes the table at position 1 of the triple, e.g. table 7 at position 3 passes 5.
              label = AustralianTripleTable(control.TeamCount, j, t, t - pos + 1);
            } else {
              label = multi && home >= 1 && home <= kMaxTeams ? pair_of_team[home] : home;
            }
          }
          const char* triple = tb.triple == TripleTable::kLong    ? "Long"
                               : tb.triple == TripleTable::kShort ? "Short"
                                                                  : "";
          for (int k = 0; k < tb.count; ++k) {
            int b = tb.Stored(k);
            if (b < 1 || b > kMaxBoards) continue;
            const BoardCell& cell = boards.Cell(b, t);
            if (cell.NSTeam <= 0 || cell.EWTeam <= 0) continue;
            // In "Missing Scores" mode a board that holds any score, even a pass, is left out.
            if (!all_boards && contracts.Cell(b, t).Score != kUnscored) continue;
            list.push_back({name + " - " + Right2(label), Right2(r), team_text(cell.NSTeam),
                            team_text(cell.EWTeam), Right2(tb.Played(k)), triple});
            ++n;
          }
        }
      }
    }
  } catch (...) {
    // Rows added before the fault stay in the list, and n still counts them.
    ReportCurrentError(ws.ui, "BMShowScores", "frmBridgemate", true);
  }
  return n;
}

void MissingScoresScreen::Form_Load() {
  caption = ws_.EventTitle;
  cboRound = {"Round All"};
  for (int r = 1; r <= kMaxRounds; ++r) cboRound.push_back("Round " + std::to_string(r));
  round_index = 0;
  optMissing = true;
  List();
}

void MissingScoresScreen::List() {
  // The combo index is the round choice, since index 0 is "Round All" and index r is "Round r";
  // "Round Data" lists all boards.
  int n = BMShowScores(ws_, lvwScores, round_index, 0, !optMissing);
  lblEntries = std::to_string(n);
}

void MissingScoresScreen::optMissing_Click() {
  optMissing = true;
  List();
}

void MissingScoresScreen::optRoundData_Click() {
  optMissing = false;
  List();
}

void MissingScoresScreen::cboRound_Click(int index) {
  if (index < 0 || index >= static_cast<int>(cboRound.size())) return;
  round_index = index;
  List();
}

void MissingScoresScreen::lvwScores_ColumnClick(int column) {
  if (column < 0 || column >= static_cast<int>(kMissingColumns.size())) return;
  // Flipped before sorting, so the first click (descending_ starts true) sorts ascending.
  descending_ = !descending_;
  auto c = static_cast<size_t>(column);
  // Compares cell text, not numbers; the stable sort keeps the previous order among equal texts.
  std::stable_sort(lvwScores.begin(), lvwScores.end(),
                   [&](const MissingRow& a, const MissingRow& b) {
                     return descending_ ? b[c] < a[c] : a[c] < b[c];
                   });
}

}  // namespace swiss
