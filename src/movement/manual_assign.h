// Assignments typed by hand: the grid rows of a round, their checks, the "AssignReport.txt" of
// duplications and omissions, and storing them into primary and mirror sections.
#pragma once

#include <string>
#include <vector>

#include "app/workspace.h"
#include "movement/ranking_source.h"

namespace swiss {

// One row of the assignment grid: one table of a primary section.
struct AssignRow {
  std::string label;  // first column as shown
  std::string ns, ew;
  int primary_slot = 0;
  int table = 0;        // table within the section
  int first_board = 0;  // as stored when the grid was filled
  int triple_kind = 0;  // 1 long, 2 short: the row is a triple table
};

// The grid rows of `round`: every table of every primary section holding the round.
std::vector<AssignRow> AssignmentRows(Workspace& ws, int round);

// "Set Manual Assignments" for `round` with the rows as typed. Returns true when stored. The
// report lines (header excluded) are returned through report_lines and report_written is set when
// the report was written.
bool SetManualAssignments(Workspace& ws, RankingSource& ranking, int round,
                          const std::vector<AssignRow>& rows,
                          std::vector<std::string>* report_lines = nullptr,
                          bool* report_written = nullptr);

// Path of the manual-assignment report.
std::string AssignReportPath(Workspace& ws);

}  // namespace swiss
