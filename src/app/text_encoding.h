// Reading text that comes from outside the program (member lists, club-system exports): files may
// be UTF-8, with or without a byte-order mark, or Windows-1252. Records hold Windows-1252, so the
// characters that have no Windows-1252 form are found beforehand and reported, not dropped.
#pragma once

#include <string>
#include <string_view>

namespace swiss {

// True when the bytes are well-formed UTF-8 (plain ASCII included).
bool IsUtf8(std::string_view bytes);
// The text in UTF-8: a UTF-8 byte-order mark is dropped; bytes that are not UTF-8 are read as
// Windows-1252.
std::string TextToUtf8(std::string_view bytes);
// The characters of a UTF-8 text that Windows-1252 cannot hold, each once, in order of
// appearance (empty when the whole text fits).
std::string WithoutCp1252Form(std::string_view utf8);

}  // namespace swiss
