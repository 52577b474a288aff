// gloamvat: the game in a window.
#include <cstdio>
#include <optional>

#include "game/battle/LevelData.h"
#include "game/items/ItemType.h"
#include "game/localisation/Languages.h"
#include "game/presentation/NamesHolder.h"
#include "game/progression/GameData.h"
#include "game/scene/GameScene.h"
#include "game/screens/ItemInfoPanel.h"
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
                if (options.screenName.empty()) menus->SwitchScreenToThis(names->mainMenuScreen, false, Direction::NULL_);
            } else {
                std::fprintf(stderr, "gloamvat: no language '%s'\n", options.language.c_str());
            }
        }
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
        // `--item TYPE` opens the item information panel over the screen, as tapping its picture would.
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
        // `--battle LEVEL` starts straight in a battle, as a level button would.
        if (options.battleLevel >= 0) {
            menus->chosenLevelID = options.battleLevel;
            menus->SwitchScreenToThis(names->battleScreen, false, Direction::NULL_);
        }
    });
}
