// The event-code list the details screen offers for a country: its label, the codes stored and
// the texts shown (and, for Scotland, the club each code belongs to).
#pragma once

#include <string>
#include <vector>

#include "app/workspace.h"

namespace swiss {

struct CountryEventCodes {
  std::string label = "Event Id";
  bool has_list = false;  // false: the country's body uses no event codes
  std::vector<std::string> codes;
  std::vector<std::string> displays;
  std::vector<std::string> clubs;  // Scotland only: the club a code belongs to, or "All..."
};

CountryEventCodes EventCodesFor(Workspace& ws, const std::string& country);

}  // namespace swiss
