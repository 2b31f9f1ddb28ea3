// In-place sorts of a range of numbers, descending and ascending. Only values move, so any correct
// sort gives the same result; floating-point values are ordered totally (a NaN cannot upset the
// sort).
#pragma once

#include <algorithm>
#include <compare>
#include <span>
#include <type_traits>

namespace swiss {

namespace sort_detail {
template <class T>
bool Less(const T& a, const T& b) {
  if constexpr (std::is_floating_point_v<T>) {
    return std::strong_order(a, b) < 0;
  } else {
    return a < b;
  }
}
}  // namespace sort_detail

template <class T>
void QuickSortDown(std::span<T> values) {
  std::sort(values.begin(), values.end(),
            [](const T& a, const T& b) { return sort_detail::Less(b, a); });
}

template <class T>
void QuickSortUp(std::span<T> values) {
  std::sort(values.begin(), values.end(),
            [](const T& a, const T& b) { return sort_detail::Less(a, b); });
}

}  // namespace swiss
