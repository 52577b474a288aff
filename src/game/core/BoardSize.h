#pragma once
// The battle board: 5 columns (0 at the left) by 6 rows (0 at the bottom). Every board walk uses
// these bounds; a coordinate outside them is a legal lookup that finds nothing.
#include <cstdint>

namespace BoardSize {
constexpr int32_t columns = 5;
constexpr int32_t rows = 6;

constexpr bool Contains(int32_t column, int32_t row) { return column >= 0 && column < columns && row >= 0 && row < rows; }
}  // namespace BoardSize
