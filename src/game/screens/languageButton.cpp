/*
 * Stores this button's language before going to the languages screen, because SwitchScreenToThis
 * saves the player record as it starts.
 */
#include "game/screens/languageButton.h"

#include "game/presentation/NamesHolder.h"
#include "game/progression/GameData.h"
#include "game/ui/MenuManager.h"

void languageButton::ClickOnThisButton() {
    GameData* data = GameData::Instance();
    if (!data) return;
    data->languageID = thisButtonLanguageID;
    data->languageWasChangedInMenuBefore = true;
    MenuManager::GoTo(&NamesHolder::languagesScreen, false);
}
