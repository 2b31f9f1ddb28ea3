/*
 * Maintains the data set as a whole: backup to a folder named from the clock, restore from such a
 * folder, switching to other files, compressing the events into date order, and clearing folders.
 * BackupData, SwitchDataFiles and CompressEventData call FlushSaves before reading or replacing
 * files, and RestoreData does so through BackupData. Once the files are replaced, ForgetDataSet
 * drops the in-memory image, the current event and the known records, so nothing read from the old
 * files is saved over the new ones. Compression works on raw fixed-length records: it decodes only
 * the event records, orders the used slots by date, rewrites every file in that order, remaps the
 * component links and renames the scorer databases to follow their events.
 */
#include "admin/data_maintenance.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>

#include "admin/settings_catalogue.h"
#include "app/error.h"
#include "app/text.h"
#include "store/data_files.h"
#include "store/data_set_replace.h"
#include "store/record_codec.h"
#include "store/undo.h"

namespace swiss {
namespace {

namespace fs = std::filesystem;

// The folder is BackupsFolder joined without a separator to "Backup", the ISO date and "-hhmmss",
// so 14:05:09 gives "-140509".
std::string NewBackupFolder(const Workspace& ws) {
  const DateTime now = ws.clock.Now();
  const std::string base = ws.startup.BackupsFolder + "Backup" + FormatDateIso(now) +
                           fmt::format("-{:02d}{:02d}{:02d}", now.hour, now.minute, now.second);
  // Two backups in one second (a restore straight after a backup) must not share a folder.
  std::string folder = base;
  // A taken name gets "-2", then "-3", and so on, until a free one is found.
  for (int n = 2; fs::exists(folder); ++n) folder = base + "-" + std::to_string(n);
  return folder;
}

// The bytes of record `slot` of a file held in `file`; zeros past its end.
std::string RecordBytes(const std::string& file, size_t length, int slot) {
  // Slots are 1-based: slot 3 of 100-byte records starts at offset 200. A short last record is
  // padded with zeros, and a slot past the end is all zeros.
  const size_t offset = static_cast<size_t>(slot - 1) * length;
  std::string bytes(length, '\0');
  if (offset < file.size()) file.copy(bytes.data(), std::min(length, file.size() - offset), offset);
  return bytes;
}

EventRecord DecodeEvent(const std::string& bytes) {
  EventRecord ev;
  DecodeRecord(ev, reinterpret_cast<const uint8_t*>(bytes.data()));
  return ev;
}

// yyyymmdd from a "dd/mm/yyyy" date; 0 when the text is no such date.
long DateKey(const std::string& date) {
  // These are the digit positions of "dd/mm/yyyy"; the slashes at 2 and 5 are not checked.
  // "15/01/2024" gives 20240115, and anything after position 9 is ignored.
  static constexpr int kDigits[] = {0, 1, 3, 4, 6, 7, 8, 9};
  if (date.size() < 10) return 0;
  for (int i : kDigits) {
    if (!std::isdigit(static_cast<unsigned char>(date[static_cast<size_t>(i)]))) return 0;
  }
  return std::stol(date.substr(6, 4) + date.substr(3, 2) + date.substr(0, 2));
}

// Scorer databases are named after their event's slot ("Event7-Jan15-2024.bws", "Event7-S2-...");
// they follow their event to its new slot. A name already taken by a database that does not move
// is left alone, and so is the database that would have replaced it.
void RenumberScorerDatabases(const Workspace& ws, const std::vector<std::pair<int, int>>& moves) {
  // Maps each old slot to its new one for lookup by the number parsed from a file name.
  std::map<int, int> new_slot(moves.begin(), moves.end());
  std::vector<std::pair<fs::path, fs::path>> renames;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(ws.startup.DatabasesFolder, ec)) {
    const std::string name = entry.path().filename().string();
    // Counts the digits after the five letters of "Event". A name is skipped when it does not
    // start with "Event", has no digits or more than three, or has no '-' after them.
    // "Event7-S2-x.bws" gives slot 7.
    size_t digits = 5;
    while (digits < name.size() && std::isdigit(static_cast<unsigned char>(name[digits]))) {
      ++digits;
    }
    if (name.rfind("Event", 0) != 0 || digits == 5 || digits >= name.size() ||
        name[digits] != '-' || digits - 5 > 3) {
      continue;
    }
    const auto it = new_slot.find(std::stoi(name.substr(5, digits - 5)));
    // Databases whose event keeps its slot, or that belongs to no moved slot, stay where they are.
    if (it == new_slot.end() || it->first == it->second) continue;
    renames.emplace_back(
        entry.path(),
        entry.path().parent_path() / ("Event" + std::to_string(it->second) + name.substr(digits)));
  }
  // Drops every rename whose target exists and is not itself moving away. Dropping one turns its
  // source into a file that stays, which can block another rename, so the pass repeats until no
  // more are dropped.
  for (size_t count = 0; count != renames.size();) {
    count = renames.size();
    std::set<fs::path> moving;
    for (const auto& r : renames) moving.insert(r.first);
    std::erase_if(renames,
                  [&](const auto& r) { return fs::exists(r.second) && !moving.count(r.second); });
  }
  // Two steps, so that no database is overwritten by another still to move.
  for (const auto& [from, to] : renames) fs::rename(from, from.string() + ".renumber", ec);
  for (const auto& [from, to] : renames) fs::rename(from.string() + ".renumber", to, ec);
}

}  // namespace

