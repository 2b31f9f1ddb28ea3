// The scorer control program: where its executable is, whether it runs, and the command line
// that starts it on the scorer database for each scorer type.
#pragma once

#include <string>
#include <vector>

#include "app/workspace.h"

namespace swiss {

// "RMT" / "Bridgemate" / "BMFile"; by default the control-program stand-in beside this program
// when it is there, else ProgramsFolder + "/Bridgemate Pro/BMPro.exe".
std::string BCSProgramPath(Workspace& ws);

// True when a running process's executable name contains the program's file name (case ignored).
bool BCSRunning(Workspace& ws);

struct LaunchCommand {
  std::string text;               // the command line as one text (shown and logged)
  std::vector<std::string> argv;  // the same as separate arguments, for starting without a shell
};

// The command line for scorer type `unit` ("Bridgemate", "BridgePad", "BridgePhone"). reset: a
// launch with server reset ("/s /r"), else one that recovers a running session ("/r");
// concurrent: "/pi"; hand_sections > 0 adds the hand-record option for sections 1..n.
LaunchCommand BuildLaunchCommand(const std::string& unit, const std::string& program,
                                 const std::string& db_path, bool reset, bool concurrent,
                                 int hand_sections);

// "Launch BCS": checks the executable and that it does not run yet, warns (and switches player
// numbers off in the database) in session 2 or later of a multi-session event, then starts it on
// the current scorer database. False when refused or cancelled.
bool LaunchBCS(Workspace& ws, bool reset);

}  // namespace swiss
