/*
 * Redraws the first page's level buttons and handles the ways to the main menu and to the second
 * page.
 */
#include "game/screens/LevelSelection.h"

#include "engine/Preferences.h"
#include "game/core/AnimationCalls.h"
#include "game/presentation/NamesHolder.h"
#include "game/screens/LevelButton.h"
#include "game/ui/MenuManager.h"

// Static, so the second page can draw its own list with it. Null objects and objects without a
// LevelButton are skipped.
void LevelSelection::RefreshLevelButtons(const std::vector<SceneObject*>& buttons) {
    for (SceneObject* object : buttons)
        if (auto* button = object ? object->GetComponent<LevelButton>() : nullptr) button->ShowNameAndTexts();
}

void LevelSelection::RefreshScreen() { RefreshLevelButtons(levelButtonsList); }

void LevelSelection::BackButtonClick() {
    MenuManager::GoTo(&NamesHolder::mainMenuScreen, true, Direction::UP);
    StopAndPlayAnimation(backMenuHolder, "ReactToPress1");
}

void LevelSelection::ForwardButtonClick() {
    // With 1 stored, the main menu's play button opens the second page next time.
    Preferences::SetInt("lastDungeonScreen", 1);
    Preferences::Save();
    MenuManager::GoTo(&NamesHolder::levelSelectionScreen2);
    StopAndPlayAnimation(forwardMenuHolder, "ReactToPress1");
}
