// External launch ("BOS" mode): another program starts this one with
//   event=NAME session=NUMBER bos=FOLDER
// and the program opens or creates that event and goes straight to it.
#pragma once

#include <string>
#include <vector>

#include "app/workspace.h"

namespace swiss {

// The arguments as one command line, separated by blanks.
std::string JoinCommandLine(const std::vector<std::string>& arguments);

// Parses the command line into ws.startup (BOSMode, BOSEventName, BOSSession, BOSFolder), asking
// and warning through ws.ui. Returns false when the user chose to end the program.
bool BOSInitialise(Workspace& ws, const std::string& command_line);

// The screen to show after BOSStart.
enum class BosScreen { kMainMenu, kEventDetails, kEventMenu };

// Opens the event named BOSEventName (its combined event when it is a component of one) or
// creates it, makes it current and says which screen comes next.
BosScreen BOSStart(Workspace& ws);

}  // namespace swiss
