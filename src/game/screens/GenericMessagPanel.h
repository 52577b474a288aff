#pragma once
// The panel of a generic notice: a text and an optional picture, shown at the top of the safe
// area; it plays "hide" 2.5 s after it appeared.
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "game/ui/MessageData.h"

class GenericMessagPanel : public Component {
public:
    SceneObject* messageText = nullptr;       // text object
    SceneObject* imageSpriteObject = nullptr;  // picture object

    void ShowMessage(const MessageData& message);
    Routine HideAfterDelay(float delay);
    // Bound to the end of the "hide" animation.
    void TellMessageManagerThatThePanelIsHidden();
};
