/*
 * Fills one reusable notice panel and runs its appearance and disappearance. Each message sets the
 * position first, then the text and picture, and only then plays the animation and starts the hide
 * delay of the base class. Because the panel is reused, whatever the last message set has to be
 * overwritten or switched off.
 */
#include "game/screens/GenericMessagPanel.h"

#include "engine/Log.h"
#include "engine/Renderers.h"
#include "game/core/AnimationCalls.h"
#include "game/presentation/ScreenParameters.h"

void GenericMessagPanel::ShowMessage(const MessageData& message) {
    // The height is worked out on each showing, 0.8 below the top of the safe area, so a changed
    // safe area takes effect with the next message.
    gameObject()->SetPosition({0, ScreenParameters::distanceFromTheCenterOfTheScreenToTheTopOfSafeAreaInWorldPoints - 0.8f, -10});
    if (messageText) {
        // The text moves aside only when the message has a picture and there is an object to hold
        // it.
        messageText->localPosition.x = message.spriteForGenericMessage && imageSpriteObject ? textXBesidePicture : 0.0f;
        if (auto* text = messageText->GetComponent<TextMesh>()) text->text = message.messageText;
        // Off and on again restarts the text's appearance animation.
        messageText->SetActive(false);
        messageText->SetActive(true);
    }
    if (imageSpriteObject) {
        const auto& sprite = message.spriteForGenericMessage;
        if (sprite) {
            imageSpriteObject->SetActive(true);
            if (auto* renderer = imageSpriteObject->GetComponent<SpriteRenderer>()) renderer->sprite = sprite;
            Log::Write("spriteSize.y = " + std::to_string(sprite->height));
            // A bottom-anchored picture is lowered by half its height so that it sits centred.
            Vector3 local = imageSpriteObject->localPosition;
            // A picture 128 pixels high at 100 pixels per unit and scale 0.5 gives 128 / 2 / 100 *
            // 0.5 = 0.32, so y becomes -0.32. The scale counts because localPosition is measured
            // in the parent's units. A picture with another pivot height is placed at 0.
            local.y = sprite->pivot.y == 0
                          ? -(static_cast<float>(sprite->height) / 2 / sprite->pixelsPerUnit * imageSpriteObject->localScale.y)
                          : 0.0f;
            imageSpriteObject->localPosition = local;
        } else {
            // Without this the picture of an earlier message would stay beside the new text.
            imageSpriteObject->SetActive(false);
        }
    }
    StopAndPlayAnimation(gameObject(), "show");
    StartRoutine(HideAfterDelay(2.5f));
}
