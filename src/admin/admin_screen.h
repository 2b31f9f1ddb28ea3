// The "Administration" screen (frmAdmin): backup, restore and compression of the data set, the
// switch to other data files, clearing the work folders, the scorer log, the fault report, the
// update check and the options that are plain settings.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "app/workspace.h"

namespace swiss {

class AdminScreen {
 public:
  explicit AdminScreen(Workspace& ws) : ws_(ws) {}

  void Form_Load();

  // Option check boxes: stored as soon as they are clicked.
  void chkMAPI_Click(bool checked);
  void chkPCBrowser_Click(bool checked);

  // Each returns the backup folder it made (empty when none).
  std::string cmdBackup_Click();
  std::string cmdRestore_Click();
  std::string cmdCompress_Click();
  // The moves of the last compression: (old slot, new slot) of every used slot.
  const std::vector<std::pair<int, int>>& compress_moves() const { return moves_; }

  // "Change ... File" for the data file `file` (0 events, 1 boards, 2 contracts, 3 names).
  void cmdChangeFile_Click(int file);
  void cmdSetFolder_Click();
  void cmdOK_Click();
  void cmdCancel_Click();

  void cmdClearFolders_Click();
  void cmdPrintLog_Click();
  void cmdEmailFault_Click();
  void cmdCheckUpdate_Click();
  void cmdReleaseDetails_Click();
  void cmdReleaseVersions_Click();
  void cmdResetReg_Click();

  // The four data-file boxes in the order events, boards, contracts, names.
  std::array<std::string, 4> txtDataFile;
  std::string txtPrefix = "ST";
  std::string txtRecipient;
  bool chkMAPI = true;
  bool chkPCBrowser = true;
  bool changed = false;  // a data-file box was altered on this screen

  enum class Leave { kStay, kMainMenu, kEndProgram };
  Leave leave = Leave::kStay;

  static constexpr const char* kChangeCaptions[4] = {"Change Events File", "Change Boards File",
                                                     "Change Contracts File", " Change Names File"};
  static constexpr const char* kNote =
      "The files must obviously be consistent with the same data source";

 private:
  Workspace& ws_;
  std::vector<std::pair<int, int>> moves_;
};

// Deletes every setting of the data folder, "ST" and "RMT": each then takes its default at the
// next start.
void ResetAllSettings(Workspace& ws);

}  // namespace swiss
