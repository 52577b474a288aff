#pragma once
// The panel shown when the character dies: the battle's score and whether it is a new high score.
#include <cstdint>

#include "engine/Component.h"

class GameOverPanel : public Component {
public:
    int32_t shownScore = 0;
    int32_t shownLevelID = 0;
    bool shownAsNewHighScore = false;
    bool hasBeenShown = false;

    void ShowGameOverPanel(int32_t score, int32_t levelID, bool isNewHighScore);
};
