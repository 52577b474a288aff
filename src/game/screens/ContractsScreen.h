#pragma once
// The contracts screen: one level at a time (chosen with the five level buttons), its contract
// monster, the kills counted against the number required, and the button that collects the
// reward once the contract is complete, which draws the level's next contract.
#include <cstdint>
#include <vector>

#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "game/ui/RefreshableScreen.h"
#include "game/core/SingletonMono.h"

class ContractsScreen : public SingletonMono<ContractsScreen>, public RefreshableScreen {
public:
    SceneObject* itemSpriteObject = nullptr;
    SceneObject* itemShadowSpriteObject = nullptr;
    SceneObject* rewardGroup = nullptr;
    SceneObject* rewardProgressTextObject = nullptr;
    SceneObject* rewardPriceText = nullptr;
    SceneObject* getRewardButtonColorBackground = nullptr;
    SceneObject* rewardButton = nullptr;
    SceneObject* discoverRecipeText = nullptr;
    // One per level button, levels 0 to 4.
    std::vector<SceneObject*> levelNumberArray;
    std::vector<SceneObject*> levelLockArray;
    SceneObject* levelSelectionSprite = nullptr;

    // The level row, then the selected level's contract (drawn first if the level has none).
    void RefreshScreen() override;
    void PressGetRewardButton();
    // Opens the item information panel for the contract monster once its recipe is discovered.
    void ClickOntheItem();
    void ContractsScreenLevelId0Press();
    void ContractsScreenLevelId1Press();
    void ContractsScreenLevelId2Press();
    void ContractsScreenLevelId3Press();
    void ContractsScreenLevelId4Press();
    void BackButtonPressed();

    int32_t SelectedLevelID() const { return selectedLevelID; }

private:
    void PressOnLevel(int32_t levelID);
    void RefreshLevelRow();
    void RefreshContract();
    void RefreshRewardTexts();
    Routine RefreshScreenAfterDelay(float delay);

    int32_t selectedLevelID = 0;  // not saved
};
