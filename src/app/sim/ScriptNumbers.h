#pragma once
// Numbers in the simulator's commands and options, written one way everywhere: an optional '-',
// then decimal digits; a decimal number may go on with a fraction (".5") and an exponent
// ("e-3", "E+6"). No '+' in front (the game never writes one, and a number has one spelling),
// no hexadecimal, no blanks, no "inf" or "nan", nothing after the number.
#include <optional>
#include <string>

namespace script_numbers {
// A whole number; nothing when the text is not one or lies outside 64 bits.
std::optional<long long> Whole(const std::string& text);
// A finite decimal number; nothing when the text is not one or lies outside a float.
std::optional<float> Decimal(const std::string& text);
}  // namespace script_numbers
