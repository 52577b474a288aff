#include "game/screens/UnlockPowerGroup.h"

#include <string>

#include "game/presentation/ScreenElements.h"
#include "game/progression/GameData.h"
#include "game/screens/PowersScreen.h"

namespace {
using UI = ScreenElements;

int32_t At(const std::vector<int32_t>& values, int32_t index) {
    return index >= 0 && static_cast<size_t>(index) < values.size() ? values[static_cast<size_t>(index)] : 0;
}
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
    UI::SetText(unlockTextObject, UI::Translate("toUnlockGet") + " " + std::to_string(At(data->scoreToUnlockPower, p)) + " " +
                                      UI::Translate("inTheLevel") + " " + std::to_string(At(data->levelToUnlockPower, p) + 1));
}
