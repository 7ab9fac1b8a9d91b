#pragma once
#include <string>

namespace foundation {

// The general number form used wherever a number becomes text without an
// explicit format: 15 significant digits for doubles (7 for floats), no
// decimal point for whole values, exponent form ("1E+15", "1E-06") when the
// decimal exponent reaches the digit count or falls below -5, "." always.
std::string numberToString(double value);
std::string floatToString(float value);
// Shared worker: `digits` significant digits.
std::string generalNumber(double value, int digits);

}  // namespace foundation
