/*
 * Draws the character menu from the player data and changes that data when its buttons are
 * pressed. The arrow, select and upgrade handlers share one path: ShownCharacterID gives a valid
 * index, the handler checks its limits and writes to GameData, and RefreshScreen then redraws from
 * what was stored. The widgets are therefore output only, and no decision is read back from them.
 * A change to GameData has to come before the refresh, or the screen would show the old values.
 * The remaining handlers open the item panel or move to another menu screen.
 */
#include "game/screens/CharacterSelectionScreen.h"

#include <string>

#include "engine/Log.h"
#include "game/core/AnimationCalls.h"
#include "game/core/EntryOr.h"
#include "game/presentation/NamesHolder.h"
#include "game/presentation/PrefabsAndTextures.h"
#include "game/localisation/ScreenElements.h"
#include "game/progression/AchievementLogic.h"
#include "game/progression/CharacterData.h"
#include "game/progression/GameData.h"
#include "game/screens/GoldAndGemsPanel.h"
#include "game/screens/ItemInfoPanel.h"
#include "game/ui/MenuManager.h"

namespace {
using UI = ScreenElements;
}  // namespace

// Works on a reference to the stored ID, so a bad value is repaired in GameData itself and later
// calls find it valid. With 6 characters, a stored 9 and character 2 selected, it stores and
// returns 2; if the selected ID were -1 it would store 0.
int32_t CharacterSelectionScreen::ShownCharacterID(GameData& data, int32_t numberOfCharacters) {
    int32_t& shown = data.IDofCharacterThatIsActiveInCharacterMenu;
    if (shown >= 0 && shown < numberOfCharacters) return shown;
    Log::Write("ERROR! the character shown in the character menu does not exist: " + std::to_string(shown));
    shown = data.characterSelected >= 0 && data.characterSelected < numberOfCharacters ? data.characterSelected : 0;
    return shown;
}

int32_t CharacterSelectionScreen::LevelOfCharacter(const GameData& data, int32_t characterID) {
    return EntryOr(data.characterLevel, characterID, 0);
}