// After the files were replaced nothing read from the old ones may be used or saved again.
void ForgetDataSet(Workspace& ws, const std::string& backup_folder) {
  // The image, current event and session, titles and known records are reset. The undo snapshots
  // are then set aside with the given folder, which SwitchDataFiles passes as empty.
  ws.image = EventImage();
  ws.CurrentEvent = 0;
  ws.CurrentSession = 0;
  ws.EventTitle.clear();
  ws.EventHeading.clear();
  ForgetKnownRecords(ws);
  SetAsideUndoSnapshots(ws, backup_folder);
}

void SwitchDataFiles(Workspace& ws, const std::array<std::string, 4>& paths) {
  static constexpr const SettingDef* kKeys[] = {&setting::kEventsFile, &setting::kBoardsFile,
                                                &setting::kContractsFile, &setting::kNamesFile};
  // Runs before the paths change, so it works against the old files.
  FlushSaves(ws);
  // kKeys follows the DataFile order events, boards, contracts, names, the same order as `paths`.
  for (DataFile file : kAllDataFiles) {
    const size_t i = static_cast<size_t>(file);
    ws.settings.Save(*kKeys[i], paths[i]);
  }
  ws.startup.EventsFilePath = paths[0];
  ws.startup.BoardsFilePath = paths[1];
  ws.startup.ContractsFilePath = paths[2];
  ws.startup.NamesFilePath = paths[3];
  // The new files are only touched by FinishDataFileReplace and RecoverInterruptedSave after the
  // old image has been forgotten.
  ForgetDataSet(ws, "");
  FinishDataFileReplace(ws);
  RecoverInterruptedSave(ws);
}

std::string BackupData(Workspace& ws) {
  FlushSaves(ws);
  const StartupState& st = ws.startup;
  // The parent folder is created before NewBackupFolder checks which names already exist.
  fs::create_directories(st.BackupsFolder);
  const std::string folder = NewBackupFolder(ws);
  fs::create_directories(folder);
  std::vector<std::pair<std::string, std::string>> copies;
  for (DataFile file : kAllDataFiles) {
    copies.emplace_back(DataFilePath(ws, file), kBackupDataFileNames[static_cast<int>(file)]);
  }
  // The members file and the scorer log are copied too when they exist. IsBackupFolder requires
  // only the four data files, so a backup without these two still restores.
  copies.emplace_back(st.MembersFilePath, "STMembers.dat");
  copies.emplace_back(st.ScorerLogPath, "BMLog.txt");
  for (const auto& [from, name] : copies) {
    if (from.empty() || !fs::is_regular_file(from)) continue;
    WriteFileDurably(folder + "/" + name, ReadFileBytes(from));
  }
  return folder;
}

bool IsBackupFolder(const std::string& folder) {
  return std::all_of(
      std::begin(kBackupDataFileNames), std::end(kBackupDataFileNames),
      [&](const char* name) { return fs::is_regular_file(fs::path(folder) / name); });
}

// The backup contents are read in full before the current set is backed up and replaced. old_set
// becomes both the return value and the place where the undo snapshots are set aside.
std::string RestoreData(Workspace& ws, const std::string& backup_folder) {
  DataFileContents contents;
  for (DataFile file : kAllDataFiles) {
    const int i = static_cast<int>(file);
    contents[static_cast<size_t>(i)] =
        ReadFileBytes((fs::path(backup_folder) / kBackupDataFileNames[i]).string());
  }
  const std::string old_set = BackupData(ws);
  ReplaceDataFiles(ws, contents);
  ForgetDataSet(ws, old_set);
  return old_set;
}

