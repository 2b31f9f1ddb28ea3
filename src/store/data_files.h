// The four random-access data files (events, boards, contracts, names): record n of each belongs
// to event slot n. Reads open a file for one operation; the files a save writes stay open for the
// next save as long as their paths still name them. A save goes through a journal beside the
// events file so that it is atomic across the four files and durable once the journal is synced,
// and writes only the bytes that differ from what was last read from or written to that slot.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/workspace.h"

namespace swiss {

enum class DataFile { kEvents = 0, kBoards = 1, kContracts = 2, kNames = 3 };
inline constexpr int kDataFileCount = 4;
inline constexpr DataFile kAllDataFiles[kDataFileCount] = {DataFile::kEvents, DataFile::kBoards,
                                                           DataFile::kContracts, DataFile::kNames};

const std::string& DataFilePath(const Workspace& ws, DataFile file);
size_t DataRecordLength(DataFile file);
// The journal of the saves not yet synced to the data files: the events file's path + ".journal".
std::string JournalPath(const Workspace& ws);

// Reads the records of `slots` of one file into the in-memory image with one open. A record past
// the end of the file reads as zeros.
void ReadIntoImage(Workspace& ws, DataFile file, const std::vector<int>& slots);
// Reads the slot's records of the four files into the image unless the image holds them already
// (the image behaves as if every slot had been read at start-up).
void EnsureInImage(Workspace& ws, int slot);

// Reads one events record without touching the image; false when it lies past the end.
bool ReadEventRecord(Workspace& ws, int slot, EventRecord& out);
// Reads the events file from record 1 until its end or `max_records`, one open, calling
// fn(slot, record) for each record.
void ScanEvents(Workspace& ws, int max_records,
                const std::function<void(int slot, const EventRecord&)>& fn);

// Writes the image's records of `slots` to the chosen files in one atomic save: per file in the
// order events, boards, contracts, names, and within a file in the order of `slots`. Records whose
// bytes equal the file's are skipped.
void SaveSlots(Workspace& ws, const std::vector<int>& slots,
               const std::vector<DataFile>& files = {std::begin(kAllDataFiles),
                                                     std::end(kAllDataFiles)});
// Notes that the image's record of `slot` in `file` has changed since it was saved, so that
// SaveTouched writes it. A save of the record by either function clears the note.
void MarkTouched(Workspace& ws, DataFile file, int slot);
// SaveSlots of only the records of `slots` noted by MarkTouched: what one edit changed, without
// encoding the rest of a large event. The notes stay when the save fails.
void SaveTouched(Workspace& ws, const std::vector<int>& slots);
// Writes one events record given as a value (not from the image) in an atomic save.
void SaveEventRecord(Workspace& ws, int slot, const EventRecord& rec);

// Bytes of a record that a data set's journal has committed, perhaps not yet written to its data
// file: they replace the record's bytes from `offset` on.
struct CommittedRecord {
  DataFile file = DataFile::kEvents;
  int slot = 0;
  std::vector<uint8_t> bytes;
  size_t offset = 0;
};
// The committed writes of the journal at `journal_path`, oldest first, read without changing
// anything (for reading another data set as its program would after recovery). A missing or
// unreadable journal holds none.
std::vector<CommittedRecord> ReadCommittedJournal(const std::string& journal_path);

// Completes the saves that a crash may have cut short: the journal's complete blocks are replayed,
// a torn one dropped, and the data files synced. Called at start-up once the data-file paths are
// known; a save also recovers first when the journal is not as this workspace left it.
void RecoverInterruptedSave(Workspace& ws);

// Makes every save so far durable in the data files themselves and empties the journal. Call
// before anything copies, replaces or rewrites the data files outside SaveSlots (backup, restore,
// compress, change of data folder).
void FlushSaves(Workspace& ws);

// Forgets what is known of the files' contents, so the next save writes every record. Call after
// anything else rewrote the data files (restore, import, change of data files).
void ForgetKnownRecords(Workspace& ws);

// One step of a save, as reported to the fault hook.
struct SaveStep {
  enum class Kind { kJournal, kApply, kCheckpoint } kind;
  DataFile file = DataFile::kEvents;  // kApply
  int slot = 0;                       // kApply
  int part = 0;                       // writes are made in two halves: 0 then 1
};
// Test hook called before every write step of a save; it may throw to stop the save there, as a
// crash would. An empty function removes it.
void SetSaveFaultHook(Workspace& ws, std::function<void(const SaveStep&)> hook);
// Called after every save that stored something (the live results site publishes the event
// again). An empty function removes it.
void SetSavedHook(Workspace& ws, std::function<void()> hook);
// Test hook: the journal size past which a save first empties it (8 MB by default).
void SetJournalLimit(Workspace& ws, size_t bytes);

}  // namespace swiss
