#pragma once
// One row of the achievements list: a check box and the achievement's text.
#include <cstdint>

#include "engine/Component.h"
#include "engine/SceneObject.h"

class AchievementMenuElement : public Component {
public:
    SceneObject* checkBoxSpriteObject = nullptr;
    SceneObject* textObject = nullptr;

    // A completed achievement shows a full box, an open one an empty box, each in its colour.
    void ShowAchievementWithThisID(int32_t achievementID);
};
