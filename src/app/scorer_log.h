// The table-scorer log: every scorer step appends a dated line to ScorerLogPath.
#pragma once

#include <string>

#include "app/workspace.h"

namespace swiss {

// Appends "dd/mm/yyyy hh:mm:ss:  " + text. Nothing happens without a log path; a log that cannot
// be written raises AppError.
void AppendScorerLog(Workspace& ws, const std::string& text);

}  // namespace swiss
