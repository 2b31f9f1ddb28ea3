// Travellers: every table's result of each board, board by board. SetBoards gathers the result
// lines of the listed components by board as played, Order sorts each board's lines, and the
// writers print them two boards side by side (text) or three to a row (HTML). The same lines feed
// the cross-IMP comparison of the Butler ranking.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/workspace.h"
#include "reports/report_writer.h"
#include "scoring/cross_imps.h"
#include "scoring/match_tables.h"

namespace swiss {

struct SessionHands;  // publish/hand_records.h

// One table's result on a board.
struct TravellerLine {
  int position = 0;  // the component's position in SectionSlots
  int slot = 0;
  std::string section;
  int table = 0;
  int stored = 0;  // board as stored at that table
  int ns = 0, ew = 0;
  ScoreCell cell;
  BoardCell board;
  bool scored = false;  // an IMP pair exists
  float ns_imps = 0, ew_imps = 0;
};

// Board as played -> its lines, in component and table order.
using TravellerBoards = std::map<int, std::vector<TravellerLine>>;
TravellerBoards SetBoards(Workspace& ws);

enum class TravellerOrder { kTable, kNS, kSuit };
// Sorts each board's lines (stable): NS team number, or strain C, D, H, S, NT then declarer N, S,
// E, W with lines without a strain last.
void Order(TravellerBoards& boards, TravellerOrder order);

// The lists the cross-IMP method compares against, by board as played.
BoardResultLists TravellerBoardLists(Workspace& ws);

// Gives the cross-IMP method the travellers' lists for the life of the object.
class CrossImpLists {
 public:
  explicit CrossImpLists(Workspace& ws);
  ~CrossImpLists();
  CrossImpLists(const CrossImpLists&) = delete;
  CrossImpLists& operator=(const CrossImpLists&) = delete;

 private:
  Workspace& ws_;
  BoardListsBuilder saved_;
};

struct TravellersRequest {
  std::string path;
  int format = 1;
  int session = 0;    // 0 = all
  int section = 0;    // position on the report screen's list, 0 = all
  int low_board = 0;  // 0 = from board 1
  int high_board = kMaxBoards;
  bool hand_records = false;
  bool pair_names = false;
  bool ns_order = false;
  bool suit_order = false;
  // false: the board results are left out and only the hand records (when asked) are printed.
  bool contracts = true;
  bool club_print = false;
  bool line_print = false;
};

// Writes the travellers report (appending after the ranks for Club Print). Faults are shown
// ("... in procedure ReportTravellers of Form frmReports"); false then.
bool ReportTravellers(Workspace& ws, const TravellersRequest& request);

// The boards low..high of the listed components (text or CSV / HTML), then their split scores.
// With the session's hands, each board also shows its deal, the double-dummy table and par, and
// each table's result against par in IMPs.
void PrintTravellers(Workspace& ws, ReportWriter& out, const TravellersRequest& request,
                     const SessionHands* hands = nullptr);
void PrintTravellersHTM(Workspace& ws, ReportWriter& out, const TravellersRequest& request,
                        const SessionHands* hands = nullptr);

}  // namespace swiss
