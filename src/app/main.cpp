// gloamvat: the game in a window.
#include "game/battle/LevelData.h"
#include "game/presentation/NamesHolder.h"
#include "game/scene/GameScene.h"
#include "game/ui/MenuManager.h"
#include "platform/sdl/SdlGame.h"

int main(int argc, char** argv) {
    return RunSdlGame(argc, argv, LevelData::numberOfLevels, [](const SdlGameOptions& options) {
        GameScene::Build();
        // `--battle LEVEL` starts straight in a battle, as a level button would.
        if (options.battleLevel >= 0)
            if (MenuManager* menus = MenuManager::Instance(); menus && NamesHolder::Instance()) {
                menus->chosenLevelID = options.battleLevel;
                menus->SwitchScreenToThis(NamesHolder::Instance()->battleScreen, false, Direction::NULL_);
            }
    });
}
