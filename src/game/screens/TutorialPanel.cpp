/*
 * Runs the tutorial from opening to switch-off, and opens and closes the battle's power
 * information panel. Both public openers lead to ShowTutorial, which starts at page 0; the next
 * and previous handlers step from currentTutorialPage through ShowPage. Closing has two stages:
 * hiding_ is set as the hide clip starts, and a routine switches the panel off 0.7 seconds later.
 */
#include "game/screens/TutorialPanel.h"

#include "game/core/AnimationCalls.h"
#include "game/presentation/NamesHolder.h"
#include "game/localisation/ScreenElements.h"
#include "game/ui/RefreshableScreen.h"

void TutorialPanel::ShowTutorialOnTheFirstGameStart() { ShowTutorial(); }

void TutorialPanel::ShowTutorialWhenTheTutorialButtonIsPressedinTheMainMenu() { ShowTutorial(); }

void TutorialPanel::ShowTutorial() {
    if (!mainTutorialPanel) return;
    hiding_ = false;
    mainTutorialPanel->SetActive(true);
    StopAndPlayAnimation(mainTutorialPanel, "Show");
    ShowPage(0);
}

// Hides every page before checking the index against the array's real size, so an index outside it
// leaves no page visible instead of reading past the end.
void TutorialPanel::ShowPage(int32_t page) {
    currentTutorialPage = page;
    ScreenElements::Show(nextPageButton, false);
    ScreenElements::Show(previousPageButton, false);
    for (SceneObject* each : tutorialPagesArray) ScreenElements::Show(each, false);
    if (page < 0 || page >= static_cast<int32_t>(tutorialPagesArray.size())) return;
    SceneObject* shown = tutorialPagesArray[static_cast<size_t>(page)];
    ScreenElements::Show(shown, true);
    ScreenElements::Restart(shown);
}

void TutorialPanel::NextPageButton() {
    // With numberOfPages at 3 the last index is 2: from page 1 this moves to 2, and from 2 it does
    // nothing.
    if (currentTutorialPage < numberOfPages - 1) ShowPage(currentTutorialPage + 1);
}

void TutorialPanel::PreviousPageButton() {
    if (currentTutorialPage > 0) ShowPage(currentTutorialPage - 1);
}

void TutorialPanel::HideMainTutorialButton() {
    // The hiding_ test ignores a second press during the hide clip, which would restart the clip
    // and start a second switch-off routine.
    if (!mainTutorialPanel || !mainTutorialPanel->activeSelf() || hiding_) return;
    hiding_ = true;
    StopAndPlayAnimation(mainTutorialPanel, "Hide");
    StartRoutine(SwitchOffAfterTheHideAnimation());
}

Routine TutorialPanel::SwitchOffAfterTheHideAnimation() {
    co_await WaitForSeconds(0.7f);
    hiding_ = false;
    ScreenElements::Show(mainTutorialPanel, false);
    StopAndPlayAnimation(howToPlayText, "howtoPlayButton");
}

void TutorialPanel::ClickOnPowerManagerBattleScreenShowPowerInfo() {
    NamesHolder* names = NamesHolder::Instance();
    SceneObject* panel = names ? names->battleScreenPowerInfoPanel : nullptr;
    if (!panel) return;
    panel->SetActive(true);
    ScreenElements::Restart(panel);
    if (auto* refreshable = panel->GetComponent<RefreshableScreen>()) refreshable->RefreshScreen();
}

void TutorialPanel::ClickOnCloseBattleScreenPowerInfoPanel() {
    NamesHolder* names = NamesHolder::Instance();
    if (names) ScreenElements::Show(names->battleScreenPowerInfoPanel, false);
}
