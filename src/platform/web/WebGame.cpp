#include "platform/web/WebGame.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <emscripten.h>
#include <unistd.h>

#include <exception>
#include <memory>
#include <string>

#include "engine/Application.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Preferences.h"
#include "engine/Screen.h"
#include "platform/sdl/NullAudioDevice.h"
#include "platform/sdl/SdlAppLifecycle.h"
#include "platform/sdl/SdlAudioDevice.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlSafeArea.h"
#include "platform/web/WebPlatform.h"

extern "C" void gloamvat_sdl_glue();  // sdl_glue.js

namespace {
constexpr float kLongestFrame = 1.0f / 3.0f;
// Under the folder the page's script keeps in the browser's storage.
constexpr const char* kPersistent = "/data/Gloamvat";
constexpr const char* kApplication = "/data/ApplicationData";
constexpr const char* kPreferences = "/data/Gloamvat/preferences.txt";

// The page's safe-area insets (CSS env(safe-area-inset-*)), kept up to date by its script, in
// CSS pixels, which are SDL's window coordinates here.
EM_JS(double, PageInset, (int side), {
    var insets = Module["gloamvatInsets"];
    return insets ? (insets[side] || 0) : 0;
});

EM_JS(void, MarkFirstFrame, (), {
    if (Module["gloamvatFirstFrame"]) Module["gloamvatFirstFrame"]();
});

// Whether the package of pictures the page fetches after its first frame is still on its way;
// a file of it asked for meanwhile is listed in Module.gloamvatAwaitedPictures (once each).
EM_JS(int, PicturesStillComing, (const char* file), {
    var state = Module["gloamvatPictures"];
    if (state !== "waiting" && state !== "loading") return 0;
    var name = UTF8ToString(file);
    var awaited = Module["gloamvatAwaitedPictures"] = Module["gloamvatAwaitedPictures"] || [];
    if (awaited.indexOf(name) < 0) awaited.push(name);
    return 1;
});

EM_JS(void, PageQuit, (), {
    if (Module["gloamvatQuit"]) Module["gloamvatQuit"]();
});

// Everything the page's game keeps; made once and never freed (the page's life is the game's).
struct WebSession {
    SDL_Window* window = nullptr;
    SDL_Renderer* sdlRenderer = nullptr;
    std::unique_ptr<AudioDevice> audio;
    std::unique_ptr<WebPlatform> platform;
    std::unique_ptr<SdlRenderer> renderer;
    std::unique_ptr<SdlInput> input;
    std::unique_ptr<Application> app;
    std::unique_ptr<SdlAppLifecycle> lifecycle;
    std::function<void()> leaving;
    SdlInput::Sizes sizes;
    Uint64 last = 0;
    bool drewFirstFrame = false;
    bool stopped = false;
};
WebSession* session = nullptr;

void UpdateScreen(WebSession& s) {
    if (s.sizes.drawableWidth != Screen::width() || s.sizes.drawableHeight != Screen::height()) {
        Screen::SetSize(s.sizes.drawableWidth, s.sizes.drawableHeight);
        if (s.app) s.app->RedrawNextFrame();
    }
    SdlSafeArea::Insets insets{static_cast<float>(PageInset(0)), static_cast<float>(PageInset(1)),
                               static_cast<float>(PageInset(2)), static_cast<float>(PageInset(3))};
    SDL_Rect whole{0, 0, s.sizes.windowWidth, s.sizes.windowHeight};
    Screen::SetSafeArea(SdlSafeArea::Compute(s.sizes, whole, nullptr, insets));
}

void Stop(WebSession& s) {
    s.stopped = true;
    emscripten_cancel_main_loop();
    PageQuit();
}

void Frame(void* data) {
    WebSession& s = *static_cast<WebSession*>(data);
    if (s.stopped) return;
    try {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_WINDOWEVENT) {
                s.sizes = SdlInput::SizesOf(s.window, s.sdlRenderer);
                s.app->RedrawNextFrame();
            } else if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) {
                s.renderer->DropTextures();
                s.app->RedrawNextFrame();
            }
            s.input->Handle(event, s.sizes);
        }
        UpdateScreen(s);
        if (s.platform->quitRequested()) {
            if (s.leaving) s.leaving();
            Stop(s);
            return;
        }
        // A hidden tab gets no animation frames; one shown again starts its clock afresh.
        if (s.lifecycle->paused()) return;
        Uint64 now = SDL_GetPerformanceCounter();
        if (s.lifecycle->TakeResumed()) s.last = now;
        float seconds = static_cast<float>(static_cast<double>(now - s.last) /
                                           static_cast<double>(SDL_GetPerformanceFrequency()));
        s.last = now;
        if (seconds > kLongestFrame) seconds = kLongestFrame;
        // The browser paces these calls with the display. A frame whose picture is the one on the
        // page draws nothing, and the canvas keeps showing it.
        if (!s.app->FrameDrawnIfChanged(seconds)) return;
        SDL_RenderPresent(s.sdlRenderer);
        if (!s.drewFirstFrame) {
            s.drewFirstFrame = true;
            MarkFirstFrame();
        }
    } catch (const std::exception& failure) {
        Log::Write(std::string("ERROR! the game stopped: ") + failure.what());
        Stop(s);
    }
}
}  // namespace

