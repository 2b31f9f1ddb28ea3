#include "store/data_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bitset>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

#include "app/error.h"
#include "app/failure.h"
#include "store/checksum.h"
#include "store/image_records.h"
#include "store/record_checks.h"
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

// The journal is emptied once a save would take it past this size.
constexpr size_t kJournalLimit = 8u << 20;

// Where this workspace's saves stand in the journal.
struct JournalState {
  std::string path;  // empty: not read yet
  bool has_header = false;
  bool broken = false;  // a save failed after its commit
  uint64_t generation = 0;
  uint64_t end = 0;  // where the next block goes
  std::array<bool, kDataFileCount> unsynced{};
};

[[noreturn]] void ThrowFileError(const std::string& what, const std::string& path) {
  int err = errno;
  throw AppError(err, what + " " + path + ": " + std::strerror(err));
}

// A file descriptor, closed with its handle.
class FileHandle {
 public:
  // Opens for reading; nullopt when the file does not exist (it reads as empty).
  static std::optional<FileHandle> OpenForRead(const std::string& path) {
    return OpenExisting(path, O_RDONLY);
  }
  // nullopt when the file does not exist and `flags` do not create it.
  static std::optional<FileHandle> OpenExisting(const std::string& path, int flags) {
    int fd = ::open(path.c_str(), flags | O_CLOEXEC, 0644);
    if (fd < 0) {
      if (errno == ENOENT && (flags & O_CREAT) == 0) return std::nullopt;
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

  struct stat Stat() const {
    struct stat st {};
    if (::fstat(fd_, &st) != 0) ThrowFileError("Cannot read", path_);
    return st;
  }
  uint64_t Size() const { return static_cast<uint64_t>(Stat().st_size); }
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
  void DataSync() const {
    if (::fdatasync(fd_) != 0) ThrowFileError("Cannot write", path_);
  }

 private:
  struct Adopt {};
  FileHandle(Adopt, std::string path, int fd) : path_(std::move(path)), fd_(fd) {}
  std::string path_;
  int fd_ = -1;
};

// A data file or the journal kept open from one save to the next, so that a save costs its writes
// and the journal's sync, not opens. Each use first checks that the path still names the file held:
// a restore, an import or another program may have replaced or removed it, and nothing may be
// written to a file that is no longer the data set's. While the file is held its inode number
// cannot be reused, so the check cannot be fooled.
class HeldFile {
 public:
  // The file at `path`: the one held when the path still names it, else opened afresh (created
  // when `flags` hold O_CREAT). Null when it does not exist and is not to be created.
  const FileHandle* Open(const std::string& path, int flags) {
    if (const FileHandle* held = Current(path)) return held;
    std::optional<FileHandle> f = FileHandle::OpenExisting(path, flags);
    if (!f) return nullptr;
    const struct stat st = f->Stat();
    dev_ = st.st_dev;
    ino_ = st.st_ino;
    size_ = static_cast<uint64_t>(st.st_size);
    path_ = path;
    file_.emplace(std::move(*f));
    return &*file_;
  }
  // The file held when the path still names it, else null (and nothing is held any more).
  const FileHandle* Current(const std::string& path) {
    if (file_ && path_ == path) {
      struct stat st {};
      if (::stat(path.c_str(), &st) == 0 && st.st_dev == dev_ && st.st_ino == ino_) return &*file_;
    }
    Close();
    return nullptr;
  }
  bool is_open() const { return file_.has_value(); }
  const FileHandle& handle() const { return *file_; }
  // The file's size as opened, grown by the writes noted since.
  uint64_t size() const { return size_; }
  void NoteWritten(uint64_t end) { size_ = std::max(size_, end); }
  void Close() {
    file_.reset();
    path_.clear();
  }

 private:
  std::optional<FileHandle> file_;
  std::string path_;
  dev_t dev_ = 0;
  ino_t ino_ = 0;
  uint64_t size_ = 0;
};

struct DataFileState {
  std::array<KnownFile, kDataFileCount> known;
  std::array<std::bitset<kMaxSlots + 1>, kDataFileCount> touched;
  JournalState journal;
  HeldFile journal_file;
  std::array<HeldFile, kDataFileCount> data_files;
  size_t journal_limit = kJournalLimit;
  std::function<void(const SaveStep&)> hook;
  std::function<void()> saved;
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

// Lets go of the files held between saves; the next save opens them afresh.
void CloseHeldFiles(Workspace& ws) {
  auto& state = State(ws);
  state.journal_file.Close();
  for (auto& f : state.data_files) f.Close();
}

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
// A write-ahead log beside the events file. A save appends one block and syncs the journal; that
// is the commit. The records are then written to the data files without a sync: after a crash the
// journal's blocks are replayed. When the journal is full (and at start-up) the data files are
// synced and the journal emptied by giving its header a new generation, so old blocks no longer
// count. The file keeps its size, and grows ahead of the blocks in zero-filled steps, so that a
// sync writes the block alone.
//
// Header (32 bytes): "STJ2", u64 generation, u64 FNV-1a of the 12 bytes before, zeros.
// Block: "STJD", u64 generation, u32 count, count x (u8 file, u16 slot, u32 offset in the record,
// u32 length, bytes), u64 XXH64 of all before in the block, "STJE". A save journals only the bytes
// that differ from what the file holds, so an entry costs bytes, not records. Blocks written by
// earlier versions ("STJB") hold whole records (no offset) and end with FNV-1a; they are still
// replayed. Blocks follow the header back to back; the first one that is torn or of another
// generation ends the journal.

// Bytes to write at `offset` within a record.
struct PendingWrite {
  DataFile file;
  int slot;
  Bytes bytes;
  size_t offset = 0;
};

constexpr char kHeaderMagic[4] = {'S', 'T', 'J', '2'};
constexpr char kBlockMagic[4] = {'S', 'T', 'J', 'D'};
constexpr char kFnvBlockMagic[4] = {'S', 'T', 'J', 'B'};
constexpr char kBlockTail[4] = {'S', 'T', 'J', 'E'};
constexpr uint64_t kHeaderSize = 32;
constexpr size_t kBlockHead = 4 + 8 + 4;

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

Bytes EncodeHeader(uint64_t generation) {
  Bytes out(kHeaderMagic, kHeaderMagic + 4);
  PutLe(out, generation, 8);
  PutLe(out, Fnv1a(out.data(), out.size()), 8);
  out.resize(kHeaderSize, 0);
  return out;
}

std::optional<uint64_t> DecodeHeader(const uint8_t* p, size_t n) {
  if (n < kHeaderSize || std::memcmp(p, kHeaderMagic, 4) != 0) return std::nullopt;
  if (GetLe(p + 12, 8) != Fnv1a(p, 12)) return std::nullopt;
  return GetLe(p + 4, 8);
}

Bytes EncodeBlock(uint64_t generation, const std::vector<PendingWrite>& writes) {
  size_t size = kBlockHead + 12;
  for (const auto& w : writes) size += 11 + w.bytes.size();
  Bytes out(size);
  uint8_t* p = out.data();
  auto put = [&p](uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) *p++ = static_cast<uint8_t>(v >> (8 * i));
  };
  std::memcpy(p, kBlockMagic, 4);
  p += 4;
  put(generation, 8);
  put(writes.size(), 4);
  for (const auto& w : writes) {
    put(static_cast<uint64_t>(w.file), 1);
    put(static_cast<uint64_t>(w.slot), 2);
    put(w.offset, 4);
    put(w.bytes.size(), 4);
    std::memcpy(p, w.bytes.data(), w.bytes.size());
    p += w.bytes.size();
  }
  put(Xxh64(out.data(), static_cast<size_t>(p - out.data())), 8);
  std::memcpy(p, kBlockTail, 4);
  return out;
}

// The checksum of a block by its magic; null when p holds no block.
using BlockChecksum = uint64_t (*)(const uint8_t*, size_t);
BlockChecksum ChecksumOfBlock(const uint8_t* p) {
  if (std::memcmp(p, kBlockMagic, 4) == 0) return Xxh64;
  if (std::memcmp(p, kFnvBlockMagic, 4) == 0) return Fnv1a;
  return nullptr;
}

bool BlockStartsAt(const uint8_t* p, size_t n, uint64_t generation) {
  return n >= kBlockHead && ChecksumOfBlock(p) != nullptr && GetLe(p + 4, 8) == generation;
}

// Decodes the block at in[pos]; returns its length, or 0 when there is no complete block of this
// generation there.
size_t DecodeBlock(const Bytes& in, size_t pos, uint64_t generation,
                   std::vector<PendingWrite>& writes) {
  const size_t start = pos;
  if (!BlockStartsAt(in.data() + pos, in.size() - pos, generation)) return 0;
  const BlockChecksum checksum = ChecksumOfBlock(in.data() + pos);
  const bool ranges = checksum == Xxh64;  // else whole records
  const size_t entry_head = ranges ? 11 : 7;
  uint64_t count = GetLe(in.data() + pos + 12, 4);
  pos += kBlockHead;
  std::vector<PendingWrite> found;
  for (uint64_t i = 0; i < count; ++i) {
    if (in.size() - pos < entry_head) return 0;
    int file = static_cast<int>(in[pos]);
    int slot = static_cast<int>(GetLe(in.data() + pos + 1, 2));
    size_t offset = ranges ? static_cast<size_t>(GetLe(in.data() + pos + 3, 4)) : 0;
    size_t len = static_cast<size_t>(GetLe(in.data() + pos + entry_head - 4, 4));
    pos += entry_head;
    if (file < 0 || file >= kDataFileCount || slot < 1 || slot > kMaxSlots) return 0;
    auto df = static_cast<DataFile>(file);
    const size_t record = DataRecordLength(df);
    if (ranges ? offset > record || len > record - offset : len != record) return 0;
    if (in.size() - pos < len) return 0;
    found.push_back(
        {df, slot,
         Bytes(in.begin() + static_cast<long>(pos), in.begin() + static_cast<long>(pos + len)),
         offset});
    pos += len;
  }
  if (in.size() - pos < 12) return 0;
  if (GetLe(in.data() + pos, 8) != checksum(in.data() + start, pos - start)) return 0;
  if (std::memcmp(in.data() + pos + 8, kBlockTail, 4) != 0) return 0;
  pos += 12;
  for (auto& w : found) writes.push_back(std::move(w));
  return pos - start;
}

void Step(Workspace& ws, const SaveStep& step) {
  auto& hook = State(ws).hook;
  if (hook) hook(step);
}

// Writes buf at offset in one call. Under the fault hook it goes in two parts split at `half`,
// each reported first, as a crash may tear a write.
void WriteStep(Workspace& ws, const FileHandle& f, uint64_t offset, const Bytes& buf, size_t half,
               SaveStep step) {
  if (!State(ws).hook) {
    f.WriteAt(offset, buf.data(), buf.size());
    return;
  }
  step.part = 0;
  Step(ws, step);
  f.WriteAt(offset, buf.data(), half);
  step.part = 1;
  Step(ws, step);
  f.WriteAt(offset + half, buf.data() + half, buf.size() - half);
}

// Writes the records to their files. Not synced: the journal holds them until the next checkpoint.
void ApplyWrites(Workspace& ws, const std::vector<PendingWrite>& writes, bool report_steps) {
  auto& state = State(ws);
  size_t i = 0;
  while (i < writes.size()) {
    const DataFile file = writes[i].file;
    const auto index = static_cast<size_t>(file);
    const FileHandle& f = *state.data_files[index].Open(DataFilePath(ws, file), O_WRONLY | O_CREAT);
    for (; i < writes.size() && writes[i].file == file; ++i) {
      const auto& w = writes[i];
      const uint64_t at = RecordOffset(file, w.slot) + w.offset;
      if (report_steps) {
        WriteStep(ws, f, at, w.bytes, w.bytes.size() / 2, {SaveStep::Kind::kApply, file, w.slot});
      } else {
        f.WriteAt(at, w.bytes.data(), w.bytes.size());
      }
    }
    state.journal.unsynced[index] = true;
  }
}

// Makes every data file written since the last checkpoint durable, then empties the journal `jf`
// by starting a new generation.
void Checkpoint(Workspace& ws, const FileHandle& jf) {
  auto& state = State(ws);
  auto& journal = state.journal;
  bool any = false;
  for (DataFile file : kAllDataFiles) {
    const auto index = static_cast<size_t>(file);
    if (!journal.unsynced[index]) continue;
    state.data_files[index].Open(DataFilePath(ws, file), O_WRONLY | O_CREAT)->Sync();
    journal.unsynced[index] = false;
    any = true;
  }
  if (any) SyncFolderOf(DataFilePath(ws, DataFile::kEvents));
  Step(ws, {SaveStep::Kind::kCheckpoint});
  ++journal.generation;
  jf.WriteAt(0, EncodeHeader(journal.generation).data(), kHeaderSize);
  jf.DataSync();
  journal.end = kHeaderSize;
}

void ClearKnownRecords(Workspace& ws) {
  for (auto& k : State(ws).known) {
    k.path.clear();
    for (auto& b : k.slots) b.clear();
  }
}

// Replays whatever the journal holds, makes the data files durable and empties the journal.
void RecoverJournal(Workspace& ws) {
  auto& state = State(ws);
  auto& journal = state.journal;
  const std::string path = JournalPath(ws);
  journal = JournalState{};
  journal.path = path;
  CloseHeldFiles(ws);
  // Read-only first: a data set that needs no recovery may be one this program cannot write.
  auto f = FileHandle::OpenForRead(path);
  if (!f) {
    journal.has_header = false;
    return;
  }
  Bytes bytes(static_cast<size_t>(f->Size()));
  bytes.resize(f->ReadAt(0, bytes.data(), bytes.size()));
  f.reset();
  std::optional<uint64_t> generation = DecodeHeader(bytes.data(), bytes.size());
  std::vector<PendingWrite> writes;
  if (generation) {
    size_t pos = kHeaderSize;
    while (size_t len = DecodeBlock(bytes, pos, *generation, writes)) pos += len;
    journal.generation = *generation;
  } else {
    // A torn header or an older journal format: nothing in it can be trusted.
    journal.generation = Fnv1a(bytes.data(), bytes.size());
  }
  journal.has_header = true;
  if (generation && writes.empty()) {
    journal.end = kHeaderSize;
    return;
  }
  if (!writes.empty()) {
    ApplyWrites(ws, writes, false);
    ClearKnownRecords(ws);
  }
  const FileHandle* jf = state.journal_file.Open(path, O_RDWR);
  if (!jf) ThrowFileError("Cannot open", path);
  Checkpoint(ws, *jf);
}

// Makes sure the journal is as this workspace last left it; otherwise (first save here, a save
// that failed half-way, another program's save) recovers it first. Afterwards the journal held,
// if any, is the one at its path.
void PrepareJournal(Workspace& ws) {
  auto& state = State(ws);
  auto& journal = state.journal;
  if (journal.path != JournalPath(ws) || journal.broken) {
    RecoverJournal(ws);
    return;
  }
  if (!journal.has_header) {
    state.journal_file.Close();
    return;
  }
  const FileHandle* held = state.journal_file.Current(journal.path);
  std::optional<FileHandle> opened =
      held ? std::nullopt : FileHandle::OpenForRead(journal.path);  // first save after a start
  if (!held && !opened) {
    journal.has_header = false;
    return;
  }
  const FileHandle* f = held ? held : &*opened;
  uint8_t head[kHeaderSize];
  uint8_t next[kBlockHead];
  size_t got = f->ReadAt(0, head, kHeaderSize);
  std::optional<uint64_t> generation = DecodeHeader(head, got);
  size_t next_got = f->ReadAt(journal.end, next, kBlockHead);
  if (generation != journal.generation || BlockStartsAt(next, next_got, journal.generation)) {
    RecoverJournal(ws);
  }
}

// The journal to write once PrepareJournal has made sure that what is held is the file at the
// path: that one, else the file opened (created when missing).
const FileHandle& JournalForWriting(Workspace& ws) {
  auto& state = State(ws);
  if (state.journal_file.is_open()) return state.journal_file.handle();
  return *state.journal_file.Open(state.journal.path, O_RDWR | O_CREAT);
}

// The journal grows in steps of this size, zero-filled ahead of the blocks: a sync that leaves the
// file's size as it was writes the block alone, not the file's size and allocation as well.
constexpr uint64_t kJournalGrowth = 64u << 10;

// Zeros after a block written at `at` up to the next step of growth, when the block would pass the
// file's end. Zeros hold no block, so the journal ends there as before.
void PadToGrowth(const HeldFile& journal_file, uint64_t at, Bytes& block) {
  const uint64_t end = at + block.size();
  if (end <= journal_file.size()) return;
  const uint64_t grown = (end + kJournalGrowth - 1) / kJournalGrowth * kJournalGrowth;
  block.resize(static_cast<size_t>(grown - at), 0);
}

// The atomic save: the block appended to the journal and synced, then the records written.
// PrepareJournal comes first, before the records are compared with what the files hold.
void WriteRecords(Workspace& ws, std::vector<PendingWrite> writes) {
  if (writes.empty()) return;
  auto& state = State(ws);
  auto& journal = state.journal;
  HeldFile& held = state.journal_file;
  const FileHandle& jf = JournalForWriting(ws);
  if (!journal.has_header) {
    ++journal.generation;
    jf.WriteAt(0, EncodeHeader(journal.generation).data(), kHeaderSize);
    jf.DataSync();
    SyncFolderOf(journal.path);
    held.NoteWritten(kHeaderSize);
    journal.has_header = true;
    journal.end = kHeaderSize;
  }
  Bytes block = EncodeBlock(journal.generation, writes);
  if (journal.end > kHeaderSize && journal.end + block.size() > state.journal_limit) {
    Checkpoint(ws, jf);
    block = EncodeBlock(journal.generation, writes);  // of the new generation
  }
  const size_t block_size = block.size();
  PadToGrowth(held, journal.end, block);
  WriteStep(ws, jf, journal.end, block, block_size / 2, {SaveStep::Kind::kJournal});
  jf.DataSync();
  held.NoteWritten(journal.end + block.size());
  journal.end += block_size;
  // Committed: from here a failure leaves the journal to be replayed before the next save.
  journal.broken = true;
  ApplyWrites(ws, writes, true);
  journal.broken = false;
  for (auto& w : writes) {
    Bytes& known = *Known(ws, w.file, w.slot);
    if (w.offset == 0 && w.bytes.size() == DataRecordLength(w.file)) {
      known = std::move(w.bytes);
    } else {
      std::copy(w.bytes.begin(), w.bytes.end(), known.begin() + static_cast<long>(w.offset));
    }
  }
}

Bytes EncodeImageRecord(Workspace& ws, DataFile file, int slot) {
  Bytes bytes;
  WithImageRecord(ws, file, slot,
                  [&](auto& rec) { bytes = EncodeRecord(rec, DataRecordLength(file)); });
  return bytes;
}

// A file fault during a save is a failed save, whatever step it hit. After any fault the next
// save opens the files afresh.
template <class F>
void AsSaveError(Workspace& ws, F&& f) {
  struct CloseOnFault {
    Workspace& ws;
    int pending = std::uncaught_exceptions();
    ~CloseOnFault() {
      if (std::uncaught_exceptions() > pending) CloseHeldFiles(ws);
    }
  } close_on_fault{ws};
  try {
    f();
  } catch (const SaveError&) {
    throw;
  } catch (const AppError& e) {
    throw SaveError(e.number(), e.what());
  } catch (const std::system_error& e) {
    throw SaveError(e.code().value(), e.what());
  }
}

// Decodes and checks into a record of its own, so that a refused record never reaches the image.
// That record is kept for the next decode: the decode writes every stored field, and a fresh one
// would be zero-filled first (tens of KB for each record read).
template <class Record>
const Record& DecodeChecked(const std::string& name, int slot, const uint8_t* bytes) {
  static thread_local const auto scratch = std::make_unique<Record>();
  Record* decoded = scratch.get();
  DecodeRecord(*decoded, bytes);
  std::string error;
  if constexpr (std::is_same_v<Record, EventRecord>) {
    error = CheckEventRecord(*decoded, name, slot);
  } else if constexpr (std::is_same_v<Record, BoardsRecord>) {
    error = CheckBoardsRecord(*decoded, name, slot);
  }
  if (!error.empty()) throw RefusedError(error);
  return *decoded;
}

// Decodes one record's bytes into the image after checking its counts and indexes. A damaged
// record throws RefusedError naming file, slot and field, and leaves the image as it was.
void DecodeIntoImage(Workspace& ws, DataFile file, int slot, const uint8_t* bytes) {
  const std::string name = fs::path(DataFilePath(ws, file)).filename().string();
  switch (file) {
    case DataFile::kEvents:
      ws.image.Event(slot) = DecodeChecked<EventRecord>(name, slot, bytes);
      break;
    case DataFile::kBoards:
      ws.image.Boards(slot) = DecodeChecked<BoardsRecord>(name, slot, bytes);
      break;
    case DataFile::kContracts:
      ws.image.Contracts(slot) = DecodeChecked<ContractsRecord>(name, slot, bytes);
      break;
    case DataFile::kNames:
      ws.image.Names(slot) = DecodeChecked<NamesRecord>(name, slot, bytes);
      break;
  }
}

}  // namespace

std::vector<uint8_t> ImageRecordBytes(Workspace& ws, DataFile file, int slot) {
  EnsureInImage(ws, slot);
  return EncodeImageRecord(ws, file, slot);
}

void SetImageRecordBytes(Workspace& ws, DataFile file, int slot, const uint8_t* bytes) {
  EnsureInImage(ws, slot);
  WithImageRecord(ws, file, slot, [&](auto& rec) { DecodeRecord(rec, bytes); });
}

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
    DecodeIntoImage(ws, file, slot, buf.data());
    // A record only partly in the file is not known: saving it must extend the file.
    Bytes* known = Known(ws, file, slot);
    if (got == len) {
      known->swap(buf);  // buf is read over next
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

// Tells the saved hook, once the save is complete, that something was stored.
void TellSaved(Workspace& ws, bool stored) {
  auto& saved = State(ws).saved;
  if (stored && saved) saved();
}

namespace {

struct RecordRef {
  DataFile file;
  int slot;
};

// Each slot once, in the order given, leaving out numbers that are not slots.
std::vector<int> UniqueSlots(const std::vector<int>& slots) {
  std::vector<int> unique;
  for (int s : slots) {
    if (s >= 1 && s <= kMaxSlots && std::find(unique.begin(), unique.end(), s) == unique.end()) {
      unique.push_back(s);
    }
  }
  return unique;
}

// The runs of bytes where `now` differs from `before` (same length), as writes; runs closer than a
// write's own overhead are joined.
void AddChangedRanges(DataFile file, int slot, const Bytes& before, const Bytes& now,
                      std::vector<PendingWrite>& writes) {
  constexpr size_t kJoinGap = 16;
  const size_t n = now.size();
  size_t i = 0;
  while (i < n) {
    while (i + 64 <= n && std::memcmp(&before[i], &now[i], 64) == 0) i += 64;
    if (i == n) break;
    if (before[i] == now[i]) {
      ++i;
      continue;
    }
    size_t end = i + 1;  // one past the last differing byte of this run
    for (size_t k = end; k < n && k < end + kJoinGap; ++k) {
      if (before[k] != now[k]) end = k + 1;
    }
    writes.push_back(
        {file, slot,
         Bytes(now.begin() + static_cast<long>(i), now.begin() + static_cast<long>(end)), i});
    i = end;
  }
}

// One atomic save of the image's records, skipping those whose bytes equal the file's.
void SaveRecords(Workspace& ws, const std::vector<RecordRef>& records) {
  bool stored = false;
  AsSaveError(ws, [&] {
    PrepareJournal(ws);
    std::vector<PendingWrite> writes;
    for (const RecordRef& r : records) {
      if (!InImage(ws, r.file, r.slot)) ReadIntoImage(ws, r.file, {r.slot});
      Bytes bytes = EncodeImageRecord(ws, r.file, r.slot);
      const Bytes& known = *Known(ws, r.file, r.slot);
      if (known == bytes) continue;
      if (known.size() == bytes.size()) {
        AddChangedRanges(r.file, r.slot, known, bytes, writes);
      } else {
        writes.push_back({r.file, r.slot, std::move(bytes)});
      }
    }
    stored = !writes.empty();
    WriteRecords(ws, std::move(writes));
  });
  auto& touched = State(ws).touched;
  for (const RecordRef& r : records) touched[static_cast<size_t>(r.file)][r.slot] = false;
  TellSaved(ws, stored);
}

}  // namespace

void SaveSlots(Workspace& ws, const std::vector<int>& slots, const std::vector<DataFile>& files) {
  const std::vector<int> unique = UniqueSlots(slots);
  std::vector<RecordRef> records;
  for (DataFile file : files) {
    for (int slot : unique) records.push_back({file, slot});
  }
  SaveRecords(ws, records);
}

void MarkTouched(Workspace& ws, DataFile file, int slot) {
  if (slot >= 1 && slot <= kMaxSlots) State(ws).touched[static_cast<size_t>(file)][slot] = true;
}

void SaveTouched(Workspace& ws, const std::vector<int>& slots) {
  const std::vector<int> unique = UniqueSlots(slots);
  const auto& touched = State(ws).touched;
  std::vector<RecordRef> records;
  for (DataFile file : kAllDataFiles) {
    for (int slot : unique) {
      if (touched[static_cast<size_t>(file)][slot]) records.push_back({file, slot});
    }
  }
  SaveRecords(ws, records);
}

void SaveEventRecord(Workspace& ws, int slot, const EventRecord& rec) {
  bool stored = false;
  AsSaveError(ws, [&] {
    PrepareJournal(ws);
    Bytes bytes = EncodeRecord(rec, kEventRecordLength);
    if (*Known(ws, DataFile::kEvents, slot) == bytes) return;
    WriteRecords(ws, {{DataFile::kEvents, slot, std::move(bytes)}});
    stored = true;
  });
  TellSaved(ws, stored);
}

void RecoverInterruptedSave(Workspace& ws) { RecoverJournal(ws); }

std::vector<CommittedRecord> ReadCommittedJournal(const std::string& journal_path) {
  auto f = FileHandle::OpenForRead(journal_path);
  if (!f) return {};
  Bytes bytes(static_cast<size_t>(f->Size()));
  bytes.resize(f->ReadAt(0, bytes.data(), bytes.size()));
  std::optional<uint64_t> generation = DecodeHeader(bytes.data(), bytes.size());
  if (!generation) return {};
  std::vector<PendingWrite> writes;
  size_t pos = kHeaderSize;
  while (size_t len = DecodeBlock(bytes, pos, *generation, writes)) pos += len;
  std::vector<CommittedRecord> records;
  for (auto& w : writes) records.push_back({w.file, w.slot, std::move(w.bytes), w.offset});
  return records;
}

void FlushSaves(Workspace& ws) {
  PrepareJournal(ws);
  auto& state = State(ws);
  if (!state.journal.has_header || state.journal.end == kHeaderSize) return;
  Checkpoint(ws, JournalForWriting(ws));
}

void SetSavedHook(Workspace& ws, std::function<void()> hook) { State(ws).saved = std::move(hook); }

void SetJournalLimit(Workspace& ws, size_t bytes) { State(ws).journal_limit = bytes; }

void ForgetKnownRecords(Workspace& ws) {
  ClearKnownRecords(ws);
  CloseHeldFiles(ws);
}

void SetSaveFaultHook(Workspace& ws, std::function<void(const SaveStep&)> hook) {
  State(ws).hook = std::move(hook);
}

}  // namespace swiss
