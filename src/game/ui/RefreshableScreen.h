#pragma once
// What navigation knows of a screen or panel: the component on a screen's object that brings it
// up to date when the screen arrives. MenuManager calls it after switching the screen on; the
// screens themselves depend on navigation only to ask for a switch.
#include "engine/Component.h"

class RefreshableScreen {
public:
    virtual ~RefreshableScreen() = default;
    // Called once each time the screen becomes the active one, after it is switched on.
    virtual void RefreshScreen() = 0;
};
