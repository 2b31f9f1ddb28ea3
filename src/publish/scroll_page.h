// The scrolling display page: any text report turned into a self-contained web page that scrolls
// slowly through the report for the big screen in the playing room, waits at the top and the
// bottom, and starts again.
#pragma once

#include <string>
#include <vector>

#include "app/workspace.h"

namespace swiss {

// Speed and pauses of the page, from the "Printer" settings of the suite.
struct ScrollSettings {
  int speed_ms = 20;  // between scroll steps
  int step_px = 2;    // moved per step
  int wait_s = 15;    // pause at top and bottom, in the unit the settings screen shows
};
ScrollSettings ReadScrollSettings(const SettingsStore& settings);

// The page for the report's lines. scrolling false: the text stands still and the page reloads
// itself every 25 seconds.
std::string ScrollPageHtml(const std::vector<std::string>& lines, const ScrollSettings& s,
                           bool scrolling);

// Writes the page as "ScrollFile.htm" in the scroll folder (the reports folder unless
// "ScrollFolder" names another) and copies it over `text_file`. Returns the page's path, or empty
// after a fault (shown).
std::string WriteJavaScript(Workspace& ws, const std::string& text_file, bool scrolling);

}  // namespace swiss
