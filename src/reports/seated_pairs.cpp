/*
 * Rebuilds the seating through SetAllPlayers, then reads one pair's two seats, N and S or E and W,
 * from a slot's SeatTable.
 */
#include "reports/seated_pairs.h"

#include "setup/seating.h"

namespace swiss {

void RefreshSeating(Workspace& ws) { SetAllPlayers(ws); }

std::pair<int, int> SeatedPlayers(Workspace& ws, int slot, int table, int board, bool ns) {
  SeatTable& seats = Seating(ws).SeatPlayers(slot);
  return {seats(ns ? kSeatN : kSeatE, table, board), seats(ns ? kSeatS : kSeatW, table, board)};
}

}  // namespace swiss
