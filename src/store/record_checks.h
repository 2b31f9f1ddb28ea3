// Checks of the counts and indexes a stored record carries, made as the record is read: the rest
// of the program indexes its fixed arrays with them, so a damaged or hostile file must be refused
// here rather than trusted.
#pragma once

#include <string>

#include "store/records.h"

namespace swiss {

// The first value out of range, as "STEvents.dat slot 1: TeamSlots 501 is out of range 0..500";
// empty when the record is sound. `file` is the data file's name. A free events record (SlotNumber
// 0) is checked as well: a damaged section list or an open by number can still put it to work.
std::string CheckEventRecord(const EventRecord& ev, const std::string& file, int slot);
std::string CheckBoardsRecord(const BoardsRecord& rec, const std::string& file, int slot);

}  // namespace swiss