// Here c is the shown character, l its level counted from 0 and m the level at which upgrading
// ends. Table entries that are not there are drawn as 0, so incomplete player data still gives a
// full screen.
void CharacterSelectionScreen::RefreshScreen() {
    GameData* data = GameData::Instance();
    if (!data) return;
    const int32_t c = ShownCharacterID(*data, numberOfCharacters);
    const int32_t l = LevelOfCharacter(*data, c);
    const int32_t m = EntryOr(data->characterMaxLevel, c, 0);
    const bool unlocked = EntryOr(data->characterUnlocked, c);
    const int32_t health = data->characterHealthValueDependingOnLevel.GetOr(c, l, 0);
    const int32_t strength = data->characterRecipeStrengthDependingOnLevel.GetOr(c, l, 0);
    const std::string nameKey = CharacterData::GetCharacterNameBasedOnID(c);
    PrefabsAndTextures* pictures = PrefabsAndTextures::Instance();

    // 1. Texts and picture.
    UI::SetText(nameText, UI::Translate(nameKey));
    // Levels are stored from 0 but shown from 1: a stored 0 reads as 1.
    UI::SetText(levelText, UI::Translate("level") + " " + std::to_string(l + 1));
    UI::SetText(highScoreText,
                UI::Translate("highscore") + " " + std::to_string(EntryOr(data->characterHighScore, c, 0)));
    if (pictures) UI::SetSprite(characterSprite, pictures->GetSpriteOfCharacterWithThisID(c));
    // 2. Health.
    UI::SetText(healthText, std::to_string(health));
    // 3. Lock: a locked character is drawn faded.
    UI::SetOpacity(characterSprite, unlocked ? 1.0f : 0.2f);
    UI::Show(lockSprite, !unlocked);
    // 4. Gold item.
    if (recipeSprite) {
        std::shared_ptr<const Sprite> sprite = pictures ? pictures->GetSpriteForTheItemOfThisType(CharacterData::GetGoldItemTypeForThisCharacterID(c)) : nullptr;
        UI::SetSprite(recipeSprite, sprite);
        // The height depends on the sprite's pivot: above zero the picture sits at 0, otherwise,
        // or with no sprite, 0.113 lower.
        recipeSprite->localPosition = {0.524f, sprite && sprite->pivot.y > 0 ? 0.0f : -0.113f, -1};
    }
    UI::SetText(recipeValueText, std::to_string(strength));
    // 5. Arrows.
    UI::SetOpacity(leftArrowSprite, c > 0 ? 1.0f : 0.2f);
    // An arrow at the end of the range is faded, not hidden. With 6 characters, c = 5 fades the
    // right one; PressOnRightArrow ignores the press at the same limit.
    UI::SetOpacity(rightArrowSprite, c < numberOfCharacters - 1 ? 1.0f : 0.2f);
    // 6. Select button.
    const bool selected = data->characterSelected == c;
    // An unlocked character shows either the button or the text, never both; a locked one shows
    // neither.
    UI::Show(selectButton, unlocked && !selected);
    UI::Show(selectedText, unlocked && selected);
    // 7. Ability.
    UI::SetText(specialAbilityText, UI::Translate(nameKey + "_ABILITY"));
    UI::Restart(specialAbilityText);
    // 8. Unlock condition.
    if (unlocked) {
        UI::Show(unlockText, false);
    } else {
        UI::SetText(unlockText, UI::Translate("toUnlockGet") + " " +
                                    std::to_string(EntryOr(data->scoreToUnlockCharacter, c, 0)) + " " +
                                    UI::Translate("inTheLevel") + " " +
                                    std::to_string(EntryOr(data->levelToUnlockCharacter, c, 0) + 1));
        // Shown after its text is set, so the text is wrapped as it appears.
        UI::Restart(unlockText);
    }
    // 9. Upgrade group.
    UI::Show(upgradeGroup, unlocked);
    // For a locked character the button and price keep their earlier state, as the whole group is
    // hidden.
    if (unlocked) {
        if (l < m) {
            const int32_t price = data->priceInGoldToUpgradeThisCharacterFromCurrentLevelToNextLevel.GetOr(c, l, 0);
            // Must be shown again explicitly, because a character at its maximum level hides it.
            UI::Show(upgradeButton, true);
            UI::SetText(upgradePriceText, std::to_string(price));
            // Only picks the light or dark look; whether the purchase goes through is decided by
            // SpendGold on the press.
            const bool affordable = data->CanAfford(price);
            UI::Show(buttonLightForeground, affordable);
            UI::Show(buttonDarkForeGround, !affordable);
        } else {
            UI::Show(upgradeButton, false);
        }
    }
    // 10. Upgrade texts.
    std::string healthLine = UI::Translate("characterHealth") + ": " + std::to_string(health);
    std::string recipeLine = UI::Translate("recipe") + ": " + std::to_string(strength);
    // Below the maximum, each line shows the present and the next value, such as 30-> 35; at the
    // maximum there is no next level to look up, so a note is added instead.
    if (l < m) {
        healthLine += "-> " + std::to_string(data->characterHealthValueDependingOnLevel.GetOr(c, l + 1, 0));
        recipeLine += "-> " + std::to_string(data->characterRecipeStrengthDependingOnLevel.GetOr(c, l + 1, 0));
    } else {
        const std::string maximum = " (" + UI::Translate("maxl") + ")";
        healthLine += maximum;
        recipeLine += maximum;
    }
    UI::SetText(upgradeHealthText, healthLine);
    UI::SetText(upgradeRecipeText, recipeLine);
}

void CharacterSelectionScreen::PressOnLeftArrow() {
    GameData* data = GameData::Instance();
    if (!data) return;
    const int32_t c = ShownCharacterID(*data, numberOfCharacters);
    if (c <= 0) return;
    data->IDofCharacterThatIsActiveInCharacterMenu = c - 1;
    RefreshScreen();
}

