// Encoding and decoding of the stored records: little-endian, no padding, fields in file order.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "store/records.h"

namespace swiss {

namespace codec_detail {

template <class T>
concept HasFields = requires(T& t) { VisitFields(t, [](const char*, auto&) {}); };

template <class T> struct IsArray : std::false_type {};
template <class T, int N> struct IsArray<Arr<T, N>> : std::true_type {};
template <class T, int I, int J> struct IsArray<Arr2<T, I, J>> : std::true_type {};
template <class T, int I, int J, int K> struct IsArray<Arr3<T, I, J, K>> : std::true_type {};

template <class T> struct IsText : std::false_type {};
template <size_t N> struct IsText<FixedText<N>> : std::true_type {};

// Element types whose array is copied as one block on a little-endian machine.
template <class E>
inline constexpr bool kPlainLittleEndian =
    std::endian::native == std::endian::little &&
    (std::is_same_v<E, int16_t> || std::is_same_v<E, int32_t> || std::is_same_v<E, uint8_t> ||
     std::is_same_v<E, float>);

// Walks a field with a byte cursor; kWrite chooses direction.
template <bool kWrite>
struct Cursor {
  uint8_t* p;
  size_t pos = 0;

  template <class T>
  void operator()(const char*, T& x) {
    if constexpr (std::is_same_v<T, int16_t>) {
      if constexpr (kWrite) {
        auto u = static_cast<uint16_t>(x);
        p[pos] = static_cast<uint8_t>(u & 0xFF);
        p[pos + 1] = static_cast<uint8_t>(u >> 8);
      } else {
        x = static_cast<int16_t>(static_cast<uint16_t>(p[pos] | (p[pos + 1] << 8)));
      }
      pos += 2;
    } else if constexpr (std::is_same_v<T, int32_t>) {
      if constexpr (kWrite) {
        auto u = static_cast<uint32_t>(x);
        for (int i = 0; i < 4; ++i) p[pos + i] = static_cast<uint8_t>(u >> (8 * i));
      } else {
        uint32_t u = 0;
        for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(p[pos + i]) << (8 * i);
        x = static_cast<int32_t>(u);
      }
      pos += 4;
    } else if constexpr (std::is_same_v<T, uint8_t>) {
      if constexpr (kWrite) p[pos] = x; else x = p[pos];
      pos += 1;
    } else if constexpr (std::is_same_v<T, float>) {
      uint32_t u;
      if constexpr (kWrite) {
        std::memcpy(&u, &x, 4);
        for (int i = 0; i < 4; ++i) p[pos + i] = static_cast<uint8_t>(u >> (8 * i));
      } else {
        u = 0;
        for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(p[pos + i]) << (8 * i);
        std::memcpy(&x, &u, 4);
      }
      pos += 4;
    } else if constexpr (IsText<T>::value) {
      if constexpr (kWrite) std::memcpy(p + pos, x.bytes.data(), T::kSize);
      else std::memcpy(x.bytes.data(), p + pos, T::kSize);
      pos += T::kSize;
    } else if constexpr (IsArray<T>::value) {
      using E = typename decltype(x.v)::value_type;
      if constexpr (kPlainLittleEndian<E>) {
        // Numbers are stored little-endian without padding, as this machine holds them.
        if constexpr (kWrite) std::memcpy(p + pos, x.v.data(), sizeof(x.v));
        else std::memcpy(x.v.data(), p + pos, sizeof(x.v));
        pos += sizeof(x.v);
      } else {
        for (auto& e : x.v) (*this)("", e);
      }
    } else {
      static_assert(HasFields<T>, "field type without a layout");
      VisitFields(x, *this);
    }
  }
};

// Size in bytes of a field type.
template <class T>
size_t FieldSize() {
  static thread_local std::vector<uint8_t> scratch;
  T probe{};
  // Encoding into a generous scratch buffer counts the bytes without a second size table.
  if (scratch.size() < sizeof(T) * 4 + 64) scratch.resize(sizeof(T) * 4 + 64);
  Cursor<true> c{scratch.data()};
  c("", probe);
  return c.pos;
}

}  // namespace codec_detail

// Encodes a record into exactly `length` bytes (the tail past the fields is zero).
template <class R>
void EncodeRecord(const R& rec, uint8_t* out, size_t length) {
  std::memset(out, 0, length);
  codec_detail::Cursor<true> c{out};
  VisitFields(const_cast<R&>(rec), c);
}

template <class R>
void DecodeRecord(R& rec, const uint8_t* in) {
  codec_detail::Cursor<false> c{const_cast<uint8_t*>(in)};
  VisitFields(rec, c);
}

template <class R>
std::vector<uint8_t> EncodeRecord(const R& rec, size_t length) {
  std::vector<uint8_t> bytes(length);
  EncodeRecord(rec, bytes.data(), length);
  return bytes;
}

// Offset and size of each top-level field of a record, in file order.
struct FieldLayout {
  std::string name;
  size_t offset;
  size_t size;
};

template <class R>
std::vector<FieldLayout> RecordLayout() {
  std::vector<FieldLayout> layout;
  size_t offset = 0;
  R rec{};
  VisitFields(rec, [&](const char* name, auto& field) {
    size_t size = codec_detail::FieldSize<std::remove_reference_t<decltype(field)>>();
    layout.push_back({name, offset, size});
    offset += size;
  });
  return layout;
}

}  // namespace swiss
