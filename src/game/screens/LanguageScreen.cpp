/*
 * Moves the highlight onto the text that stands for the player's language, and leads back to the
 * preferences screen.
 */
#include "game/screens/LanguageScreen.h"

#include <string>

#include "engine/Log.h"
#include "game/presentation/NamesHolder.h"
#include "game/progression/GameData.h"
#include "game/ui/MenuManager.h"

void LanguageScreen::RefreshScreen() {
    GameData* data = GameData::Instance();
    if (!data || !selectionSprite || arrayOfTexts.empty()) return;
    // IDs start at 10: ID 12 gives index 2, the third text, while ID 3 gives -7 and is raised to
    // 0.
    int32_t index = data->languageID - 10;
    if (index < 0) index = 0;
    if (static_cast<size_t>(index) >= arrayOfTexts.size()) {
        Log::Write("ERROR! no language button for language " + std::to_string(data->languageID));
        return;
    }
    SceneObject* text = arrayOfTexts[static_cast<size_t>(index)];
    if (!text) return;
    Vector3 place = text->position();
    // The highlight keeps its own depth and takes only x and y from the text.
    place.z = selectionSprite->position().z;
    selectionSprite->SetPosition(place);
}

void LanguageScreen::BackButonClicked() {
    MenuManager::GoTo(&NamesHolder::preferencesScreen);
}
