/*
 * Builds the game-over panel, the quit question and the tutorial as hidden scene objects and binds
 * their buttons to the components that act on them. BuildBattleOverlays is the way in: it expects
 * names.battleScreen and names.battleScreenQuitToMenuPanel to be filled already, stores new
 * objects in NamesHolder and sets two callbacks on the BattleStateMachine. The state machine then
 * opens the game-over panel through them, and MenuManager reaches the tutorial through the
 * callback that ConnectOverlaysToNavigation sets. The callbacks look up their targets when called
 * and hold no pointers from build time.
 */
#include "game/scene/BattleOverlaysBuilding.h"

#include <string>

#include "engine/Animation.h"
#include "engine/Assets.h"
#include "engine/Renderers.h"
#include "game/battle/BattleStateMachine.h"
#include "game/presentation/NamesHolder.h"
#include "game/presentation/TextLayout.h"
#include "game/scene/PanelBuilding.h"
#include "game/scene/SceneBuilding.h"
#include "game/screens/GameOverPanel.h"
#include "game/screens/QuitBattlePanel.h"
#include "game/screens/TutorialPanel.h"
#include "game/ui/AdsManager.h"
#include "game/ui/BackKeyPanel.h"
#include "game/ui/Button.h"
#include "game/ui/MenuManager.h"
#include "game/ui/NumberChangeAnimation.h"

