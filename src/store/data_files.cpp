#include "store/data_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>

#include "app/error.h"
#include "store/record_codec.h"

namespace swiss {
namespace {

namespace fs = std::filesystem;

using Bytes = std::vector<uint8_t>;

// What the files hold, per file and slot, as last read or written (empty = not known). Keyed by
// the file's path so that pointing the program at other files forgets it.
struct KnownFile {
  std::string path;
  std::vector<Bytes> slots = std::vector<Bytes>(kMaxSlots + 1);
};

struct DataFileState {
  std::array<KnownFile, kDataFileCount> known;
  std::function<void(const SaveStep&)> hook;
};

DataFileState& State(Workspace& ws) { return ws.Module<DataFileState>(); }

Bytes* Known(Workspace& ws, DataFile file, int slot) {
  auto& k = State(ws).known[static_cast<int>(file)];
  const std::string& path = DataFilePath(ws, file);
  if (k.path != path) {
    k.path = path;
    for (auto& b : k.slots) b.clear();
  }
  if (slot < 1 || slot > kMaxSlots) return nullptr;
  return &k.slots[static_cast<size_t>(slot)];
}

[[noreturn]] void ThrowFileError(const std::string& what, const std::string& path) {
  int err = errno;
  throw AppError(err, what + " " + path + ": " + std::strerror(err));
}

// A file descriptor held for one operation.
class FileHandle {
 public:
  FileHandle(const std::string& path, int flags) : path_(path) {
    fd_ = ::open(path.c_str(), flags | O_CLOEXEC, 0644);
    if (fd_ < 0) ThrowFileError("Cannot open", path);
  }
  // Opens for reading; nullopt when the file does not exist (it reads as empty).
  static std::optional<FileHandle> OpenForRead(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
      if (errno == ENOENT) return std::nullopt;
      ThrowFileError("Cannot open", path);
    }
    return FileHandle(Adopt{}, path, fd);
  }
  FileHandle(FileHandle&& o) noexcept : path_(std::move(o.path_)), fd_(o.fd_) { o.fd_ = -1; }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  FileHandle& operator=(FileHandle&&) = delete;
  ~FileHandle() {
    if (fd_ >= 0) ::close(fd_);
  }

  uint64_t Size() const {
    struct stat st {};
    if (::fstat(fd_, &st) != 0) ThrowFileError("Cannot read", path_);
    return static_cast<uint64_t>(st.st_size);
  }
  // Reads up to len bytes at offset; returns the count read (short at the end of the file).
  size_t ReadAt(uint64_t offset, uint8_t* buf, size_t len) const {
    size_t done = 0;
    while (done < len) {
      ssize_t n = ::pread(fd_, buf + done, len - done, static_cast<off_t>(offset + done));
      if (n < 0) {
        if (errno == EINTR) continue;
        ThrowFileError("Cannot read", path_);
      }
      if (n == 0) break;
      done += static_cast<size_t>(n);
    }
    return done;
  }
  void WriteAt(uint64_t offset, const uint8_t* buf, size_t len) const {
    size_t done = 0;
    while (done < len) {
      ssize_t n = ::pwrite(fd_, buf + done, len - done, static_cast<off_t>(offset + done));
      if (n < 0) {
        if (errno == EINTR) continue;
        ThrowFileError("Cannot write", path_);
      }
      done += static_cast<size_t>(n);
    }
  }
  void Sync() const {
    if (::fsync(fd_) != 0) ThrowFileError("Cannot write", path_);
  }
  void Close() {
    int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) ThrowFileError("Cannot write", path_);
  }

 private:
  struct Adopt {};
  FileHandle(Adopt, std::string path, int fd) : path_(std::move(path)), fd_(fd) {}
  std::string path_;
  int fd_ = -1;
};

