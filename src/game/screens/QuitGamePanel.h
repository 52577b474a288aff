#pragma once
// The main menu's question before the game closes, opened by its quit button or the back key.
#include "engine/Component.h"

class QuitGamePanel : public Component {
public:
    void QuitGameClicked();
    // Whether the platform lets the player end the game from inside it (a browser page does not:
    // there the menu has no quit button and the back key opens no quit panel).
    static bool QuittingIsOffered();
    void CancelClicked();
};

class QuitGameButton : public Component {
public:
    void Click();
};
