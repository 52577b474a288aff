/*
 * Applies a health rule to two ingredient healths and names the rules for logs. The calculation is
 * wide first and narrowed last, so each rule can be plain arithmetic with the limits applied in
 * one place.
 */
#include "game/alchemy/HealthMergeType.h"

#include <algorithm>
#include <limits>

int32_t HealthOfMergeResult(HealthMergeType healthMergeType, int32_t firstHealth, int32_t secondHealth) {
    // Worked out in 64 bits: two large numbers on the board must not wrap into a negative health.
    const int64_t first = firstHealth;
    const int64_t second = secondHealth;
    // This starting value is the answer for a rule outside the enumeration, since no case then
    // changes it.
    int64_t health = 1;
    switch (healthMergeType) {
        case HealthMergeType::Sum:
            health = first + second;
            break;
        case HealthMergeType::SumPlusOne:
            health = first + second + 1;
            break;
        case HealthMergeType::First:
            health = first;
            break;
        case HealthMergeType::FirstMinusOne:
            health = first - 1;
            break;
        case HealthMergeType::FirstPlusOne:
            health = first + 1;
            break;
    }
    // FirstMinusOne on health 1 gives 0, which is raised to 1; Sum of 2147483647 and 1 gives
    // 2147483648, which is held at 2147483647. The cast cannot lose anything after that.
    return static_cast<int32_t>(std::clamp<int64_t>(health, 1, std::numeric_limits<int32_t>::max()));
}

std::string ToString(HealthMergeType healthMergeType) {
    switch (healthMergeType) {
        case HealthMergeType::Sum:
            return "Sum";
        case HealthMergeType::SumPlusOne:
            return "SumPlusOne";
        case HealthMergeType::First:
            return "First";
        case HealthMergeType::FirstMinusOne:
            return "FirstMinusOne";
        case HealthMergeType::FirstPlusOne:
            return "FirstPlusOne";
    }
    return std::to_string(static_cast<int32_t>(healthMergeType));
}
