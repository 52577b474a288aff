#pragma once
// The screen that shows the maker's other games: a link to their store page and the way back.
#include "engine/Component.h"

class PromotionScreen : public Component {
public:
    void OpenTheStorePage();
    void BackButtonPressed();
};