// Makes a file's creation or removal durable. Some file systems refuse to sync a folder; the data
// itself is synced either way.
void SyncFolderOf(const std::string& path) {
  fs::path folder = fs::path(path).parent_path();
  if (folder.empty()) folder = fs::current_path();
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

uint64_t RecordOffset(DataFile file, int slot) {
  return static_cast<uint64_t>(slot - 1) * DataRecordLength(file);
}

// Reads record `slot` into buf (zero-filled past the end). Returns the bytes that were in the file.
size_t ReadRecordBytes(const std::optional<FileHandle>& f, DataFile file, int slot, Bytes& buf) {
  size_t len = DataRecordLength(file);
  buf.resize(len);
  size_t got = f ? f->ReadAt(RecordOffset(file, slot), buf.data(), len) : 0;
  std::fill(buf.begin() + static_cast<long>(got), buf.end(), uint8_t{0});
  return got;
}

template <class F>
void WithImageRecord(Workspace& ws, DataFile file, int slot, F&& f) {
  switch (file) {
    case DataFile::kEvents:
      f(ws.image.Event(slot));
      break;
    case DataFile::kBoards:
      f(ws.image.Boards(slot));
      break;
    case DataFile::kContracts:
      f(ws.image.Contracts(slot));
      break;
    case DataFile::kNames:
      f(ws.image.Names(slot));
      break;
  }
}

bool InImage(const Workspace& ws, DataFile file, int slot) {
  switch (file) {
    case DataFile::kEvents:
      return ws.image.HasEvent(slot);
    case DataFile::kBoards:
      return ws.image.HasBoards(slot);
    case DataFile::kContracts:
      return ws.image.HasContracts(slot);
    case DataFile::kNames:
      return ws.image.HasNames(slot);
  }
  return false;
}

// ---- Journal ----
// "STJ1", u32 count, count x (u8 file, u16 slot, u32 length, bytes), u64 FNV-1a of all before,
// "STJE". Anything else (a torn write) is incomplete.

struct PendingWrite {
  DataFile file;
  int slot;
  Bytes bytes;
};

constexpr char kJournalHead[4] = {'S', 'T', 'J', '1'};
constexpr char kJournalTail[4] = {'S', 'T', 'J', 'E'};

uint64_t Fnv1a(const uint8_t* p, size_t n) {
  uint64_t h = 1469598103934665603ULL;
  for (size_t i = 0; i < n; ++i) {
    h ^= p[i];
    h *= 1099511628211ULL;
  }
  return h;
}

void PutLe(Bytes& out, uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

uint64_t GetLe(const uint8_t* p, int bytes) {
  uint64_t v = 0;
  for (int i = 0; i < bytes; ++i) v |= static_cast<uint64_t>(p[i]) << (8 * i);
  return v;
}

Bytes EncodeJournal(const std::vector<PendingWrite>& writes) {
  Bytes out(kJournalHead, kJournalHead + 4);
  PutLe(out, writes.size(), 4);
  for (const auto& w : writes) {
    PutLe(out, static_cast<uint64_t>(w.file), 1);
    PutLe(out, static_cast<uint64_t>(w.slot), 2);
    PutLe(out, w.bytes.size(), 4);
    out.insert(out.end(), w.bytes.begin(), w.bytes.end());
  }
  PutLe(out, Fnv1a(out.data(), out.size()), 8);
  out.insert(out.end(), kJournalTail, kJournalTail + 4);
  return out;
}

std::optional<std::vector<PendingWrite>> DecodeJournal(const Bytes& in) {
  if (in.size() < 4 + 4 + 8 + 4) return std::nullopt;
  if (std::memcmp(in.data(), kJournalHead, 4) != 0) return std::nullopt;
  if (std::memcmp(in.data() + in.size() - 4, kJournalTail, 4) != 0) return std::nullopt;
  size_t body = in.size() - 12;
  if (GetLe(in.data() + body, 8) != Fnv1a(in.data(), body)) return std::nullopt;
  size_t pos = 4;
  uint64_t count = GetLe(in.data() + pos, 4);
  pos += 4;
  std::vector<PendingWrite> writes;
  for (uint64_t i = 0; i < count; ++i) {
    if (pos + 7 > body) return std::nullopt;
    int file = static_cast<int>(in[pos]);
    int slot = static_cast<int>(GetLe(in.data() + pos + 1, 2));
    size_t len = static_cast<size_t>(GetLe(in.data() + pos + 3, 4));
    pos += 7;
    if (file < 0 || file >= kDataFileCount || slot < 1 || slot > kMaxSlots) return std::nullopt;
    auto df = static_cast<DataFile>(file);
    if (len != DataRecordLength(df) || pos + len > body) return std::nullopt;
    writes.push_back(
        {df, slot,
         Bytes(in.begin() + static_cast<long>(pos), in.begin() + static_cast<long>(pos + len))});
    pos += len;
  }
  if (pos != body) return std::nullopt;
  return writes;
}

void Step(Workspace& ws, const SaveStep& step) {
  auto& hook = State(ws).hook;
  if (hook) hook(step);
}

// Writes buf in two halves, reporting each to the fault hook first (a crash may tear a write).
void WriteInHalves(Workspace& ws, const FileHandle& f, uint64_t offset, const Bytes& buf,
                   SaveStep step) {
  size_t half = buf.size() / 2;
  step.part = 0;
  Step(ws, step);
  f.WriteAt(offset, buf.data(), half);
  step.part = 1;
  Step(ws, step);
  f.WriteAt(offset + half, buf.data() + half, buf.size() - half);
}

// Writes the records to their files, one open per run of records of the same file, each file
// synced before it is closed.
void ApplyWrites(Workspace& ws, const std::vector<PendingWrite>& writes, bool report_steps) {
  size_t i = 0;
  while (i < writes.size()) {
    DataFile file = writes[i].file;
    FileHandle f(DataFilePath(ws, file), O_WRONLY | O_CREAT);
    for (; i < writes.size() && writes[i].file == file; ++i) {
      const auto& w = writes[i];
      if (report_steps) {
        WriteInHalves(ws, f, RecordOffset(file, w.slot), w.bytes,
                      {SaveStep::Kind::kApply, file, w.slot, 0});
      } else {
        f.WriteAt(RecordOffset(file, w.slot), w.bytes.data(), w.bytes.size());
      }
    }
    f.Sync();
    f.Close();
  }
}

void RemoveJournal(const std::string& path) {
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) ThrowFileError("Cannot delete", path);
  SyncFolderOf(path);
}

// The atomic save: journal written and synced, records applied and synced, journal removed.
void WriteRecords(Workspace& ws, std::vector<PendingWrite> writes) {
  if (writes.empty()) return;
  const std::string journal = JournalPath(ws);
  {
    Bytes bytes = EncodeJournal(writes);
    FileHandle f(journal, O_WRONLY | O_CREAT | O_TRUNC);
    WriteInHalves(ws, f, 0, bytes, {SaveStep::Kind::kJournal});
    f.Sync();
    f.Close();
    SyncFolderOf(journal);
  }
  ApplyWrites(ws, writes, true);
  Step(ws, {SaveStep::Kind::kRemoveJournal});
  RemoveJournal(journal);
  for (auto& w : writes) *Known(ws, w.file, w.slot) = std::move(w.bytes);
}

Bytes EncodeImageRecord(Workspace& ws, DataFile file, int slot) {
  Bytes bytes;
  WithImageRecord(ws, file, slot,
                  [&](auto& rec) { bytes = EncodeRecord(rec, DataRecordLength(file)); });
  return bytes;
}

}  // namespace

