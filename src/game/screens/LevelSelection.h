#pragma once
// The first level-selection page: its dungeons' buttons, the way back to the main menu and the
// way on to the second page. The page last used is remembered in the "lastDungeonScreen"
// preference, which the main menu's play button follows.
#include <vector>

#include "engine/SceneObject.h"
#include "game/core/SingletonMono.h"
#include "game/ui/RefreshableScreen.h"

class LevelSelection : public SingletonMono<LevelSelection>, public RefreshableScreen {
public:
    SceneObject* backMenuHolder = nullptr;
    SceneObject* forwardMenuHolder = nullptr;
    std::vector<SceneObject*> levelButtonsList;

    void RefreshScreen() override;
    void BackButtonClick();
    void ForwardButtonClick();
    // Redraws every level button of a page, in list order.
    static void RefreshLevelButtons(const std::vector<SceneObject*>& buttons);
};
