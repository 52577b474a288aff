// gloamvat: the game in a window.
#include <cstdio>

#include "game/battle/LevelData.h"
#include "game/presentation/NamesHolder.h"
#include "game/scene/GameScene.h"
#include "game/ui/MenuManager.h"
#include "platform/sdl/SdlGame.h"

int main(int argc, char** argv) {
    return RunSdlGame(argc, argv, LevelData::numberOfLevels, [](const SdlGameOptions& options) {
        GameScene::Build();
        MenuManager* menus = MenuManager::Instance();
        NamesHolder* names = NamesHolder::Instance();
        if (!menus || !names) return;
        // `--screen NAME` starts on the screen of that registry field (to look at one screen, or take
        // its picture).
        if (!options.screenName.empty()) {
            SceneObject* target = nullptr;
            for (const auto& screen : names->Screens())
                if (options.screenName == screen.field) target = screen.object;
            if (target)
                menus->SwitchScreenToThis(target, false, Direction::NULL_);
            else
                std::fprintf(stderr, "gloamvat: no screen named '%s'\n", options.screenName.c_str());
        }
        // `--battle LEVEL` starts straight in a battle, as a level button would.
        if (options.battleLevel >= 0) {
            menus->chosenLevelID = options.battleLevel;
            menus->SwitchScreenToThis(names->battleScreen, false, Direction::NULL_);
        }
    });
}
