// XXH64 (seed 0): the journal's block checksum. A save hashes every byte it writes, so the
// checksum must run near memory speed; a byte-at-a-time hash cost a third of an entry's CPU.
#pragma once

#include <cstddef>
#include <cstdint>

namespace swiss {

uint64_t Xxh64(const uint8_t* p, size_t n);

}  // namespace swiss
