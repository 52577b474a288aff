#pragma once
// Keeps its object at a fixed distance below the top of the safe area or above its bottom, in
// world units, for screens that are not laid out by code of their own. It re-reads the screen
// parameters when switched on and whenever the window's size changes.
#include "engine/Component.h"

class SafeAreaAnchor : public Component {
public:
    enum class Edge { Top, Bottom };
    Edge edge = Edge::Top;
    // From the edge towards the centre.
    float distance = 0.3f;

    void Place();

protected:
    void OnEnable() override;
    void Update() override;

private:
    int screenWidth_ = 0;
    int screenHeight_ = 0;
};
