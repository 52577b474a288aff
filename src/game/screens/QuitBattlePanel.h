#pragma once
// The panel that a running battle's quit button (or the back key) opens: leave to the menu,
// start the dungeon again, or carry on. Leaving either way settles the battle as a game over does.
#include "engine/Component.h"

class QuitBattlePanel : public Component {
public:
    void GoToMenuClicked();
    void RestartClicked();
    void NoButtonClicked();
};

// The battle's quit button.
class QuitBattleButton : public Component {
public:
    void PressButton();
    // Whether the quit panel may open now: not once the character has fallen (its health at 0,
    // the game-over panel on its way), since that panel settles the battle and offers the same
    // ways out.
    static bool QuitPanelMayOpen();
};
