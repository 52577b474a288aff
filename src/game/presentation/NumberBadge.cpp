#include "game/presentation/NumberBadge.h"

#include <algorithm>
#include <cmath>

#include "engine/Animation.h"

bool NumberBadge::IsDangerColour(const Color& colour) { return colour.r > 0.8f && colour.g < 0.45f && colour.b < 0.4f; }

void NumberBadge::Start() {
    if (followScaleOf)
        if (auto* animation = followScaleOf->GetComponent<Animation>()) animation->WakeOnEveryPose(this);
}

// Once the mark and the sizes are copied, the same would be copied again until one of the
// writers of the number or the scale wakes it.
void NumberBadge::Update() {
    SetSleeping(true);
    if (!number) return;
    if (deadlyMark && deadlyMark->activeSelf() != ShowsDanger()) deadlyMark->SetActive(ShowsDanger());
    FollowSizes();
}

bool NumberBadge::ShowsDanger() const { return IsDangerColour(number->color) && !number->text.empty(); }

void NumberBadge::FollowSizes() {
    if (plate) {
        float digits = static_cast<float>(std::max<size_t>(number->text.size(), 1));
        plate->localScale = {0.35f + 0.28f * digits, 1, 1};
    }
    if (followScaleOf) {
        float scale = std::clamp(followScaleOf->localScale.y, 0.0f, 1.0f);
        gameObject()->localScale = {scale, scale, 1};
    }
}

// Quiet while the deadly mark is right: the number's colour and text only change in a battle's
// steps. The sizes follow an animated picture, and only drawing looks at them, so a jump sets
// them once, from the pose the jump ends in; that pose wakes it, so the next real frame sets
// them again.
bool NumberBadge::IsQuiet() const { return !number || !deadlyMark || deadlyMark->activeSelf() == ShowsDanger(); }

void NumberBadge::CatchUp() {
    if (number) FollowSizes();
}