const std::string& DataFilePath(const Workspace& ws, DataFile file) {
  switch (file) {
    case DataFile::kEvents:
      return ws.startup.EventsFilePath;
    case DataFile::kBoards:
      return ws.startup.BoardsFilePath;
    case DataFile::kContracts:
      return ws.startup.ContractsFilePath;
    case DataFile::kNames:
      return ws.startup.NamesFilePath;
  }
  return ws.startup.EventsFilePath;
}

size_t DataRecordLength(DataFile file) {
  switch (file) {
    case DataFile::kEvents:
      return kEventRecordLength;
    case DataFile::kBoards:
      return kBoardsRecordLength;
    case DataFile::kContracts:
      return kContractsRecordLength;
    case DataFile::kNames:
      return kNamesRecordLength;
  }
  return 0;
}

std::string JournalPath(const Workspace& ws) { return ws.startup.EventsFilePath + ".journal"; }

void ReadIntoImage(Workspace& ws, DataFile file, const std::vector<int>& slots) {
  auto f = FileHandle::OpenForRead(DataFilePath(ws, file));
  Bytes buf;
  size_t len = DataRecordLength(file);
  for (int slot : slots) {
    if (slot < 1 || slot > kMaxSlots) continue;
    size_t got = ReadRecordBytes(f, file, slot, buf);
    WithImageRecord(ws, file, slot, [&](auto& rec) { DecodeRecord(rec, buf.data()); });
    // A record only partly in the file is not known: saving it must extend the file.
    Bytes* known = Known(ws, file, slot);
    if (got == len) {
      *known = buf;
    } else {
      known->clear();
    }
  }
}

