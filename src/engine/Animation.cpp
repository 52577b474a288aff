/*
 * Plays keyframe clips on scene objects. Clips are built with Track and Event, registered by name
 * in one shared library, and started by Animation::Play, directly or through an Animator's
 * trigger. Update does not advance the time itself: ListClocks hands the clock over, and Update
 * then works from the previous and current time, posing the objects first and calling the crossed
 * events after. IsQuiet and CatchUp let the scene jump over frames that would only pose, using the
 * same step and crossing tests as Update, so the two must stay in agreement.
 */
#include "engine/Animation.h"

#include "engine/Follower.h"
#include "engine/Log.h"
#include "engine/Renderers.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace {
// Built on first use, so clips can be registered at any point of start-up, whatever the order of
// static objects.
std::map<std::string, std::shared_ptr<const AnimationClip>>& Library() {
    static std::map<std::string, std::shared_ptr<const AnimationClip>> clips;
    return clips;
}

void Apply(SceneObject* target, AnimatedProperty property, float value) {
    // Changes one channel on the sprite and on the text, whichever the object has, and leaves the
    // other channels alone.
    auto tint = [&](auto setter) {
        if (auto* sprite = target->GetComponent<SpriteRenderer>()) setter(sprite->color);
        if (auto* text = target->GetComponent<TextMesh>()) setter(text->color);
    };
    switch (property) {
        case AnimatedProperty::PositionX: target->localPosition.x = value; break;
        case AnimatedProperty::PositionY: target->localPosition.y = value; break;
        case AnimatedProperty::PositionZ: target->localPosition.z = value; break;
        case AnimatedProperty::ScaleX: target->localScale.x = value; break;
        case AnimatedProperty::ScaleY: target->localScale.y = value; break;
        case AnimatedProperty::ScaleZ: target->localScale.z = value; break;
        // Replaces the whole rotation, so any turn about x or y is lost.
        case AnimatedProperty::RotationZ: target->localRotation = Quaternion::EulerZ(value); break;
        case AnimatedProperty::ColorR: tint([&](Color& c) { c.r = value; }); break;
        case AnimatedProperty::ColorG: tint([&](Color& c) { c.g = value; }); break;
        case AnimatedProperty::ColorB: tint([&](Color& c) { c.b = value; }); break;
        case AnimatedProperty::ColorA: tint([&](Color& c) { c.a = value; }); break;
        case AnimatedProperty::Active: target->SetActive(value > 0.5f); break;
    }
}
}  // namespace

// Keys must be in order of time, as the scan stops at the first one not yet passed. Outside the
// keys the nearest end value holds; between them the value runs in a straight line: with 2 at time
// 0 and 6 at time 1, time 0.25 gives 3. A track without keys gives 0.
float AnimationTrack::Sample(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (time <= keys[i].time) {
            const auto& a = keys[i - 1];
            const auto& b = keys[i];
            // On or off has no halfway, so the earlier key's value is held instead of blended.
            if (property == AnimatedProperty::Active) return a.value;
            float span = b.time - a.time;
            float t = span > 0 ? (time - a.time) / span : 1;
            return a.value + (b.value - a.value) * t;
        }
    }
    return keys.back().value;
}

// The clip grows to reach its latest key and never shrinks, so a length set beforehand can leave a
// still stretch at the end.
AnimationClip& AnimationClip::Track(const std::string& path, AnimatedProperty property, std::vector<AnimationKey> keys) {
    for (const auto& key : keys)
        if (key.time > length) length = key.time;
    tracks.push_back({path, property, std::move(keys)});
    return *this;
}

AnimationClip& AnimationClip::Event(float time, std::function<void(SceneObject*)> call) {
    if (time > length) length = time;
    events.push_back({time, std::move(call)});
    return *this;
}

// A clip with the same name is replaced in the library, but an Animation already playing the old
// one shares its ownership and goes on with it.
void AnimationClips::Register(std::shared_ptr<const AnimationClip> clip) { Library()[clip->name] = std::move(clip); }

std::shared_ptr<const AnimationClip> AnimationClips::Find(const std::string& name) {
    auto found = Library().find(name);
    return found == Library().end() ? nullptr : found->second;
}

void AnimationClips::Clear() { Library().clear(); }

namespace {
// A clip that switches objects on or off may run their OnEnable and OnDisable as it poses.
bool SwitchesObjects(const AnimationClip& clip) {
    for (const auto& track : clip.tracks)
        if (track.property == AnimatedProperty::Active) return true;
    return false;
}
}  // namespace

