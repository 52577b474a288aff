/*
 * Derives the shared static measures from the camera's half-height in world units and the screen's
 * height in pixels. The pixel-to-unit ratio comes first, because the safe-area inset is converted
 * with it.
 */
#include "game/presentation/ScreenParameters.h"

#include "engine/Camera.h"
#include "engine/Screen.h"

void ScreenParameters::Initialize() {
    Camera* camera = Camera::main();
    float h = camera ? camera->pixelHeight() : static_cast<float>(Screen::height());
    float s = camera ? camera->orthographicSize : 5.0f;
    // The size is a divisor below, so zero or a negative size falls back to the same 5 used when
    // there is no camera.
    if (s <= 0) s = 5.0f;
    // The orthographic size covers half the height: 1920 pixels at size 5 give 960 / 5 = 192
    // pixels per unit.
    numberOfPixelsInOneWorldPoint = h * 0.5f / s;
    distanceFromTheCenterOfTheScreenToTheTopOfTheScreenInWorldPoints = s;
    distanceFromTheCenterOfTheScreenToTheBottomOfTheScreenInWorldPoints = s;
    distanceFromTheCenterOfTheScreenToTheTopOfSafeAreaInWorldPoints = s;
    distanceFromTheCenterOfTheScreenToTheBottomOfSafeAreaInWorldPoints = s;
    safeArea = Screen::safeArea();
    // The safe rectangle's y is read as the inset from the top of the screen.
    howMuchTheSafeRectIsShiftedDownFromTheTopOfTheScreenInPixels = safeArea.y;
    distanceFromTopOfTheScreenToTheTopOfSafeAreaInPixels = safeArea.y;
    distanceFromTopOfTheScreenToTheTopOfSafeAreaInWorldPoints = safeArea.y / numberOfPixelsInOneWorldPoint;
    // Replaces the full half-height set above. A 96 pixel inset at 192 pixels per unit is 0.5
    // units, so 5 becomes 4.5.
    distanceFromTheCenterOfTheScreenToTheTopOfSafeAreaInWorldPoints = s - distanceFromTopOfTheScreenToTheTopOfSafeAreaInWorldPoints;
    distanceFromBottomOfTheScreenToTheBottomOfSafeAreaInPixels = static_cast<float>(Screen::height()) - safeArea.height - safeArea.y;
}
