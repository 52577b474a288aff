#pragma once
// One button of the language list: it makes its language the player's.
#include <cstdint>

#include "engine/Component.h"

class languageButton : public Component {
public:
    int32_t thisButtonLanguageID = 10;

    void ClickOnThisButton();
};
