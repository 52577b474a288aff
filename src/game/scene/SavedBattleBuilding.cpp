/*
 * Adds the saved battle's controls to an already built main menu and hands them to one
 * BattleKeeper. The Continue button and the narrower Play button are built inactive on the play
 * button's row, and the give-up question is built inactive on a holder of its own. The keeper
 * receives pointers to these objects, and its own methods are what most of the new buttons call.
 * Once the pointers are in place, the keeper is asked to show the Continue button.
 */
#include "game/scene/SavedBattleBuilding.h"

#include <functional>

#include "engine/Animation.h"
#include "engine/Renderers.h"
#include "game/presentation/NamesHolder.h"
#include "game/scene/PanelBuilding.h"
#include "game/scene/SceneBuilding.h"
#include "game/screens/BattleKeeper.h"
#include "game/screens/MainMenu.h"
#include "game/ui/BackKeyPanel.h"
#include "game/ui/Button.h"

namespace {
const Color kParchment = Color::FromBytes(207, 198, 184);
}  // namespace

void BuildSavedBattleControls(NamesHolder& names, SceneObject* managers) {
    using namespace panel_building;
    auto* keeper = managers->AddComponent<BattleKeeper>();

    // While a saved battle waits, the play button's row holds Continue and a narrower Play side
    // by side; otherwise the menu is as it always is.
    SceneObject* middle = names.mainMenuScreen ? names.mainMenuScreen->Find("Middle") : nullptr;
    // Each lookup falls back to null, so without the screen, its Middle, the play button or the
    // MainMenu, the pair is left out while the question below is still built.
    SceneObject* play = middle ? middle->Find("Play Button") : nullptr;
    auto* menu = names.mainMenuScreen ? names.mainMenuScreen->GetComponent<MainMenu>() : nullptr;
    if (middle && play && menu) {
        auto halfButton = [&](const char* name, ButtonBinding binding, float x, const char* key) {
            // The row's height comes from the real play button, so moving that one moves these
            // too. At x of -0.52 and 0.52 with a width of 0.98, the plates end at -0.03 and 0.03,
            // leaving a gap of 0.06 between them.
            SceneObject* button = PanelButton(middle, name, std::move(binding), {x, play->localPosition.y, 0}, {0.98f, 0.6f}, key, 0);
            if (SceneObject* label = button->Find("Label"))
                if (auto* text = label->GetComponent<TextMesh>()) text->characterSize = 0.16f / static_cast<float>(text->fontSize);
            button->AddComponent<Animation>();
            button->SetActive(false);
            return button;
        };
        keeper->continueButton = halfButton("Continue Button", GLOAMVAT_OPERATION(keeper, ContinueBattleClicked), -0.52f,
                                            "continueSavedBattle");
        keeper->playBesideContinue = halfButton("Play Button Beside Continue", GLOAMVAT_OPERATION(menu, PressPlayButton), 0.52f, "play");
        keeper->playButton = play;
    }

    // Over whatever screen the dungeon was chosen on.
    SceneObject* holder = NewSceneObject("Saved Battle Question");
    SceneObject* panel = Panel(holder, "Give Up Question", {3.0f, 1.8f}, kMenuPanelOrder);
    TranslatedText(panel, "Question", "giveUpSavedBattleQuestion", {0, 0.35f, 0}, 0.16f, kParchment, kMenuPanelOrder + 5, 30);
    PanelButton(panel, "Give Up Button", GLOAMVAT_OPERATION(keeper, GiveUpSavedBattleClicked), {-0.7f, -0.5f, 0}, {1.2f, 0.42f},
                "giveUpSavedBattle", kMenuPanelOrder);
    SceneObject* keep = PanelButton(panel, "Keep Button", GLOAMVAT_OPERATION(keeper, KeepSavedBattleClicked), {0.7f, -0.5f, 0},
                                    {1.2f, 0.42f}, "cancel", kMenuPanelOrder);
    // The back key keeps the saved battle, as the Keep button does.
    BackKeyPanel::Attach(holder, kMenuPanelOrder, keep);
    holder->SetActive(false);
    keeper->giveUpQuestionPanel = holder;
    // Kept last, because the keeper's button and panel pointers have to be filled in before it
    // acts on them.
    keeper->ShowTheContinueButton();
}
