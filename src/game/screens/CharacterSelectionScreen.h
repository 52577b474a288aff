#pragma once
// The character screen: browse the six characters with the arrows, see each one's level, high
// score, health, gold item and ability, select an unlocked one for battle and upgrade it with
// gold. Everything refers to the character shown, IDofCharacterThatIsActiveInCharacterMenu.
#include <cstdint>

#include "engine/SceneObject.h"
#include "game/ui/RefreshableScreen.h"
#include "game/core/SingletonMono.h"

class GameData;

class CharacterSelectionScreen : public SingletonMono<CharacterSelectionScreen>, public RefreshableScreen {
public:
    SceneObject* nameText = nullptr;
    SceneObject* levelText = nullptr;
    SceneObject* highScoreText = nullptr;
    SceneObject* specialAbilityText = nullptr;
    SceneObject* recipeSprite = nullptr;  // the gold item's picture
    SceneObject* recipeValueText = nullptr;
    SceneObject* healthText = nullptr;
    SceneObject* characterSprite = nullptr;
    SceneObject* lockSprite = nullptr;
    SceneObject* leftArrowSprite = nullptr;
    SceneObject* rightArrowSprite = nullptr;
    SceneObject* unlockText = nullptr;
    SceneObject* selectButton = nullptr;
    SceneObject* selectedText = nullptr;
    SceneObject* upgradeGroup = nullptr;
    SceneObject* upgradeButton = nullptr;
    SceneObject* upgradePriceText = nullptr;
    SceneObject* buttonLightForeground = nullptr;
    SceneObject* buttonDarkForeGround = nullptr;
    SceneObject* upgradeHealthText = nullptr;
    SceneObject* upgradeRecipeText = nullptr;
    SceneObject* backMenuButtonHolder = nullptr;
    int32_t numberOfCharacters = 6;

    // Redraws everything for the character shown; the screen switcher calls it on arrival.
    void RefreshScreen() override;
    void PressOnLeftArrow();
    void PressOnRightArrow();
    // Selects the shown character for battle if it is unlocked.
    void SelectButtonPressed();
    // Raises the shown character one level if it is below its maximum and the gold suffices.
    void UpgradeButtonPressed();
    // Opens the item information panel for the shown character's gold item.
    void MouseClickOnRecipe();
    void ClickOnUpgradeInfoButton();
    void BackButtonPress();

    // The shown character; a stored ID outside the characters is logged and replaced by the
    // selected character (or the Knight).
    static int32_t ShownCharacterID(GameData& data, int32_t numberOfCharacters);
    // The shown character's stored level, 0 when the player data has no entry for it.
    static int32_t LevelOfCharacter(const GameData& data, int32_t characterID);
};