namespace {
using namespace panel_building;

// GameScene.cpp defines both colours with the same values; changing them in one place only makes
// the battle screen and these panels differ.
const Color kParchment = Color::FromBytes(207, 198, 184);
const Color kGold = Color::FromBytes(244, 180, 27);

// The GameOverPanel component sits on the holder and the visible parts under a child panel, so
// hiding the panel does not deactivate the component's own object.
void BuildGameOverPanel(NamesHolder& names) {
    const int order = kGameOverOrder;
    SceneObject* holder = NewSceneObject("Game Over Panel Holder", names.battleScreen);
    names.gameOverPanelHolder = holder;
    auto* component = holder->AddComponent<GameOverPanel>();
    SceneObject* panel = Panel(holder, "Game Over Panel", {2.9f, 2.9f}, order, 0.6f);
    panel->localPosition = {0, 0, -5};
    names.gameOverPanel = panel;
    TranslatedText(panel, "Title", "gameOver", {0, 1.05f, 0}, 0.26f, kParchment, order + 5);
    TranslatedText(panel, "Score Label", "score", {0, 0.66f, 0}, 0.17f, kParchment, order + 5);
    TextMesh* score = scene_building::Text(panel, "Score", {0, 0.22f, 0}, 0.6f, kGold, order + 5);
    score->gameObject()->AddComponent<Animation>();
    component->scoreText = score->gameObject();
    SceneObject* line = NewSceneObject("Best Score Line", panel);
    line->localPosition = {0, -0.3f, 0};
    // The animation sits on the line and not on the text, so one that moves or scales the line
    // leaves the text's own scale alone.
    line->AddComponent<Animation>();
    // The text is sized in units of its object, which scales it to the line's height: the panel
    // makes a new high score half as large again.
    TextMesh* best = scene_building::Text(line, "Best Score Text", {0, 0, 0}, 1, kParchment, order + 5);
    // Size 1 times scale 0.17 gives the same height as the score label's 0.17.
    best->gameObject()->localScale = {0.17f, 0.17f, 1};
    auto* sharp = best->gameObject()->AddComponent<SharpTextOnStart>();
    sharp->textMesh = best;
    sharp->sizeInUnits = GameOverPanel::bestScoreLineSize;
    component->highScoreText = line;
    // The buttons' reveal slides the group up to its own origin, so the group stands at the
    // origin of a holder that places it under the best-score line.
    SceneObject* place = NewSceneObject("Start Over Place", panel);
    place->localPosition = {0, -0.95f, 0};
    SceneObject* group = NewSceneObject("Start Over Group", place);
    group->AddComponent<Animation>();
    // The two centres lie 1.36 apart and each button is 1.2 wide, which leaves a gap of 0.16
    // between them.
    PanelButton(group, "Restart Button", GLOAMVAT_OPERATION(component, ClickRestart), {-0.68f, 0, 0},
                {1.2f, 0.46f}, "restart", order);
    PanelButton(group, "Menu Button", GLOAMVAT_OPERATION(component, ClickToMenu), {0.68f, 0, 0},
                {1.2f, 0.46f}, "toMenu", order);
    component->startOverGroup = group;
    // Only its own buttons lead out of a finished battle.
    BackKeyPanel::Attach(panel, order, nullptr);
    // The line and the button group are switched off separately from the panel, so activating the
    // panel does not reveal them; each has to be activated by itself.
    line->SetActive(false);
    group->SetActive(false);
    panel->SetActive(false);
}

void BuildQuitToMenuPanel(NamesHolder& names, SceneObject* topBar) {
    const int order = kQuitPanelOrder;
    SceneObject* holder = names.battleScreenQuitToMenuPanel;
    // Without the holder the top bar gets no quit button either, so the holder has to be created
    // before this runs.
    if (!holder) return;
    auto* component = holder->AddComponent<QuitBattlePanel>();
    SceneObject* panel = Panel(holder, "Quit Box", {2.9f, 2.3f}, order);
    TranslatedText(panel, "Question", "quitBattleQuestion", {0, 0.62f, 0}, 0.17f, kParchment, order + 5, 28);
    PanelButton(panel, "Menu Button", GLOAMVAT_OPERATION(component, GoToMenuClicked), {-0.68f, -0.2f, 0},
                {1.2f, 0.44f}, "toMenu", order);
    PanelButton(panel, "Restart Button", GLOAMVAT_OPERATION(component, RestartClicked), {0.68f, -0.2f, 0},
                {1.2f, 0.44f}, "restart", order);
    SceneObject* no = PanelButton(panel, "No Button", GLOAMVAT_OPERATION(component, NoButtonClicked),
                                  {0, -0.78f, 0}, {2.0f, 0.44f}, "continueBattle", order);
    // The back key is tied to the No button, so it leads back into the battle; the game-over panel
    // passes nullptr here instead.
    BackKeyPanel::Attach(holder, order, no);
    holder->SetActive(false);

    if (!topBar) return;
    // Made with an empty operation, because the real one needs the QuitBattleButton component,
    // which can only be added once the button's object exists. Bind supplies it afterwards.
    SceneObject* quit =
        PanelButton(topBar, "Quit Battle Button", {}, {-1.2f, 0, 0}, {0.72f, 0.38f}, "toMenu", 0);
    auto* quitButton = quit->AddComponent<QuitBattleButton>();
    quit->GetComponent<Button>()->Bind(GLOAMVAT_OPERATION(quitButton, PressButton));
    // Dividing by the font size keeps the product of characterSize and fontSize at 0.14: a font
    // size of 28 gives a characterSize of 0.005. The cast keeps the division in floating point.
    if (SceneObject* label = quit->Find("Label"))
        if (auto* text = label->GetComponent<TextMesh>()) text->characterSize = 0.14f / static_cast<float>(text->fontSize);
}

// One page: a title, a small picture of what it teaches, the text, and its page buttons.
SceneObject* BuildTutorialPage(SceneObject* panel, TutorialPanel& tutorial, int page, const char* pictureA, const char* pictureB) {
    const int order = kTutorialOrder;
    // The parameter counts pages from 0, while object names, text keys and the printed number
    // count from 1: page 0 becomes "Page 1" with "tutorialTitle1" and "tutorialPage1".
    SceneObject* object = NewSceneObject("Page " + std::to_string(page + 1), panel);
    object->AddComponent<Animation>();
    TranslatedText(object, "Title", "tutorialTitle" + std::to_string(page + 1), {0, 1.65f, 0}, 0.26f, kGold, order + 5);
    auto picture = [&](const char* path, float x) {
        SceneObject* item = NewSceneObject("Picture", object);
        item->localPosition = {x, 1.0f, 0};
        item->localScale = {0.62f, 0.62f, 1};
        auto* sprite = item->AddComponent<SpriteRenderer>();
        sprite->sprite = Assets::LoadSprite(path);
        sprite->sortingOrder = order + 5;
    };
    picture(pictureA, -0.55f);
    picture(pictureB, 0.55f);
    // The first page joins its two pictures with a plus; the others point from the first picture
    // to the second.
    scene_building::Text(object, "Arrow", {0, 1.0f, 0}, 0.3f, kParchment, order + 5)->text = page == 0 ? "+" : ">";
    TranslatedText(object, "Text", "tutorialPage" + std::to_string(page + 1), {0, -0.1f, 0}, 0.15f, kParchment, order + 5, 30);
    // The page number stands between the page buttons, so the text has the room above them.
    scene_building::Text(object, "Page Number", {0, -1.25f, 0}, 0.13f, kParchment, order + 5)->text =
        std::to_string(page + 1) + " / " + std::to_string(TutorialPanel::numberOfPages);
    // The outer pages get one page button each: with three pages, page 0 has only Next, page 1 has
    // both and page 2 has only Previous.
    if (page > 0)
        PanelButton(object, "Previous Button", GLOAMVAT_OPERATION(&tutorial, PreviousPageButton),
                    {-0.72f, -1.25f, 0}, {1.1f, 0.42f}, "previous", order);
    if (page < TutorialPanel::numberOfPages - 1)
        PanelButton(object, "Next Button", GLOAMVAT_OPERATION(&tutorial, NextPageButton), {0.72f, -1.25f, 0},
                    {1.1f, 0.42f}, "next", order);
    // Every page starts hidden, so activating the main panel alone shows none of them.
    object->SetActive(false);
    return object;
}

void BuildTutorial(NamesHolder& names) {
    const int order = kTutorialOrder;
    SceneObject* holder = NewSceneObject("Tutorial");
    auto* tutorial = holder->AddComponent<TutorialPanel>();
    SceneObject* panel = Panel(holder, "Main Tutorial Panel", {3.1f, 4.3f}, order, 0.7f);
    panel->AddComponent<Animation>();
    tutorial->mainTutorialPanel = panel;
    names.mainTutorialPanel = panel;
    // Fills every slot with null first, so a slot that gets no page below stays null. The indices
    // used below must stay under numberOfPageSlots.
    tutorial->tutorialPagesArray.assign(TutorialPanel::numberOfPageSlots, nullptr);
    tutorial->tutorialPagesArray[0] = BuildTutorialPage(panel, *tutorial, 0, "Textures/Items/Sword1", "Textures/Items/Sword1");
    tutorial->tutorialPagesArray[1] = BuildTutorialPage(panel, *tutorial, 1, "Textures/Items/Sword2", "Textures/Items/SkeletonCommon");
    tutorial->tutorialPagesArray[2] = BuildTutorialPage(panel, *tutorial, 2, "Textures/Items/UndiscoveredTile", "Textures/Items/Coin");
    SceneObject* close =
        PanelButton(panel, "Close Button", GLOAMVAT_OPERATION(tutorial, HideMainTutorialButton),
                    {0, -1.8f, 0}, {1.3f, 0.42f}, "close", order);
    BackKeyPanel::Attach(panel, order, close);
    // Only the panel is hidden; the holder that carries TutorialPanel stays active.
    panel->SetActive(false);
}
}  // namespace

