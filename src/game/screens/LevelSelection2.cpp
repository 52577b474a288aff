/*
 * Redraws the second page's buttons with the first page's helper and handles the way back.
 */
#include "game/screens/LevelSelection2.h"

#include "engine/Preferences.h"
#include "game/core/AnimationCalls.h"
#include "game/presentation/NamesHolder.h"
#include "game/screens/LevelSelection.h"
#include "game/ui/MenuManager.h"

void LevelSelection2::RefreshScreen() { LevelSelection::RefreshLevelButtons(levelButtonsList); }

void LevelSelection2::BackButtonClick() {
    // With 0 stored, the main menu's play button opens the first page again.
    Preferences::SetInt("lastDungeonScreen", 0);
    Preferences::Save();
    MenuManager::GoTo(&NamesHolder::levelSelectionScreen);
    StopAndPlayAnimation(backMenuHolder, "ReactToPress1");
}
