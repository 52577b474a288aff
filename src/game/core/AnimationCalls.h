#pragma once
// Stop-and-play of a named clip on an object's Animation: the way the game starts its clips.
#include <string>

class SceneObject;

// Stops whatever the object's animation plays and plays `clip` from its start. Does nothing
// for a missing object or an object without an Animation.
void StopAndPlayAnimation(SceneObject* holder, const std::string& clip);
void StopAnimation(SceneObject* holder);
