/*
 * Presents the result of a battle as a timed sequence and settles the battle. Present fills the
 * texts, hides the later parts and starts two delayed routines whose timing follows the score
 * count; the real entry point then settles, while the preview stops there. RevealsAreDone reads
 * the end of the sequence from the state of the last object revealed. The two buttons lead on to a
 * rebuilt level or to the main menu.
 */
#include "game/screens/GameOverPanel.h"

#include <string>

#include "engine/Log.h"
#include "engine/Renderers.h"
#include "game/battle/BattleData.h"
#include "game/battle/LevelCreator.h"
#include "game/core/AnimationCalls.h"
#include "game/presentation/NamesHolder.h"
#include "game/localisation/ScreenElements.h"
#include "game/presentation/TextLayout.h"
#include "game/progression/GameData.h"
#include "game/screens/BattleSettlement.h"
#include "game/ui/MenuManager.h"
#include "game/ui/NumberChangeAnimation.h"

void GameOverPanel::ShowGameOverPanel(int32_t score, int32_t levelID, bool trueIfNewHighScore) {
    Present(score, levelID, trueIfNewHighScore);
    BattleSettlement::SettleTheBattle();
}

void GameOverPanel::PreviewGameOverPanel(int32_t score, int32_t levelID, bool trueIfNewHighScore) {
    Present(score, levelID, trueIfNewHighScore);
}

void GameOverPanel::Present(int32_t score, int32_t levelID, bool trueIfNewHighScore) {
    // These fields keep what was last presented. Nothing here sets hasBeenShown back to false, so
    // RevealsAreDone also checks that the panel is up now.
    shownScore = score;
    shownLevelID = levelID;
    shownAsNewHighScore = trueIfNewHighScore;
    hasBeenShown = true;
    NamesHolder* names = NamesHolder::Instance();
    if (names) {
        // A quit panel opened in the moment of the fall would lie over this one with a restart
        // that leaves this panel behind.
        ScreenElements::Show(names->battleScreenQuitToMenuPanel, false);
        ScreenElements::Show(names->gameOverPanel, true);
    }
    // Both parts may still be on from an earlier showing. Left on, they would appear before their
    // time and RevealsAreDone would be true at once.
    ScreenElements::Show(highScoreText, false);
    ScreenElements::Show(startOverGroup, false);

    // The text is changed to 0 while the object is off, so the last battle's score is not seen
    // before the count begins.
    ScreenElements::Show(scoreText, false);
    ScreenElements::SetText(scoreText, "0");
    ScreenElements::Show(scoreText, true);
    float t = 0;
    // The counter hands back the length of its count in t, on which the reveals below are timed.
    // With no counter t stays 0, and they follow after 1.0 and 1.4 seconds.
    if (NumberChangeAnimation* counter = NumberChangeAnimation::Instance())
        counter->ChangeTextForThisTextObjectFromTo(scoreText, 0, score, 0.4f, 0.6f, true, t);
    Log::Write("timeToShowScore = " + std::to_string(t));

    // The previous best is read before the settling below raises it.
    if (highScoreText) {
        TextMesh* line = highScoreText->GetComponentInChildren<TextMesh>(true);
        SharpTextOnStart* sharp = highScoreText->GetComponentInChildren<SharpTextOnStart>(true);
        if (sharp) sharp->sizeInUnits = trueIfNewHighScore ? newHighScoreLineSize : bestScoreLineSize;
        if (line) {
            if (trueIfNewHighScore) {
                line->color = Color::FromBytes(113, 170, 52);
                line->text = ScreenElements::Translate("hscore");
            } else {
                line->color = Color::FromBytes(238, 161, 96);
                int32_t best = 0;
                // A level without an entry in the high scores is shown with a best of 0.
                if (GameData* data = GameData::Instance();
                    data && levelID >= 0 && levelID < static_cast<int32_t>(data->levelHighScore.size()))
                    best = data->levelHighScore[static_cast<size_t>(levelID)];
                line->text = ScreenElements::Translate("bscore") + " " + std::to_string(best);
            }
        }
        // Called after both the size and the text are set, so that it works from the final values.
        if (sharp) sharp->ChangeValues();
    }
    // With t = 2 the score line appears after 3.0 seconds and the buttons after 3.4.
    StartRoutine(RevealAfter(t + 0.4f + 0.6f, ObjectRef(highScoreText), "ShowHighScoreTextBySizeAndAlpha"));
    StartRoutine(RevealAfter(t + 0.4f + 1.0f, ObjectRef(startOverGroup), "StartoverShow"));
}

// The object is held as an ObjectRef and tested after the wait, as it may be gone by then. The
// clip name is kept only as a pointer across the wait, so it must outlive it, as the string
// literals passed here do.
Routine GameOverPanel::RevealAfter(float delay, ObjectRef object, const char* clip) {
    co_await WaitForSeconds(delay);
    if (SceneObject* shown = object.get()) {
        shown->SetActive(true);
        StopAndPlayAnimation(shown, clip);
    }
}

// The button group is hidden by Present and revealed last, so its being active marks the end of
// the sequence. If no group is assigned, the answer is true as soon as the panel is up.
bool GameOverPanel::RevealsAreDone() const {
    NamesHolder* names = NamesHolder::Instance();
    bool panelUp = names && names->gameOverPanel && names->gameOverPanel->activeInHierarchy();
    return panelUp && hasBeenShown && (!startOverGroup || startOverGroup->activeSelf());
}

// The level comes from BattleData, not from shownLevelID, so a restart from a previewed panel
// builds the battle's level and not the previewed one.
void GameOverPanel::ClickRestart() {
    BattleData* battle = BattleData::Instance();
    if (LevelCreator* creator = LevelCreator::Instance(); creator && battle)
        creator->ClearLevelInstantlyAndCreateAndShowLevel(battle->currentLevelID);
    if (NamesHolder* names = NamesHolder::Instance()) ScreenElements::Show(names->gameOverPanelHolder, false);
}

// Without a NamesHolder the click does nothing at all, so the menu is not opened with this panel
// left in place.
void GameOverPanel::ClickToMenu() {
    NamesHolder* names = NamesHolder::Instance();
    if (!names) return;
    MenuManager::GoTo(&NamesHolder::mainMenuScreen, true, Direction::UP);
    ScreenElements::Show(names->gameOverPanel, false);
}
