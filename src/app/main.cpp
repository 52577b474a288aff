// gloamvat: the game in a window.
#include <cstdio>
#include <optional>

#include "game/core/ItemType.h"
#include "game/localisation/Languages.h"
#include "game/presentation/NamesHolder.h"
#include "game/progression/GameData.h"
#include "game/progression/LevelData.h"
#include "game/scene/GameScene.h"
#include "game/screens/GameOverPanel.h"
#include "game/screens/ItemInfoPanel.h"
#include "game/screens/TutorialPanel.h"
#include "game/ui/ApplicationPause.h"
#include "game/ui/MenuManager.h"
#include "platform/sdl/SdlGame.h"

int main(int argc, char** argv) {
    return RunSdlGame(argc, argv, LevelData::numberOfLevels, [](const SdlGameOptions& options) {
        GameScene::Build();
        MenuManager* menus = MenuManager::Instance();
        NamesHolder* names = NamesHolder::Instance();
        if (!menus || !names) return;
        // `--language CODE` plays in that language; the screens built meanwhile are redrawn by the
        // switch below, as after a choice on the language screen.
        if (!options.language.empty()) {
            std::optional<int32_t> language = Languages::LanguageIDFor(options.language);
            if (language && GameData::Instance()) {
                GameData::Instance()->languageID = *language;
                GameData::Instance()->languageWasChangedInMenuBefore = true;
                if (options.screenName.empty() && options.battleLevel < 0)
                    menus->SwitchScreenToThis(names->mainMenuScreen, false, Direction::NULL_);
            } else {
                std::fprintf(stderr, "gloamvat: no language '%s'\n", options.language.c_str());
            }
        }
        // `--battle LEVEL` starts straight in a battle, as a level button would (without the first
        // battle's tutorial, which a new player still gets from the menu). The game-over panel
        // stands over a battle, so showing it starts one too.
        const bool gameOver = options.panelName == "gameOver" || options.panelName == "gameOverHighScore";
        if (options.battleLevel >= 0 || (gameOver && options.screenName.empty())) {
            GameData* data = GameData::Instance();
            bool tutorialDue = data && data->shouldShowTutorial;
            if (data) data->shouldShowTutorial = false;
            menus->chosenLevelID = options.battleLevel >= 0 ? options.battleLevel : 0;
            menus->SwitchScreenToThis(names->battleScreen, false, Direction::NULL_);
            if (data) data->shouldShowTutorial = tutorialDue;
        }
        // `--screen FIELD` opens a screen of the registry, `--show PANEL` a panel over it and
        // `--item TYPE` the item information panel, for looking at them or taking their picture.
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
        } else if (gameOver && names->gameOverPanelHolder) {
            // A sample score, so the picture shows the count-up's end and a best-score line.
            if (auto* panel = names->gameOverPanelHolder->GetComponent<GameOverPanel>())
                panel->PreviewGameOverPanel(12850, menus->chosenLevelID, options.panelName == "gameOverHighScore");
        }
        if (!options.itemName.empty()) {
            std::optional<ItemType> type = ItemTypeFromName(options.itemName);
            ItemInfoPanel* panel = names->itemInfoPanel ? names->itemInfoPanel->GetComponent<ItemInfoPanel>() : nullptr;
            if (type && panel) {
                names->itemInfoPanel->SetActive(true);
                panel->ShowInfoAboutThisItemType(*type);
            } else {
                std::fprintf(stderr, "gloamvat: no item type '%s'\n", options.itemName.c_str());
            }
        }
    }, [] { ApplicationPause::OnApplicationPause(true); });
}
