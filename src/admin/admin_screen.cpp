/*
 * Handles the administration screen over a shared Workspace. Form_Load fills the public fields
 * from the startup paths and settings. Each button handler runs its work inside RunHandler under
 * the form name, asks for confirmation through the workspace UI, and calls the data-maintenance
 * routines (BackupData, RestoreData, CompressEventData, SwitchDataFiles, ClearFolder). The
 * data-file boxes are only candidates: cmdChangeFile_Click and cmdSetFolder_Click fill txtDataFile
 * and set `changed`, and only cmdOK_Click, after a yes, passes them to SwitchDataFiles. The check
 * boxes store their setting at once, and the caller reads `leave` to know where to go next.
 */
#include "admin/admin_screen.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

#include "admin/data_maintenance.h"
#include "admin/settings_catalogue.h"
#include "admin/update_check.h"
#include "app/handler_error.h"
#include "app/text.h"
#include "net/email.h"
#include "net/http_client.h"

namespace swiss {
namespace {

namespace fs = std::filesystem;

constexpr const char* kForm = "frmAdmin";

// Lowercases byte by byte through unsigned char, because std::tolower takes only non-negative
// values or EOF.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// The file in `folder` named `name` in any letter case (names that differ only in case are one
// file to the operator); empty when there is none.
std::string FindFile(const std::string& folder, const std::string& name) {
  // The exact name is tried first, and the folder is scanned only when it is absent. Directory
  // errors go into ec, so an unreadable or missing folder gives an empty result instead of
  // throwing.
  if (fs::is_regular_file(fs::path(folder) / name)) return (fs::path(folder) / name).string();
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    if (entry.is_regular_file(ec) && Lower(entry.path().filename().string()) == Lower(name)) {
      return entry.path().string();
    }
  }
  return {};
}

}  // namespace

// `changed` and `leave` are reset so a reopened screen starts with nothing pending. The prefix
// always starts as "ST", whatever the current file names are, and any nonzero setting counts as
// checked.
void AdminScreen::Form_Load() {
  const StartupState& st = ws_.startup;
  txtDataFile = {st.EventsFilePath, st.BoardsFilePath, st.ContractsFilePath, st.NamesFilePath};
  txtPrefix = "ST";
  txtRecipient = ws_.settings.Get(setting::kClubEmailAddress);
  chkMAPI = ws_.settings.GetInt(setting::kUseMapi) != 0;
  chkPCBrowser = ws_.settings.GetInt(setting::kPcBrowser) != 0;
  changed = false;
  leave = Leave::kStay;
}

// The setting is stored as "1" or "0", matching the nonzero test in Form_Load.
void AdminScreen::chkMAPI_Click(bool checked) {
  chkMAPI = checked;
  ws_.settings.Save(setting::kUseMapi, checked ? "1" : "0");
}

void AdminScreen::chkPCBrowser_Click(bool checked) {
  chkPCBrowser = checked;
  ws_.settings.Save(setting::kPcBrowser, checked ? "1" : "0");
}

// `folder` is assigned inside the handler, so it stays empty when the user answers anything but
// yes.
std::string AdminScreen::cmdBackup_Click() {
  std::string folder;
  RunHandler(ws_.ui, "cmdBackup_Click", kForm, [&] {
    if (MessBox2(ws_.ui, "Backup current Scorer Data Files(s)?") != kAnswerYes) return;
    folder = BackupData(ws_);
    ws_.ui.Message(std::string("Files have been saved in ") + kCrLf + kCrLf + folder);
  });
  return folder;
}

std::string AdminScreen::cmdRestore_Click() {
  std::string old_set;
  RunHandler(ws_.ui, "cmdRestore_Click", kForm, [&] {
    if (MessBox2(ws_.ui, "Restore Event File Data from Backup?") != kAnswerYes) return;
    std::optional<std::string> folder;
    // Keeps asking until the chosen folder holds every backup data file. A cancelled dialog
    // returns with old_set empty.
    for (;;) {
      folder =
          ws_.ui.ChooseFolder("Select Folder containing Backup Files", ws_.startup.BackupsFolder);
      if (!folder) return;
      if (IsBackupFolder(*folder)) break;
      ws_.ui.Message("Selected Backup Folder does not contain all the backup files?");
    }
    // RestoreData backs up the current files before replacing them and returns that folder, which
    // is the one reported here.
    old_set = RestoreData(ws_, *folder);
    ws_.ui.Message("Backup Files now restored and old Event Files stored in " + old_set);
  });
  return old_set;
}

