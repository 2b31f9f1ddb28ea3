// Maintenance of the data set: dated backups, restore from one, compression of the event slots
// in date order, and clearing the work folders. Each replaces the data files only through
// ReplaceDataFiles, so a crash part-way leaves the old set or the new one.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "app/workspace.h"

namespace swiss {

// The files a backup holds, by name in the backup folder.
inline constexpr const char* kBackupDataFileNames[] = {"STEvents.dat", "STBoards.dat",
                                                       "STContracts.dat", "STNames.dat"};

// Writes every committed save through to the data files, then copies the data files, the member
// file and the scorer log (those that exist) into a new folder BackupsFolder + "Backup" +
// yyyy-mm-dd-hhmmss (with "-2", "-3", ... when that name is taken), and returns the folder.
std::string BackupData(Workspace& ws);

// Whether `folder` holds the four data files of a backup.
bool IsBackupFolder(const std::string& folder);

// Backs up the current files, then puts the backup's four data files in their place (the member
// file is kept). Returns the backup of the old files. The in-memory image is emptied so every
// screen rereads the restored files.
std::string RestoreData(Workspace& ws, const std::string& backup_folder);

// Renumbers the used slots 1, 2, 3 ... in date order (equal dates by old slot) and drops the free
// ones. Returns (old, new) for every used slot in the new order; empty when no slot is used.
// Snapshots kept for undo are moved into `backup_folder` (deleted when it is empty).
std::vector<std::pair<int, int>> CompressEventData(Workspace& ws, const std::string& backup_folder);

// Forgets everything read from the data files (image, current event) after they were replaced or
// switched, and sets aside the snapshots kept for undo (into `backup_folder`, or deleted).
void ForgetDataSet(Workspace& ws, const std::string& backup_folder);

// Switches the program to another set of data files: every save so far is written through to
// the old ones, the new paths are stored under the data folder's "ChangeData" keys, and a replace
// or save a crash cut short in the new set is completed.
void SwitchDataFiles(Workspace& ws, const std::array<std::string, 4>& paths);

// Deletes everything inside `folder`; the folder itself stays. A failure shows "Error " + code +
// " clearing folder " + folder and returns false.
bool ClearFolder(Workspace& ws, const std::string& folder);

}  // namespace swiss
