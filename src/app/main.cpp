// gloamvat: the game in a window.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/battle/BattleData.h"
#include "game/presentation/NamesHolder.h"
#include "game/scene/GameScene.h"
#include "game/ui/ApplicationPause.h"
#include "game/ui/MenuManager.h"
#include "platform/sdl/SdlGame.h"

int main(int argc, char** argv) {
    // `--battle LEVEL` starts straight in a battle, as a level button would.
    std::vector<char*> rest{argv[0]};
    int battleLevel = -1;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--battle" && i + 1 < argc) {
            char* end = nullptr;
            long level = std::strtol(argv[++i], &end, 10);
            if (*end || level < 0 || level > 59) {
                std::fprintf(stderr, "gloamvat: --battle takes a level from 0 to 59\n");
                return 2;
            }
            battleLevel = static_cast<int>(level);
        } else {
            rest.push_back(argv[i]);
        }
    }
    rest.push_back(nullptr);
    return RunSdlGame(static_cast<int>(rest.size()) - 1, rest.data(), [battleLevel] {
        GameScene::Build();
        if (battleLevel >= 0)
            if (MenuManager* menus = MenuManager::Instance(); menus && NamesHolder::Instance()) {
                menus->chosenLevelID = battleLevel;
                menus->SwitchScreenToThis(NamesHolder::Instance()->battleScreen, false, Direction::NULL_);
            }
    }, [] { ApplicationPause::OnApplicationPause(true); });
}
