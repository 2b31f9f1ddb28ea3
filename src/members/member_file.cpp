/*
 * Reads and writes a member file as a flat array of fixed-length records, with record n (1-based)
 * at byte (n-1) * kMemberRecordLength, each encoded and decoded through the record codec. Every
 * public call opens its own FILE handle, whose deleter closes it on any exit, including an
 * AppError thrown by Fail. Writers open for update, creating the file when it is missing, and pad
 * any gap past the end with placeholder records numbered for their slot before writing the wanted
 * record. Readers treat a missing file as empty, and the run walker hands out raw bytes in chunks
 * that ForEachMember decodes one by one.
 */
#include "members/member_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "app/error.h"
#include "store/record_codec.h"

namespace swiss {
namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Builds the AppError from errno as it stands, so it must run straight after the failing C library
// call; when errno is zero the code 5 is used instead.
[[noreturn]] void Fail(const std::string& what, const std::string& path) {
  int e = errno ? errno : 5;
  throw AppError(e, std::string(std::strerror(e)) + ": " + what + " " + path);
}

File OpenForRead(const std::string& path) { return File(std::fopen(path.c_str(), "rb")); }

// Tries r+b first so an existing file keeps its records; w+b, which truncates, is reached only
// when the file cannot be opened for update, for example when it does not exist.
File OpenForWrite(const std::string& path) {
  File f(std::fopen(path.c_str(), "r+b"));
  if (!f) f.reset(std::fopen(path.c_str(), "w+b"));
  if (!f) Fail("cannot open", path);
  return f;
}

// Leaves the stream at the end, so callers seek before reading or writing; a failed seek or tell
// reads as an empty file.
long FileLength(std::FILE* f) {
  if (std::fseek(f, 0, SEEK_END) != 0) return 0;
  long n = std::ftell(f);
  return n < 0 ? 0 : n;
}

// Example offset: n = 3 starts at 2 * kMemberRecordLength.
void PutAt(std::FILE* f, const std::string& path, int n, const MemberRecord& rec) {
  uint8_t buf[kMemberRecordLength];
  EncodeRecord(rec, buf, kMemberRecordLength);
  if (std::fseek(f, static_cast<long>(n - 1) * kMemberRecordLength, SEEK_SET) != 0 ||
      std::fwrite(buf, 1, kMemberRecordLength, f) != kMemberRecordLength) {
    Fail("cannot write", path);
  }
}

}  // namespace

MemberRecord PlaceholderMember(int n) {
  MemberRecord rec;
  InitialiseMember(rec);
  rec.Deleted = "Y";
  rec.PID = n;
  return rec;
}

int MemberFileCount(const std::string& path) {
  File f = OpenForRead(path);
  if (!f) return 0;
  // Integer division drops a trailing partial record, so a file holding two and a half records
  // counts 2.
  return static_cast<int>(FileLength(f.get()) / kMemberRecordLength);
}

MemberRecord ReadMemberAt(const std::string& path, int n) {
  MemberRecord rec;
  // A number below 1, a missing file, a failed seek and a short read all return the
  // default-constructed record.
  if (n < 1) return rec;
  File f = OpenForRead(path);
  if (!f) return rec;
  uint8_t buf[kMemberRecordLength];
  if (std::fseek(f.get(), static_cast<long>(n - 1) * kMemberRecordLength, SEEK_SET) != 0) {
    return rec;
  }
  if (std::fread(buf, 1, kMemberRecordLength, f.get()) == kMemberRecordLength) {
    DecodeRecord(rec, buf);
  }
  return rec;
}

void WriteMemberAt(const std::string& path, int n, const MemberRecord& rec) {
  if (n < 1) throw AppError(63, "Bad record number");
  File f = OpenForWrite(path);
  // Gap filling starts after the last whole record: with count 4 and n 7, records 5 and 6 are
  // written as placeholders numbered 5 and 6, then record 7.
  int count = static_cast<int>(FileLength(f.get()) / kMemberRecordLength);
  for (int gap = count + 1; gap < n; ++gap) PutAt(f.get(), path, gap, PlaceholderMember(gap));
  PutAt(f.get(), path, n, rec);
  // Flushing here turns buffered write errors into an AppError; the deleter's fclose ignores its
  // result.
  if (std::fflush(f.get()) != 0) Fail("cannot write", path);
}

void WriteMembers(const std::string& path,
                  const std::vector<std::pair<int, MemberRecord>>& records) {
  // The pointers refer into `records`, which is not changed during the call, so they stay valid.
  std::vector<std::pair<int, const MemberRecord*>> held;
  held.reserve(records.size());
  for (const auto& [n, rec] : records) held.emplace_back(n, &rec);
  WriteMembers(path, held);
}

