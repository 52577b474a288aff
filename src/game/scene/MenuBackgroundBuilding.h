#pragma once
// The dungeon wall behind the menu screens: a picture of dim stone blocks painted once, on a
// plate that drifts against the camera's slides (MenuShiftEffect).
#include "engine/SceneObject.h"

namespace menu_background {

constexpr const char* kWallPath = "Textures/UI/DungeonWall";
// How far the wall drifts for each unit the camera slides: a little, so the pages seem to move
// over a wall further back.
constexpr float kShiftFactor = 0.12f;

// Paints the wall under kWallPath unless a picture of that path exists already.
void RegisterDungeonWall();
// The wall as the given screen's background, behind everything on it.
SceneObject* DungeonWall(SceneObject* screen);

}  // namespace menu_background
