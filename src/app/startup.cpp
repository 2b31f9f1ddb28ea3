#include "app/startup.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "admin/settings_catalogue.h"
#include "app/bos.h"
#include "app/failure.h"
#include "app/text.h"
#include "app/version.h"
#include "scoring/score_tables.h"
#include "store/data_files.h"
#include "store/data_set_lock.h"
#include "store/data_set_replace.h"

namespace swiss {
namespace fs = std::filesystem;
namespace {

std::string WithoutTrailingSeparator(std::string s) {
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

std::string WithTrailingSeparator(std::string s) {
  if (s.empty() || s.back() != '/') s += '/';
  return s;
}

// The per-user data home ($XDG_DATA_HOME, else ~/.local/share); empty when neither is known.
fs::path DataHome() {
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return x;
  if (const char* h = std::getenv("HOME"); h && *h) return fs::path(h) / ".local" / "share";
  return {};
}

void CreateEmptyFile(const std::string& path) {
  if (!fs::exists(path)) std::ofstream(path, std::ios::binary | std::ios::app);
}

void WriteVersionFile(const StartupState& st) {
  std::ofstream out(st.DataFolder + "/STVersion.txt", std::ios::binary | std::ios::trunc);
  out << st.VersionText << kCrLf;
}

// Programs from other vendors are installed under /opt; files shared by the maker's suite live
// in the user's data home, where downloads can be written.
void SetMachineFolders(StartupState& st) {
  st.ProgramsFolder = "/opt";
  const fs::path home = DataHome();
  st.SharedDataFolder = (home.empty() ? fs::path(st.DataFolder) : home / "RMT").string();
}

void SetLetterTable(StartupState& st) {
  st.LetterTable.clear();
  for (char c = 'A'; c <= 'Z'; ++c) st.LetterTable.emplace_back(1, c);
  st.LetterTable.emplace_back();
}

void ReadOutputSettings(Workspace& ws) {
  auto& st = ws.startup;
  const auto& s = ws.settings;
  st.NationalBodyCode = s.Get(setting::kNationalBody);
  st.MemberListPath = MemberListPathFor(st.NationalBodyCode);
  st.HTMTableColour = s.Get(setting::kHtmTable);
  st.HTMRowColour = s.Get(setting::kHtmRow);
  st.HTMColColour = s.Get(setting::kHtmCol);
  st.HTMBackgroundColour = s.Get(setting::kHtmBackground);
  st.MoveCardColour = s.Get(setting::kMoveCardColour);
  st.BridgeUnitName = s.Get(setting::kBridgeUnit);
}

struct DataFileKey {
  const SettingDef* setting;
  const char* name;  // default file name after "ST"
  std::string StartupState::*path;
};

constexpr std::array<DataFileKey, 4> kDataFiles = {{
    {&setting::kEventsFile, "Events.dat", &StartupState::EventsFilePath},
    {&setting::kBoardsFile, "Boards.dat", &StartupState::BoardsFilePath},
    {&setting::kContractsFile, "Contracts.dat", &StartupState::ContractsFilePath},
    {&setting::kNamesFile, "Names.dat", &StartupState::NamesFilePath},
}};

// The four data-file paths. A setting that names a file no longer there resets all four to their
// defaults, so the files of one data set are never mixed with another's.
void SetDataFilePaths(Workspace& ws) {
  auto& st = ws.startup;
  std::string missing;
  for (const auto& f : kDataFiles) {
    const std::string def = DefaultDataFilePath(st, f.name);
    std::string value = Trim(ws.settings.Get(*f.setting));
    if (value.empty()) {
      value = def;
    } else if (!fs::exists(value)) {
      missing = value;
    }
    st.*f.path = value;
  }
  if (missing.empty()) return;
  ws.ui.Message("Data File " + missing + " no longer exists. " + kCrLf + kCrLf +
                "All Data Files will be reset to their default names in " + st.DataFolder + kCrLf +
                "You can change them by using Change Data Files button (Administration screen)");
  for (const auto& f : kDataFiles) {
    st.*f.path = DefaultDataFilePath(st, f.name);
    ws.settings.Save(*f.setting, st.*f.path);
    // The settings now name the defaults; an empty file (no events) keeps the next start from
    // finding them missing and showing the message again.
    CreateEmptyFile(st.*f.path);
  }
}

void SetPlayerDatabase(Workspace& ws) {
  auto& st = ws.startup;
  const std::string def = DefaultDataFilePath(st, "Members.dat");
  std::string value = Trim(ws.settings.Get(setting::kMembersFile));
  if (!value.empty() && fs::exists(value)) {
    st.MembersFilePath = value;
    return;
  }
  if (!value.empty()) {
    ws.ui.Message("Player Database " + value + " no longer exists. " + kCrLf + kCrLf +
                  "It will be reset to the default " + def + kCrLf +
                  "You can change it using Change Database on Player Database screen");
  }
  st.MembersFilePath = def;
  ws.settings.Save(st.DataFolder, "Members", "MembersFile", def);
  CreateEmptyFile(def);  // a file of 297-byte member records, none yet
}

void SetSubFolders(StartupState& st) {
  st.ReportsFolder = st.DataFolder + "/Reports/";
  st.BackupsFolder = st.DataFolder + "/Backups/";
  st.DatabasesFolder = st.DataFolder + "/Databases/";
  st.BridgeWebsFolder = st.DataFolder + "/BridgeWebs/";
  for (const auto* f :
       {&st.ReportsFolder, &st.BackupsFolder, &st.DatabasesFolder, &st.BridgeWebsFolder}) {
    fs::create_directories(*f);
  }
  if (st.BOSMode) st.ReportsFolder = st.BOSFolder + "/" + st.BOSEventName + "/Data/";
}

}  // namespace

std::string ResolveDataFolder(const std::string& option) {
  fs::path p;
  if (!option.empty()) {
    p = option;
  } else if (const char* e = std::getenv("SWISSTEAMS_DATA"); e && *e) {
    p = e;
  } else if (const fs::path home = DataHome(); !home.empty()) {
    p = home / "swissteams";
  } else {
    p = fs::current_path() / "swissteams-data";
  }
  return WithoutTrailingSeparator(fs::absolute(p).lexically_normal().string());
}

std::string MemberListPathFor(const std::string& national_body_code) {
  static const std::array<std::pair<const char*, const char*>, 5> kLists = {{
      {"HRA", "cn_h8uxo3vd5k.csv"},
      {"WBU", "WBUMembersList.csv"},
      {"SBU", "SBUMembersList.csv"},
      {"CBF", "CBFMembersList.csv"},
      {"FSB", "FSB-Mitglieder.csv"},
  }};
  std::string name = "WBUMembersList.csv";
  for (const auto& [code, file] : kLists) {
    if (national_body_code == code) name = file;
  }
  return (fs::temp_directory_path() / name).string();
}

std::string DefaultDataFilePath(const StartupState& st, const std::string& name) {
  return st.DataFolder + "/ST" + name;
}

namespace {

// Takes the data set as the run's access asks, and completes an interrupted save when it may.
// Completes what a crash cut short: a replace of the data files first, since the journal's saves
// belong to the files it leaves.
void RecoverDataSet(Workspace& ws) {
  FinishDataFileReplace(ws);
  RecoverInterruptedSave(ws);
}

bool TakeDataSet(Workspace& ws, const StartupOptions& options) {
  if (options.access == DataSetAccess::kUnlocked) {
    RecoverDataSet(ws);
    return true;
  }
  auto& lock = ws.Module<DataSetLock>();
  bool writer = options.access == DataSetAccess::kWriter;
  if (!lock.Acquire(ws.startup.DataFolder, options.program,
                    writer ? options.lock_wait : std::chrono::milliseconds(0))) {
    if (!writer) return true;  // the holder completes its own saves
    ws.ui.Message(DataSetBusyText(ws.startup.DataFolder, lock.holder()));
    NoteFailure(ws.ui, Failure::kBusy);
    return false;
  }
  RecoverDataSet(ws);
  if (!writer) lock.Release();
  return true;
}

}  // namespace

bool CommonInitialise(Workspace& ws, const StartupOptions& options) {
  auto& st = ws.startup;
  st.DataFolder = ResolveDataFolder(options.data_folder);
  ws.settings.SetDataFolder(st.DataFolder);
  fs::create_directories(st.DataFolder);

  if (!BOSInitialise(ws, JoinCommandLine(options.arguments))) return false;

  st.VersionText = kVersionText;
  WriteVersionFile(st);
  SetMachineFolders(st);
  InitialiseScores();
  InitialiseEventCodes(ws, options.download);
  // The masterpoint rank ladders are built on first use by their module.
  SetLetterTable(st);
  ReadOutputSettings(ws);
  SetDataFilePaths(ws);
  if (!TakeDataSet(ws, options)) return false;
  SetPlayerDatabase(ws);
  SetSubFolders(st);

  st.XMLFolder =
      WithTrailingSeparator(ws.settings.Get(setting::kXmlFolder));
  st.ScorerLogPath = st.ReportsFolder + "BMLog" + FormatDateIso(ws.clock.Now()) + ".txt";
  return true;
}

}  // namespace swiss
