/*
 * Stores this button's language in the game data and then switches to the languages screen. The
 * data is written first, so the switch already finds the new language.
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
    NamesHolder* names = NamesHolder::Instance();
    MenuManager* menus = MenuManager::Instance();
    if (names && menus) menus->SwitchScreenToThis(names->languagesScreen, false, Direction::NULL_);
}