// Called by the page's script.
extern "C" {
// The browser's back gesture or button: the same key as a phone's back key.
EMSCRIPTEN_KEEPALIVE void gloamvat_back() {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event event{};
        event.type = type;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
        event.key.keysym.sym = SDLK_AC_BACK;
        SDL_PushEvent(&event);
    }
}

// A package of files arrived (the pictures of items and dungeons, the CJK fonts): what is on the
// screen may now be drawn with them, though nothing in the scene moved.
EMSCRIPTEN_KEEPALIVE void gloamvat_files_arrived() {
    if (session && session->app) session->app->RedrawNextFrame();
}

// The tab was hidden (1) or shown again (0). Hiding saves at once: a hidden tab may be ended
// without another word.
EMSCRIPTEN_KEEPALIVE void gloamvat_page_hidden(int hidden) {
    if (!session || session->stopped) return;
    if (hidden)
        session->lifecycle->EnterBackground();
    else
        session->lifecycle->EnterForeground();
}
}

std::string WebFontOf(int fontIndex) {
    if (!session || !session->renderer) return "";
    return session->renderer->text().FontOf(fontIndex);
}

int RunWebGame(std::function<void()> buildScene, std::function<void()> leaving) {
    gloamvat_sdl_glue();
    Log::SetEcho([](const std::string& line) { emscripten_log(EM_LOG_CONSOLE, "%s", line.c_str()); });
    auto s = std::make_unique<WebSession>();
    s->leaving = std::move(leaving);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Write(std::string("ERROR! the page cannot draw: ") + SDL_GetError());
        return 1;
    }
    // Sound waits in the browser until the first touch; the page's script resumes it then.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) {
        s->audio = std::make_unique<SdlAudioDevice>();
    } else {
        Log::Write(std::string("WARNING! no sound: ") + SDL_GetError());
        s->audio = std::make_unique<NullAudioDevice>();
    }
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
        Log::Write(std::string("WARNING! PNG pictures cannot be loaded: ") + IMG_GetError());
    if (TTF_Init() != 0)
        Log::Write(std::string("WARNING! the font library did not start: ") + TTF_GetError());

    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Touches are the page's own finger events; the browser's copies as mouse events are not
    // needed (SdlInput ignores them anyway).
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The canvas is sized by the page's style sheet; the window follows it, in CSS pixels, and
    // draws at the screen's own pixel density.
    s->window = SDL_CreateWindow("Gloamvat", 0, 0, 390, 844, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!s->window) {
        Log::Write(std::string("ERROR! the page cannot draw: ") + SDL_GetError());
        return 1;
    }
    s->sdlRenderer = SDL_CreateRenderer(s->window, -1, SDL_RENDERER_ACCELERATED);
    if (!s->sdlRenderer) s->sdlRenderer = SDL_CreateRenderer(s->window, -1, SDL_RENDERER_SOFTWARE);
    if (!s->sdlRenderer) {
        Log::Write(std::string("ERROR! the page cannot draw: ") + SDL_GetError());
        return 1;
    }
    try {
        s->platform = std::make_unique<WebPlatform>(kPersistent, kApplication, kPreferences);
        Preferences::Open(s->platform->preferencesFile());
        s->renderer = std::make_unique<SdlRenderer>(s->sdlRenderer, SDL_GetWindowPixelFormat(s->window));
        s->renderer->SetFilesStillComing([](const std::string& file) {
            return file.rfind("/generated/", 0) == 0 && access(file.c_str(), R_OK) != 0 && PicturesStillComing(file.c_str());
        });
        s->input = std::make_unique<SdlInput>();
        s->sizes = SdlInput::SizesOf(s->window, s->sdlRenderer);
        UpdateScreen(*s);
        Assets::SetRoot("/assets");
        Assets::SetGeneratedRoot("/generated");  // the texture atlases the page packs
        s->app = std::make_unique<Application>(s->renderer.get(), s->audio.get(), s->platform.get());
        if (buildScene) buildScene();
        s->lifecycle = std::make_unique<SdlAppLifecycle>(s->leaving);
    } catch (const std::exception& failure) {
        Log::Write(std::string("ERROR! the game stopped: ") + failure.what());
        return 1;
    }
    s->last = SDL_GetPerformanceCounter();
    session = s.release();
    // 0: as often as the browser paints; false: main() returns and the page keeps running.
    emscripten_set_main_loop_arg(Frame, session, 0, false);
    return 0;
}
