#pragma once
// The level table of the power shown on the powers screen: strength, reload and the price of
// the next step for every level, with an arrow at the level the player has.
#include <vector>

#include "engine/SceneObject.h"
#include "game/core/SingletonMono.h"
#include "game/ui/RefreshableScreen.h"

class PowersUpgradeInfo : public SingletonMono<PowersUpgradeInfo>, public RefreshableScreen {
public:
    static constexpr int numberOfRows = 10;

    SceneObject* powerSprite = nullptr;
    SceneObject* arrowToCurrentLevel = nullptr;
    // One text object per level row.
    std::vector<SceneObject*> arrayOfStrengthValues;
    std::vector<SceneObject*> arrayOfPowerValues;  // the reload values
    std::vector<SceneObject*> arrayOfUpgradePriceValues;
    // The level numbers of the rows, shown with the values.
    std::vector<SceneObject*> arrayOfLevelValues;
    SceneObject* powerNameText = nullptr;
    // The back button, kept at the top of the safe area.
    SceneObject* topGroup = nullptr;

    void RefreshPanel();
    void RefreshScreen() override;
    void BackButtonPressed();
};
