#pragma once
// On a panel that can lie open over a screen: what the back key does while the panel is the
// topmost open one. The back key acts on the topmost open panel first, as the panel's own close or
// cancel button would; only with no such panel open does the active screen's back key apply.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"

class Button;

class BackKeyPanel : public Component {
public:
    // The panel's drawing order: of two open panels the higher one takes the key (of two at the
    // same order, the later one in the scene, which is drawn over the other).
    int order = 0;
    // The panel's own close or cancel button, whose operation the key calls (without the button's
    // click: the back key makes no sound). Null for a panel that only its own buttons may leave,
    // such as the game-over panel: the key then does nothing while it is up.
    Ref<Button> closeButton;

    // The back key on this panel.
    void PressBack();
    // The topmost open panel that takes the back key, or null when none is open.
    static BackKeyPanel* TopmostOpen();
    // Gives `panel` (switched on while open) a back key that presses `closeButton` (or none).
    static BackKeyPanel* Attach(SceneObject* panel, int order, SceneObject* closeButton);
};
