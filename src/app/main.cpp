// gloamvat: the game in a window.
#include <cstdio>

#include "game/battle/LevelData.h"
#include "game/presentation/NamesHolder.h"
#include "game/progression/GameData.h"
#include "game/scene/GameScene.h"
#include "game/screens/TutorialPanel.h"
#include "game/ui/MenuManager.h"
#include "platform/sdl/SdlGame.h"

int main(int argc, char** argv) {
    return RunSdlGame(argc, argv, LevelData::numberOfLevels, [](const SdlGameOptions& options) {
        GameScene::Build();
        MenuManager* menus = MenuManager::Instance();
        NamesHolder* names = NamesHolder::Instance();
        if (!menus || !names) return;
        // `--battle LEVEL` starts straight in a battle, as a level button would (without the first
        // battle's tutorial, which a new player still gets from the menu).
        if (options.battleLevel >= 0) {
            GameData* data = GameData::Instance();
            bool tutorialDue = data && data->shouldShowTutorial;
            if (data) data->shouldShowTutorial = false;
            menus->chosenLevelID = options.battleLevel;
            menus->SwitchScreenToThis(names->battleScreen, false, Direction::NULL_);
            if (data) data->shouldShowTutorial = tutorialDue;
        }
        // `--screen FIELD` opens a screen of the registry and `--show PANEL` a panel over it, for
        // looking at them or taking their picture.
        if (!options.screenName.empty()) {
            SceneObject* screen = nullptr;
            for (const auto& entry : names->Screens())
                if (options.screenName == entry.field) screen = entry.object;
            if (screen)
                menus->SwitchScreenToThis(screen, false, Direction::NULL_);
            else
                std::fprintf(stderr, "gloamvat: no screen '%s' in the registry\n", options.screenName.c_str());
        }
        if (options.panelName == "tutorial") {
            if (TutorialPanel* tutorial = TutorialPanel::Instance()) tutorial->ShowTutorialWhenTheTutorialButtonIsPressedinTheMainMenu();
        } else if (options.panelName == "quitToMenu" && names->battleScreenQuitToMenuPanel) {
            names->battleScreenQuitToMenuPanel->SetActive(true);
        } else if (options.panelName == "quitGame" && names->mainMenuScreenQuitGamePanel) {
            names->mainMenuScreenQuitGamePanel->SetActive(true);
        }
    });
}
