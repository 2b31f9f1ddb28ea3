/*
 * Builds an in-memory lookup over a member file: for each in-use record, three hash tables map a
 * folded key (cleaned member number, tag, and first name plus surname) to the lowest record number
 * holding it and to how many records hold it. Build walks the file's raw bytes in runs, reads
 * fields in place through the codec's field layout, keeps each record's trimmed texts as UTF-8 in
 * pooled text blocks, and queues folded keys in per-table builders that insert them in one pass at
 * the end. Update re-encodes a changed record so that it takes the same path as a built one, then
 * removes the old keys and adds the new. Keys are converted to Windows-1252 and upper-cased, and
 * the lookup methods fold their input the same way through FoldKey. MemberLookup rebuilds the
 * workspace's index whenever it is invalid or was built from another path.
 */
#include "members/member_index.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "app/error.h"
#include "app/text.h"
#include "app/workspace.h"
#include "members/member_file.h"
#include "store/record_codec.h"

namespace swiss {
namespace {

// Windows-1252 byte to its upper-case form.
constexpr unsigned char UpperCp1252(unsigned char b) {
  // ASCII letters lose 0x20; in the range 0xE0 to 0xFE the upper-case form lies 32 below, except
  // for 0xF7, which is not a letter in Windows-1252.
  if (b >= 'a' && b <= 'z') return static_cast<unsigned char>(b - 32);
  if (b >= 0xE0 && b <= 0xFE && b != 0xF7) return static_cast<unsigned char>(b - 32);
  switch (b) {
    case 0x9A:
      return 0x8A;  // s caron
    case 0x9C:
      return 0x8C;  // oe
    case 0x9E:
      return 0x8E;  // z caron
    case 0xFF:
      return 0x9F;  // y diaeresis
    default:
      return b;
  }
}

// Computed at compile time, so folding a byte is one table load.
constexpr std::array<char, 256> kUpper = [] {
  std::array<char, 256> upper{};
  for (int b = 0; b < 256; ++b) {
    upper[static_cast<size_t>(b)] = static_cast<char>(UpperCp1252(static_cast<unsigned char>(b)));
  }
  return upper;
}();

char Upper(char c) { return kUpper[static_cast<unsigned char>(c)]; }

bool IsAscii(std::string_view s) {
  for (char c : s) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

// Only non-ASCII keys pay for the conversion; the key arrives as UTF-8 and leaves as upper-case
// Windows-1252 bytes, the form the tables store.
void FoldInPlace(std::string& key) {
  if (!IsAscii(key)) key = Utf8ToCp1252(key);
  for (char& c : key) c = Upper(c);
}

uint64_t LoadWord(const char* p) {
  uint64_t word;
  std::memcpy(&word, p, sizeof word);
  return word;
}

// Eight ASCII bytes to upper case at once: a lower-case letter loses its 0x20 bit.
uint64_t UpperAscii(uint64_t word) {
  constexpr uint64_t kOnes = 0x0101010101010101ULL;
  // No byte carries into the next: every byte is below 0x80.
  const uint64_t from_a = word + kOnes * (0x80 - 'a');
  const uint64_t past_z = word + kOnes * (0x80 - 'z' - 1);
  // Adding 0x80-'a' sets a byte's high bit only from 'a' up, and adding 0x80-'z'-1 sets it only
  // above 'z'; shifting the surviving high bit down two places gives 0x20 per letter. Example: 'b'
  // (0x62) gives 0x81 and 0x67, so 0x20 is flipped and 'b' becomes 'B'.
  return word ^ ((from_a & ~past_z & kOnes * 0x80) >> 2);
}

// Folds Windows-1252 bytes into `out`, a word at a time when they are all ASCII; returns the
// length.
size_t FoldTo(std::string_view cp1252, bool ascii, char* out) {
  const size_t n = cp1252.size();
  // Non-ASCII input and keys shorter than a word go byte by byte through the table, because the
  // overlapping last word needs at least eight bytes.
  if (!ascii || n < 8) {
    for (size_t i = 0; i < n; ++i) out[i] = Upper(cp1252[i]);
    return n;
  }
  for (size_t i = 0; i + 8 <= n; i += 8) {
    const uint64_t word = UpperAscii(LoadWord(cp1252.data() + i));
    std::memcpy(out + i, &word, sizeof word);
  }
  // Example: n = 11 folds bytes 0 to 7, then bytes 3 to 10; folding bytes 3 to 7 twice is
  // harmless, because an upper-case ASCII letter stays unchanged.
  if (n % 8 != 0) {  // the last word again, overlapping
    const uint64_t word = UpperAscii(LoadWord(cp1252.data() + n - 8));
    std::memcpy(out + n - 8, &word, sizeof word);
  }
  return n;
}

// Clean of a text without NULs, as a view into it.
std::string_view CleanView(std::string_view s) {
  // Leading '0' characters go first, then blanks at both ends: "007 " becomes "7", "000" becomes
  // empty, and " 007" stays "007" because the blank stops the zero stripping.
  size_t zeros = s.find_first_not_of('0');
  s.remove_prefix(zeros == std::string_view::npos ? s.size() : zeros);
  // Only blanks are trimmed here; other white space is kept as typed.
  size_t b = s.find_first_not_of(' ');
  if (b == std::string_view::npos) return {};
  size_t e = s.find_last_not_of(' ');
  return s.substr(b, e - b + 1);
}

// Space, tab, CR, LF and NUL count as blank, so NUL padding in stored fields trims away like
// spaces.
constexpr std::array<bool, 256> kBlank = [] {
  std::array<bool, 256> blank{};
  for (unsigned char c : {' ', '\t', '\r', '\n', '\0'}) blank[c] = true;
  return blank;
}();

bool IsBlankByte(char c) { return kBlank[static_cast<unsigned char>(c)]; }

// A stored text trimmed as FixedText::Get trims it.
std::string_view Trimmed(std::string_view s) {
  size_t b = 0, e = s.size();
  while (e > b && IsBlankByte(s[e - 1])) --e;
  while (b < e && IsBlankByte(s[b])) ++b;
  return s.substr(b, e - b);
}

constexpr size_t kFirstBytes = decltype(MemberRecord::FirstName)::kSize;
constexpr size_t kSurnameBytes = decltype(MemberRecord::Surname)::kSize;
constexpr size_t kNumberBytes = decltype(MemberRecord::NBONo)::kSize;
constexpr size_t kTagBytes = decltype(MemberRecord::Tag)::kSize;
// The name key is first name, one space, then surname, so this is its longest length.
constexpr size_t kNameKeyBytes = kFirstBytes + 1 + kSurnameBytes;

// Where the fields the index reads lie in a stored record.
struct StoredLayout {
  size_t deleted = 0, number = 0, first = 0, club = 0, pid = 0, surname = 0, tag = 0;
};

// Fields are looked up once by name in the codec's layout and cached in a function-local static; a
// name missing from the layout leaves its offset at 0.
const StoredLayout& Layout() {
  static const StoredLayout layout = [] {
    StoredLayout l;
    const std::pair<const char*, size_t StoredLayout::*> wanted[] = {
        {"Deleted", &StoredLayout::deleted}, {"NBONo", &StoredLayout::number},
        {"FirstName", &StoredLayout::first}, {"ClubMember", &StoredLayout::club},
        {"PID", &StoredLayout::pid},         {"Surname", &StoredLayout::surname},
        {"Tag", &StoredLayout::tag}};
    for (const FieldLayout& f : RecordLayout<MemberRecord>()) {
      for (const auto& [name, offset] : wanted) {
        if (f.name == name) l.*offset = f.offset;
      }
    }
    return l;
  }();
  return layout;
}

std::string_view StoredText(const uint8_t* stored, size_t offset, size_t size) {
  return std::string_view(reinterpret_cast<const char*>(stored) + offset, size);
}

// The bytes of a stored field ORed together, a word at a time (the last word overlapping).
template <size_t N>
uint64_t OrOfField(const uint8_t* field) {
  const char* p = reinterpret_cast<const char*>(field);
  if constexpr (N < 8) {
    uint64_t any = 0;
    for (size_t i = 0; i < N; ++i) any |= static_cast<unsigned char>(p[i]);
    return any;
  } else {
    uint64_t any = LoadWord(p + N - 8);
    for (size_t i = 0; i + 8 <= N; i += 8) any |= LoadWord(p + i);
    return any;
  }
}

constexpr uint64_t kHighBits = 0x8080808080808080ULL;

bool HasNul(uint64_t word) {
  constexpr uint64_t kOnes = 0x0101010101010101ULL;
  // Subtracting one from each byte sets a byte's high bit after a borrow from zero, and ~word
  // drops bytes whose high bit was already set; any bit left marks a zero byte. Example: "12"
  // followed by six NULs gives a nonzero result.
  return ((word - kOnes) & ~word & kHighBits) != 0;
}

}  // namespace

// The fields of a stored record the index keeps, read in place (texts trimmed, Windows-1252).
struct StoredTexts {
  // Every view points into `stored` or into digits_, so the object must not outlive the stored
  // bytes; copying is deleted because clean_number may point into this object's own digits_.
  explicit StoredTexts(const uint8_t* stored) {
    const StoredLayout& at = Layout();
    // A record is in use only when Deleted holds 'N'; club_member is true for anything but 'N'.
    in_use = stored[at.deleted] == 'N';
    club_member = stored[at.club] != 'N';
    const uint8_t* p = stored + at.pid;
    // PID is read as a little-endian 32-bit value.
    pid =
        static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                             static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
    const std::string_view raw_number = StoredText(stored, at.number, kNumberBytes);
    first = Trimmed(StoredText(stored, at.first, kFirstBytes));
    surname = Trimmed(StoredText(stored, at.surname, kSurnameBytes));
    number = Trimmed(raw_number);
    tag = Trimmed(StoredText(stored, at.tag, kTagBytes));
    static_assert(kNumberBytes == 8, "the number is read as one word");
    // NULs inside the number are dropped before cleaning, so the digits on both sides join: bytes
    // '0','4',NUL,'2' followed by NULs clean to "42".
    if (HasNul(LoadWord(raw_number.data()))) {
      size_t length = 0;
      for (char c : raw_number) {
        if (c != '\0') digits_[length++] = c;
      }
      clean_number = CleanView(std::string_view(digits_, length));
    } else {
      clean_number = CleanView(raw_number);
    }
    // Blanks are ASCII, so the whole fields tell.
    ascii = ((OrOfField<kFirstBytes>(stored + at.first) |
              OrOfField<kSurnameBytes>(stored + at.surname) |
              OrOfField<kNumberBytes>(stored + at.number) | OrOfField<kTagBytes>(stored + at.tag)) &
             kHighBits) == 0;
  }
  StoredTexts(const StoredTexts&) = delete;
  StoredTexts& operator=(const StoredTexts&) = delete;

