#include "members/large_memory.h"

#include <cstdint>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace swiss {
namespace {

#if defined(__linux__) && defined(MADV_HUGEPAGE)
constexpr size_t kLarge = size_t{1} << 20;
constexpr size_t kHugePage = size_t{2} << 20;

size_t Rounded(size_t bytes) { return (bytes + kHugePage - 1) & ~(kHugePage - 1); }

// A mapping of Rounded(bytes) starting on a huge-page boundary, so all of it can use huge pages.
void* MapAligned(size_t bytes) {
  const size_t size = Rounded(bytes);
  void* p =
      mmap(nullptr, size + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) throw std::bad_alloc();
  const auto start = reinterpret_cast<uintptr_t>(p);
  const uintptr_t aligned = (start + kHugePage - 1) & ~(kHugePage - 1);
  const uintptr_t end = start + size + kHugePage;
  if (aligned > start) munmap(p, aligned - start);
  if (end > aligned + size) munmap(reinterpret_cast<void*>(aligned + size), end - aligned - size);
  // Only a hint: without huge pages the mapping works as any other.
  madvise(reinterpret_cast<void*>(aligned), size, MADV_HUGEPAGE);
  return reinterpret_cast<void*>(aligned);
}
#define SWISS_LARGE_MAPPING 1
#endif

}  // namespace

void* AllocateLarge(size_t bytes) {
#ifdef SWISS_LARGE_MAPPING
  if (bytes >= kLarge) return MapAligned(bytes);
#endif
  return ::operator new(bytes);
}

void FreeLarge(void* p, size_t bytes) noexcept {
  if (p == nullptr) return;
#ifdef SWISS_LARGE_MAPPING
  if (bytes >= kLarge) {
    munmap(p, Rounded(bytes));
    return;
  }
#endif
  ::operator delete(p);  // unsized: clang builds without sized deallocation
}

}  // namespace swiss
