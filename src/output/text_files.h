// Whole-file helpers used by printing and conversion: reading a text file into lines, and
// appending one file to another.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace swiss {

// The bytes of a file. Throws AppError (53) when it cannot be opened.
std::string ReadWholeFile(const std::string& file);
// Replaces the file with `bytes`. Throws AppError when it cannot be written.
void WriteWholeFile(const std::string& file, const std::string& bytes);

// Reads the whole file, drops every double quote when `strip_quotes`, drops every CR and splits
// at LF: a trailing line end gives a last empty element, as callers that rebuild the file expect.
std::vector<std::string> SetFileLines(const std::string& file, bool strip_quotes);

// The lines as a text reader sees them: CR LF, LF or a lone CR end a line and a final line end
// adds no empty line.
std::vector<std::string> ReadTextLines(const std::string& file);

// Appends the bytes of `source` to `target` (created when missing) and returns the target's
// former length.
std::int64_t FileMerge(const std::string& source, const std::string& target);

}  // namespace swiss
