/*
 * Builds the item clips from keyframes in code and registers them by name. The pops end at scale
 * 1, and the loops end on the value they start with, so repeating them shows no jump.
 */
#include "game/presentation/ItemClips.h"

#include <memory>

#include "engine/Animation.h"
#include "engine/SceneObject.h"
#include "game/items/Item.h"

namespace {
// Used for both the last key and the event, so the hand-over comes just as the scale reaches 1.
constexpr float kAppearLength = 0.3f;

// Both axes get the same keys: the appear pop goes from 0 to 1.15 at 0.2 s and back to 1 at 0.3 s.
// peakTime must lie between 0 and length to keep the keys in order.
std::shared_ptr<AnimationClip> ScalePop(const char* name, float startScale, float peakScale, float peakTime, float length) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    for (AnimatedProperty axis : {AnimatedProperty::ScaleX, AnimatedProperty::ScaleY})
        clip->Track("", axis, {{0, startScale}, {peakTime, peakScale}, {length, 1}});
    return clip;
}
}  // namespace

void RegisterItemClips() {
    auto appear = ScalePop("ItemAppearScale", 0, 1.15f, 0.2f, kAppearLength);
    appear->Event(kAppearLength, [](SceneObject* holder) {
        if (auto* appearAnimation = holder ? holder->GetComponent<ItemAppearAnimation>() : nullptr)
            appearAnimation->ShowIdleAnimationAfterAppearing();
    });
    AnimationClips::Register(appear);

    AnimationClips::Register(ScalePop("ItemHealScale", 1, 1.25f, 0.1f, 0.25f));

    auto breathing = std::make_shared<AnimationClip>();
    breathing->name = "IdleBreathing";
    breathing->loop = true;
    breathing->Track("", AnimatedProperty::ScaleY, {{0, 1}, {1.0f, 1.06f}, {2.0f, 1}});
    breathing->Track("", AnimatedProperty::ScaleX, {{0, 1}, {1.0f, 0.97f}, {2.0f, 1}});
    AnimationClips::Register(breathing);

    auto bob = std::make_shared<AnimationClip>();
    bob->name = "IdleUpAndDown";
    bob->loop = true;
    bob->Track("", AnimatedProperty::PositionY, {{0, 0}, {1.0f, 0.04f}, {2.0f, 0}});
    AnimationClips::Register(bob);
}
