// Replaces the four data files as one step. The new contents are first written and synced beside
// each file (its path + ".new"); a plan naming the four swaps is then made durable (the commit);
// the swaps are renames. A crash before the commit leaves the old set, after it the next start
// finishes the swaps, so the data set is never a mix of old and new files.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "app/workspace.h"
#include "store/data_files.h"

namespace swiss {

using DataFileContents = std::array<std::string, kDataFileCount>;  // in kAllDataFiles order

// The plan file beside the events file.
std::string ReplacePlanPath(const Workspace& ws);

// Puts `contents` in place of the four data files. Every save so far must be in the files
// (FlushSaves), else the journal would replay old saves onto the new files. Throws AppError on a
// file fault; the old set is then kept unless the plan was committed (the next start completes
// it).
void ReplaceDataFiles(Workspace& ws, const DataFileContents& contents);

// Completes a replace a crash cut short after its commit, or drops the staged files of one cut
// short before it. Called at start-up before the journal is recovered.
void FinishDataFileReplace(Workspace& ws);

// Writes a whole file and syncs it before returning; throws AppError on a fault.
void WriteFileDurably(const std::string& path, const std::string& bytes);
// Reads a whole file; throws AppError when it cannot be read.
std::string ReadFileBytes(const std::string& path);

// Test hook called with a step number (0, 1, ...) before every step of ReplaceDataFiles; it may
// throw to stop there, as a crash would. An empty function removes it.
void SetReplaceFaultHook(Workspace& ws, std::function<void(int step)> hook);

}  // namespace swiss
