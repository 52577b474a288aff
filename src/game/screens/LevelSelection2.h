#pragma once
// The second level-selection page: more dungeons and the way back to the first page.
#include <vector>

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "game/ui/RefreshableScreen.h"

class LevelSelection2 : public Component, public RefreshableScreen {
public:
    SceneObject* backMenuHolder = nullptr;
    std::vector<SceneObject*> levelButtonsList;

    void RefreshScreen() override;
    void BackButtonClick();
};
