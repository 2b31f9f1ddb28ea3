// The table-scorer vendor's national player-names database (BMPlayerDB), read through SQLite: one
// lookup of a player's name by membership number. Used by DecodeName for ACBL clubs.
#pragma once

#include <optional>
#include <string>

#include "app/workspace.h"

namespace swiss {

// Path of the names database: the folder in "RFCM" / "Settings" / "BMPlayerDBLocation" (default
// the system drive's "Quillon" folder) + "BMPlayerDB.mdb".
std::string ScorerPlayerDbPath(Workspace& ws);

// The "Name" of the first row of PlayerNameDatabase whose ID is `id`; nullopt when the file is
// missing or holds no such row. A file that is not such a database throws AppError.
std::optional<std::string> ScorerPlayerName(const std::string& db_path, const std::string& id);

}  // namespace swiss
