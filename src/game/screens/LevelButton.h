#pragma once
// One dungeon's button on a level-selection page: its name, and either its high score or what it
// takes to unlock it. An unlocked dungeon's button starts a battle there.
#include <cstdint>

#include "engine/Component.h"
#include "engine/SceneObject.h"

class LevelButton : public Component {
public:
    int32_t levelID = 0;
    SceneObject* dungeonNameText = nullptr;
    SceneObject* lockSign = nullptr;
    SceneObject* playSign = nullptr;
    SceneObject* unlockRequirementText = nullptr;
    SceneObject* backgroundSprite = nullptr;

    void ClickOnTheButton();
    // Starts this dungeon's battle.
    void PlayThisLevel();
    void ShowNameAndTexts();
    bool LevelIsUnlocked() const;
};
