#pragma once
// HealthMergeType: how a merge turns the health of its two ingredients into the result's health.
#include <cstdint>
#include <string>

enum class HealthMergeType : int32_t {
    Sum = 0,
    SumPlusOne = 1,
    First = 2,
    FirstMinusOne = 3,
    FirstPlusOne = 4,
};

// The result's health from the first ingredient's health F and the second's S: Sum F + S,
// SumPlusOne F + S + 1, First F, FirstMinusOne F - 1, FirstPlusOne F + 1, any other value 1.
// Never below 1; a sum beyond the int32 range stays at the largest int32 instead of wrapping.
int32_t HealthOfMergeResult(HealthMergeType healthMergeType, int32_t firstHealth, int32_t secondHealth);

// The value's name ("Sum", ...), or its number for a value outside the enumeration.
std::string ToString(HealthMergeType healthMergeType);
