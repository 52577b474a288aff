#include "game/screens/GameOverPanel.h"

void GameOverPanel::ShowGameOverPanel(int32_t score, int32_t levelID, bool isNewHighScore) {
    shownScore = score;
    shownLevelID = levelID;
    shownAsNewHighScore = isNewHighScore;
    hasBeenShown = true;
}
