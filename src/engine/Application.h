#pragma once
// Ties the scene to a back end: runs frames and hands each one's drawing to the renderer.
#include <memory>
#include <optional>

#include "engine/Audio.h"
#include "engine/Platform.h"
#include "engine/RenderList.h"
#include "engine/Scene.h"

class Application {
public:
    // The scene is made here; input is routed at the start of every frame.
    Application(RenderBackend* renderer, AudioDevice* audio, Platform* platform);
    ~Application();

    Scene& scene() { return *scene_; }
    // One frame of `seconds`; drawn only when `render` is set (the headless runs draw on demand).
    void Frame(float seconds, bool render = true);
    // The window's frame: one frame of `seconds`, drawn only when its picture differs from the one
    // drawn last, so a still screen costs no drawing. True if it drew (and the window must present).
    // The picture is told by the whole drawing list, so no change to what is drawn can be missed.
    bool FrameDrawnIfChanged(float seconds);
    // What is on the screen is gone or out of date for a reason outside the scene (a resize, an
    // exposed window, lost textures): the next FrameDrawnIfChanged draws.
    void RedrawNextFrame() {
        onScreenIsKnown_ = false;
        if (renderer_) renderer_->ForgetScreen();
    }
    RenderList CollectFrame() const;
    // Gives the game its sound device once it is open (the window opens it after its first
    // frame): the loops that were asked for meanwhile start, as if it had been there all along.
    void OpenAudio(AudioDevice* audio);
    // Jumps over frames of `seconds` in which nothing but clocks would move (Scene::SkipQuietFrames),
    // never while input is pending or held; for the headless runs, which draw nothing in between.
    long SkipQuietFrames(float seconds, long most, const std::function<bool(double)>& mayEndAt);

private:
    RenderBackend* renderer_;
    Platform* platform_;
    std::unique_ptr<Scene> scene_;
    // The list last drawn by FrameDrawnIfChanged, and the one it collects the next frame into:
    // the two trade places when a frame is drawn, so collecting reuses their storage.
    RenderList onScreen_, collected_;
    bool onScreenIsKnown_ = false;
};
