#include "game/scene/SavedBattleBuilding.h"

#include "engine/Animation.h"
#include "engine/Renderers.h"
#include "game/presentation/NamesHolder.h"
#include "game/scene/PanelBuilding.h"
#include "game/scene/SceneBuilding.h"
#include "game/screens/BattleKeeper.h"

namespace {
const Color kParchment = Color::FromBytes(207, 198, 184);
}  // namespace

void BuildSavedBattleControls(NamesHolder& names, SceneObject* managers) {
    using namespace panel_building;
    auto* keeper = managers->AddComponent<BattleKeeper>();

    // Under the play button, in the middle group of the main menu.
    SceneObject* middle = names.mainMenuScreen ? names.mainMenuScreen->Find("Middle") : nullptr;
    if (middle) {
        SceneObject* button = PanelButton(middle, "Continue Button", "ContinueBattleClicked", {0, -1.9f, 0}, {1.9f, 0.52f},
                                          "continueSavedBattle", 0, [keeper] { keeper->ContinueBattleClicked(); });
        if (SceneObject* label = button->Find("Label"))
            if (auto* text = label->GetComponent<TextMesh>()) text->characterSize = 0.26f / static_cast<float>(text->fontSize);
        button->AddComponent<Animation>();
        keeper->continueButton = button;
    }

    // Over whatever screen the dungeon was chosen on.
    SceneObject* holder = NewSceneObject("Saved Battle Question");
    SceneObject* panel = Panel(holder, "Give Up Question", {3.0f, 1.8f}, kMenuPanelOrder);
    TranslatedText(panel, "Question", "giveUpSavedBattleQuestion", {0, 0.35f, 0}, 0.16f, kParchment, kMenuPanelOrder + 5, 30);
    PanelButton(panel, "Give Up Button", "GiveUpSavedBattleClicked", {-0.7f, -0.5f, 0}, {1.2f, 0.42f}, "giveUpSavedBattle",
                kMenuPanelOrder, [keeper] { keeper->GiveUpSavedBattleClicked(); });
    PanelButton(panel, "Keep Button", "KeepSavedBattleClicked", {0.7f, -0.5f, 0}, {1.2f, 0.42f}, "cancel", kMenuPanelOrder,
                [keeper] { keeper->KeepSavedBattleClicked(); });
    holder->SetActive(false);
    keeper->giveUpQuestionPanel = holder;
    keeper->ShowTheContinueButton();
}
