/*
 * Finds the scorer control program's executable, tells whether a process with its file name runs,
 * builds the command line for the scorer type, and starts it on the scorer database without a
 * shell. LaunchBCS uses the others in order: path, existence check, running check, the
 * multi-session player-number switch-off, the hand-record option, then posix_spawn and a log
 * entry.
 */
#include "scorer/control_program.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "admin/settings_catalogue.h"
#include "app/error.h"
#include "app/process_list.h"
#include "app/scorer_log.h"
#include "app/text.h"
#include "scorer/scorer_database.h"
#include "scorer/scorer_db.h"

// Passed to posix_spawn so the started program inherits this process's environment.
extern char** environ;

namespace swiss {
namespace fs = std::filesystem;
namespace {

constexpr const char* kStandIn = "swissteams-scorer-sim";

std::string OwnFolder() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : exe.parent_path().string();
}

}  // namespace

std::string BCSProgramPath(Workspace& ws) {
  std::error_code ec;
  std::string fallback = (fs::path(ws.startup.ProgramsFolder) / "Bridgemate Pro" / "BMPro.exe").string();
  const std::string own = OwnFolder();
  if (!own.empty() && fs::is_regular_file(fs::path(own) / kStandIn, ec)) {
    fallback = (fs::path(own) / kStandIn).string();
  }
  return ws.settings.Get("RMT", "Bridgemate", "BMFile", fallback);
}

bool BCSRunning(Workspace& ws) {
  // Only the upper-cased file name is compared: a path ending "BMPro.exe" matches any process
  // whose upper-cased name contains "BMPRO.EXE".
  const std::string wanted = ToUpper(fs::path(BCSProgramPath(ws)).filename().string());
  if (wanted.empty()) return false;
  for (const ProcessInfo& p : ListProcesses()) {
    if (ToUpper(p.name).find(wanted) != std::string::npos) return true;
  }
  return false;
}

LaunchCommand BuildLaunchCommand(const std::string& unit, const std::string& program,
                                 const std::string& db_path, bool reset, bool concurrent,
                                 int hand_sections) {
  // With reset, concurrent and three hand sections the options become "/s /r/pi /h:[1,2,3]"; "/pi"
  // joins the previous option without a space, so it stays in the same argument.
  std::string options = reset ? "/s /r" : "/r";
  if (concurrent) options += "/pi";
  if (hand_sections > 0) {
    options += " /h:[1";
    for (int s = 2; s <= hand_sections; ++s) options += "," + std::to_string(s);
    options += "]";
  }
  LaunchCommand cmd;
  cmd.argv.push_back(program);
  const std::string kind = ToUpper(unit);
  // This scorer type takes its own fixed arguments and none of the options.
  if (kind == "BRIDGEPHONE") {
    cmd.text = program + " PairScorer " + db_path + " Start " + " WLAN";
    cmd.argv.insert(cmd.argv.end(), {"PairScorer", db_path, "Start", "WLAN"});
    return cmd;
  }
  if (kind == "BRIDGEPAD") {
    cmd.text = program + " /f:[" + db_path + "] " + options;
    cmd.argv.push_back("/f:[" + db_path + "]");
  } else {
    cmd.text = program + " /f:\"[" + db_path + "]\" " + options;
    // Without a shell the quotes only kept the path in one piece.
    cmd.argv.push_back("/f:[" + db_path + "]");
  }
  // The options are split on spaces into separate arguments, empty pieces skipped; the example
  // above gives "/s", "/r/pi" and "/h:[1,2,3]".
  for (const std::string& word : Split(options, ' ')) {
    if (!word.empty()) cmd.argv.push_back(word);
  }
  return cmd;
}

bool LaunchBCS(Workspace& ws, bool reset) {
  const std::string program = BCSProgramPath(ws);
  std::error_code ec;
  if (!fs::is_regular_file(program, ec)) {
    ws.ui.Message(std::string("BCS Program File does not exist?") + kCrLf +
                  "Set the File with BCS Admin Tab > BCS Control Program button");
    return false;
  }
  if (BCSRunning(ws)) {
    ws.ui.Message(std::string("BCS Program already running. ") + kCrLf +
                  "(If BCS not visible, right-click an empty task bar area to show running "
                  "programs)");
    return false;
  }
  const ScorerState& st = ws.Module<ScorerState>();
  const EventRecord& ev = ws.Current();
  // Applies from session 2 of a multi-session event.
  const bool later_session = ev.EventKind == kKindMultiSession && st.session >= 2;
  if (later_session && ws.settings.GetInt(setting::kMemberNumbers) != 0) {
    // The database is changed before the question, so Cancel still leaves player numbers off
    // there.
    ScorerDb db = ScorerDb::Open(st.ScorerDatabasePath);
    db.Execute("UPDATE Settings SET MemberNumbers = ?1", {false});
    db.Close();
    if (ws.ui.OkCancel("Warning - Player Number entry has been switched off - it is only used for "
                       "Session 1 in Multisession events!") != kAnswerOk) {
      return false;
    }
  }
  int hand_sections = 0;
  // Only the first section's hand-record file is checked; when it has one, every section gets the
  // hand-record option.
  if (ev.SectionSlotCount > 0) {
    const std::string deal = Trim(ws.image.Event(ev.SectionSlots(1)).HandRecordFile.Get());
    if (!deal.empty()) hand_sections = ev.SectionSlotCount;
  }
  const bool concurrent = ws.settings.GetInt(setting::kBM2BMPro) == 1;
  const LaunchCommand cmd = BuildLaunchCommand(ws.startup.BridgeUnitName, program,
                                               st.ScorerDatabasePath, reset, concurrent,
                                               hand_sections);
  std::vector<char*> argv;
  // posix_spawn takes non-const pointers; the strings stay alive in cmd until the call returns,
  // and the array ends with the required null.
  for (const std::string& a : cmd.argv) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  // The child is started and not waited for; a nonzero result throws, and the log line below is
  // written only after a successful start.
  const int rc = posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
  if (rc != 0) throw AppError(rc, "Cannot start " + program);
  AppendScorerLog(ws, "Launch BCS: " + cmd.text);
  return true;
}

}  // namespace swiss
