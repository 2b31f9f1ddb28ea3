// Decimal rounding on the digits of a value's decimal form.
#include "scoring/rounding.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <system_error>

namespace swiss {
namespace {

constexpr int64_t kPow10[] = {1,
                              10,
                              100,
                              1000,
                              10000,
                              100000,
                              1000000,
                              10000000,
                              100000000,
                              1000000000,
                              10000000000,
                              100000000000,
                              1000000000000,
                              10000000000000,
                              100000000000000,
                              1000000000000000,
                              10000000000000000,
                              100000000000000000,
                              1000000000000000000};

// Rounds `value` read with `digits` significant decimal digits; T is float or double.
template <class T>
T RoundDecimal(T value, int places, int digits) {
  if (!std::isfinite(value) || value == 0) return value;
  char buf[64];
  // d.ddd...e±XX: the decimal the binary value stands for.
  auto res =
      std::to_chars(buf, buf + sizeof buf - 1, value, std::chars_format::scientific, digits - 1);
  *res.ptr = '\0';
  const char* p = buf;
  bool negative = *p == '-';
  if (negative) ++p;
  int64_t mantissa = 0;
  for (; p < res.ptr && *p != 'e'; ++p) {
    if (*p != '.') mantissa = mantissa * 10 + (*p - '0');
  }
  int exponent = std::atoi(p + 1);
  // value = mantissa x 10^(exponent - digits + 1); scale it by 10^places.
  int shift = exponent - (digits - 1) + places;
  int64_t scaled;
  if (shift >= 0) {
    scaled = mantissa;  // already a whole number of 10^-places units
  } else {
    int cut = -shift;
    if (cut > 18) return T(0) * (negative ? -1 : 1);
    scaled = mantissa / kPow10[cut];
    if ((mantissa % kPow10[cut]) * 2 >= kPow10[cut]) ++scaled;
    shift = 0;
  }
  // The result is the decimal scaled x 10^(shift - places); read it back to the nearest T.
  fmt::memory_buffer out;
  fmt::format_to(std::back_inserter(out), "{}{}e{}", negative ? "-" : "", scaled, shift - places);
  T result = 0;
  std::from_chars(out.data(), out.data() + out.size(), result);
  return result;
}

}  // namespace

double RoundHalfAway(double value, int places) { return RoundDecimal(value, places, 15); }

float RoundHalfAway(float value, int places) { return RoundDecimal(value, places, 7); }

int64_t RoundHalfAwayQuotient(int64_t numerator, int64_t denominator) {
  int64_t magnitude = numerator < 0 ? -numerator : numerator;
  int64_t q = magnitude / denominator;
  if ((magnitude % denominator) * 2 >= denominator) ++q;
  return numerator < 0 ? -q : q;
}

}  // namespace swiss
