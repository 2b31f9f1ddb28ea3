// Start-up without a screen: resolving the data folder, building the shared start-up state and
// the external-launch (BOS) mode.
#pragma once

#include <string>
#include <vector>

#include "app/workspace.h"

namespace swiss {

struct StartupOptions {
  std::string data_folder;             // empty: SWISSTEAMS_DATA, else the default data folder
  std::vector<std::string> arguments;  // the external-launch command line (event= session= bos=)
};

// The data folder: the option, else $SWISSTEAMS_DATA, else $XDG_DATA_HOME/swissteams, else
// ~/.local/share/swissteams. No trailing separator.
std::string ResolveDataFolder(const std::string& option);

// Builds ws.startup; creates the data folder and its sub-folders. Returns false when the program
// is to end (the user said No to a start-up question).
bool CommonInitialise(Workspace& ws, const StartupOptions& options);

}  // namespace swiss