  bool in_use = false, club_member = false;
  bool ascii = false;  // every text below is ASCII, so its UTF-8 is the same bytes
  int32_t pid = 0;
  std::string_view first, surname, number, clean_number, tag;

 private:
  char digits_[kNumberBytes];  // NBONo without its NULs
};

namespace {}  // namespace

// Reuses the caller's string, so a loop can fold keys without a fresh allocation for each one.
void FoldKeyInto(std::string_view utf8, std::string& key) {
  key.assign(utf8);
  FoldInPlace(key);
}

std::string FoldKey(std::string_view utf8) {
  std::string key;
  FoldKeyInto(utf8, key);
  return key;
}

// Returns the smallest power of two, from 16 up, that keeps the load at three quarters or below;
// for example, 100 keys need 256 slots, since 128 * 3 = 384 is below 400.
size_t KeyTable::CapacityFor(size_t keys) {
  size_t capacity = 16;
  while (capacity * 3 < keys * 4) capacity *= 2;
  return capacity;
}

void KeyTable::Reserve(size_t keys) {
  const size_t capacity = CapacityFor(keys);
  if (capacity > slots_.size()) Rehash(capacity);
}

// Linear probing from `home`, stopping at the key or at the first empty slot, which is where the
// key would go. The check is compared before the bytes to skip most mismatches, and the loop ends
// because the load limit always leaves empty slots.
inline size_t KeyTable::Probe(std::string_view key, size_t home, uint32_t check) const {
  const size_t mask = slots_.size() - 1;
  for (size_t i = home;; i = (i + 1) & mask) {
    const Entry& e = slots_[i];
    if (e.offset == kEmpty || (e.check == check && KeyAt(e) == key)) return i;
  }
}

const KeyTable::Holder* KeyTable::Find(std::string_view key) const {
  if (slots_.empty() || key.size() > kLongestKey) return nullptr;
  const Entry& e = slots_[Probe(key, Hash(key))];
  // Removed keys stay in the table with count 0, so a zero count means that no in-use record holds
  // the key.
  return e.offset == kEmpty || e.holder.count == 0 ? nullptr : &e.holder;
}

KeyTable::Holder* KeyTable::Find(std::string_view key) {
  return const_cast<Holder*>(std::as_const(*this).Find(key));
}

uint64_t KeyTable::Hash(std::string_view key) {
  // Eight bytes at a time with a multiply and a shift: keys are short, and a build hashes a
  // million of them.
  constexpr uint64_t kMul = 0x9E3779B97F4A7C15ULL;
  auto mix = [](uint64_t h, uint64_t word) {
    h = (h ^ word) * kMul;
    return h ^ (h >> 29);
  };
  const size_t n = key.size();
  const char* p = key.data();
  // The length is mixed in first, so keys that differ only in length hash apart.
  uint64_t h = n * kMul;
  if (n >= 8) {
    for (size_t i = 0; i + 8 <= n; i += 8) h = mix(h, LoadWord(p + i));
    if (n % 8 != 0) h = mix(h, LoadWord(p + n - 8));  // the last word, overlapping
  } else if (n >= 4) {
    uint32_t head, tail;  // overlapping when n < 8
    std::memcpy(&head, p, sizeof head);
    std::memcpy(&tail, p + n - 4, sizeof tail);
    h = mix(h, uint64_t{head} << 32 | tail);
  } else if (n > 0) {
    const auto byte = [&](size_t i) { return uint64_t{static_cast<unsigned char>(p[i])}; };
    // Keys under four bytes mix their first, middle and last bytes.
    h = mix(h, byte(0) << 16 | byte(n / 2) << 8 | byte(n - 1));
  }
  return mix(h, h >> 32);
}

KeyTable::Holder& KeyTable::Slot(std::string_view key, uint64_t hash) {
  // The table grows before probing, so at least a quarter of the slots stay empty and Probe always
  // ends.
  if ((used_ + 1) * 4 > slots_.size() * 3) Rehash(std::max<size_t>(16, slots_.size() * 2));
  if (key.size() > kLongestKey) throw AppError(5, "Invalid procedure call or argument");
  Entry& e = slots_[Probe(key, hash)];
  if (e.offset == kEmpty) {
    e.check = Check(key, hash);
    e.offset = Keep(key);
    ++used_;
  }
  return e.holder;
}

uint32_t KeyTable::Keep(std::string_view key) {
  // Offsets are 32-bit and kEmpty marks an empty slot, so the key store must stay below that
  // value.
  if (keys_.size() + key.size() >= kEmpty) throw AppError(7, "Out of memory");
  const auto offset = static_cast<uint32_t>(keys_.size());
  keys_.insert(keys_.end(), key.begin(), key.end());
  return offset;
}

// Sizes the table for `keys` and reserves `bytes` of key space up front; a key is folded straight
// into the key store, and Add then reads it back at the builder's current end.
KeyTable::Builder::Builder(KeyTable& table, size_t keys, size_t bytes) : table_(table) {
  // Slots of the right size are emptied in place: cheaper than mapping fresh memory.
  const size_t capacity = CapacityFor(keys);
  if (table_.slots_.size() != capacity) decltype(table_.slots_)().swap(table_.slots_);
  table_.slots_.assign(capacity, Entry());
  table_.keys_.clear();
  table_.used_ = 0;
  // At least kLongestKey bytes, so the first key always fits.
  table_.keys_.resize(std::max(bytes, kLongestKey));
  pending_.reserve(keys);
}

void KeyTable::Builder::Grow() { table_.keys_.resize(2 * table_.keys_.size() + kLongestKey); }

void KeyTable::Builder::Add(size_t length, int n) {
  if (length > kLongestKey) throw AppError(5, "Invalid procedure call or argument");
  // Nothing is placed in a slot yet: only the hash, check, offset and record number are queued for
  // Finish.
  if (used_ + length >= kEmpty) throw AppError(7, "Out of memory");
  const std::string_view key(table_.keys_.data() + used_, length);
  const uint64_t hash = Hash(key);
  pending_.push_back(
      {static_cast<uint32_t>(hash), Check(key, hash), static_cast<uint32_t>(used_), n});
  used_ += length;
}

void KeyTable::Builder::Finish() {
  KeyTable& t = table_;
  // Trims the key store to the bytes actually used.
  t.keys_.resize(used_);
  t.Reserve(pending_.size());  // in case the file grew while it was read
  const size_t mask = t.slots_.size() - 1;
  // Keys ordered on the top bits of their home slot, record order kept among equal ones; then
  // added in that order, each probe stays within a stretch of the table already in the cache.
  constexpr unsigned kBits = 11;
  unsigned shift = 0;
  while ((mask >> shift) >= (size_t{1} << kBits)) ++shift;
  std::array<size_t, (size_t{1} << kBits) + 1> start{};
  // A counting sort: the counts are stored one bucket along, so the prefix sum gives each bucket's
  // start.
  for (const Key& k : pending_) ++start[((k.hash & mask) >> shift) + 1];
  for (size_t i = 1; i < start.size(); ++i) start[i] += start[i - 1];
  decltype(pending_) ordered(pending_.size());
  for (const Key& k : pending_) ordered[start[(k.hash & mask) >> shift]++] = k;
  pending_.clear();
  for (const Key& k : ordered) {
    Entry& e = t.slots_[t.Probe(t.KeyAt(k.offset, k.check), k.hash & mask, k.check)];
    if (e.offset == kEmpty) {
      e.check = k.check;
      e.offset = k.offset;
      ++t.used_;
    }
    // Duplicate keys share one slot: the first key inserted stays, and the holder keeps the lowest
    // record number and counts every holder.
    if (e.holder.count == 0 || k.n < e.holder.first) e.holder.first = k.n;
    ++e.holder.count;
  }
}

// Reinserts each occupied entry into `capacity` slots, a power of two, hashing again from the
// stored key; holders move with their entries, so counts and first records are kept.
void KeyTable::Rehash(size_t capacity) {
  decltype(slots_) old(capacity);
  old.swap(slots_);
  const size_t mask = capacity - 1;
  for (const Entry& e : old) {
    if (e.offset == kEmpty) continue;
    size_t i = Hash(KeyAt(e)) & mask;
    while (slots_[i].offset != kEmpty) i = (i + 1) & mask;
    slots_[i] = e;
  }
}

// Unlike CleanView, this drops NULs anywhere in the text before stripping leading zeros and
// blanks, and returns a copy because the view points into the local string.
std::string Clean(std::string_view text) {
  std::string s;
  s.reserve(text.size());
  for (char c : text) {
    if (c != '\0') s += c;
  }
  return std::string(CleanView(s));
}

// Bump allocation: moves on to the next block with room, leaving the rest of a skipped block
// unused, and allocates only past the last block. Sizes run 64 KiB, 128 KiB and so on up to 2 MiB,
// or the request when it is larger. Blocks never move, so texts stay put until Reuse, FreeUnused
// or Clear.
char* TextBlocks::Take(size_t size) {
  while (current_ < blocks_.size() && used_ + size > blocks_[current_].size) {
    ++current_;
    used_ = 0;
  }
  if (current_ == blocks_.size()) {
    // Blocks double up to a huge page, so a small file costs little and a large one few blocks.
    constexpr size_t kFirst = 64 << 10, kLargest = 2 << 20;
    const size_t block =
        std::max(size, blocks_.empty() ? kFirst : std::min(kLargest, 2 * blocks_.back().size));
    blocks_.reserve(blocks_.size() + 1);
    blocks_.push_back({static_cast<char*>(AllocateLarge(block)), block});
  }
  char* p = blocks_[current_].text + used_;
  used_ += size;
  return p;
}

void TextBlocks::Clear() {
  for (const Block& b : blocks_) FreeLarge(b.text, b.size);
  blocks_.clear();
  Reuse();
}

// Keeps the blocks for the next build; earlier texts get overwritten, so entries pointing into
// them must go first, as Build does by reassigning entries_ before calling this.
void TextBlocks::Reuse() {
  current_ = 0;
  used_ = 0;
}

// Frees the blocks after the current one, which a smaller file left unused.
void TextBlocks::FreeUnused() {
  for (size_t i = current_ + 1; i < blocks_.size(); ++i)
    FreeLarge(blocks_[i].text, blocks_[i].size);
  if (current_ + 1 < blocks_.size()) blocks_.resize(current_ + 1);
}

// Packs five texts into one NUL-separated run in the text blocks, with end_[i] marking where part
// i ends. Example: first name "ANN" and surname "LEE" give end_[0] = 3 and end_[1] = 7, and
// Part(1) starts at 4.
MemberEntry::MemberEntry(const StoredTexts& stored, TextBlocks& blocks)
    : in_use_(stored.in_use), club_member_(stored.club_member), pid_(stored.pid) {
  auto keep = [&](const std::string_view(&parts)[5]) {
    size_t size = 5;
    for (const std::string_view& part : parts) size += part.size();
    char* kept = blocks.Take(size);
    size_t at = 0;
    for (int i = 0; i < 5; ++i) {
      if (!parts[i].empty()) std::memcpy(kept + at, parts[i].data(), parts[i].size());
      at += parts[i].size();
      end_[i] = static_cast<uint8_t>(at);
      kept[at++] = '\0';
    }
    text_ = kept;
  };
  const std::string_view parts[5] = {stored.first, stored.surname, stored.number,
                                     stored.clean_number, stored.tag};
  if (stored.ascii) {
    keep(parts);
    return;
  }
  // Non-ASCII texts are converted to UTF-8 before packing, so every entry holds UTF-8.
  const std::string utf8[5] = {Cp1252ToUtf8(parts[0]), Cp1252ToUtf8(parts[1]),
                               Cp1252ToUtf8(parts[2]), Cp1252ToUtf8(parts[3]),
                               Cp1252ToUtf8(parts[4])};
  keep({utf8[0], utf8[1], utf8[2], utf8[3], utf8[4]});
}

std::string_view MemberEntry::Part(int i) const {
  // A default entry, such as the unused entry 0, has no text, and each of its parts reads empty.
  if (text_ == nullptr) return {};
  size_t begin = i == 0 ? 0 : end_[i - 1] + 1u;
  return std::string_view(text_ + begin, end_[i] - begin);
}

std::string MemberEntry::Name() const {
  std::string name(first());
  name += ' ';
  name += surname();
  return name;
}

// Produces the same folded keys that Build writes from the stored bytes, so Add and Remove reach
// the slots that Build made.
void MemberIndex::KeyOf(Which which, const MemberEntry& e, std::string& key) {
  switch (which) {
    case kNumber:
      FoldKeyInto(e.clean_number(), key);
      break;
    case kTag:
      FoldKeyInto(e.tag(), key);
      break;
    default:
      key.assign(e.first());
      key += ' ';
      key += e.surname();
      FoldInPlace(key);
      break;
  }
}

void MemberIndex::Add(int n, const MemberEntry& e) {
  if (!e.in_use()) return;
  // thread_local reuses one buffer across calls.
  thread_local std::string key;
  for (int w = 0; w < kMaps; ++w) {
    KeyOf(static_cast<Which>(w), e, key);
    // Blank numbers and tags are no keys; the name map keeps every name.
    if (key.empty() && w != kName) continue;
    KeyTable::Holder& h = maps_[w].Slot(key);
    if (h.count == 0 || n < h.first) h.first = n;
    ++h.count;
  }
}

void MemberIndex::Remove(int n, const MemberEntry& e) {
  if (!e.in_use()) return;
  std::string key;
  for (int w = 0; w < kMaps; ++w) {
    KeyOf(static_cast<Which>(w), e, key);
    KeyTable::Holder* h = maps_[w].Find(key);
    if (h == nullptr) continue;
    // When the first holder leaves, FirstHolder scans for the next-lowest one; the key stays in
    // the table even when its count falls to 0.
    if (--h->count > 0 && h->first == n) h->first = FirstHolder(static_cast<Which>(w), key);
  }
}

// A linear scan from record 1, so it returns the lowest in-use record with the key, or 0 when
// there is none.
int MemberIndex::FirstHolder(Which which, const std::string& key) const {
  std::string other;
  for (size_t n = 1; n < entries_.size(); ++n) {
    if (!entries_[n].in_use()) continue;
    KeyOf(which, entries_[n], other);
    if (other == key) return static_cast<int>(n);
  }
  return 0;
}

void MemberIndex::Build(const std::string& path,
                        const std::function<void(int n, int count)>& progress) {
  // valid_ is cleared first, so a build that throws midway leaves Update inactive and makes
  // MemberLookup rebuild.
  valid_ = false;
  path_ = path;
  // entries_[0] is a blank entry, so record n sits at entries_[n].
  entries_.assign(1, MemberEntry());
  texts_.Reuse();
  const int count = MemberFileCount(path);
  const auto records = static_cast<size_t>(count);
  entries_.reserve(records + 1);
  // Room for every record's key, so no table grows while the file is read.
  const size_t longest[kMaps] = {kNumberBytes, kTagBytes, kNameKeyBytes};
  // Each table's key space is its longest key times the number of records, enough for every key
  // without growing.
  KeyTable::Builder builders[kMaps] = {
      KeyTable::Builder(maps_[kNumber], records, records * longest[kNumber]),
      KeyTable::Builder(maps_[kTag], records, records * longest[kTag]),
      KeyTable::Builder(maps_[kName], records, records * longest[kName])};
  ForEachMemberRun(path, [&](int n, const uint8_t* bytes, int run) {
    for (int i = 0; i < run; ++i, ++n) {
      const StoredTexts stored(bytes + static_cast<size_t>(i) * kMemberRecordLength);
      entries_.push_back(MemberEntry(stored, texts_));
      if (stored.in_use) {
        // Blank numbers and tags are no keys; the name map keeps every name.
        const bool ascii = stored.ascii;
        if (!stored.clean_number.empty()) {
          KeyTable::Builder& b = builders[kNumber];
          b.Add(FoldTo(stored.clean_number, ascii, b.Next()), n);
        }
        if (!stored.tag.empty()) {
          KeyTable::Builder& b = builders[kTag];
          b.Add(FoldTo(stored.tag, ascii, b.Next()), n);
        }
        KeyTable::Builder& b = builders[kName];
        char* name = b.Next();
        size_t length = FoldTo(stored.first, ascii, name);
        name[length++] = ' ';
        length += FoldTo(stored.surname, ascii, name + length);
        b.Add(length, n);
      }
      // progress, when given, is called once per record with the 1-based number and the count
      // taken before reading.
      if (progress) progress(n, count);
    }
    return true;
  });
  for (KeyTable::Builder& b : builders) b.Finish();
  texts_.FreeUnused();
  valid_ = true;
}

// Does nothing until a build has made the index valid. Past the end, placeholder entries are
// appended for each gap, matching the placeholders that WriteMemberAt writes to the file.
void MemberIndex::Update(int n, const MemberRecord& rec) {
  if (!valid_ || n < 1) return;
  uint8_t stored[kMemberRecordLength];
  while (static_cast<int>(entries_.size()) <= n) {
    EncodeRecord(PlaceholderMember(static_cast<int>(entries_.size())), stored, sizeof stored);
    entries_.push_back(MemberEntry(StoredTexts(stored), texts_));
  }
  // Encoding the record lets it pass through StoredTexts like a record read from the file, so its
  // keys are trimmed and cleaned the same way.
  EncodeRecord(rec, stored, sizeof stored);
  // The old entry is copied out before it is replaced, so its keys can still be removed; its texts
  // stay in the blocks.
  MemberEntry old = entries_[static_cast<size_t>(n)];
  entries_[static_cast<size_t>(n)] = MemberEntry(StoredTexts(stored), texts_);
  Remove(n, old);
  Add(n, entries_[static_cast<size_t>(n)]);
}

std::optional<int> MemberIndex::Find(Which which, std::string_view key) const {
  const KeyTable::Holder* h = maps_[which].Find(key);
  if (h == nullptr) return std::nullopt;
  return h->first;
}

std::optional<std::string> MemberIndex::NameByNumber(std::string_view number) const {
  // The number is folded here but not cleaned, while the number map holds cleaned numbers.
  auto n = Find(kNumber, FoldKey(number));
  if (!n) return std::nullopt;
  return Entry(*n).Name();
}

std::optional<std::string> MemberIndex::NameByTag(std::string_view tag) const {
  auto n = Find(kTag, FoldKey(tag));
  if (!n) return std::nullopt;
  return Entry(*n).Name();
}

std::optional<int> MemberIndex::PlayerByNumber(std::string_view number) const {
  auto n = Find(kNumber, FoldKey(number));
  if (!n) return std::nullopt;
  // Returns the stored PID of the lowest record holding the number, not the record's position.
  return Entry(*n).pid();
}

// The name is matched as first name, one space, then surname, after folding.
std::optional<int> MemberIndex::PlayerByName(std::string_view name) const {
  auto n = Find(kName, FoldKey(name));
  if (!n) return std::nullopt;
  return Entry(*n).pid();
}

MemberIndex& MemberIndexOf(Workspace& ws) { return ws.Module<MemberIndex>(); }

// Rebuilds on first use, after a build that failed, or when the configured member file path has
// changed; otherwise returns the cached index.
MemberIndex& MemberLookup(Workspace& ws) {
  MemberIndex& index = MemberIndexOf(ws);
  if (!index.valid() || index.path() != ws.startup.MembersFilePath) {
    index.Build(ws.startup.MembersFilePath);
  }
  return index;
}

}  // namespace swiss