// An unknown name leaves the clip now playing untouched. A known one starts from 0 and is posed at
// once, without waiting for the next Update.
bool Animation::Play(const std::string& clipName) {
    auto clip = AnimationClips::Find(clipName);
    if (!clip) {
        Log::Write("WARNING! animation clip '" + clipName + "' not found");
        return false;
    }
    clip_ = clip;
    switchesObjects_ = SwitchesObjects(*clip_);
    posesOnly_ = !switchesObjects_ && clip_->events.empty();
    time_ = 0;
    // Update puts the component to sleep when it has no clip, so without this a new clip would not
    // be stepped.
    SetSleeping(false);
    Sample(*clip_, 0);
    // Events at time 0 are called here because Crosses wants a time later than the previous one,
    // which the first step from 0 cannot give them.
    for (const auto& event : clip_->events)
        if (event.time <= 0 && event.call) event.call(gameObject());
    return true;
}

// The objects keep the pose they were last given; nothing is put back.
void Animation::Stop() { clip_.reset(); }

const std::string& Animation::currentClipName() const {
    static const std::string none;
    return clip_ ? clip_->name : none;
}

void Animation::Sample(const AnimationClip& clip, float time) {
    for (const auto& track : clip.tracks) {
        // An empty path means this object itself. Others are looked up on each pose, and a track
        // whose object is not found is skipped.
        SceneObject* target = track.path.empty() ? gameObject() : gameObject()->Find(track.path);
        if (target) Apply(target, track.property, track.Sample(time));
    }
    if (Follower* follower = poseFollower_.get()) follower->Wake();
}

void Animation::WakeOnEveryPose(Follower* follower) { poseFollower_ = follower; }

namespace {
// The frame a clip's clock has just moved over (FrameClocks): where it was, where it is, whether
// it ended.
struct ClipStep {
    float previous, time;
    bool finished;
};
ClipStep StepOf(const AnimationClip& clip, float previous, float time) {
    return {previous, time, !clip.loop && time >= clip.length};
}
bool Crosses(const AnimationClip& clip, const AnimationClipEvent& event, const ClipStep& step) {
    return clip.loop && step.time < step.previous
               ? (event.time > step.previous || event.time <= step.time)
               : (event.time > step.previous && event.time <= (step.finished ? clip.length : step.time));
}
}  // namespace

void Animation::ListClocks(FrameClocks& clocks) {
    if (!clip_) return;
    // A wrap length of 0 is passed for a clip that does not loop or has no length, so its time can
    // run past the end, which is how StepOf sees that it has finished.
    clocks.CountUpWrapping(time_, clip_->loop && clip_->length > 0 ? clip_->length : 0, previousTime_);
}

void Animation::Update() {
    if (!clip_) {
        SetSleeping(true);  // until the next Play
        return;
    }
    // Most frames of most clips only pose: no event to call, nothing switched on or off, so
    // nothing can stop or replace the clip under the frame.
    if (const AnimationClip& playing = *clip_; posesOnly_) {
        ClipStep step = StepOf(playing, previousTime_, time_);
        Sample(playing, step.finished ? playing.length : time_);
        if (step.finished) clip_.reset();
        return;
    }
    auto clip = clip_;  // events may stop or replace the clip
    ClipStep step = StepOf(*clip, previousTime_, time_);
    Sample(*clip, step.finished ? clip->length : time_);
    // An event may destroy this component, so the reference is tested before any member is read
    // again; if the clip was stopped or replaced, its remaining events are dropped.
    Ref<Component> self(this);
    for (const auto& event : clip->events) {
        if (Crosses(*clip, event, step) && event.call) {
            event.call(gameObject());
            if (!self || clip_ != clip) return;
        }
    }
    if (step.finished && clip_ == clip) clip_.reset();
}

// A frame is quiet while the clip goes on without an event or its end; the poses of the frames
// in between are never looked at, so only the last is sampled. Clips that switch objects on or
// off are never jumped.
bool Animation::IsQuiet() const {
    if (!clip_) return true;
    // Posing such a clip can run other objects' code, so its frames must really be run.
    if (switchesObjects_) return false;
    ClipStep step = StepOf(*clip_, previousTime_, time_);
    if (step.finished) return false;
    for (const auto& event : clip_->events)
        if (Crosses(*clip_, event, step)) return false;
    return true;
}

// No events are called here, since IsQuiet refuses a frame that crosses one.
void Animation::CatchUp() {
    if (clip_) Sample(*clip_, time_);
}

void Animator::SetTrigger(const std::string& trigger) {
    // Noted even when no clip belongs to the trigger.
    lastTrigger_ = trigger;
    auto found = clipForTrigger.find(trigger);
    if (found == clipForTrigger.end()) return;
    if (auto* animation = gameObject()->GetComponent<Animation>()) animation->Play(found->second);
}

// Without this, an object switched off halfway through a clip would still hold that clip when
// switched on again.
void Animator::OnDisable() {
    if (auto* animation = gameObject()->GetComponent<Animation>()) animation->Stop();
}
