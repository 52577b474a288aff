/*
 * Writes the unlock condition of the shown power, or hides the line once that power is unlocked.
 */
#include "game/screens/UnlockPowerGroup.h"

#include <string>

#include "game/core/EntryOr.h"
#include "game/localisation/ScreenElements.h"
#include "game/progression/GameData.h"
#include "game/screens/PowersScreen.h"

namespace {
using UI = ScreenElements;
}  // namespace

void UnlockPowerGroup::Refresh() {
    GameData* data = GameData::Instance();
    if (!data) return;
    const int32_t p = PowersScreen::ShownPowerID(*data);
    if (PowersScreen::IsUnlocked(*data, p)) {
        UI::Show(unlockTextObject, false);
        return;
    }
    UI::Show(unlockTextObject, true);
    // The stored level counts from 0, so a score of 70 with a stored level of 1 puts 70 and 2
    // between the translated words.
    UI::SetText(unlockTextObject, UI::Translate("toUnlockGet") + " " +
                                      std::to_string(EntryOr(data->scoreToUnlockPower, p)) + " " +
                                      UI::Translate("inTheLevel") + " " +
                                      std::to_string(EntryOr(data->levelToUnlockPower, p) + 1));
}
