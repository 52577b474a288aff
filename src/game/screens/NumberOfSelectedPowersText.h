#pragma once
// The count under the select button: how many powers go into battle, out of three.
#include <cstdint>

#include "engine/SceneObject.h"
#include "game/core/SingletonMono.h"

class NumberOfSelectedPowersText : public SingletonMono<NumberOfSelectedPowersText> {
public:
    SceneObject* textMesh = nullptr;

    // "2/3 selected".
    void Refresh();
    int32_t GetNumberOfSelectedPowers() const;
};
