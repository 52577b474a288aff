/*
 * Checks the whole text against a small grammar first and only then hands it to the C library,
 * whose parsers alone would also take leading blanks, a '+', hexadecimal or "inf". Digits advances
 * a shared position, and a match counts only when that position reaches the end of the text.
 */
#include "app/sim/ScriptNumbers.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace script_numbers {
namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Moves `at` past a run of digits; false when there is none.
bool Digits(const std::string& text, size_t& at) {
    size_t start = at;
    while (at < text.size() && IsDigit(text[at])) ++at;
    return at > start;
}

bool IsWhole(const std::string& text) {
    size_t at = text.size() > 0 && text[0] == '-' ? 1 : 0;
    return Digits(text, at) && at == text.size();
}

bool IsDecimal(const std::string& text) {
    size_t at = text.size() > 0 && text[0] == '-' ? 1 : 0;
    if (!Digits(text, at)) return false;
    if (at < text.size() && text[at] == '.') {
        ++at;
        if (!Digits(text, at)) return false;
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
        if (!Digits(text, at)) return false;
    }
    return at == text.size();
}
}  // namespace

std::optional<long long> Whole(const std::string& text) {
    if (!IsWhole(text)) return std::nullopt;
    // strtoll reports overflow only through errno and never clears it, so a stale value would
    // reject a good number.
    errno = 0;
    long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (errno) return std::nullopt;
    return value;
}

std::optional<float> Decimal(const std::string& text) {
    if (!IsDecimal(text)) return std::nullopt;
    float value = std::strtof(text.c_str(), nullptr);
    // Overflow such as "1e99" comes back as infinity and is refused here.
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}
}  // namespace script_numbers
