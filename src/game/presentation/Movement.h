#pragma once
// The timed routines that move and turn board objects, and direction conversions. Each
// operation returns a routine that the caller starts on its own component.
#include <functional>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "game/core/BoardMovement.h"
#include "game/core/Direction.h"
#include "game/core/SingletonMono.h"

class Movement : public SingletonMono<Movement>, public BoardMovement {
public:
    // Makes this the board movements the rules below find (BoardMovement);
    // done when the scene is built (InstallGameServices).
    static void InstallAsBoardMovement();

    using JumpCallback = std::function<void(int32_t targetTileColumn, int32_t targetTileRow)>;

    // World position, at `speed` units per second.
    Routine MoveObjectToPositionWithSetSpeed(ObjectRef object, Vector3 endPosition, float speed, float delay);
    // Local positions, consumed from the front as they are reached or passed.
    Routine MoveObjectToListOfPositionsWithSetSpeed(ObjectRef object, std::shared_ptr<std::vector<Vector3>> wayPoints,
                                                    float speed, float delay) override;
    // Local position; ends on the target at the latest after 1.2 x time of game time.
    Routine MoveObjectToPositionInSetTime(ObjectRef object, Vector3 endPosition, float time, float delay) override;
    // A ballistic arc to a local position; calls `callback` once on landing.
    Routine JumpObjectToPositionInSetTime(ObjectRef object, Vector3 endPosition, float time, float delay,
                                          int32_t targetColumn, int32_t targetRow, JumpCallback callback);
    Routine RotateObjectInDesiredDirectionInSetTime(ObjectRef object, Direction direction, float time, float delay) override;
    // The direction conversions (GetQuaternionFromDirection, ...) come from BoardMovement.
};
