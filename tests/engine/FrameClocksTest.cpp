// Clocks that the frame moves (Component::ListClocks): a jump over quiet frames must leave every
// clock and the game time exactly where as many frames leave them, and stop at
// the frame in which a component has something to do.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/Component.h"
#include "engine/EngineFixture.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Routine.h"
#include "engine/Time.h"

namespace {
class Clocked : public Component {
public:
    float up = 0;
    float down = 0.75f;
    float loop = 0, loopBefore = 0;
    float held = 0;
    bool holding = false;
    int acted = 0;  // frames in which Update found the countdown run out
    float actedAt = -1;

    bool IsQuiet() const override { return down > 0; }

protected:
    void ListClocks(FrameClocks& clocks) override {
        clocks.CountUp(up);
        clocks.CountDownToZero(down);
        clocks.CountUpWrapping(loop, 0.3f, loopBefore);
        if (holding) clocks.CountUp(held);
    }
    void Update() override {
        if (down > 0) return;
        ++acted;
        actedAt = up;
        down = 0.75f;
    }
};

// Every float by its bits: equal values that were rounded differently would still differ.
std::vector<uint32_t> Bits(const Clocked& c) {
    std::vector<uint32_t> bits;
    for (float value : {c.up, c.down, c.loop, c.loopBefore, c.held, Time::time()}) {
        uint32_t b;
        std::memcpy(&b, &value, sizeof b);
        bits.push_back(b);
    }
    bits.push_back(static_cast<uint32_t>(Time::frameCount()));
    bits.push_back(static_cast<uint32_t>(c.acted));
    return bits;
}

struct Played {
    std::vector<uint32_t> bits;
    long jumped = 0;
};

// `frames` frames of `seconds`, stepped one by one or jumped where quiet.
Played Play(float seconds, long frames, bool jump, bool holding) {
    EngineFixture engine;
    SceneObject* object = NewSceneObject("clocked");
    auto* c = object->AddComponent<Clocked>();
    c->holding = holding;
    engine.Frames(1, seconds);
    Played run;
    for (long done = 1; done < frames;) {
        if (jump) {
            long skipped = engine.app.scene().SkipQuietFrames(seconds, frames - 1 - done, [](double) { return true; });
            run.jumped += skipped;
            done += skipped;
        }
        engine.Frames(1, seconds);
        ++done;
    }
    run.bits = Bits(*c);
    return run;
}
}  // namespace

TEST(FrameClocks, AJumpLeavesEveryClockWhereTheFramesLeaveIt) {
    for (float seconds : {1.0f / 60.0f, 0.1f, 1.0f / 7.0f, 0.0333f})
        for (bool holding : {false, true}) {
            Played stepped = Play(seconds, 400, false, holding);
            Played jumped = Play(seconds, 400, true, holding);
            EXPECT_EQ(stepped.bits, jumped.bits) << "frame time " << seconds << (holding ? ", held" : "");
            EXPECT_GT(jumped.jumped, 0) << "frame time " << seconds;
        }
}

TEST(FrameClocks, AJumpStopsBeforeTheFrameThatActsAndLeavesItToARealFrame) {
    EngineFixture engine;
    auto* c = NewSceneObject("clocked")->AddComponent<Clocked>();
    engine.Frames(1, 0.1f);  // down 0.75 -> 0.65
    long jumped = engine.app.scene().SkipQuietFrames(0.1f, 1000, [](double) { return true; });
    // 0.65 runs out in the seventh frame (0.65 - 7 x 0.1 <= 0), which must be a real one.
    EXPECT_EQ(jumped, 6);
    EXPECT_EQ(c->acted, 0);
    EXPECT_GT(c->down, 0);
    EXPECT_EQ(engine.app.scene().SkipQuietFrames(0.1f, 1000, [](double) { return true; }), 0)
        << "the clocks of a frame that is not quiet are put back";
    engine.Frames(1, 0.1f);
    EXPECT_EQ(c->acted, 1);
}

TEST(FrameClocks, ClocksStandStillWhileTheirComponentDoesNotTick) {
    EngineFixture engine;
    SceneObject* object = NewSceneObject("clocked");
    auto* c = object->AddComponent<Clocked>();
    engine.Frames(3, 0.1f);
    const float up = c->up;
    object->SetActive(false);
    engine.Frames(5, 0.1f);
    EXPECT_EQ(c->up, up);
    object->SetActive(true);
    c->SetEnabled(false);
    engine.Frames(5, 0.1f);
    EXPECT_EQ(c->up, up);
}

namespace {
// A slide as the board does one: each step moves the object's local place by the frame time.
Routine Slide(ObjectRef object, float speed, bool quiet) {
    co_await WaitForSeconds(0);
    while (object && object->localPosition.x < 1) {
        object->localPosition.x += speed * Time::deltaTime();
        if (quiet) co_await NextQuietFrame();
        else co_await NextFrame();
    }
}
Routine SlideAndMark(ObjectRef object, int* marks) {
    co_await Slide(object, 1.0f, true);  // awaited: what follows it is no quiet step
    ++*marks;
}
class Holder : public Component {};

struct Slid {
    uint32_t x;
    uint64_t frames;
    long jumped;
};
Slid SlideFor(long frames, bool quiet, bool jump) {
    EngineFixture engine;
    SceneObject* object = NewSceneObject("slider");
    auto* holder = object->AddComponent<Holder>();
    engine.Frames(1);
    holder->StartRoutine(Slide(ObjectRef(object), 0.7f, quiet));
    long jumped = 0;
    for (long done = 0; done < frames;) {
        if (jump) {
            long skipped = engine.app.scene().SkipQuietFrames(1.0f / 60.0f, frames - 1 - done, [](double) { return true; });
            jumped += skipped;
            done += skipped;
        }
        engine.Frames(1);
        ++done;
    }
    uint32_t bits;
    std::memcpy(&bits, &object->localPosition.x, sizeof bits);
    return {bits, Time::frameCount(), jumped};
}
}  // namespace

TEST(QuietRoutineSteps, AJumpRunsThemAsTheFramesWould) {
    for (long frames : {10L, 85L, 200L}) {
        Slid stepped = SlideFor(frames, true, false);
        Slid jumped = SlideFor(frames, true, true);
        EXPECT_EQ(stepped.x, jumped.x) << frames << " frames";
        EXPECT_EQ(stepped.frames, jumped.frames) << frames << " frames";
        EXPECT_GT(jumped.jumped, 0) << frames << " frames";
        if (frames < 85) {  // the slide reaches 1 after 86 frames
            EXPECT_EQ(SlideFor(frames, false, true).jumped, 0) << "a plain next-frame wait stops every jump";
        }
    }
}

TEST(QuietRoutineSteps, AnAwaitedSlideStopsJumpsForWhatComesAfterIt) {
    EngineFixture engine;
    SceneObject* object = NewSceneObject("slider");
    auto* holder = object->AddComponent<Holder>();
    engine.Frames(1);
    int marks = 0;
    holder->StartRoutine(SlideAndMark(ObjectRef(object), &marks));
    engine.Frames(1);
    EXPECT_EQ(engine.app.scene().SkipQuietFrames(1.0f / 60.0f, 1000, [](double) { return true; }), 0);
    for (int i = 0; i < 80 && marks == 0; ++i) engine.Frames(1);
    EXPECT_EQ(marks, 1);
}
