#include "app/startup.h"

#include <cstdlib>
#include <filesystem>

#include "app/version.h"

namespace swiss {
namespace fs = std::filesystem;

std::string ResolveDataFolder(const std::string& option) {
  fs::path p;
  if (!option.empty()) {
    p = option;
  } else if (const char* e = std::getenv("SWISSTEAMS_DATA"); e && *e) {
    p = e;
  } else if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) {
    p = fs::path(x) / "swissteams";
  } else if (const char* h = std::getenv("HOME"); h && *h) {
    p = fs::path(h) / ".local" / "share" / "swissteams";
  } else {
    p = fs::current_path() / "swissteams-data";
  }
  std::string s = fs::absolute(p).lexically_normal().string();
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

bool CommonInitialise(Workspace& ws, const StartupOptions& options) {
  auto& st = ws.startup;
  st.DataFolder = ResolveDataFolder(options.data_folder);
  fs::create_directories(st.DataFolder);
  st.VersionText = std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + "." +
                   std::to_string(kVersionRevision);
  const std::string base = st.DataFolder + "/ST";
  st.EventsFilePath = base + "Events.dat";
  st.BoardsFilePath = base + "Boards.dat";
  st.ContractsFilePath = base + "Contracts.dat";
  st.NamesFilePath = base + "Names.dat";
  st.MembersFilePath = base + "Members.dat";
  st.ReportsFolder = st.DataFolder + "/Reports/";
  st.BackupsFolder = st.DataFolder + "/Backups/";
  st.DatabasesFolder = st.DataFolder + "/Databases/";
  st.BridgeWebsFolder = st.DataFolder + "/BridgeWebs/";
  for (const auto* f : {&st.ReportsFolder, &st.BackupsFolder, &st.DatabasesFolder,
                        &st.BridgeWebsFolder}) {
    fs::create_directories(*f);
  }
  st.XMLFolder = st.DataFolder + "/P2P/";
  st.ScorerLogPath = st.ReportsFolder + "BMLog" + FormatDateIso(ws.clock.Now()) + ".txt";
  return true;
}

}  // namespace swiss
