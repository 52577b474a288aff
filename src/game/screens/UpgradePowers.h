#pragma once
// The upgrade area of the powers screen: the shown power's strength and reload now and at the
// next level, and the button that buys the next level with gold. Hidden for a locked power.
#include "engine/SceneObject.h"
#include "game/core/SingletonMono.h"

class UpgradePowers : public SingletonMono<UpgradePowers> {
public:
    SceneObject* holder = nullptr;
    SceneObject* strengthText = nullptr;
    SceneObject* reloadText = nullptr;
    SceneObject* buttonHolder = nullptr;
    SceneObject* buttonLightForeground = nullptr;
    SceneObject* buttonDarkForeGround = nullptr;
    SceneObject* buttonpriceText = nullptr;

    void Refresh();
    // Buys the next level when the power is below its maximum and the gold covers the price;
    // otherwise changes nothing. Saved with the next screen switch.
    void ClickOnUpgradeButton();
};
