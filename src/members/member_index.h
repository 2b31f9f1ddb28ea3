// The member lookup index: an in-memory mirror of the key fields of every record of the member
// file, and the four case-insensitive maps the names screen looks players up in (by number, by
// tag, number to player, name to player). A key held by several records maps to the first of
// them in file order. The index is built once from the file and then kept in step by every write
// that goes through members.h, so lookups on a file of 350,000 players never re-read it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "members/large_memory.h"
#include "members/member_record.h"

namespace swiss {

class Workspace;
struct StoredTexts;

// The key under which texts are compared case-insensitively (Windows-1252 letters folded to
// upper case, so accented names match as well).
std::string FoldKey(std::string_view utf8);
// FoldKey into `key`, reusing its storage.
void FoldKeyInto(std::string_view utf8, std::string& key);

// Removes NUL characters, then leading "0" characters, then trims blanks: the form in which
// membership numbers are stored and compared.
std::string Clean(std::string_view text);

// Blocks of text that never move until cleared, so entries can point into them.
class TextBlocks {
 public:
  TextBlocks() = default;
  TextBlocks(const TextBlocks&) = delete;
  TextBlocks& operator=(const TextBlocks&) = delete;
  ~TextBlocks() { Clear(); }

  // Room for `size` bytes.
  char* Take(size_t size);
  void Clear();
  // Forgets every text but keeps the blocks for the next ones, so a rebuild reuses memory that
  // is already mapped.
  void Reuse();
  // Frees the blocks past the one in use.
  void FreeUnused();

 private:
  struct Block {
    char* text;
    size_t size;
  };
  std::vector<Block> blocks_;
  size_t current_ = 0;  // the block being filled
  size_t used_ = 0;     // of that block
};

// The key fields of one record, as the lookups and scans need them (texts trimmed, UTF-8).
class MemberEntry {
 public:
  MemberEntry() = default;

  bool in_use() const { return in_use_; }
  bool club_member() const { return club_member_; }  // ClubMember is not "N"
  int32_t pid() const { return pid_; }
  std::string_view first() const { return Part(0); }
  std::string_view surname() const { return Part(1); }
  std::string_view number() const { return Part(2); }        // trimmed NBONo
  std::string_view clean_number() const { return Part(3); }  // Clean(NBONo)
  std::string_view tag() const { return Part(4); }
  // Trimmed first name + blank + trimmed surname.
  std::string Name() const;

 private:
  friend class MemberIndex;
  // The texts are kept in `blocks`.
  MemberEntry(const StoredTexts& stored, TextBlocks& blocks);
  std::string_view Part(int i) const;

  const char* text_ = nullptr;  // the five texts, each followed by a NUL
  uint8_t end_[5] = {};
  bool in_use_ = false;
  bool club_member_ = false;
  int32_t pid_ = 0;
};

// Folded keys to the records holding them, in one flat open-addressing table: no allocation per
// key, and a copy is a few block copies. Keys are never taken out; a key no record holds any more
// keeps its slot with count 0 and reads as absent. A key is at most kLongestKey bytes (a member's
// keys are at most 31).
class KeyTable {
 public:
  struct Holder {
    int first = 0;  // record number of the first holder in file order
    int count = 0;  // records holding the key
  };
  static constexpr size_t kLongestKey = 255;

  // Room for `keys` keys without growing.
  void Reserve(size_t keys);
  // The holder of key, nullptr when no record holds it.
  const Holder* Find(std::string_view key) const;
  Holder* Find(std::string_view key);
  // The holder of key, added with count 0 when the table has never seen it.
  Holder& Slot(std::string_view key) { return Slot(key, Hash(key)); }
  Holder& Slot(std::string_view key, uint64_t hash);

  static uint64_t Hash(std::string_view key);

  // Builds a table afresh from keys given in record order. Each key's home slot is noted as it
  // comes; the keys are then added in the order of their home slots, so a large build walks
  // the table once from start to end instead of one cache miss per key.
  class Builder {
   public:
    // Empties `table`, with room for `keys` keys of `bytes` bytes in all.
    Builder(KeyTable& table, size_t keys, size_t bytes);
    Builder(const Builder&) = delete;
    Builder& operator=(const Builder&) = delete;
    ~Builder() { table_.keys_.resize(used_); }

