/*
 * Builds the screens' animation clips in code and registers them under the names by which they are
 * played. Small helpers each make one family (pops, fades, slides) from keyframes of time and
 * value, and RegisterScreenClips calls them with the actual figures. The fades also carry events
 * that drive the screen switch, so their timing controls logic as well as looks.
 */
#include "game/ui/ScreenClips.h"

#include <memory>

#include "engine/Animation.h"
#include "engine/SceneObject.h"
#include "game/ui/BlackTransition.h"
#include "game/ui/MenuManager.h"

namespace {
using P = AnimatedProperty;

std::shared_ptr<AnimationClip> Clip(const char* name) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    return clip;
}

// Scales the object up or down to `peak` and back to 1.
void RegisterPop(const char* name, float peak, float length) {
    auto clip = Clip(name);
    // The peak comes at 40% of the length: a 0.25 s pop to 1.3 reaches it at 0.1 s, then settles
    // back to 1.
    for (P axis : {P::ScaleX, P::ScaleY}) clip->Track("", axis, {{0, 1}, {length * 0.4f, peak}, {length, 1}});
    AnimationClips::Register(clip);
}

// With `callsMiddle` the overlay goes from clear to black and back; without it, it starts black
// and only clears.
void RegisterFade(const char* name, float length, bool callsMiddle) {
    auto clip = Clip(name);
    if (callsMiddle) {
        clip->Track("", P::ColorA, {{0, 0}, {length * 0.5f, 1}, {length, 0}});
        // Fires at the key where alpha reaches 1, so the switch happens behind full black: at 0.2
        // s in a 0.4 s fade.
        clip->Event(length * 0.5f, [](SceneObject* overlay) {
            if (auto* hook = overlay->GetComponent<BlackObjectForTransitions>()) hook->TransitionAnimationIsInTheMiddle();
        });
    } else {
        clip->Track("", P::ColorA, {{0, 1}, {length, 0}});
    }
    // The finish is reported before the overlay is switched off, and just for fades that have a
    // middle.
    clip->Event(length, [callsMiddle](SceneObject* overlay) {
        if (callsMiddle)
            if (auto* hook = overlay->GetComponent<BlackTransition>()) hook->BlackTransitionFinished();
        overlay->SetActive(false);
    });
    AnimationClips::Register(clip);
}

// The camera leaves towards a side, or comes back from one, by a screen's height or width.
void RegisterSlide(const char* name, P axis, float from, float to) {
    auto clip = Clip(name);
    clip->Track("", axis, {{0, from}, {0.25f, to}});
    AnimationClips::Register(clip);
}
}  // namespace

void RegisterScreenClips() {
    RegisterPop("TextPop130", 1.3f, 0.25f);
    RegisterPop("TextPop80", 0.8f, 0.25f);
    RegisterPop("CharacterGrowsAfterHealing", 1.15f, 0.3f);
    RegisterPop("CharacterGetsHit", 0.85f, 0.25f);
    RegisterPop("ReactToPress1", 0.9f, 0.15f);
    // A refused drag: the picture shakes sideways and settles.
    auto cannotMove = Clip("CannotMove");
    cannotMove->Track("", P::PositionX, {{0, 0}, {0.05f, -0.12f}, {0.1f, 0.12f}, {0.15f, -0.08f}, {0.2f, 0}});
    AnimationClips::Register(cannotMove);
    RegisterFade("BlackScreenTransition", 0.4f, true);
    RegisterFade("BlackScreenTransitionLong", 0.5f, true);
    RegisterFade("BlackScreenShowOnStart", 0.8f, false);
    // Leaving and arriving clips share these distances, so MoveTopToCenter begins at 6, where
    // MoveCenterToUp ends.
    const float up = 6, side = 4;
    RegisterSlide("MoveCenterToUp", P::PositionY, 0, up);
    RegisterSlide("MoveCenterToDown", P::PositionY, 0, -up);
    RegisterSlide("MoveCenterToLeft", P::PositionX, 0, -side);
    RegisterSlide("MoveCenterToRight", P::PositionX, 0, side);
    RegisterSlide("MoveTopToCenter", P::PositionY, up, 0);
    RegisterSlide("MoveBottomToCenter", P::PositionY, -up, 0);
    RegisterSlide("MoveRightToCenter", P::PositionX, side, 0);
    RegisterSlide("MoveLeftToCenter", P::PositionX, -side, 0);
}
