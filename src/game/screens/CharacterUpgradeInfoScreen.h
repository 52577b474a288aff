#pragma once
// The table of every level of the character shown on the character screen: level, health, gold
// item strength and the price of the next step, with an arrow at the character's level.
#include <vector>

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "game/ui/RefreshableScreen.h"

class CharacterUpgradeInfoScreen : public Component, public RefreshableScreen {
public:
    static constexpr int numberOfRows = 15;

    SceneObject* characterName = nullptr;
    SceneObject* characterSprite = nullptr;
    SceneObject* arrowToCurrentLevel = nullptr;
    // One text object per level row, 15 each.
    std::vector<SceneObject*> arrayOfUpgradePriceValues;
    std::vector<SceneObject*> arrayOfLevelValues;
    std::vector<SceneObject*> arrayOfHealthValues;
    std::vector<SceneObject*> arrayOfRecipeValues;

    // The screen switcher calls it on arrival.
    void RefreshPanel();
    void RefreshScreen() override { RefreshPanel(); }
    void BackButtonPressed();
};
