// The program's screens as the menus name them, and the form name of each (the objectName of its
// window, used by FormLoaded, UnloadAllForms and the saved positions).
#pragma once

#include <string>

namespace swiss {

enum class ScreenId {
  kMainMenu,
  kEventList,
  kEventMenu,
  kEventDetails,
  kPlayerNames,
  kSeatingLineup,
  kAssignments,
  kEnterScores,
  kMatchResults,
  kBridgeUnit,
  kProperties,
  kReports,
  kPlayerDatabase,
  kImportExport,
  kMasterpoints,
  kAdministration,
};

// "frmMainMenu", "frmEventList", ...
const char* FormName(ScreenId id);

}  // namespace swiss