std::string AdminScreen::cmdCompress_Click() {
  std::string backup;
  // Cleared before the handler, so a cancelled or empty compression leaves compress_moves() empty.
  moves_.clear();
  RunHandler(ws_.ui, "cmdCompress_Click", kForm, [&] {
    const int answer =
        ws_.ui.YesNoCancel("Compress the Scorer Data File in date order. Make a Backup first?");
    // Yes backs up first, and No compresses without a backup, passing an empty folder. Any other
    // answer, Cancel included, does nothing.
    if (answer != kAnswerYes && answer != kAnswerNo) return;
    if (answer == kAnswerYes) backup = BackupData(ws_);
    moves_ = CompressEventData(ws_, backup);
    // No moves means the events file has no used slot, and CompressEventData returned before
    // rewriting anything.
    if (moves_.empty()) {
      ws_.ui.Message("Event Data Empty");
      return;
    }
    ws_.ui.Message("Compression complete. " + (backup.empty() ? "" : "Backup in " + backup));
  });
  return backup;
}

void AdminScreen::cmdChangeFile_Click(int file) {
  // The index is used for both kChangeCaptions and txtDataFile, so anything outside 0..3 is
  // ignored.
  if (file < 0 || file >= 4) return;
  RunHandler(ws_.ui, "cmdChangeFile_Click", kForm, [&] {
    const std::optional<std::string> path = ws_.ui.ChooseOpenFile(
        Trim(kChangeCaptions[file]), ws_.settings.Get(setting::kAdminInitDirE),
        "Data Files (*.dat)|*.dat|All Files (*.*)|*.*");
    if (!path) return;
    // The chosen file's folder becomes the starting folder of the next file dialog.
    ws_.settings.Save(setting::kAdminInitDirE, fs::path(*path).parent_path().string());
    txtDataFile[static_cast<size_t>(file)] = *path;
    changed = true;
  });
}

void AdminScreen::cmdSetFolder_Click() {
  RunHandler(ws_.ui, "cmdSetFolder_Click", kForm, [&] {
    // With prefix "XY" the names are XYEvents.Dat, XYBoards.Dat, XYContracts.dat and XYNames.dat.
    // Their mixed case does not matter because FindFile matches in any case.
    const std::string p = Trim(txtPrefix);
    const std::array<std::string, 4> names = {p + "Events.Dat", p + "Boards.Dat",
                                              p + "Contracts.dat", p + "Names.dat"};
    const std::string list = names[0] + ", " + names[1] + ", " + names[2] + ", " + names[3];
    // Cancelling returns with nothing changed, and declining to create the files asks for another
    // folder.
    for (;;) {
      const std::optional<std::string> folder =
          ws_.ui.ChooseFolder("Select a folder containing " + std::string(kCrLf) + list,
                              ws_.settings.Get(setting::kAdminInitFolder));
      if (!folder) return;
      // The folder is remembered as the next starting point even if the user then declines it.
      ws_.settings.Save(setting::kAdminInitFolder, *folder);
      std::array<std::string, 4> found;
      for (size_t i = 0; i < names.size(); ++i) found[i] = FindFile(*folder, names[i]);
      const bool all =
          std::none_of(found.begin(), found.end(), [](const std::string& f) { return f.empty(); });
      if (!all) {
        if (ws_.ui.YesNo("Selected Folder does not contain files " + list + kCrLf +
                         "Do you wish to create these new (empty) data files?") != kAnswerYes) {
          continue;
        }
        // Only the missing files are created: a file already there keeps its events.
        for (size_t i = 0; i < names.size(); ++i) {
          if (!found[i].empty()) continue;
          found[i] = (fs::path(*folder) / names[i]).string();
          // Opening in append mode creates the file without truncating anything. A file that
          // cannot be opened raises an AppError naming its path.
          std::ofstream create(found[i], std::ios::binary | std::ios::app);
          if (!create) throw AppError(75, "Path/File access error: " + found[i]);
        }
      }
      // `found` holds the paths as they exist on disk, in their own letter case.
      txtDataFile = found;
      changed = true;
      return;
    }
  });
}

