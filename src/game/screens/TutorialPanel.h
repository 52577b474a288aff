#pragma once
// The pages that teach a new player the game, shown over the first battle and again from the
// main menu's how-to-play button, and the opening and closing of the battle's power
// information panel.
#include <cstdint>
#include <vector>

#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "game/core/SingletonMono.h"

class TutorialPanel : public SingletonMono<TutorialPanel> {
public:
    static constexpr int32_t numberOfPageSlots = 8;
    static constexpr int32_t numberOfPages = 3;

    SceneObject* mainTutorialPanel = nullptr;
    SceneObject* howToPlayText = nullptr;
    std::vector<SceneObject*> tutorialPagesArray;  // numberOfPageSlots entries; the first three are used
    SceneObject* nextPageButton = nullptr;
    SceneObject* previousPageButton = nullptr;
    int32_t currentTutorialPage = 0;

    void ShowTutorialOnTheFirstGameStart();
    void ShowTutorialWhenTheTutorialButtonIsPressedinTheMainMenu();
    void NextPageButton();
    void PreviousPageButton();
    void HideMainTutorialButton();
    void ClickOnPowerManagerBattleScreenShowPowerInfo();
    void ClickOnCloseBattleScreenPowerInfoPanel();

    bool IsShown() const { return mainTutorialPanel && mainTutorialPanel->activeSelf() && !hiding_; }
    // True while the closing animation runs.
    bool IsHiding() const { return hiding_ && mainTutorialPanel && mainTutorialPanel->activeInHierarchy(); }

private:
    void ShowTutorial();
    void ShowPage(int32_t page);
    Routine SwitchOffAfterTheHideAnimation();
    bool hiding_ = false;
};
