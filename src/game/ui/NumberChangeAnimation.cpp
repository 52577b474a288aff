/*
 * Counts a number text from one value to another over a computed time. The public call works out
 * the duration, writes the starting value at once and starts a routine that waits out the delay,
 * then rewrites the text from the elapsed time until it lands on the end value.
 */
#include "game/ui/NumberChangeAnimation.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/Animation.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "game/core/AnimationCalls.h"
#include "game/localisation/ScreenElements.h"

float NumberChangeAnimation::TimeToCount(int32_t startingValue, int32_t endValue, float timeToChangeAllValues) {
    // Widened to 64 bits first, since the difference of two int32 values can overflow 32 bits.
    int64_t d = std::llabs(static_cast<int64_t>(endValue) - startingValue);
    if (d == 0) return 0;
    // From 0 to 10 in 1 s, 0.1 s per unit is capped to 0.015, giving 0.15 s; from 0 to 200, 0.005
    // stays and the full 1 s is used.
    float stepTime = std::min(timeToChangeAllValues / static_cast<float>(d), maximumTimePerUnit);
    return stepTime * static_cast<float>(d);
}

void NumberChangeAnimation::ChangeTextForThisTextObjectFromTo(SceneObject* textObject, int32_t startingValue,
                                                             int32_t endValue, float startDelay,
                                                             float timeToChangeAllValues, bool popTextAtTheEnd,
                                                             float& timeItTookToAnimate) {
    // Set before the null check, so the caller gets a duration even when there is no text.
    timeItTookToAnimate = TimeToCount(startingValue, endValue, timeToChangeAllValues);
    if (!textObject) {
        Log::Write("ERROR! text object should not be null!");
        return;
    }
    ScreenElements::SetText(textObject, std::to_string(startingValue));
    StartRoutine(Count(ObjectRef(textObject), startingValue, endValue, startDelay, timeItTookToAnimate, popTextAtTheEnd));
}

Routine NumberChangeAnimation::Count(ObjectRef textObject, int32_t startingValue, int32_t endValue, float startDelay,
                                     float duration, bool popTextAtTheEnd) {
    co_await WaitForSeconds(startDelay);
    const double start = Time::timeAsDouble();
    const int64_t stepsAllowed = std::llabs(static_cast<int64_t>(endValue) - startingValue);
    int64_t steps = 0;
    double elapsed = 0;
    // Equal values give a duration of 0, so the loop is skipped and the division by it is never
    // reached. The step limit can end the loop before the time is up.
    while (elapsed < duration && steps <= stepsAllowed) {
        co_await WaitForSeconds(0.005f);
        SceneObject* object = textObject.get();
        if (!object) co_return;  // the text went away with its panel
        elapsed = Time::timeAsDouble() - start;
        double fraction = std::clamp(elapsed / duration, 0.0, 1.0);
        double value = startingValue + (static_cast<double>(endValue) - startingValue) * fraction;
        ScreenElements::SetText(object, std::to_string(static_cast<int64_t>(std::trunc(value))));
        ++steps;
    }
    SceneObject* object = textObject.get();
    if (!object) co_return;
    // Writes the exact end value, whatever fraction the last step reached.
    ScreenElements::SetText(object, std::to_string(endValue));
    if (popTextAtTheEnd && object->GetComponent<Animation>()) StopAndPlayAnimation(object, "TextPop130");
}
