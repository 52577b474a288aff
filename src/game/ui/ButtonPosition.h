#pragma once
// Lays a menu button out after a neighbour it must follow: it stands a set distance right or left
// of the neighbour's drawn edge, and its plate grows with the width of its own label (a linear
// rule from the label's width to the button's horizontal scale). A translated label is longer in
// one language than in another, so the layout waits until the end of the frame, when every text
// of the frame has been set, and measures what will be drawn.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"

class ButtonPosition : public Component {
public:
    enum class Position { left = 0, right = 1 };

    // The neighbour this button is placed from, or none.
    ObjectRef objectToMoveFrom;
    // World units between the neighbour's edge and this button's origin.
    float shift = 0;
    // left: the button lies right of the neighbour (x = its right edge + shift); right: the button
    // lies left of it (x = its left edge - shift).
    Position objectPosition = Position::left;
    // The label whose width sets the button's horizontal scale, or none.
    ObjectRef textOnAButton;
    float k = 1;
    float b = 0;

    // Lays the button out at the end of the current frame; runs when the component is enabled, and
    // the owner of the button calls it again after changing the neighbouring text.
    void ChangePlaceOrScale();

protected:
    void OnEnable() override { ChangePlaceOrScale(); }
    // A scene built in code fills the fields after adding the component, so the first layout is
    // asked for again once the object starts.
    void Start() override { ChangePlaceOrScale(); }

private:
    void MoveFromNeighbour();
    void ScaleToText();
};
