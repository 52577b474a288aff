#include "platform/sdl/SdlAppLifecycle.h"

#include <exception>
#include <string>

#include "engine/Log.h"

SdlAppLifecycle::SdlAppLifecycle(std::function<void()> leaving) : leaving_(std::move(leaving)) {
    SDL_AddEventWatch(&SdlAppLifecycle::Watch, this);
}

SdlAppLifecycle::~SdlAppLifecycle() {
    SDL_DelEventWatch(&SdlAppLifecycle::Watch, this);
}

int SdlAppLifecycle::Watch(void* self, SDL_Event* event) {
    static_cast<SdlAppLifecycle*>(self)->Handle(*event);
    return 0;  // a watch's answer is ignored; the event stays in the queue either way
}

void SdlAppLifecycle::Leave() {
    if (left_) return;
    left_ = true;
    if (!leaving_) return;
    // The watch is called from inside SDL; nothing may escape into it.
    try {
        leaving_();
    } catch (const std::exception& failure) {
        Log::Write(std::string("ERROR! saving on leaving failed: ") + failure.what());
    }
}

void SdlAppLifecycle::EnterBackground() {
    paused_ = true;
    Leave();
}

void SdlAppLifecycle::EnterForeground() {
    if (paused_) resumed_ = true;
    paused_ = false;
    left_ = false;
}

bool SdlAppLifecycle::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            EnterBackground();
            return true;
        case SDL_APP_WILLENTERFOREGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            EnterForeground();
            return true;
        case SDL_APP_TERMINATING:
            // The app may be gone when this returns; it does not come back from this.
            Leave();
            return true;
        default:
            return false;
    }
}

bool SdlAppLifecycle::TakeResumed() {
    bool resumed = resumed_;
    resumed_ = false;
    return resumed;
}
