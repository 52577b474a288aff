#pragma once
// Keeps an object at a set distance from the top or the bottom of the safe area (or from the
// screen's centre), and moves it again when the window's shape or the safe area changes.
#include "engine/Component.h"

class ScreenAnchor : public Component {
public:
    enum class Edge { top, bottom, centre };
    Edge edge = Edge::centre;
    // World units below the top, above the bottom, or above the safe area's middle.
    float offset = 0;

    // Places the object now from the current screen measures.
    void Place();
    // Distance from the screen's centre up to the top of the safe area, and down to its bottom.
    static float SafeTop();
    static float SafeBottom();

    // Nothing to do while the screen keeps its shape.
    bool IsQuiet() const override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    float placedTop_ = 0, placedBottom_ = 0;
};