void WriteMembers(const std::string& path,
                  const std::vector<std::pair<int, const MemberRecord*>>& records) {
  // An empty list returns before anything is opened, so it never creates the file.
  if (records.empty()) return;
  File f = OpenForWrite(path);
  int count = static_cast<int>(FileLength(f.get()) / kMemberRecordLength);
  std::vector<uint8_t> buf(kMemberRecordLength);
  long at = -1;  // where the stream stands; -1 unknown
  auto put = [&](int n, const MemberRecord& rec) {
    const long offset = static_cast<long>(n - 1) * kMemberRecordLength;
    // The seek is skipped when the stream already stands at the offset, so consecutive numbers go
    // out as one sequential run.
    if (offset != at && std::fseek(f.get(), offset, SEEK_SET) != 0) Fail("cannot write", path);
    EncodeRecord(rec, buf.data(), kMemberRecordLength);
    if (std::fwrite(buf.data(), 1, kMemberRecordLength, f.get()) != kMemberRecordLength) {
      Fail("cannot write", path);
    }
    at = offset + kMemberRecordLength;
  };
  for (const auto& [n, rec] : records) {
    if (n < 1) throw AppError(63, "Bad record number");
    for (int gap = count + 1; gap < n; ++gap) put(gap, PlaceholderMember(gap));
    put(n, *rec);
    // With the records sorted on number, count after each put is the file's new end, so the next
    // gap starts right after it.
    count = std::max(count, n);
  }
  if (std::fflush(f.get()) != 0) Fail("cannot write", path);
}

void ForEachMember(const std::string& path,
                   const std::function<bool(int n, const MemberRecord& rec)>& visit) {
  // One record is reused for every decode; visit may rely on it only for the length of its call.
  MemberRecord rec;
  ForEachMemberRun(path, [&](int n, const uint8_t* bytes, int records) {
    for (int i = 0; i < records; ++i) {
      DecodeRecord(rec, bytes + static_cast<size_t>(i) * kMemberRecordLength);
      if (!visit(n + i, rec)) return false;
    }
    return true;
  });
}

void ForEachMemberRun(const std::string& path,
                      const std::function<bool(int n, const uint8_t* bytes, int records)>& visit) {
  File f = OpenForRead(path);
  if (!f) return;
  // Records per read: up to 512, so a run stays in the cache, and no more than the file holds.
  const size_t records = static_cast<size_t>(FileLength(f.get())) / kMemberRecordLength;
  std::rewind(f.get());
  // At least 1, so an empty file still gets a buffer and the loop ends on its first read.
  const size_t chunk = std::clamp<size_t>(records, 1, 512);
  std::vector<uint8_t> buf(chunk * kMemberRecordLength);
  int n = 1;
  for (;;) {
    // fread counts whole records, so a trailing partial record is never passed on.
    size_t got = std::fread(buf.data(), kMemberRecordLength, chunk, f.get());
    if (got > 0 && !visit(n, buf.data(), static_cast<int>(got))) return;
    n += static_cast<int>(got);
    // A short read ends the walk: end of file returns quietly, and a stream error throws.
    if (got < chunk) {
      if (std::ferror(f.get())) Fail("cannot read", path);
      return;
    }
  }
}

// Opens `to` with wb, truncating it before anything is read. Example: order {5, 2} writes old
// record 5 as record 1 with PID 1, then old record 2 as record 2 with PID 2.
void WriteRenumbered(const std::string& from, const std::string& to,
                     const std::vector<int>& order) {
  File in = OpenForRead(from);
  // A missing source is an error only when records are wanted; with an empty order, an empty `to`
  // is written.
  if (!in && !order.empty()) Fail("cannot open", from);
  File out(std::fopen(to.c_str(), "wb"));
  if (!out) Fail("cannot open", to);
  uint8_t buf[kMemberRecordLength];
  MemberRecord rec;
  int k = 0;
  for (int n : order) {
    if (std::fseek(in.get(), static_cast<long>(n - 1) * kMemberRecordLength, SEEK_SET) != 0 ||
        std::fread(buf, 1, kMemberRecordLength, in.get()) != kMemberRecordLength) {
      Fail("cannot read", from);
    }
    DecodeRecord(rec, buf);
    rec.PID = ++k;
    EncodeRecord(rec, buf, kMemberRecordLength);
    if (std::fwrite(buf, 1, kMemberRecordLength, out.get()) != kMemberRecordLength) {
      Fail("cannot write", to);
    }
  }
  if (std::fflush(out.get()) != 0) Fail("cannot write", to);
}

}  // namespace swiss
