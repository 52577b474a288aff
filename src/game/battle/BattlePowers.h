#pragma once
// The battle's hold on its powers, which sit above it: building a level places them and tearing
// it down removes them, every merge lowers their counters and a tap goes to a pending power.
// BattlePowerLogic answers (installed by InstallGameServices); each call runs at once, where the
// battle used to call the powers directly.
#include <cstdint>

class SceneObject;

class BattlePowers {
public:
    virtual ~BattlePowers() = default;

    virtual void PlaceAndInitiateBattlePowers() const = 0;
    virtual void RemoveAllPowerObjects() const = 0;
    virtual void DecreasePowerValues(int32_t amount) const = 0;
    virtual void ClickOnAnItemWhenPowerIsPending(SceneObject* itemObject) const = 0;

    // Null until the powers are installed.
    static const BattlePowers* Installed();
    static void Install(const BattlePowers* powers);
};
