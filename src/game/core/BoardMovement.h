#pragma once
// The timed routines that move and turn board objects, as items and the battle ask for them, and
// the direction conversions they share. Movement (presentation) is the one implementation,
// installed by InstallGameServices; Find() answers as a lookup of Movement would, null included.
// Each operation returns a routine that the caller starts on its own component.
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "game/core/Direction.h"

class BoardMovement {
public:
    virtual ~BoardMovement() = default;

    // Local positions, consumed from the front as they are reached or passed.
    virtual Routine MoveObjectToListOfPositionsWithSetSpeed(ObjectRef object,
                                                            std::shared_ptr<std::vector<Vector3>> wayPoints,
                                                            float speed, float delay) = 0;
    // Local position; ends on the target at the latest after 1.2 x time of game time.
    virtual Routine MoveObjectToPositionInSetTime(ObjectRef object, Vector3 endPosition, float time,
                                                  float delay) = 0;
    virtual Routine RotateObjectInDesiredDirectionInSetTime(ObjectRef object, Direction direction, float time,
                                                            float delay) = 0;

    static Quaternion GetQuaternionFromDirection(Direction direction);
    static Vector2 GetDirectionV2FromDirection(Direction direction);
    static Direction GetDirectionRotated90DegreesCW(Direction direction);
    static Direction GetDirectionRotated90DegreesCCW(Direction direction);

    using Finder = BoardMovement* (*)();
    static BoardMovement* Find();
    static void SetFinder(Finder finder);
};
