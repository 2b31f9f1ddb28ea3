/*
 * Appends a timestamped line to the configured scorer log.
 */
#include "app/scorer_log.h"

#include <fstream>

#include "app/error.h"

namespace swiss {

void AppendScorerLog(Workspace& ws, const std::string& text) {
  const std::string& path = ws.startup.ScorerLogPath;
  if (path.empty()) return;
  std::ofstream log(path, std::ios::app | std::ios::binary);
  log << FormatDateTime(ws.clock.Now()) << ":  " << text << '\n';
  // Checked after the write, so a log that could not be opened fails here too.
  if (!log) throw AppError(5, "Cannot write " + path);
}

}  // namespace swiss
