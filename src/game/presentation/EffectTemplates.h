#pragma once
// The visual effects' templates, built in code under the asset paths Graphics1 asks for:
// particle bursts (fire, poison, bones, wood, stone, coins), the slash sheets of swords, scythes
// and claws, the coin pop-ups, the healing sparkle, the lightning bolt and the homing sparkle,
// with the camera's "ShakeLeftRight" clip and the pictures they use. Each copy removes itself
// when it is done. With reduced motion (Graphics1::ReducedMotion) bursts are fewer and shorter.
void RegisterEffectTemplates();
