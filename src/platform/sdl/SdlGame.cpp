#include "platform/sdl/SdlGame.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "platform/sdl/DataFolders.h"
#include "platform/sdl/NullAudioDevice.h"
#include "platform/sdl/SdlAppLifecycle.h"
#include "platform/sdl/SdlAudioDevice.h"
#include "platform/sdl/SdlGameOptions.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlSafeArea.h"
#include "platform/sdl/SdlScreenshot.h"
#include "platform/sdl/SdlWindowRenderer.h"

namespace {
constexpr float kLongestFrame = 1.0f / 3.0f;
// A screenshot run steps the game clock by this much per frame, whatever the display does, so
// that a seed always gives the same picture.
constexpr float kScreenshotStep = 1.0f / 60.0f;
// A screenshot waits for game time; if the game stands still (time scale 0) it is taken anyway
// after this many more unscaled seconds, so a scripted run never hangs.
constexpr double kScreenshotGrace = 10.0;

// Everything SDL that was started, undone in reverse order however the run ends.
struct SdlSession {
    bool video = false, audio = false, image = false, ttf = false, mixer = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    ~SdlSession() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        if (mixer) Mix_CloseAudio();
        if (ttf) TTF_Quit();
        if (image) IMG_Quit();
        if (audio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        if (video) SDL_Quit();
    }
};

// Shows the frame just drawn. Software drawing lands in the window's own picture, which keeps its
// pixels: a frame that redrew only some rectangles sends only those to the display.
void Present(const SdlSession& session, const SdlRenderer& renderer) {
    const std::vector<SDL_Rect>& changed = renderer.dirtyRectangles();
    if (!renderer.drawsOverItsLastFrame() || renderer.drewWhole() || changed.empty()) {
        SDL_RenderPresent(session.renderer);
        return;
    }
    SDL_RenderFlush(session.renderer);
    if (SDL_UpdateWindowSurfaceRects(session.window, changed.data(), static_cast<int>(changed.size())) != 0)
        SDL_RenderPresent(session.renderer);
}

std::unique_ptr<AudioDevice> OpenAudio(SdlSession& session) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Write(std::string("WARNING! no sound: ") + SDL_GetError());
        return std::make_unique<NullAudioDevice>();
    }
    session.audio = true;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Write(std::string("WARNING! no sound: ") + Mix_GetError());
        return std::make_unique<NullAudioDevice>();
    }
    session.mixer = true;
    return std::make_unique<SdlAudioDevice>();
}
}  // namespace

