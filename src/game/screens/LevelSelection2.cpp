#include "game/screens/LevelSelection2.h"

#include "engine/Preferences.h"
#include "game/core/AnimationCalls.h"
#include "game/presentation/NamesHolder.h"
#include "game/screens/LevelSelection.h"
#include "game/ui/MenuManager.h"

void LevelSelection2::RefreshScreen() { LevelSelection::RefreshLevelButtons(levelButtonsList); }

void LevelSelection2::BackButtonClick() {
    Preferences::SetInt("lastDungeonScreen", 0);
    Preferences::Save();
    MenuManager* menus = MenuManager::Instance();
    NamesHolder* names = NamesHolder::Instance();
    if (menus && names) menus->SwitchScreenToThis(names->levelSelectionScreen, true, Direction::NULL_);
    StopAndPlayAnimation(backMenuHolder, "ReactToPress1");
}
