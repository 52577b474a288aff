// gloamvat in a phone's browser. The page turns its address's parameters into arguments:
// ?battle=N starts straight in a battle, as a level button would (the window build's --battle,
// which also skips the first battle's tutorial: a new player still gets it from the menu);
// ?probe lets the page's tests read the game through gloamvat_probe.
#include <cstdio>
#include <cstdlib>
#include <string>

#include <emscripten.h>

#include "app/web/WebProbe.h"
#include "game/localisation/TranslationData.h"
#include "game/presentation/NamesHolder.h"
#include "game/progression/GameData.h"
#include "game/scene/GameScene.h"
#include "game/ui/ApplicationPause.h"
#include "game/ui/MenuManager.h"
#include "platform/web/WebGame.h"

// The player's language (its ID), for the page's own words: the notice to turn the phone and,
// on the next visit, the loading screen speak it too.
extern "C" EMSCRIPTEN_KEEPALIVE int gloamvat_language() { return TranslationData::CurrentLanguageID(); }

int main(int argc, char** argv) {
    int battleLevel = -1;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--battle" && i + 1 < argc) {
            char* end = nullptr;
            long level = std::strtol(argv[++i], &end, 10);
            if (*end || level < 0 || level > 59) {
                std::fprintf(stderr, "gloamvat: battle takes a level from 0 to 59; starting at the menu\n");
                continue;
            }
            battleLevel = static_cast<int>(level);
        } else if (arg == "--probe") {
            WebProbe::Enable(true);
        } else {
            std::fprintf(stderr, "gloamvat: unknown page parameter '%s' left alone\n", arg.c_str());
        }
    }
    return RunWebGame(
        [battleLevel] {
            GameScene::Build();
            if (battleLevel >= 0)
                if (MenuManager* menus = MenuManager::Instance(); menus && NamesHolder::Instance()) {
                    GameData* data = GameData::Instance();
                    bool tutorialDue = data && data->shouldShowTutorial;
                    if (data) data->shouldShowTutorial = false;
                    menus->chosenLevelID = battleLevel;
                    menus->SwitchScreenToThis(NamesHolder::Instance()->battleScreen, false, Direction::NULL_);
                    if (data) data->shouldShowTutorial = tutorialDue;
                }
        },
        [] { ApplicationPause::OnApplicationPause(true); });
}
