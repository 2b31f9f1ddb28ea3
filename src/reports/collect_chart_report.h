// The collect chart the scorer keeps while results come in: each table's teams, their totals so
// far and the match scores entered for the round, beside the next round's tables.
#pragma once

#include <string>

#include "app/workspace.h"
#include "output/grid.h"
#include "reports/report_writer.h"

namespace swiss {

// round 0 ("All") = every assigned round, one chart each. The grid target (format 5) shows the
// chart of one round (the last assigned for "All") in the grid viewer. Faults are shown ("... in
// procedure ReportCollectChart of Form frmReports"); false then.
bool ReportCollectChart(Workspace& ws, const std::string& path, int format, int round,
                        bool line_print);

void PrintCollectChart(Workspace& ws, ReportWriter& out, int round, bool line_print);

// The chart of one round as the grid viewer shows it (no data rows when the round has none).
Grid CollectChartGrid(Workspace& ws, int round);

}  // namespace swiss
