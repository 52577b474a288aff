/*
 * Shows the price of the shown power's next level and sells it. Refresh only reads the player
 * record; ClickOnUpgradeButton repeats the checks for itself, takes the gold, raises the level and
 * asks the powers screen to refresh. Both take the price from PriceOfTheNextLevel, so the amount
 * shown and the amount charged have one source.
 */
#include "game/screens/UpgradePowers.h"

#include <string>

#include "game/core/AnimationCalls.h"
#include "game/localisation/ScreenElements.h"
#include "game/progression/AchievementLogic.h"
#include "game/progression/GameData.h"
#include "game/screens/GoldAndGemsPanel.h"
#include "game/screens/PowersScreen.h"

namespace {
using UI = ScreenElements;

// The lookup uses the current level, not the one being bought: at level 2 it gives the price of
// going from 2 to 3.
int64_t PriceOfTheNextLevel(const GameData& data, int32_t powerID) {
    return data.priceInGoldToUpgradeThisPowerFromCurrentLevelToNextLevel.GetOr(powerID, PowersScreen::LevelOf(data, powerID), 0);
}
}  // namespace

void UpgradePowers::Refresh() {
    GameData* data = GameData::Instance();
    if (!data) return;
    const int32_t p = PowersScreen::ShownPowerID(*data);
    if (!PowersScreen::IsUnlocked(*data, p)) {
        UI::Show(holder, false);
        return;
    }
    UI::Show(holder, true);
    UI::SetText(strengthText, PowersScreen::ValueLine(*data, p, "strength", true));
    UI::SetText(reloadText, PowersScreen::ValueLine(*data, p, "reload", false));
    const bool canRise = PowersScreen::LevelOf(*data, p) < PowersScreen::MaxLevelOf(*data, p);
    UI::Show(buttonHolder, canRise);
    if (!canRise) return;
    const int64_t price = PriceOfTheNextLevel(*data, p);
    UI::SetText(buttonpriceText, std::to_string(price));
    const bool affordable = data->CanAfford(price);
    UI::Show(buttonLightForeground, affordable);
    UI::Show(buttonDarkForeGround, !affordable);
}

void UpgradePowers::ClickOnUpgradeButton() {
    GameData* data = GameData::Instance();
    if (!data) return;
    const int32_t p = PowersScreen::ShownPowerID(*data);
    if (!PowersScreen::IsUnlocked(*data, p) || static_cast<size_t>(p) >= data->powerLevels.size()) return;
    if (PowersScreen::LevelOf(*data, p) >= PowersScreen::MaxLevelOf(*data, p)) return;
    // Read before the level rises, because the price depends on the current level; the same amount
    // is charged here and reported to the achievements below.
    const int64_t price = PriceOfTheNextLevel(*data, p);
    // The last check, because it takes the gold: no return after it can leave gold spent without a
    // level gained.
    if (!data->SpendGold(price)) return;
    data->powerLevels[static_cast<size_t>(p)] += 1;
    // Gold spent on powers counts towards the upgrades achievement as the characters' does.
    if (AchievementLogic* achievements = AchievementLogic::Instance()) achievements->ThisMuchGoldWasSpentOnUpgrade(price);
    if (GoldAndGemsPanel* gold = GoldAndGemsPanel::Instance()) gold->ShowCorrectGoldTextValue(true, 0);
    StopAndPlayAnimation(strengthText, "TextPop120");
    StopAndPlayAnimation(reloadText, "TextPop120");
    if (PowersScreen* screen = PowersScreen::Instance()) screen->RefreshPowerScreen();
}