void CharacterSelectionScreen::PressOnRightArrow() {
    GameData* data = GameData::Instance();
    if (!data) return;
    const int32_t c = ShownCharacterID(*data, numberOfCharacters);
    if (c >= numberOfCharacters - 1) return;
    data->IDofCharacterThatIsActiveInCharacterMenu = c + 1;
    RefreshScreen();
}

void CharacterSelectionScreen::SelectButtonPressed() {
    GameData* data = GameData::Instance();
    if (!data) return;
    const int32_t c = ShownCharacterID(*data, numberOfCharacters);
    if (!EntryOr(data->characterUnlocked, c)) return;
    data->characterSelected = c;
    RefreshScreen();
}

// The order matters: every check comes before SpendGold, and the level rises only once the gold is
// taken, so a refused upgrade changes neither.
void CharacterSelectionScreen::UpgradeButtonPressed() {
    GameData* data = GameData::Instance();
    if (!data) return;
    const int32_t c = ShownCharacterID(*data, numberOfCharacters);
    // The upgrade group is hidden for a locked character; its button must not work either.
    if (!EntryOr(data->characterUnlocked, c) || static_cast<size_t>(c) >= data->characterLevel.size()) return;
    // The size check above makes this direct index valid, and also the write below, which needs a
    // real entry and not a fallback value.
    const int32_t l = data->characterLevel[static_cast<size_t>(c)];
    const int32_t m = EntryOr(data->characterMaxLevel, c, 0);
    if (l >= m) return;
    // The fallback is -1, not 0, so a missing price is told apart from a price of 0 and never
    // becomes a free upgrade.
    const int32_t price = data->priceInGoldToUpgradeThisCharacterFromCurrentLevelToNextLevel.GetOr(c, l, -1);
    if (price < 0) {
        Log::Write("ERROR! no upgrade price for character " + std::to_string(c) + " at level " + std::to_string(l));
        return;
    }
    if (!data->SpendGold(price)) return;
    data->characterLevel[static_cast<size_t>(c)] = l + 1;
    if (AchievementLogic* achievements = AchievementLogic::Instance()) achievements->ThisMuchGoldWasSpentOnUpgrade(price);
    if (GoldAndGemsPanel* gold = GoldAndGemsPanel::Instance()) gold->ShowCorrectGoldTextValue(true, 0);
    StopAndPlayAnimation(upgradeHealthText, "TextPop120");
    StopAndPlayAnimation(upgradeRecipeText, "TextPop120");
    // Comes after the level is stored, so the texts, price and button already describe the new
    // level: going from stored level 2 to 3 shows 4.
    RefreshScreen();
}

void CharacterSelectionScreen::MouseClickOnRecipe() {
    GameData* data = GameData::Instance();
    NamesHolder* names = NamesHolder::Instance();
    // Everything needed is checked before the panel is activated. The lock is not checked, so a
    // locked character's gold item can be looked up too.
    if (!data || !names || !names->itemInfoPanel) return;
    const int32_t c = ShownCharacterID(*data, numberOfCharacters);
    names->itemInfoPanel->SetActive(true);
    if (auto* panel = names->itemInfoPanel->GetComponent<ItemInfoPanel>())
        panel->ShowInfoAboutThisItemType(CharacterData::GetGoldItemTypeForThisCharacterID(c));
}

void CharacterSelectionScreen::ClickOnUpgradeInfoButton() {
    MenuManager::GoTo(&NamesHolder::characterUpgradeInfoScreen);
}

// The button itself plays the menu click.
void CharacterSelectionScreen::BackButtonPress() {
    MenuManager::GoTo(&NamesHolder::mainMenuScreen);
    StopAndPlayAnimation(backMenuButtonHolder, "ReactToPress1");
}
