/*
 * Maps each screen the menus open to the objectName of its window, so that code which finds,
 * unloads or remembers a form by name agrees with the screens.
 */
#include "app/navigation.h"

namespace swiss {

const char* FormName(ScreenId id) {
  switch (id) {
    case ScreenId::kMainMenu:
      return "frmMainMenu";
    case ScreenId::kEventList:
      return "frmEventList";
    case ScreenId::kEventMenu:
      return "frmEventMenu";
    case ScreenId::kEventDetails:
      return "frmEventDetails";
    case ScreenId::kPlayerNames:
      return "frmNames";
    case ScreenId::kSeatingLineup:
      return "frmLineup";
    case ScreenId::kAssignments:
      return "frmAssignments";
    case ScreenId::kEnterScores:
      return "frmScores";
    case ScreenId::kMatchResults:
      return "frmMatchResults";
    case ScreenId::kBridgeUnit:
      return "frmBridgemate";
    case ScreenId::kProperties:
      return "frmProperties";
    case ScreenId::kReports:
      return "frmReports";
    case ScreenId::kPlayerDatabase:
      return "frmMembers";
    case ScreenId::kImportExport:
      return "frmImportExport";
    case ScreenId::kMasterpoints:
      return "frmMasterpoints";
    case ScreenId::kAdministration:
      return "frmAdmin";
  }
  // Reached only for a value that is none of the listed enumerators, such as a cast integer.
  return "";
}

}  // namespace swiss
