#pragma once
// Named animation clips built in code: keyframed position, scale, rotation, colour and active
// flag of an object or its children, with events at set times. `Animation` plays clips by name;
// `Animator` maps triggers to clips.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

class Follower;

enum class AnimatedProperty {
    PositionX, PositionY, PositionZ, ScaleX, ScaleY, ScaleZ, RotationZ, ColorR, ColorG, ColorB, ColorA, Active
};

struct AnimationKey {
    float time;
    float value;
};

struct AnimationTrack {
    std::string path;  // child path from the animated object ("" is the object itself)
    AnimatedProperty property;
    std::vector<AnimationKey> keys;  // in time order
    float Sample(float time) const;
};

struct AnimationClipEvent {
    float time;
    // Called with the animated object; the game binds the public operation it calls.
    std::function<void(SceneObject*)> call;
};

struct AnimationClip {
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationClipEvent> events;

    AnimationClip& Track(const std::string& path, AnimatedProperty property, std::vector<AnimationKey> keys);
    AnimationClip& Event(float time, std::function<void(SceneObject*)> call);
};

// The clips the game knows, by name.
class AnimationClips {
public:
    static void Register(std::shared_ptr<const AnimationClip> clip);
    static std::shared_ptr<const AnimationClip> Find(const std::string& name);
    static void Clear();
};

class Animation : public Component {
public:
    // Plays the clip from its start; false (and a log line) if no clip has that name.
    bool Play(const std::string& clipName);
    void Stop();
    bool isPlaying() const { return static_cast<bool>(clip_); }
    const std::string& currentClipName() const;
    // Applies the clip at `time` without playing it.
    void Sample(const AnimationClip& clip, float time);
    // Woken after every pose this animation applies: what follows the posed object sleeps
    // between poses (one follower; a later call replaces it).
    void WakeOnEveryPose(Follower* follower);

    bool IsQuiet() const override;
    void CatchUp() override;

protected:
    void ListClocks(FrameClocks& clocks) override;
    void Update() override;

private:
    std::shared_ptr<const AnimationClip> clip_;
    float time_ = 0;
    float previousTime_ = 0;  // the clip's time before the frame's move
    // What the playing clip holds, found once when it starts.
    bool switchesObjects_ = false;  // it has an Active track
    bool posesOnly_ = false;        // and neither that nor an event
    Ref<Follower> poseFollower_;
};

class Animator : public Component {
public:
    // Which clip a trigger plays on the object's Animation.
    std::map<std::string, std::string> clipForTrigger;
    void SetTrigger(const std::string& trigger);
    const std::string& lastTrigger() const { return lastTrigger_; }

protected:
    // A switched-off controller leaves its object in the pose it had reached.
    void OnDisable() override;

private:
    std::string lastTrigger_;
};
