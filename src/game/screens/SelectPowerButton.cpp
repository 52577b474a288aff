/*
 * Draws the select button for the power that the powers screen shows, and flips that power's flag
 * in the player record. A press changes only the flag and then asks the powers screen to refresh.
 * The drawing and the press compare the same count with maxSelectedPowers, so a greyed button and
 * a refused press go together.
 */
#include "game/screens/SelectPowerButton.h"

#include "engine/Log.h"
#include "game/localisation/ScreenElements.h"
#include "game/progression/GameData.h"
#include "game/screens/PowersScreen.h"

namespace {
using UI = ScreenElements;
}

int32_t SelectPowerButton::GetNumberOfSelectedPowers() const {
    GameData* data = GameData::Instance();
    return data ? PowersScreen::NumberOfSelectedPowers(*data) : 0;
}

void SelectPowerButton::SetButton() {
    GameData* data = GameData::Instance();
    if (!data) return;
    const int32_t p = PowersScreen::ShownPowerID(*data);
    UI::Show(buttonHolder, PowersScreen::IsUnlocked(*data, p));
    if (PowersScreen::IsSelected(*data, p)) {
        UI::Show(publicGreyForeground, false);
        UI::Show(buttonLightForeground, true);
        UI::SetText(selectText, UI::Translate("deselect"));
        Log::Write("showing deselect");
    } else {
        UI::SetText(selectText, UI::Translate("select"));
        // The shown power is not selected on this branch, so a count of 3 against a maximum of 3
        // leaves no place for it.
        const bool full = GetNumberOfSelectedPowers() >= PowersScreen::maxSelectedPowers;
        UI::Show(publicGreyForeground, full);
        UI::Show(buttonLightForeground, !full);
        Log::Write("showing select");
    }
    UI::Restart(selectText);
}

void SelectPowerButton::PressSelectOrDeselectButton() {
    GameData* data = GameData::Instance();
    if (!data) return;
    const int32_t p = PowersScreen::ShownPowerID(*data);
    // The cast turns a negative ID into a huge number, so this one comparison rejects both ends of
    // the range before the indexing below.
    if (static_cast<size_t>(p) >= data->powerIsSelected.size()) return;
    // A locked power has no select button; a stray press on one changes nothing.
    if (!PowersScreen::IsUnlocked(*data, p)) return;
    if (data->powerIsSelected[static_cast<size_t>(p)])
        data->powerIsSelected[static_cast<size_t>(p)] = false;
    else if (GetNumberOfSelectedPowers() < PowersScreen::maxSelectedPowers)
        data->powerIsSelected[static_cast<size_t>(p)] = true;
    if (PowersScreen* screen = PowersScreen::Instance()) screen->RefreshPowerScreen();
}
