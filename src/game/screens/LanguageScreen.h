#pragma once
// The language list: one button per language; the highlight sits on the player's language.
// Choosing a language switches to this screen again, which saves and redraws every translated
// text on it in the new language.
#include <vector>

#include "engine/SceneObject.h"
#include "game/core/SingletonMono.h"
#include "game/ui/RefreshableScreen.h"

class LanguageScreen : public SingletonMono<LanguageScreen>, public RefreshableScreen {
public:
    SceneObject* selectionSprite = nullptr;
    // The language buttons' texts, by language ID - 10.
    std::vector<SceneObject*> arrayOfTexts;

    // Moves the highlight to the player's language (the first entry for an ID below 10).
    void RefreshScreen() override;
    void BackButonClicked();
};
