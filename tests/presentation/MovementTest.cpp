/*
 * Runs the movement routines frame by frame with chosen frame times and checks where and when
 * objects arrive. A test starts a routine on the mover's component, advances the app until the
 * scene counts no running routines, then compares positions, mostly without tolerance. Slow, fast
 * and very short moves are used because a step can be longer than the way left. The direction
 * helpers are static and are tested at the end without a scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "game/battle/BattleData.h"
#include "game/presentation/Movement.h"

namespace {
// The order matters: the EngineFixture base is constructed before the members, which need it to
// create objects, and mover must be declared before owner, which is added to it.
struct MovementTest : ::testing::Test, EngineFixture {
    Movement* movement = NewSceneObject("movement")->AddComponent<Movement>();
    SceneObject* mover = NewSceneObject("mover");
    Component* owner = mover->AddComponent<Component>();

    // Runs frames until the routines are done (or `limit` frames passed); returns the count.
    int RunUntilDone(float dt, int limit = 1000) {
        int frames = 0;
        // Counts the routines of the whole scene, not just the latest one. A routine that never
        // ends makes this return the limit instead of hanging the test.
        while (app.scene().runningRoutineCount() > 0 && frames < limit) {
            app.Frame(dt, false);
            ++frames;
        }
        return frames;
    }
};

TEST_F(MovementTest, ConstantSpeedStopsExactlyOnTarget) {
    struct Case {
        Vector3 start, end;
        float speed, dt;
    };
    // The second case is a way of only 0.005. In the third a full step is 10 * 0.1 = 1 while the
    // distance is about 3.35, so the last step has to be cut short to avoid passing the target.
    for (const Case& c : {Case{{0, 0, 0}, {1, 0, 0}, 3, 1 / 60.0f}, Case{{0, 0, 0}, {0.005f, 0, 0}, 1, 1 / 60.0f},
                          Case{{2, 2, 0}, {-1, 0.5f, 0}, 10, 0.1f}}) {
        mover->SetPosition(c.start);
        owner->StartRoutine(movement->MoveObjectToPositionWithSetSpeed(ObjectRef(mover), c.end, c.speed, 0));
        RunUntilDone(c.dt);
        // The comparison is exact, so the routine must finish on the end position itself and not
        // merely near it.
        EXPECT_EQ(mover->position(), c.end);
    }
}

TEST_F(MovementTest, AMoveWithinAHundredthEndsInItsFirstFrame) {
    mover->localPosition = {1, 1, 0};
    // The way is 0.005, under the hundredth, so the 0.2 s asked for are not used up: the object is
    // on its target after one frame.
    owner->StartRoutine(movement->MoveObjectToPositionInSetTime(ObjectRef(mover), {1.005f, 1, 0}, 0.2f, 0));
    app.Frame(1 / 60.0f, false);  // a wait of 0 still ends on the next frame
    EXPECT_EQ(mover->localPosition, Vector3(1.005f, 1, 0));
    EXPECT_EQ(app.scene().runningRoutineCount(), 0u);
}

TEST_F(MovementTest, SetTimeMovesLandOnTheTargetEvenWhenFramesAreSlow) {
    // The cut-off counts game time, so slow frames stop on time and snap to the end.
    for (float dt : {1 / 60.0f, 0.1f, 0.3f}) {
        mover->localPosition = {0, 0, 0};
        owner->StartRoutine(movement->MoveObjectToPositionInSetTime(ObjectRef(mover), {0, -2, 0}, 0.2f, 0));
        int frames = RunUntilDone(dt);
        EXPECT_EQ(mover->localPosition, Vector3(0, -2, 0)) << "frame time " << dt;
        // At 60 Hz, 0.2 s are 12 frames, which leaves two to spare for the start and the end. With
        // 0.3 s a frame, a single frame already exceeds the whole duration.
        EXPECT_LE(frames, 14) << "frame time " << dt;
    }
}

// Whatever the display's rate, a set-time move travels the whole way at its own speed and takes
// its time: no frame jumps ahead to the end.
TEST_F(MovementTest, SetTimeMovesRunTheirWholeLengthAtEveryFrameRate) {
    for (float rate : {30.0f, 60.0f, 120.0f, 144.0f}) {
        const float dt = 1 / rate;
        // The way of 2 in 0.2 s gives 10 units a second, so a frame at 60 Hz may move the object
        // by about 0.167.
        const float speed = 2 / 0.2f;
        mover->localPosition = {0, 0, 0};
        owner->StartRoutine(movement->MoveObjectToPositionInSetTime(ObjectRef(mover), {0, -2, 0}, 0.2f, 0));
        float elapsed = 0, longestStep = 0;
        while (app.scene().runningRoutineCount() > 0 && elapsed < 1) {
            float before = mover->localPosition.y;
            app.Frame(dt, false);
            elapsed += dt;
            // The object moves down, so the old y minus the new one is positive. Keeping the
            // longest step catches a single jump that the final position would hide.
            longestStep = std::fmax(longestStep, before - mover->localPosition.y);
        }
        EXPECT_EQ(mover->localPosition, Vector3(0, -2, 0)) << rate << " Hz";
        EXPECT_LE(longestStep, speed * dt * 1.01f) << rate << " Hz: the move was cut short";
        // The move may end up to one frame early: at 30 Hz this allows about 0.167 s.
        EXPECT_GE(elapsed, 0.2f - dt) << rate << " Hz";
    }
}

TEST_F(MovementTest, WayPointsArePassedOnceAndConsumed) {
    // The last point is also the starting place, so the end position alone would not prove that
    // the object moved; the furthest x does. The list is shared with the routine, which removes
    // the points it has passed, and the test keeps its own pointer to see it empty.
    auto points = std::make_shared<std::vector<Vector3>>(std::vector<Vector3>{{0.4f, 0, 0}, {0, 0, 0}});
    owner->StartRoutine(movement->MoveObjectToListOfPositionsWithSetSpeed(ObjectRef(mover), points, 6, 0));
    float furthest = 0;
    while (app.scene().runningRoutineCount() > 0) {
        app.Frame(1 / 60.0f, false);
        furthest = std::fmax(furthest, mover->localPosition.x);
    }
    EXPECT_TRUE(points->empty());
    EXPECT_EQ(mover->localPosition, Vector3(0, 0, 0));
    // At speed 6 and 60 Hz a step is 0.1, so the object may turn back at 0.3 already, one step
    // before the point at 0.4.
    EXPECT_GE(furthest, 0.3f - 1e-4f);  // within 0.1 of a way point counts as reached
    EXPECT_LE(furthest, 0.4f);
}

TEST_F(MovementTest, AFastObjectNeverTurnsBackToAnOvershotWayPoint) {
    auto points = std::make_shared<std::vector<Vector3>>(std::vector<Vector3>{{1, 0, 0}, {1, 1, 0}});
    // At speed 100 one frame covers about 1.67, more than the distance of 1 to the first point.
    // Steering back to it could swing to and fro without end.
    owner->StartRoutine(movement->MoveObjectToListOfPositionsWithSetSpeed(ObjectRef(mover), points, 100, 0));
    RunUntilDone(1 / 60.0f);
    EXPECT_EQ(mover->localPosition, Vector3(1, 1, 0));
}

TEST_F(MovementTest, AJumpLandsOnceExactlyOnItsDestination) {
    NewSceneObject("battle")->AddComponent<BattleData>();
    for (float dt : {1 / 60.0f, 0.25f}) {
        // The start has z 0.3 and the destination z 7, so the final check can tell which of the
        // two was kept.
        mover->localPosition = {0, 0, 0.3f};
        int landings = 0;
        int column = -1, row = -1;
        // The 3 and 4 are handed on to the callback as column and row. It captures locals by
        // reference, so the routine must be finished before this pass of the loop ends, which
        // RunUntilDone sees to.
        owner->StartRoutine(movement->JumpObjectToPositionInSetTime(ObjectRef(mover), {2, 1, 7}, 0.5f, 0, 3, 4,
                                                                    [&](int32_t c, int32_t r) {
                                                                        ++landings;
                                                                        column = c;
                                                                        row = r;
                                                                    }));
        RunUntilDone(dt);
        // With 0.25 s a frame the jump of 0.5 s has only about two frames, and must still report
        // its landing once, neither skipped nor repeated.
        EXPECT_EQ(landings, 1);
        EXPECT_EQ(column, 3);
        EXPECT_EQ(row, 4);
        EXPECT_EQ(mover->localPosition, Vector3(2, 1, 0.3f)) << "the end's z is not used";
    }
}

TEST_F(MovementTest, AZeroSecondTurnSetsTheRotationInItsFirstFrame) {
    // With a duration of 0 there is no time for partial turns, so the first frame must give the
    // full 90 degrees of LEFT.
    owner->StartRoutine(movement->RotateObjectInDesiredDirectionInSetTime(ObjectRef(mover), Direction::LEFT, 0, 0));
    app.Frame(1 / 60.0f, false);
    EXPECT_NEAR(mover->rotation().zDegrees(), 90, 1e-3);
    EXPECT_EQ(app.scene().runningRoutineCount(), 0u);
}

TEST_F(MovementTest, RoutinesEndQuietlyWhenTheObjectIsGone) {
    owner->StartRoutine(movement->MoveObjectToPositionInSetTime(ObjectRef(mover), {5, 5, 0}, 1, 0));
    SceneObject* other = NewSceneObject("other");
    // This routine moves other but runs on the mover's component, so destroying other does not
    // remove its host. It has to notice through the ObjectRef that its object is gone, here while
    // still in its wait of 0.1 s.
    owner->StartRoutine(movement->MoveObjectToPositionWithSetSpeed(ObjectRef(other), {5, 5, 0}, 1, 0.1f));
    Destroy(other);
    // Twenty frames are about 0.33 s: past the 0.1 s wait of the second routine, well short of the
    // 1 s the first one needs.
    Frames(20);
    EXPECT_EQ(app.scene().runningRoutineCount(), 1u);  // only the mover's own move is left
}

TEST(MovementDirections, RotationsVectorsAndTurns) {
    struct Case {
        Direction direction;
        float degrees;
        Vector2 vector;
        Direction clockwise, counterClockwise;
    };
    // NULL_ shares the rotation and vector of RIGHT, but turning it either way gives NULL_ again.
    const Case cases[] = {
        {Direction::UP, 0, {0, 1}, Direction::RIGHT, Direction::LEFT},
        {Direction::DOWN, -180, {0, -1}, Direction::LEFT, Direction::RIGHT},
        {Direction::LEFT, 90, {-1, 0}, Direction::UP, Direction::DOWN},
        {Direction::RIGHT, -90, {1, 0}, Direction::DOWN, Direction::UP},
        {Direction::NULL_, -90, {1, 0}, Direction::NULL_, Direction::NULL_},
    };
    for (const Case& c : cases) {
        Quaternion q = Movement::GetQuaternionFromDirection(c.direction);
        Quaternion expected = Quaternion::EulerZ(c.degrees);
        // A quaternion and its negative are the same rotation, so the absolute value of the dot
        // product is compared with 1. That way -180 and 180 both pass for DOWN.
        EXPECT_NEAR(std::fabs(Quaternion::Dot(q, expected)), 1, 1e-5) << DirectionName(c.direction);
        EXPECT_EQ(Movement::GetDirectionV2FromDirection(c.direction), c.vector);
        EXPECT_EQ(Movement::GetDirectionRotated90DegreesCW(c.direction), c.clockwise);
        EXPECT_EQ(Movement::GetDirectionRotated90DegreesCCW(c.direction), c.counterClockwise);
    }
}
}  // namespace
