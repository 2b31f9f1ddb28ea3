// Memory for the big arrays of the player index. On this kind of machine first touching a small
// page costs microseconds, so a block of a megabyte or more is mapped on its own and asked for
// huge pages: the index of a full member file then costs a few dozen page faults, not thousands.
#pragma once

#include <cstddef>
#include <new>

namespace swiss {

void* AllocateLarge(size_t bytes);
// `bytes` as given to AllocateLarge.
void FreeLarge(void* p, size_t bytes) noexcept;

template <class T>
struct LargeAllocator {
  using value_type = T;

  LargeAllocator() = default;
  template <class U>
  LargeAllocator(const LargeAllocator<U>&) {}  // NOLINT: allocators convert implicitly

  T* allocate(size_t n) { return static_cast<T*>(AllocateLarge(n * sizeof(T))); }
  void deallocate(T* p, size_t n) noexcept { FreeLarge(p, n * sizeof(T)); }
  // Default-initialises, so a vector of bytes grows without clearing them first.
  template <class U>
  void construct(U* p) {
    ::new (static_cast<void*>(p)) U;
  }
  template <class U>
  bool operator==(const LargeAllocator<U>&) const {
    return true;
  }
};

}  // namespace swiss
