#pragma once
// Builds what the powers need in the scene: the three battle power slots under the board with
// the power information button, the battle power button template, the powers screen with its
// tile template, the level table screen and the battle's power information panel.
class NamesHolder;

namespace powers_building {

// After the battle screen and the screens' objects exist.
void BuildPowers(NamesHolder& names);

}  // namespace powers_building
