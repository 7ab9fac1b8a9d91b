#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace foundation {

// The general number form used wherever a number becomes text without an
// explicit format: 15 significant digits for doubles (7 for floats), no
// decimal point for whole values, exponent form ("1E+15", "1E-06") when the
// decimal exponent reaches the digit count or falls below -5, "." always.
std::string numberToString(double value);
std::string floatToString(float value);
// Shared worker: `digits` significant digits.
std::string generalNumber(double value, int digits);

// The decimal integer a text starts with, after blanks and one sign, as
// level data and event payloads write it; none when no digit follows.
// Values beyond the 32-bit range are clamped.
std::optional<int> parseLeadingInt(std::string_view text);

}  // namespace foundation
