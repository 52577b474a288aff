/*
 * Turns a distance from a safe-area edge into the object's local y, counted from the screen's
 * centre. The shared ScreenParameters must be filled before Place reads them, so OnEnable
 * initialises them first. Update places again on every call, so a changed edge or distance takes
 * effect without switching the object off and on.
 */
#include "game/presentation/SafeAreaAnchor.h"

#include "engine/Screen.h"
#include "engine/SceneObject.h"
#include "game/presentation/ScreenParameters.h"

void SafeAreaAnchor::Place() {
    Vector3 local = gameObject()->localPosition;
    // With the safe edge 5 units from the centre and a distance of 0.3, the top gives 5 - 0.3 =
    // 4.7 and the bottom 0.3 - 5 = -4.7.
    local.y = edge == Edge::Top ? ScreenParameters::distanceFromTheCenterOfTheScreenToTheTopOfSafeAreaInWorldPoints - distance
                                : distance - ScreenParameters::distanceFromTheCenterOfTheScreenToTheBottomOfSafeAreaInWorldPoints;
    gameObject()->localPosition = local;
}

void SafeAreaAnchor::OnEnable() {
    ScreenParameters::Initialize();
    screenWidth_ = Screen::width();
    screenHeight_ = Screen::height();
    Place();
}

void SafeAreaAnchor::Update() {
    if (Screen::width() != screenWidth_ || Screen::height() != screenHeight_) {
        ScreenParameters::Initialize();
        screenWidth_ = Screen::width();
        screenHeight_ = Screen::height();
    }
    Place();
}
