#pragma once
// The screen and safe-area measures in world units that screens place their elements by.
#include "engine/Math.h"

class ScreenParameters {
public:
    static inline float numberOfPixelsInOneWorldPoint = 0;
    static inline float distanceFromTheCenterOfTheScreenToTheTopOfTheScreenInWorldPoints = 0;
    static inline float distanceFromTheCenterOfTheScreenToTheBottomOfTheScreenInWorldPoints = 0;
    static inline Rect safeArea{};
    static inline float howMuchTheSafeRectIsShiftedDownFromTheTopOfTheScreenInPixels = 0;
    static inline float distanceFromTopOfTheScreenToTheTopOfSafeAreaInPixels = 0;
    static inline float distanceFromTopOfTheScreenToTheTopOfSafeAreaInWorldPoints = 0;
    static inline float distanceFromTheCenterOfTheScreenToTheTopOfSafeAreaInWorldPoints = 0;
    static inline float distanceFromTheCenterOfTheScreenToTheBottomOfSafeAreaInWorldPoints = 0;
    static inline float distanceFromBottomOfTheScreenToTheBottomOfSafeAreaInPixels = 0;

    // Recomputes every value from the main camera and the screen; safe to call any number of times.
    static void Initialize();
};
