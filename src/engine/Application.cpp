/*
 * Ties one scene to the audio device, platform and input, and runs its frames. A frame advances
 * the scene first; the drawing list is collected afterwards through the main camera, so it shows
 * the state after the step. The device and platform are process-wide settings, which the
 * destructor takes back.
 */
#include "engine/Application.h"

#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/SceneObject.h"

Application::Application(RenderBackend* renderer, AudioDevice* audio, Platform* platform)
    : renderer_(renderer), platform_(platform) {
    Input::Reset();
    Audio::SetDevice(audio);
    Platform::Set(platform);
    scene_ = std::make_unique<Scene>();
    scene_->SetInputHook([] { Input::ProcessFrame(); });
}

Application::~Application() {
    // The scene goes first, so its components are torn down while the audio device and platform
    // are still set.
    scene_.reset();
    Input::Reset();
    Audio::SetDevice(nullptr);
    // A platform that somebody else has set since is left in place.
    if (Platform::Get() == platform_) Platform::Set(nullptr);
}

void Application::Frame(float seconds, bool render) {
    scene_->Frame(seconds);
    if (render && renderer_) renderer_->Render(CollectFrame());
}

bool Application::FrameDrawnIfChanged(float seconds) {
    scene_->Frame(seconds);
    if (!renderer_) return false;
    RenderList::CollectInto(collected_, *scene_, Camera::main());
    if (onScreenIsKnown_ && onScreen_ == collected_) return false;
    renderer_->Render(collected_);
    std::swap(onScreen_, collected_);
    onScreenIsKnown_ = true;
    return true;
}

void Application::OpenAudio(AudioDevice* audio) {
    Audio::SetDevice(audio);
    if (!audio) return;
    std::vector<AudioSource*> waiting;
    scene_->ForEachActiveObject([&waiting](SceneObject* object) {
        for (const auto& component : object->components())
            if (auto* source = dynamic_cast<AudioSource*>(component.get()); source && source->waitsForTheDevice() && source->enabled())
                waiting.push_back(source);
        return true;
    });
    // Played only after the walk, so nothing that Play or a clip maker does can disturb it.
    for (AudioSource* source : waiting) source->Play();
}

RenderList Application::CollectFrame() const { return RenderList::Collect(*scene_, Camera::main()); }

long Application::SkipQuietFrames(float seconds, long most, const std::function<bool(double)>& mayEndAt) {
    if (!Input::IsSettled()) return 0;
    return scene_->SkipQuietFrames(seconds, most, mayEndAt);
}
