// The tables of the scorer database, with their columns in creation order: the layout the scorer
// control program reads and writes. This list is also the only source of table and column names
// that the program splices into statements.
#pragma once

#include <string_view>
#include <vector>

#include "scorer/scorer_db.h"

namespace swiss {

// The eleven tables in creation order.
const std::vector<TableDef>& ScorerTables();
// The definition of one table; nullptr when the program has no table of that name.
const TableDef* ScorerTable(std::string_view name);

}  // namespace swiss
