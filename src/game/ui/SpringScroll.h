#pragma once
// One frame of a list that the finger drags up and down between two springs: the top spring
// pulls a list dragged below its resting place back up, the bottom one pulls the list's end back
// once it has been dragged past the lowest point it may reach. The recipe book and the
// achievements scroll this way.
#include <algorithm>

#include "engine/Input.h"
#include "game/presentation/ScreenParameters.h"

struct SpringScroll {
    float top = 0;           // the list's resting place, in world units
    float lowestEnd = 0;     // how far below the screen's centre its last row may stay
    float length = 0;        // the list's length, in world units
    float springSpeed = 0;   // world units per second that a spring moves the list

    // Moves `y` (the list's position) by the finger's travel since `lastPointer` while dragging,
    // then by the springs, and remembers the pointer for the next frame.
    float Step(float y, float frameTime, bool dragging, Vector3& lastPointer) const {
        if (dragging) {
            const Vector3 pointer = Input::mousePosition();
            if (ScreenParameters::numberOfPixelsInOneWorldPoint > 0)
                y += (pointer.y - lastPointer.y) / ScreenParameters::numberOfPixelsInOneWorldPoint;
            lastPointer = pointer;
        }
        if (y < top) y = std::min(y + springSpeed * frameTime, top);
        if (y >= top && y - length > lowestEnd) {
            // A list shorter than the screen rests at the top; pulling it further down would only
            // make the top spring push it back up the next frame, and the list would shake.
            y = std::max({y - springSpeed * frameTime, lowestEnd + length, top});
        }
        return y;
    }
};
