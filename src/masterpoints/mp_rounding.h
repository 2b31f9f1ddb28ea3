// Rounding of masterpoint awards up or down to a unit (1, 0.5, 0.25, 0.01, ...). Awards are
// decimals; the value is first read as the decimal it stands for (7 significant digits for a
// float, 15 for a double) so that 0.35 / 0.01 counts as whole and is not pushed to 0.36.
#pragma once

namespace swiss {

// x when x / unit is whole, else the next multiple of unit above x.
double RoundUpTo(double x, double unit);
double RoundUpTo(float x, double unit);
// x when x / unit is whole, else the multiple of unit below x.
double RoundDownTo(double x, double unit);

// The decimal a float stands for (7 significant digits), as a double.
double FloatDecimal(float x);

}  // namespace swiss
