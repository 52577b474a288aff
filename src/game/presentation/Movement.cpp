/*
 * Moves, jumps and turns objects in coroutines that wait out a delay and then do one step a frame
 * until they arrive. Each holds its object by an ObjectRef and tests it again after a wait, since
 * the object can go while the routine is suspended; it then ends without a word. Starting places
 * are read after the delay, so a move sets out from where the object is by then. The routines
 * finish by setting the exact target, which removes what the frame steps left over.
 */
#include "game/presentation/Movement.h"

#include <cmath>

#include "engine/Time.h"
#include "game/battle/BattleData.h"

Routine Movement::MoveObjectToPositionWithSetSpeed(ObjectRef object, Vector3 endPosition, float speed, float delay) {
    co_await WaitForSeconds(delay);
    if (!object) co_return;
    while (true) {
        // Within 0.01 units the object is put exactly on the end, so no small error is left
        // behind.
        if (Vector3::Distance(object->position(), endPosition) <= 0.01f) {
            object->SetPosition(endPosition);
            co_return;
        }
        object->SetPosition(Vector3::MoveTowards(object->position(), endPosition, speed * Time::deltaTime()));
        if (!object) co_return;
        co_await NextFrame();
        if (!object) co_return;
    }
}

// Works on the shared list itself: the caller sees it shrink, and the copy of the pointer kept by
// the routine keeps it alive.
Routine Movement::MoveObjectToListOfPositionsWithSetSpeed(ObjectRef object, std::shared_ptr<std::vector<Vector3>> wayPoints,
                                                          float speed, float delay) {
    co_await WaitForSeconds(delay);
    if (!object || !wayPoints) co_return;
    auto& points = *wayPoints;
    if (points.empty()) co_return;
    Vector3 direction = points.front() - object->localPosition;
    // Remembers the point being headed for, because the list no longer holds it once it is
    // reached.
    Vector3 finalPosition = points.front();
    while (true) {
        if (!object) co_return;
        if (points.empty()) {
            object->localPosition = finalPosition;
            co_return;
        }
        object->localPosition = Vector3::MoveTowards(object->localPosition, points.front(), speed * Time::deltaTime());
        Vector3 toPoint = points.front() - object->localPosition;
        // The sign tells whether the point still lies ahead on this leg, in x and y only. A leg of
        // no length gives 0 and is dropped at once.
        float dot = direction.x * toPoint.x + direction.y * toPoint.y;
        if (toPoint.magnitude() < 0.1f || dot <= 0) {
            points.erase(points.begin());
            if (!points.empty()) {
                direction = points.front() - object->localPosition;
                finalPosition = points.front();
            }
        }
        if (!object) co_return;
        co_await NextFrame();
    }
}

Routine Movement::MoveObjectToPositionInSetTime(ObjectRef object, Vector3 endPosition, float time, float delay) {
    co_await WaitForSeconds(delay);
    float timer = 0;
    if (!object) co_return;
    // The end's z enters as it is, not as a difference (every caller passes z = 0).
    Vector3 start = object->localPosition;
    // Set once from the whole way: from (0, 0) to (3, 4) in 0.5 s gives 10 units per second.
    float speed = Vector3(endPosition.x - start.x, endPosition.y - start.y, endPosition.z).magnitude() / time;
    while (true) {
        if (!object) co_return;
        if (Vector3::Distance(object->localPosition, endPosition) <= 0.01f) {
            object->localPosition = endPosition;
            co_return;
        }
        // The cut-off runs on the same clock as the movement: counted in fixed steps, a fast
        // display (120 Hz) would cut every move short.
        timer += Time::deltaTime();
        object->localPosition = Vector3::MoveTowards(object->localPosition, endPosition, speed * Time::deltaTime());
        // With a time of 0.5 s, a move not there after 0.6 s is put on its end.
        if (timer > 1.2f * time) {
            object->localPosition = endPosition;
            co_return;
        }
        if (!object) co_return;
        // Each step only moves the object's local place, which nothing else moves meanwhile.
        co_await NextQuietFrame();
    }
}

Routine Movement::JumpObjectToPositionInSetTime(ObjectRef object, Vector3 endPosition, float time, float delay,
                                                int32_t targetColumn, int32_t targetRow, JumpCallback callback) {
    co_await WaitForSeconds(delay);
    if (!object) co_return;
    Vector3 destination{endPosition.x, endPosition.y, object->localPosition.z};
    float horizontalSpeed = (endPosition.x - object->localPosition.x) / time;
    int32_t width = 5;
    if (BattleData* data = BattleData::Instance()) width = data->roomWidth;
    // Gravity weakens as the room widens: width 5 gives -400, width 8 gives -250. The division is
    // between integers, so width 6 gives -333.
    float g = static_cast<float>(width != 0 ? -2000 / width : -400);
    // Solves height = v * t + g * t * t / 2 for v. A level jump of 0.5 s with g = -400 starts at
    // 100 units per second.
    float startingVerticalSpeed = ((endPosition.y - object->localPosition.y) - 0.5f * g * time * time) / time;
    float timePassed = 0;
    // A jump to the place where the object already stands skips the loop and lands at once.
    while (object && (std::fabs(object->localPosition.x - destination.x) > 0.01f ||
                      std::fabs(object->localPosition.y - destination.y) > 0.01f)) {
        float dt = Time::deltaTime();
        object->localPosition += Vector3(horizontalSpeed * dt, (startingVerticalSpeed + g * timePassed) * dt, 0);
        timePassed += dt;
        if (timePassed >= time) break;
        co_await NextFrame();
    }
    if (!object) co_return;
    // The frame steps only approximate the arc, so the landing is set exactly before the callback
    // runs.
    object->localPosition = destination;
    if (callback) callback(targetColumn, targetRow);
}

Routine Movement::RotateObjectInDesiredDirectionInSetTime(ObjectRef object, Direction direction, float time, float delay) {
    co_await WaitForSeconds(delay);
    if (!object) co_return;
    Quaternion startingRotation = object->rotation();
    Quaternion desiredRotation = GetQuaternionFromDirection(direction);
    float timer = 0;
    while (true) {
        if (!object) co_return;
        if (timer < time) {
            // Blends from the stored start, not from the current rotation, so the turn is spread
            // evenly over the time. A time of 0 never gets to this division.
            object->SetRotation(Quaternion::Lerp(startingRotation, desiredRotation, timer / time));
            timer += Time::deltaTime();
            co_await NextFrame();
        } else {
            object->SetRotation(desiredRotation);
            co_return;
        }
    }
}

namespace {
// Items and the battle below find their movements through this.
BoardMovement* FindMovement() { return Movement::Instance(); }
}  // namespace

// Hands over a lookup, not a pointer to one Movement, so a call of it gives the instance of that
// moment.
void Movement::InstallAsBoardMovement() { BoardMovement::SetFinder(&FindMovement); }
