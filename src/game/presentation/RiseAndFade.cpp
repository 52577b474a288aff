#include "game/presentation/RiseAndFade.h"

#include <algorithm>

#include "engine/Renderers.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace {
// A template rather than a std::function: it runs every frame of every rising number, and the
// lambdas it is given are too big for std::function to hold without an allocation each time.
template <class Visit>
void ForEachColour(SceneObject* object, Visit& visit) {
    if (auto* sprite = object->GetComponent<SpriteRenderer>()) visit(sprite->color);
    if (auto* text = object->GetComponent<TextMesh>()) visit(text->color);
    for (size_t i = 0; i < object->childCount(); ++i) ForEachColour(object->GetChild(i), visit);
}
}  // namespace

void RiseAndFade::Start() {
    start_ = gameObject()->localPosition;
    auto remember = [&](Color& c) { alphas_.push_back(c.a); };
    ForEachColour(gameObject(), remember);
}

void RiseAndFade::ListClocks(FrameClocks& clocks) { clocks.CountUp(age_); }

void RiseAndFade::Update() {
    Show();
    if (age_ >= lifetime) Destroy(gameObject());
}

// Quiet until the frame in which its life ends; a jump shows only the pose it ends in.
bool RiseAndFade::IsQuiet() const { return age_ < lifetime; }

void RiseAndFade::CatchUp() { Show(); }

void RiseAndFade::Show() {
    float t = std::clamp(age_ / lifetime, 0.0f, 1.0f);
    // Eased out: quick at first, settling at the top.
    float eased = 1 - (1 - t) * (1 - t);
    gameObject()->localPosition = start_ + Vector3(0, rise * eased, 0);
    float fade = t < holdFraction ? 1 : 1 - (t - holdFraction) / (1 - holdFraction);
    size_t i = 0;
    auto fadeOut = [&](Color& c) { c.a = (i < alphas_.size() ? alphas_[i++] : 1) * fade; };
    ForEachColour(gameObject(), fadeOut);
}
