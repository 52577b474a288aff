/*
 * Fills the level table of the power last shown on the powers screen. The power's ID, the player's
 * level and the maximum level come from PowersScreen's static helpers, the figures from tables in
 * GameData. RefreshScreen places the top group and then calls RefreshPanel, which hides the cells
 * of all the rows and shows again those the power needs. Levels count from 0 in the data and from
 * 1 on the screen.
 */
#include "game/screens/PowersUpgradeInfo.h"

#include <string>

#include "game/presentation/NamesHolder.h"
#include "game/presentation/PrefabsAndTextures.h"
#include "game/localisation/ScreenElements.h"
#include "game/presentation/ScreenParameters.h"
#include "game/progression/GameData.h"
#include "game/progression/PowerData.h"
#include "game/screens/PowersScreen.h"
#include "game/ui/MenuManager.h"

namespace {
using UI = ScreenElements;
constexpr float kTopMargin = 0.32f;

// An index outside the list gives null instead of a read past its end, so a list with fewer than
// ten entries can be used.
SceneObject* Row(const std::vector<SceneObject*>& texts, int32_t i) {
    return i >= 0 && static_cast<size_t>(i) < texts.size() ? texts[static_cast<size_t>(i)] : nullptr;
}
}  // namespace

void PowersUpgradeInfo::RefreshScreen() {
    if (topGroup)
        topGroup->localPosition = {0, ScreenParameters::distanceFromTheCenterOfTheScreenToTheTopOfSafeAreaInWorldPoints - kTopMargin, 0};
    RefreshPanel();
}

void PowersUpgradeInfo::RefreshPanel() {
    GameData* data = GameData::Instance();
    if (!data) return;
    const int32_t p = PowersScreen::ShownPowerID(*data);
    const int32_t l = PowersScreen::LevelOf(*data, p);
    int32_t m = PowersScreen::MaxLevelOf(*data, p);
    // The table has ten rows; a larger maximum would read past them.
    if (m > numberOfRows - 1) m = numberOfRows - 1;

    if (PrefabsAndTextures* pictures = PrefabsAndTextures::Instance()) UI::SetSprite(powerSprite, pictures->GetSpriteForThisPowerID(p));
    UI::SetText(powerNameText, UI::Translate(PowerData::GetPowerNameBasedOnPowerID(p)));

    // The same cells serve every power, so without this pass the rows above a lower maximum would
    // keep the figures of the power shown before.
    for (int32_t i = 0; i < numberOfRows; ++i)
        for (SceneObject* text : {Row(arrayOfStrengthValues, i), Row(arrayOfPowerValues, i), Row(arrayOfUpgradePriceValues, i),
                                  Row(arrayOfLevelValues, i)})
            UI::Show(text, false);
    // With m = 4, rows 0 to 4 appear, labelled 1 to 5, and prices stand in rows 0 to 3.
    for (int32_t j = 0; j <= m; ++j) {
        UI::Show(Row(arrayOfLevelValues, j), true);
        UI::SetText(Row(arrayOfLevelValues, j), std::to_string(j + 1));
        UI::Show(Row(arrayOfStrengthValues, j), true);
        UI::SetText(Row(arrayOfStrengthValues, j), std::to_string(data->powerStrengthBasedOnPowerLevel.GetOr(p, j, 0)));
        UI::Show(Row(arrayOfPowerValues, j), true);
        UI::SetText(Row(arrayOfPowerValues, j), std::to_string(data->powerReloadBasedOnPowerLevel.GetOr(p, j, 0)));
        // The top level has no next step to pay for.
        if (j < m) {
            UI::Show(Row(arrayOfUpgradePriceValues, j), true);
            UI::SetText(Row(arrayOfUpgradePriceValues, j),
                        std::to_string(data->priceInGoldToUpgradeThisPowerFromCurrentLevelToNextLevel.GetOr(p, j, 0)));
        }
    }
    // The arrow takes its height from the strength cell of the player's level, so it follows the
    // rows if their layout changes. A level outside the shown rows leaves it where it was.
    if (arrowToCurrentLevel && l >= 0 && l <= m)
        if (SceneObject* strength = Row(arrayOfStrengthValues, l)) arrowToCurrentLevel->localPosition = {0, strength->localPosition.y - 0.05f, 0};
}

void PowersUpgradeInfo::BackButtonPressed() {
    MenuManager::GoTo(&NamesHolder::powersScreen);
}