    // Where to put the next key (room for kLongestKey bytes); Add then takes it.
    char* Next() {
      if (table_.keys_.size() < used_ + kLongestKey) Grow();
      return table_.keys_.data() + used_;
    }
    // Record n holds the key of `length` bytes put at Next(). Keys come in record order.
    void Add(size_t length, int n);
    // Adds the keys: the table is ready.
    void Finish();

   private:
    struct Key {
      uint32_t hash;    // the low bits of the key's hash
      uint32_t check;   // as in Entry
      uint32_t offset;  // of its text in the table's keys_
      int32_t n;
    };
    void Grow();
    KeyTable& table_;
    std::vector<Key, LargeAllocator<Key>> pending_;
    size_t used_ = 0;  // bytes of the table's keys_ holding keys
  };

 private:
  static constexpr uint32_t kEmpty = UINT32_MAX;
  struct Entry {
    uint32_t check = 0;        // the hash's top 24 bits and the key's length, to skip compares
    uint32_t offset = kEmpty;  // of the key's text in keys_; kEmpty: a free slot
    Holder holder;
  };
  static uint32_t Check(std::string_view key, uint64_t hash) {
    return static_cast<uint32_t>(hash >> 40) << 8 | static_cast<uint32_t>(key.size());
  }
  std::string_view KeyAt(uint32_t offset, uint32_t check) const {
    return std::string_view(keys_.data() + offset, check & 0xFF);
  }
  std::string_view KeyAt(const Entry& e) const { return KeyAt(e.offset, e.check); }
  // The key's slot or a free one, probing from `home` (key at most kLongestKey bytes).
  size_t Probe(std::string_view key, size_t home, uint32_t check) const;
  size_t Probe(std::string_view key, uint64_t hash) const {
    return Probe(key, hash & (slots_.size() - 1), Check(key, hash));
  }
  // Slots for `keys` keys: a power of two, at most three quarters used.
  static size_t CapacityFor(size_t keys);
  // Appends a key's text, returning its offset.
  uint32_t Keep(std::string_view key);
  void Rehash(size_t capacity);

  // A power of two in size, at most three quarters used.
  std::vector<Entry, LargeAllocator<Entry>> slots_;
  std::vector<char, LargeAllocator<char>> keys_;  // the keys' texts
  size_t used_ = 0;
};

class MemberIndex {
 public:
  bool valid() const { return valid_; }
  const std::string& path() const { return path_; }
  void Invalidate() { valid_ = false; }

  // Reads the whole file and builds the maps. `progress` (may be empty) is told each record read.
  void Build(const std::string& path, const std::function<void(int n, int count)>& progress = {});
  // Brings the index in step with a write of record n (the file may have grown to n).
  void Update(int n, const MemberRecord& rec);

  int count() const { return static_cast<int>(entries_.size()) - 1; }  // records in the file
  const MemberEntry& Entry(int n) const { return entries_.at(static_cast<size_t>(n)); }

  // The key table of numbers (Clean, folded), tags and names (folded) for a copy the caller
  // changes.
  const KeyTable& NumberKeys() const { return maps_[kNumber]; }
  const KeyTable& TagKeys() const { return maps_[kTag]; }
  const KeyTable& NameKeys() const { return maps_[kName]; }

  // The four maps, looked up with the key as given (callers Clean numbers where they must).
  std::optional<std::string> NameByNumber(std::string_view number) const;
  std::optional<std::string> NameByTag(std::string_view tag) const;
  std::optional<int> PlayerByNumber(std::string_view number) const;
  std::optional<int> PlayerByName(std::string_view name) const;

 private:
  enum Which { kNumber, kTag, kName, kMaps };

  // The key of an entry in `which` map, for the updates after a build.
  static void KeyOf(Which which, const MemberEntry& e, std::string& key);
  void Add(int n, const MemberEntry& e);
  void Remove(int n, const MemberEntry& e);
  int FirstHolder(Which which, const std::string& key) const;
  std::optional<int> Find(Which which, std::string_view key) const;

  bool valid_ = false;
  std::string path_;
  TextBlocks texts_;
  // entries_[n] is record n; [0] unused.
  std::vector<MemberEntry, LargeAllocator<MemberEntry>> entries_{1};
  KeyTable maps_[kMaps];
};

// The workspace's index, built from ws.startup.MembersFilePath when it is not valid (or was built
// from another file).
MemberIndex& MemberLookup(Workspace& ws);
// The index without building it (to invalidate or keep it in step).
MemberIndex& MemberIndexOf(Workspace& ws);

}  // namespace swiss
