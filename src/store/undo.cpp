/*
 * Keeps whole events as snapshot files in BackupsFolder and puts them back. Each file is named
 * Undo<event>-<six-digit sequence>.dat and holds a five-line text header (marker, event, what,
 * slot list, blank line). After the header come the record bytes of every data file in
 * kAllDataFiles order, slot by slot. SaveUndoSnapshot adds a file and prunes old ones, and
 * LatestUndoSnapshot returns the newest file whose header reads. UndoLastChange reads every record
 * before it writes any of them back, then deletes the file.
 */
#include "store/undo.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/error.h"
#include "app/text.h"
#include "store/data_files.h"
#include "store/image_records.h"
#include "store/lifecycle.h"

namespace swiss {
namespace {

namespace fs = std::filesystem;

constexpr const char* kModule = "modUndo";
constexpr const char* kMagic = "SwissTeams undo 1";

// The dash keeps events apart: event 1's prefix "Undo1-" does not match "Undo12-000001.dat".
std::string Prefix(int event) { return "Undo" + std::to_string(event) + "-"; }

// Snapshot files of an event, oldest first (the sequence number is zero-padded).
std::vector<fs::path> SnapshotFiles(Workspace& ws, int event) {
  std::vector<fs::path> files;
  std::error_code ec;
  const std::string prefix = Prefix(event);
  for (const auto& entry : fs::directory_iterator(ws.startup.BackupsFolder, ec)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(prefix, 0) == 0 && entry.path().extension() == ".dat") {
      files.push_back(entry.path());
    }
  }
  // Six zero-padded digits make name order the same as sequence order, so Undo3-000009 sorts
  // before Undo3-000010.
  std::sort(files.begin(), files.end());
  return files;
}

int NextSequence(const std::vector<fs::path>& files, int event) {
  if (files.empty()) return 1;
  const std::string name = files.back().stem().string();
  // For "Undo3-000041.dat", the stem after "Undo3-" is 000041, so the next sequence is 42.
  return std::stoi(name.substr(Prefix(event).size())) + 1;
}

// Reads the five header lines and leaves the stream at the first record byte. A wrong marker, a
// short header or a non-numeric event gives nullopt.
std::optional<UndoSnapshot> ReadHeader(const fs::path& path, std::ifstream& in) {
  UndoSnapshot s;
  s.path = path.string();
  std::string magic, event, what, slots, blank;
  if (!std::getline(in, magic) || magic != kMagic) return std::nullopt;
  if (!std::getline(in, event) || !std::getline(in, what) || !std::getline(in, slots) ||
      !std::getline(in, blank)) {
    return std::nullopt;
  }
  try {
    s.event = std::stoi(event);
  } catch (...) {
    return std::nullopt;
  }
  s.what = what;
  std::istringstream list(slots);
  for (int slot; list >> slot;) {
    // Slot numbers outside 1..kMaxSlots are dropped without failing the header.
    if (slot >= 1 && slot <= kMaxSlots) s.slots.push_back(slot);
  }
  return s;
}

}  // namespace

std::vector<int> EventSlots(Workspace& ws, int event) {
  EnsureInImage(ws, event);
  std::vector<int> slots{event};
  const EventRecord& ev = ws.image.Event(event);
  if (ev.EventKind == kKindMultiSection || ev.EventKind == kKindMultiSession) {
    // The byte count is capped at the 72 entries of SectionSlots. Components outside 1..kMaxSlots
    // and repeated components are skipped.
    for (int j = 1; j <= std::min<int>(ev.SectionSlotCount, kMaxComponents); ++j) {
      const int c = ev.SectionSlots(j);
      if (c >= 1 && c <= kMaxSlots && std::find(slots.begin(), slots.end(), c) == slots.end()) {
        slots.push_back(c);
      }
    }
  }
  return slots;
}