void EnsureInImage(Workspace& ws, int slot) {
  for (DataFile file : kAllDataFiles) {
    if (!InImage(ws, file, slot)) ReadIntoImage(ws, file, {slot});
  }
}

bool ReadEventRecord(Workspace& ws, int slot, EventRecord& out) {
  auto f = FileHandle::OpenForRead(DataFilePath(ws, DataFile::kEvents));
  Bytes buf;
  if (ReadRecordBytes(f, DataFile::kEvents, slot, buf) == 0) return false;
  DecodeRecord(out, buf.data());
  return true;
}

void ScanEvents(Workspace& ws, int max_records,
                const std::function<void(int slot, const EventRecord&)>& fn) {
  auto f = FileHandle::OpenForRead(DataFilePath(ws, DataFile::kEvents));
  if (!f) return;
  uint64_t size = f->Size();
  Bytes buf;
  auto rec = std::make_unique<EventRecord>();
  for (int slot = 1; slot <= max_records; ++slot) {
    if (RecordOffset(DataFile::kEvents, slot) >= size) break;
    ReadRecordBytes(f, DataFile::kEvents, slot, buf);
    DecodeRecord(*rec, buf.data());
    fn(slot, *rec);
  }
}

void SaveSlots(Workspace& ws, const std::vector<int>& slots, const std::vector<DataFile>& files) {
  RecoverInterruptedSave(ws);
  std::vector<int> unique;
  for (int s : slots) {
    if (s >= 1 && s <= kMaxSlots && std::find(unique.begin(), unique.end(), s) == unique.end()) {
      unique.push_back(s);
    }
  }
  std::vector<PendingWrite> writes;
  for (DataFile file : files) {
    for (int slot : unique) {
      if (!InImage(ws, file, slot)) ReadIntoImage(ws, file, {slot});
      Bytes bytes = EncodeImageRecord(ws, file, slot);
      if (*Known(ws, file, slot) == bytes) continue;
      writes.push_back({file, slot, std::move(bytes)});
    }
  }
  WriteRecords(ws, std::move(writes));
}

void SaveEventRecord(Workspace& ws, int slot, const EventRecord& rec) {
  RecoverInterruptedSave(ws);
  Bytes bytes = EncodeRecord(rec, kEventRecordLength);
  if (*Known(ws, DataFile::kEvents, slot) == bytes) return;
  WriteRecords(ws, {{DataFile::kEvents, slot, std::move(bytes)}});
}

void RecoverInterruptedSave(Workspace& ws) {
  const std::string path = JournalPath(ws);
  auto f = FileHandle::OpenForRead(path);
  if (!f) return;
  Bytes bytes(static_cast<size_t>(f->Size()));
  bytes.resize(f->ReadAt(0, bytes.data(), bytes.size()));
  f.reset();
  if (auto writes = DecodeJournal(bytes)) ApplyWrites(ws, *writes, false);
  RemoveJournal(path);
  ForgetKnownRecords(ws);
}

void ForgetKnownRecords(Workspace& ws) {
  for (auto& k : State(ws).known) {
    k.path.clear();
    for (auto& b : k.slots) b.clear();
  }
}

void SetSaveFaultHook(Workspace& ws, std::function<void(const SaveStep&)> hook) {
  State(ws).hook = std::move(hook);
}

}  // namespace swiss
