#pragma once
// A board direction. UP is row + 1, DOWN row - 1, LEFT column - 1, RIGHT column + 1.
#include <cstdint>

enum class Direction : int32_t { NULL_ = 0, UP = 1, DOWN = 2, LEFT = 3, RIGHT = 4 };

const char* DirectionName(Direction direction);
