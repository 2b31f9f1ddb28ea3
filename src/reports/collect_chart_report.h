// The collect chart the scorer keeps while results come in: each table's teams, their totals so
// far and the match scores entered for the round, beside the next round's tables.
#pragma once

#include <string>

#include "app/workspace.h"
#include "reports/report_writer.h"

namespace swiss {

// round 0 = the last assigned round. The grid target (format 5) is refused: the grid viewer is not
// available yet. Faults are shown ("... in procedure ReportCollectChart of Form frmReports");
// false then.
bool ReportCollectChart(Workspace& ws, const std::string& path, int format, int round,
                        bool line_print);

void PrintCollectChart(Workspace& ws, ReportWriter& out, int round, bool line_print);

}  // namespace swiss
