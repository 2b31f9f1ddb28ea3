/*
 * Lists the weighted scores stored in one component's split slots, either as plain text lines or
 * as HTML table rows. CollectAssigned walks the event record's split slots, keeps each slot in use
 * whose board lies in the requested range, and looks up the teams seated at that board and table.
 * It then turns every entry with a non-zero weight into a text. Both printers build from that one
 * list, and they write nothing, not even their heading, when the list is empty.
 */
#include "scoring/split_score_report.h"

#include <string>
#include <vector>

#include "scoring/adjustments.h"

namespace swiss {
namespace {

// One in-use split slot ready to print: its board, the NS and EW team numbers from the boards
// grid, and one text for each weighted entry.
struct AssignedScore {
  int board = 0;
  int home = 0;
  int away = 0;
  std::vector<std::string> components;  // "60% Score = 420 to NS"
};

std::vector<AssignedScore> CollectAssigned(Workspace& ws, int slot, int low, int high) {
  const EventRecord& sec = ws.image.Event(slot);
  const BoardsRecord& boards = ws.image.Boards(slot);
  std::vector<AssignedScore> list;
  for (int k = 1; k <= kSplitSlotCount; ++k) {
    const SplitSlot& s = sec.SplitSlots(k);
    if (!IsTrue(s.InUse) || s.Board < low || s.Board > high) continue;
    AssignedScore a;
    a.board = s.Board;
    // The teams stay 0 when the slot's board or table lies outside the grid, so Cell is only read
    // with indexes inside it.
    if (s.Board >= 1 && s.Board <= kMaxBoards && s.Table >= 1 && s.Table <= kMaxTables) {
      const BoardCell& cell = boards.Cell(s.Board, s.Table);
      a.home = cell.NSTeam;
      a.away = cell.EWTeam;
    }
    for (int c = 1; c <= kSplitComponents; ++c) {
      const SplitEntry& e = s.Entries(c);
      // Zero-weight entries are dropped, but a slot whose entries all weigh 0 still gets its
      // board-and-teams line.
      if (e.Weight == 0) continue;
      a.components.push_back(std::to_string(e.Weight) + "% " +
                             "Score = " + std::to_string(e.Score) + " to " + e.Side.Get());
    }
    list.push_back(std::move(a));
  }
  return list;
}

}  // namespace

void PrintAssignedScores(Workspace& ws, ReportWriter& out, int slot, int low_board,
                         int high_board) {
  auto list = CollectAssigned(ws, slot, low_board, high_board);
  if (list.empty()) return;
  out.Line("Assigned Scores: ");
  for (const AssignedScore& a : list) {
    out.Line();
    std::string line = "Board " + std::to_string(a.board) + "  NS" + std::to_string(a.home) +
                       "  EW" + std::to_string(a.away);
    for (const std::string& c : a.components) line += "  " + c;
    out.Line(line);
  }
}

void PrintAssignedScoresHTM(Workspace& ws, ReportWriter& out, int slot, int low_board,
                            int high_board) {
  auto list = CollectAssigned(ws, slot, low_board, high_board);
  if (list.empty()) return;
  out.OpenTable();
  out.RowStart(ws.startup.HTMTableColour);
  out.SpanTitleLeft("Assigned Scores: ", 6);
  out.RowEnd();
  for (const AssignedScore& a : list) {
    out.RowStart(ws.startup.HTMRowColour);
    out.Cell("Board " + std::to_string(a.board));
    out.Cell("NS" + std::to_string(a.home));
    out.Cell("EW" + std::to_string(a.away));
    for (const std::string& c : a.components) out.CellLeft(c);
    out.RowEnd();
  }
  out.CloseTable();
}

}  // namespace swiss
