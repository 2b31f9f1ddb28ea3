/*
 * Checks UTF-8 strictly and uses that check to decide how outside text is read. TextToUtf8 drops a
 * leading byte-order mark, keeps the bytes when all of them are valid, and otherwise converts the
 * whole text from Windows-1252. WithoutCp1252Form walks the same sequence lengths.
 */
#include "app/text_encoding.h"

#include <algorithm>
#include <cstdint>

#include "app/text.h"

namespace swiss {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// Length of the UTF-8 sequence starting at s[i], or 0 when it is malformed.
size_t SequenceLength(std::string_view s, size_t i) {
  const auto b = static_cast<uint8_t>(s[i]);
  size_t len = 0;
  uint32_t cp = 0;
  if (b < 0x80) return 1;
  if ((b & 0xE0) == 0xC0) {
    len = 2;
    cp = b & 0x1F;
  } else if ((b & 0xF0) == 0xE0) {
    len = 3;
    cp = b & 0x0F;
  } else if ((b & 0xF8) == 0xF0) {
    len = 4;
    cp = b & 0x07;
  } else {
    return 0;
  }
  if (i + len > s.size()) return 0;
  for (size_t k = 1; k < len; ++k) {
    const auto c = static_cast<uint8_t>(s[i + k]);
    if ((c & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (c & 0x3F);
  }
  // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
  static constexpr uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  // E.g. the pair 0xC0 0x80 decodes to 0, which is below kLeast[2] = 0x80, so it is rejected.
  if (cp < kLeast[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return len;
}

}  // namespace

bool IsUtf8(std::string_view bytes) {
  for (size_t i = 0; i < bytes.size();) {
    const size_t len = SequenceLength(bytes, i);
    if (len == 0) return false;
    i += len;
  }
  return true;
}

std::string TextToUtf8(std::string_view bytes) {
  if (StartsWith(bytes, kBom)) bytes.remove_prefix(kBom.size());
  // One malformed sequence anywhere sends the whole text through Cp1252ToUtf8.
  if (IsUtf8(bytes)) return std::string(bytes);
  return Cp1252ToUtf8(bytes);
}

std::string WithoutCp1252Form(std::string_view utf8) {
  std::string missing;
  for (size_t i = 0; i < utf8.size();) {
    // A malformed byte is taken alone; Utf8ToCp1252 turns it into "?", so it is reported.
    const size_t len = std::max<size_t>(SequenceLength(utf8, i), 1);
    const std::string_view ch = utf8.substr(i, len);
    i += len;
    if (len == 1 && static_cast<uint8_t>(ch[0]) < 0x80) continue;
    if (Utf8ToCp1252(ch) == "?" && missing.find(ch) == std::string::npos) missing += ch;
  }
  return missing;
}

}  // namespace swiss
