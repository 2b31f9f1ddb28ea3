// Small text helpers shared by every module, and the Windows-1252 conversion used at the record
// boundary (records hold single-byte Windows-1252 text; the rest of the program is UTF-8).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace swiss {

inline constexpr const char* kCrLf = "\r\n";

std::string Trim(std::string_view s);       // blanks, tabs and line ends at both ends
std::string TrimRight(std::string_view s);  // blanks at the end only
std::string ToUpper(std::string_view s);    // ASCII letters only
std::string ToLower(std::string_view s);
// Replaces every line break (CR LF, LF or CR) with `joiner`.
std::string JoinLines(std::string_view s, std::string_view joiner);
std::vector<std::string> Split(std::string_view s, char sep);
bool StartsWith(std::string_view s, std::string_view prefix);
// True for an optionally signed decimal number with digits (blanks around allowed).
bool IsNumeric(std::string_view s);

// Windows-1252 <-> UTF-8. Characters with no Windows-1252 form become '?'.
std::string Cp1252ToUtf8(std::string_view bytes);
std::string Utf8ToCp1252(std::string_view utf8);

}  // namespace swiss
