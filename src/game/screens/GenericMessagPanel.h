#pragma once
// The panel of a generic notice: a text and an optional picture, shown at the top of the safe
// area; it plays "hide" 2.5 s after it appeared.
#include "engine/SceneObject.h"
#include "game/ui/MessagePanel.h"

class GenericMessagPanel : public MessagePanel {
public:
    SceneObject* messageText = nullptr;       // text object
    SceneObject* imageSpriteObject = nullptr;  // picture object
    // Where the text stands beside the picture; a notice without a picture (a failed save, say)
    // centres its text on the panel instead.
    float textXBesidePicture = 0;

    void ShowMessage(const MessageData& message) override;
};
