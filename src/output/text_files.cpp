/*
 * Reads and writes whole files as raw bytes. Failures are turned into AppError: code 53 when a
 * file cannot be read, otherwise the errno of the failed create, write or open. The two line
 * readers differ on line ends: SetFileLines splits on LF only and keeps a trailing empty line,
 * while ReadTextLines accepts CR LF, LF or a lone CR and drops a final empty line.
 */
#include "output/text_files.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/error.h"

namespace swiss {

namespace {

[[noreturn]] void ThrowFileError(const std::string& what, const std::string& file) {
  // When errno is 0, 5 is used so the AppError never carries code 0.
  int err = errno ? errno : 5;
  throw AppError(err, what + " " + file + ": " + std::strerror(err));
}

}  // namespace

std::string ReadWholeFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw AppError(53, "File not found: " + file);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void WriteWholeFile(const std::string& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) ThrowFileError("Cannot create", file);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Flushing and checking the stream catches write failures that would otherwise go unseen until
  // the stream closed.
  if (!out.flush()) ThrowFileError("Cannot write", file);
}

std::vector<std::string> SetFileLines(const std::string& file, bool strip_quotes) {
  std::string text = ReadWholeFile(file);
  // Starting with one empty line means an empty file gives one empty element, and "a\nb\n" gives
  // "a", "b" and "".
  std::vector<std::string> lines(1);
  for (char ch : text) {
    if (ch == '\r' || (strip_quotes && ch == '"')) continue;
    if (ch == '\n') {
      lines.emplace_back();
    } else {
      lines.back() += ch;
    }
  }
  return lines;
}

std::vector<std::string> ReadTextLines(const std::string& file) {
  std::string text = ReadWholeFile(file);
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    // A CR directly followed by LF counts as one line end. "a\r\nb\rc\n" gives "a", "b", "c",
    // while "\n\n" gives two empty lines and an empty file gives none.
    if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n') ++end;
    start = end + 1;
  }
  return lines;
}

std::int64_t FileMerge(const std::string& source, const std::string& target) {
  std::string bytes = ReadWholeFile(source);
  std::error_code ec;
  auto size = std::filesystem::file_size(target, ec);
  // A missing target counts as length 0 and is created by the append below.
  std::int64_t former = ec ? 0 : static_cast<std::int64_t>(size);
  std::ofstream out(target, std::ios::binary | std::ios::app);
  if (!out) ThrowFileError("Cannot open", target);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out.flush()) ThrowFileError("Cannot write", target);
  return former;
}

}  // namespace swiss
