#pragma once
// The achievements list: one row per achievement in a column that the player drags up and down;
// released, it springs back so that its top stays at the top of the safe area and its end does
// not rise more than 1.4 units above the bottom of the safe area.
#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "game/ui/RefreshableScreen.h"
#include "game/core/SingletonMono.h"

class AchievementsScreen : public SingletonMono<AchievementsScreen>, public RefreshableScreen {
public:
    SceneObject* backButtonHolder = nullptr;
    SceneObject* achievementsAndTitleHolder = nullptr;
    SceneObject* achievementsHolder = nullptr;
    std::vector<SceneObject*> listOfAchievements;
    float currentYPositionOfTheAchievementsRectangleInWorldPoints = 0;
    bool isMovingAchievementsUpOrDown = false;
    // Pointer position (pixels) at the last frame of a drag.
    Vector3 initialTouchPosition;

    static constexpr float rowHeight = 0.65f;
    static constexpr float firstRowOffset = 0.6f;
    static constexpr float springSpeed = 10.0f;  // world units per second

    // Rebuilds the rows from the row template and places the back button and the list.
    void RefreshScreen() override;
    // Press and release on the screen's large drag area.
    void MouseDownOnBigItemsColldier();
    void MouseUpOnBigItemsCollider();
    void BackButtonPressed();

    // One frame of the scrolling with this frame time (the frame tick calls it).
    void MoveAchievementsList(float frameTime);

protected:
    void Update() override;
};
