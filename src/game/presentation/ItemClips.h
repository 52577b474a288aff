#pragma once
// The animation clips of the item template: the appear and heal pops on the scale holder and the
// two idle loops on the idle holder.
//   "ItemAppearScale"  grows the picture from nothing with a small overshoot; its last event hands
//                      over to the idle loop (ItemAppearAnimation.ShowIdleAnimationAfterAppearing)
//   "ItemHealScale"    a short swell when the number rises
//   "IdleBreathing"    monsters: a slow squash and stretch from the feet
//   "IdleUpAndDown"    everything else: a slow bob
// Position tracks are kept off the scale holder, whose position carries the picture's shift.

// Registers the four clips with the engine (again, replacing any of the same names).
void RegisterItemClips();