int RunSdlGame(int argc, char** argv, int levelCount, std::function<void(const SdlGameOptions&)> buildScene,
               std::function<void()> leaving, std::function<bool(float& seconds, bool& last)> replayFrame) {
    std::string program =
        argc > 0 && argv[0] ? std::filesystem::path(argv[0]).filename().string() : "gloamvat";
    std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + (argc > 0 ? argc : 0));
    SdlGameOptions options;
    std::string error;
    if (!SdlGameOptions::Parse(arguments, levelCount, options, error)) {
        std::fprintf(stderr, "%s: %s\n%s", program.c_str(), error.c_str(),
                     SdlGameOptions::Usage(program).c_str());
        return 2;
    }
    if (options.showHelp) {
        std::fputs(SdlGameOptions::Usage(program).c_str(), stdout);
        return 0;
    }

    Log::SetEcho([](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });
    struct EchoOff {
        ~EchoOff() { Log::SetEcho(nullptr); }
    } echoOff;

    // Every launch deals fresh boards unless a seed is asked for; the seed is logged so that a
    // run worth reporting can be replayed with --seed.
    uint64_t seed = options.seed ? *options.seed : Random::SeedFromEntropy();
    if (options.seed) Random::Seed(seed);
    Log::Write("the boards of this run are dealt from --seed " + std::to_string(seed));

    SdlSession session;
    // On a phone: the back key comes to the game (instead of closing the app), and the game is
    // held upright.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait PortraitUpsideDown");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Write(std::string("ERROR! the window system did not start: ") + SDL_GetError());
        return 1;
    }
    session.video = true;
    std::unique_ptr<AudioDevice> audio;  // opened after the first frame, which it would only delay
    session.image = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    if (!session.image) Log::Write(std::string("WARNING! PNG pictures cannot be loaded: ") + IMG_GetError());
    session.ttf = TTF_Init() == 0;
    if (!session.ttf) Log::Write(std::string("WARNING! the font library did not start: ") + TTF_GetError());

    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    session.window =
        SDL_CreateWindow("Gloamvat", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.windowWidth,
                         options.windowHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!session.window) {
        Log::Write(std::string("ERROR! could not open the window: ") + SDL_GetError());
        return 1;
    }
    session.renderer = CreateWindowRenderer(session.window);
    if (!session.renderer) return 1;

    int result = 0;
    try {
        DataFolders folders = DataFolders::Choose();
        Platform platform(folders.persistent, folders.application, folders.preferences);
        Preferences::Open(platform.preferencesFile());
        SdlRenderer renderer(session.renderer, SDL_GetWindowPixelFormat(session.window));
        SdlInput input;
        SdlInput::Sizes sizes = SdlInput::SizesOf(session.window, session.renderer);
        Screen::SetSize(sizes.drawableWidth, sizes.drawableHeight);
        const SdlSafeArea::Insets insets{options.safeTop, options.safeRight, options.safeBottom, options.safeLeft};
        Screen::SetSafeArea(SdlSafeArea::Of(session.window, sizes, insets));
#ifdef GLOAMVAT_ASSET_DIR
        Assets::SetRoot(GLOAMVAT_ASSET_DIR);
#endif
        Application app(&renderer, audio.get(), &platform);
        if (buildScene) buildScene(options);
        SdlAppLifecycle lifecycle(leaving);
        const bool screenshotRun = !options.screenshotFile.empty();

        const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
        Uint64 last = SDL_GetPerformanceCounter();
        int vsyncState = -1;  // as last set: 1 on, 0 off, -1 not yet
        bool safeAreaStale = false;  // the window or its display changed since it was measured
        bool running = true;
        while (running) {
            Uint64 frameStart = SDL_GetPerformanceCounter();
            SDL_Event event;
            while (SDL_PollEvent(&event)) {
                if (event.type == SDL_QUIT) {
                    running = false;
                } else if (event.type == SDL_WINDOWEVENT) {
                    // Resizes, and moves to a screen of another pixel density, change the pixels;
                    // a window shown or uncovered again may have lost its picture.
                    sizes = SdlInput::SizesOf(session.window, session.renderer);
                    app.RedrawNextFrame();
                } else if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) {
                    renderer.DropTextures();
                    app.RedrawNextFrame();
                }
                if (event.type == SDL_WINDOWEVENT || event.type == SDL_DISPLAYEVENT) safeAreaStale = true;
                input.Handle(event, sizes);
            }
            if (sizes.drawableWidth != Screen::width() || sizes.drawableHeight != Screen::height()) {
                Screen::SetSize(sizes.drawableWidth, sizes.drawableHeight);
                app.RedrawNextFrame();
            }
            if (safeAreaStale) Screen::SetSafeArea(SdlSafeArea::Of(session.window, sizes, insets));
            safeAreaStale = false;
            if (!running || platform.quitRequested()) break;
            // In the background nothing runs and game time stands still; back again, the frame
            // clock starts afresh so the time away is not one long frame.
            if (lifecycle.paused()) {
                SDL_WaitEventTimeout(nullptr, 100);
                continue;
            }
            if (lifecycle.TakeResumed()) last = SDL_GetPerformanceCounter();

            // Vsync paces the loop unless the game asks for a frame rate of its own.
            int target = Time::targetFrameRate();
            int vsync = target > 0 ? 0 : 1;
            if (vsync != vsyncState) {
                SDL_RenderSetVSync(session.renderer, vsync);
                vsyncState = vsync;
            }

            Uint64 now = SDL_GetPerformanceCounter();
            float seconds = static_cast<float>(static_cast<double>(now - last) / frequency);
            last = now;
            if (seconds > kLongestFrame) seconds = kLongestFrame;
            bool replayed = false, lastReplayed = false;
            if (replayFrame && replayFrame(seconds, lastReplayed)) replayed = true;
            else replayFrame = nullptr;  // over: the game goes on on its own clock
            // A frame whose picture is the one on the screen is neither drawn nor presented. A
            // screenshot reads the frame it draws, so that run draws every frame.
            bool drawn = true;
            if (screenshotRun) app.Frame(replayed ? seconds : kScreenshotStep);
            else drawn = app.FrameDrawnIfChanged(seconds);

            if (replayed && screenshotRun) {
                if (lastReplayed) {
                    result = SaveRendererPng(session.renderer, options.screenshotFile) ? 0 : 1;
                    running = false;
                }
            } else if (screenshotRun) {
                // Both clocks are the game's own fixed steps here, never the wall clock.
                if (Time::time() >= options.screenshotAfter ||
                    Time::realtimeSinceStartup() >= options.screenshotAfter + kScreenshotGrace) {
                    // Read before presenting: after a swap the back buffer is undefined.
                    result = SaveRendererPng(session.renderer, options.screenshotFile) ? 0 : 1;
                    running = false;
                }
            }
            if (drawn) Present(session, renderer);
            if (options.firstFrameOnly) running = false;
            if (!audio && running) app.OpenAudio((audio = OpenAudio(session)).get());

            // Where vsync does not pace the loop (a hidden window, a frame not presented, a frame
            // rate the game asked for), it is paced like a 60 Hz screen, or at the game's rate:
            // the game's frames, and so its clocks, run as on a screen, and a still screen waits.
            bool hidden =
                (SDL_GetWindowFlags(session.window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
            bool pacedByDisplay = vsync == 1 && drawn && !hidden;
            int pace = target > 0 ? target : (pacedByDisplay ? 0 : 60);
            if (replayed && !screenshotRun) {
                double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / frequency;
                double wait = seconds / options.replaySpeed - elapsed;
                if (wait > 0.0005) SDL_Delay(static_cast<Uint32>(wait * 1000));
            } else if (pace > 0) {
                double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / frequency;
                double wait = 1.0 / pace - elapsed;
                if (wait > 0.0005) SDL_Delay(static_cast<Uint32>(wait * 1000));
            }
        }
        // The player's record and preferences are written before single instances go away.
        if (leaving) leaving();
        app.scene().BeginQuit();
    } catch (const std::exception& failure) {
        // Start-up and the frame loop report through the log; this is the one place that
        // catches what escaped them.
        Log::Write(std::string("ERROR! the game stopped: ") + failure.what());
        result = 1;
    }
    // The platform object is gone; nothing may reach it through the engine any more.
    Platform::Set(nullptr);
    audio.reset();  // before the mixer closes
    return result;
}
