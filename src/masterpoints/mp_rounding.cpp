#include "masterpoints/mp_rounding.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace swiss {
namespace {

// The decimal reading of a double: 15 significant digits.
double DoubleDecimal(double x) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.15g", x);
  return std::strtod(buf, nullptr);
}

// x / unit and whether it is whole (within what the decimal reading leaves).
double Quotient(double x, double unit, bool& whole) {
  double q = x / unit;
  double nearest = std::nearbyint(q);
  whole = std::fabs(q - nearest) <= 1e-9 * std::fmax(1.0, std::fabs(q));
  return whole ? nearest : q;
}

// Multiples of a decimal unit read back as decimals (13 x 0.01 is 0.13, not 0.13000000000000001).
double Multiple(double count, double unit) { return DoubleDecimal(count * unit); }

}  // namespace

double FloatDecimal(float x) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(x));
  return std::strtod(buf, nullptr);
}

double RoundUpTo(double x, double unit) {
  bool whole = false;
  double q = Quotient(DoubleDecimal(x), unit, whole);
  return whole ? Multiple(q, unit) : Multiple(std::floor(q) + 1, unit);
}

double RoundUpTo(float x, double unit) { return RoundUpTo(FloatDecimal(x), unit); }

double RoundDownTo(double x, double unit) {
  bool whole = false;
  double q = Quotient(DoubleDecimal(x), unit, whole);
  return whole ? Multiple(q, unit) : Multiple(std::floor(q), unit);
}

}  // namespace swiss
