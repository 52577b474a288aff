#pragma once
// A rectangle of the world, as what an object draws or takes presses in covers it.
struct WorldBounds {
    float left = 0, right = 0, bottom = 0, top = 0;
    bool found = false;  // false when the object draws nothing that has a size
};
