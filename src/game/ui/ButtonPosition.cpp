/*
 * Places a button beside a neighbour and scales it to its label. ChangePlaceOrScale starts a
 * routine for each reference that is set, and each routine measures at the end of the frame.
 */
#include "game/ui/ButtonPosition.h"

#include <exception>
#include <string>

#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/TextMeasure.h"

namespace {
Routine AtEndOfFrame(ButtonPosition* button, void (ButtonPosition::*act)()) {
    co_await EndOfFrame();
    (button->*act)();
}
}  // namespace

void ButtonPosition::ChangePlaceOrScale() {
    if (!gameObject()->activeInHierarchy()) return;
    try {
        if (objectToMoveFrom) StartRoutine(AtEndOfFrame(this, &ButtonPosition::MoveFromNeighbour));
        if (textOnAButton) StartRoutine(AtEndOfFrame(this, &ButtonPosition::ScaleToText));
    } catch (const std::exception& error) {
        Log::Write(std::string("Error! + ") + error.what());
    }
}

void ButtonPosition::MoveFromNeighbour() {
    SceneObject* neighbour = objectToMoveFrom.get();
    if (!neighbour) return;
    const WorldBounds bounds = TextMeasure::BoundsOf(*neighbour);
    if (!bounds.found) return;
    Vector3 at = gameObject()->position();
    // With shift 0.5, left and a right edge at 2 give x = 2.5; right and a left edge at -1 give x
    // = -1.5.
    at.x = objectPosition == Position::left ? bounds.right + shift : bounds.left - shift;
    gameObject()->SetPosition(at);
}

void ButtonPosition::ScaleToText() {
    SceneObject* text = textOnAButton.get();
    if (!text) return;
    const WorldBounds bounds = TextMeasure::BoundsOf(*text);
    if (!bounds.found) return;
    // A label from -1 to 2 with k = 0.5 and b = 0.25 gives a scale of 1.75.
    gameObject()->localScale.x = (bounds.right - bounds.left) * k + b;
}
