/*
 * Gives a direction's name; NULL_ and a value outside the enum both read "NULL".
 */
#include "game/core/Direction.h"

const char* DirectionName(Direction direction) {
    switch (direction) {
        case Direction::UP: return "UP";
        case Direction::DOWN: return "DOWN";
        case Direction::LEFT: return "LEFT";
        case Direction::RIGHT: return "RIGHT";
        default: return "NULL";
    }
}
