// The start line-up (each table's two teams with their squads, round by round, for the notice
// board) and the list of the teams taking part with their categories.
#pragma once

#include <string>

#include "app/workspace.h"
#include "reports/report_writer.h"

namespace swiss {

// round 0 = every assigned round; `teams_list` writes the list of teams instead. Faults are shown
// ("... in procedure ReportLineUp of Form frmReports"); false then.
bool ReportLineUp(Workspace& ws, const std::string& path, int format, int round, int section,
                  bool teams_list);

void PrintLineUp(Workspace& ws, ReportWriter& out, int round, int section);
void PrintLineUp2(Workspace& ws, ReportWriter& out);

}  // namespace swiss
