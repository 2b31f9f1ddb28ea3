// Rounding half away from zero in exact decimal arithmetic, shared by every module that rounds
// IMPs, VPs or awards. Binary floating point cannot hold most decimals, so the value is first read
// as the decimal it stands for (15 significant digits for a double, 7 for a float) and rounded on
// that decimal's digits; 2.675 rounds to 2.68 and -2.5 to -3.
#pragma once

#include <concepts>
#include <cstdint>

namespace swiss {

// Rounds half away from zero at `places` decimal places (negative places round to tens, ...).
double RoundHalfAway(double value, int places);
float RoundHalfAway(float value, int places);

// Whole numbers go through the double form (keeps calls with an int unambiguous).
template <std::integral T>
double RoundHalfAway(T value, int places) {
  return RoundHalfAway(static_cast<double>(value), places);
}

// numerator / denominator rounded half away from zero to a whole number, exactly
// (denominator > 0). For sums kept in exact units, e.g. hundredths of an IMP.
int64_t RoundHalfAwayQuotient(int64_t numerator, int64_t denominator);

}  // namespace swiss
