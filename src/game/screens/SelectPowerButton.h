#pragma once
// The select button of the powers screen: takes the shown power into battle or leaves it out.
// At most three powers go into battle; with three chosen, a fourth cannot be selected and its
// button is greyed out. Deselecting is always allowed, the last power included.
#include <cstdint>

#include "engine/SceneObject.h"
#include "game/core/SingletonMono.h"

class SelectPowerButton : public SingletonMono<SelectPowerButton> {
public:
    SceneObject* buttonHolder = nullptr;
    SceneObject* buttonLightForeground = nullptr;
    SceneObject* publicGreyForeground = nullptr;
    SceneObject* selectText = nullptr;

    // Shown only for an unlocked power: "deselect" for a selected one, otherwise "select",
    // greyed out when three are already selected.
    void SetButton();
    void PressSelectOrDeselectButton();
    int32_t GetNumberOfSelectedPowers() const;
};
