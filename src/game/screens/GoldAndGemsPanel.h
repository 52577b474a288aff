#pragma once
// The menus' gold display. A rise in gold since it was last drawn (a battle's score, a contract's
// reward) floats up beside it as a "+N" coin-up number.
#include <cstdint>

#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "game/core/SingletonMono.h"

class GoldAndGemsPanel : public SingletonMono<GoldAndGemsPanel> {
public:
    SceneObject* goldText = nullptr;
    // The "+N" text that rises when gold was earned; hidden otherwise.
    SceneObject* coinUpText = nullptr;

    // Redraws the amount after `delay` seconds, with the pop (and the coin-up number for a rise)
    // when `showAnimation` is set.
    void ShowCorrectGoldTextValue(bool showAnimation, float delay);

protected:
    void OnEnable() override;

private:
    Routine RedrawAfter(bool showAnimation, float delay);
    void Redraw(bool showAnimation);
    int64_t lastShownGold_ = -1;
};
