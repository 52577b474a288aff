#pragma once
// The panel shown when the character dies: the score counts up from 0, then the best-score line
// (a new high score, or the dungeon's previous best) appears, then the restart and menu buttons.
// Showing the panel settles the battle: the score goes to the gold and the high scores.
#include <cstdint>

#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "game/core/SingletonMono.h"

class GameOverPanel : public SingletonMono<GameOverPanel> {
public:
    SceneObject* scoreText = nullptr;
    // The line's text sits on a child that carries its SharpTextOnStart; the line itself plays
    // the reveal, which scales it as a whole.
    SceneObject* highScoreText = nullptr;
    SceneObject* startOverGroup = nullptr;

    int32_t shownScore = 0;
    int32_t shownLevelID = 0;
    bool shownAsNewHighScore = false;
    bool hasBeenShown = false;

    // The line's SharpTextOnStart.sizeInUnits for a new high score and for the previous best.
    static constexpr float newHighScoreLineSize = 1.5f;
    static constexpr float bestScoreLineSize = 1.0f;

    void ShowGameOverPanel(int32_t score, int32_t levelID, bool trueIfNewHighScore);
    // The same panel and reveals with a score of the caller's choosing, leaving the gold and the
    // high scores alone: for looking at the panel (a screenshot, a layout check) without a battle.
    void PreviewGameOverPanel(int32_t score, int32_t levelID, bool trueIfNewHighScore);
    void ClickRestart();
    void ClickToMenu();
    // True once the restart and menu buttons are up.
    bool RevealsAreDone() const;

private:
    void Present(int32_t score, int32_t levelID, bool trueIfNewHighScore);
    Routine RevealAfter(float delay, ObjectRef object, const char* clip);
};
