#pragma once
// The panel of a generic notice: a text and an optional picture, shown at the top of the safe
// area; it plays "hide" 2.5 s after it appeared.
#include "engine/SceneObject.h"
#include "game/ui/MessagePanel.h"

class GenericMessagPanel : public MessagePanel {
public:
    SceneObject* messageText = nullptr;       // text object
    SceneObject* imageSpriteObject = nullptr;  // picture object

    void ShowMessage(const MessageData& message) override;
};