// `changed` is cleared whether or not the switch was accepted, so a no discards the chosen files.
// The trimmed recipient address is stored on every OK.
void AdminScreen::cmdOK_Click() {
  RunHandler(ws_.ui, "cmdOK_Click", kForm, [&] {
    if (changed && ws_.ui.YesNo("Switch to using the new data files?") == kAnswerYes) {
      SwitchDataFiles(ws_, txtDataFile);
    }
  });
  changed = false;
  ws_.settings.Save(setting::kClubEmailAddress, Trim(txtRecipient));
  leave = Leave::kMainMenu;
}

void AdminScreen::cmdCancel_Click() { leave = Leave::kMainMenu; }

// P2P and Reports are taken under DataFolder, and any entry that is not a directory is skipped.
// The closing message is shown whatever ClearFolder returns, since ClearFolder reports its own
// errors.
void AdminScreen::cmdClearFolders_Click() {
  RunHandler(ws_.ui, "cmdClearFolders_Click", kForm, [&] {
    if (MessBox2(ws_.ui,
                 "Delete contents of the Backups, Bridgewebs, Databases, P2P & Reports folders?") !=
        kAnswerYes) {
      return;
    }
    const StartupState& st = ws_.startup;
    const std::string folders[] = {st.BackupsFolder, st.BridgeWebsFolder, st.DataFolder + "/P2P",
                                   st.DatabasesFolder, st.DataFolder + "/Reports"};
    for (const auto& folder : folders) {
      if (fs::is_directory(folder)) ClearFolder(ws_, folder);
    }
    ws_.ui.Message("Folders have been cleared");
  });
}

// The log is opened in the editor only when it exists as a regular file.
void AdminScreen::cmdPrintLog_Click() {
  if (fs::is_regular_file(ws_.startup.ScorerLogPath)) {
    ws_.ui.OpenInEditor(ws_.startup.ScorerLogPath);
  } else {
    ws_.ui.Message("Log File does not exist?");
  }
}

// The fault report goes to the address in the recipient box, through the desktop's mail program.
void AdminScreen::cmdEmailFault_Click() {
  // An address that fails ValidEmail stops the send, and the message suggests SupportAddress
  // instead.
  RunHandler(ws_.ui, "cmdEmailFault_Click", kForm, [&] {
    const std::string to = Trim(txtRecipient);
    if (!ValidEmail(to)) {
      ws_.ui.Message("Please set Recipient Email Address (Normally " + SupportAddress(ws_) + ")");
      return;
    }
    EmailSendByMailProgram(ws_, {to}, FaultReportSubject(ws_), FaultReportFiles(ws_));
  });
}

// A true result from CheckUpdate asks the caller to end the program.
void AdminScreen::cmdCheckUpdate_Click() {
  if (CheckUpdate(ws_)) leave = Leave::kEndProgram;
}

void AdminScreen::cmdReleaseDetails_Click() {
  ws_.ui.OpenInBrowser(ws_.settings.Get(setting::kWhatsNewPage));
}

void AdminScreen::cmdReleaseVersions_Click() {
  RunHandler(ws_.ui, "cmdReleaseVersions_Click", kForm, [&] {
    const std::string path = (fs::temp_directory_path() / "download.htm").string();
    const HttpResponse reply =
        HttpClient().GetToFile(ws_.settings.Get(setting::kDownloadPage), path);
    // A failed request or a status outside 200–299 counts as no connection. Otherwise the page
    // saved in the temporary folder is opened.
    if (!reply.ok || reply.status < 200 || reply.status > 299) {
      ws_.ui.Message("You need an Internet Connection for this");
      return;
    }
    ws_.ui.OpenInBrowser(path);
  });
}

// Nothing is removed unless the user confirms.
void AdminScreen::cmdResetReg_Click() {
  if (MessBox2(ws_.ui,
               "Reset Registry Defaults? This can clear 'Invalid 380 Property' and similar "
               "issues?") != kAnswerYes) {
    return;
  }
  ResetAllSettings(ws_);
}

// Three application keys are removed: the data-folder path used as a name, "ST" and "RMT".
void ResetAllSettings(Workspace& ws) {
  for (const std::string& app : {ws.startup.DataFolder, std::string("ST"), std::string("RMT")}) {
    ws.settings.RemoveApplication(app);
  }
}

}  // namespace swiss
