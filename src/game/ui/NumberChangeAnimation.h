#pragma once
// Makes a number text count from one value to another, at most 0.015 s per unit, so a small
// gain ticks up quickly and a large one takes the whole time it was given.
#include <cstdint>

#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "game/core/SingletonMono.h"

class NumberChangeAnimation : public SingletonMono<NumberChangeAnimation> {
public:
    static constexpr float maximumTimePerUnit = 0.015f;

    // Starts a count on the object's text and gives, in `timeItTookToAnimate`, how long it will
    // run after the start delay. A missing text object is logged and nothing counts.
    void ChangeTextForThisTextObjectFromTo(SceneObject* textObject, int32_t startingValue, int32_t endValue,
                                           float startDelay, float timeToChangeAllValues, bool popTextAtTheEnd,
                                           float& timeItTookToAnimate);
    // The running time of a count of that size (without its start delay).
    static float TimeToCount(int32_t startingValue, int32_t endValue, float timeToChangeAllValues);

private:
    Routine Count(ObjectRef textObject, int32_t startingValue, int32_t endValue, float startDelay, float duration,
                  bool popTextAtTheEnd);
};
