/*
 * Writes how many powers are selected, using the powers screen's own count.
 */
#include "game/screens/NumberOfSelectedPowersText.h"

#include <string>

#include "game/localisation/ScreenElements.h"
#include "game/progression/GameData.h"
#include "game/screens/PowersScreen.h"

int32_t NumberOfSelectedPowersText::GetNumberOfSelectedPowers() const {
    GameData* data = GameData::Instance();
    // Without a record the count is 0, so the text starts with "0/3".
    return data ? PowersScreen::NumberOfSelectedPowers(*data) : 0;
}

void NumberOfSelectedPowersText::Refresh() {
    ScreenElements::SetText(textMesh, std::to_string(GetNumberOfSelectedPowers()) + "/3 " + ScreenElements::Translate("selected"));
}
