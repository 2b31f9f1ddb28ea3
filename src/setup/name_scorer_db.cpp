/*
 * Finds the player-names database file through a setting, with a fixed folder as the fallback. It
 * reads one player's name from that file by ID, through SQLite, in read-only mode. Both the
 * connection and the statement sit in unique_ptrs, so every return and every throw closes them.
 */
#include "setup/name_scorer_db.h"

#include <sqlite3.h>

#include <filesystem>
#include <memory>

#include "admin/settings_catalogue.h"
#include "app/error.h"

namespace swiss {
namespace fs = std::filesystem;

std::string ScorerPlayerDbPath(Workspace& ws) {
  std::string folder = ws.settings.Get(setting::kBMPlayerDBLocation);
  // A blank or all-blank setting falls back to the "Quillon" folder at the filesystem root.
  if (Trim(folder).empty()) folder = (fs::path("/") / "Quillon").string();
  return (fs::path(folder) / "BMPlayerDB.mdb").string();
}

std::optional<std::string> ScorerPlayerName(const std::string& db_path, const std::string& id) {
  std::error_code ec;
  // A missing file gives nullopt before any open, so SQLite never creates an empty database in its
  // place.
  if (!fs::is_regular_file(db_path, ec)) return std::nullopt;
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(db_path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
  // The handle is wrapped at once because it may be set even when the open failed, and it still
  // needs closing.
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(raw, sqlite3_close);
  if (rc != SQLITE_OK) throw AppError(rc, sqlite3_errstr(rc));
  sqlite3_stmt* raw_stmt = nullptr;
  if (sqlite3_prepare_v2(db.get(), "SELECT Name FROM PlayerNameDatabase WHERE ID = ?1 LIMIT 1", -1,
                         &raw_stmt, nullptr) != SQLITE_OK) {
    throw AppError(sqlite3_errcode(db.get()), sqlite3_errmsg(db.get()));
  }
  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> stmt(raw_stmt, sqlite3_finalize);
  // SQLITE_TRANSIENT makes SQLite take its own copy of the ID text.
  sqlite3_bind_text(stmt.get(), 1, id.c_str(), static_cast<int>(id.size()), SQLITE_TRANSIENT);
  // Both "no row" and a step error end here as nullopt.
  if (sqlite3_step(stmt.get()) != SQLITE_ROW) return std::nullopt;
  const unsigned char* name = sqlite3_column_text(stmt.get(), 0);
  // A NULL Name column yields an empty string rather than nullopt.
  return name ? std::string(reinterpret_cast<const char*>(name)) : std::string();
}

}  // namespace swiss
