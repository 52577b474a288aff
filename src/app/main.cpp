// gloamvat: the game in a window.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/battle/BattleData.h"
#include "game/presentation/NamesHolder.h"
#include "game/progression/GameData.h"
#include "game/scene/GameScene.h"
#include "game/screens/TutorialPanel.h"
#include "game/ui/MenuManager.h"
#include "platform/sdl/SdlGame.h"

int main(int argc, char** argv) {
    // `--battle LEVEL` starts straight in a battle, as a level button would (without the first
    // battle's tutorial, which a new player still gets from the menu). `--screen FIELD` opens a
    // screen of the registry and `--show tutorial|quitToMenu|quitGame` a panel over it, for
    // looking at them.
    std::vector<char*> rest{argv[0]};
    int battleLevel = -1;
    std::string screenField, panel;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--screen" && i + 1 < argc) {
            screenField = argv[++i];
        } else if (arg == "--show" && i + 1 < argc) {
            panel = argv[++i];
            if (panel != "tutorial" && panel != "quitToMenu" && panel != "quitGame") {
                std::fprintf(stderr, "gloamvat: --show takes tutorial, quitToMenu or quitGame\n");
                return 2;
            }
        } else if (arg == "--battle" && i + 1 < argc) {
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
    return RunSdlGame(static_cast<int>(rest.size()) - 1, rest.data(), [battleLevel, screenField, panel] {
        GameScene::Build();
        MenuManager* menus = MenuManager::Instance();
        NamesHolder* names = NamesHolder::Instance();
        if (!menus || !names) return;
        if (battleLevel >= 0) {
            GameData* data = GameData::Instance();
            bool tutorialDue = data && data->shouldShowTutorial;
            if (data) data->shouldShowTutorial = false;
            menus->chosenLevelID = battleLevel;
            menus->SwitchScreenToThis(names->battleScreen, false, Direction::NULL_);
            if (data) data->shouldShowTutorial = tutorialDue;
        }
        if (!screenField.empty()) {
            SceneObject* screen = nullptr;
            for (const auto& entry : names->Screens())
                if (screenField == entry.field) screen = entry.object;
            if (screen) menus->SwitchScreenToThis(screen, false, Direction::NULL_);
            else std::fprintf(stderr, "gloamvat: no screen '%s' in the registry\n", screenField.c_str());
        }
        if (panel == "tutorial") {
            if (TutorialPanel* tutorial = TutorialPanel::Instance()) tutorial->ShowTutorialWhenTheTutorialButtonIsPressedinTheMainMenu();
        } else if (panel == "quitToMenu" && names->battleScreenQuitToMenuPanel) {
            names->battleScreenQuitToMenuPanel->SetActive(true);
        } else if (panel == "quitGame" && names->mainMenuScreenQuitGamePanel) {
            names->mainMenuScreenQuitGamePanel->SetActive(true);
        }
    });
}
