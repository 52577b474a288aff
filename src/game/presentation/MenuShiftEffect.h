#pragma once
// Parallax for a menu background: the picture stands at the camera's position turned round and
// scaled by shiftFactor, so while the camera slides between the menu and the dungeon pages the
// wall behind them drifts the other way.
#include "engine/Component.h"
#include "engine/Object.h"

class Camera;

class MenuShiftEffect : public Component {
public:
    float shiftFactor = 1;

protected:
    void Awake() override;
    // A screen switched on in the middle of a slide stands in its place from its first frame.
    void OnEnable() override { Update(); }
    void Update() override;

private:
    Ref<Camera> camera_;
    float z_ = 0;
};
