// The event history ("History"): the rank list with the players, each team's round-by-round
// record with the ascenders prize, and the opponents of every round. Also the team records of the
// report screen's "Find Player".
#pragma once

#include <string>

#include "app/workspace.h"
#include "reports/report_writer.h"

namespace swiss {

// round 0 = the last assigned round. Faults are shown ("... in procedure ReportHistory of Form
// frmReports"); false then.
bool ReportHistory(Workspace& ws, const std::string& path, int format, int round);

void PrintHistoryRank(Workspace& ws, ReportWriter& out);
// The record of every team in play (team 0) or of one team through `round`; the ascenders prize
// with the whole event.
void PrintHistoryMove(Workspace& ws, ReportWriter& out, int round, int team);
void PrintHistoryOpps(Workspace& ws, ReportWriter& out);

}  // namespace swiss
