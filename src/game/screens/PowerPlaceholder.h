#pragma once
// Where one tile of the powers screen goes, and which power it holds. Its marker picture is only
// there for whoever lays the screen out; it hides when the tiles are placed.
#include <cstdint>

#include "engine/Component.h"
#include "engine/SceneObject.h"

class PowerPlaceholder : public Component {
public:
    SceneObject* placeHolderSprite = nullptr;
    int32_t powerID = 0;
};
