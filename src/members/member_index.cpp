#include "members/member_index.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "app/error.h"
#include "app/text.h"
#include "app/workspace.h"
#include "members/member_file.h"

namespace swiss {
namespace {

// Windows-1252 byte to its upper-case form.
unsigned char UpperCp1252(unsigned char b) {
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

bool IsAscii(std::string_view s) {
  for (char c : s) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

}  // namespace

namespace {

void FoldInPlace(std::string& key) {
  if (!IsAscii(key)) key = Utf8ToCp1252(key);
  for (char& c : key) c = static_cast<char>(UpperCp1252(static_cast<unsigned char>(c)));
}

}  // namespace

void FoldKeyInto(std::string_view utf8, std::string& key) {
  key.assign(utf8);
  FoldInPlace(key);
}

std::string FoldKey(std::string_view utf8) {
  std::string key;
  FoldKeyInto(utf8, key);
  return key;
}

void KeyTable::Clear() {
  slots_.clear();
  keys_.clear();
  used_ = 0;
}

void KeyTable::Reserve(size_t keys) {
  size_t capacity = 16;
  while (capacity * 3 < keys * 4) capacity *= 2;
  if (capacity > slots_.size()) Rehash(capacity);
}

std::string_view KeyTable::KeyAt(uint32_t offset) const {
  uint32_t length;
  std::memcpy(&length, keys_.data() + offset, sizeof length);
  return std::string_view(keys_.data() + offset + sizeof length, length);
}

size_t KeyTable::Probe(std::string_view key, uint64_t hash) const {
  const size_t mask = slots_.size() - 1;
  const auto tag = static_cast<uint32_t>(hash >> 32);
  for (size_t i = hash & mask;; i = (i + 1) & mask) {
    const Entry& e = slots_[i];
    if (e.offset == kEmpty || (e.tag == tag && KeyAt(e.offset) == key)) return i;
  }
}

const KeyTable::Holder* KeyTable::Find(std::string_view key) const {
  if (slots_.empty()) return nullptr;
  const Entry& e = slots_[Probe(key, Hash(key))];
  return e.offset == kEmpty || e.holder.count == 0 ? nullptr : &e.holder;
}

KeyTable::Holder* KeyTable::Find(std::string_view key) {
  return const_cast<Holder*>(std::as_const(*this).Find(key));
}

uint64_t KeyTable::Hash(std::string_view key) { return std::hash<std::string_view>{}(key); }

void KeyTable::Prefetch(uint64_t hash) const {
  if (!slots_.empty()) __builtin_prefetch(&slots_[hash & (slots_.size() - 1)]);
}

KeyTable::Holder& KeyTable::Slot(std::string_view key, uint64_t hash) {
  if ((used_ + 1) * 4 > slots_.size() * 3) Rehash(std::max<size_t>(16, slots_.size() * 2));
  Entry& e = slots_[Probe(key, hash)];
  if (e.offset == kEmpty) {
    if (keys_.size() + key.size() + sizeof(uint32_t) >= kEmpty) throw AppError(7, "Out of memory");
    e.tag = static_cast<uint32_t>(hash >> 32);
    e.offset = static_cast<uint32_t>(keys_.size());
    const auto length = static_cast<uint32_t>(key.size());
    keys_.append(reinterpret_cast<const char*>(&length), sizeof length);
    keys_ += key;
    ++used_;
  }
  return e.holder;
}

void KeyTable::Rehash(size_t capacity) {
  std::vector<Entry> old(capacity);
  old.swap(slots_);
  const size_t mask = capacity - 1;
  for (const Entry& e : old) {
    if (e.offset == kEmpty) continue;
    size_t i = Hash(KeyAt(e.offset)) & mask;
    while (slots_[i].offset != kEmpty) i = (i + 1) & mask;
    slots_[i] = e;
  }
}

std::string Clean(std::string_view text) {
  std::string s;
  s.reserve(text.size());
  for (char c : text) {
    if (c != '\0') s += c;
  }
  size_t zeros = s.find_first_not_of('0');
  s.erase(0, zeros == std::string::npos ? s.size() : zeros);
  // Only blanks are trimmed here; other white space is kept as typed.
  size_t b = s.find_first_not_of(' ');
  if (b == std::string::npos) return {};
  size_t e = s.find_last_not_of(' ');
  return s.substr(b, e - b + 1);
}

namespace {

bool IsBlankByte(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\0'; }

// Appends Windows-1252 bytes as UTF-8 (what FixedText::Get gives, without its temporaries).
void AppendUtf8(std::string& out, std::string_view bytes) {
  if (IsAscii(bytes)) {
    out += bytes;
  } else {
    out += Cp1252ToUtf8(bytes);
  }
}

// A fixed text trimmed as FixedText::Get trims it.
template <size_t N>
std::string_view Trimmed(const FixedText<N>& t) {
  std::string_view s(t.bytes.data(), N);
  size_t b = 0, e = s.size();
  while (b < e && IsBlankByte(s[b])) ++b;
  while (e > b && IsBlankByte(s[e - 1])) --e;
  return s.substr(b, e - b);
}

}  // namespace

char* TextBlocks::Take(size_t size) {
  // Blocks double from 4 KB to 1 MB, so that a small file takes little memory.
  constexpr size_t kFirstBlock = 1 << 12, kBlock = 1 << 20;
  if (blocks_.empty() || used_ + size > size_) {
    size_ = std::max(blocks_.empty() ? kFirstBlock : std::min(2 * size_, kBlock), size);
    blocks_.push_back(std::make_unique_for_overwrite<char[]>(size_));
    used_ = 0;
  }
  char* p = blocks_.back().get() + used_;
  used_ += size;
  return p;
}

void TextBlocks::Clear() {
  blocks_.clear();
  used_ = size_ = 0;
}

MemberEntry::MemberEntry(const MemberRecord& rec, TextBlocks& blocks)
    : in_use_(rec.InUse()), club_member_(rec.ClubMember.Raw() != "N"), pid_(rec.PID) {
  char raw_number[8];
  size_t raw_length = 0;
  for (char c : rec.NBONo.bytes) {
    if (c != '\0') raw_number[raw_length++] = c;
  }
  const std::string_view parts[5] = {Trimmed(rec.FirstName), Trimmed(rec.Surname),
                                     Trimmed(rec.NBONo), std::string_view(raw_number, raw_length),
                                     Trimmed(rec.Tag)};
  thread_local std::string text;
  text.clear();
  for (int i = 0; i < 5; ++i) {
    if (i == 3) {
      AppendUtf8(text, Clean(parts[i]));  // only ASCII bytes change, so convert afterwards
    } else {
      AppendUtf8(text, parts[i]);
    }
    end_[i] = static_cast<uint8_t>(text.size());
    text += '\0';
  }
  char* kept = blocks.Take(text.size());
  std::memcpy(kept, text.data(), text.size());
  text_ = kept;
}

std::string_view MemberEntry::Part(int i) const {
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
    if (--h->count > 0 && h->first == n) h->first = FirstHolder(static_cast<Which>(w), key);
  }
}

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
  valid_ = false;
  path_ = path;
  entries_.assign(1, MemberEntry());
  texts_.Clear();
  for (auto& m : maps_) m.Clear();
  int count = MemberFileCount(path);
  entries_.reserve(static_cast<size_t>(count) + 1);
  ForEachMember(path, [&](int n, const MemberRecord& rec) {
    entries_.emplace_back(rec, texts_);
    if (progress) progress(n, count);
    return true;
  });
  AddAll();
  valid_ = true;
}

// Adds every entry, one table at a time, loading each slot a few keys ahead of its add.
void MemberIndex::AddAll() {
  constexpr size_t kAhead = 16;
  struct Pending {
    int n = 0;
    uint64_t hash = 0;
    std::string key;
  };
  std::array<Pending, kAhead> ring;
  for (int w = 0; w < kMaps; ++w) {
    KeyTable& table = maps_[w];
    table.Reserve(entries_.size());
    auto add = [&](const Pending& p) {
      KeyTable::Holder& h = table.Slot(p.key, p.hash);
      if (h.count == 0 || p.n < h.first) h.first = p.n;
      ++h.count;
    };
    size_t queued = 0;
    for (size_t n = 1; n < entries_.size(); ++n) {
      if (!entries_[n].in_use()) continue;
      Pending& p = ring[queued % kAhead];
      if (queued >= kAhead && p.n != 0) add(p);
      KeyOf(static_cast<Which>(w), entries_[n], p.key);
      // Blank numbers and tags are no keys; the name map keeps every name.
      if (p.key.empty() && w != kName) {
        p.n = 0;
      } else {
        p.n = static_cast<int>(n);
        p.hash = KeyTable::Hash(p.key);
        table.Prefetch(p.hash);
      }
      ++queued;
    }
    for (size_t k = queued > kAhead ? queued - kAhead : 0; k < queued; ++k) {
      if (ring[k % kAhead].n != 0) add(ring[k % kAhead]);
    }
  }
}

void MemberIndex::Update(int n, const MemberRecord& rec) {
  if (!valid_ || n < 1) return;
  while (static_cast<int>(entries_.size()) <= n) {
    entries_.emplace_back(PlaceholderMember(static_cast<int>(entries_.size())), texts_);
  }
  MemberEntry old = entries_[static_cast<size_t>(n)];
  entries_[static_cast<size_t>(n)] = MemberEntry(rec, texts_);
  Remove(n, old);
  Add(n, entries_[static_cast<size_t>(n)]);
}

std::optional<int> MemberIndex::Find(Which which, std::string_view key) const {
  const KeyTable::Holder* h = maps_[which].Find(key);
  if (h == nullptr) return std::nullopt;
  return h->first;
}

std::optional<std::string> MemberIndex::NameByNumber(std::string_view number) const {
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
  return Entry(*n).pid();
}

std::optional<int> MemberIndex::PlayerByName(std::string_view name) const {
  auto n = Find(kName, FoldKey(name));
  if (!n) return std::nullopt;
  return Entry(*n).pid();
}

MemberIndex& MemberIndexOf(Workspace& ws) { return ws.Module<MemberIndex>(); }

MemberIndex& MemberLookup(Workspace& ws) {
  MemberIndex& index = MemberIndexOf(ws);
  if (!index.valid() || index.path() != ws.startup.MembersFilePath) {
    index.Build(ws.startup.MembersFilePath);
  }
  return index;
}

}  // namespace swiss
