/*
 * Fills a fixed table with the stats of one character at each of its levels, taking the character
 * from the static helpers of CharacterSelectionScreen and the numbers from GameData. Row index and
 * level index are the same zero-based number, and the four text arrays are read in parallel by it.
 * Nothing is cached, so each refresh rewrites the table from the current data and a changed level
 * or character shows up only after the next one.
 */
#include "game/screens/CharacterUpgradeInfoScreen.h"

#include <string>

#include "game/presentation/NamesHolder.h"
#include "game/presentation/PrefabsAndTextures.h"
#include "game/progression/CharacterData.h"
#include "game/screens/CharacterSelectionScreen.h"
#include "game/progression/GameData.h"
#include "game/ui/MenuManager.h"
#include "game/localisation/ScreenElements.h"

namespace {
using UI = ScreenElements;

// An index outside the array gives null, so an array with fewer entries than numberOfRows is not
// read past its end.
SceneObject* Row(const std::vector<SceneObject*>& texts, int32_t i) {
    return i >= 0 && static_cast<size_t>(i) < texts.size() ? texts[static_cast<size_t>(i)] : nullptr;
}
}  // namespace

void CharacterUpgradeInfoScreen::RefreshPanel() {
    GameData* data = GameData::Instance();
    if (!data) return;
    CharacterSelectionScreen* screen = CharacterSelectionScreen::Instance();
    // With no selection screen instance the lookup goes on with a count of 6 characters.
    const int32_t c = CharacterSelectionScreen::ShownCharacterID(*data, screen ? screen->numberOfCharacters : 6);
    const int32_t l = CharacterSelectionScreen::LevelOfCharacter(*data, c);
    // This is the index of the last level, not a count: with m = 4, rows 0 to 4 are shown as
    // levels 1 to 5 and the rest are hidden. A negative c becomes a huge size_t in the cast, fails
    // the test and gives 0, which leaves a single row.
    const int32_t m = static_cast<size_t>(c) < data->characterMaxLevel.size() ? data->characterMaxLevel[static_cast<size_t>(c)] : 0;

    UI::SetText(characterName, UI::Translate(CharacterData::GetCharacterNameBasedOnID(c)));
    if (PrefabsAndTextures* pictures = PrefabsAndTextures::Instance())
        UI::SetSprite(characterSprite, pictures->GetSpriteOfCharacterWithThisID(c));

    for (int32_t i = 0; i < numberOfRows; ++i) {
        SceneObject* price = Row(arrayOfUpgradePriceValues, i);
        SceneObject* level = Row(arrayOfLevelValues, i);
        SceneObject* health = Row(arrayOfHealthValues, i);
        SceneObject* recipe = Row(arrayOfRecipeValues, i);
        if (i > m) {
            for (SceneObject* text : {price, level, health, recipe}) UI::Show(text, false);
            continue;
        }
        // The price is left out here because its visibility depends on whether a further level
        // follows.
        for (SceneObject* text : {level, health, recipe}) UI::Show(text, true);
        UI::SetText(level, std::to_string(i + 1));
        UI::SetText(health, std::to_string(data->characterHealthValueDependingOnLevel.GetOr(c, i, 0)));
        UI::SetText(recipe, std::to_string(data->characterRecipeStrengthDependingOnLevel.GetOr(c, i, 0)));
        // The top level has no next step to pay for.
        UI::Show(price, i < m);
        if (i < m) UI::SetText(price, std::to_string(data->priceInGoldToUpgradeThisCharacterFromCurrentLevelToNextLevel.GetOr(c, i, 0)));
    }

    // The arrow takes its height from the price text even at the top level, where that text is
    // hidden but keeps its position.
    if (arrowToCurrentLevel && l >= 0 && l < numberOfRows)
        if (SceneObject* price = Row(arrayOfUpgradePriceValues, l))
            arrowToCurrentLevel->localPosition = {0, price->localPosition.y - 0.05f, -10};
}

void CharacterUpgradeInfoScreen::BackButtonPressed() {
    MenuManager::GoTo(&NamesHolder::characterSelectionScreen);
}
