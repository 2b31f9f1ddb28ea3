// Building blocks of the stored records: blank-padded fixed texts and 1-based fixed arrays whose
// first index varies fastest, as the files lay them out.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/text.h"

namespace swiss {

// N single-byte (Windows-1252) characters, blank-padded. Assignment converts from UTF-8 and cuts
// to N characters; Get() converts back and trims the blanks.
template <size_t N>
struct FixedText {
  std::array<char, N> bytes;

  FixedText() { bytes.fill(' '); }
  FixedText(std::string_view utf8) { Set(utf8); }  // NOLINT: texts assign naturally

  void Set(std::string_view utf8) {
    std::string cp = Utf8ToCp1252(utf8);
    bytes.fill(' ');
    for (size_t i = 0; i < N && i < cp.size(); ++i) bytes[i] = cp[i];
  }
  FixedText& operator=(std::string_view utf8) {
    Set(utf8);
    return *this;
  }
  // The text as stored, trimmed, in UTF-8.
  std::string Get() const { return Cp1252ToUtf8(Trim(std::string_view(bytes.data(), N))); }
  // The stored bytes untrimmed (Windows-1252).
  std::string Raw() const { return std::string(bytes.data(), N); }
  bool Blank() const { return Get().empty(); }
  bool operator==(const FixedText&) const = default;
  static constexpr size_t kSize = N;
};

// One-dimensional array indexed 1..N.
template <class T, int N>
struct Arr {
  std::array<T, N> v{};
  T& operator()(int i) { return v[i - 1]; }
  const T& operator()(int i) const { return v[i - 1]; }
  void Fill(const T& x) { v.fill(x); }
  bool operator==(const Arr&) const = default;
  static constexpr int kCount = N;
};

// Two-dimensional array indexed (1..I, 1..J), first index fastest.
template <class T, int I, int J>
struct Arr2 {
  std::array<T, I * J> v{};
  T& operator()(int i, int j) { return v[(i - 1) + (j - 1) * I]; }
  const T& operator()(int i, int j) const { return v[(i - 1) + (j - 1) * I]; }
  void Fill(const T& x) { v.fill(x); }
  bool operator==(const Arr2&) const = default;
  static constexpr int kCount = I * J;
};

// Three-dimensional array indexed (1..I, 1..J, 1..K), first index fastest.
template <class T, int I, int J, int K>
struct Arr3 {
  std::array<T, I * J * K> v{};
  T& operator()(int i, int j, int k) { return v[(i - 1) + (j - 1) * I + (k - 1) * I * J]; }
  const T& operator()(int i, int j, int k) const {
    return v[(i - 1) + (j - 1) * I + (k - 1) * I * J];
  }
  void Fill(const T& x) { v.fill(x); }
  bool operator==(const Arr3&) const = default;
  static constexpr int kCount = I * J * K;
};

// Stored Booleans are int16: -1 true, 0 false.
inline constexpr int16_t kTrue = -1;
inline constexpr int16_t kFalse = 0;
inline bool IsTrue(int16_t v) { return v != 0; }
inline int16_t ToBool16(bool b) { return b ? kTrue : kFalse; }

}  // namespace swiss