std::vector<std::pair<int, int>> CompressEventData(Workspace& ws,
                                                   const std::string& backup_folder) {
  // A missing file leaves empty contents, which RecordBytes reads as zeros.
  FlushSaves(ws);
  DataFileContents old;
  for (DataFile file : kAllDataFiles) {
    const std::string& path = DataFilePath(ws, file);
    if (fs::exists(path)) old[static_cast<size_t>(file)] = ReadFileBytes(path);
  }
  const std::string& events = old[static_cast<size_t>(DataFile::kEvents)];
  const size_t event_length = DataRecordLength(DataFile::kEvents);
  // Rounds up so a partial last record counts: 1050 bytes of 100-byte records gives 11.
  const int records = static_cast<int>((events.size() + event_length - 1) / event_length);
  struct Used {
    long date;
    int slot;
  };
  std::vector<Used> used;
  for (int slot = 1; slot <= records; ++slot) {
    const EventRecord ev = DecodeEvent(RecordBytes(events, event_length, slot));
    // A slot is used when its SlotNumber is nonzero. An unreadable date has key 0 and sorts first.
    if (ev.SlotNumber != 0) used.push_back({DateKey(ev.EventDate.Get()), slot});
  }
  if (used.empty()) return {};
  // Equal dates keep slot order. Slots 4 and 7 dated 20240115 and slot 2 dated 20240301 become
  // 4→1, 7→2 and 2→3.
  std::stable_sort(used.begin(), used.end(), [](const Used& a, const Used& b) {
    return a.date != b.date ? a.date < b.date : a.slot < b.slot;
  });
  // Indexed by old slot. Slots left unused keep 0.
  std::vector<int> new_slot(static_cast<size_t>(records) + 1, 0);
  std::vector<std::pair<int, int>> moves;
  for (size_t k = 0; k < used.size(); ++k) {
    new_slot[static_cast<size_t>(used[k].slot)] = static_cast<int>(k) + 1;
    moves.emplace_back(used[k].slot, static_cast<int>(k) + 1);
  }

  DataFileContents renumbered;
  for (DataFile file : kAllDataFiles) {
    const size_t f = static_cast<size_t>(file);
    const size_t length = DataRecordLength(file);
    renumbered[f].reserve(used.size() * length);
    // Every file is written in the same order of moves, so an event's records stay in line across
    // the four files, and unused slots drop out.
    for (const auto& [from, to] : moves) {
      std::string bytes = RecordBytes(old[f], length, from);
      if (file == DataFile::kEvents) {
        EventRecord ev = DecodeEvent(bytes);
        ev.SlotNumber = static_cast<int16_t>(to);
        // Components move with the same map, so control events keep their links.
        for (int j = 1; j <= ev.SectionSlots.kCount && ev.SectionSlots(j) != 0; ++j) {
          const int c = ev.SectionSlots(j);
          ev.SectionSlots(j) = static_cast<uint8_t>(
              c < static_cast<int>(new_slot.size()) ? new_slot[static_cast<size_t>(c)] : 0);
        }
        const auto encoded = EncodeRecord(ev, length);
        bytes.assign(encoded.begin(), encoded.end());
      }
      renumbered[f] += bytes;
    }
  }
  // The order matters: the files are replaced, the old image is forgotten, and only then are the
  // databases renamed to the new slot numbers.
  ReplaceDataFiles(ws, renumbered);
  ForgetDataSet(ws, backup_folder);
  RenumberScorerDatabases(ws, moves);
  return moves;
}

// Entries are collected before any removal, so the directory iterator never sees its folder
// change. A folder that cannot be read sets ec, and then the message is shown and false returned.
// Removal stops at the first failure.
bool ClearFolder(Workspace& ws, const std::string& folder) {
  std::error_code ec;
  std::vector<fs::path> entries;
  for (const auto& entry : fs::directory_iterator(folder, ec)) entries.push_back(entry.path());
  for (const auto& path : entries) {
    if (ec) break;
    fs::remove_all(path, ec);
  }
  if (!ec) return true;
  ws.ui.Message("Error " + std::to_string(ec.value()) + " clearing folder " + folder);
  return false;
}

}  // namespace swiss
