// Movement cards: for each section, every table's team pairs and board sets round by round,
// eight tables across.
#pragma once

#include <string>

#include "app/workspace.h"
#include "reports/report_writer.h"

namespace swiss {

// section: position on the report screen's list, 0 = every section. Faults are shown ("... in
// procedure ReportMovement of Form frmReports"); false then.
bool ReportMovement(Workspace& ws, const std::string& path, int format, int section,
                    bool line_print);

// The cards of the section pair whose primary is at `position` in SectionSlots.
void PrintMovement(Workspace& ws, ReportWriter& out, int position, bool line_print);

}  // namespace swiss
