#pragma once
// One tile of the powers screen: the power's picture and level (or a lock while it is locked), a light
// frame while it is selected for battle, and the screen's selection frame while it is the power
// shown. It redraws itself ten times a second and bobs out of step with the other tiles.
#include <cstdint>

#include "engine/Component.h"
#include "engine/SceneObject.h"

class PowerPrefab : public Component {
public:
    static constexpr float redrawSeconds = 0.1f;

    int32_t powerID = 0;
    SceneObject* frameDark = nullptr;
    SceneObject* frameLight = nullptr;
    SceneObject* animationHolder = nullptr;
    SceneObject* background = nullptr;
    SceneObject* powerSpriteObject = nullptr;
    SceneObject* lockSpriteObject = nullptr;
    // "Level 3" under an unlocked power's picture.
    SceneObject* levelTextObject = nullptr;

    // Gives the tile its power: its picture and, at once, its lock, frame and selection.
    void SetPower(int32_t id);
    // The tile's press: this power becomes the one shown.
    void ClickOnPrefab();
    void Redraw();

    bool IsQuiet() const override;

protected:
    void Start() override;
    void ListClocks(FrameClocks& clocks) override;
    void Update() override;

private:
    Routine StartBobbingAfterDelay(float delay);
    float timer = 0;
    bool powerIsSelected = false;
    bool powerIsActiveInMenu = false;
};
