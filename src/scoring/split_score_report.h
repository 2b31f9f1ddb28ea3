// The list of weighted (assigned) scores printed under travellers and match scores.
#pragma once

#include "app/workspace.h"
#include "reports/report_writer.h"

namespace swiss {

// Writes every weighted score of component `slot` whose board lies in low..high (stored
// indexes): text lines, or HTML rows in a table of their own. Writes nothing when there is none.
void PrintAssignedScores(Workspace& ws, ReportWriter& out, int slot, int low_board, int high_board);
void PrintAssignedScoresHTM(Workspace& ws, ReportWriter& out, int slot, int low_board,
                            int high_board);

}  // namespace swiss
