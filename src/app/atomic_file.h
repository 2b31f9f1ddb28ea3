// Whole-file rewrites that never leave a half-written file: the new contents go to a temporary
// file beside the target, are synced, and replace the target with one rename, whose folder entry
// is synced too. A crash leaves either the old file or the new one.
#pragma once

#include <string>
#include <string_view>

namespace swiss {

// Replaces (or creates) `path` with `contents`. Throws AppError (with errno) on failure; the old
// file is then untouched.
void WriteFileAtomically(const std::string& path, std::string_view contents);

// Makes `temp` (already written, in the same folder) the new `path`.
void ReplaceWithFile(const std::string& temp, const std::string& path);

// The temporary name used beside `path`.
std::string TempPathFor(const std::string& path);

}  // namespace swiss