void SaveUndoSnapshot(Workspace& ws, int event, const std::string& what, std::vector<int> slots) {
  if (slots.empty()) slots = EventSlots(ws, event);
  fs::create_directories(ws.startup.BackupsFolder);
  std::vector<fs::path> files = SnapshotFiles(ws, event);
  char seq[16];
  std::snprintf(seq, sizeof seq, "%06d", NextSequence(files, event));
  const fs::path path = fs::path(ws.startup.BackupsFolder) / (Prefix(event) + seq + ".dat");
  std::string text = std::string(kMagic) + "\n" + std::to_string(event) + "\n";
  // Line breaks in what become spaces, so it stays on the single line that ReadHeader reads.
  for (char c : what) text += c == '\r' || c == '\n' ? ' ' : c;
  text += "\n";
  for (int slot : slots) text += std::to_string(slot) + " ";
  text += "\n\n";
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  for (int slot : slots) {
    for (DataFile file : kAllDataFiles) {
      const std::vector<uint8_t> bytes = ImageRecordBytes(ws, file, slot);
      out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
    }
  }
  out.close();
  // Checking the stream after close also catches failed writes of the record bytes.
  if (!out) throw AppError(75, "Path/File access error: " + path.string());
  files.push_back(path);
  // Only the latest snapshots of each event are kept.
  for (size_t i = 0; i + kUndoSnapshotsKept < files.size(); ++i) {
    std::error_code ec;
    fs::remove(files[i], ec);
  }
}

std::optional<UndoSnapshot> LatestUndoSnapshot(Workspace& ws, int event) {
  std::vector<fs::path> files = SnapshotFiles(ws, event);
  for (auto it = files.rbegin(); it != files.rend(); ++it) {
    std::ifstream in(*it, std::ios::binary);
    if (auto s = ReadHeader(*it, in)) return s;
  }
  return std::nullopt;
}

bool UndoLastChange(Workspace& ws, int event) {
  try {
    std::optional<UndoSnapshot> s = LatestUndoSnapshot(ws, event);
    if (!s) {
      ws.ui.Message("Nothing to undo for Event " + std::to_string(event));
      return false;
    }
    std::ifstream in(s->path, std::ios::binary);
    // Called again only to move the stream past the header.
    ReadHeader(s->path, in);
    // Read everything first: a short file restores nothing.
    std::vector<std::vector<uint8_t>> records;
    // Records come slot by slot, and within a slot in kAllDataFiles order, so i % kDataFileCount
    // picks the file for each read.
    for (size_t i = 0; i < s->slots.size() * kDataFileCount; ++i) {
      std::vector<uint8_t> bytes(DataRecordLength(kAllDataFiles[i % kDataFileCount]));
      in.read(reinterpret_cast<char*>(bytes.data()), static_cast<long>(bytes.size()));
      if (in.gcount() != static_cast<long>(bytes.size())) {
        throw AppError(62, "Input past end of file: " + s->path);
      }
      records.push_back(std::move(bytes));
    }
    size_t n = 0;
    for (int slot : s->slots) {
      for (DataFile file : kAllDataFiles) SetImageRecordBytes(ws, file, slot, records[n++].data());
    }
    // The snapshot file is removed only after memory and the data files are both written. If
    // anything before this point throws, the file stays for another try.
    SaveSlots(ws, s->slots);
    in.close();
    std::error_code ec;
    fs::remove(s->path, ec);
    // The open event is reloaded so that what is shown matches the restored records.
    if (ws.CurrentEvent == event) LoadNewEvent(ws, event);
    ws.ui.Message("Restored Event " + std::to_string(event) + " as it was before: " + s->what);
    return true;
  } catch (...) {
    ReportCurrentError(ws.ui, "UndoLastChange", kModule, false);
    return false;
  }
}

void SetAsideUndoSnapshots(Workspace& ws, const std::string& folder) {
  std::error_code ec;
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(ws.startup.BackupsFolder, ec)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("Undo", 0) == 0 && entry.path().extension() == ".dat") {
      files.push_back(entry.path());
    }
  }
  for (const auto& f : files) {
    if (!folder.empty()) fs::rename(f, fs::path(folder) / f.filename(), ec);
    // A file is deleted when no folder is given or when moving it failed.
    if (folder.empty() || ec) fs::remove(f, ec);
  }
}

}  // namespace swiss
