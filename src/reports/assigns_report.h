// The assignment list of a round: where every team plays, against whom, with its place and total
// so far; condensed (one line per table) for the notice board, wrapped in a marquee for the
// scrolling display. Also the two reports of the assignments screen's Show buttons.
#pragma once

#include <string>

#include "app/workspace.h"
#include "reports/report_writer.h"

namespace swiss {

struct AssignsRequest {
  std::string path;
  int format = 1;   // 7: HTML for the scrolling display
  int section = 0;  // position on the report screen's list, 0 = all
  int round = 0;    // 0 = every assigned round
  bool condensed = false;
  bool team_names_only = false;
  bool line_print = false;
};

// Faults are shown ("... in procedure ReportAssigns of Form frmReports"); false then.
bool ReportAssigns(Workspace& ws, const AssignsRequest& request);

// One round's list.
void PrintAssigns(Workspace& ws, ReportWriter& out, const AssignsRequest& request, int r,
                  int format);

// "Show Current Assigns": the round's list, team names only, in "Assigns.txt"; "Show All
// Assignments": the opponents of every round and the movement of every section, session by
// session. Both return the file written (empty after a fault).
std::string WriteCurrentAssigns(Workspace& ws, int round);
std::string WriteAllAssigns(Workspace& ws);

}  // namespace swiss
