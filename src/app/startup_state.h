// The shared start-up state: folders, data-file paths, colours and the version, built once by
// CommonInitialise and read by every module.
#pragma once

#include <string>
#include <vector>

namespace swiss {

struct StartupState {
  std::string DataFolder;  // no trailing separator
  std::string VersionText;
  std::string EventsFilePath, BoardsFilePath, ContractsFilePath, NamesFilePath;
  std::string MembersFilePath;
  std::string ReportsFolder;    // with trailing separator
  std::string BackupsFolder;    // with trailing separator
  std::string DatabasesFolder;  // with trailing separator
  std::string BridgeWebsFolder; // with trailing separator
  std::string XMLFolder;        // with trailing separator
  std::string SharedDataFolder;
  std::string ProgramsFolder;
  std::string ScorerLogPath;
  std::string HTMTableColour = "#FFFFFF", HTMRowColour = "#FFFFFF", HTMColColour = "#FFFFFF",
              HTMBackgroundColour = "#FFFFFF", MoveCardColour = "#96F5FF";
  std::string BridgeUnitName = "Bridgemate";
  std::string NationalBodyCode = "HRA";
  std::string MemberListPath;
  std::vector<std::string> LetterTable;  // "A".."Z" then ""
  bool BOSMode = false;
  std::string BOSEventName;
  int BOSSession = 0;
  std::string BOSFolder;
};

}  // namespace swiss
