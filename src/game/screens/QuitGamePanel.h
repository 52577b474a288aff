#pragma once
// The main menu's question before the game closes, opened by its quit button or the back key.
#include "engine/Component.h"

class QuitGamePanel : public Component {
public:
    void QuitGameClicked();
    void CancelClicked();
};

class QuitGameButton : public Component {
public:
    void Click();
};
