// The check for a newer program version: a short text file ("STVersion.txt") fetched from the
// maker's download folder over HTTP. A newer version is only announced; nothing is downloaded or
// run.
#pragma once

#include <string>

#include "app/workspace.h"

namespace swiss {

// major * 100000 + minor * 1000 + revision * 10 of "major.minor.revision"; a missing or
// non-numeric part counts 0.
long VersionValue(const std::string& version);

// The address of the version file: "ST" / "Admin" / "UpdateFolder" + "STVersion.txt".
std::string VersionFileAddress(const Workspace& ws);

// "Check for Updates": fetches the version file and tells the operator what it found. Returns
// true when the operator chose to close the program to re-install.
bool CheckUpdate(Workspace& ws);

}  // namespace swiss
