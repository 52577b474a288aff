#pragma once
// One power button of the battle: its picture, the merges still needed before it is charged,
// the pulsing highlight of a charged power and the press that uses it. A press held for more
// than a second asks for the power's information instead and never uses the power.
#include <cstdint>

#include "engine/Component.h"
#include "engine/SceneObject.h"

class BattlePower : public Component {
public:
    // Seconds a press must last to count as a long press.
    static constexpr float longPressSeconds = 1.0f;

    int32_t powerID = 0;
    // The power's level and strength when the battle started; the effects read the catalogue again.
    int32_t powerLevel = 0;
    int32_t powerValue = 0;
    int32_t maxCounter = 0;
    // Merges still needed; 0 means charged.
    int32_t currentCounter = 0;

    SceneObject* powerSprite = nullptr;
    SceneObject* powerPulsingBackground = nullptr;
    SceneObject* powerTextCounter = nullptr;
    SceneObject* powerTextCounterShadow = nullptr;

    bool thisButtonIsPressedRightNow = false;
    float pressTimer = 0;

    void ShowThisPowerAtStart();
    void ShowPowerSpriteAndRefreshTexts();
    // Both counter texts show the counter; a charged power hides them and pulses (with a sound
    // the moment it becomes charged).
    void RefreshTexts();
    void MouseDownOnThisPower();
    void MouseUpOnThisPower();
    void DecreaseThisPowerValue(int32_t amount);
    bool IsCharged() const { return currentCounter <= 0; }
    bool IsQuiet() const override;

protected:
    void ListClocks(FrameClocks& clocks) override;
    void Update() override;

private:
    bool LongPressIsDue() const;
    // Uses the power if it is charged and restarts its counter.
    void ClickOnThisPower();
};
