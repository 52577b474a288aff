#pragma once
// What the notice queue knows of a notice panel: it fills itself from a notice, plays "hide" a
// while after it appeared, and the end of that clip reports back to the queue. The generic and
// the recipe panels (in screens/) derive from it, so the queue depends on no panel's header.
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "game/ui/MessageData.h"

class MessagePanel : public Component {
public:
    // Fills the panel from the notice (and, for a panel that shows itself, starts showing it).
    virtual void ShowMessage(const MessageData& message) = 0;
    // Plays "hide" on the panel once `delay` seconds have passed.
    Routine HideAfterDelay(float delay);
    // Bound to the end of the "hide" clip: the queue may show its next notice.
    void TellMessageManagerThatThePanelIsHidden();
};