void BuildBattleOverlays(NamesHolder& names, SceneObject* topBar) {
    names.gameObject()->AddComponent<NumberChangeAnimation>();
    BuildGameOverPanel(names);
    BuildQuitToMenuPanel(names, topBar);
    BuildTutorial(names);
    // The state machine must exist by now: without it neither callback is set, and nothing here
    // tries again.
    if (BattleStateMachine* machine = BattleStateMachine::Instance()) {
        machine->showGameOverPanel = [](int32_t score, int32_t levelID, bool isNewHighScore) {
            // This is a fresh lookup, not the parameter of the same name, which the callback does
            // not capture. Holder and panel are activated before ShowGameOverPanel because
            // BuildGameOverPanel left the panel hidden.
            if (NamesHolder* names = NamesHolder::Instance()) {
                if (names->gameOverPanelHolder) names->gameOverPanelHolder->SetActive(true);
                if (names->gameOverPanel) names->gameOverPanel->SetActive(true);
            }
            if (GameOverPanel* panel = GameOverPanel::Instance()) panel->ShowGameOverPanel(score, levelID, isNewHighScore);
        };
        machine->gameOverPanelWasShown = [] {
            // Without an AdsManager the notification is simply dropped, so showing the panel does
            // not depend on one.
            if (AdsManager* ads = AdsManager::Instance()) ads->GameOverPanelWasShown();
        };
    }
}

void ConnectOverlaysToNavigation(MenuManager& menus) {
    menus.showTutorialOnTheFirstGameStart = [] {
        // Looked up at the call, so the callback may be set whether or not the tutorial has been
        // built yet; without a panel it does nothing.
        if (TutorialPanel* panel = TutorialPanel::Instance()) panel->ShowTutorialOnTheFirstGameStart();
    };
}
