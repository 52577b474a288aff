/*
 * Keeps the installed finder for the movement routines and does the direction arithmetic beside
 * it. The conversions depend on nothing but the direction passed in, so they work before a finder
 * is set.
 */
#include "game/core/BoardMovement.h"

#include <cmath>

#include "engine/Log.h"

namespace {
BoardMovement::Finder finder = nullptr;
bool missingFinderLogged = false;
}  // namespace

void BoardMovement::SetFinder(Finder newFinder) { finder = newFinder; }

BoardMovement* BoardMovement::Find() {
    if (finder) return finder();
    if (!missingFinderLogged) {
        missingFinderLogged = true;
        Log::Write("ERROR! no board movements are installed; board objects do not move");
    }
    return nullptr;
}

Quaternion BoardMovement::GetQuaternionFromDirection(Direction direction) {
    Vector2 v = GetDirectionV2FromDirection(direction);
    // atan2 measures from the positive x axis and 57.29578 turns radians into degrees. Subtracting
    // 90 makes UP the unrotated pose: UP gives 90 - 90 = 0, LEFT 180 - 90 = 90, RIGHT 0 - 90 =
    // -90.
    float angle = std::atan2(v.y, v.x) * 57.29578f - 90.0f;
    return Quaternion::EulerZ(angle);
}

Vector2 BoardMovement::GetDirectionV2FromDirection(Direction direction) {
    switch (direction) {
        case Direction::UP: return {0, 1};
        case Direction::DOWN: return {0, -1};
        case Direction::LEFT: return {-1, 0};
        // NULL_ lands here too and counts as RIGHT, unlike in the two rotations below, which hand
        // NULL_ back.
        default: return {1, 0};
    }
}

Direction BoardMovement::GetDirectionRotated90DegreesCW(Direction direction) {
    switch (direction) {
        case Direction::UP: return Direction::RIGHT;
        case Direction::RIGHT: return Direction::DOWN;
        case Direction::DOWN: return Direction::LEFT;
        case Direction::LEFT: return Direction::UP;
        default: return Direction::NULL_;
    }
}

Direction BoardMovement::GetDirectionRotated90DegreesCCW(Direction direction) {
    switch (direction) {
        case Direction::UP: return Direction::LEFT;
        case Direction::LEFT: return Direction::DOWN;
        case Direction::DOWN: return Direction::RIGHT;
        case Direction::RIGHT: return Direction::UP;
        default: return Direction::NULL_;
    }
}
