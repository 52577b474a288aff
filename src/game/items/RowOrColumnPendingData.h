#pragma once
#include <cstdint>

#include "game/core/Direction.h"

// The one row or column shift requested this turn. RIGHT and LEFT use `row`; UP and DOWN `column`.
struct RowOrColumnPendingData {
    int32_t column;
    int32_t row;
    Direction moveDirection;
    RowOrColumnPendingData(int32_t column_, int32_t row_, Direction direction)
        : column(column_), row(row_), moveDirection(direction) {}
};
