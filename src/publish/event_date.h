// The event date as the published file names and headers use it.
#pragma once

#include <string>

#include "store/records.h"

namespace swiss {

struct EventDateParts {
  int day = 0, month = 0, year = 0;  // 0 where the stored text has no number
};
// EventDate is stored "dd/mm/yyyy".
EventDateParts ParseEventDate(const EventRecord& ev);
// First three letters of the month name + day as two digits + "-" + year ("Jan05-2024").
std::string DateStem(const EventRecord& ev);

}  // namespace swiss
