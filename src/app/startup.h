// Start-up without a screen: resolving the data folder, building the shared start-up state
// (CommonInitialise) and reading the external-launch command line.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "app/event_codes.h"
#include "app/workspace.h"

namespace swiss {

// How a run holds the data set: not at all (tests), as a writer for the whole run, or as a reader
// that writes nothing and so never waits (it completes an interrupted save only when nobody else
// holds the data set).
enum class DataSetAccess { kUnlocked, kWriter, kReader };

struct StartupOptions {
  std::string data_folder;             // empty: SWISSTEAMS_DATA, else the default data folder
  std::vector<std::string> arguments;  // the external-launch command line (event= session= bos=)
  Downloader download;                 // fetches the downloaded code lists; empty: no network
  DataSetAccess access = DataSetAccess::kUnlocked;
  std::string program = "swissteams";          // names this process to a second writer
  std::chrono::milliseconds lock_wait{10000};  // how long a writer waits for the data set
};

// The data folder: the option, else $SWISSTEAMS_DATA, else $XDG_DATA_HOME/swissteams, else
// ~/.local/share/swissteams. No trailing separator.
std::string ResolveDataFolder(const std::string& option);

// The local copy of a national body's member list (HRA, WBU, SBU, CBF, FSB; others use WBU's).
std::string MemberListPathFor(const std::string& national_body_code);

// Default path of a data file named "ST" + name in the data folder, e.g. "Events.dat".
std::string DefaultDataFilePath(const StartupState& st, const std::string& name);

// Builds ws.startup in the program's start-up order; creates the data folder, its sub-folders,
// the version file and an empty player database when missing. Returns false when the program is
// to end (the user said No to a start-up question, or the data set is busy: a writer that cannot
// take it in time says who holds it). A writer keeps the data set until the Workspace ends.
bool CommonInitialise(Workspace& ws, const StartupOptions& options);

}  // namespace swiss
