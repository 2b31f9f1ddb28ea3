/*
 * Checks texts for C0 control characters and DEL, and escapes texts for '|'-separated listings;
 * bytes from 0x80 up never count as control characters, so UTF-8 passes unchanged.
 */
#include "app/safe_text.h"

namespace swiss {
namespace {

bool IsControl(unsigned char u) { return u < 0x20 || u == 0x7F; }

}  // namespace

bool HasControlCharacter(std::string_view s) {
  for (char c : s) {
    if (IsControl(static_cast<unsigned char>(c))) return true;
  }
  return false;
}

bool HasTypedControlCharacter(std::string_view s) {
  for (char c : s) {
    if (c != '\0' && IsControl(static_cast<unsigned char>(c))) return true;
  }
  return false;
}

std::string ControlCharacterText(std::string_view what) {
  return std::string(what) + " may not hold control characters (such as tabs, line breaks or Esc)";
}

std::string ListingField(std::string_view s) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(s.size());
  for (char c : s) {
    auto u = static_cast<unsigned char>(c);
    if (c == '\\' || c == '|') {
      out += '\\';
      out += c;
    } else if (IsControl(u)) {
      // Two upper-case hex digits of the byte: a tab (0x09) becomes "\x09", and DEL becomes
      // "\x7F".
      out += "\\x";
      out += kHex[u >> 4];
      out += kHex[u & 0xF];
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace swiss
