// A slot's records in the in-memory image as the data files hold them, byte for byte: for keeping
// a copy of an event aside (undo snapshots) and putting it back.
#pragma once

#include <cstdint>
#include <vector>

#include "app/workspace.h"
#include "store/data_files.h"

namespace swiss {

std::vector<uint8_t> ImageRecordBytes(Workspace& ws, DataFile file, int slot);
// `bytes` holds DataRecordLength(file) bytes.
void SetImageRecordBytes(Workspace& ws, DataFile file, int slot, const uint8_t* bytes);

}  // namespace swiss
